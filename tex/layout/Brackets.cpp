#include "support/Zahltext.h"
#include "tex/layout/intern/ConstructParts.h"
#include "tex/parser/Befehle.h"

#include "support/Errors.h"
#include "support/Utf8.h"
#include "tex/render/BracketStretch.h"
#include "tex/render/DebugOverlay.h"

#include <algorithm>
#include <string>

namespace quotaro {

namespace {

// The Symbol face at the bracket size, measured in the quality the pieces
// are drawn in.
class TPieceFont {
public:
    TPieceFont(const TTexLayoutParameter& F, int size)
        : font(F.fontSymbol),
          N(size)
    {
        font.FAntialias = F.RENDER_BRACKET_ANTIALIAS;
    }

    int ea(char32_t c) const { return font.getExactAscent(c, N); }
    int ed(char32_t c) const { return font.getExactDescent(c, N); }
    int eh(char32_t c) const { return font.getExactHeight(c, N); }
    int lf(char32_t c) const { return font.getLeftFree(c, N); }
    int rf(char32_t c) const { return font.getRightFree(c, N); }
    int ew(char32_t c) const { return font.getExactWidth(c, N); }
    int aw(char32_t c) const { return font.getWidth(text(c), N); }

    static std::string text(char32_t c) { return EncodeUtf8(std::u32string_view(&c, 1)); }

