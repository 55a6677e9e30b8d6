#include "support/Zahltext.h"

#include <charconv>
#include <cmath>

// Emscripten's C++ library (libc++ 13) has no floating-point to_chars and
// from_chars. On that target only, the few conversions of doubles go through
// its C library, in the forms to_chars gives, with the thread's locale pinned
// to "C" for the call (that C library writes the point in every locale
// anyway). Any other library without them fails to build rather than fall
// back to the process locale.
#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define QUOTARO_ZAHLEN_UEBER_C 1
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#endif

namespace quotaro {

namespace {

#ifdef QUOTARO_ZAHLEN_UEBER_C
// The "C" locale for this thread while it lives.
class TCLocale {
public:
    TCLocale()
        : FC(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))),
          FAlt(FC ? uselocale(FC) : static_cast<locale_t>(nullptr))
    {
    }
    ~TCLocale()
    {
        if (FC) {
            uselocale(FAlt);
            freelocale(FC);
        }
    }
    TCLocale(const TCLocale&) = delete;
    TCLocale& operator=(const TCLocale&) = delete;

private:
    locale_t FC;
    locale_t FAlt;
};

// printf of a double: "%.*e", "%.*f" or "%.*g" at the precision.
std::string Gedruckt(const char* Form, int Stellen, double Zahl)
{
    const TCLocale c;
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, Form, Stellen, Zahl);
    return std::string(buf, static_cast<std::size_t>(n > 0 ? n : 0));
}

// The shortest of to_chars: the fewest significant digits that read back as
// Zahl, in fixed notation unless exponent notation is shorter.
std::string Kuerzester(double Zahl)
{
    if (Zahl == 0)
        return std::signbit(Zahl) ? "-0" : "0";
    if (!std::isfinite(Zahl))
        return std::isnan(Zahl) ? "nan" : (Zahl < 0 ? "-inf" : "inf");
    std::string e;
    for (int stellen = 1; stellen <= 17; ++stellen) {
        e = Gedruckt("%.*e", stellen - 1, Zahl);
        const TCLocale c;
        if (std::strtod(e.c_str(), nullptr) == Zahl)
            break;
    }
    // e is "-d.ddde-07": the sign, the digits and the exponent.
    const bool negativ = e.front() == '-';
    const std::size_t ePos = e.find('e');
    std::string ziffern;
    for (char c : e.substr(negativ ? 1 : 0, ePos - (negativ ? 1 : 0)))
        if (c != '.')
            ziffern += c;
    std::string_view hochzahl = std::string_view(e).substr(ePos + 1);
    if (!hochzahl.empty() && hochzahl.front() == '+')
        hochzahl.remove_prefix(1);
    const int exponent = static_cast<int>(LeseGanzzahl(hochzahl).value_or(0));
    const int n = static_cast<int>(ziffern.size());
    std::string fest;
    if (exponent >= n - 1)
        fest = ziffern + std::string(static_cast<std::size_t>(exponent - (n - 1)), '0');
    else if (exponent >= 0)
        fest = ziffern.substr(0, static_cast<std::size_t>(exponent + 1)) + "."
               + ziffern.substr(static_cast<std::size_t>(exponent + 1));
    else
        fest = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
    std::string wissenschaftlich = ziffern.substr(0, 1) + (n > 1 ? "." + ziffern.substr(1) : std::string()) + "e"
                                   + (exponent < 0 ? "-" : "+") + (std::abs(exponent) < 10 ? "0" : "")
                                   + GanzzahlText(std::abs(exponent));
    const std::string& kurz = wissenschaftlich.size() < fest.size() ? wissenschaftlich : fest;
    return (negativ ? "-" : "") + kurz;
}
#endif

} // namespace

std::string GanzzahlText(long long Zahl)
{
    // The longest value, the smallest long long, takes 20 characters with its sign.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl);
    return std::string(buf, r.ptr);
}

TSignifikanteZiffern SignifikanteZiffern(double Zahl, int Stellen)
{
#ifdef QUOTARO_ZAHLEN_UEBER_C
    const std::string gedruckt = Gedruckt("%.*e", Stellen - 1, std::fabs(Zahl));
    const std::string_view s = gedruckt;
#else
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(Zahl), std::chars_format::scientific, Stellen - 1);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
#endif
    const std::size_t e = s.find('e');
    TSignifikanteZiffern z;
    for (char c : s.substr(0, e))
        if (c != '.')
            z.Ziffern += c;
    std::string_view exponent = s.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), z.Exponent);
    return z;
}

std::string GerundetText(double Zahl)
{
#ifdef QUOTARO_ZAHLEN_UEBER_C
    return Gedruckt("%.*f", 0, Zahl);
#else
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
#endif
}

std::string Dezimaltext(double Zahl)
{
#ifdef QUOTARO_ZAHLEN_UEBER_C
    return Kuerzester(Zahl);
#else
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl);
    return std::string(buf, r.ptr);
#endif
}

std::string Dezimaltext17(double Zahl)
{
#ifdef QUOTARO_ZAHLEN_UEBER_C
    return Gedruckt("%.*g", 17, Zahl);
#else
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, Zahl, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
#endif
}

std::optional<double> LeseDezimalzahl(std::string_view Text)
{
    if (Text.empty() || Text.front() < '0' || Text.front() > '9')
        return std::nullopt;
    double v = 0;
#ifdef QUOTARO_ZAHLEN_UEBER_C
    // Only digits and one point: strtod would also take exponents and hex.
    const bool fest =
        Text.find_first_not_of("0123456789.") == std::string_view::npos && Text.find('.') == Text.rfind('.');
    if (!fest)
        return std::nullopt;
    {
        const TCLocale c;
        v = std::strtod(std::string(Text).c_str(), nullptr);
    }
    const std::errc ec = std::isinf(v) || (v == 0 && Text.find_first_of("123456789") != std::string_view::npos)
                             ? std::errc::result_out_of_range
                             : std::errc();
#else
    const auto [end, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), v, std::chars_format::fixed);
    if (end != Text.data() + Text.size())
        return std::nullopt;
#endif
    if (ec == std::errc::result_out_of_range) {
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
