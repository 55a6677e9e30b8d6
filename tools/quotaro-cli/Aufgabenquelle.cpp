/*
 * Fixes the random starting point for exercises: generator first, then the pools, and the random
 * rings last.
 */
#include "Aufgabenquelle.h"

#include "ProzentPools.h"
#include "Random.h"
#include "UAufgabenProzent.h"

namespace quotaro::cli {

void StarteAufgaben(std::optional<std::uint64_t> Saat)
{
    if (Saat)
        rnd::seed(*Saat);
    else
        rnd::seedFromClock();
    InitialisiereProzentaufgaben();
    TAufgabeProzent::resetRandomRings();
}

} // namespace quotaro::cli
