#pragma once

#include "support/Random.h"

#include <cstdint>

namespace quotaro {

// A random number drawn as digits v and a power of ten (see ZufallsZahl).
struct TZufallsZahl {
    double Zahl;
    int Nachkommastellen;
    std::int64_t Ziffern; // v * 10^e without decimal places, else v
};

// Draws v in Untergrenze..Obergrenze (skipping multiples of ten unless
// ZehnerErlaubt), strips its trailing zeros and scales it by a random power
// of ten so that it has MinVorkomma..MaxVorkomma digits before and
// MinNachkomma..MaxNachkomma after the decimal comma. Negativprozent is the
// chance in percent of a negative result.
TZufallsZahl ZufallsZahl(TZufall& Zufall, int Negativprozent, int Untergrenze, int Obergrenze, bool ZehnerErlaubt,
                         int MinVorkomma, int MaxVorkomma, int MinNachkomma, int MaxNachkomma);

std::int64_t ggT(std::int64_t a, std::int64_t b);
double Zehnerpotenz(int n);
std::int64_t Potenz(std::int64_t a, int n);
int AnzahlEndnullen(std::int64_t n);
int AnzahlStellen(std::int64_t n);
// True when a and b differ by more than 1e-8, or either is not a number.
bool Unterscheiden(double a, double b);

} // namespace quotaro
