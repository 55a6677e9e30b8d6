#include "tex/render-qt/QtTexCanvas.h"
#include "support/Zahltext.h"

#include "platform/FaceRegistry.h"
#include "support/Errors.h"

#include "support/Utf8.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPen>
#include <QPolygonF>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <unordered_map>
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

// The glyphs of one font handle: the face that draws them and, per
// character, its glyph index and its advance as the text was measured (the
// registry's font in the measured quality), each looked up once.
class TGlyphFace {
public:
    struct TGlyph {
        quint32 index = 0;
        int advance = 0;
    };

    explicit TGlyphFace(const TTexFont& font)
        : raw(TFaceRegistry::instance().rawFont(font.face, font.bold, font.italic, font.pixelSize)),
          metrics(
              TFaceRegistry::instance().fontInPixels(font.face, font.bold, font.italic, font.pixelSize, font.antialias))
    {
    }

    const TGlyph& glyph(char32_t c)
    {
        if (c < latin.size()) {
            if (!latinKnown[c]) {
                latin[c] = lookUp(c);
                latinKnown[c] = true;
            }
            return latin[c];
        }
        const auto known = other.find(c);
        if (known != other.end())
            return known->second;
        return other.emplace(c, lookUp(c)).first->second;
    }

    const QRawFont raw;

private:
    TGlyph lookUp(char32_t c) const
    {
        const QString s = QString::fromUcs4(&c, 1);
        TGlyph g;
        int count = 1;
        if (!raw.glyphIndexesForChars(s.constData(), static_cast<int>(s.size()), &g.index, &count) || count != 1)
            g.index = 0;
        g.advance = metrics.horizontalAdvance(s);
        return g;
    }

    const QFontMetrics metrics;
    std::array<TGlyph, 256> latin{};
    std::array<bool, 256> latinKnown{};
    std::unordered_map<char32_t, TGlyph> other;
};

namespace {

// The glyph tables of the thread (a QRawFont belongs to the thread that made
// it), shared by all its canvases: a formula uses few fonts, and every
// canvas of a window draws the same ones.
std::shared_ptr<TGlyphFace> glyphFace(const TTexFont& font)
{
    // A caller passing ever new fonts only starts the table over.
    constexpr std::size_t most = 256;
    thread_local std::map<TTexFont, std::shared_ptr<TGlyphFace>> faces;
    const auto known = faces.find(font);
    if (known != faces.end())
        return known->second;
    if (faces.size() >= most)
        faces.clear();
    return faces.emplace(font, std::make_shared<TGlyphFace>(font)).first->second;
}

} // namespace

TQtTexCanvas::TQtTexCanvas(qreal devicePixelRatio)
    : FRatio(std::isfinite(devicePixelRatio) && devicePixelRatio >= 1.0 ? devicePixelRatio : 1.0)
{
}

TQtTexCanvas::~TQtTexCanvas() { finish(); }

TQtTexCanvas::TQtTexCanvas(const TQtTexCanvas& other)
    : TTexCanvas(other),
      FImage(other.image()),
      FRatio(other.FRatio),
      FWidth(other.FWidth),
      FHeight(other.FHeight),
      FBackground(other.FBackground)
{
}

TQtTexCanvas& TQtTexCanvas::operator=(const TQtTexCanvas& other)
{
    if (this == &other)
        return *this;
    finish();
    FImage = other.image();
    FRatio = other.FRatio;
    FWidth = other.FWidth;
    FHeight = other.FHeight;
    FBackground = other.FBackground;
    return *this;
}

const QImage& TQtTexCanvas::image() const
{
    finish();
    return FImage;
}

QPainter& TQtTexCanvas::painter() const
{
    if (!FPainter.isActive())
        FPainter.begin(&FImage);
    return FPainter;
}

void TQtTexCanvas::drawRun() const
{
    if (FRunGlyphs.isEmpty())
        return;
    {
        QGlyphRun run;
        run.setRawFont(FRunFace->raw);
        run.setGlyphIndexes(FRunGlyphs);
        run.setPositions(FRunPositions);
        QPainter& p = painter();
        p.setPen(toQColor(FRunColor));
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    // The run no longer shares the lists, so they keep their memory.
    FRunGlyphs.clear();
    FRunPositions.clear();
}

void TQtTexCanvas::finish() const
{
    drawRun();
    if (FPainter.isActive())
        FPainter.end();
}

namespace {

int deviceLength(int logical, qreal ratio)
{
    return static_cast<int>(std::clamp<long long>(std::llround(logical * ratio), INT_MIN, INT_MAX));
}

} // namespace

bool TQtTexCanvas::fits(int width, int height, qreal devicePixelRatio)
{
    if (width <= 0 || height <= 0)
        return true;
    const long long w = deviceLength(width, devicePixelRatio), h = deviceLength(height, devicePixelRatio);
    // QPainter's rasterizer works only within 16-bit coordinates, and the
    // picture of a formula has no business being larger than that.
    return w <= MaxDeviceSide && h <= MaxDeviceSide && w * h <= MaxDevicePixels;
}

int TQtTexCanvas::toDevice(int logical) const { return deviceLength(logical, FRatio); }

QImage TQtTexCanvas::newPicture(int width, int height, TTexRGB background) const
{
    if (width <= 0 || height <= 0)
        return {};
    if (!fits(width, height, FRatio))
        throw Exception("Error in TQtTexCanvas.resize: a picture of " + GanzzahlText(width) + " x "
                        + GanzzahlText(height) + " pixels is too large");
    QImage next(toDevice(width), toDevice(height), QImage::Format_RGB32);
    if (next.isNull())
        throw Exception("Error in TQtTexCanvas.resize: no memory for a picture of " + GanzzahlText(width) + " x "
                        + GanzzahlText(height) + " pixels");
    next.setDevicePixelRatio(FRatio);
    next.fill(toQColor(background));
    return next;
}

void TQtTexCanvas::resize(int width, int height, TTexRGB background)
{
    width = std::max(0, width);
    height = std::max(0, height);
    finish();
    // A picture of the same size has no new area and is kept, not copied.
    if (width == FWidth && height == FHeight) {
        FBackground = background;
        return;
    }
    QImage next = newPicture(width, height, background);
    if (!next.isNull() && !FImage.isNull()) {
        QPainter p(&next);
        p.drawImage(QPoint(0, 0), FImage);
    }
    FImage = std::move(next);
    FWidth = width;
    FHeight = height;
    FBackground = background;
}

void TQtTexCanvas::clear(int width, int height, TTexRGB background)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == FWidth && height == FHeight) {
        finish();
        fill(background);
        return;
    }
    QImage next = newPicture(width, height, background);
    finish();
    FRunGlyphs.clear();
    FRunPositions.clear();
    FImage = std::move(next);
    FWidth = width;
    FHeight = height;
    FBackground = background;
}

