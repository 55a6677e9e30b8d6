#pragma once

#include <algorithm>
#include <cmath>

namespace quotaro::test {

// The contrast ratio of two sRGB colours as WCAG 2 defines it: 1 for equal
// colours, 21 for black on white.
inline double RelativeLeuchtdichte(int r, int g, int b)
{
    auto kanal = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(r) + 0.7152 * kanal(g) + 0.0722 * kanal(b);
}

inline double Kontrastverhaeltnis(int r1, int g1, int b1, int r2, int g2, int b2)
{
    const double a = RelativeLeuchtdichte(r1, g1, b1), b = RelativeLeuchtdichte(r2, g2, b2);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace quotaro::test
