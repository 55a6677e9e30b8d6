#pragma once

#include "support/Zahltext.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace quotaro::test {

// The seed of a long seeded run: QUOTARO_SEED when set (to replay a failure
// or to try another one), else the fixed default. Printed so that any run
// can be repeated.
inline std::uint64_t LaufSeed(std::uint64_t standard)
{
    const char* s = std::getenv("QUOTARO_SEED");
    const std::uint64_t seed =
        s && *s ? static_cast<std::uint64_t>(LeseGanzzahl(s).value_or(static_cast<long long>(standard))) : standard;
    std::cout << "Seed " << seed << " (replay with QUOTARO_SEED=" << seed << ")" << std::endl;
    return seed;
}

// A count that the environment variable may override; the sanitizer build
// compiles in smaller defaults.
inline int Anzahl(const char* variable, int standard)
{
    const char* s = std::getenv(variable);
    return s && *s ? static_cast<int>(LeseGanzzahl(s).value_or(standard)) : standard;
}

} // namespace quotaro::test
