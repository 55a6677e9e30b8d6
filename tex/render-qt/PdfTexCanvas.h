#pragma once

#include "tex/render-qt/QtTexCanvas.h"
#include "tex/render/TexCanvas.h"

#include <QFont>
#include <QPainter>

#include <map>

namespace quotaro {

// Which colours a formula is printed in: those of the screen, or darker tones
// of the same hues, since the trainer's light colours vanish on white paper.
enum class TDruckfarben { Bildschirm, Dunkel };

// The colour as it is printed: unchanged for the screen; otherwise, if it is
// too light to read on white, the same hue and saturation made darker until
// it stands out from white by 5:1.
TTexRGB Druckfarbe(TTexRGB farbe, TDruckfarben farben);

// The canvas on a QPainter of any device, meant for a QPdfWriter: text goes
// out as text in the faces of the face registry (so a PDF embeds them and
// its text can be selected), rectangles and lines as vector paths. The
// painter's transform maps the logical pixels of the layout to the device,
// so a page keeps the layout's positions at any resolution. A raster of the
// same logical size receives the same drawing, so that the few routines that
// read back pixels (stretched brackets, smoothed lines) find what they would
// find on screen.
class TPdfTexCanvas : public TTexCanvas {
public:
    // Draws into the painter's current transform, from (0, 0) to
    // (width, height) in logical pixels; the painter must outlive the canvas.
    TPdfTexCanvas(QPainter& painter, int width, int height, TTexRGB background, TDruckfarben farben);

    int width() const override { return FRaster.width(); }
    int height() const override { return FRaster.height(); }
    void resize(int width, int height, TTexRGB background) override;
    void fill(TTexRGB background) override;

    void fillRect(int x1, int y1, int x2, int y2, TTexRGB color) override;
    void drawRectOutline(int x1, int y1, int x2, int y2, TTexRGB color) override;
    void drawPolyline(std::span<const TTexPoint> points, int penWidth, TTexRGB color) override;
    void drawText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias) override;
    void drawTextClipped(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, bool antialias,
                         int rowFrom, int rowTo) override;

    TTexRGB pixel(int x, int y) const override { return FRaster.pixel(x, y); }
    void setPixel(int x, int y, TTexRGB color) override;

private:
    void paintText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color, const QRectF* clip);
    void paintBox(long long x1, long long y1, long long x2, long long y2, TTexRGB color);
    // Text and strokes in the chosen colours; a wide filled area (a block's
    // background) keeps its colour, since text is drawn on it.
    TTexRGB ink(TTexRGB color) const { return Druckfarbe(color, FFarben); }

    QPainter& FPainter;
    TQtTexCanvas FRaster;
    TDruckfarben FFarben;
    std::map<TTexFont, QFont> FFonts;
};

} // namespace quotaro
