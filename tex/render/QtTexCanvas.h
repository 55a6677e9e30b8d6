#pragma once

#include "TexCanvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <array>
#include <map>

namespace quotaro {

// A typesetter colour as Qt takes it, and back.
inline QColor toQColor(TTexRGB c) { return QColor(texRed(c), texGreen(c), texBlue(c)); }
inline TTexRGB fromQColor(const QColor& c) { return texRgb(c.red(), c.green(), c.blue()); }

// The canvas on a QImage drawn with QPainter. Geometry stays in logical
// pixels while the image holds devicePixelRatio device pixels for each, so a
// formula stays sharp on a high-density screen.
class TQtTexCanvas : public TTexCanvas {
public:
    // Largest picture, in device pixels per side and in all.
    static constexpr long long MaxDeviceSide = 32767;
    static constexpr long long MaxDevicePixels = 1LL << 26;

    explicit TQtTexCanvas(qreal devicePixelRatio = 1.0);

    const QImage& image() const { return FImage; }
    qreal devicePixelRatio() const { return FRatio; }

    int width() const override { return FWidth; }
    int height() const override { return FHeight; }
    // A picture beyond the limits above raises a general error and leaves the
    // canvas as it was.
    void resize(int width, int height, TTexRGB background) override;
    void fill(TTexRGB background) override;

    void fillRect(int x1, int y1, int x2, int y2, TTexRGB color) override;
    void drawRectOutline(int x1, int y1, int x2, int y2, TTexRGB color) override;
    void drawPolyline(std::span<const TTexPoint> points, int penWidth, TTexRGB color) override;
    void drawText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias) override;
    void drawTextClipped(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias,
                         int rowFrom, int rowTo) override;

    // A logical pixel reads as the device pixel at its top left corner and is
    // written as the whole block of device pixels it covers.
    TTexRGB pixel(int x, int y) const override;
    void setPixel(int x, int y, TTexRGB color) override;

private:
    void paintText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias,
                   const QRect* clip);
    // The QFont of a handle in the quality it is drawn in; made once, since
    // making one costs more than drawing a short text with it.
    const QFont& qfont(const TTexFont& font, bool antialias);
    int toDevice(int logical) const;
    void fillBox(QPainter& painter, long long x1, long long y1, long long x2, long long y2, const QColor& color) const;

    QImage FImage;
    qreal FRatio;
    int FWidth = 0;
    int FHeight = 0;
    TTexRGB FBackground = 0;
    // Per drawing quality: without and with the anti-aliasing asked for.
    std::array<std::map<TTexFont, QFont>, 2> FFonts;
};

} // namespace quotaro
