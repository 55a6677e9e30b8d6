#pragma once

#include <cstdint>

namespace quotaro {

// A colour as the typesetter stores it: red in the lowest byte, then green,
// then blue. Higher bits carry no colour and are ignored when the colour is
// taken apart.
using TTexRGB = std::int32_t;

constexpr TTexRGB texRgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

constexpr int texRed(TTexRGB c) { return c & 0xFF; }
constexpr int texGreen(TTexRGB c) { return (c >> 8) & 0xFF; }
constexpr int texBlue(TTexRGB c) { return (c >> 16) & 0xFF; }

// The colour lightened towards white by prozent percent; prozent is an owner's
// setting and is taken as 0..255, each channel ending up within 0..255.
TTexRGB FarbeAufhellen(TTexRGB farbe, int prozent);

} // namespace quotaro
