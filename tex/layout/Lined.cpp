#include "tex/layout/intern/ConstructParts.h"

#include "tex/render/WuLine.h"

#include <algorithm>

namespace quotaro {

namespace {

// Measures the content, places the line against its ink and widens the
// content's box by the line.
void measureLined(TTexLayout& L, TTexLine& line, TTexLined& lined, int begin, int end)
{
    const TTexLayoutParameter& F = L.F;
    const int h = L.H(line.s);
    const int k = StrokeWidth(L, line.s);
    const int d = TTexLayout::R(TTexLayout::X(h, F.VERT_ABSTAND_UNTERSTREICHUNG));
    const int wmin = TTexLayout::R(TTexLayout::X(h, F.HORIZ_MINDESTBREITE_UNTERUEBERSTREICHUNG));
    TTexBox c = L.CalcOrShowBlock(begin, end, 0, line.visible, line.s, line.y);

    int dx = c.width < wmin ? (wmin - c.width) / 2 : -(k / 2);
    switch (lined.FTyp) {
    case ttOverline:
        lined.FdyLineToNormalBase = -c.exactAscent - d;
        lined.FdySecondLineToLine = 0;
        c.exactAscent = k / 2 - lined.FdyLineToNormalBase;
        c.ascent = std::max(c.ascent, c.exactAscent);
        break;
    case ttUnderline:
        lined.FdyLineToNormalBase = c.exactDescent + d;
        lined.FdySecondLineToLine = 0;
        c.exactDescent = lined.FdyLineToNormalBase + k / 2;
        c.descent = std::max(c.descent, c.exactDescent);
        break;
    case ttDoubleUnderline:
    case ttBoldUnderline:
        lined.FdyLineToNormalBase = c.exactDescent + d;
        lined.FdySecondLineToLine = d;
        c.exactDescent = lined.FdyLineToNormalBase + d + k / 2;
        c.descent = std::max(c.descent, c.exactDescent);
        break;
    default:
        // Strike-out: from d below the ink at the left to d above it at the
        // right; the end is counted from the start like a second line, so
        // content reaching below the baseline still gets struck through to
        // its top.
        lined.FdyLineToNormalBase = c.exactDescent + d;
        lined.FdySecondLineToLine = -c.exactAscent - d - lined.FdyLineToNormalBase;
        dx = 0;
        c.exactDescent = lined.FdyLineToNormalBase;
        c.exactAscent = -(lined.FdyLineToNormalBase + lined.FdySecondLineToLine);
        c.ascent = std::max(c.ascent, c.exactAscent);
        c.descent = std::max(c.descent, c.exactDescent);
        break;
    }
    lined.FdxFromBlockBorder = dx;

    auto& b = static_cast<TTexBegin&>(L.A.atom(begin));
    b.FAscent = c.ascent;
    b.FExactAscent = c.exactAscent;
    b.FBlockDescent = c.descent;
    b.FBlockExactDescent = c.exactDescent;
    line.take(c.ascent, c.descent, c.exactAscent, c.exactDescent);
}

void drawLines(TTexLayout& L, const TTexLine& line, const TTexLined& lined, int width, TTexRGB color)
{
    const int x = line.x0 + line.u;
    const int y = line.y + lined.FdyLineToNormalBase;
    const int dx = lined.FdxFromBlockBorder;
    const int dy2 = lined.FdySecondLineToLine;
    TTexCanvas& canvas = *L.canvas;
    switch (lined.FTyp) {
    case ttBoldUnderline:
        canvas.fillRect(x - dx, y, x + width + dx, y + dy2 + 1, color);
        break;
    case ttCrossout:
        DrawWuLine(canvas, x - std::min(dx, 0), y, x + width + std::min(dx, 0), y + dy2, color);
        break;
    default: {
        const int k = StrokeWidth(L, line.s);
        canvas.drawLine(x - dx, y, x + width + dx, y, k, color);
        if (dy2 != 0)
            canvas.drawLine(x - dx, y + dy2, x + width + dx, y + dy2, k, color);
        break;
    }
    }
}

} // namespace

// Over-, under-, double and bold underline and strike-out: the content is the
// block right after the atom; the line spans the content's first line.
int LayoutLined(TTexLayout& L, TTexLine& line, int i)
{
    auto& lined = static_cast<TTexLined&>(L.A.atom(i));
    const int begin = i + 1;
    const int end = BlockEnd(L, begin);
    if (L.drawing()) {
        const TTexRGB color = L.color;
        L.CalcOrShowBlock(begin, end, line.x0 + line.u, line.visible, line.s, line.y);
        L.color = color;
        const int width = L.A.atom(begin).FWidth;
        if (line.visible && width > 0)
            drawLines(L, line, lined, width, color);
    } else {
        measureLined(L, line, lined, begin, end);
    }
    line.u += L.A.atom(begin).FWidth;
    line.scriptsStartHere();
    return end;
}

} // namespace quotaro
