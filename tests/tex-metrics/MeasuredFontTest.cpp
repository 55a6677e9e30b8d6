/*
 * Checks how TMeasuredFont turns table rows taken at size 100 into values at other sizes: a value
 * is divided by the height at 100, multiplied by the height at the wanted size and rounded, halves
 * going to the even number. Small tables filled by hand are hung directly into FCachedFontMetrics,
 * so those tests need neither a face nor a measurer. The font holds only a pointer, so the table
 * must outlive it. One test runs the same rule over the real tables.
 */
#include "tex/metrics/MeasuredFont.h"

#include "support/Errors.h"
#include "tex/metrics/Rounding.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// Arial as the Windows rasterizer measured it: H100 149, A100 119, height 24
// and ascent 19 at size 16, and the row of "A".
TCachedFontMetrics arialRows()
{
    // Entries not set below stay zero, and that is what lets the blank, with no free space above
    // or below, fill the whole cell.
    TCachedFontMetrics t{};
    t.maxExactAscent = 119;
    t.maxLetterExactAscent = 96;
    t.maxExactDescent = 30;
    t.maxLetterExactDescent = 27;
    t.height[100] = 149;
    t.ascent[100] = 119;
    t.height[16] = 24;
    t.ascent[16] = 19;
    // Rows 1 and 150 are the ends of the table, needed for sizes that lie outside it.
    t.height[1] = 1;
    t.ascent[1] = 1;
    t.height[150] = 223;
    t.ascent[150] = 180;
    // The ink rises 119 - 24 = 95 above the baseline. The 30 free below equal the cell's descent
    // of 149 - 119, so it ends on the baseline.
    t.overFree[U'A'] = 24;
    t.underFree[U'A'] = 30;
    t.leftFree[U'A'] = -2;
    t.exactWidth[U'A'] = 91;
    t.rightFree[U'A'] = 0;
    t.exactWidth[U' '] = 41;
    // A stroke whose ink ends above the baseline, and one that leaves the cell.
    t.overFree[U'-'] = 80;
    // 60 free below is 30 more than the descent, which makes the exact descent -30.
    t.underFree[U'-'] = 60;
    // A negative free space means ink above the cell: 119 + 5 = 124. The 160 below exceeds the
    // height of 149, so both free fractions leave the range 0 to 1.
    t.overFree[U'|'] = -5;
    t.underFree[U'|'] = 160;
    return t;
}

// Each test gets its own table and a font pointing to it, set up without a call to setFont.
class ArialRows : public ::testing::Test {
protected:
    TCachedFontMetrics table = arialRows();
    TMeasuredFont font;
    void SetUp() override
    {
        font.FName = "Arial";
        font.FCachedFontMetrics = &table;
    }
};

} // namespace

TEST_F(ArialRows, ScaledValuesAtSize16)
{
    EXPECT_EQ(font.getHeight(16), 24);
    EXPECT_EQ(font.getAscent(16), 19);
    // The descent is what the ascent leaves of the cell: 24 - 19.
    EXPECT_EQ(font.getDescent(16), 5);
    EXPECT_EQ(font.getExactAscent('A', 16), 15); // 95/149*24 = 15.30
    EXPECT_EQ(font.getExactDescent('A', 16), 0); // the ink ends on the baseline
    EXPECT_EQ(font.getExactHeight('A', 16), 15);
    EXPECT_EQ(font.getLeftFree('A', 16), 0);    // -0.32
    EXPECT_EQ(font.getExactWidth('A', 16), 15); // 14.66
    EXPECT_EQ(font.getRightFree('A', 16), 0);
    EXPECT_EQ(font.getMaxExactAscent(16), 19);       // 19.17
    EXPECT_EQ(font.getMaxLetterExactAscent(16), 15); // 15.46
    EXPECT_EQ(font.getMaxExactDescent(16), 5);       // 4.83
    EXPECT_EQ(font.getMaxLetterExactDescent(16), 4); // 4.35
    EXPECT_EQ(font.getExactDescent('-', 16), -5);    // -30/149*24 = -4.83
}

TEST_F(ArialRows, BlankFillsTheCell)
{
    EXPECT_EQ(font.getExactAscent(' ', 100), font.getAscent(100));
    EXPECT_EQ(font.getExactDescent(' ', 100), font.getDescent(100));
    EXPECT_EQ(font.getExactAscent(' ', 16), 19); // 119/149*24 = 19.17
    EXPECT_EQ(font.getExactWidth(' ', 100), 41);
}

