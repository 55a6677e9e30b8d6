#include "CanvasFixture.h"

#include "tex/render/WuLine.h"

namespace quotaro::test {
namespace {

struct Shade {
    int x;
    int y;
    TTexRGB expected;
};

class WuLineTest : public CanvasTest {
protected:
    // Every pixel not listed must still be black.
    void expectOnly(const std::vector<Shade>& shades)
    {
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                TTexRGB expected = Black;
                for (const Shade& s : shades)
                    if (s.x == x && s.y == y)
                        expected = s.expected;
                EXPECT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
            }
    }
};

// Colour channels 255, 101 and 5 blended at half coverage into black give
// 127.5, 50.5 and 2.5: halves go to the even neighbour.
constexpr TTexRGB Line = texRgb(255, 101, 5);
constexpr TTexRGB Half = texRgb(128, 50, 2);

// From (1, 1) to (5, 3): gradient 0.5, end columns at half coverage, the
// middle columns split between two rows.
TEST_F(WuLineTest, ShallowSegmentCoverage)
{
    DrawWuLine(canvas, 1, 1, 5, 3, Line);
    expectOnly({{1, 1, Half}, {2, 1, Half}, {2, 2, Half}, {3, 2, Line}, {4, 2, Half}, {4, 3, Half}, {5, 3, Half}});
}

// From (2, 1) to (3, 5): steep, so rows take the role of columns; gradient
// 0.25 gives coverages 3/4 and 1/4: 191.25 -> 191, 63.75 -> 64.
TEST_F(WuLineTest, SteepSegmentCoverage)
{
    DrawWuLine(canvas, 3, 5, 2, 1, White);
    const TTexRGB q3 = texRgb(191, 191, 191), q1 = texRgb(64, 64, 64), h = texRgb(128, 128, 128);
    expectOnly({{2, 1, h}, {2, 2, q3}, {3, 2, q1}, {2, 3, h}, {3, 3, h}, {2, 4, q1}, {3, 4, q3}, {3, 5, h}});
}

TEST_F(WuLineTest, BlendsIntoWhatIsThere)
{
    canvas.fill(texRgb(200, 100, 0));
    DrawWuLine(canvas, 1, 1, 5, 3, texRgb(0, 0, 255));
    // 200 * 0.5 = 100, 100 * 0.5 = 50, 255 * 0.5 = 127.5 -> 128.
    EXPECT_EQ(canvas.pixel(1, 1), texRgb(100, 50, 128));
    EXPECT_EQ(canvas.pixel(3, 2), texRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(3, 3), texRgb(200, 100, 0));
}

// Fractional end points: x1 = 1.25 gives the first column the gap
// 1 - frac(1.75) = 0.25; x2 = 4.75 rounds to 5 with frac(5.25) = 0.25.
TEST_F(WuLineTest, FractionalEndsWeighTheirColumns)
{
    DrawWuLine(canvas, 1.25L, 2, 4.75L, 2, White);
    const TTexRGB quarter = texRgb(64, 64, 64);
    expectOnly({{1, 2, quarter}, {2, 2, White}, {3, 2, White}, {4, 2, White}, {5, 2, quarter}});
}

TEST_F(WuLineTest, PointAndLinesBeyondTheEdgeDrawOnlyInside)
{
    // Both ends fall on one pixel, each at half coverage: 127.5 -> 128, then
    // 64 + 127.5 -> 192.
    DrawWuLine(canvas, 3, 3, 3, 3, White);
    expectOnly({{3, 3, texRgb(192, 192, 192)}});

    canvas.fill(Black);
    DrawWuLine(canvas, -10, 5, 40, 5, White);
    for (int x = 0; x < canvas.width(); ++x)
        EXPECT_EQ(canvas.pixel(x, 5), White) << x;
    EXPECT_EQ(inked().size(), 32u);

    canvas.fill(Black);
    DrawWuLine(canvas, -40, -3, -2, -30, White);
    DrawWuLine(canvas, 10, 100, 12, 300, White);
    EXPECT_TRUE(inked().empty());
}

// Along y = -0.25 the line lies mostly in row 0, which gets 3/4 coverage
// (half that at the end columns): 191.25 -> 191, 95.625 -> 96.
TEST_F(WuLineTest, LineJustAboveTheTopEdgeShadesRowZero)
{
    DrawWuLine(canvas, 2, -0.25L, 6, -0.25L, White);
    const TTexRGB end = texRgb(96, 96, 96), inner = texRgb(191, 191, 191);
    expectOnly({{2, 0, end}, {3, 0, inner}, {4, 0, inner}, {5, 0, inner}, {6, 0, end}});
}

} // namespace
} // namespace quotaro::test
