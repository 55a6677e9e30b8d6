/*
 * Checks where lines over, under and through a group lie and how they enlarge its box. The
 * expected values come from the font's own measures, so the tests state only the distances added
 * to them.
 */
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
        // The capital A sets a least height, so the line over a low letter lies no lower than over
        // an A.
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
    // The factor 1.0 asks for one H, 26 at size 16; half of what the letter lacks goes to each
    // side, rounded down.
    EXPECT_EQ(atomOf<TTexLined>(ttUnderline).FdxFromBlockBorder,
              (26 - f.FParameter.fontVariable.getWidth("x", 16)) / 2);
}

} // namespace
} // namespace quotaro::test
