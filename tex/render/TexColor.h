#pragma once

#include <QColor>

#include <cstdint>

namespace quotaro {

// A colour as the typesetter stores it: red in the lowest byte, then green,
// then blue. Higher bits carry no colour and are ignored when the colour is
// taken apart.
using TTexColor = std::int32_t;

constexpr TTexColor texRgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

constexpr int texRed(TTexColor c) { return c & 0xFF; }
constexpr int texGreen(TTexColor c) { return (c >> 8) & 0xFF; }
constexpr int texBlue(TTexColor c) { return (c >> 16) & 0xFF; }

inline QColor toQColor(TTexColor c) { return QColor(texRed(c), texGreen(c), texBlue(c)); }
inline TTexColor fromQColor(const QColor& c) { return texRgb(c.red(), c.green(), c.blue()); }

// The colour lightened towards white by prozent percent; prozent is an owner's
// setting and is taken as 0..255, each channel ending up within 0..255.
TTexColor FarbeAufhellen(TTexColor farbe, int prozent);

} // namespace quotaro
