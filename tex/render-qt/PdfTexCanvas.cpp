/*
 * Repeats each drawing call on two targets: first the raster, in the colours as given, then the
 * caller's painter, where strokes and text pass through ink and so through Druckfarbe. The raster
 * alone holds the logical size, so it has to be resized before anything is measured or clipped
 * against width() and height(). Boxes are cut to the canvas by arithmetic in paintBox; lines and
 * text rely on a painter clip, set between save and restore.
 */
#include "tex/render-qt/PdfTexCanvas.h"

#include "platform/FaceRegistry.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quotaro {

namespace {

// Relative luminance after WCAG 2, 0 for black to 1 for white.
double luminanz(const QColor& c)
{
    const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

double kontrastZuWeiss(const QColor& c) { return 1.05 / (luminanz(c) + 0.05); }

} // namespace

TTexRGB Druckfarbe(TTexRGB farbe, TDruckfarben farben)
{
    if (farben == TDruckfarben::Bildschirm)
        return farbe;
    constexpr double genug = 5.0;
    const QColor c = toQColor(farbe);
    if (kontrastZuWeiss(c) >= genug)
        return farbe;
    float h = 0, s = 0, l = 0;
    c.getHslF(&h, &s, &l);
    // Lightness falls in small steps; black stands out from white by 21:1,
    // so the loop ends.
    QColor dunkler = c;
    // Step 0 would be the colour that has just failed, so counting starts at 1; step 100 is
    // lightness 0. White, for example, still fails at 44 % lightness and passes at 43 %, in step
    // 57.
    for (int schritt = 1; schritt <= 100; ++schritt) {
        // Judged in the 8-bit channels it is drawn in.
        const QColor hsl = QColor::fromHslF(h, s, std::max(0.0f, l * static_cast<float>(100 - schritt) / 100.0f));
        dunkler = QColor(hsl.red(), hsl.green(), hsl.blue());
        if (kontrastZuWeiss(dunkler) >= genug)
            break;
    }
    return fromQColor(dunkler);
}

TPdfTexCanvas::TPdfTexCanvas(QPainter& painter, int width, int height, TTexRGB background, TDruckfarben farben)
    : FPainter(painter),
      FFarben(farben)
{
    resize(width, height, background);
    fill(background);
}

void TPdfTexCanvas::resize(int width, int height, TTexRGB background)
{
    // Read before the raster changes, since width() and height() give the new size afterwards.
    const int alteBreite = FRaster.width(), alteHoehe = FRaster.height();
    // Goes first because it raises for a picture that is too large, leaving the painter untouched,
    // and because it turns negative sizes into 0, which the strips below rely on.
    FRaster.resize(width, height, background);
    // Only the new area takes the background, as on the raster.
    const QColor c = toQColor(background);
    // The right strip takes the full new height and the bottom one only the old width, so they
    // don't overlap: from 100 x 50 to 120 x 80 they are 20 x 80 and 100 x 30.
    if (FRaster.width() > alteBreite)
        FPainter.fillRect(QRectF(alteBreite, 0, FRaster.width() - alteBreite, FRaster.height()), c);
    if (FRaster.height() > alteHoehe)
        FPainter.fillRect(QRectF(0, alteHoehe, std::min(alteBreite, FRaster.width()), FRaster.height() - alteHoehe), c);
}

void TPdfTexCanvas::fill(TTexRGB background)
{
    FRaster.fill(background);
    FPainter.fillRect(QRectF(0, 0, FRaster.width(), FRaster.height()), toQColor(background));
}

// Paints on the device only, in the colour given; callers apply ink themselves. Corners may come
// in any order, and the right and bottom edges are exclusive. The wide type lets callers pass a
// coordinate plus 1 without overflow.
void TPdfTexCanvas::paintBox(long long x1, long long y1, long long x2, long long y2, TTexRGB color)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::clamp<long long>(x1, 0, width());
    x2 = std::clamp<long long>(x2, 0, width());
    y1 = std::clamp<long long>(y1, 0, height());
    y2 = std::clamp<long long>(y2, 0, height());
    // A box wholly off the canvas has both edges clamped to the same border and ends here.
    if (x1 == x2 || y1 == y2)
        return;
    FPainter.fillRect(QRectF(static_cast<qreal>(x1), static_cast<qreal>(y1), static_cast<qreal>(x2 - x1),
                             static_cast<qreal>(y2 - y1)),
                      toQColor(color));
}