TEST_F(ArialRows, Fractions)
{
    // Fractions refer to the cell height at size 100 and therefore take no size argument.
    EXPECT_DOUBLE_EQ(font.getExactAscentPerc('A'), 95.0 / 149);
    EXPECT_DOUBLE_EQ(font.getExactDescentPerc('A'), 0.0);
    EXPECT_DOUBLE_EQ(font.getExactHeightPerc('A'), 95.0 / 149);
    EXPECT_DOUBLE_EQ(font.getOverFreePerc('A'), 24.0 / 149);
    EXPECT_DOUBLE_EQ(font.getUnderFreePerc('A'), 30.0 / 149);
    EXPECT_DOUBLE_EQ(font.getMaxLetterExactAscentPerc(), 96.0 / 149);
    EXPECT_DOUBLE_EQ(font.getMaxExactDescentPerc(), 30.0 / 149);
    // Only the free fractions are clamped.
    EXPECT_DOUBLE_EQ(font.getOverFreePerc('|'), 0.0);
    // 160/149 is cut to 1, as -5/149 was raised to 0 above.
    EXPECT_DOUBLE_EQ(font.getUnderFreePerc('|'), 1.0);
    EXPECT_DOUBLE_EQ(font.getExactDescentPerc('-'), -30.0 / 149);
    EXPECT_DOUBLE_EQ(font.getExactAscentPerc('|'), 124.0 / 149);
}

TEST_F(ArialRows, SizesOutsideTheTableTakeTheNearestRow)
{
    EXPECT_EQ(font.getHeight(0), 1);
    EXPECT_EQ(font.getAscent(-7), 1);
    EXPECT_EQ(font.getHeight(151), 223);
    // Both sizes scale with the height in row 150: 95/149*223 = 142.18, so 142.
    EXPECT_EQ(font.getExactAscent('A', 1000), font.getExactAscent('A', 150));
}

TEST(MeasuredFont, HalvesRoundToEven)
{
    // A reference height of 128 makes every quotient exact.
    TCachedFontMetrics t{};
    t.height[100] = 128;
    t.ascent[100] = 100;
    // With a height of 4 the factor is 4/128 = 1/32, so 16 becomes 0.5 and goes to 0, 48 becomes
    // 1.5 and goes to 2, and 80 becomes 2.5 and goes to 2. 17 lies just above a half and goes to
    // 1.
    t.height[10] = 4;
    TMeasuredFont font;
    font.FCachedFontMetrics = &t;
    const struct {
        int leftFree;
        int expected;
    } cases[] = {{16, 0}, {48, 2}, {80, 2}, {112, 4}, {-16, 0}, {-48, -2}, {-80, -2}, {17, 1}, {-17, -1}};
    for (const auto& c : cases) {
        // The table changes under the font between calls; this works because the font reads it
        // through the pointer each time.
        t.leftFree[U'x'] = c.leftFree;
        EXPECT_EQ(font.getLeftFree('x', 10), c.expected) << c.leftFree << "/128*4";
    }
}

// Scaling rounds in integers; each value of the real tables, at every size,
// is the one the quotient formed in extended precision gives.
TEST(MeasuredFont, ScalingMatchesTheExtendedPrecisionQuotient)
{
    for (const TCachedFontMetrics* t :
         {&CarlitoMetrics, &LiberationSansMetrics, &LiberationSerifMetrics, &StandardSymbolsPSMetrics}) {
        TMeasuredFont font;
        font.FCachedFontMetrics = t;
        const long double h100 = t->height[100];
        const long double a100 = t->ascent[100];
        for (int s = 1; s <= TCachedFontMetrics::MaxSize; ++s) {
            const long double h = t->height[s];
            // The expected value divides first and then multiplies, and is rounded only once, at
            // the end.
            const auto expected = [&](long double n) { return static_cast<int>(RoundHalfEven(n / h100 * h)); };
            // ASSERT stops at the first mismatch; a wrong rounding rule would otherwise fail for a
            // great many characters and sizes.
            ASSERT_EQ(font.getMaxExactDescent(s), expected(t->maxExactDescent)) << s;
            for (char32_t c = 0; c < 256; ++c) {
                ASSERT_EQ(font.getExactAscent(c, s), expected(a100 - t->overFree[c]))
                    << s << " " << static_cast<int>(c);
                // The descent is the cell's part below the baseline less the free space there, and
                // negative where the ink ends above the baseline.
                ASSERT_EQ(font.getExactDescent(c, s), expected(h100 - a100 - t->underFree[c]))
                    << s << " " << static_cast<int>(c);
                ASSERT_EQ(font.getLeftFree(c, s), expected(t->leftFree[c])) << s << " " << static_cast<int>(c);
                ASSERT_EQ(font.getExactWidth(c, s), expected(t->exactWidth[c])) << s << " " << static_cast<int>(c);
            }
        }
    }
}

TEST(MeasuredFont, WithoutAFaceTheMetricsAreAnError)
{
    // A default font has no table and no measurer, so both the table values and the text width
    // must throw.
    const TMeasuredFont font;
    EXPECT_THROW(font.getHeight(16), Exception);
    EXPECT_THROW(font.getExactAscent('A', 16), Exception);
    EXPECT_THROW(font.getWidth("A", 16), Exception);
}
