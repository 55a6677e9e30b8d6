#include "lauf/Statistik.h"

#include "exercises/Aufgabe.h"
#include "support/Zahltext.h"

#include <algorithm>
#include <cmath>

namespace quotaro {

namespace {

TRGB Mische(TRGB von, TRGB nach, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto kanal = [t](int a, int b) { return static_cast<int>(std::lround(a * (1 - t) + b * t)); };
    return {kanal(von.R, nach.R), kanal(von.G, nach.G), kanal(von.B, nach.B)};
}

// A label in grey followed by its value in the view's own colour.
std::string Teil(const char* Label, const std::string& Wert)
{
    return "\\qquad\\quad{" + std::string(FarbeGrau) + "\\text{" + Label + "}}\\quad" + Wert;
}

// The whole-number percentage, halves rounded up ("13" for 1 of 8); the small
// addend turns an exact half into a rounding up.
std::string QuotenText(int AufgabenRichtig, int AufgabenGesamt)
{
    const double q = static_cast<double>(AufgabenRichtig) / AufgabenGesamt;
    return GerundetText(100 * q + 0.00001);
}

} // namespace

TRGB QuotenFarbe(double q)
{
    constexpr TRGB rot{255, 0, 0}, orange{255, 100, 0}, gelb{255, 255, 0}, gelbgruen{150, 255, 0}, gruen{0, 255, 0};
    // Written so that NaN lands on red.
    if (!(q > 0.25))
        return rot;
    if (q <= 0.5)
        return Mische(rot, orange, (q - 0.25) / 0.25);
    if (q <= 0.8)
        return Mische(orange, gelb, (q - 0.5) / 0.3);
    if (q <= 0.95)
        return Mische(gelb, gelbgruen, (q - 0.8) / 0.15);
    return Mische(gelbgruen, gruen, (q - 0.95) / 0.05);
}

TStatistikAnzeige Statistik(const TStatistikZaehler& z, bool Optionenzustand)
{
    TStatistikAnzeige a;
    if (z.AufgabenGesamt <= 0 || Optionenzustand)
        return a;
    const std::string G(FarbeGrau);
    a.Rahmenfarbe = QuotenFarbe(static_cast<double>(z.AufgabenRichtig) / z.AufgabenGesamt);
    a.ZeigeRahmen = true;
    a.Text = "{" + G + "\\text{Punkte:}}\\quad" + GanzzahlText(z.AufgabenRichtig) + "{" + G + "\\;\\text{von}\\;}"
             + GanzzahlText(z.AufgabenGesamt);
    a.Text += Teil("Quote:", QuotenText(z.AufgabenRichtig, z.AufgabenGesamt) + "\\;%");
    if (z.AnzahlTippsBenutzt > 0)
        a.Text += Teil("Tipps:", GanzzahlText(z.AnzahlTippsBenutzt));
    if (z.AktuelleSerie > 0)
        a.Text += Teil("Aktuelle Serie:", GanzzahlText(z.AktuelleSerie));
    // The longest series only when it says more than the current one.
    if (z.BesteSerie > 0 && z.BesteSerie > z.AktuelleSerie)
        a.Text += Teil("Längste Serie:", GanzzahlText(z.BesteSerie));
    // An invisible fraction gives every line the height of a fraction.
    a.Text += "{\\color{none}\\frac{1}{2}}";
    return a;
}

} // namespace quotaro
