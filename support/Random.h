#pragma once

#include <cstdint>
#include <random>

namespace quotaro {

// A seedable pseudo-random generator. There is none for the whole process:
// whoever draws is handed one, so that the same seed replays the same draws
// and one owner's draws never shift another's.
class TZufall {
public:
    explicit TZufall(std::uint64_t Saat);
    // A copy would draw the same numbers again; a generator is handed on by reference.
    TZufall(const TZufall&) = delete;
    TZufall& operator=(const TZufall&) = delete;
    TZufall(TZufall&&) = default;
    TZufall& operator=(TZufall&&) = default;

    // Uniform integer in 0..n-1; 0 when n <= 0.
    int Unter(int n);
    // Uniform integer between a and b inclusive, in either order.
    int Zwischen(int a, int b);
    // Uniform real in [0, 1).
    double Anteil();

private:
    std::uint64_t ZieheUnter(std::uint64_t n);

    std::mt19937_64 FMotor;
};

// A seed from the clock, for those who own one: the trainer, the desk and
// the command line without a seed.
std::uint64_t SaatVonDerUhr();

} // namespace quotaro
