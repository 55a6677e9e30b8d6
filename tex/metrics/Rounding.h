#pragma once

#include <cmath>

namespace quotaro {

// To the nearest integer, halves to the even neighbour, in extended
// precision; independent of the floating-point rounding mode.
inline long long RoundHalfEven(long double x)
{
    const long double f = std::floor(x);
    const long double rest = x - f;
    long long r = static_cast<long long>(f);
    if (rest > 0.5L || (rest == 0.5L && r % 2 != 0))
        ++r;
    return r;
}

} // namespace quotaro
