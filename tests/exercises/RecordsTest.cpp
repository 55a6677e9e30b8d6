#include "exercises/Aufgabe.h"

#include <gtest/gtest.h>

using namespace quotaro;

TEST(Records, NewExerciseHasTheInitialValues)
{
    TAufgabe a(1, 1);
    EXPECT_EQ(a.Level(), 1);
    EXPECT_TRUE(a.Aufgabenstellung().empty());
    EXPECT_TRUE(a.FFlagZeigeLoesungsweg);
    EXPECT_EQ(a.FBewertung, LsgNochNichtBewertet);
    EXPECT_EQ(a.FBenoetigteZeit, 2147483647);
    a.FLoesungsweg = std::string(1, 'x');
    a.ErzeugeTippUndLoesungsweg();
    EXPECT_TRUE(a.Loesungsweg().empty());
}

TEST(Records, VerdictCodesAndNames)
{
    EXPECT_EQ(sizeof(TLoesungsbewertung), 1u);
    EXPECT_EQ(LsgRichtig, 7);
    EXPECT_EQ(LsgRechtschreibfehler, 17);
    EXPECT_EQ(LoesungsbewertungName(LsgEinheitFehlt), "LsgEinheitFehlt");
    EXPECT_EQ(LoesungsbewertungName(static_cast<TLoesungsbewertung>(200)), "?");
}

TEST(Records, PaletteFolding)
{
    const std::pair<int, const char*> cases[] = {
        {-5, "\\color[RGB]{90,255,0}"},   {0, "\\color[RGB]{90,255,0}"},     {7, "\\color[RGB]{130,255,255}"},
        {8, "\\color[RGB]{113,205,255}"}, {14, "\\color[RGB]{130,255,255}"}, {15, "\\color[RGB]{113,205,255}"},
    };
    for (const auto& [i, expected] : cases)
        EXPECT_EQ(TAufgabe::c(i), expected) << i;
}

namespace {

struct Counted : TAufgabe {
    static inline int alive = 0;
    Counted()
        : TAufgabe(1, 1)
    {
        ++alive;
    }
    ~Counted() override { --alive; }
};

} // namespace

TEST(Records, ExerciseRingOwnsItsExercises)
{
    {
        TAufgaben ring;
        ring.FreeAllAndClear();
        EXPECT_TRUE(ring.isEmpty());
        for (int i = 0; i < 7; ++i)
            ring.add(new Counted);
        TZufall zufall(1);
        ring.get(zufall);
        ring.get(zufall);
        EXPECT_EQ(Counted::alive, 7);
        ring.FreeAllAndClear();
        EXPECT_EQ(Counted::alive, 0);
        EXPECT_TRUE(ring.isEmpty());
        EXPECT_EQ(ring.getPos(), 0);
        ring.add(new Counted);
    }
    EXPECT_EQ(Counted::alive, 0);
}
