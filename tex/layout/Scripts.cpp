#include "tex/layout/intern/ConstructParts.h"

#include <algorithm>

namespace quotaro {

namespace {

// Superscript: its bottom line lies r above the baseline.
void superscript(TTexLayout& L, TTexLine& line, int begin, int end, int n, int gap)
{
    TTexAtom& b = L.A.atom(begin);
    line.xh += gap;
    const double raise = L.F.VERT_ABSTAND_GRUNDLINIE_ZU_HOCHSTELLUNGSBOTTOMLINIE;
    const int r = std::max(4, TTexLayout::C(TTexLayout::X(L.H(line.s), raise)));
    const TTexBox box = L.CalcOrShowBlock(begin, end, line.x0 + line.xh, line.visible, n, line.y - r - b.FDescent);
    if (!L.drawing()) {
        StoreBox(b, box);
        line.A = std::max(line.A, b.FAscent + b.FDescent + r);
        line.XA = std::max(line.XA, b.FDescent + b.FExactAscent + r);
    }
    line.xh += b.FWidth;
}

// Subscript: its top line lies r above the baseline, r measured on the text
// font's real cell height.
void subscript(TTexLayout& L, TTexLine& line, int begin, int end, int n, int gap)
{
    TTexAtom& b = L.A.atom(begin);
    line.xt += gap;
    L.F.fontText.FSize = line.s;
    const int c = FontCellHeight(L.F.fontText);
    const int r = std::max(4, TTexLayout::R(TTexLayout::X(c, L.F.VERT_ABSTAND_GRUNDLINIE_ZU_TIEFSTELLUNGSTOPLINIE)));
    const TTexBox box = L.CalcOrShowBlock(begin, end, line.x0 + line.xt, line.visible, n, line.y - r + b.FAscent);
    if (!L.drawing()) {
        StoreBox(b, box);
        line.D = std::max(line.D, b.FAscent + b.FDescent - r);
        line.XD = std::max(line.XD, b.FAscent + b.FExactDescent - r);
    }
    line.xt += b.FWidth;
}

} // namespace

// The script is the block right after the script atom. Superscript and
// subscript of one base both start at the base's end; the line goes on after
// the wider of the two.
int LayoutScript(TTexLayout& L, TTexLine& line, int i)
{
    const TTexLayoutParameter& F = L.F;
    const int begin = i + 1;
    const int end = BlockEnd(L, begin);
    const int gap = TTexLayout::R(TTexLayout::X(L.dreiViertel(line.s), F.HORIZ_ABSTAND_BASIS_ZU_HOCHTIEFSTELLUNG));
    const int scaled = TTexLayout::R(TTexLayout::X(line.s, F.PERC_FONTSIZE_HOCHTIEFSTELLUNG));
    const int n = std::max(F.MIN_FONTSIZE_HOCHTIEFSTELLUNG, scaled);
    const TTexRGB color = L.color;
    if (L.A.atom(i).FTyp == ttHoch)
        superscript(L, line, begin, end, n, gap);
    else
        subscript(L, line, begin, end, n, gap);
    L.color = color;
    line.u = std::max(line.xh, line.xt);
    return end;
}

} // namespace quotaro
