#pragma once

#include <string_view>

namespace quotaro {

struct TRGB {
    int R = 0, G = 0, B = 0;
    bool operator==(const TRGB&) const = default;
};

// The window's background; the frame strips take it while there is no quota.
// Every colour a text takes stands out from it by at least 3:1, so that weak
// eyes can read it: the exercises' palette and grey (exercises/Aufgabe.h) as
// well as the praise's.
inline constexpr TRGB Hintergrundfarbe{105, 105, 105};

inline constexpr std::string_view FarbeLob = "\\color[RGB]{167,222,0}";

// The frame colour for a success quota q in 0..1: red up to a quarter, through
// orange and yellow to green at 1. Values outside 0..1 count as the nearest end.
TRGB QuotenFarbe(double q);

} // namespace quotaro
