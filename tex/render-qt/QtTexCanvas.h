#pragma once

#include "tex/render/TexCanvas.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>

#include <memory>
#include <string>

namespace quotaro {

// A typesetter colour as Qt takes it, and back.
inline QColor toQColor(TTexRGB c) { return QColor(texRed(c), texGreen(c), texBlue(c)); }
inline TTexRGB fromQColor(const QColor& c) { return texRgb(c.red(), c.green(), c.blue()); }

class TGlyphFace;

// The canvas on a QImage drawn with QPainter. Geometry stays in logical
// pixels while the image holds devicePixelRatio device pixels for each, so a
// formula stays sharp on a high-density screen.
//
// Text is drawn as prepared glyphs (glyph indices and advances looked up
// once per face, size and character), anti-aliased in grey-scale and fully
// hinted whatever the quality asked for: that is the platform's default (a
// desktop that turns anti-aliasing off in fontconfig gets plain pixels), and
// the asked-for quality only chose the widths the text was measured with.
// Texts that follow each other in one font and colour are collected and
// drawn as one glyph run, at the latest before anything else is drawn or a
// pixel or the picture is read.
class TQtTexCanvas : public TTexCanvas {
public:
    // Largest picture, in device pixels per side and in all.
    static constexpr long long MaxDeviceSide = 32767;
    static constexpr long long MaxDevicePixels = 1LL << 26;

    // Whether a picture of this logical size at this density stays within
    // the limits above; an empty size always does.
    static bool fits(int width, int height, qreal devicePixelRatio);

    explicit TQtTexCanvas(qreal devicePixelRatio = 1.0);
    ~TQtTexCanvas() override;
    // A copy holds the picture with everything drawn so far.
    TQtTexCanvas(const TQtTexCanvas& other);
    TQtTexCanvas& operator=(const TQtTexCanvas& other);

    // The picture with everything drawn so far.
    const QImage& image() const;
    qreal devicePixelRatio() const { return FRatio; }

    int width() const override { return FWidth; }
    int height() const override { return FHeight; }
    // A picture beyond the limits above raises a general error and leaves the
    // canvas as it was.
    void resize(int width, int height, TTexRGB background) override;
    // New size with all of it in the background colour: the picture is
    // filled once and nothing of it is kept or copied. Limits as for resize.
    void clear(int width, int height, TTexRGB background) override;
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
    // Adds the glyphs of a text to the collected run (a new run for another
    // font or colour).
    void collect(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color);
    // Draws the collected run, if any.
    void drawRun() const;
    // The painter on the picture, begun when first needed.
    QPainter& painter() const;
    // Draws the collected run and ends the painter, so that the picture may
    // be shared, replaced or written pixel by pixel.
    void finish() const;
    int toDevice(int logical) const;
    // A picture of the size in the background colour, or a null one for an
    // empty size; raises beyond the limits.
    QImage newPicture(int width, int height, TTexRGB background) const;
    void fillBox(long long x1, long long y1, long long x2, long long y2, const QColor& color) const;

    // Drawing is deferred: the run waits and the painter stays open until the
    // picture is read, which a const reader may cause.
    mutable QImage FImage;
    mutable QPainter FPainter;
    qreal FRatio;
    int FWidth = 0;
    int FHeight = 0;
    TTexRGB FBackground = 0;

    // The run being collected: its face,
    // colour, glyphs and their baseline positions.
    mutable std::shared_ptr<TGlyphFace> FRunFace;
    mutable TTexRGB FRunColor = 0;
    mutable QList<quint32> FRunGlyphs;
    mutable QList<QPointF> FRunPositions;
    // The face of the last text, to skip the table's lookup for the next.
    std::shared_ptr<TGlyphFace> FLastFace;
    TTexFont FLastFont;
    std::u32string FChars; // the characters of the text being collected
};

} // namespace quotaro
