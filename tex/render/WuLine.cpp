#include "tex/render/WuLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quotaro {

namespace {

// Nearest integer, halves to the even neighbour.
long double roundHalfEven(long double v)
{
    const long double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5L)
        return 2.0L * std::round(v / 2.0L);
    return r;
}

// Fractional part towards the pixel below, so coverage never turns negative
// left of or above the origin.
long double fpart(long double v) { return v - std::floor(v); }

class TWuPlotter {
public:
    TWuPlotter(TTexCanvas& canvas, bool steep, TTexRGB color)
        : FCanvas(canvas),
          FSteep(steep),
          FColor(color)
    {
    }

    // Column extent along the major axis: columns past it can hold no pixel.
    long long majorExtent() const { return FSteep ? FCanvas.height() : FCanvas.width(); }

    void plot(long long major, long double minor, long double coverage)
    {
        const long double fy = std::floor(minor);
        if (major < 0 || major >= majorExtent() || fy < -1.0L || fy >= minorExtent())
            return;
        const int m = static_cast<int>(fy);
        plotPixel(static_cast<int>(major), m, coverage * (1.0L - fpart(minor)));
        plotPixel(static_cast<int>(major), m + 1, coverage * fpart(minor));
    }

private:
    long long minorExtent() const { return FSteep ? FCanvas.width() : FCanvas.height(); }

    void plotPixel(int major, int minor, long double a)
    {
        const int x = FSteep ? minor : major;
        const int y = FSteep ? major : minor;
        if (!FCanvas.contains(x, y))
            return;
        const TTexRGB old = FCanvas.pixel(x, y);
        const auto blend = [a](int v, int c) {
            return std::clamp(static_cast<int>(roundHalfEven(v * (1.0L - a) + a * c)), 0, 255);
        };
        FCanvas.setPixel(x, y,
                         texRgb(blend(texRed(old), texRed(FColor)), blend(texGreen(old), texGreen(FColor)),
                                blend(texBlue(old), texBlue(FColor))));
    }

    TTexCanvas& FCanvas;
    bool FSteep;
    TTexRGB FColor;
};

} // namespace

void DrawWuLine(TTexCanvas& canvas, long double x1, long double y1, long double x2, long double y2, TTexRGB color)
{
    // Layout coordinates are ints; anything else is no line on this canvas.
    constexpr long double limit = 2147483647.0L;
    for (const long double v : {x1, y1, x2, y2})
        if (!(std::fabs(v) <= limit))
            return;
    const bool steep = std::fabs(y2 - y1) > std::fabs(x2 - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // A line of no length is a single point: flat rather than 0/0.
    const long double dx = x2 - x1;
    const long double gradient = dx == 0.0L ? 0.0L : (y2 - y1) / dx;
    TWuPlotter plotter(canvas, steep, color);

    const long double xe1 = roundHalfEven(x1);
    const long double ye1 = y1 + gradient * (xe1 - x1);
    plotter.plot(static_cast<long long>(xe1), ye1, 1.0L - fpart(x1 + 0.5L));
    long double y = ye1 + gradient;

    const long double xe2 = roundHalfEven(x2);
    const long double ye2 = y2 + gradient * (xe2 - x2);
    plotter.plot(static_cast<long long>(xe2), ye2, fpart(x2 + 0.5L));

    // Every column is stepped through so that y accumulates as in the plain
    // algorithm; the walk stops at the canvas edge.
    const long long last = std::min(static_cast<long long>(xe2) - 1, plotter.majorExtent());
    for (long long x = static_cast<long long>(xe1) + 1; x <= last; ++x) {
        plotter.plot(x, y, 1.0L);
        y += gradient;
    }
}

} // namespace quotaro
