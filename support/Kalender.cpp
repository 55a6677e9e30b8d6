/*
 * Turns wall-clock times and calendar days into fixed-width texts and reads dates and clock times
 * back strictly. The writers pad numbers through ziffern, and IsoZeitpunkt joins the day from
 * TagVon to the text of Uhrzeit. The readers check length and separators, let zahl take each digit
 * group, and answer nullopt for anything else.
 */
#include "support/Kalender.h"

#include "support/Zahltext.h"

namespace quotaro {
namespace {

// The number with at least so many digits, zeros in front.
std::string ziffern(long long wert, std::size_t stellen)
{
    std::string s = GanzzahlText(wert);
    // Longer numbers are not cut: 7 with two places gives 07, but 123 stays 123.
    return s.size() < stellen ? std::string(stellen - s.size(), '0') + s : s;
}

// A number of exactly so many ASCII digits.
std::optional<int> zahl(std::string_view text, std::size_t stellen)
{
    if (text.size() != stellen)
        return std::nullopt;
    // No overflow check is needed, because the callers ask for at most four digits.
    int wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

} // namespace

std::chrono::year_month_day TagVon(TWandzeit Zeit)
{
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(Zeit));
}

std::string IsoZeitpunkt(TWandzeit Zeit)
{
    const auto tag = TagVon(Zeit);
    return ziffern(static_cast<int>(tag.year()), 4) + "-" + ziffern(static_cast<unsigned>(tag.month()), 2) + "-"
           + ziffern(static_cast<unsigned>(tag.day()), 2) + "@" + Uhrzeit(Zeit);
}

std::string Uhrzeit(TWandzeit Zeit)
{
    // floor rounds towards the past, so a time before 1970 still gives a time of day from 00:00:00
    // to 23:59:59.
    const std::chrono::hh_mm_ss zeit(Zeit - std::chrono::floor<std::chrono::days>(Zeit));
    return ziffern(zeit.hours().count(), 2) + ":" + ziffern(zeit.minutes().count(), 2) + ":"
           + ziffern(zeit.seconds().count(), 2);
}

std::string DeutschesDatum(std::chrono::year_month_day Tag)
{
    return ziffern(static_cast<unsigned>(Tag.day()), 2) + "." + ziffern(static_cast<unsigned>(Tag.month()), 2) + "."
           + ziffern(static_cast<int>(Tag.year()), 4);
}

std::optional<std::chrono::year_month_day> LiesIsoDatum(std::string_view Text)
{
    // The length test comes first, because Text[4] and Text[7] may only be read once ten
    // characters are certain.
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-')
        return std::nullopt;
    const auto jahr = zahl(Text.substr(0, 4), 4), monat = zahl(Text.substr(5, 2), 2), tag = zahl(Text.substr(8, 2), 2);
    if (!jahr || !monat || !tag || *jahr == 0)
        return std::nullopt;
    const std::chrono::year_month_day d{std::chrono::year(*jahr), std::chrono::month(static_cast<unsigned>(*monat)),
                                        std::chrono::day(static_cast<unsigned>(*tag))};
    // ok() knows month lengths and leap years: 2023-02-29 passes the digit tests and is turned
    // down here.
    return d.ok() ? std::optional(d) : std::nullopt;
}

std::optional<std::chrono::seconds> LiesUhrzeit(std::string_view Text)
{
    if (Text.size() != 8 || Text[2] != ':' || Text[5] != ':')
        return std::nullopt;
    const auto h = zahl(Text.substr(0, 2), 2), m = zahl(Text.substr(3, 2), 2), s = zahl(Text.substr(6, 2), 2);
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59)
        return std::nullopt;
    return std::chrono::hours(*h) + std::chrono::minutes(*m) + std::chrono::seconds(*s);
}

} // namespace quotaro
