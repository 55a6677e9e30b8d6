#include "LayoutFixture.h"

#include <algorithm>

namespace quotaro::test {
namespace {

// At size 16: line thickness K = 1, distance to the ink R(2.6) = 3.
class LinedTest : public LayoutTest {
protected:
    // The content "x" as the lined group measures it.
    int xa() const
    {
        return std::max(f.FParameter.fontVariable.getExactAscent(U'x', 16),
                        f.FParameter.fontVariable.getExactAscent(U'A', 16));
    }
    int xd() const
    {
        return std::max(f.FParameter.fontVariable.getExactDescent(U'x', 16),
                        f.FParameter.fontVariable.getExactDescent(U'A', 16));
    }
};

TEST_F(LinedTest, LineOffsetsByKind)
{
    struct Case {
        const char* formula;
        TTexAtomTyp typ;
        int dy, dy2, exactAscent, exactDescent;
    };
    const int a = xa(), d = xd();
    const Case cases[] = {
        {"\\overline{x}", ttOverline, -a - 3, 0, a + 3, d},
        {"\\underline{x}", ttUnderline, d + 3, 0, a, d + 3},
        {"\\uuline{x}", ttDoubleUnderline, d + 3, 3, a, d + 6},
        {"\\buline{x}", ttBoldUnderline, d + 3, 3, a, d + 6},
        {"\\cross{x}", ttCrossout, d + 3, -a - 3 - (d + 3), a + 3, d + 3},
    };
    for (const Case& c : cases) {
        const TTexBox root = measure(c.formula);
        const auto& lined = atomOf<TTexLined>(c.typ);
        EXPECT_EQ(lined.FdyLineToNormalBase, c.dy) << c.formula;
        EXPECT_EQ(lined.FdySecondLineToLine, c.dy2) << c.formula;
        EXPECT_EQ(lined.FdxFromBlockBorder, 0) << c.formula;
        EXPECT_EQ(root.exactAscent, c.exactAscent) << c.formula;
        EXPECT_EQ(root.exactDescent, c.exactDescent) << c.formula;
        EXPECT_EQ(root.width, f.FParameter.fontVariable.getWidth("x", 16)) << c.formula;
    }
}

// With a minimum length the line reaches beyond short content on both sides.
TEST_F(LinedTest, MinimumLength)
{
    f.FParameter.HORIZ_MINDESTBREITE_UNTERUEBERSTREICHUNG = 1.0;
    measure("\\underline{x}");
    EXPECT_EQ(atomOf<TTexLined>(ttUnderline).FdxFromBlockBorder,
              (26 - f.FParameter.fontVariable.getWidth("x", 16)) / 2);
}

// K = 1: the underline spans exactly the content, 3 rows below its ink.
TEST_F(LinedTest, UnderlineSpansTheContent)
{
    draw("\\underline{x}", 10, 60);
    const int w = f.FParameter.fontVariable.getWidth("x", 16);
    const int row = 60 + xd() + 3;
    EXPECT_EQ(inkedInRow(row, 0, 200), w);
    EXPECT_EQ(canvas.pixel(10, row), Black);
    EXPECT_EQ(canvas.pixel(10 + w - 1, row), Black);
}

TEST_F(LinedTest, BoldUnderlineIsAFilledBar)
{
    draw("\\buline{x}", 10, 60);
    const int w = f.FParameter.fontVariable.getWidth("x", 16);
    const int row = 60 + xd() + 3;
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(inkedInRow(row + k, 0, 200), w) << k;
    EXPECT_EQ(inkedInRow(row + 4, 0, 200), 0);
}

// A strike-out of empty content draws nothing; the invisible colour hides
// the line with the content.
TEST_F(LinedTest, NothingDrawnWithoutContentOrVisibility)
{
    for (const char* formula : {"\\cross{}", "\\underline{}", "\\color{none}\\underline{x}"}) {
        draw(formula, 10, 60);
        EXPECT_EQ(inkedInRow(60 + xd() + 3, 0, 200), 0) << formula;
    }
    draw("\\cross{x}", 10, 60);
    EXPECT_GT(inkedInRow(60 + xd() + 3, 0, 200), 0);
}

// The strike-out runs from d below the ink at the left to d above it at the
// right, also over content that reaches below the baseline.
TEST_F(LinedTest, StrikeOutReachesAboveTheInk)
{
    draw("\\cross{gq}", 10, 60);
    const TTexBox root = f.measure(16);
    const auto& lined = atomOf<TTexLined>(ttCrossout);
    const TTexAtom& content = f.atom(indexOf(ttCrossout) + 1);
    ASSERT_GT(content.FExactDescent, 0);
    EXPECT_EQ(lined.FdyLineToNormalBase + lined.FdySecondLineToLine, -root.exactAscent);

    const int w = content.FWidth;
    const auto inked = [&](int x, int y) { return canvas.pixel(x, y) != White; };
    EXPECT_TRUE(inked(10, 60 + lined.FdyLineToNormalBase));
    EXPECT_TRUE(inked(10 + w - 1, 60 - root.exactAscent) || inked(10 + w - 1, 60 - root.exactAscent + 1));
}

} // namespace
} // namespace quotaro::test