void TQtTexCanvas::fill(TTexRGB background)
{
    FBackground = background;
    // What was collected would land on the new background.
    FRunGlyphs.clear();
    FRunPositions.clear();
    if (!FImage.isNull())
        FImage.fill(toQColor(background));
}

void TQtTexCanvas::fillBox(long long x1, long long y1, long long x2, long long y2, const QColor& color) const
{
    const QRect r = onCanvas(x1, y1, x2, y2, FWidth, FHeight);
    if (!r.isEmpty())
        painter().fillRect(r, color);
}

void TQtTexCanvas::fillRect(int x1, int y1, int x2, int y2, TTexRGB color)
{
    if (FImage.isNull())
        return;
    drawRun();
    fillBox(x1, y1, x2, y2, toQColor(color));
}

void TQtTexCanvas::drawRectOutline(int x1, int y1, int x2, int y2, TTexRGB color)
{
    if (FImage.isNull() || x1 == x2 || y1 == y2)
        return;
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    drawRun();
    const QColor c = toQColor(color);
    fillBox(left, top, right, top + 1, c);
    fillBox(left, bottom - 1, right, bottom, c);
    fillBox(left, top, left + 1, bottom, c);
    fillBox(right - 1, top, right, bottom, c);
}

void TQtTexCanvas::drawPolyline(std::span<const TTexPoint> points, int penWidth, TTexRGB color)
{
    if (FImage.isNull() || points.size() < 2)
        return;
    drawRun();
    QPainter& painter = this->painter();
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
            fillBox(1LL * a.x + step, a.y, 1LL * b.x + step, 1LL * a.y + 1, c);
        } else if (a.x == b.x) {
            fillBox(a.x, 1LL * a.y + step, 1LL * a.x + 1, 1LL * b.y + step, c);
        } else {
            painter.drawLine(QPointF(a.x + shift, a.y + shift), QPointF(b.x + shift, b.y + shift));
        }
    }
}

void TQtTexCanvas::collect(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color)
{
    if (!FLastFace || !(font == FLastFont)) {
        FLastFace = glyphFace(font);
        FLastFont = font;
    }
    if (FRunFace != FLastFace || FRunColor != color) {
        drawRun();
        FRunFace = FLastFace;
        FRunColor = color;
    }
    // Each glyph at the sum of the measured advances before it: the widths
    // of the layout, with no shaping here.
    qreal pen = x;
    const qreal baseline = y;
    const auto place = [&](char32_t c) {
        const TGlyphFace::TGlyph& g = FLastFace->glyph(c);
        FRunGlyphs.append(g.index);
        FRunPositions.append(QPointF(pen, baseline));
        pen += g.advance;
    };
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80) {
        place(static_cast<unsigned char>(text[0]));
        return;
    }
    // Broken UTF-8 is drawn as Qt reads it, with replacement characters.
    if (!DecodeUtf8(text, FChars)) {
        const QList<uint> chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
        FChars.assign(chars.begin(), chars.end());
    }
    for (const char32_t c : FChars)
        place(c);
}

void TQtTexCanvas::drawText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool)
{
    if (FImage.isNull() || text.empty())
        return;
    collect(x, y, text, font, color);
}

void TQtTexCanvas::drawTextClipped(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool,
                                   int rowFrom, int rowTo)
{
    if (FImage.isNull() || text.empty() || rowTo <= rowFrom)
        return;
    drawRun();
    collect(x, y, text, font, color);
    QPainter& p = painter();
    p.setClipRect(QRect(0, rowFrom, FWidth, rowTo - rowFrom));
    drawRun();
    p.setClipping(false);
}

TTexRGB TQtTexCanvas::pixel(int x, int y) const
{
    if (!contains(x, y))
        return FBackground;
    drawRun();
    return fromQColor(QColor(FImage.pixel(toDevice(x), toDevice(y))));
}

void TQtTexCanvas::setPixel(int x, int y, TTexRGB color)
{
    if (!contains(x, y))
        return;
    drawRun();
    const QRgb rgb = toQColor(color).rgb();
    const int right = std::min(FImage.width(), std::max(toDevice(x) + 1, toDevice(x + 1)));
    const int bottom = std::min(FImage.height(), std::max(toDevice(y) + 1, toDevice(y + 1)));
    for (int dy = toDevice(y); dy < bottom; ++dy)
        for (int dx = toDevice(x); dx < right; ++dx)
            FImage.setPixel(dx, dy, rgb);
}

} // namespace quotaro
