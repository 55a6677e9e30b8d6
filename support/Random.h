#pragma once

#include <cstdint>
#include <optional>

// The one process-wide pseudo-random generator. Every random choice of the
// program goes through it, so seeding it makes a whole run replayable.
namespace quotaro::rnd {

// Seeds the generator with a fixed value (tools and tests).
void seed(std::uint64_t s);
// Seeds the generator from the clock (the trainer at start-up); returns the seed used.
std::uint64_t seedFromClock();
// Tests: while a seed is pinned, seedFromClock takes it instead of the clock,
// so that a component which seeds itself when created replays too.
// std::nullopt returns to the clock.
void pinClockSeed(std::optional<std::uint64_t> s);

// Uniform integer in 0..n-1; 0 when n <= 0.
int Random(int n);
// Uniform integer between a and b inclusive, in either order.
int RandomBetween(int a, int b);
// Uniform real in [0, 1).
double RandomReal();

} // namespace quotaro::rnd
