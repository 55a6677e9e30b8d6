#pragma once

#include <string>

namespace quotaro {

// What the run has the solution view say, by its role; how each role looks
// (colour, size, spacing) is the presentation layer's, darstellung/Formeln.h.
enum class TRolle { Lob, Erklaerung, Tipp, Urteil };

struct TAussage {
    TRolle Rolle = TRolle::Erklaerung;
    // Lob: the phrase as plain text. Erklaerung: the solution path; Tipp: the
    // tip (both the exercise's formula texts, shown as they are). Urteil: a
    // plain sentence in place of the explanation, where an exam's code gives
    // no more ("Leider falsch.").
    std::string Text;
    // Erklaerung: the sentence on the typical mistake the answer shows, a
    // formula text of the diagnosis; empty when it shows none.
    std::string Diagnose;
    // Erklaerung: what happened, in plain words, before all else ("Die Zeit
    // ist abgelaufen …"); empty for a judged answer.
    std::string Anlass;

    bool operator==(const TAussage&) const = default;
};

// One answer of an exam beside the right one, for the summary at its end.
struct TRueckblickzeile {
    std::string Antwort; // as the pupil typed it
    std::string Loesung; // what a pupil could type to be right
    bool Richtig = false;

    bool operator==(const TRueckblickzeile&) const = default;
};

} // namespace quotaro
