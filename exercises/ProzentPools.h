#pragma once

#include "exercises/AufgabenartenProzent.h"
#include "support/Random.h"
#include "support/RandomRing.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quotaro {

// One row of a fraction table: the rate is Zaehler / Nenner * 100 %, and
// MaxFaktor bounds the random multiplier.
struct TBruchzeile {
    int Zaehler;
    int Nenner;
    int MaxFaktor;
};

inline constexpr std::array<TBruchzeile, 13> BruchtabelleUnter100 = {{
    {1, 2, 49},
    {1, 3, 16},
    {2, 3, 16},
    {1, 4, 15},
    {3, 4, 12},
    {1, 5, 12},
    {2, 5, 12},
    {3, 5, 12},
    {4, 5, 12},
    {1, 8, 11},
    {3, 10, 13},
    {7, 10, 11},
    {9, 10, 11},
}};

inline constexpr std::array<TBruchzeile, 17> BruchtabelleUeber100 = {{
    {3, 2, 16},
    {4, 3, 12},
    {5, 3, 12},
    {5, 4, 12},
    {7, 4, 11},
    {6, 5, 11},
    {7, 5, 11},
    {8, 5, 11},
    {9, 5, 11},
    {9, 8, 11},
    {13, 10, 5},
    {17, 10, 5},
    {19, 10, 5},
    {2, 1, 49},
    {3, 1, 16},
    {5, 2, 12},
    {4, 1, 15},
}};

using TAufgabenartring = TRandomRing<TAufgabenartProzent>;

// Every random pool of the percent exercises. They live as long as the
// generator they draw with; only the kind rings are refilled, at each run start.
struct TProzentPools {
    // Ring i serves the meta kind 18 + i; all reshuffle when exhausted.
    std::array<TAufgabenartring, 18> Aufgabenartringe;

    TRandomRingInt WortringRechnen{EOR_PERMUTE, 2};
    TRandomRingInt WortringVerringern{EOR_PERMUTE, 2};
    TRandomRingInt WortringErhoehen{EOR_PERMUTE, 1};
    TRandomRingInt WortringDanach{EOR_PERMUTE, 0};
    TRandomRingInt WortringZuvor{EOR_PERMUTE, 0};
    TRandomRingInt WortringDamit{EOR_PERMUTE, 0};
    TRandomRingInt VorlagenringW{EOR_PERMUTE, 6};
    TRandomRingInt VorlagenringWau{EOR_PERMUTE, 4};
    TRandomRingInt VorlagenringG{EOR_PERMUTE, 7};
    TRandomRingInt VorlagenringGau{EOR_PERMUTE, 4};
    TRandomRingInt VorlagenringP{EOR_PERMUTE, 8};
    TRandomRingInt VorlagenringPau{EOR_PERMUTE, 4};
    TRandomRingInt Groessenartring{EOR_PERMUTE, 3};

    // Index 0 is unused: Groessenartring yields 1..6.
    std::array<TRandomRing<std::string>, 7> Einheitenringe;

    TRandomRingInt BruchringUnter100{EOR_PERMUTE, 0};
    TRandomRingInt BruchringUeber100{EOR_PERMUTE, 0};
};

// What every draw of the percent exercises draws from: one generator and the
// pools and rings built with it. The trainer's run, an exam's problems, a
// worksheet and a command each own one, so none shifts another's draws.
struct TAufgabenzufall {
    // Seeds the generator, then builds every pool from it in a fixed order.
    explicit TAufgabenzufall(std::uint64_t Saat);

    TZufall Zufall;
    TProzentPools Pools;
};

// Whether the pools draw this unit.
bool ZiehbareEinheit(std::string_view Einheit);

// Synonym pickers: each call draws the next value of its word ring.
std::string Rechenverb(TAufgabenzufall& Z);
// Like Rechenverb but never "Bilde"; empty only if seven draws all gave it.
std::string RechenverbOhneBilde(TAufgabenzufall& Z);
std::string ImperativVerringern(TAufgabenzufall& Z);
std::string InfinitivVerringern(TAufgabenzufall& Z);
std::string PartizipVerringert(TAufgabenzufall& Z);
std::string ImperativErhoehen(TAufgabenzufall& Z);
std::string InfinitivErhoehen(TAufgabenzufall& Z);
std::string PartizipErhoeht(TAufgabenzufall& Z);
std::string WortDanach(TAufgabenzufall& Z);
std::string WortZuvor(TAufgabenzufall& Z);
std::string WortDamit(TAufgabenzufall& Z);

} // namespace quotaro
