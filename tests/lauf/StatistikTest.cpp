#include "lauf/Statistik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace quotaro;

namespace quotaro {
void PrintTo(const TRGB& c, std::ostream* os) { *os << "RGB(" << c.R << "," << c.G << "," << c.B << ")"; }
} // namespace quotaro

namespace {

const std::string G = "\\color[RGB]{195,195,195}";
const std::string Strut = "{\\color{none}\\frac{1}{2}}";

TStatistikZaehler zaehler(int richtig, int gesamt, int tipps, int serie, int beste)
{
    return {richtig, gesamt, tipps, serie, beste};
}

} // namespace

TEST(Statistik, ThreeOfFourWithATipAndASeriesOfTwo)
{
    const TStatistikAnzeige a = Statistik(zaehler(3, 4, 1, 2, 2), false);
    EXPECT_EQ(a.Text, "{" + G + "\\text{Punkte:}}\\quad3{" + G + "\\;\\text{von}\\;}4" + "\\qquad\\quad{" + G
                          + "\\text{Quote:}}\\quad75\\;%" + "\\qquad\\quad{" + G + "\\text{Tipps:}}\\quad1"
                          + "\\qquad\\quad{" + G + "\\text{Aktuelle Serie:}}\\quad2" + Strut);
    EXPECT_EQ(a.Rahmenfarbe, (TRGB{255, 229, 0}));
    EXPECT_TRUE(a.ZeigeRahmen);
}

TEST(Statistik, NothingBeforeTheFirstJudgementNorOnTheOptionsPage)
{
    for (const auto& [z, optionen] :
         {std::pair{zaehler(0, 0, 0, 0, 0), false}, std::pair{zaehler(0, 0, 1, 0, 0), false},
          std::pair{zaehler(3, 4, 1, 2, 2), true}}) {
        const TStatistikAnzeige a = Statistik(z, optionen);
        EXPECT_EQ(a.Text, "");
        EXPECT_EQ(a.Rahmenfarbe, (TRGB{105, 105, 105}));
        EXPECT_FALSE(a.ZeigeRahmen);
    }
}

TEST(Statistik, PartsAppearOnlyWhenTheyHaveSomethingToSay)
{
    struct Case {
        TStatistikZaehler z;
        std::string quote;
        bool tipps, serie, laengste;
        TRGB farbe;
    };
    const Case cases[] = {
        // 0 right of 1
        {zaehler(0, 1, 0, 0, 0), "\\quad0\\;%", false, false, false, {255, 0, 0}},
        // 1 right of 1
        {zaehler(1, 1, 0, 1, 1), "\\quad100\\;%", false, true, false, {0, 255, 0}},
        // right, wrong, right: the longest series equals the current one
        {zaehler(2, 3, 0, 1, 1), "\\quad67\\;%", false, true, false, {255, 186, 0}},
        // a half rounds up
        {zaehler(1, 8, 0, 0, 1), "\\quad13\\;%", false, false, true, {255, 0, 0}},
        {zaehler(5, 7, 2, 0, 3), "\\quad71\\;%", true, false, true, {255, 211, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quote);
        const TStatistikAnzeige a = Statistik(c.z, false);
        EXPECT_NE(a.Text.find("{" + G + "\\text{Quote:}}" + c.quote), std::string::npos);
        EXPECT_EQ(a.Text.find("Tipps:") != std::string::npos, c.tipps);
        EXPECT_EQ(a.Text.find("Aktuelle Serie:") != std::string::npos, c.serie);
        EXPECT_EQ(a.Text.find("Längste Serie:") != std::string::npos, c.laengste);
        EXPECT_TRUE(a.Text.ends_with(Strut));
        EXPECT_EQ(a.Rahmenfarbe, c.farbe);
    }
    EXPECT_TRUE(Statistik(zaehler(5, 7, 2, 0, 3), false)
                    .Text.ends_with("\\qquad\\quad{" + G + "\\text{Tipps:}}\\quad2\\qquad\\quad{" + G
                                    + "\\text{Längste Serie:}}\\quad3" + Strut));
}

TEST(QuotenFarbe, AnchorsAndExamples)
{
    const std::pair<double, TRGB> cases[] = {
        {0.0, {255, 0, 0}},    {0.25, {255, 0, 0}},   {0.3, {255, 20, 0}},  {0.5, {255, 100, 0}},
        {0.6, {255, 152, 0}},  {0.75, {255, 229, 0}}, {0.8, {255, 255, 0}}, {0.9, {185, 255, 0}},
        {0.95, {150, 255, 0}}, {0.975, {75, 255, 0}}, {1.0, {0, 255, 0}},
    };
    for (const auto& [q, farbe] : cases) {
        SCOPED_TRACE(q);
        EXPECT_EQ(QuotenFarbe(q), farbe);
    }
}

TEST(QuotenFarbe, StaysAValidColourOutsideTheRange)
{
    EXPECT_EQ(QuotenFarbe(-0.5), (TRGB{255, 0, 0}));
    EXPECT_EQ(QuotenFarbe(1.5), (TRGB{0, 255, 0}));
    EXPECT_EQ(QuotenFarbe(std::numeric_limits<double>::quiet_NaN()), (TRGB{255, 0, 0}));
}
