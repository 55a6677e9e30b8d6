#pragma once

#include "tex/render/TexCanvas.h"

namespace quotaro {

// The debug overlays a formula view can show, each in its own colour.
enum TDebugOverlay {
    olBlockBaselines,
    olLineRectangles,
    olExactLineRectangles,
    olBlockRectangles,
    olExactBlockRectangles,
    olAtomRectangles,
    olExactAtomRectangles,
};

TTexRGB DebugOverlayColor(TDebugOverlay overlay);

// A one-pixel outline of the box from (x1, y1) to (x2, y2), in the overlay's
// colour.
void DrawDebugRectangle(TTexCanvas& canvas, TDebugOverlay overlay, int x1, int y1, int x2, int y2);

// The baseline y of a line from x0 over width pixels.
void DrawDebugBaseline(TTexCanvas& canvas, int x0, int y, int width);

} // namespace quotaro
