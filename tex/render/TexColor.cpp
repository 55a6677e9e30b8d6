#include "tex/render/TexColor.h"

#include <algorithm>

namespace quotaro {

TTexRGB FarbeAufhellen(TTexRGB farbe, int prozent)
{
    // A negative percentage would darken a channel below 0 and spill into its
    // neighbour; more than 255 is beyond the setting's range.
    const int p = std::clamp(prozent, 0, 255);
    const auto lighten = [p](int v) { return std::min(255, v + ((255 - v) * p) / 100); };
    return texRgb(lighten(texRed(farbe)), lighten(texGreen(farbe)), lighten(texBlue(farbe)));
}

} // namespace quotaro
