#pragma once

#include "verlauf/Verlauf.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace quotaro {

// How many of the latest answers of a kind its bar counts.
inline constexpr int LetzteAntwortenJeArt = 20;
// The days the line of daily quotas spans, today included.
inline constexpr int TageDerQuotenlinie = 28;

// The latest answers of one concrete kind and how many of them were right.
struct TArtAnteil {
    TAufgabenartProzent Art = aaFindeW0;
    int Antworten = 0;
    int Richtig = 0;
    // 0 without answers.
    double Anteil() const { return Antworten > 0 ? static_cast<double>(Richtig) / Antworten : 0; }
};

// The answers and right answers of one day.
struct TTagesQuote {
    QDate Tag;
    int Antworten = 0;
    int Richtig = 0;
    double Quote() const { return Antworten > 0 ? static_cast<double>(Richtig) / Antworten : 0; }
};

// For each of the 18 concrete kinds in code order: the last `Letzte`
// answers of the history (oldest first) and the right ones among them.
std::array<TArtAnteil, AnzahlKonkreterAufgabenarten> AnteileJeArt(const std::vector<TAntwort>& Verlauf,
                                                                  int Letzte = LetzteAntwortenJeArt);

// One entry for each day from Heute - Tage + 1 to Heute, by the local date on
// which an answer was given; a day without answers has none.
std::vector<TTagesQuote> TagesQuoten(const std::vector<TAntwort>& Verlauf, const QDate& Heute,
                                     int Tage = TageDerQuotenlinie);

// The problems whose latest answer was wrong, oldest mistake first: a problem
// counts from the first wrong answer after its last right one, and once
// however often it was posed.
std::vector<TGestellteAufgabe> OffeneFehler(const std::vector<TAntwort>& Verlauf);

// The kind in words: "Prozentwert, unter 100 %", "Grundwert, erhöht um" ...
QString AufgabenartText(TAufgabenartProzent Art);
// The quantity sought: "Prozentwert (W)", "Grundwert (G)", "Prozentsatz (p)".
QString FamilienText(TFamilie Familie);
// The variant in a few characters for a bar's label: "< 100", "↓ um" ...
QString VariantenKurztext(TAufgabenartProzent Art);

} // namespace quotaro
