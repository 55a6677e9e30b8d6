/*
 * Checks the debug overlays and the block background: first the colour table, then the exact
 * pixels covered on the fixture's black canvas.
 */
#include "CanvasFixture.h"
#include "support/Zahltext.h"

#include "tex/render/BlockBackground.h"
#include "tex/render/DebugOverlay.h"

namespace quotaro::test {
namespace {

TEST(DebugOverlayColor, EachOverlayHasItsColour)
{
    const std::pair<TDebugOverlay, TTexRGB> table[] = {
        {olBlockBaselines, texRgb(255, 0, 0)},         {olLineRectangles, texRgb(166, 202, 240)},
        {olExactLineRectangles, texRgb(0, 0, 255)},    {olBlockRectangles, texRgb(255, 0, 255)},
        {olExactBlockRectangles, texRgb(128, 0, 128)}, {olAtomRectangles, texRgb(167, 222, 0)},
        {olExactAtomRectangles, texRgb(46, 186, 34)},
    };
    for (const auto& [overlay, colour] : table)
        EXPECT_EQ(DebugOverlayColor(overlay), colour) << overlay;
}

TEST_F(CanvasTest, OverlaysAreOnePixelOutlinesAndLines)
{
    // Right and bottom are exclusive: the box 2,3 to 6,7 has its last corner pixel at 5,6, and 3,4
    // is its empty inside.
    DrawDebugRectangle(canvas, olAtomRectangles, 2, 3, 6, 7);
    EXPECT_EQ(canvas.pixel(2, 3), texRgb(167, 222, 0));
    EXPECT_EQ(canvas.pixel(5, 6), texRgb(167, 222, 0));
    EXPECT_EQ(canvas.pixel(3, 4), Black);
    EXPECT_EQ(canvas.pixel(6, 7), Black);

    // Without this the rectangle's pixels would turn up in inked() too.
    canvas.fill(Black);
    DrawDebugBaseline(canvas, 4, 10, 5);
    EXPECT_EQ(inked(), (std::vector<std::string>{"4,10", "5,10", "6,10", "7,10", "8,10"}));
    EXPECT_EQ(canvas.pixel(4, 10), texRgb(255, 0, 0));
}

TEST_F(CanvasTest, BlockBackgroundFillsTheBlockBoxOnlyWithAColour)
{
    DrawBlockBackground(canvas, 2, 10, 4, 3, 2, std::nullopt);
    EXPECT_TRUE(inked().empty());
    DrawBlockBackground(canvas, 2, 10, 4, 3, 2, White);
    // The box reaches 4 above and 2 below row 10, so rows 6 to 11, and is 3 wide from column 2, so
    // columns 2 to 4. Looping over rows first matches the order of inked().
    std::vector<std::string> expected;
    for (int y = 6; y < 12; ++y)
        for (int x = 2; x < 5; ++x)
            expected.push_back(GanzzahlText(x) + "," + GanzzahlText(y));
    EXPECT_EQ(inked(), expected);
}

} // namespace
} // namespace quotaro::test
