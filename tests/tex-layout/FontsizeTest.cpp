#include "LayoutFixture.h"

#include "support/Zahltext.h"

namespace quotaro::test {
namespace {

using FontsizeTest = LayoutTest;

// \fontsize gives a size at the base size 16, so that the praise's 26 points
// keep their proportion to the text of a view set in large print.
TEST_F(FontsizeTest, ScalesWithTheBaseSize)
{
    const struct {
        int base, size;
    } cases[] = {{16, 26}, {20, 32}, {24, 39}, {28, 46}, {32, 52}, {8, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(GanzzahlText(c.base));
        const TTexBox scaled = measure("\\fontsize{26}{0}\\text{Super!}", c.base);
        const TTexBox direct = measure("\\text{Super!}", c.size);
        EXPECT_EQ(scaled.width, direct.width);
        EXPECT_EQ(scaled.ascent, direct.ascent);
        EXPECT_EQ(scaled.exactDescent, direct.exactDescent);
    }
    // No larger than the glyph tables go.
    EXPECT_EQ(measure("\\fontsize{150}{0}\\text{W}", 32).width, measure("\\text{W}", 150).width);
    // Without a base size the size stands as it is written.
    f.FParameter.GRUNDGROESSE_FONTSIZE = 0;
    EXPECT_EQ(measure("\\fontsize{26}{0}\\text{Super!}", 32).width, measure("\\text{Super!}", 26).width);
}

} // namespace
} // namespace quotaro::test
