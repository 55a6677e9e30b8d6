/*
 * Lays out a fraction in two passes over the same atoms. LayoutFraction finds the ranges of both
 * parts, their font size and the space around them, then measures or draws as the layout's mode
 * asks. Measuring stores each part's box and the two baseline distances in the atoms; drawing
 * reads them back, so it needs a measuring at the same size before it. Both passes move the line
 * on by the same width.
 */
#include "tex/layout/intern/ConstructParts.h"

#include <algorithm>

namespace quotaro {

namespace {

// Atom indices of the two parts; each end is the part's last atom, not one past it.
struct TFractionParts {
    int numBegin, numEnd, denBegin, denEnd;
};

int fractionSize(const TTexLayoutParameter& F, TTexAtomTyp typ, int s)
{
    const double perc = typ == ttFrac ? F.PERC_FONTSIZE_FRAC : F.PERC_FONTSIZE_TFRAC;
    // The minimum stops nested fractions from shrinking further; on a line smaller than the
    // minimum, the parts come out larger than the line's own size.
    return std::max(F.MIN_FONTSIZE_FRAC, TTexLayout::R(TTexLayout::X(s, perc)));
}

// Gap between the bar and a part: half the bar plus the configured distance,
// at least two pixels.
int barClearance(const TTexLayoutParameter& F, int h, double distance)
{
    const long double f = static_cast<long double>(F.STAERKE_EXTRALINIE) / 2 + static_cast<long double>(distance);
    return std::max(2, TTexLayout::C(h * f));
}

void measureFraction(TTexLayout& L, TTexLine& line, TTexFrac& frac, const TFractionParts& p, int n)
{
    const TTexLayoutParameter& F = L.F;
    const int h = L.H(line.s);
    const int bar = TTexLayout::R(TTexLayout::X(h, F.VERT_ABSTAND_GRUNDLINIE_ZU_BRUCHSTRICH));
    // numBottom and denTop are heights above the baseline. With bar 5 and clearances of 2 they are
    // 7 and 3. Where no minimum below applies, a numerator reaching 4 down gets its baseline 7 + 4
    // = 11 above the line's, and a denominator reaching 10 up gets its baseline 10 - 3 = 7 below.
    const int numBottom = bar + barClearance(F, h, F.VERT_ABSTAND_BRUCHSTRICH_ZU_ZAEHLERBOTTOMLINIE);
    const int denTop = bar - barClearance(F, h, F.VERT_ABSTAND_BRUCHSTRICH_ZU_NENNERTOPLINIE);
    const int overhang = TTexLayout::R(TTexLayout::X(h, F.BRUCHSTRICH_UEBERHANG));

    // Measuring places the parts nowhere in particular; only their sizes count.
    const TTexBox num = L.CalcOrShowBlock(p.numBegin, p.numEnd, 0, line.visible, n, line.y);
    // drawFraction centres each part by the width kept in its first atom.
    StoreBox(L.A.atom(p.numBegin), num);
    const TTexBox den = L.CalcOrShowBlock(p.denBegin, p.denEnd, 0, line.visible, n, line.y);
    StoreBox(L.A.atom(p.denBegin), den);

    if (frac.FTyp == ttFrac) {
        // With the letter descent as a minimum, \frac numerators of one size share a baseline
        // whether or not their letters reach below it.
        const int letterDescent = F.fontVariable.getMaxLetterExactDescent(n);
        frac.FdyZaehlerBaseToNormalBase = numBottom + std::max(num.exactDescent, letterDescent);
        frac.FdyNormalBaseToNennerBase =
            std::max(den.exactAscent, F.fontVariable.getExactAscent(U'A', n) + letterDescent) - denTop;
    } else {
        frac.FdyZaehlerBaseToNormalBase = numBottom + num.exactDescent;
        frac.FdyNormalBaseToNennerBase = std::max(den.exactAscent, F.fontVariable.getExactAscent(U'A', n)) - denTop;
    }
    frac.FWidth = 2 * overhang + std::max(num.width, den.width);
    frac.FAscent = num.ascent + frac.FdyZaehlerBaseToNormalBase;
    frac.FDescent = den.descent + frac.FdyNormalBaseToNennerBase;
    frac.FExactAscent = num.exactAscent + frac.FdyZaehlerBaseToNormalBase;
    frac.FExactDescent = den.exactDescent + frac.FdyNormalBaseToNennerBase;
    line.take(frac);
}

void drawFraction(TTexLayout& L, TTexLine& line, const TTexFrac& frac, const TFractionParts& p, int n, int before)
{
    const TTexLayoutParameter& F = L.F;
    const int left = line.x0 + line.u + before;
    const int middle = left + frac.FWidth / 2;
    // The parts may change L.color; the bar and whatever follows the fraction get the colour from
    // before it.
    const TTexRGB color = L.color;

    L.CalcOrShowBlock(p.numBegin, p.numEnd, middle - L.A.atom(p.numBegin).FWidth / 2, line.visible, n,
                      line.y - frac.FdyZaehlerBaseToNormalBase);
    // A \tfrac lets a colour set in its numerator carry on into the denominator.
    if (frac.FTyp == ttFrac)
        L.color = color;
    L.CalcOrShowBlock(p.denBegin, p.denEnd, middle - L.A.atom(p.denBegin).FWidth / 2, line.visible, n,
                      line.y + frac.FdyNormalBaseToNennerBase);
    L.color = color;

    if (line.visible) {
        const int bar = TTexLayout::R(TTexLayout::X(L.H(line.s), F.VERT_ABSTAND_GRUNDLINIE_ZU_BRUCHSTRICH));
        L.canvas->drawLine(left, line.y - bar, left + frac.FWidth, line.y - bar, StrokeWidth(L, line.s), color);
    }
}

} // namespace

// The numerator begins right after the fraction atom, the denominator at the
// atom it links to. Inside \left( ... \right) the brackets' own gaps replace
// the space around the fraction.
int LayoutFraction(TTexLayout& L, TTexLine& line, int i)
{
    const TTexLayoutParameter& F = L.F;
    auto& frac = static_cast<TTexFrac&>(L.A.atom(i));
    TFractionParts p;
    p.numBegin = i + 1;
    p.numEnd = BlockEnd(L, p.numBegin);
    p.denBegin = frac.FLink;
    p.denEnd = BlockEnd(L, p.denBegin);
    const int n = fractionSize(F, frac.FTyp, line.s);

    const int space = TTexLayout::R(TTexLayout::X(L.H(line.s), F.VERT_ABSTAND_VOR_UND_NACH_BRUCHSTRICH));
    // Only a direct neighbour counts: in \left(\frac{a}{b}+c\right) the space before the fraction
    // is dropped and the one after it stays.
    const int before = L.A.isTypAtIndex(ttLeft, i - 1) ? 0 : space;
    const int after = L.A.isTypAtIndex(ttRight, p.denEnd + 1) ? 0 : space;

    if (L.drawing())
        drawFraction(L, line, frac, p, n, before);
    else
        measureFraction(L, line, frac, p, n);
    line.u += before + frac.FWidth + after;
    line.scriptsStartHere();
    return p.denEnd;
}

} // namespace quotaro
