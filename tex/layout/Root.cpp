/*
 * Lays out a root in two passes over the same atom. Measuring takes the radicand's box, stores the
 * sign's offsets and widths in the root atom and enlarges the line's box; drawing reads them back,
 * so it must come second. Offsets count from the baseline and are negative above it. Both passes
 * move line.u by the same sum of widths.
 */
#include "tex/layout/intern/ConstructParts.h"

#include <algorithm>

namespace quotaro {

namespace {

struct TRootGaps {
    int innerLeft, innerRight, outer, stroke;
};

TRootGaps rootGaps(const TTexLayout& L, int s)
{
    const int h = L.H(s);
    return {TTexLayout::C(TTexLayout::X(h, L.F.HORIZ_INNERER_LINKER_WURZEL_ABSTAND)),
            TTexLayout::C(TTexLayout::X(h, L.F.HORIZ_INNERER_RECHTER_WURZEL_ABSTAND)),
            TTexLayout::C(TTexLayout::X(h, L.F.HORIZ_AEUSSERER_WURZEL_ABSTAND)), StrokeWidth(L, s)};
}

void measureRoot(TTexLayout& L, TTexLine& line, TTexSqrt& root, int begin, int end, const TRootGaps& g)
{
    const TTexLayoutParameter& F = L.F;
    const int h = L.H(line.s);
    TTexBox r = L.CalcOrShowBlock(begin, end, 0, line.visible, line.s, line.y);
    r.ascent = std::max(r.ascent, F.fontVariable.getAscent(line.s));

    const int overTop = std::max(2, TTexLayout::C(TTexLayout::X(h, F.VERT_OBERER_WURZEL_UEBERHANG)));
    const int underBottom = std::max(2, TTexLayout::C(TTexLayout::X(h, F.VERT_UNTERER_WURZEL_UEBERHANG)));
    // The top never sits lower than the tallest letter's ink requires, so low letters get the same
    // top as high ones. With a tallest letter of 14, radicand ink of 9 and overTop 2 it is -16.
    root.FdyWurzelTop = -std::max(F.fontVariable.getMaxLetterExactAscent(line.s), r.exactAscent) - overTop;
    root.FdyWurzelBottom = std::max(r.exactDescent, 0) + underBottom;
    const int signHeight = root.FdyWurzelBottom - root.FdyWurzelTop;
    root.FdyWurzelExpLine = root.FdyWurzelTop + TTexLayout::R(TTexLayout::X(signHeight, F.VERT_WURZELEXP_LINE));

    // The sign keeps a drawable shape however small the font.
    root.FSqrtSignWidth = TTexLayout::C(TTexLayout::X(h, F.BREITE_WURZELZEICHEN));
    if (root.FSqrtSignWidth <= 4)
        root.FSqrtSignWidth = 5;
    // Integer division: a sign width of 12 gives 4, while the smallest width, 5, gives 1 and is
    // raised to 3.
    root.FExponentWidth = root.FSqrtSignWidth / 3;
    if (root.FExponentWidth <= 2)
        root.FExponentWidth = 3;
    root.FRadikandWidth = r.width;

    root.FWidth = g.outer + root.FExponentWidth + root.FSqrtSignWidth + g.innerLeft + r.width + g.innerRight + g.outer;
    root.FAscent = r.ascent + overTop + g.stroke;
    root.FDescent = r.descent + underBottom;
    root.FExactAscent = r.exactAscent + overTop + g.stroke;
    root.FExactDescent = r.exactDescent + underBottom;
    line.take(root);
    line.u += root.FWidth;
}

void drawRoot(TTexLayout& L, TTexLine& line, const TTexSqrt& root, int begin, int end, const TRootGaps& g)
{
    const int e = root.FExponentWidth;
    const int w = root.FSqrtSignWidth;
    // The bar's centre is raised by half its stroke, rounded up: a stroke of 3 puts it 2 pixels
    // above FdyWurzelTop.
    const int top = root.FdyWurzelTop - (g.stroke + 1) / 2;
    const int x = line.x0 + line.u + g.outer;
    const int y = line.y;
    const TTexRGB color = L.color;
    if (line.visible) {
        const TTexPoint sign[] = {
            {x, y + root.FdyWurzelExpLine},
            {x + e, y + root.FdyWurzelExpLine},
            {x + e + w / 2, y + root.FdyWurzelBottom},
            {x + e + w, y + top},
            {x + e + w + root.FRadikandWidth + g.innerLeft + g.innerRight, y + top},
        };
        L.canvas->drawPolyline(sign, g.stroke, color);
    }
    // Walked even when the line is invisible, since a colour atom inside can switch visibility
    // back on. It can also change L.color, hence the copy put back afterwards.
    L.CalcOrShowBlock(begin, end, x + e + w + g.innerLeft, line.visible, line.s, y);
    L.color = color;
    line.u += g.outer + e + w + root.FRadikandWidth + g.innerLeft + g.innerRight + g.outer;
}

} // namespace

// The radicand is the block the root atom links to; a root index before it
// is skipped.
int LayoutRoot(TTexLayout& L, TTexLine& line, int i)
{
    auto& root = static_cast<TTexSqrt&>(L.A.atom(i));
    const int begin = root.FLink;
    const int end = BlockEnd(L, begin);
    const TRootGaps g = rootGaps(L, line.s);
    if (L.drawing())
        drawRoot(L, line, root, begin, end, g);
    else
        measureRoot(L, line, root, begin, end, g);
    line.scriptsStartHere();
    return end;
}

} // namespace quotaro
