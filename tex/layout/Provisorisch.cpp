#include "TexLayout.h"

// Placeholder constructs until the real ones land: each part is laid out as
// a plain group so that formulas with them still measure and draw.
namespace quotaro {
namespace {

int teileAlsGruppen(TTexLayout& L, TTexLine& line, int i, int bis)
{
    int j = i + 1;
    while (j <= bis && j <= L.F.high()) {
        if (L.F.isTypAtIndex(ttBegin, j) || L.F.isTypAtIndex(ttLeft, j)) {
            const int end = L.F.atom(j).FLink;
            if (end <= j)
                break;
            const TTexBox b = L.CalcOrShowBlock(j, end, line.x0 + line.u, line.visible, line.s, line.y);
            if (!L.drawing())
                line.take(b);
            line.u += b.width;
            j = end + 1;
        } else {
            break;
        }
    }
    line.scriptsStartHere();
    return j - 1;
}

} // namespace

int LayoutRoot(TTexLayout& L, TTexLine& line, int i) { return teileAlsGruppen(L, line, i, L.F.high()); }
int LayoutBrackets(TTexLayout& L, TTexLine& line, int i)
{
    const int end = L.F.atom(i).FLink;
    const TTexBox b = L.CalcOrShowBlock(i, end, line.x0 + line.u, line.visible, line.s, line.y);
    if (!L.drawing())
        line.take(b);
    line.u += b.width;
    line.scriptsStartHere();
    return end;
}
int LayoutFraction(TTexLayout& L, TTexLine& line, int i) { return teileAlsGruppen(L, line, i, L.F.high()); }
int LayoutScript(TTexLayout& L, TTexLine& line, int i) { return teileAlsGruppen(L, line, i, i + 1); }
int LayoutLined(TTexLayout& L, TTexLine& line, int i) { return teileAlsGruppen(L, line, i, i + 1); }

} // namespace quotaro
