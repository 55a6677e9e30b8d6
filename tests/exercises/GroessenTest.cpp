/*
 * Checks the table of units, the comparison of values given in different units, and the text form
 * of numbers with and without a unit.
 */
#include "exercises/Groessen.h"

#include <gtest/gtest.h>

using namespace quotaro;

TEST(Einheiten, TableShape)
{
    const auto& t = Einheitentabelle();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0][1].Namen, (TNamen{"µm", "Mikrometer", "um"}));
    EXPECT_EQ(t[6][1].Namen, (TNamen{""}));
    EXPECT_EQ(t[5][1].Namen[0], "€");
    // Two adjacent separators yield an empty name in the middle instead of being skipped.
    EXPECT_EQ(TEinheit("a||b", 1, false).Namen, (TNamen{"a", "", "b"}));
}

TEST(Einheiten, WerteGleich)
{
    struct Case {
        const char* erwartet;
        const char* einheit;
        double e, w;
        bool gleich;
    };
    // e belongs to the expected unit, w to the given one. Equal numbers are refused when the unit
    // is missing, while 0.25 without a unit equals 25 %. The rows for 100/3 bound the tolerance:
    // 33.3333333333333 passes, 33.33 does not.
    const Case cases[] = {
        {"kg", "g", 5, 5000, true},
        {"kg", "t", 5, 5, false},
        {"kg", "", 5, 5, false},
        {"%", "", 25, 0.25, true},
        {"%", "Prozent", 25, 25, true},
        {"%", "", 25, 25, false},
        {"€", "EUR", 15, 15, true},
        {"€", "eur", 15, 15, false},
        {"m", "km", 1500, 1.5, true},
        {"g", "g", 0, 0, true},
        {"%", "%", 100.0 / 3, 33.3333333333333, true},
        {"%", "%", 100.0 / 3, 33.33, false},
        {"ml", "l", 250, 0.25, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WerteGleich(c.erwartet, c.einheit, c.e, c.w), c.gleich)
            << c.erwartet << " " << c.einheit << " " << c.e << " " << c.w;
}

TEST(Einheiten, SynonymsAndFactors)
{
    EXPECT_TRUE(IstSynonym("", ""));
    EXPECT_TRUE(IstSynonym("t", "Tonnen"));
    EXPECT_TRUE(IstSynonym("km", "Kilometer"));
    // Units that convert into each other, such as km and m, are still no synonyms. Between units
    // that cannot be converted the factor is 0.
    EXPECT_FALSE(IstSynonym("km", "m"));
    EXPECT_FALSE(IstSynonym("ml", "cm³"));
    EXPECT_DOUBLE_EQ(Umrechnungsfaktor("€", "ct"), 100);
    EXPECT_DOUBLE_EQ(Umrechnungsfaktor("kg", "g"), 1000);
    EXPECT_EQ(Umrechnungsfaktor("€", "kg"), 0);
}

TEST(Zahlformat, GeneralNumberFormat)
{
    // Twelve significant digits, a decimal comma and no exponent: 1234567890123456 keeps its first
    // twelve digits and is filled up with zeros, and zeros leading a small number do not count.
    const std::pair<double, const char*> cases[] = {
        {15, "15"},
        {2.5, "2,5"},
        {100.0 / 3, "33,3333333333"},
        {200.0 / 3, "66,6666666667"},
        {0, "0"},
        {-0.0, "0"},
        {-7.25, "-7,25"},
        {1e-4, "0,0001"},
        {2e12, "2000000000000"},
        {0.001, "0,001"},
        {123456789012.4, "123456789012"},
        {1234567890123456.0, "1234567890120000"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3 * 1e-5, "0,00000333333333333"},
    };
    for (const auto& [zahl, text] : cases)
        EXPECT_EQ(Allgemein(zahl), text) << zahl;
}

TEST(Zahlformat, NumberWithUnit)
{
    EXPECT_EQ(ZahlMitEinheitToTex("€", 15), "15\\:\\text{€}");
    EXPECT_EQ(ZahlMitEinheitToTex("", 0.5), "0,5");
    EXPECT_EQ(ZahlMitEinheitToTex("%", 100.0 / 3), "33,3333333333\\:\\text{%}");
}
