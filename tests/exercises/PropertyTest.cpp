/*
 * Draws thousands of random tasks of every kind and checks rules that hold whatever the numbers
 * are, instead of comparing fixed texts. Each task is built from the fixture's generator,
 * inspected through its getters and then judged on an answer that SchuelerAntwort writes for it,
 * so generator, texts and judgement are tested against each other. A second pass rewrites those
 * answers in other spellings that must count as right too. The last test pins the answer writer
 * itself with fixed tasks, since the other two rely on it.
 */
#include "tests/common/GeneratorFixture.h"
#include "tests/common/SchuelerAntwort.h"

#include "exercises/Fehlerdiagnose.h"

#include <cmath>
#include <set>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// Codes 0 to 35 with 2000 tasks each make 72000 tasks, so the bound of one in a thousand further
// down allows 72 of them to fail all attempts.
constexpr int ProArt = 2000;

bool ganz(double x) { return std::fabs(x - std::round(x)) < 1e-9; }

// Braces open and close in order and none stays open.
bool klammernAusgeglichen(const std::string& s)
{
    int tiefe = 0;
    for (char c : s) {
        // The decrement sits in the condition and runs for closing braces only. A text such as
        // "}{" has equal counts but fails at once, because the depth falls to -1.
        if (c == '{')
            ++tiefe;
        else if (c == '}' && --tiefe < 0)
            return false;
    }
    return tiefe == 0;
}

const std::set<std::string> Einheiten = {
    "mm", "cm",  "dm", "m",  "km", "mm²", "cm²", "dm²", "m²", "a", "ha",  "km²", "mm³", "cm³",
    "ml", "dm³", "l",  "m³", "mg", "g",   "kg",  "t",   "ms", "s", "min", "h",   "d",   "€",
};

using Eigenschaften = ProzentTest;

TEST_F(Eigenschaften, EveryKindGivesWholeSmallNumbersAndWellFormedTexts)
{
    int abgelehnt = 0;
    int wiederholt = 0;
    int gesamt = 0;
    for (int code = 0; code < AnzahlAufgabenarten; ++code) {
        const auto art = static_cast<TAufgabenartProzent>(code);
        for (int i = 0; i < ProArt; ++i, ++gesamt) {
            TAufgabeProzent a(zufall, art);
            // Put in front of each failure, this names the kind received, the kind asked for and
            // the text, for example aaFindeW0a from aaFindeW0dau.
            const std::string wo = std::string(AufgabenartName(a.Aufgabenart())) + " from "
                                   + std::string(AufgabenartName(art)) + ": " + a.Aufgabenstellung();
            ASSERT_TRUE(IstKonkret(a.Aufgabenart())) << wo;
            if (IstKonkret(art)) {
                ASSERT_EQ(a.Aufgabenart(), art);
            }
            ASSERT_TRUE(ganz(a.Faktor()) && ganz(a.Grundwert()) && ganz(a.Prozentwert())) << wo;
            ASSERT_GE(a.Faktor(), 2) << wo;
            ASSERT_LE(a.Faktor(), 999) << wo;
            // Rates end in whole, half (12,5 %) or third percents.
            ASSERT_TRUE(ganz(2 * a.LoesungZahl()) || a.Nenner() == 3) << wo;
            if (a.Versuche() > 1)
                ++wiederholt;
            // After eleven attempts a task is delivered even with refused numbers. The checks for
            // coinciding numbers are skipped for it, while those on units, texts and judgement
            // still apply.
            if (a.ZahlenAbgelehnt()) {
                ++abgelehnt;
                ASSERT_EQ(a.Versuche(), 11);
            } else {
                ASSERT_NE(std::llround(a.Grundwert()), 100) << wo;
                ASSERT_GT(std::fabs(a.Grundwert() - a.Prozentsatz()), 1e-8) << wo;
                ASSERT_GT(std::fabs(a.Prozentwert() - a.Prozentsatz()), 1e-8) << wo;
                ASSERT_GT(std::fabs(a.Faktor() - a.Prozentsatz()), 1e-8) << wo;
            }
            ASSERT_TRUE(Einheiten.count(a.Einheit())) << wo;
            ASSERT_TRUE(klammernAusgeglichen(a.Aufgabenstellung())) << wo;
            ASSERT_TRUE(klammernAusgeglichen(a.Tipp())) << a.Tipp();
            ASSERT_TRUE(klammernAusgeglichen(a.Loesungsweg())) << a.Loesungsweg();
            ASSERT_FALSE(a.Tipp().empty()) << wo;
            ASSERT_TRUE(a.Aufgabenstellung().ends_with(BStrut)) << wo;
            ASSERT_EQ(a.LoesungTex(), ZahlMitEinheitToTex(a.LoesungEinheit(), a.LoesungZahl()));
            ASSERT_EQ(a.Werttexte().IstSindP, "sind");

            // For W and G the solution closes with the result itself, so its ending can be checked
            // for both. For P it closes with a sentence, sometimes followed by a typing hint, so
            // the rules for input are checked instead: the percent sign is required and a fraction
            // is allowed.
            switch (Familie(a.Aufgabenart())) {
            case fmW:
                ASSERT_DOUBLE_EQ(a.LoesungZahl(), a.Prozentwert());
                ASSERT_EQ(a.LoesungEinheit(), a.Einheit());
                ASSERT_TRUE(a.Loesungsweg().ends_with("{" + C0 + a.LoesungTex() + "}")) << wo;
                break;
            case fmG:
                ASSERT_DOUBLE_EQ(a.LoesungZahl(), a.Grundwert());
                ASSERT_TRUE(a.Loesungsweg().ends_with("{" + C0 + a.LoesungTex() + "}")) << wo;
                break;
            case fmP:
                ASSERT_EQ(a.LoesungEinheit(), "%");
                ASSERT_TRUE(a.LoesungEinheitVorgeschrieben() && a.LoesungBruchZulaessig());
                break;
            }
            // The answer as a pupil writes it is judged right.
            ASSERT_EQ(a.Bewerte(SchuelerAntwort(a)).Bewertung, LsgRichtig)
                << wo << " answer '" << SchuelerAntwort(a) << "'";
        }
    }
    // All eleven attempts failing is rare: it needs the one bad multiplier of
    // a row eleven times in a row.
    EXPECT_LE(abgelehnt, gesamt / 1000) << abgelehnt << " of " << gesamt;
    RecordProperty("AllAttemptsRejected", abgelehnt);
    // Single rejections do happen (G = 100, k = p, ...) and are drawn again.
    EXPECT_GT(wiederholt, 0);
    RecordProperty("DrawnAgain", wiederholt);
}

