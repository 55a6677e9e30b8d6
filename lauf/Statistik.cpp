#include "lauf/Statistik.h"

#include "support/Zahltext.h"

namespace quotaro {

namespace {

// The whole-number percentage, halves rounded up ("13" for 1 of 8); the small
// addend turns an exact half into a rounding up.
std::string QuotenText(double q) { return GerundetText(100 * q + 0.00001); }

} // namespace

TStatistikzeile Statistik(const TStatistikZaehler& z, bool Optionenzustand)
{
    TStatistikzeile s;
    if (z.AufgabenGesamt <= 0 || Optionenzustand)
        return s;
    const double q = static_cast<double>(z.AufgabenRichtig) / z.AufgabenGesamt;
    s.Quote = q;
    s.Kennzahlen.push_back({TKennzahlArt::Punkte, GanzzahlText(z.AufgabenRichtig), GanzzahlText(z.AufgabenGesamt)});
    s.Kennzahlen.push_back({TKennzahlArt::Quote, QuotenText(q), {}});
    if (z.AnzahlTippsBenutzt > 0)
        s.Kennzahlen.push_back({TKennzahlArt::Tipps, GanzzahlText(z.AnzahlTippsBenutzt), {}});
    if (z.AktuelleSerie > 0)
        s.Kennzahlen.push_back({TKennzahlArt::AktuelleSerie, GanzzahlText(z.AktuelleSerie), {}});
    // The longest series only when it says more than the current one.
    if (z.BesteSerie > 0 && z.BesteSerie > z.AktuelleSerie)
        s.Kennzahlen.push_back({TKennzahlArt::LaengsteSerie, GanzzahlText(z.BesteSerie), {}});
    return s;
}

} // namespace quotaro