    TMeasuredFont font;
    int N;
};

// The horizontal gaps of a pair and the gap between the strokes of a double
// bar, all at the pair's font size s.
struct TPairGaps {
    int N, inner, outer, doubleBarGap;
};

TPairGaps pairGaps(const TTexLayout& L, int s)
{
    const TTexLayoutParameter& F = L.F;
    const int h = L.H(s);
    const int N = TTexLayout::R(TTexLayout::X(s, F.PERC_FONTSIZE_BRACKET));
    return {N, TTexLayout::C(TTexLayout::X(h, F.HORIZ_INNERER_KLAMMER_ABSTAND)),
            TTexLayout::C(TTexLayout::X(h, F.HORIZ_AEUSSERER_KLAMMER_ABSTAND)),
            std::max(2, TTexLayout::C(TTexLayout::X(F.fontVariable.getHeight(N), F.VERT_ABSTAND_NORMSTRICHE)))};
}

bool visibleSide(const TBracketData& d) { return d.FBracketTyp != tbInvisible; }

// Where the content's ink lies: top and bot are how far the pieces' ink
// reaches above and below the baseline.
struct TContentInk {
    int top, bot, exactDescent, overhang;
};

// Places the pieces of one bracket so that the upper piece's ink begins at
// -top and the lower piece's ink ends at bot; where the two would overlap,
// each gives up half the overlap.
void measureBracket(TBracketData& d, bool left, const TPieceFont& pf, const TPairGaps& g, const TContentInk& ink)
{
    if (!visibleSide(d)) {
        d.FBracketLeftFree = 0;
        d.FBracketExactWidth = 0;
        d.FdyUpperBracketBase = 0;
        d.FdyLowerBracketBase = 0;
        return;
    }
    const TBracketPieces p = BracketPieces(d.FBracketTyp, left);
    const bool brace = d.FBracketTyp == tbBrace;
    d.FBracketLeftFree = std::min(pf.lf(p.upper), pf.lf(p.lower));
    if (brace) {
        d.FBracketLeftFree = std::min(d.FBracketLeftFree, pf.lf(p.middle));
        d.FBracketExactWidth = left ? pf.aw(p.middle) - pf.lf(p.middle) - pf.rf(p.upper)
                                    : pf.aw(p.middle) - pf.lf(p.upper) - pf.rf(p.middle);
    } else {
        d.FBracketExactWidth = std::max(pf.ew(p.upper), pf.ew(p.lower));
    }
    if (d.FBracketTyp == tbVvert) {
        d.FcountBrackets = 2;
        d.FSingleBracketExactWidth = d.FBracketExactWidth;
        d.FBracketExactWidth = 2 * d.FBracketExactWidth + g.doubleBarGap;
    }
    d.FdyUpperBracketBase = pf.ea(p.upper) - ink.top;
    d.FdyLowerBracketBase = ink.bot - pf.ed(p.lower);

    const int gap = (ink.exactDescent + ink.overhang - pf.eh(p.lower)) - (d.FdyUpperBracketBase + pf.ed(p.upper));
    const int half = std::max(0, -gap / 2);
    d.FdyUpperBracketTop = d.FdyUpperBracketBase - pf.ea(p.upper);
    d.FdyUpperBracketBottom = d.FdyUpperBracketBase + pf.ed(p.upper) - half;
    d.FdyLowerBracketTop = d.FdyLowerBracketBase - pf.ea(p.lower) + half;
    if (d.FdyLowerBracketTop <= d.FdyUpperBracketBottom)
        d.FdyLowerBracketTop = d.FdyUpperBracketBottom + 1;
    d.FdyLowerBracketBottom = d.FdyLowerBracketBase + pf.ed(p.lower);
    if (brace)
        d.FdyMiddleBracketBase =
            ink.exactDescent + ink.overhang - pf.eh(p.lower) - gap / 2 - pf.eh(p.middle) / 2 + pf.ea(p.middle);
}

void measurePair(TTexLayout& L, TTexLine& line, TTexLeftBracket& lb, TBracketData& r, int i, int right)
{
    const TTexLayoutParameter& F = L.F;
    const int s = line.s;
    const TPairGaps g = pairGaps(L, s);
    const TPieceFont pf(F, g.N);
    TBracketData& l = *lb.FBracketData;

    TTexBox c = L.CalcOrShowBlock(i, right, 0, line.visible, s, line.y);
    c.ascent = std::max(c.ascent, F.fontVariable.getAscent(s));
    const int ov = TTexLayout::C(TTexLayout::X(L.H(s), F.VERT_KLAMMER_UEBERHANG));
    const TContentInk ink{std::max(F.fontVariable.getMaxLetterExactAscent(s), c.exactAscent) + ov,
                          std::max(c.exactDescent, 0) + ov, c.exactDescent, ov};
    measureBracket(r, false, pf, g, ink);
    measureBracket(l, true, pf, g, ink);

    // An invisible side has no gaps, yet still counts with the Symbol face's
    // line box and the default pieces' ink.
    const auto out = [&](const TBracketData& d) { return visibleSide(d) ? g.inner + g.outer : 0; };
    const TBracketPieces lp = BracketPieces(l.FBracketTyp, true);
    const TBracketPieces rp = BracketPieces(r.FBracketTyp, false);
    const int symbolAscent = F.fontSymbol.getAscent(g.N);
    const int symbolDescent = F.fontSymbol.getDescent(g.N);
    lb.FContentWidth = c.width;
    lb.FWidth = out(l) + l.FBracketExactWidth + c.width + r.FBracketExactWidth + out(r);
    lb.FAscent = std::max({c.ascent, symbolAscent - l.FdyUpperBracketBase, symbolAscent - r.FdyUpperBracketBase});
    lb.FDescent = std::max({c.descent, symbolDescent + l.FdyLowerBracketBase, symbolDescent + r.FdyLowerBracketBase});
    lb.FExactAscent =
        std::max({c.exactAscent, pf.ea(lp.upper) - l.FdyUpperBracketBase, pf.ea(rp.upper) - r.FdyUpperBracketBase});
    lb.FExactDescent =
        std::max({c.exactDescent, pf.ed(lp.lower) + l.FdyLowerBracketBase, pf.ed(rp.lower) + r.FdyLowerBracketBase});
    line.take(lb);
}

// Draws one bracket in the current text colour on the line's baseline y.
class TBracketPainter {
public:
    TBracketPainter(TTexLayout& L, const TPieceFont& pieceFont, const TPairGaps& gaps, int baseline)
        : canvas(*L.canvas),
          color(L.color),
          antialias(L.F.RENDER_BRACKET_ANTIALIAS),
          pf(pieceFont),
          g(gaps),
          y(baseline),
          font(DrawingFont(pieceFont.font, pieceFont.N))
    {
    }

