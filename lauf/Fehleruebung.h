#pragma once

#include "exercises/AufgabeProzent.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quotaro {

// A problem as it was posed: the numbers it was built from and the words it
// was shown with. The words are kept because the generator draws synonyms
// anew each time; the numbers alone would pose the same problem in other words.
struct TGestellteAufgabe {
    TProzentVorgabe Vorgabe;
    std::string Aufgabenstellung;
};

// Two posings are the same problem when they were built from the same numbers.
bool GleicheVorgabe(const TProzentVorgabe& a, const TProzentVorgabe& b);

// Whether the numbers can be a problem of the trainer: a concrete kind, a
// fraction that fits it, a finite positive factor and a unit of the trainer.
// Stored numbers are checked with it before anything is built from them.
bool VorgabeMoeglich(const TProzentVorgabe& v);

// Builds the problem anew from its numbers and shows it in its first words;
// tip and path draw their synonyms from Z. Nothing when the numbers do not
// make a problem.
std::optional<TAufgabeProzent> StelleErneut(TAufgabenzufall& Z, const TGestellteAufgabe& a);

// Whether the window can show a problem built anew: each of its texts
// typesets and fits the view it is shown in. The words come from the
// history, which is data from outside; the window answers this with the
// typesetter, which the run does not know.
using TDarstellbar = std::function<bool(const TAufgabeProzent&)>;

// The queue of a run that practises mistakes: oldest first, a problem answered
// wrong goes to the back and comes again until it is answered right once.
class TFehleruebung {
public:
    // Keeps the problems that can be built and shown, in the given order;
    // building them to try draws from Z.
    TFehleruebung(TAufgabenzufall& Z, const std::vector<TGestellteAufgabe>& Fehler, const TDarstellbar& Darstellbar);

    bool Fertig() const { return FSchlange.empty(); }
    int Uebrig() const { return static_cast<int>(FSchlange.size()); }
    // The problems left out because they could not be built or shown.
    int Uebersprungen() const { return FUebersprungen; }
    // The front problem, built anew with its own solution; nothing when none is left.
    std::optional<TAufgabeProzent> Naechste(TAufgabenzufall& Z) const;
    // The front problem was judged.
    void Beurteilt(bool Richtig);

private:
    std::deque<TGestellteAufgabe> FSchlange;
    int FUebersprungen = 0;
};

} // namespace quotaro
