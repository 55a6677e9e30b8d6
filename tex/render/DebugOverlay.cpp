/*
 * Gives each overlay kind a fixed colour and draws boxes and baselines in it through the canvas.
 */
#include "tex/render/DebugOverlay.h"

namespace quotaro {

TTexRGB DebugOverlayColor(TDebugOverlay overlay)
{
    switch (overlay) {
    case olBlockBaselines:
        return texRgb(255, 0, 0);
    case olLineRectangles:
        return texRgb(166, 202, 240);
    case olExactLineRectangles:
        return texRgb(0, 0, 255);
    case olBlockRectangles:
        return texRgb(255, 0, 255);
    case olExactBlockRectangles:
        return texRgb(128, 0, 128);
    case olAtomRectangles:
        return texRgb(167, 222, 0);
    case olExactAtomRectangles:
        return texRgb(46, 186, 34);
    }
    // Reached only by a value outside the enumerators, which gets the same red as baselines.
    return texRgb(255, 0, 0);
}

void DrawDebugRectangle(TTexCanvas& canvas, TDebugOverlay overlay, int x1, int y1, int x2, int y2)
{
    canvas.drawRectOutline(x1, y1, x2, y2, DebugOverlayColor(overlay));
}

void DrawDebugBaseline(TTexCanvas& canvas, int x0, int y, int width)
{
    // A pen of width 1 leaves out the end point, so x0 = 5 and width = 3 cover columns 5 to 7.
    canvas.drawLine(x0, y, x0 + width, y, 1, DebugOverlayColor(olBlockBaselines));
}

} // namespace quotaro