    // An angle bracket: two strokes meeting at the middle, from the open
    // side to the tip.
    void angle(const TBracketData& d, int open, int tip)
    {
        const TTexPoint points[] = {{open, y + d.FdyUpperBracketTop},
                                    {tip, y + (d.FdyUpperBracketTop + d.FdyLowerBracketBottom) / 2},
                                    {open, y + d.FdyLowerBracketBottom}};
        canvas.drawPolyline(points, pf.ew(BarPiece), color);
    }

    // A brace: the end pieces each take a quarter of the height, the middle
    // piece the half between; the gaps are stretched shut.
    void brace(const TBracketData& d, const TBracketPieces& p, int o)
    {
        const int top = d.FdyUpperBracketTop;
        const int bottom = d.FdyLowerBracketBottom;
        const int h4 = (bottom - top) / 4;
        const int w = std::max(pf.aw(p.upper), pf.aw(p.lower));
        piece(p.upper, o, d.FdyUpperBracketBase, top - 1, top + h4 + 1);
        piece(p.lower, o, d.FdyLowerBracketBase, bottom - h4 - 1, bottom + 1);
        piece(p.middle, o, d.FdyMiddleBracketBase, top + h4 - 1, bottom - h4 + 1);
        StretchBracket(canvas, o - 2, o + w, y + std::min(pf.ed(p.upper) + d.FdyUpperBracketBase, top + h4) - 2,
                       y + std::max(d.FdyMiddleBracketBase - pf.ea(p.middle), top + h4) + 2);
        StretchBracket(canvas, o - 2, o + w, y + std::min(pf.ed(p.middle) + d.FdyMiddleBracketBase, bottom - h4) - 2,
                       y + std::max(d.FdyLowerBracketBase - pf.ea(p.lower), bottom - h4) + 2);
    }

    // Any other kind: an upper and a lower piece (twice for a double bar),
    // the gap between them stretched shut over the ink columns from inkLeft.
    void pieces(const TBracketData& d, const TBracketPieces& p, int o, int inkLeft)
    {
        for (int k = 0; k < d.FcountBrackets; ++k) {
            const int x = o + k * (d.singleBracketExactWidth() + g.doubleBarGap);
            piece(p.upper, x, d.FdyUpperBracketBase, d.FdyUpperBracketTop - 2, d.FdyUpperBracketBottom);
            piece(p.lower, x, d.FdyLowerBracketBase, d.FdyLowerBracketTop, d.FdyLowerBracketBottom + 2);
        }
        StretchBracket(canvas, inkLeft - 2, inkLeft + d.FBracketExactWidth + 2, y + d.FdyUpperBracketBottom,
                       y + d.FdyLowerBracketTop + 2);
    }

private:
    // A piece at its baseline dy, changing only rows dyFrom..dyTo-1 (relative
    // to the line's baseline).
    void piece(char32_t c, int x, int dy, int dyFrom, int dyTo)
    {
        canvas.drawTextClipped(x, y + dy, TPieceFont::text(c), font, color, antialias, y + dyFrom, y + dyTo);
    }

