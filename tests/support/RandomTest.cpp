/*
 * Checks that the draws of a TZufall depend on its seed alone, by comparing a sequence taken in
 * one go with one taken in turns with a second generator.
 */
#include "support/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quotaro;

namespace {

std::vector<int> draws(TZufall& z)
{
    std::vector<int> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(z.Unter(1000000));
    return v;
}

// A seed replays its draws, whatever another generator draws meanwhile.
TEST(Random, ASeedReplaysAndGeneratorsDoNotShareDraws)
{
    TZufall erster(99);
    const std::vector<int> erwartet = draws(erster);
    TZufall zweiter(99);
    TZufall anderer(100);
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) {
        v.push_back(zweiter.Unter(1000000));
        anderer.Unter(1000000);
    }
    EXPECT_EQ(v, erwartet);
    // A fresh generator, because anderer has already spent its first draws.
    TZufall dritter(100);
    EXPECT_NE(draws(dritter), erwartet);
}

} // namespace
