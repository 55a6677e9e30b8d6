/*
 * Maps a success quota to a colour by linear blending between five fixed stops: QuotenFarbe finds
 * the segment and Mische blends its two ends channel by channel.
 */
#include "darstellung/Farben.h"

#include <algorithm>
#include <cmath>

namespace quotaro {

namespace {

TRGB Mische(TRGB von, TRGB nach, double t)
{
    // The clamp holds quotas above 1 at green: 1.2 arrives here as t = 5.
    t = std::clamp(t, 0.0, 1.0);
    auto kanal = [t](int a, int b) { return static_cast<int>(std::lround(a * (1 - t) + b * t)); };
    return {kanal(von.R, nach.R), kanal(von.G, nach.G), kanal(von.B, nach.B)};
}

} // namespace

TRGB QuotenFarbe(double q)
{
    constexpr TRGB rot{255, 0, 0}, orange{255, 100, 0}, gelb{255, 255, 0}, gelbgruen{150, 255, 0}, gruen{0, 255, 0};
    // Written so that NaN lands on red.
    if (!(q > 0.25))
        return rot;
    // For q = 0.4, t is 0.15 / 0.25 = 0.6 and green becomes 60, giving {255, 60, 0}.
    if (q <= 0.5)
        return Mische(rot, orange, (q - 0.25) / 0.25);
    if (q <= 0.8)
        return Mische(orange, gelb, (q - 0.5) / 0.3);
    if (q <= 0.95)
        return Mische(gelb, gelbgruen, (q - 0.8) / 0.15);
    return Mische(gelbgruen, gruen, (q - 0.95) / 0.05);
}

} // namespace quotaro
