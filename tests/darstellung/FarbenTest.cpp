/*
 * Pins the colour a quota of right answers gets and the frame that follows from it. Two tests feed
 * quotas straight to QuotenFarbe; the last sends counters through Statistik and Rahmen and checks
 * both the colour and whether the frame shows.
 */
#include "darstellung/Farben.h"
#include "darstellung/Formeln.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <utility>

using namespace quotaro;

namespace quotaro {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in TRGB's namespace.
void PrintTo(const TRGB& c, std::ostream* os) { *os << "RGB(" << c.R << "," << c.G << "," << c.B << ")"; }
} // namespace quotaro

TEST(QuotenFarbe, AnchorsAndExamples)
{
    // Between the anchors the channels run in straight lines: 0.6 lies two fifths of the way from
    // 0.5 to 0.75, so green is 100 + 0.4 * 129 = 151.6, rounded to 152.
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
    // NaN fails every ordered comparison, so limits checked by comparison alone can let it
    // through; it has to end up red.
    EXPECT_EQ(QuotenFarbe(std::numeric_limits<double>::quiet_NaN()), (TRGB{255, 0, 0}));
}

// The strips stay in the background's colour, and as they are, until a quota
// is told; then they take its colour.
TEST(Rahmen, TakesTheQuotasColourOnceThereIsOne)
{
    const struct {
        TStatistikZaehler z;
        bool optionen;
        TRGB farbe;
        bool zeigen;
    } cases[] = {
        {{0, 0, 0, 0, 0}, false, {105, 105, 105}, false}, {{3, 4, 1, 2, 2}, true, {105, 105, 105}, false},
        {{3, 4, 1, 2, 2}, false, {255, 229, 0}, true},    {{0, 1, 0, 0, 0}, false, {255, 0, 0}, true},
        {{2, 3, 0, 1, 1}, false, {255, 186, 0}, true},    {{5, 7, 2, 0, 3}, false, {255, 211, 0}, true},
        {{1, 1, 0, 1, 1}, false, {0, 255, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z.AufgabenRichtig * 100 + c.z.AufgabenGesamt);
        const TRahmen r = Rahmen(Statistik(c.z, c.optionen));
        EXPECT_EQ(r.Farbe, c.farbe);
        EXPECT_EQ(r.Zeigen, c.zeigen);
    }
    EXPECT_EQ(Rahmen(TStatistikzeile()).Farbe, Hintergrundfarbe);
}
