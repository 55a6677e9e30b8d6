/*
 * Records size and background without allocating pixels; a negative size becomes 0, so contains()
 * rejects every point.
 */
#include "tex/render/NullTexCanvas.h"

#include <algorithm>

namespace quotaro {

void TNullTexCanvas::resize(int width, int height, TTexRGB background)
{
    FWidth = std::max(0, width);
    FHeight = std::max(0, height);
    FBackground = background;
}

} // namespace quotaro
