/*
 * Draws eight numbers after seeding with 99, then expects the same eight once the clock seed is
 * pinned to 99 and read, and different ones after the pin is released.
 */
#include "Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quotaro;

namespace {

std::vector<int> draws()
{
    std::vector<int> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(rnd::Random(1000000));
    return v;
}

// A pinned seed replaces the clock until it is released.
TEST(Random, PinnedClockSeedReplays)
{
    rnd::seed(99);
    const std::vector<int> erwartet = draws();
    rnd::pinClockSeed(99);
    EXPECT_EQ(rnd::seedFromClock(), 99u);
    EXPECT_EQ(draws(), erwartet);
    rnd::pinClockSeed(std::nullopt);
    EXPECT_NE(rnd::seedFromClock(), 99u);
    EXPECT_NE(draws(), erwartet);
}

} // namespace