    TTexCanvas& canvas;
    TTexRGB color;
    bool antialias;
    const TPieceFont& pf;
    const TPairGaps& g;
    int y;
    TTexFont font;
};

// Draws the bracket whose ink starts at column inkLeft, a temporary one in
// the lightened text colour.
void drawBracket(TTexLayout& L, const TBracketData& d, bool left, const TPieceFont& pf, const TPairGaps& g, int y,
                 int inkLeft)
{
    const TTexRGB color = L.color;
    if (d.FTemp)
        L.color = FarbeAufhellen(L.color, L.F.PERC_LIGHTEN_TEMPBRACKET);
    TBracketPainter painter(L, pf, g, y);
    const TBracketPieces p = BracketPieces(d.FBracketTyp, left);
    const int o = inkLeft - d.FBracketLeftFree;
    if (d.FBracketTyp == tbAngle) {
        // The strokes run from the open side to the tip in the middle.
        const int x = left ? inkLeft : o;
        if (left)
            painter.angle(d, x + d.FBracketExactWidth, x);
        else
            painter.angle(d, x, x + d.FBracketExactWidth);
    } else if (d.FBracketTyp == tbBrace) {
        painter.brace(d, p, o);
    } else {
        painter.pieces(d, p, o, inkLeft);
    }
    L.color = color;
}

// The pair's boxes: the whole pair as a line box, each side (gaps and
// bracket) as an atom box, each bracket's ink columns as an ink box.
void drawPairOverlays(TTexLayout& L, const TTexLeftBracket& lb, const TBracketData& r, int x, int rightX, int y,
                      const TPairGaps& g)
{
    const TTexLayoutParameter& F = L.F;
    TTexCanvas& canvas = *L.canvas;
    const TBracketData& l = *lb.FBracketData;
    const int top = y - lb.FAscent, bottom = y + lb.FDescent;
    const int exactTop = y - lb.FExactAscent, exactBottom = y + lb.FExactDescent;
    if (F.SHOW_LINERECTANGLES)
        DrawDebugRectangle(canvas, olLineRectangles, x, top, x + lb.FWidth, bottom);
    if (F.SHOW_EXACTLINERECTANGLES)
        DrawDebugRectangle(canvas, olExactLineRectangles, x, exactTop, x + lb.FWidth, exactBottom);
    const auto side = [&](const TBracketData& d, int from, int inkLeft) {
        if (!visibleSide(d))
            return;
        if (F.SHOW_ATOMRECTANGLES)
            DrawDebugRectangle(canvas, olAtomRectangles, from, top, from + g.outer + d.FBracketExactWidth + g.inner,
                               bottom);
        if (F.SHOW_EXACTATOMRECTANGLES)
            DrawDebugRectangle(canvas, olExactAtomRectangles, inkLeft, exactTop, inkLeft + d.FBracketExactWidth,
                               exactBottom);
    };
    side(l, x, x + g.outer);
    side(r, rightX, rightX + g.inner);
}

void drawPair(TTexLayout& L, TTexLine& line, const TTexLeftBracket& lb, const TBracketData& r, int i, int right)
{
    const TTexLayoutParameter& F = L.F;
    const TPairGaps g = pairGaps(L, line.s);
    const TPieceFont pf(F, g.N);
    const TBracketData& l = *lb.FBracketData;
    const int x = line.x0 + line.u;

    int u = line.u;
    if (visibleSide(l)) {
        u += g.outer;
        drawBracket(L, l, true, pf, g, line.y, line.x0 + u);
        u += l.FBracketExactWidth + g.inner;
    }
    L.CalcOrShowBlock(i, right, line.x0 + u, line.visible, line.s, line.y);
    u += lb.FContentWidth;
    const int rightX = line.x0 + u;
    if (visibleSide(r)) {
        u += g.inner;
        drawBracket(L, r, false, pf, g, line.y, line.x0 + u);
        u += r.FBracketExactWidth + g.outer;
    }
    drawPairOverlays(L, lb, r, x, rightX, line.y, g);
}

} // namespace

// The content is the block from the \left atom to its \right. The brackets
// are drawn whatever the visible flag; only the content follows it. A colour
// set in the content carries on into the right bracket and beyond.
int LayoutBrackets(TTexLayout& L, TTexLine& line, int i)
{
    auto& lb = static_cast<TTexLeftBracket&>(L.A.atom(i));
    const int right = lb.FLink;
    if (!L.A.isTypAtIndex(ttRight, right))
        throw Exception("Error in TTexFormel.LayoutBrackets: '\\left' at index " + GanzzahlText(i)
                        + " has no '\\right'");
    TBracketData& r = *static_cast<TTexRightBracket&>(L.A.atom(right)).FBracketData;
    if (L.drawing())
        drawPair(L, line, lb, r, i, right);
    else
        measurePair(L, line, lb, r, i, right);
    line.u += lb.FWidth;
    line.scriptsStartHere();
    return right;
}

} // namespace quotaro
