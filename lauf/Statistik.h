#pragma once

#include <string>

namespace quotaro {

struct TRGB {
    int R = 0, G = 0, B = 0;
    bool operator==(const TRGB&) const = default;
};

// The window's background; the frame strips take it while there is no quota.
inline constexpr TRGB Hintergrundfarbe{105, 105, 105};

// The counters of a run that the statistics line shows.
struct TStatistikZaehler {
    int AufgabenRichtig = 0;
    int AufgabenGesamt = 0;
    int AnzahlTippsBenutzt = 0;
    int AktuelleSerie = 0;
    int BesteSerie = 0;
};

// What ZeigeStatistik puts on screen: the formula string of the statistics
// line and the colour of the frame strips. ZeigeRahmen asks to make the strips
// visible; when false their visibility is left as it is (hidden at that time).
struct TStatistikAnzeige {
    std::string Text;
    TRGB Rahmenfarbe = Hintergrundfarbe;
    bool ZeigeRahmen = false;
};

// The frame colour for a success quota q in 0..1: red up to a quarter, through
// orange and yellow to green at 1. Values outside 0..1 count as the nearest end.
TRGB QuotenFarbe(double q);

// Before the first judged answer of a run, and on the options page, the line
// is empty and the frame takes the background colour.
TStatistikAnzeige Statistik(const TStatistikZaehler& z, bool Optionenzustand);

} // namespace quotaro
