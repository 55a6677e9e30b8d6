#include "LayoutFixture.h"

#include "tex/metrics/Rounding.h"

#include <algorithm>

namespace quotaro::test {
namespace {

using RootTest = LayoutTest;

// At size 16 (H = 26): inner left gap 2, right 0, outer gaps 3, stroke 1,
// upper overhang 3, lower 2, sign 8 wide, short stroke 8 div 3 = 2 raised to 3.
TEST_F(RootTest, GeometryAtSize16)
{
    const TTexBox root = measure("\\sqrt{xy}");
    const TTexSqrt& r = atomOf<TTexSqrt>(ttSqrt);
    const TTexAtom& radicand = f.atom(r.FLink);
    const int w = f.FParameter.fontVariable.getWidth("x", 16) + f.FParameter.fontVariable.getWidth("y", 16);
    const int xa = radicand.FExactAscent, xd = radicand.FExactDescent;

    EXPECT_EQ(r.FSqrtSignWidth, 8);
    EXPECT_EQ(r.FExponentWidth, 3);
    EXPECT_EQ(r.FRadikandWidth, w);
    EXPECT_EQ(r.FWidth, 3 + 3 + 8 + 2 + w + 0 + 3);
    EXPECT_EQ(r.FdyWurzelTop, -std::max(f.FParameter.fontVariable.getMaxLetterExactAscent(16), xa) - 3);
    EXPECT_EQ(r.FdyWurzelBottom, std::max(xd, 0) + 2);
    const long double signHeight = r.FdyWurzelBottom - r.FdyWurzelTop;
    EXPECT_EQ(r.FdyWurzelExpLine, r.FdyWurzelTop + RoundHalfEven(signHeight * static_cast<long double>(0.6)));
    EXPECT_EQ(r.FAscent, std::max(radicand.FAscent, f.FParameter.fontVariable.getAscent(16)) + 3 + 1);
    EXPECT_EQ(r.FDescent, radicand.FDescent + 2);
    EXPECT_EQ(r.FExactAscent, xa + 3 + 1);
    EXPECT_EQ(r.FExactDescent, xd + 2);
    EXPECT_EQ(root.width, r.FWidth);
}

TEST_F(RootTest, IndexIsNotLaidOut)
{
    const int plain = measure("\\sqrt{x}").width;
    EXPECT_EQ(measure("\\sqrt[3]{x}").width, plain);
}

// However small the font, the sign is at least 5 wide with a short stroke of 3.
TEST_F(RootTest, SignKeepsItsMinimumSize)
{
    for (const int size : {1, 5, 10}) {
        measure("\\sqrt{}", size);
        const TTexSqrt& r = atomOf<TTexSqrt>(ttSqrt);
        EXPECT_GE(r.FSqrtSignWidth, 5) << size;
        EXPECT_EQ(r.FExponentWidth, 3) << size;
        EXPECT_GE(r.FdyWurzelBottom - std::max(f.atom(r.FLink).FExactDescent, 0), 2) << size;
    }
}

} // namespace
} // namespace quotaro::test
