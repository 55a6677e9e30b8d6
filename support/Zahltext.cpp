/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which ignore the
 * locale, so the decimal separator is a point everywhere; the readers accept a text only if the
 * whole of it is a number.
 */
#include "Zahltext.h"

#include <charconv>
#include <cmath>

namespace quotaro {

std::string GanzzahlText(long long Zahl)
{
    // The longest value, the smallest long long, takes 20 characters with its sign.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl);
    return std::string(buf, r.ptr);
}

TSignifikanteZiffern SignifikanteZiffern(double Zahl, int Stellen)
{
    char buf[64];
    // The sign is dropped, and one digit stands before the point, hence Stellen - 1: 0.01234 with
    // 3 gives "1.23e-02", so Ziffern becomes "123" and Exponent -2.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(Zahl), std::chars_format::scientific, Stellen - 1);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    TSignifikanteZiffern z;
    for (char c : s.substr(0, e))
        if (c != '.')
            z.Ziffern += c;
    std::string_view exponent = s.substr(e + 1);
    // std::from_chars does not accept a plus sign.
    if (!exponent.empty() && exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), z.Exponent);
    return z;
}

std::string GerundetText(double Zahl)
{
    // Room for the largest double, which has 309 digits before the point.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

std::string Dezimaltext(double Zahl)
{
    char buf[64];
    // Without a precision this is the shortest text that reads back as the same double: 0.1 gives
    // "0.1", where Dezimaltext17 gives "0.10000000000000001".
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl);
    return std::string(buf, r.ptr);
}

std::string Dezimaltext17(double Zahl)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
}

std::optional<double> LeseDezimalzahl(std::string_view Text)
{
    // Shuts out "-1", "inf" and "nan", which std::from_chars would take, and also ".5".
    if (Text.empty() || Text.front() < '0' || Text.front() > '9')
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), v, std::chars_format::fixed);
    if (end != Text.data() + Text.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // std::from_chars leaves v untouched on a range error, so the integer part tells the
        // direction: only zeros means too small and gives 0, anything else too large.
        const std::string_view ganz = Text.substr(0, Text.find('.'));
        return ganz.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
    }
    if (ec != std::errc())
        return std::nullopt;
    return v;
}

std::optional<long long> LeseGanzzahl(std::string_view Text)
{
    long long v = 0;
    const auto [end, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), v);
    // A value out of range yields nullopt here, unlike in LeseDezimalzahl; "-5" is accepted, "+5"
    // and "5 " are not.
    if (Text.empty() || ec != std::errc() || end != Text.data() + Text.size())
        return std::nullopt;
    return v;
}

} // namespace quotaro
