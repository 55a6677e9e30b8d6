#include "QtTexCanvas.h"
#include "Zahltext.h"

#include "Errors.h"
#include "FaceRegistry.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace quotaro {

namespace {

// The part of the half-open box [x1, x2) x [y1, y2) that lies on a canvas of
// the given size, corners in any order; computed wide, so that far-off
// coordinates neither overflow nor reach the rasterizer.
QRect onCanvas(long long x1, long long y1, long long x2, long long y2, int width, int height)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::clamp<long long>(x1, 0, width);
    x2 = std::clamp<long long>(x2, 0, width);
    y1 = std::clamp<long long>(y1, 0, height);
    y2 = std::clamp<long long>(y2, 0, height);
    return QRect(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1), static_cast<int>(y2 - y1));
}

} // namespace

TQtTexCanvas::TQtTexCanvas(qreal devicePixelRatio)
    : FRatio(std::isfinite(devicePixelRatio) && devicePixelRatio >= 1.0 ? devicePixelRatio : 1.0)
{
}

int TQtTexCanvas::toDevice(int logical) const
{
    return static_cast<int>(std::clamp<long long>(std::llround(logical * FRatio), INT_MIN, INT_MAX));
}

void TQtTexCanvas::resize(int width, int height, TTexRGB background)
{
    width = std::max(0, width);
    height = std::max(0, height);
    // Each show sizes its picture again, mostly to the size it has; a
    // picture of the same size has no new area and is kept, not copied.
    if (width == FWidth && height == FHeight) {
        FBackground = background;
        return;
    }
    QImage next;
    if (width > 0 && height > 0) {
        const long long w = toDevice(width), h = toDevice(height);
        // QPainter's rasterizer works only within 16-bit coordinates, and the
        // picture of a formula has no business being larger than that.
        if (w > MaxDeviceSide || h > MaxDeviceSide || w * h > MaxDevicePixels)
            throw Exception("Error in TQtTexCanvas.resize: a picture of " + GanzzahlText(width) + " x "
                            + GanzzahlText(height) + " pixels is too large");
        next = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
        if (next.isNull())
            throw Exception("Error in TQtTexCanvas.resize: no memory for a picture of " + GanzzahlText(width) + " x "
                            + GanzzahlText(height) + " pixels");
        next.setDevicePixelRatio(FRatio);
        next.fill(toQColor(background));
        if (!FImage.isNull()) {
            QPainter painter(&next);
            painter.drawImage(QPoint(0, 0), FImage);
        }
    }
    FImage = std::move(next);
    FWidth = width;
    FHeight = height;
    FBackground = background;
}

void TQtTexCanvas::fill(TTexRGB background)
{
    FBackground = background;
    if (!FImage.isNull())
        FImage.fill(toQColor(background));
}

void TQtTexCanvas::fillBox(QPainter& painter, long long x1, long long y1, long long x2, long long y2,
                           const QColor& color) const
{
    const QRect r = onCanvas(x1, y1, x2, y2, FWidth, FHeight);
    if (!r.isEmpty())
        painter.fillRect(r, color);
}

void TQtTexCanvas::fillRect(int x1, int y1, int x2, int y2, TTexRGB color)
{
    if (FImage.isNull())
        return;
    QPainter painter(&FImage);
    fillBox(painter, x1, y1, x2, y2, toQColor(color));
}

void TQtTexCanvas::drawRectOutline(int x1, int y1, int x2, int y2, TTexRGB color)
{
    if (FImage.isNull() || x1 == x2 || y1 == y2)
        return;
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    QPainter painter(&FImage);
    const QColor c = toQColor(color);
    fillBox(painter, left, top, right, top + 1, c);
    fillBox(painter, left, bottom - 1, right, bottom, c);
    fillBox(painter, left, top, left + 1, bottom, c);
    fillBox(painter, right - 1, top, right, bottom, c);
}

