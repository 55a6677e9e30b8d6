#pragma once

#include "exercises/AufgabeProzent.h"
#include "pruefung/Pruefungscode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

// The longest name an exam takes, in characters.
inline constexpr int PruefungMaxNamenslaenge = 60;

// Hashes that are the same on every machine and with every library, unlike
// std::hash: an exam's problems must not depend on where they are drawn.
std::uint64_t SplitMix64(std::uint64_t x);
std::uint64_t Fnv1a64(std::string_view Bytes);

// Names are UTF-8.
// The name as it is shown and written into a result: composed (NFC),
// trimmed, each run of blanks made one.
std::string BereinigterName(std::string_view Name);
// The name as it counts for variants and for finding one pupil twice: the
// cleaned name case-folded, so "anna  MÜLLER " and "Anna Müller" are one.
std::string NormalisierterName(std::string_view Name);
// Why the typed name cannot stand in an exam (German); empty when it can.
std::string NamensFehler(std::string_view Name);

// The seed of the problems: the code's own, mixed with the normalised name
// when each name gets problems of its own.
std::uint64_t AufgabenSaat(const TPruefungscode& Code, std::string_view Name);

using TPruefungsaufgaben = std::vector<TAufgabeProzent>;

// The code's problems for this name in order, drawn as a practice run draws
// them: a generator of their own seeded with AufgabenSaat, its pools built
// afresh, the ring of kinds from the code's kinds. Nobody else's draws move,
// so the desk may check a result while the trainer's run goes on.
TPruefungsaufgaben ErzeugePruefungsaufgaben(const TPruefungscode& Code, std::string_view Name);

// A text a pupil could type for the solution that the evaluation judges
// right: "12,5 kg", "33 1/3 %", "250".
std::string GetippteLoesung(const TAufgabeProzent& Aufgabe);

} // namespace quotaro
