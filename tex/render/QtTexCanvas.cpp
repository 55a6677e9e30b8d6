#include "QtTexCanvas.h"

#include "Errors.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quotaro {

namespace {

// Corners given in any order, as a QRect of the covered pixels.
QRect spanRect(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

} // namespace

TQtTexCanvas::TQtTexCanvas(qreal devicePixelRatio)
    : FRatio(std::isfinite(devicePixelRatio) && devicePixelRatio >= 1.0 ? devicePixelRatio : 1.0)
{
}

int TQtTexCanvas::toDevice(int logical) const
{
    return static_cast<int>(std::lround(logical * FRatio));
}

void TQtTexCanvas::resize(int width, int height, TTexColor background)
{
    width = std::max(0, width);
    height = std::max(0, height);
    QImage next;
    if (width > 0 && height > 0) {
        next = QImage(toDevice(width), toDevice(height), QImage::Format_RGB32);
        if (next.isNull())
            throw Exception("Error in TQtTexCanvas.resize: no memory for a picture of " + std::to_string(width)
                            + " x " + std::to_string(height) + " pixels");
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

void TQtTexCanvas::fill(TTexColor background)
{
    FBackground = background;
    if (!FImage.isNull())
        FImage.fill(toQColor(background));
}

void TQtTexCanvas::fillRect(int x1, int y1, int x2, int y2, TTexColor color)
{
    const QRect r = spanRect(x1, y1, x2, y2);
    if (FImage.isNull() || r.isEmpty())
        return;
    QPainter painter(&FImage);
    painter.fillRect(r, toQColor(color));
}

void TQtTexCanvas::drawRectOutline(int x1, int y1, int x2, int y2, TTexColor color)
{
    const QRect r = spanRect(x1, y1, x2, y2);
    if (FImage.isNull() || r.isEmpty())
        return;
    QPainter painter(&FImage);
    const QColor c = toQColor(color);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void TQtTexCanvas::drawPolyline(std::span<const TTexPoint> points, int penWidth, TTexColor color)
{
    if (FImage.isNull() || points.size() < 2)
        return;
    const int w = std::max(1, penWidth);
    QPen pen(toQColor(color));
    pen.setWidth(w);
    // A one-pixel pen leaves out the last point of each segment; wider pens
    // have round ends.
    pen.setCapStyle(w > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    QPolygonF path;
    // Through pixel centres, so that a path on row y covers row y.
    for (const TTexPoint& p : points)
        path << QPointF(p.x + 0.5, p.y + 0.5);
    QPainter painter(&FImage);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(path);
}

void TQtTexCanvas::paintText(int x, int y, const std::string& text, const QFont& font, TTexColor color,
                             bool antialias, const QRect* clip)
{
    if (FImage.isNull() || text.empty())
        return;
    QFont f = font;
    if (antialias)
        f.setStyleStrategy(QFont::StyleStrategy((f.styleStrategy() & ~QFont::NoAntialias) | QFont::PreferAntialias
                                                | QFont::NoSubpixelAntialias));
    QPainter painter(&FImage);
    if (clip)
        painter.setClipRect(*clip);
    painter.setFont(f);
    painter.setPen(toQColor(color));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QPoint(x, y), QString::fromUtf8(text));
}

void TQtTexCanvas::drawText(int x, int y, const std::string& text, const QFont& font, TTexColor color,
                            bool antialias)
{
    paintText(x, y, text, font, color, antialias, nullptr);
}

void TQtTexCanvas::drawTextClipped(int x, int y, const std::string& text, const QFont& font, TTexColor color,
                                   bool antialias, int rowFrom, int rowTo)
{
    if (rowTo <= rowFrom)
        return;
    const QRect clip(0, rowFrom, FWidth, rowTo - rowFrom);
    paintText(x, y, text, font, color, antialias, &clip);
}

TTexColor TQtTexCanvas::pixel(int x, int y) const
{
    if (!contains(x, y))
        return FBackground;
    return fromQColor(QColor(FImage.pixel(toDevice(x), toDevice(y))));
}

void TQtTexCanvas::setPixel(int x, int y, TTexColor color)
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
