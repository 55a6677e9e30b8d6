#pragma once

#include "exercises/Bewertung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

class TAufgabeProzent;

// A typical mistake that a wrong answer can show.
enum class TFehler : std::uint8_t {
    GrundwertStattProzentwert,   // W: the given base value taken for a percentage value
    ProzentwertStattGrundwert,   // G: the percentage value of the given value
    ProzentsatzVerwechselt,      // the rate confused with its complement, or with the change
    AenderungStattNeuerWert,     // the change where the new value (or its rate) is asked
    NeuerWertStattAenderung,     // the new value's rate where the change is asked
    DividiertStattMultipliziert, // W after a change: divided by p / 100
    MultipliziertStattDividiert, // G after a change: multiplied by p / 100
    GrundwertDurchProzentwert,   // P: the quotient turned upside down
    RichtungVertauscht,          // an increase taken for a decrease, or the reverse
    ProzenteVomNeuenWert,        // G after a change: the change taken from the new value
    EinheitVerrutscht,           // the right number for a unit 10, 100 or 1000 times another
    DrittelGerundet,             // 33,3 % written for 33 1/3 %
    Dezimalpunkt,                // 16.0 ml written for 16,0 ml
};

inline constexpr int AnzahlFehler = 13;

// The stable name of a mistake ("grundwert-statt-prozentwert"); "?" outside the enumeration.
std::string_view FehlerName(TFehler f);
// What the mistake is, briefly, for the teacher (German, UTF-8): "Grundwert
// statt Prozentwert berechnet"; "?" outside the enumeration.
std::string_view FehlerTitel(TFehler f);

// What a wrong answer shows: the mistake and one sentence on it, a formula
// text in the trainer's colours.
struct TDiagnose {
    TFehler Fehler;
    std::string Satz;
};

// The value a typical mistake gives, in the unit of the expected answer.
struct TFehlerwert {
    TFehler Fehler;
    double Wert;
    std::string Satz;
};

// The values the typical mistakes give for this exercise: what depends on
// its kind and its numbers.
std::vector<TFehlerwert> Fehlerwerte(const TAufgabeProzent& a);

// The mistake a trimmed answer shows, when it is judged wrong (LsgFalsch) and
// equals, as the evaluation compares and in a unit it allows, what exactly one
// mistake gives: one of Fehlerwerte, or a unit slip, a rounded third or a
// decimal point that is right as a comma. A value that equals the right
// answer names no mistake; two mistakes that fit name none.
std::optional<TDiagnose> Diagnostiziere(const TErwarteteLoesung& erwartet, const std::vector<TFehlerwert>& Werte,
                                        std::string_view EingabeText);
std::optional<TDiagnose> Diagnostiziere(const TAufgabeProzent& a, std::string_view EingabeText);

} // namespace quotaro
