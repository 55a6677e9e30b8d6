#pragma once

#include "tex/render/TexColor.h"
#include "tex/render/TexFont.h"

#include <span>
#include <string>

namespace quotaro {

struct TTexPoint {
    int x = 0;
    int y = 0;
};

// The surface a formula is drawn on: a buffer of 8-bit red, green and blue
// channels. All coordinates are logical pixels; rectangles and row ranges
// include their first and exclude their last row and column. Nothing outside
// the buffer is ever read or written.
class TTexCanvas {
public:
    virtual ~TTexCanvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // New size; what lay inside the old size stays, new area gets
    // `background`, which also becomes the colour read outside the buffer.
    virtual void resize(int width, int height, TTexRGB background) = 0;
    // The whole buffer in one colour, which becomes the background.
    virtual void fill(TTexRGB background) = 0;
    // New size with all of it in the background colour, as resize and fill
    // together; a canvas that need not keep the old picture does it at once.
    virtual void clear(int width, int height, TTexRGB background)
    {
        resize(width, height, background);
        fill(background);
    }

    // Solid rectangle without outline, columns x1..x2-1 and rows y1..y2-1.
    virtual void fillRect(int x1, int y1, int x2, int y2, TTexRGB color) = 0;
    // One-pixel outline along the edge of the same rectangle, inside it.
    virtual void drawRectOutline(int x1, int y1, int x2, int y2, TTexRGB color) = 0;

    // Solid pen of the given width through the points, each segment joined to
    // the next. Wider pens are centred on the path with round ends and joins;
    // width 1 covers each segment from its first point up to, not including,
    // its last.
    virtual void drawPolyline(std::span<const TTexPoint> points, int penWidth, TTexRGB color) = 0;

    // UTF-8 text with the left end of its baseline at (x, y), transparent
    // background. Anti-aliased (grey-scale) when asked, otherwise in the
    // quality the font itself asks for.
    virtual void drawText(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color,
                          bool antialias) = 0;
    // The same, changing only rows rowFrom..rowTo-1 (across the whole width).
    virtual void drawTextClipped(int x, int y, const std::string& text, const TTexFont& font, TTexRGB color,
                                 bool antialias, int rowFrom, int rowTo) = 0;

    // Outside the buffer: the background, and writing changes nothing.
    virtual TTexRGB pixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, TTexRGB color) = 0;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    void drawLine(int x1, int y1, int x2, int y2, int penWidth, TTexRGB color)
    {
        const TTexPoint points[] = {{x1, y1}, {x2, y2}};
        drawPolyline(points, penWidth, color);
    }
};

} // namespace quotaro
