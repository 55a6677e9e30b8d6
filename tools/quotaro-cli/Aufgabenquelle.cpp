/*
 * Seeds a generator, 0 being a seed like any other, and renews its pools before returning it.
 */
#include "Aufgabenquelle.h"

#include "support/Random.h"

namespace quotaro::cli {

TAufgabenzufall StarteAufgaben(std::optional<std::uint64_t> Saat)
{
    TAufgabenzufall z(Saat ? *Saat : SaatVonDerUhr());
    ErneuereAufgabenartringe(z);
    return z;
}

} // namespace quotaro::cli
