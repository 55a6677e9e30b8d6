/*
 * Two table lookups that accept values outside their tables: the name of a verdict and the colour
 * command of a palette index.
 */
#include "exercises/Aufgabe.h"

namespace quotaro {

std::string_view LoesungsbewertungName(TLoesungsbewertung b)
{
    // The verdict's code is the index, so the names must keep the order of TLoesungsbewertung, and
    // a new verdict needs its name at the same place.
    static constexpr std::array<std::string_view, 18> names = {
        "LsgNochNichtBewertet",
        "LsgLeereEingabe",
        "LsgLeererZaehler",
        "LsgLeererNenner",
        "LsgUnerwartetesZeichenInZaehler",
        "LsgUnerwartetesZeichenInNenner",
        "LsgZeitAbgelaufen",
        "LsgRichtig",
        "LsgDivisionDurchNull",
        "LsgFalsch",
        "LsgEinheitFehlt",
        "LsgFalscheEinheit",
        "LsgLeerzeichenFehlt",
        "LsgLeerzeichenZuViel",
        "LsgUnvollstaendig",
        "LsgUmrechnungFehlt",
        "LsgNichtFertigGekuerzt",
        "LsgRechtschreibfehler",
    };
    return b < names.size() ? names[b] : std::string_view("?");
}

std::string Palettenfarbe(int i)
{
    if (i < 0)
        i = 0;
    // 8 becomes 7 % 7 + 1 = 1, 14 becomes 13 % 7 + 1 = 7 and 15 starts again at 1.
    if (i > 7)
        i = ((i - 1) % 7) + 1;
    return std::string(Farbpalette[static_cast<std::size_t>(i)]);
}

} // namespace quotaro
