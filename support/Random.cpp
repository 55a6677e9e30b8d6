#include "support/Random.h"

#include <chrono>
#include <cstdlib>

namespace quotaro {

TZufall::TZufall(std::uint64_t Saat)
    : FMotor(Saat)
{
}

// Bounded draw by rejection so that the sequence is the same with every
// standard library (std::uniform_int_distribution is not specified exactly).
std::uint64_t TZufall::ZieheUnter(std::uint64_t n)
{
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t x;
    do {
        x = FMotor();
    } while (x >= limit);
    return x % n;
}

int TZufall::Unter(int n)
{
    if (n <= 0)
        return 0;
    return static_cast<int>(ZieheUnter(static_cast<std::uint64_t>(n)));
}

int TZufall::Zwischen(int a, int b)
{
    const long long lo = a < b ? a : b;
    const long long span = std::llabs(static_cast<long long>(a) - b) + 1;
    return static_cast<int>(lo + static_cast<long long>(ZieheUnter(static_cast<std::uint64_t>(span))));
}

double TZufall::Anteil() { return static_cast<double>(FMotor() >> 11) * 0x1.0p-53; }

std::uint64_t SaatVonDerUhr()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace quotaro
