#include "exercises/AufgabeProzent.h"
#include "exercises/AufgabenartenProzent.h"
#include "exercises/Bewertung.h"
#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "support/Zahltext.h"

#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// Every text of the first exercises of each kind for one seed.
std::vector<std::string> AlleTexte(std::uint64_t seed)
{
    std::vector<std::string> texte;
    TAufgabenzufall zufall(seed);
    ErneuereAufgabenartringe(zufall);
    for (int code = 0; code < 36; ++code)
        for (int i = 0; i < 20; ++i) {
            TAufgabeProzent a(zufall, static_cast<TAufgabenartProzent>(code));
            texte.insert(texte.end(), {a.Aufgabenstellung(), a.Tipp(), a.Loesungsweg(), a.LoesungTex()});
        }
    return texte;
}

// Switches the C library to a German locale for one test, as a German
// desktop does through QApplication, and back afterwards.
class DeutscheUmgebung : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Systems spell the locale differently, and setlocale returns null for a name it does not
        // know, so the first one that works is used. If none does, the test fails rather than
        // passing without having tested the comma.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) {
                ASSERT_STREQ(std::localeconv()->decimal_point, ",");
                return;
            }
        FAIL() << "no German locale: generate it with 'localedef -i de_DE -f UTF-8 de_DE.UTF-8'";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DeutscheUmgebung, NumbersAreWrittenWithOneComma)
{
    // The cases also pin the format: no grouping in 1234567, no exponent for 1e-4, and twelve
    // significant digits for 100/3.
    const std::vector<std::pair<double, std::string>> faelle = {
        {5.2, "5,2"},         {2.5, "2,5"},   {0.015, "0,015"}, {100.0 / 3, "33,3333333333"},
        {1234567, "1234567"}, {-0.5, "-0,5"}, {1e-4, "0,0001"},
    };
    for (const auto& [zahl, text] : faelle)
        EXPECT_EQ(Allgemein(zahl), text) << zahl;
    EXPECT_EQ(ZahlMitEinheitToTex("mm", 5.2), "5,2\\:\\text{mm}");
    EXPECT_EQ(GanzzahlText(-1234567), "-1234567");
    // This pair keeps the decimal point under any locale. Functions such as strtod would expect a
    // comma here and stop reading "0.015" after the zero.
    EXPECT_EQ(Dezimaltext(0.125), "0.125");
    EXPECT_EQ(LeseDezimalzahl("0.015"), 0.015);
}

TEST_F(DeutscheUmgebung, ProblemTextsAreTheSameAsInTheCLocale)
{
    const auto deutsch = AlleTexte(20261215);
    std::setlocale(LC_ALL, "C");
    const auto c = AlleTexte(20261215);
    ASSERT_EQ(deutsch.size(), c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(deutsch[i], c[i]);
        // A separator written twice would escape the comparison above if both locales produced it,
        // so it is looked for separately.
        EXPECT_EQ(deutsch[i].find(",,"), std::string::npos) << deutsch[i];
    }
}

TEST_F(DeutscheUmgebung, DecimalAnswersAreJudgedRight)
{
    struct Fall {
        double zahl;
        const char* einheit;
        const char* antwort;
        TLoesungsbewertung urteil;
    };
    const std::vector<Fall> faelle = {
        {15, "g", "0,015 kg", LsgRichtig},        {15, "g", "15000 mg", LsgRichtig}, {5.2, "mm", "5,2 mm", LsgRichtig},
        {5.2, "mm", "0,52 cm", LsgRichtig},       {2.5, "%", "2,5 %", LsgRichtig},   {2.5, "%", "2,6 %", LsgFalsch},
        {100.0 / 3, "%", "33 1/3 %", LsgRichtig},
    };
    for (const auto& f : faelle) {
        const TBeurteilung b =
            Bewerte({f.zahl, f.einheit, ZahlMitEinheitToTex(f.einheit, f.zahl), false}, "", f.antwort);
        EXPECT_EQ(LoesungsbewertungName(b.Bewertung), LoesungsbewertungName(f.urteil)) << f.antwort;
    }
}

} // namespace
