#include "LayoutFixture.h"

#include "tex/render-qt/QtTexCanvas.h"

#include <QImage>

#include <algorithm>
#include <set>

// What the constructs draw, looked at pixel by pixel on the Qt canvas.
namespace quotaro::test {
namespace {

using FractionTest = LayoutTest;
using LineBreakingPixelsTest = LayoutTest;
using RootTest = LayoutTest;

class LinedPixelsTest : public LayoutTest {
protected:
    // The ink below the baseline of the content "x", as the lined group measures it.
    int xd() const
    {
        return std::max(f.FParameter.fontVariable.getExactDescent(U'x', 16),
                        f.FParameter.fontVariable.getExactDescent(U'A', 16));
    }
};

// The bar: one pixel thick, 6 rows above the baseline, overhanging both parts.
TEST_F(FractionTest, BarIsDrawnAtItsRow)
{
    draw("\\frac{1}{22}", 10, 60);
    const int w = atomOf(ttFrac).FWidth;
    const int row = 60 - 6;
    EXPECT_EQ(inkedInRow(row, 0, 200), w);
    EXPECT_EQ(inkedInRow(row, 13, 13 + w), w);
    EXPECT_LT(inkedInRow(row - 1, 13, 13 + w), w);
    EXPECT_LT(inkedInRow(row + 1, 13, 13 + w), w);
    EXPECT_EQ(canvas.pixel(13, row), Black);
}

// A colour set before the fraction reaches its bar; one set in the
// numerator of \frac ends there, in \tfrac it reaches the denominator.
TEST_F(FractionTest, ColourOfBarAndParts)
{
    const TTexRGB red = texRgb(255, 0, 0);
    const auto redBelow = [&](int row) {
        int n = 0;
        for (int y = row; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                n += canvas.pixel(x, y) == red;
        return n;
    };

    draw("\\color{red}\\frac{1}{2}", 10, 60);
    EXPECT_EQ(canvas.pixel(13, 54), red);

    draw("\\frac{\\color{red}1}{2}", 10, 60);
    EXPECT_EQ(canvas.pixel(13, 54), Black);
    EXPECT_EQ(redBelow(55), 0);

    draw("\\tfrac{\\color{red}1}{2}", 10, 60);
    EXPECT_EQ(canvas.pixel(13, 54), Black);
    EXPECT_GT(redBelow(55), 0);
}

class BracketPixelsTest : public LayoutTest {
protected:
    TTexLeftBracket& left() { return atomOf<TTexLeftBracket>(ttLeft); }
    TBracketData& l() { return *left().FBracketData; }
    TBracketData& r() { return *atomOf<TTexRightBracket>(ttRight).FBracketData; }

    // The colours, other than the background, in the columns of a bracket's
    // ink and the rows its pieces may cover.
    std::set<TTexRGB> inkColours(const TBracketData& d, int inkLeft, int y)
    {
        std::set<TTexRGB> colours;
        for (int row = y + d.FdyUpperBracketTop - 2; row < y + d.FdyLowerBracketBottom + 2; ++row)
            for (int x = inkLeft; x < inkLeft + d.FBracketExactWidth; ++x)
                if (canvas.pixel(x, row) != White)
                    colours.insert(canvas.pixel(x, row));
        return colours;
    }
};

// A temporary bracket, added for an unmatched \right, is drawn lightened by
// 80 percent; the real one beside it in the text colour. The thin strokes
// are anti-aliased towards the white background, so the darkest ink tells
// the colour: no darker than the lightened grey for the temporary bracket,
// near black for the real one.
TEST_F(BracketPixelsTest, TemporaryBracketIsLighter)
{
    const auto darkest = [](const std::set<TTexRGB>& colours) {
        return colours.empty() ? 255 : texRed(*colours.begin());
    };
    draw("x\\right)", 10, 60);
    ASSERT_TRUE(l().FTemp);
    ASSERT_FALSE(r().FTemp);
    const int rightInk = 10 + 3 + l().FBracketExactWidth + 2 + left().FContentWidth + 2;
    EXPECT_GE(darkest(inkColours(l(), 13, 60)), 204);
    EXPECT_LT(darkest(inkColours(l(), 13, 60)), 230);
    EXPECT_LT(darkest(inkColours(r(), rightInk, 60)), 64);

    draw("\\left(x\\right)", 10, 60);
    EXPECT_LT(darkest(inkColours(l(), 13, 60)), 64);
}

// The pieces are stretched into one unbroken stroke: every row from the top
// to the bottom of a bar has ink.
TEST_F(BracketPixelsTest, StretchedBarHasNoGap)
{
    draw("\\left|\\frac{1}{2}\\right|", 10, 60);
    int emptyRows = 0;
    for (int row = 60 + l().FdyUpperBracketTop; row < 60 + l().FdyLowerBracketBottom; ++row)
        emptyRows += inkedInRow(row, 13, 13 + l().FBracketExactWidth) == 0;
    EXPECT_EQ(emptyRows, 0);
}

// The pair's box as a line box, each bracket's ink columns as an ink box,
// drawn over the pieces.
TEST_F(BracketPixelsTest, PairOverlays)
{
    f.FParameter.SHOW_LINERECTANGLES = true;
    f.FParameter.SHOW_EXACTATOMRECTANGLES = true;
    draw("a\\left(x\\right)", 10, 60);
    const int pairX = 10 + f.FParameter.fontVariable.getWidth("a", 16);
    EXPECT_EQ(canvas.pixel(pairX, 60), texRgb(166, 202, 240));
    EXPECT_EQ(canvas.pixel(pairX + left().FWidth - 1, 60), texRgb(166, 202, 240));
    EXPECT_EQ(canvas.pixel(pairX + 3, 60 - left().FExactAscent), texRgb(46, 186, 34));
    EXPECT_EQ(canvas.pixel(pairX + 3, 60), texRgb(46, 186, 34));
}

TEST_F(LineBreakingPixelsTest, TheBrokenLinesAreDrawn)
{
    const int width = measure("\\text{WW}").width;
    f.parse("\\text{WW WW}");
    const TTexBox b = f.measure(16, width);
    canvas.resize(width + 20, b.exactAscent + b.exactDescent + 20, White);
    f.draw(canvas, 10, 10 + b.exactAscent, 16, Black);
    const int second = 10 + b.exactAscent + static_cast<const TTexBegin&>(f.atom(indexOf(ttNewLine))).FdyPrevBaseline;
    // Ink of both lines, and none to the right of the width.
    EXPECT_GT(inkedInRow(10 + b.exactAscent - 5, 10, 10 + width), 0);
    EXPECT_GT(inkedInRow(second - 5, 10, 10 + width), 0);
    for (int y = 0; y < canvas.height(); ++y)
        ASSERT_EQ(inkedInRow(y, 10 + width + 1, canvas.width()), 0) << y;
}

// K = 1: the underline spans exactly the content, 3 rows below its ink.
TEST_F(LinedPixelsTest, UnderlineSpansTheContent)
{
    draw("\\underline{x}", 10, 60);
    const int w = f.FParameter.fontVariable.getWidth("x", 16);
    const int row = 60 + xd() + 3;
    EXPECT_EQ(inkedInRow(row, 0, 200), w);
    EXPECT_EQ(canvas.pixel(10, row), Black);
    EXPECT_EQ(canvas.pixel(10 + w - 1, row), Black);
}

TEST_F(LinedPixelsTest, BoldUnderlineIsAFilledBar)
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
TEST_F(LinedPixelsTest, NothingDrawnWithoutContentOrVisibility)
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
TEST_F(LinedPixelsTest, StrikeOutReachesAboveTheInk)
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

TEST_F(RootTest, IndexIsNotDrawn)
{
    draw("\\sqrt[3]{x}", 10, 60);
    const QImage withIndex = dynamic_cast<const TQtTexCanvas&>(canvas).image();
    draw("\\sqrt{x}", 10, 60);
    EXPECT_EQ(withIndex, dynamic_cast<const TQtTexCanvas&>(canvas).image());
}

// The top stroke lies (K + 1) div 2 above FdyWurzelTop and runs from the
// sign's tip over the radicand and both inner gaps.
TEST_F(RootTest, TopStrokeIsDrawnOverTheRadicand)
{
    draw("\\sqrt{x}", 10, 60);
    const TTexSqrt& r = atomOf<TTexSqrt>(ttSqrt);
    const int row = 60 + r.FdyWurzelTop - 1;
    const int from = 10 + 3 + 3 + 8;
    const int length = r.FRadikandWidth + 2;
    EXPECT_EQ(inkedInRow(row, from, from + length), length);
    EXPECT_EQ(canvas.pixel(from + length, row), White);
    // The short stroke at the left, at the height of FdyWurzelExpLine.
    EXPECT_EQ(canvas.pixel(13, 60 + r.FdyWurzelExpLine), Black);
}

} // namespace
} // namespace quotaro::test
