/*
 * Bridges a vertical gap by copying ink columns downwards, with the canvas's own pixels as the
 * source.
 */
#include "tex/render/BracketStretch.h"

#include <algorithm>

namespace quotaro {

void StretchBracket(TTexCanvas& canvas, int x1, int x2, int y1, int y2)
{
    if (y1 >= y2)
        return;
    const TTexRGB sample = canvas.pixel(x1, y1);
    // Only columns inside the canvas are read.
    const int from = std::max(x1 + 1, 0);
    const int to = std::min(x2, canvas.width());
    for (const int row : {y1, y1 - 1, y1 - 2}) {
        if (row < 0 || row >= canvas.height())
            continue;
        bool found = false;
        for (int x = from; x < to; ++x) {
            const TTexRGB c = canvas.pixel(x, row);
            if (c == sample)
                continue;
            // The fill starts at y1 whichever row held the ink: with y1 = 10 and y2 = 14, ink
            // found in row 8 fills rows 10 to 13.
            canvas.fillRect(x, y1, x + 1, y2, c);
            found = true;
        }
        if (found)
            return;
    }
}

} // namespace quotaro
