#include "LayoutFixture.h"

#include "Errors.h"
#include "Utf8.h"

#include <algorithm>
#include <set>

namespace quotaro::test {
namespace {

// Pieces at size R(16 x 0.6) = 10; inner gap 2, outer gap 3, overhang 3.
class BracketsTest : public LayoutTest {
protected:
    int ea(char32_t c) const { return f.fontSymbol.getExactAscent(c, 10); }
    int ed(char32_t c) const { return f.fontSymbol.getExactDescent(c, 10); }
    int lf(char32_t c) const { return f.fontSymbol.getLeftFree(c, 10); }
    int rf(char32_t c) const { return f.fontSymbol.getRightFree(c, 10); }
    int ew(char32_t c) const { return f.fontSymbol.getExactWidth(c, 10); }
    int aw(char32_t c) const { return f.fontSymbol.getWidth(EncodeUtf8(std::u32string_view(&c, 1)), 10); }

    TTexLeftBracket& left() { return atomOf<TTexLeftBracket>(ttLeft); }
    TBracketData& l() { return *left().FBracketData; }
    TBracketData& r() { return *atomOf<TTexRightBracket>(ttRight).FBracketData; }

    // Content "x" at size 16: its ink as the pair sees it.
    int contentExactAscent() const
    {
        return std::max(f.fontVariable.getExactAscent(U'x', 16), f.fontVariable.getExactAscent(U'A', 16));
    }
    int contentExactDescent() const
    {
        return std::max(f.fontVariable.getExactDescent(U'x', 16), f.fontVariable.getExactDescent(U'A', 16));
    }
    int top() const { return std::max(f.fontVariable.getMaxLetterExactAscent(16), contentExactAscent()) + 3; }
    int bot() const { return std::max(contentExactDescent(), 0) + 3; }
};

TEST_F(BracketsTest, ParenthesesAtSize16)
{
    const TTexBox root = measure("\\left(x\\right)");
    const int w = f.fontVariable.getWidth("x", 16);
    EXPECT_EQ(l().FBracketLeftFree, std::min(lf(0xE6), lf(0xE8)));
    EXPECT_EQ(l().FBracketExactWidth, std::max(ew(0xE6), ew(0xE8)));
    EXPECT_EQ(r().FBracketLeftFree, std::min(lf(0xF6), lf(0xF8)));
    EXPECT_EQ(r().FBracketExactWidth, std::max(ew(0xF6), ew(0xF8)));
    for (TBracketData* d : {&l(), &r()}) {
        const bool isLeft = d == &l();
        const char32_t upper = isLeft ? 0xE6 : 0xF6, lower = isLeft ? 0xE8 : 0xF8;
        EXPECT_EQ(d->FdyUpperBracketBase, ea(upper) - top());
        EXPECT_EQ(d->FdyLowerBracketBase, bot() - ed(lower));
        EXPECT_EQ(d->FdyUpperBracketTop, -top());
        EXPECT_EQ(d->FdyLowerBracketBottom, bot());
        EXPECT_GT(d->FdyLowerBracketTop, d->FdyUpperBracketBottom);
        EXPECT_EQ(d->FcountBrackets, 1);
    }
    EXPECT_EQ(left().FContentWidth, w);
    EXPECT_EQ(left().FWidth, 3 + 2 + l().FBracketExactWidth + w + r().FBracketExactWidth + 2 + 3);
    EXPECT_EQ(left().FExactAscent, top());
    EXPECT_EQ(left().FExactDescent, std::max(contentExactDescent(), bot()));
    EXPECT_EQ(left().FAscent,
              std::max(f.fontVariable.getAscent(16), f.fontSymbol.getAscent(10) - l().FdyUpperBracketBase));
    EXPECT_EQ(root.width, left().FWidth);
}

// Where the pieces would overlap, each gives up half the overlap.
TEST_F(BracketsTest, OverlappingPiecesShareTheRows)
{
    measure("\\left(x\\right)");
    const int gap =
        (contentExactDescent() + 3 - f.fontSymbol.getExactHeight(0xE8, 10)) - (l().FdyUpperBracketBase + ed(0xE6));
    const int half = std::max(0, -gap / 2);
    EXPECT_EQ(l().FdyUpperBracketBottom, l().FdyUpperBracketBase + ed(0xE6) - half);
    EXPECT_EQ(l().FdyLowerBracketTop,
              std::max(l().FdyLowerBracketBase - ea(0xE8) + half, l().FdyUpperBracketBottom + 1));
}

// Two strokes of the bar piece with a gap of max(2, C(15 x 0.05)) = 2.
TEST_F(BracketsTest, DoubleBar)
{
    measure("\\left\\|x\\right\\|");
    for (TBracketData* d : {&l(), &r()}) {
        EXPECT_EQ(d->FcountBrackets, 2);
        EXPECT_EQ(d->FSingleBracketExactWidth, ew(0xBD));
        EXPECT_EQ(d->FBracketExactWidth, 2 * ew(0xBD) + 2);
    }
    measure("\\left|x\\right|");
    EXPECT_EQ(l().FcountBrackets, 1);
    EXPECT_EQ(l().singleBracketExactWidth(), ew(0xBD));
}

TEST_F(BracketsTest, BracesWithMiddlePiece)
{
    measure("\\left\\{x\\right\\}");
    EXPECT_EQ(l().FBracketExactWidth, aw(0xED) - lf(0xED) - rf(0xEC));
    EXPECT_EQ(r().FBracketExactWidth, aw(0xFD) - lf(0xFC) - rf(0xFD));
    EXPECT_EQ(l().FBracketLeftFree, std::min({lf(0xEC), lf(0xED), lf(0xEE)}));
    const int eh = f.fontSymbol.getExactHeight(0xEE, 10);
    const int gap = (contentExactDescent() + 3 - eh) - (l().FdyUpperBracketBase + ed(0xEC));
    EXPECT_EQ(l().FdyMiddleBracketBase,
              contentExactDescent() + 3 - eh - gap / 2 - f.fontSymbol.getExactHeight(0xED, 10) / 2 + ea(0xED));
}

// An invisible side has no gaps and no ink, yet counts with the default
// pieces' extent.
TEST_F(BracketsTest, InvisibleSide)
{
    measure("\\left.x\\right)");
    const int w = f.fontVariable.getWidth("x", 16);
    EXPECT_EQ(l().FBracketExactWidth, 0);
    EXPECT_EQ(l().FBracketLeftFree, 0);
    EXPECT_EQ(l().FdyUpperBracketBase, 0);
    EXPECT_EQ(l().FdyLowerBracketBase, 0);
    EXPECT_EQ(left().FWidth, w + r().FBracketExactWidth + 2 + 3);
    EXPECT_GE(left().FExactAscent, ea(0xE6));
    EXPECT_GE(left().FDescent, f.fontSymbol.getDescent(10));
}

// A pair whose link does not lead to a \right is refused with an error.
TEST_F(BracketsTest, BrokenPairRaises)
{
    f.parse("\\left(x\\right)");
    left().FLink = indexOf(ttLetter);
    EXPECT_THROW(f.measure(16), Exception);
}

class BracketPixelsTest : public BracketsTest {
protected:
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
// 80 percent; the real one beside it in the text colour.
TEST_F(BracketPixelsTest, TemporaryBracketIsLighter)
{
    draw("x\\right)", 10, 60);
    ASSERT_TRUE(l().FTemp);
    ASSERT_FALSE(r().FTemp);
    const int rightInk = 10 + 3 + l().FBracketExactWidth + 2 + left().FContentWidth + 2;
    EXPECT_EQ(inkColours(l(), 13, 60), std::set<TTexRGB>{texRgb(204, 204, 204)});
    EXPECT_EQ(inkColours(r(), rightInk, 60), std::set<TTexRGB>{Black});

    draw("\\left(x\\right)", 10, 60);
    EXPECT_EQ(inkColours(l(), 13, 60), std::set<TTexRGB>{Black});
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
    f.SHOW_LINERECTANGLES = true;
    f.SHOW_EXACTATOMRECTANGLES = true;
    draw("a\\left(x\\right)", 10, 60);
    const int pairX = 10 + f.fontVariable.getWidth("a", 16);
    EXPECT_EQ(canvas.pixel(pairX, 60), texRgb(166, 202, 240));
    EXPECT_EQ(canvas.pixel(pairX + left().FWidth - 1, 60), texRgb(166, 202, 240));
    EXPECT_EQ(canvas.pixel(pairX + 3, 60 - left().FExactAscent), texRgb(46, 186, 34));
    EXPECT_EQ(canvas.pixel(pairX + 3, 60), texRgb(46, 186, 34));
}

} // namespace
} // namespace quotaro::test
