#pragma once

#include <string>

namespace quotaro {

// What the run has the solution view say, by its role; how each role looks
// (colour, size, spacing) is the presentation layer's, darstellung/Formeln.h.
enum class TRolle { Lob, Erklaerung, Tipp };

struct TAussage {
    TRolle Rolle = TRolle::Erklaerung;
    // Lob: the phrase as plain text. Erklaerung: the solution path; Tipp: the
    // tip (both the exercise's formula texts, shown as they are).
    std::string Text;
    // Erklaerung: the sentence on the typical mistake the answer shows, a
    // formula text of the diagnosis; empty when it shows none.
    std::string Diagnose;

    bool operator==(const TAussage&) const = default;
};

} // namespace quotaro
