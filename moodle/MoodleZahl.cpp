/*
 * Turns a double into the decimal text and tolerance of an answer, and tests typed values against
 * them. MoodleZahl looks for the fewest places that render the value exactly, and treats it as a
 * period if six are not enough.
 */
#include "moodle/MoodleZahl.h"

#include "support/Zahltext.h"

#include <cmath>

namespace quotaro {

namespace {

// The whole number Ganz divided by 10^Stellen, written with a point.
std::string MitStellen(long long Ganz, int Stellen)
{
    const bool negativ = Ganz < 0;
    std::string ziffern = GanzzahlText(negativ ? -Ganz : Ganz);
    // Leading zeros leave a digit before the point: 5 with 3 places becomes "0005" and then
    // "0.005".
    if (ziffern.size() <= static_cast<std::size_t>(Stellen))
        ziffern.insert(0, static_cast<std::size_t>(Stellen) + 1 - ziffern.size(), '0');
    const std::size_t punkt = ziffern.size() - static_cast<std::size_t>(Stellen);
    std::string text = negativ ? "-" : "";
    text.append(ziffern, 0, punkt);
    if (Stellen > 0)
        text.append(".").append(ziffern, punkt);
    return text;
}

} // namespace

std::optional<TMoodleZahl> MoodleZahl(double Wert)
{
    // Beyond this the decimals no longer fit a long long.
    if (!std::isfinite(Wert) || std::fabs(Wert) >= 1e12)
        return std::nullopt;
    // 12.5 misses with 0 places (13) and fits with 1 (125), which gives "12.5" and the tolerance
    // "0.005". Stopping at the first fit keeps trailing zeros out.
    for (int stellen = 0; stellen <= PeriodeAbStellen; ++stellen) {
        const double ganz = std::round(Wert * std::pow(10.0, stellen));
        // The generator's arithmetic leaves a few ulps on exact values.
        if (std::fabs(Wert - ganz / std::pow(10.0, stellen)) <= 1e-11 * std::fmax(1.0, std::fabs(Wert))) {
            const auto g = static_cast<long long>(ganz);
            return TMoodleZahl{MitStellen(g, stellen), MitStellen(5, stellen + 2), ganz / std::pow(10.0, stellen),
                               5 * std::pow(10.0, -(stellen + 2)), false};
        }
    }
    const auto g = static_cast<long long>(std::round(Wert * std::pow(10.0, PeriodeAbStellen)));
    return TMoodleZahl{MitStellen(g, PeriodeAbStellen), "0.005",
                       static_cast<double>(g) / std::pow(10.0, PeriodeAbStellen), 0.005, true};
}

bool Trifft(const TMoodleZahl& Antwort, double Getippt)
{
    // The tiny surplus admits a value on the edge, such as 12.505 for 12.5, whose difference may
    // come out just above 0.005.
    return std::fabs(Getippt - Antwort.Wert) <= Antwort.Spielraum * (1 + 1e-9);
}

} // namespace quotaro
