#include "LayoutFixture.h"

#include "support/Errors.h"
#include "support/Utf8.h"

namespace quotaro::test {
namespace {

// Pieces at size R(16 x 0.6) = 10; inner gap 2, outer gap 3, overhang 3.
//
// The expected rows and widths below are worked out by hand from the face
// tables (tex/metrics/FaceTables.generated.cpp): a table value n, recorded at
// size 100 with the cell height h100, is round-half-even(n / h100 * height[s])
// at size s.
// Content "x" at size 16 in Carlito (h100 163, ascent 127, height[16] 26):
// the overhang is C(26 x 0.08) = 3. The pieces' ink reaches from the letters'
// top, maxLetterExactAscent 92 -> 14.67 -> 15, plus 3, to 18 above the
// baseline; below, from the ink of x (163 - 127 - 36 = 0 -> 0) plus 3, to 3.
// Pieces at size 10 in Standard Symbols PS (h100 133, ascent 100, height[10] 13):
//   0xE6, 0xE8, 0xF6, 0xF8 (parentheses): overFree -23, underFree -6, so exact
//     ascent 123 -> 12.02 -> 12, descent 39 -> 3.81 -> 4, height 162 -> 15.83
//     -> 16; exact width 53 -> 5.18 -> 5; left free 5 -> 0.49 -> 0 on the
//     left (0xE6, 0xE8), 7 -> 0.68 -> 1 on the right (0xF6, 0xF8).
//   0xEC, 0xEE (brace ends): ascent 123 -> 12, descents 10 and 9 -> 1,
//     heights 133 and 132 -> 13; 0xED (middle): ascent 124 -> 12, height 135
//     -> 13, left free 2 -> 0.2 -> 0.
//   0xBD (bar): exact width 8 -> 0.78 -> 1.
class BracketsTest : public LayoutTest {
protected:
    int ea(char32_t c) const { return f.FParameter.fontSymbol.getExactAscent(c, 10); }
    int lf(char32_t c) const { return f.FParameter.fontSymbol.getLeftFree(c, 10); }
    int rf(char32_t c) const { return f.FParameter.fontSymbol.getRightFree(c, 10); }
    int aw(char32_t c) const { return f.FParameter.fontSymbol.getWidth(EncodeUtf8(std::u32string_view(&c, 1)), 10); }

