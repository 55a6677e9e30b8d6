#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quotaro {

// Number conversions that never follow the process locale. QApplication sets
// LC_NUMERIC from the desktop, and on a German desktop the C library's own
// number conversions then write and expect a decimal comma; every number
// Quotaro writes or reads goes through these instead.

// A whole number in decimal digits, "-" before negatives.
std::string GanzzahlText(long long Zahl);

// The digits of |Zahl| correctly rounded to `Stellen` significant digits, and
// the decimal exponent of the first one: 1234.5 at 3 digits is "123", 3.
// Zahl must be finite and not 0.
struct TSignifikanteZiffern {
    std::string Ziffern;
    int Exponent = 0;
};
TSignifikanteZiffern SignifikanteZiffern(double Zahl, int Stellen);

// Zahl rounded to a whole number (halves to even, as the exact binary value
// lies), written without a fraction: 12.5 is "12", 13.5 is "14".
std::string GerundetText(double Zahl);

// The shortest text with a decimal point that reads back as exactly Zahl.
std::string Dezimaltext(double Zahl);

// Zahl with at most 17 significant digits and a decimal point, in fixed or
// exponent notation, whichever is shorter (the "%.17g" form of C).
std::string Dezimaltext17(double Zahl);

// Reads a whole text of decimal digits with an optional point and fraction
// ("12", "0.125"); anything else gives nothing. Like the nearest double, a
// number too large gives infinity and one too small gives 0.
std::optional<double> LeseDezimalzahl(std::string_view Text);

// Reads a whole text of decimal digits, an optional "-" first; anything else,
// and a value outside long long, gives nothing.
std::optional<long long> LeseGanzzahl(std::string_view Text);

} // namespace quotaro
