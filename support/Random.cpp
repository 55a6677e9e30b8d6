/*
 * Draws from one function-local std::mt19937_64, so the same seed and the same order of calls give
 * the same numbers, and a run that never seeds starts from the constant in engine().
 */
#include "Random.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace quotaro::rnd {
namespace {

std::mt19937_64& engine()
{
    static std::mt19937_64 e(0x51A7C0DEull);
    return e;
}

// Bounded draw by rejection so that the sequence is the same with every
// standard library (std::uniform_int_distribution is not specified exactly).
std::uint64_t below(std::uint64_t n)
{
    // limit is a multiple of n, so each remainder is equally likely: for n = 10, UINT64_MAX % 10
    // is 5 and the top six values are drawn again. n must not be 0.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t x;
    do {
        x = engine()();
    } while (x >= limit);
    return x % n;
}

std::optional<std::uint64_t>& pinnedSeed()
{
    static std::optional<std::uint64_t> s;
    return s;
}

} // namespace

void seed(std::uint64_t s) { engine().seed(s); }

std::uint64_t seedFromClock()
{
    const auto s = pinnedSeed().value_or(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    seed(s);
    return s;
}

void pinClockSeed(std::optional<std::uint64_t> s) { pinnedSeed() = s; }

int Random(int n)
{
    if (n <= 0)
        return 0;
    return static_cast<int>(below(static_cast<std::uint64_t>(n)));
}

int RandomBetween(int a, int b)
{
    const long long lo = a < b ? a : b;
    // Widened because the full int range has 2^32 values, too many for an int.
    const long long span = std::llabs(static_cast<long long>(a) - b) + 1;
    return static_cast<int>(lo + static_cast<long long>(below(static_cast<std::uint64_t>(span))));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and nothing rounds up
// to 1.
double RandomReal() { return static_cast<double>(engine()() >> 11) * 0x1.0p-53; }

} // namespace quotaro::rnd