    TTexLeftBracket& left() { return atomOf<TTexLeftBracket>(ttLeft); }
    TBracketData& l() { return *left().FBracketData; }
    TBracketData& r() { return *atomOf<TTexRightBracket>(ttRight).FBracketData; }
};

TEST_F(BracketsTest, ParenthesesAtSize16)
{
    const TTexBox root = measure("\\left(x\\right)");
    const int w = f.FParameter.fontVariable.getWidth("x", 16);
    EXPECT_EQ(l().FBracketLeftFree, 0);
    EXPECT_EQ(l().FBracketExactWidth, 5);
    EXPECT_EQ(r().FBracketLeftFree, 1);
    EXPECT_EQ(r().FBracketExactWidth, 5);
    for (TBracketData* d : {&l(), &r()}) {
        // Upper piece: ink from 18 above the baseline, its base 12 below that.
        EXPECT_EQ(d->FdyUpperBracketTop, -18);
        EXPECT_EQ(d->FdyUpperBracketBase, -6);
        // Lower piece: ink down to 3 below the baseline, its base 4 above that.
        EXPECT_EQ(d->FdyLowerBracketBottom, 3);
        EXPECT_EQ(d->FdyLowerBracketBase, -1);
        EXPECT_GT(d->FdyLowerBracketTop, d->FdyUpperBracketBottom);
        EXPECT_EQ(d->FcountBrackets, 1);
    }
    EXPECT_EQ(left().FContentWidth, w);
    // Outer and inner gap, bracket, content, bracket, inner and outer gap.
    EXPECT_EQ(left().FWidth, 3 + 2 + 5 + w + 5 + 2 + 3);
    EXPECT_EQ(left().FExactAscent, 18);
    EXPECT_EQ(left().FExactDescent, 3);
    // Carlito's ascent at 16 (20) exceeds the Symbol cell's 10 + 6 above the
    // raised upper piece.
    EXPECT_EQ(left().FAscent, 20);
    EXPECT_EQ(root.width, left().FWidth);
}

// Where the pieces would overlap, each gives up half the overlap. The upper
// parenthesis piece's ink ends at -6 + 4 = -2; the lower one, 16 rows high
// down to 3, begins at -13: an overlap of 11 rows, so each piece gives up
// 11 / 2 = 5. The upper ink then ends at -7; the lower would begin at -8,
// still on the upper piece's last row, and so begins one row below it.
TEST_F(BracketsTest, OverlappingPiecesShareTheRows)
{
    measure("\\left(x\\right)");
    for (TBracketData* d : {&l(), &r()}) {
        EXPECT_EQ(d->FdyUpperBracketBottom, -7);
        EXPECT_EQ(d->FdyLowerBracketTop, -6);
    }
}

// Two strokes of the bar piece with a gap of max(2, C(15 x 0.05)) = 2.
TEST_F(BracketsTest, DoubleBar)
{
    measure("\\left\\|x\\right\\|");
    for (TBracketData* d : {&l(), &r()}) {
        EXPECT_EQ(d->FcountBrackets, 2);
        EXPECT_EQ(d->FSingleBracketExactWidth, 1);
        EXPECT_EQ(d->FBracketExactWidth, 1 + 2 + 1);
    }
    measure("\\left|x\\right|");
    EXPECT_EQ(l().FcountBrackets, 1);
    EXPECT_EQ(l().singleBracketExactWidth(), 1);
}

// The middle piece sits in the middle of the room between the end pieces.
// Upper base 12 - 18 = -6, its ink down to -6 + 1 = -5; the lower piece's
// ink (height 13) begins at 3 - 13 = -10; the room between is -5 rows (an
// overlap), and the middle piece (height 13, ascent 12) has its base at
// -10 - (-5 / 2) - 13 / 2 + 12 = -10 + 2 - 6 + 12 = -2 (integer halves).
TEST_F(BracketsTest, BracesWithMiddlePiece)
{
    measure("\\left\\{x\\right\\}");
    EXPECT_EQ(l().FBracketExactWidth, aw(0xED) - lf(0xED) - rf(0xEC));
    EXPECT_EQ(r().FBracketExactWidth, aw(0xFD) - lf(0xFC) - rf(0xFD));
    EXPECT_EQ(l().FBracketLeftFree, 0);
    EXPECT_EQ(l().FdyUpperBracketBase, -6);
    EXPECT_EQ(l().FdyLowerBracketBase, 2);
    EXPECT_EQ(l().FdyMiddleBracketBase, -2);
}

// An invisible side has no gaps and no ink, yet counts with the default
// pieces' extent.
TEST_F(BracketsTest, InvisibleSide)
{
    measure("\\left.x\\right)");
    const int w = f.FParameter.fontVariable.getWidth("x", 16);
    EXPECT_EQ(l().FBracketExactWidth, 0);
    EXPECT_EQ(l().FBracketLeftFree, 0);
    EXPECT_EQ(l().FdyUpperBracketBase, 0);
    EXPECT_EQ(l().FdyLowerBracketBase, 0);
    EXPECT_EQ(left().FWidth, w + r().FBracketExactWidth + 2 + 3);
    EXPECT_GE(left().FExactAscent, ea(0xE6));
    EXPECT_GE(left().FDescent, f.FParameter.fontSymbol.getDescent(10));
}

// A pair whose link does not lead to a \right is refused with an error.
TEST_F(BracketsTest, BrokenPairRaises)
{
    f.parse("\\left(x\\right)");
    left().FLink = indexOf(ttLetter);
    EXPECT_THROW(f.measure(16), Exception);
}

} // namespace
} // namespace quotaro::test