// Written as pupils write them, every kind's right answer stays right: its
// whole part in groups of three, a third as the fraction character. A wrong
// answer so written names no typical mistake it does not show.
TEST_F(Eigenschaften, RightAnswersInGroupsOrWithFractionCharactersStayRight)
{
    // Splits off the leading digits and inserts the separator from the right, so that the
    // positions still to come do not shift: 1234567 becomes 1234 567, then 1 234 567. A comma part
    // or unit stays as it is, and up to three digits remain unchanged. The local ganz hides the
    // function of that name.
    const auto gruppiert = [](const std::string& antwort, char trenner) {
        std::size_t ende = antwort.find_first_not_of("0123456789");
        ende = ende == std::string::npos ? antwort.size() : ende;
        std::string ganz = antwort.substr(0, ende);
        for (std::size_t i = ganz.size(); i > 3; i -= 3)
            ganz.insert(i - 3, 1, trenner);
        return ganz + antwort.substr(ende);
    };
    int gruppen = 0;
    for (int code = 0; code < AnzahlAufgabenarten; ++code) {
        for (int i = 0; i < 200; ++i) {
            const TAufgabeProzent a(zufall, static_cast<TAufgabenartProzent>(code));
            const std::string richtig = SchuelerAntwort(a);
            std::vector<std::string> formen = {gruppiert(richtig, ' ')};
            if (richtig.find(',') == std::string::npos)
                formen.push_back(gruppiert(richtig, '.'));
            // The pattern includes the blank, four characters in all, so "66 2/3 %" turns into
            // "66⅔ %" with the character directly behind the whole part.
            for (const auto& [bruch, zeichen] : {std::pair{" 1/3", "⅓"}, std::pair{" 2/3", "⅔"}})
                if (const std::size_t wo = richtig.find(bruch); wo != std::string::npos)
                    formen.push_back(std::string(richtig).replace(wo, 4, zeichen));
            for (const std::string& form : formen) {
                // Short answers come back from the grouping unchanged. Only forms that really
                // differ are counted, so that the limit after the loops proves the test had
                // something to check.
                gruppen += form != richtig;
                EXPECT_EQ(a.Bewerte(form).Bewertung, LsgRichtig) << form << " for " << richtig;
            }
            EXPECT_FALSE(Diagnostiziere(a, gruppiert("1000000", ' '))) << a.Aufgabenstellung();
        }
    }
    EXPECT_GT(gruppen, 1000);
}

TEST(SchuelerAntwortHelfer, WritesThirdsAsMixedNumbers)
{
    TAufgabenzufall zufall(1);
    // The values are kind, numerator, denominator, multiplier, unit and template number. For this
    // kind 2/3 is the reduction: the base value is 3 · 6 = 18, and 6 are left of it.
    const TAufgabeProzent drittel(zufall, {aaFindeP0u, 2, 3, 6, "g", 1});
    EXPECT_EQ(SchuelerAntwort(drittel), "66 2/3 %");
    const TAufgabeProzent mehr(zufall, {aaFindeP1, 4, 3, 6, "g", 1});
    EXPECT_EQ(SchuelerAntwort(mehr), "133 1/3 %");
    const TAufgabeProzent kg(zufall, {aaFindeW0, 1, 8, 20, "kg", 1});
    EXPECT_EQ(SchuelerAntwort(kg), "20 kg");
    const TAufgabeProzent satz(zufall, {aaFindeP0, 1, 8, 20, "kg", 1});
    EXPECT_EQ(SchuelerAntwort(satz), "12,5 %");
}

} // namespace
