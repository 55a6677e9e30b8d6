#pragma once

#include "exercises/Aufgabe.h"

#include <string>
#include <string_view>

namespace quotaro {

// What the evaluation expects of an answer.
struct TErwarteteLoesung {
    double LoesungZahl = 0;
    std::string LoesungEinheit;
    std::string LoesungTex; // ZahlMitEinheitToTex(LoesungEinheit, LoesungZahl)
    bool LoesungEinheitVorgeschrieben = false;
};

// The parts of a typed answer: "33 1/3 %" is whole 33, fraction 1/3, unit "%".
struct TEingabeTeile {
    int Status = -1; // -1 unreadable, 0 incomplete, 1 complete
    double Ganzzahl = 0;
    double Dezimalteil = 0;
    double Zaehler = 0;
    double Nenner = 1;
    std::string Einheit;

    double Wert() const { return (Ganzzahl + Dezimalteil) + Zaehler / Nenner; }
};

// Reads "3 500", "2.100" (groups of three) as one number and "33⅓" as
// "33 1/3", as pupils write them.
TEingabeTeile ZerlegeEingabe(std::string_view Text);

// Whether the text holds what ZerlegeEingabe reads as pupils write it (digits
// in groups, a fraction character), which it read otherwise before.
bool SchreibweiseGelesen(std::string_view Text);

// Whether the number in front is grouped by points ("16.000"), which a pupil
// may also have meant as a decimal point.
bool PunktGruppiert(std::string_view Text);

// The typed text (UTF-8) without leading and trailing blanks and control
// characters, as the trainer reads its input field; what Bewerte expects.
std::string EingabeOhneRand(std::string_view Text);

// What judging an answer gives: the verdict and what is shown to explain it.
struct TBeurteilung {
    TLoesungsbewertung Bewertung = LsgNochNichtBewertet;
    std::string Erklaerung;
};

// Judges the trimmed answer text. The explanation is the exercise's solution
// path, replaced by a sentence for a missing or wrong unit, a division by zero
// or a missing conversion, extended by the value in the typed unit, or empty
// after a right value typed otherwise than the solution's own text. Never
// throws.
TBeurteilung Bewerte(const TErwarteteLoesung& erwartet, std::string_view Loesungsweg, std::string_view EingabeText);

} // namespace quotaro
