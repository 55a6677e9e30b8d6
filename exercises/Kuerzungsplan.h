#pragma once

#include <cstdint>

namespace quotaro {

// How the fraction W / G of a rate exercise is reduced on the way to a
// decimal number: first by the common power of ten, then by Kuerzfaktor,
// preferring a reduction to tenths or hundredths.
struct TKuerzungsplan {
    std::int64_t GGanz = 0, WGanz = 0;
    std::int64_t G1 = 0, W1 = 0; // without the common trailing zeros
    std::int64_t Zehnerfaktor = 1;
    std::int64_t Kuerzfaktor = 1;
};

TKuerzungsplan BerechneKuerzungsplan(double G, double W);

} // namespace quotaro
