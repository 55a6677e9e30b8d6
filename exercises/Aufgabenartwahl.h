#pragma once

#include "support/RandomRing.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

// The six switches of the options page: which quantity is sought (W, G, P)
// and which variants are wanted (rates below, above 100 %, changes).
struct TOptionen {
    bool W = false, G = false, P = false;
    bool Down = false, Up = false, Um = false;

    bool operator==(const TOptionen&) const = default;
};

// A run can start only when at least one quantity is chosen.
inline bool UebungsartGewaehlt(const TOptionen& o) { return o.W || o.G || o.P; }

// One row of the kind table: the codes of TAufgabenartProzent for W, G and P.
struct TAufgabenartZeile {
    std::string_view Schluessel;
    int W, G, P;
};

// Neither Down nor Up also means rates below 100 %. Rows with a meta kind
// leave the concrete kind to the generator.
inline constexpr std::array<TAufgabenartZeile, 8> Aufgabenarttabelle = {{
    {"nnn", 0, 6, 12},   // aaFindeW0, aaFindeG0, aaFindeP0
    {"jnn", 0, 6, 12},   // aaFindeW0, aaFindeG0, aaFindeP0
    {"njn", 1, 7, 13},   // aaFindeW1, aaFindeG1, aaFindeP1
    {"jjn", 18, 21, 24}, // aaFindeW01, aaFindeG01, aaFindeP01
    {"nnj", 19, 22, 25}, // aaFindeW0au, aaFindeG0au, aaFindeP0au
    {"jnj", 27, 29, 31}, // aaFindeW0dau, aaFindeG0dau, aaFindeP0dau
    {"njj", 28, 30, 32}, // aaFindeW1dau, aaFindeG1dau, aaFindeP1dau
    {"jjj", 33, 34, 35}, // aaFindeW01dau, aaFindeG01dau, aaFindeP01dau
}};

// The letters W G P L H U of the switches that are on, in this order, as the
// result text and the exam codes name them.
std::string OptionenBuchstaben(const TOptionen& o);
// The switches of such letters, small or capital, each at most once and in
// any order; nothing for any other letter.
std::optional<TOptionen> OptionenAusBuchstaben(std::string_view Buchstaben);

// "j" or "n" for Down, Up and Um in this order ("jnj": Down and Um on).
std::string OptionenSchluessel(const TOptionen& o);

// The row of the key; an unknown key is an error.
const TAufgabenartZeile& AufgabenartZeile(std::string_view Schluessel);

// The kind codes of the chosen quantities, in the order W, G, P.
std::vector<int> GewaehlteAufgabenarten(const TOptionen& o);

// Rebuilds the run's ring of kinds from the options and shuffles it with
// Zufall, so each pass holds every chosen kind once in a random order. TArt
// is the kind enumeration, whose codes the table holds.
template <typename TArt> void BaueAufgabenartRing(TZufall& Zufall, TRandomRing<TArt>& Ring, const TOptionen& o)
{
    Ring.reset();
    for (int code : GewaehlteAufgabenarten(o))
        Ring.add(static_cast<TArt>(code));
    Ring.permute(Zufall);
}

} // namespace quotaro
