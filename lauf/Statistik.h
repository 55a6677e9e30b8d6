#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quotaro {

// The counters of a run that the statistics line tells.
struct TStatistikZaehler {
    int AufgabenRichtig = 0;
    int AufgabenGesamt = 0;
    int AnzahlTippsBenutzt = 0;
    int AktuelleSerie = 0;
    int BesteSerie = 0;
};

// The figures the statistics line may tell, in the order it reads them.
enum class TKennzahlArt { Punkte, Quote, Tipps, AktuelleSerie, LaengsteSerie };

// One figure: its whole-number value (the quote in percent) and, for the
// points, the number they are out of.
struct TKennzahl {
    TKennzahlArt Art = TKennzahlArt::Punkte;
    std::string Wert;
    std::string Von;

    bool operator==(const TKennzahl&) const = default;
};

// What the statistics line says; the presentation layer sets it and gives
// the frame its colour (darstellung/Formeln.h).
struct TStatistikzeile {
    // "Aufgabe 3 von 10" while an exam from a code runs; empty otherwise.
    std::string Pruefungsfortschritt;
    // The points first, then each figure that has something to say; none
    // before the first judged answer of a run and on the options page.
    std::vector<TKennzahl> Kennzahlen;
    // The share of right answers (0..1) whenever there are figures.
    std::optional<double> Quote;

    bool operator==(const TStatistikzeile&) const = default;
};

TStatistikzeile Statistik(const TStatistikZaehler& z, bool Optionenzustand);

} // namespace quotaro