void TQtTexCanvas::drawPolyline(std::span<const TTexPoint> points, int penWidth, TTexRGB color)
{
    if (FImage.isNull() || points.size() < 2)
        return;
    QPainter painter(&FImage);
    const QColor c = toQColor(color);
    if (penWidth > 1) {
        QPen pen(c);
        pen.setWidth(penWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // Centred on pixel centres, so that a path along row y widens evenly
        // around row y.
        QPolygonF path;
        for (const TTexPoint& p : points)
            path << QPointF(p.x + 0.5, p.y + 0.5);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(path);
        return;
    }
    QPen pen(c);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // One device pixel per logical pixel: Qt's thin lines already cover the
    // pixels right of and below the path. Denser devices need the path through
    // the centres of the logical pixels.
    const qreal shift = FRatio > 1.0 ? 0.5 : 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TTexPoint a = points[i - 1], b = points[i];
        // Straight runs are exact: from the first point up to, not including,
        // the last; running backwards, the box moves one pixel along.
        const int step = a.x < b.x || a.y < b.y ? 0 : 1;
        if (a.y == b.y) {
            fillBox(painter, 1LL * a.x + step, a.y, 1LL * b.x + step, 1LL * a.y + 1, c);
        } else if (a.x == b.x) {
            fillBox(painter, a.x, 1LL * a.y + step, 1LL * a.x + 1, 1LL * b.y + step, c);
        } else {
            painter.drawLine(QPointF(a.x + shift, a.y + shift), QPointF(b.x + shift, b.y + shift));
        }
    }
}

const QFont& TQtTexCanvas::qfont(const TTexFont& font, bool antialias)
{
    // A few fonts serve a formula; a caller passing ever new ones only starts
    // the cache over.
    constexpr std::size_t most = 256;
    std::map<TTexFont, QFont>& fonts = FFonts[antialias ? 1 : 0];
    const auto known = fonts.find(font);
    if (known != fonts.end())
        return known->second;
    if (fonts.size() >= most)
        fonts.clear();
    QFont f = TFaceRegistry::instance().fontInPixels(font.face, font.bold, font.italic, font.pixelSize, font.antialias);
    if (antialias)
        f.setStyleStrategy(QFont::StyleStrategy((f.styleStrategy() & ~QFont::NoAntialias) | QFont::PreferAntialias
                                                | QFont::NoSubpixelAntialias));
    return fonts.emplace(font, f).first->second;
}

void TQtTexCanvas::paintText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias,
                             const QRect* clip)
{
    if (FImage.isNull() || text.empty())
        return;
    QPainter painter(&FImage);
    if (clip)
        painter.setClipRect(*clip);
    painter.setFont(qfont(font, antialias));
    painter.setPen(toQColor(color));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QPoint(x, y), QString::fromUtf8(text));
}

void TQtTexCanvas::drawText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias)
{
    paintText(x, y, text, font, color, antialias, nullptr);
}

void TQtTexCanvas::drawTextClipped(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color,
                                   bool antialias, int rowFrom, int rowTo)
{
    if (rowTo <= rowFrom)
        return;
    const QRect clip(0, rowFrom, FWidth, rowTo - rowFrom);
    paintText(x, y, text, font, color, antialias, &clip);
}

TTexRGB TQtTexCanvas::pixel(int x, int y) const
{
    if (!contains(x, y))
        return FBackground;
    return fromQColor(QColor(FImage.pixel(toDevice(x), toDevice(y))));
}

void TQtTexCanvas::setPixel(int x, int y, TTexRGB color)
{
    if (!contains(x, y))
        return;
    const QRgb rgb = toQColor(color).rgb();
    const int right = std::min(FImage.width(), std::max(toDevice(x) + 1, toDevice(x + 1)));
    const int bottom = std::min(FImage.height(), std::max(toDevice(y) + 1, toDevice(y + 1)));
    for (int dy = toDevice(y); dy < bottom; ++dy)
        for (int dx = toDevice(x); dx < right; ++dx)
            FImage.setPixel(dx, dy, rgb);
}

} // namespace quotaro
