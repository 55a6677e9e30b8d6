#pragma once

#include <optional>
#include <string>

namespace quotaro {

// A value as an answer of Moodle's numerical question compares it: the
// number with a decimal point and the absolute tolerance around it.
struct TMoodleZahl {
    std::string Text;
    std::string Toleranz;
    double Wert = 0;      // the number as written
    double Spielraum = 0; // the tolerance as a number
    bool Periodisch = false;
};

// A value of at most PeriodeAbStellen decimals is written exactly and takes
// half a unit of the place after its last as tolerance, so only the number
// as typed counts, with or without a trailing zero (12.5: 0.005, so 12,50 but
// not 12,51; 250: 0.05). Any other value is a period or as good as one: it
// is written with PeriodeAbStellen decimals and counts typed to two places
// or more (33 1/3: 33.333333 with 0.005, so 33,33 and 33,333 are right and
// 33,3 is not). Nothing for a value that is not finite.
inline constexpr int PeriodeAbStellen = 6;
std::optional<TMoodleZahl> MoodleZahl(double Wert);

// Whether a typed value falls within an answer's tolerance, as Moodle compares.
bool Trifft(const TMoodleZahl& Antwort, double Getippt);

} // namespace quotaro
