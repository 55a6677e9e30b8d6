/*
 * Pins the size, numeric codes and names of the verdict type and the colours of the palette.
 */
#include "exercises/Aufgabe.h"

#include <gtest/gtest.h>

using namespace quotaro;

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
    // The indices fold: -5 gets the colour of 0, 14 that of 7 and 15 that of 8.
    const std::pair<int, const char*> cases[] = {
        {-5, "\\color[RGB]{90,255,0}"},   {0, "\\color[RGB]{90,255,0}"},     {7, "\\color[RGB]{130,255,255}"},
        {8, "\\color[RGB]{113,205,255}"}, {14, "\\color[RGB]{130,255,255}"}, {15, "\\color[RGB]{113,205,255}"},
    };
    for (const auto& [i, expected] : cases)
        EXPECT_EQ(Palettenfarbe(i), expected) << i;
}