void TPdfTexCanvas::fillRect(int x1, int y1, int x2, int y2, TTexRGB color)
{
    FRaster.fillRect(x1, y1, x2, y2, color);
    constexpr int flaeche = 4;
    // Measured before clamping, so a block that is mostly off the canvas still counts as one. A
    // 200 x 20 box keeps its colour, while a 200 x 2 bar is darkened like a stroke.
    const bool breit = std::abs(1LL * x2 - x1) >= flaeche && std::abs(1LL * y2 - y1) >= flaeche;
    paintBox(x1, y1, x2, y2, breit ? color : ink(color));
}

void TPdfTexCanvas::drawRectOutline(int x1, int y1, int x2, int y2, TTexRGB color)
{
    FRaster.drawRectOutline(x1, y1, x2, y2, color);
    // Without this, an outline of no width would still paint its left column.
    if (x1 == x2 || y1 == y2)
        return;
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    const TTexRGB c = ink(color);
    paintBox(left, top, right, top + 1, c);
    paintBox(left, bottom - 1, right, bottom, c);
    paintBox(left, top, left + 1, bottom, c);
    paintBox(right - 1, top, right, bottom, c);
}

void TPdfTexCanvas::drawPolyline(std::span<const TTexPoint> points, int penWidth, TTexRGB color)
{
    FRaster.drawPolyline(points, penWidth, color);
    if (points.size() < 2)
        return;
    // Through the centres of the pixels the raster covers, as wide as there.
    QPolygonF path;
    for (const TTexPoint& p : points)
        path << QPointF(p.x + 0.5, p.y + 0.5);
    QPen pen(toQColor(ink(color)));
    // Qt draws a pen of width 0 one device pixel wide at any scale, so the width is kept at one
    // logical pixel or more.
    pen.setWidthF(std::max(1, penWidth));
    pen.setCapStyle(penWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // The painter belongs to the caller: its pen, brush and clip must come back unchanged, and
    // IntersectClip stays within a clip already set.
    FPainter.save();
    FPainter.setClipRect(QRectF(0, 0, width(), height()), Qt::IntersectClip);
    FPainter.setPen(pen);
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPolyline(path);
    FPainter.restore();
}

// Draws on the device only, with y as the baseline. A null clip means the whole canvas.
void TPdfTexCanvas::paintText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color,
                              const QRectF* clip)
{
    if (text.empty())
        return;
    // Each font is fetched from the registry once per canvas and then reused.
    auto known = FFonts.find(font);
    if (known == FFonts.end())
        known = FFonts
                    .emplace(font, TFaceRegistry::instance().fontInPixels(font.face, font.bold, font.italic,
                                                                          font.pixelSize, true))
                    .first;
    FPainter.save();
    FPainter.setClipRect(clip ? *clip : QRectF(0, 0, width(), height()), Qt::IntersectClip);
    FPainter.setFont(known->second);
    FPainter.setPen(toQColor(ink(color)));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawText(QPointF(x, y), QString::fromUtf8(text));
    FPainter.restore();
}

void TPdfTexCanvas::drawText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias)
{
    FRaster.drawText(x, y, text, font, color, antialias);
    paintText(x, y, text, font, color, nullptr);
}

void TPdfTexCanvas::drawTextClipped(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color,
                                    bool antialias, int rowFrom, int rowTo)
{
    FRaster.drawTextClipped(x, y, text, font, color, antialias, rowFrom, rowTo);
    if (rowTo <= rowFrom)
        return;
    const QRectF clip(0, rowFrom, width(), rowTo - rowFrom);
    paintText(x, y, text, font, color, &clip);
}

void TPdfTexCanvas::setPixel(int x, int y, TTexRGB color)
{
    if (!contains(x, y))
        return;
    // The raster keeps the undarkened colour, so pixel() returns what was set here.
    FRaster.setPixel(x, y, color);
    paintBox(x, y, 1LL * x + 1, 1LL * y + 1, ink(color));
}

} // namespace quotaro
