/*
 * Sends drawing calls and the render helpers, many with far-off or reversed coordinates, to a
 * TNullTexCanvas. The calls have to return normally, and afterwards just the size and the
 * background colour can be read back.
 */
#include "tex/render/BlockBackground.h"
#include "tex/render/BracketStretch.h"
#include "tex/render/DebugOverlay.h"
#include "tex/render/NullTexCanvas.h"
#include "tex/render/WuLine.h"

#include <gtest/gtest.h>

namespace quotaro {
namespace {

TEST(NullTexCanvas, AcceptsEveryOperationAndKeepsOnlySizeAndBackground)
{
    TNullTexCanvas canvas;
    EXPECT_EQ(canvas.width(), 0);
    canvas.resize(300, 200, texRgb(105, 105, 105));
    EXPECT_EQ(canvas.width(), 300);
    EXPECT_EQ(canvas.height(), 200);
    // Negative sizes are taken as 0.
    canvas.resize(-1, -7, texRgb(105, 105, 105));
    EXPECT_EQ(canvas.width(), 0);
    EXPECT_EQ(canvas.height(), 0);
    // A real size again, so that pixel (1, 1) read below lies inside the canvas.
    canvas.resize(100, 50, texRgb(105, 105, 105));

    const TTexPoint points[] = {{0, 0}, {1000000, -5}, {-3, 7}};
    canvas.fillRect(-10, -10, 1000, 1000, 0);
    canvas.drawRectOutline(5, 5, -5, -5, 0);
    // The 4 is the pen width; the array brings its own count of three points.
    canvas.drawPolyline(points, 4, 0);
    canvas.drawPolyline({}, 0, 0);
    canvas.drawText(-20, 4000, "\xE2\x82\xAC \xC3\xBC", TTexFont{}, 0, true);
    canvas.drawTextClipped(3, 3, "x", TTexFont{}, 0, false, 9, 2);
    canvas.setPixel(1, 1, 0);
    DrawWuLine(canvas, -5, -5, 500, 20, 0);
    StretchBracket(canvas, 0, 90, 3, 40);
    DrawBlockBackground(canvas, 0, 10, 10, 90, 5, texRgb(1, 1, 1));
    DrawDebugRectangle(canvas, olExactBlockRectangles, 0, 0, 10, 10);
    DrawDebugBaseline(canvas, 0, 10, 80);
    // Still the background, although setPixel wrote 0 to this very pixel.
    EXPECT_EQ(canvas.pixel(1, 1), texRgb(105, 105, 105));
    canvas.fill(texRgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(-1, 99999), texRgb(1, 2, 3));
}

} // namespace
} // namespace quotaro
