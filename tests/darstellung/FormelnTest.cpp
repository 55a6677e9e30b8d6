/*
 * Compares the TeX strings for the statistics line and the solution view with literal
 * expectations, so a change in spacing, colour or wording shows up here. Counters go through
 * Statistik into StatistikFormel by way of a small helper, while praise and the other statements
 * go directly to LobFormel and Formel. Nothing is typeset; only the text of the formulas counts.
 */
#include "darstellung/Formeln.h"
#include "support/Zahltext.h"

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

// The grey of the labels. It is used inside a brace group, so the colour ends with the label and
// the figure after it keeps the text colour.
const std::string G = "\\color[RGB]{195,195,195}";
// An invisible fraction that closes a line, so that its height does not depend on which figures
// are shown.
const std::string Strut = "{\\color{none}\\frac{1}{2}}";

std::string zeile(int richtig, int gesamt, int tipps, int serie, int beste)
{
    // The false says that the options page is not showing; the tests here want the figures, not an
    // empty line.
    return StatistikFormel(Statistik({richtig, gesamt, tipps, serie, beste}, false));
}

// The points the line begins with: "Punkte: 3 von 4".
std::string punkte(int richtig, int gesamt)
{
    return "{" + G + "\\text{Punkte:}}\\quad" + GanzzahlText(richtig) + "{" + G + "\\;\\text{von}\\;}"
           + GanzzahlText(gesamt);
}

} // namespace

TEST(StatistikFormel, ThreeOfFourWithATipAndASeriesOfTwo)
{
    EXPECT_EQ(zeile(3, 4, 1, 2, 2), "{" + G + "\\text{Punkte:}}\\quad3{" + G + "\\;\\text{von}\\;}4" + "\\qquad\\quad{"
                                        + G + "\\text{Quote:}}\\quad75\\;%" + "\\qquad\\quad{" + G
                                        + "\\text{Tipps:}}\\quad1" + "\\qquad\\quad{" + G
                                        + "\\text{Aktuelle Serie:}}\\quad2" + Strut);
    // With the current series at 0 and the best at 3, the longest series takes the place of the
    // current one.
    EXPECT_TRUE(zeile(5, 7, 2, 0, 3)
                    .ends_with("\\qquad\\quad{" + G + "\\text{Tipps:}}\\quad2\\qquad\\quad{" + G
                               + "\\text{Längste Serie:}}\\quad3" + Strut));
}

TEST(StatistikFormel, EachFigureReadsWithItsLabel)
{
    // Percentages are whole numbers with halves rounded up: 1 of 8 is 12.5 and reads 13, 5 of 7 is
    // 71.4 and reads 71. Tips and the current series appear only above zero, the longest series
    // only when it beats the current one.
    const struct {
        int richtig, gesamt, tipps, serie, beste;
        std::string quote;
        bool mitTipps, mitSerie, mitLaengster;
    } cases[] = {
        {0, 1, 0, 0, 0, "\\quad0\\;%", false, false, false}, {1, 1, 0, 1, 1, "\\quad100\\;%", false, true, false},
        {2, 3, 0, 1, 1, "\\quad67\\;%", false, true, false}, {1, 8, 0, 0, 1, "\\quad13\\;%", false, false, true},
        {5, 7, 2, 0, 3, "\\quad71\\;%", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quote);
        const std::string s = zeile(c.richtig, c.gesamt, c.tipps, c.serie, c.beste);
        EXPECT_TRUE(s.starts_with(punkte(c.richtig, c.gesamt) + "\\qquad\\quad"));
        EXPECT_NE(s.find("{" + G + "\\text{Quote:}}" + c.quote), std::string::npos);
        EXPECT_EQ(s.find("Tipps:") != std::string::npos, c.mitTipps);
        EXPECT_EQ(s.find("Aktuelle Serie:") != std::string::npos, c.mitSerie);
        EXPECT_EQ(s.find("Längste Serie:") != std::string::npos, c.mitLaengster);
        EXPECT_TRUE(s.ends_with(Strut));
    }
}

// An exam from a code says first how far it has come; before its first
// verdict the line keeps the height the figures will give it.
TEST(StatistikFormel, TheExamsProgressComesFirst)
{
    TStatistikzeile ohne;
    EXPECT_EQ(StatistikFormel(ohne), "");
    ohne.Pruefungsfortschritt = "Aufgabe 1 von 5";
    EXPECT_EQ(StatistikFormel(ohne), "\\text{Aufgabe 1 von 5}" + Strut);

    TStatistikzeile mit = Statistik({1, 1, 0, 1, 1}, false);
    // Taken before the progress is set, so the second comparison proves that the progress is
    // merely put in front and the figures stay as they were.
    const std::string zahlen = StatistikFormel(mit);
    mit.Pruefungsfortschritt = "Aufgabe 2 von 5";
    EXPECT_EQ(StatistikFormel(mit), "\\text{Aufgabe 2 von 5}\\qquad\\quad" + zahlen);
}

TEST(LobFormel, IsTheColouredEnlargedPhrase)
{
    // Both sizes fit 1.6 times the view's size, rounded: 16 gives 25.6 and so 26, 10 gives 16.
    EXPECT_EQ(LobFormel("Bravo!", 16), "\\color[RGB]{167,222,0}\\fontsize{26}{0}\\text{Bravo!}");
    EXPECT_EQ(LobFormel("Lässig!", 10), "\\color[RGB]{167,222,0}\\fontsize{16}{0}\\text{Lässig!}");
}

TEST(Formel, EachRoleOfTheSolutionView)
{
    const std::string weg = "\\text{Grundwert}\\quad=\\quad 40\\:\\text{kg}";
    const std::string satz = "\\text{Im Deutschen schreibt man ein Komma.}";
    // The third member is already a formula and goes in unchanged, while the fourth is plain words
    // and gets wrapped in \text. Either one stands above the solution path, parted from it by a
    // line break with extra space.
    const struct {
        TAussage aussage;
        std::string formel;
    } cases[] = {
        {{TRolle::Lob, "Super!", {}, {}}, "\\color[RGB]{167,222,0}\\fontsize{26}{0}\\text{Super!}"},
        {{TRolle::Erklaerung, weg, {}, {}}, weg},
        {{TRolle::Erklaerung, weg, satz, {}}, satz + "\\\\[2.1em]" + weg},
        {{TRolle::Erklaerung, weg, {}, "Die Zeit ist abgelaufen."},
         "\\text{Die Zeit ist abgelaufen.}\\\\[2.1em]" + weg},
        {{TRolle::Urteil, "Leider falsch.", {}, {}}, "\\text{Leider falsch.}"},
        {{TRolle::Tipp, weg, {}, {}}, weg},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formel(c.aussage), c.formel);
}
