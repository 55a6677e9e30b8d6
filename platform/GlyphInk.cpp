/*
 * Paints a text in black onto a white off-screen image and scans each pixel for the box the ink
 * covers. The result is given relative to the font's cell and the origin, so the margin round the
 * cell cancels out.
 */
#include "platform/GlyphInk.h"

#include "platform/TextDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace quotaro {

TGlyphInk MeasureGlyphInk(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    const int height = fm.height();
    const int ascent = fm.ascent();
    const int advance = fm.horizontalAdvance(text);

    // Ink may reach beyond the cell and the advance (accents, italic
    // overhangs, Symbol pieces); one cell height on every side holds it.
    const int margin = std::max(height, 1);
    const int originX = margin;
    const int cellTop = margin;
    const int baseline = cellTop + ascent;
    QImage image(std::max(advance, 0) + 2 * margin, height + 2 * margin, QImage::Format_RGB32);
    const QRgb paper = qRgb(255, 255, 255);
    image.fill(paper);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        DrawTextAtBaseline(painter, font, Qt::black, originX, baseline, text);
    }

    // Start values lie outside the image, so the first ink pixel replaces all four; bottom still
    // at -1 means no ink.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == paper)
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }

    TGlyphInk ink;
    if (bottom < 0) {
        ink.exactWidth = advance;
        return ink;
    }
    ink.inked = true;
    ink.overFree = top - cellTop;
    ink.underFree = cellTop + height - 1 - bottom;
    ink.leftFree = left - originX;
    // With origin 20, advance 10 and ink in columns 21 to 31, leftFree is 1, rightFree 30 - 32 =
    // -2 and exactWidth 11; together they give the advance again.
    ink.rightFree = originX + advance - (right + 1);
    ink.exactWidth = right - left + 1;
    return ink;
}

} // namespace quotaro
