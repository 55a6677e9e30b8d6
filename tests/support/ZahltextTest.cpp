// The number texts are the same on every target: where the C++ library has
// no floating-point to_chars (emscripten), the same expectations check the
// conversions made through the C library.
#include "support/Zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quotaro;

TEST(Zahltext, ShortestTextsReadBackExactly)
{
    // The shorter of fixed and exponent notation wins, and a tie goes to fixed: 0.001 and 1e-03
    // both take five characters, so "0.001" is expected, while 1e15 is far shorter with its
    // exponent.
    const std::pair<double, const char*> faelle[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {0.1, "0.1"},
        {-12.5, "-12.5"},
        {123.456, "123.456"},
        {100.0, "100"},
        {1e20, "1e+20"},
        {1e15, "1e+15"},
        {123456789012.0, "123456789012"},
        {1e-7, "1e-07"},
        {0.001, "0.001"},
        {1.0 / 3, "0.3333333333333333"},
        {2.0 / 3, "0.6666666666666666"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& [zahl, text] : faelle) {
        EXPECT_EQ(Dezimaltext(zahl), text);
        // The reader takes fixed notation only.
        const std::string betrag = Dezimaltext(std::fabs(zahl));
        // The absolute value is used because the reader refuses a sign. The fallback -1 can equal
        // no absolute value, so a refused text fails the check.
        if (betrag.find('e') == std::string::npos) {
            EXPECT_EQ(LeseDezimalzahl(betrag).value_or(-1), std::fabs(zahl)) << betrag;
        }
    }
}

TEST(Zahltext, FixedFormsAndDigits)
{
    EXPECT_EQ(Dezimaltext17(0.1), "0.10000000000000001");
    EXPECT_EQ(Dezimaltext17(1e20), "1e+20");
    // Ties round to the even neighbour: 12.5 goes down to 12, 13.5 up to 14.
    EXPECT_EQ(GerundetText(12.5), "12");
    EXPECT_EQ(GerundetText(13.5), "14");
    EXPECT_EQ(GerundetText(1e21), "1000000000000000000000");
    // The exponent belongs to the first digit: 1234.5 is 1.23e3 to three digits.
    const TSignifikanteZiffern z = SignifikanteZiffern(1234.5, 3);
    EXPECT_EQ(z.Ziffern, "123");
    EXPECT_EQ(z.Exponent, 3);
    EXPECT_EQ(SignifikanteZiffern(-0.000125, 2).Ziffern, "13");
    EXPECT_EQ(SignifikanteZiffern(-0.000125, 2).Exponent, -4);
}

TEST(Zahltext, OnlyPlainDecimalsAreRead)
{
    // A leading point is refused, although a trailing one, as in "5.", is accepted below.
    for (const char* text : {"", "-1", "+1", "1e5", "0x10", "1.2.3", " 1", "1 ", "1,5", ".5", "inf", "nan"})
        EXPECT_FALSE(LeseDezimalzahl(text)) << text;
    EXPECT_EQ(LeseDezimalzahl("12"), 12.0);
    EXPECT_EQ(LeseDezimalzahl("0.125"), 0.125);
    EXPECT_EQ(LeseDezimalzahl("5."), 5.0);
    // 1e400 is beyond the largest double and reads as infinity, and 1e-401 is below the smallest
    // and reads as zero; neither is refused.
    EXPECT_EQ(LeseDezimalzahl("1" + std::string(400, '0')), HUGE_VAL);
    EXPECT_EQ(LeseDezimalzahl("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(LeseGanzzahl("-42"), -42);
    // An integer that does not fit gives no value instead of a clamped one.
    EXPECT_FALSE(LeseGanzzahl("99999999999999999999"));
}
