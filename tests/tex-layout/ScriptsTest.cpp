#include "LayoutFixture.h"

#include <algorithm>

namespace quotaro::test {
namespace {

using ScriptsTest = LayoutTest;

// At size 16 a script is set at R(11.2) = 11; a superscript's bottom line
// lies C(6.5) = 7 above the baseline.
TEST_F(ScriptsTest, SuperscriptRaisedBy7)
{
    const TTexBox root = measure("x^2");
    const TTexAtom& b = f.atom(indexOf(ttHoch) + 1);
    EXPECT_EQ(b.FWidth, f.FParameter.fontNumber.getWidth("2", 11));
    EXPECT_EQ(b.FAscent, f.FParameter.fontVariable.getAscent(11));
    EXPECT_EQ(root.ascent, b.FAscent + b.FDescent + 7);
    EXPECT_EQ(root.exactAscent, b.FDescent + b.FExactAscent + 7);
    // A superscript never deepens the line.
    EXPECT_EQ(root.descent, measure("x").descent);
    EXPECT_EQ(root.exactDescent, measure("x").exactDescent);
}

// A subscript's top line lies R(26 x 0.25) = 6 above the baseline, 26 being
// the text font's cell height at 16.
TEST_F(ScriptsTest, SubscriptLoweredFromTheTextCell)
{
    f.FParameter.fontText.FSize = 16;
    ASSERT_EQ(FontCellHeight(f.FParameter.fontText), 26);
    const TTexBox root = measure("x_2");
    const TTexAtom& b = f.atom(indexOf(ttTief) + 1);
    EXPECT_EQ(b.FAscent, f.FParameter.fontVariable.getAscent(11));
    EXPECT_EQ(root.descent, b.FAscent + b.FDescent - 6);
    EXPECT_EQ(root.exactDescent, b.FAscent + b.FExactDescent - 6);
    EXPECT_EQ(root.ascent, measure("x").ascent);
}

// Both scripts of a base start at its end; the line goes on after the wider.
TEST_F(ScriptsTest, BothScriptsStack)
{
    const int x = f.FParameter.fontVariable.getWidth("x", 16);
    const int wide = f.FParameter.fontNumber.getWidth("22", 11);
    const int narrow = f.FParameter.fontNumber.getWidth("3", 11);
    EXPECT_EQ(measure("x^{22}_3").width, x + wide);
    EXPECT_EQ(measure("x_3^{22}").width, x + wide);
    EXPECT_EQ(measure("x_3^{22}y").width, x + wide + f.FParameter.fontVariable.getWidth("y", 16));
    EXPECT_EQ(measure("x^3").width, x + narrow);
}

// Small sizes: scripts at size 9 at least, raised and lowered by 4 at least.
TEST_F(ScriptsTest, MinimaAtSmallSizes)
{
    const TTexBox up = measure("x^2", 6);
    const TTexAtom& b = f.atom(indexOf(ttHoch) + 1);
    EXPECT_EQ(b.FAscent, f.FParameter.fontVariable.getAscent(9));
    EXPECT_EQ(up.ascent, std::max(f.FParameter.fontVariable.getAscent(6), b.FAscent + b.FDescent + 4));
}

} // namespace
} // namespace quotaro::test
