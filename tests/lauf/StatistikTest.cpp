/*
 * Feeds hand-made counters into Statistik() and compares the figures, the ratio and the progress
 * text that come back. The first test pins when the line stays empty, the second which figures
 * appear and how the percentage is rounded. The expected figures are compared as one list, so
 * their order counts too.
 */
#include "lauf/Statistik.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

using namespace quotaro;

namespace quotaro {
// GoogleTest finds this by argument-dependent lookup, so it must stand in the type's namespace;
// three of four points end in ":3/4" in a failure message.
void PrintTo(const TKennzahl& k, std::ostream* os)
{
    *os << static_cast<int>(k.Art) << ":" << k.Wert << (k.Von.empty() ? "" : "/") << k.Von;
}
} // namespace quotaro

namespace {

using A = TKennzahlArt;

TStatistikZaehler zaehler(int richtig, int gesamt, int tipps, int serie, int beste)
{
    return {richtig, gesamt, tipps, serie, beste};
}

} // namespace

TEST(Statistik, NothingBeforeTheFirstJudgementNorOnTheOptionsPage)
{
    // A tip alone, with nothing judged, brings no figure; on the options page even 3 of 4 judged
    // answers bring none.
    for (const auto& [z, optionen] :
         {std::pair{zaehler(0, 0, 0, 0, 0), false}, std::pair{zaehler(0, 0, 1, 0, 0), false},
          std::pair{zaehler(3, 4, 1, 2, 2), true}}) {
        const TStatistikzeile s = Statistik(z, optionen);
        EXPECT_TRUE(s.Kennzahlen.empty());
        EXPECT_FALSE(s.Quote.has_value());
        EXPECT_EQ(s.Pruefungsfortschritt, "");
    }
}

TEST(Statistik, FiguresAppearOnlyWhenTheyHaveSomethingToSay)
{
    struct Case {
        TStatistikZaehler z;
        std::vector<TKennzahl> kennzahlen;
        double quote;
    };
    // The longest series is listed only where it beats the current one: 0 against 3 shows it, 4
    // against 4 does not.
    const Case cases[] = {
        {zaehler(3, 4, 1, 2, 2),
         {{A::Punkte, "3", "4"}, {A::Quote, "75", ""}, {A::Tipps, "1", ""}, {A::AktuelleSerie, "2", ""}},
         0.75},
        // 0 right of 1
        {zaehler(0, 1, 0, 0, 0), {{A::Punkte, "0", "1"}, {A::Quote, "0", ""}}, 0.0},
        // 1 right of 1
        {zaehler(1, 1, 0, 1, 1), {{A::Punkte, "1", "1"}, {A::Quote, "100", ""}, {A::AktuelleSerie, "1", ""}}, 1.0},
        // right, wrong, right: the longest series equals the current one
        {zaehler(2, 3, 0, 1, 1), {{A::Punkte, "2", "3"}, {A::Quote, "67", ""}, {A::AktuelleSerie, "1", ""}}, 2.0 / 3},
        // a half rounds up
        {zaehler(1, 8, 0, 0, 1), {{A::Punkte, "1", "8"}, {A::Quote, "13", ""}, {A::LaengsteSerie, "1", ""}}, 0.125},
        {zaehler(5, 7, 2, 0, 3),
         {{A::Punkte, "5", "7"}, {A::Quote, "71", ""}, {A::Tipps, "2", ""}, {A::LaengsteSerie, "3", ""}},
         5.0 / 7},
        {zaehler(9, 12, 0, 4, 4), {{A::Punkte, "9", "12"}, {A::Quote, "75", ""}, {A::AktuelleSerie, "4", ""}}, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z.AufgabenRichtig * 100 + c.z.AufgabenGesamt);
        const TStatistikzeile s = Statistik(c.z, false);
        EXPECT_EQ(s.Kennzahlen, c.kennzahlen);
        ASSERT_TRUE(s.Quote.has_value());
        EXPECT_DOUBLE_EQ(*s.Quote, c.quote);
    }
}
