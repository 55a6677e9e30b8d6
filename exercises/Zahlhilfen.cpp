/*
 * Draws random decimal numbers with bounded digit counts and supplies the integer and power-of-ten
 * helpers for that. The draw picks the digits first, then an exponent that places the comma, then
 * the sign.
 */
#include "exercises/Zahlhilfen.h"

#include <algorithm>
#include <cmath>

namespace quotaro {

TZufallsZahl ZufallsZahl(TZufall& Zufall, int Negativprozent, int Untergrenze, int Obergrenze, bool ZehnerErlaubt,
                         int MinVorkomma, int MaxVorkomma, int MinNachkomma, int MaxNachkomma)
{
    std::int64_t v = Untergrenze + Zufall.Unter(Obergrenze - Untergrenze + 1);
    // A multiple of ten moves by at most 9, so it cannot land on the next one: 20 in 10..25
    // becomes 21..25. If both limits are equal it stays.
    if (!ZehnerErlaubt && v % 10 == 0) {
        if (v < Obergrenze)
            v += 1 + Zufall.Unter(static_cast<int>(std::min<std::int64_t>(Obergrenze - v, 9)));
        else if (v > Untergrenze)
            v -= 1 + Zufall.Unter(static_cast<int>(std::min<std::int64_t>(v - Untergrenze, 9)));
    }

    const int t = AnzahlEndnullen(v);
    if (t > 0)
        v /= Potenz(10, t);
    const int n = v == 0 ? 0 : AnzahlStellen(v);

    // lo and hi bound the exponent less t. For 1200, t is 2, v is 12 and n is 2; with 1 to 3
    // digits before the comma and 0 to 2 after, lo is -3 and hi -1, giving 1.2, 12 or 120.
    int lo;
    if (MinVorkomma > 0)
        lo = std::max(MinVorkomma - n - t, MaxNachkomma > 0 ? -(MaxNachkomma + t) : 0);
    else
        lo = MaxNachkomma > 0 ? -(MaxNachkomma + t) : 0;
    int hi;
    if (MinNachkomma > 0) {
        hi = -(MinNachkomma + t);
        if (MaxVorkomma > 0)
            hi = std::min(hi, MaxVorkomma - n - t);
    } else {
        hi = MaxVorkomma > 0 ? MaxVorkomma - n - t : 0;
    }
    // When the limits contradict each other, the lower bound wins.
    if (hi < lo)
        hi = lo;

    const int e = t + lo + Zufall.Unter(hi - lo + 1);
    double zahl = static_cast<double>(v) * Zehnerpotenz(e);
    if (Negativprozent == 100 || (Negativprozent > 0 && Zufall.Anteil() <= Negativprozent / 100.0))
        zahl = -zahl;

    const int stellen = std::max(-e, 0);
    // Ziffern stays unsigned by the negation above.
    return {zahl, stellen, stellen == 0 ? v * Potenz(10, e) : v};
}

std::int64_t ggT(std::int64_t a, std::int64_t b)
{
    while (a != 0) {
        const std::int64_t r = b % a;
        b = a;
        a = r;
    }
    return b;
}

double Zehnerpotenz(int n) { return n >= 0 ? std::pow(10.0, n) : 1.0 / std::pow(10.0, -n); }

std::int64_t Potenz(std::int64_t a, int n)
{
    std::int64_t r = 1;
    for (int i = 0; i < n; ++i)
        r *= a;
    return r;
}

int AnzahlEndnullen(std::int64_t n)
{
    int z = 0;
    while (n != 0 && n % 10 == 0) {
        n /= 10;
        ++z;
    }
    return z;
}

int AnzahlStellen(std::int64_t n)
{
    int s = 1;
    while (n >= 10 || n <= -10) {
        n /= 10;
        ++s;
    }
    return s;
}

// Negating <= makes NaN count as different.
bool Unterscheiden(double a, double b) { return !(std::fabs(a - b) <= 1e-8); }

} // namespace quotaro
