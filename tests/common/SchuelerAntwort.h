#pragma once

#include "exercises/AufgabeProzent.h"
#include "exercises/Groessen.h"

#include <cmath>
#include <string>

namespace quotaro::test {

// The answer as a pupil types it: a rate in thirds as a mixed number
// ("33 1/3 %", "166 2/3 %"), any other value in the general number format;
// then a blank and the unit, when there is one.
inline std::string SchuelerAntwort(const TAufgabeProzent& a)
{
    const double ganz = std::floor(a.LoesungZahl());
    const double rest = a.LoesungZahl() - ganz;
    std::string zahl;
    if (std::fabs(rest - 1.0 / 3) < 1e-9)
        zahl = Allgemein(ganz) + " 1/3";
    else if (std::fabs(rest - 2.0 / 3) < 1e-9)
        zahl = Allgemein(ganz) + " 2/3";
    else
        zahl = Allgemein(a.LoesungZahl());
    return a.LoesungEinheit().empty() ? zahl : zahl + " " + a.LoesungEinheit();
}

} // namespace quotaro::test
