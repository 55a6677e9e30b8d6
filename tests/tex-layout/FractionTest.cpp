#include "LayoutFixture.h"

#include <algorithm>

namespace quotaro::test {
namespace {

using FractionTest = LayoutTest;

// At size 16 (H = 26): bar 6 above the baseline, numerator bottom line 8,
// denominator top line 4, overhang 2, parts at size 14.
TEST_F(FractionTest, FracGeometryAtSize16)
{
    const TTexBox root = measure("\\frac{1}{22}");
    const TTexFrac& fr = atomOf<TTexFrac>(ttFrac);
    const TTexAtom& num = f.atom(indexOf(ttFrac) + 1);
    const TTexAtom& den = f.atom(fr.FLink);
    EXPECT_EQ(num.FWidth, f.FParameter.fontNumber.getWidth("1", 14));
    EXPECT_EQ(den.FWidth, f.FParameter.fontNumber.getWidth("22", 14));
    EXPECT_EQ(num.FAscent, f.FParameter.fontVariable.getAscent(14));

    const int letterDescent = f.FParameter.fontVariable.getMaxLetterExactDescent(14);
    EXPECT_EQ(fr.FdyZaehlerBaseToNormalBase, 8 + std::max(num.FExactDescent, letterDescent));
    EXPECT_EQ(fr.FdyNormalBaseToNennerBase,
              std::max(den.FExactAscent, f.FParameter.fontVariable.getExactAscent(U'A', 14) + letterDescent) - 4);
    EXPECT_EQ(fr.FWidth, 2 * 2 + den.FWidth);
    EXPECT_EQ(fr.FAscent, num.FAscent + fr.FdyZaehlerBaseToNormalBase);
    EXPECT_EQ(fr.FDescent, den.FDescent + fr.FdyNormalBaseToNennerBase);
    EXPECT_EQ(fr.FExactAscent, num.FExactAscent + fr.FdyZaehlerBaseToNormalBase);
    EXPECT_EQ(fr.FExactDescent, den.FExactDescent + fr.FdyNormalBaseToNennerBase);
    // A fraction at the very end keeps its space after it.
    EXPECT_EQ(root.width, 3 + fr.FWidth + 3);
    EXPECT_EQ(root.ascent, fr.FAscent);
}

TEST_F(FractionTest, TFracPlacesPartsOnTheirInkOnly)
{
    measure("\\tfrac{x}{y}");
    const TTexFrac& fr = atomOf<TTexFrac>(ttTFrac);
    const TTexAtom& num = f.atom(indexOf(ttTFrac) + 1);
    const TTexAtom& den = f.atom(fr.FLink);
    EXPECT_EQ(fr.FdyZaehlerBaseToNormalBase, 8 + num.FExactDescent);
    EXPECT_EQ(fr.FdyNormalBaseToNennerBase,
              std::max(den.FExactAscent, f.FParameter.fontVariable.getExactAscent(U'A', 11)) - 4);
}

// The size of the parts: R(s x factor), never below 9.
TEST_F(FractionTest, PartSizes)
{
    struct Case {
        const char* formula;
        int size;
        double tfracFactor;
        int partSize;
    };
    const Case cases[] = {
        {"\\frac{x}{x}", 16, 0.7, 14}, {"\\tfrac{x}{x}", 16, 0.7, 11}, {"\\tfrac{x}{x}", 16, 0.8, 13},
        {"\\tfrac{x}{x}", 10, 0.7, 9}, {"\\frac{x}{x}", 9, 0.7, 9},
    };
    for (const Case& c : cases) {
        f.FParameter.PERC_FONTSIZE_TFRAC = c.tfracFactor;
        measure(c.formula, c.size);
        // The root begin, the fraction atom, then the numerator.
        const TTexAtom& num = f.atom(2);
        EXPECT_EQ(num.FWidth, f.FParameter.fontVariable.getWidth("x", c.partSize)) << c.formula << " " << c.tfracFactor;
        EXPECT_EQ(num.FAscent, f.FParameter.fontVariable.getAscent(c.partSize)) << c.formula << " " << c.tfracFactor;
    }
}

// Space of R(2.6) = 3 on each side, except next to the brackets of a pair.
TEST_F(FractionTest, SpaceBeforeAndAfter)
{
    const int a = f.FParameter.fontVariable.getWidth("a", 16);
    const int b = f.FParameter.fontVariable.getWidth("b", 16);

    const int width = measure("a\\frac{1}{2}b").width;
    EXPECT_EQ(width, a + 3 + atomOf(ttFrac).FWidth + 3 + b);

    measure("\\left(\\frac{1}{2}\\right)");
    EXPECT_EQ(atomOf<TTexLeftBracket>(ttLeft).FContentWidth, atomOf(ttFrac).FWidth);

    measure("\\left(a\\frac{1}{2}\\right)");
    EXPECT_EQ(atomOf<TTexLeftBracket>(ttLeft).FContentWidth, a + 3 + atomOf(ttFrac).FWidth);
}

} // namespace
} // namespace quotaro::test
