/*
 * Turns a block's baseline and extents into a single canvas fill, or draws nothing without a
 * colour.
 */
#include "tex/render/BlockBackground.h"

namespace quotaro {

void DrawBlockBackground(TTexCanvas& canvas, int x, int y, int blockAscent, int blockWidth, int blockDescent,
                         std::optional<TTexRGB> background)
{
    if (background)
        canvas.fillRect(x, y - blockAscent, x + blockWidth, y + blockDescent, *background);
}

} // namespace quotaro
