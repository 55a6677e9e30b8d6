#include "TexLayout.h"

#include "BlockBackground.h"
#include "DebugOverlay.h"
#include "Errors.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace quotaro {
namespace {

enum class TSymbolFont { Text, Symbol };

struct TSymbolEintrag {
    std::string_view command;
    TSymbolFont font;
    char32_t code;
    bool operatorSpacing;
};

// Symbol-face characters are given by their code in that face.
constexpr std::array<TSymbolEintrag, 36> SymbolTabelle = {{
    {"\\_", TSymbolFont::Text, U'_', false},
    {"\\^", TSymbolFont::Text, U'^', false},
    {"\\$", TSymbolFont::Text, U'$', false},
    {"\\&", TSymbolFont::Text, U'&', false},
    {"\\%", TSymbolFont::Text, U'%', false},
    // The euro sign is code 0x80 of the Windows text faces, U+20AC here.
    {"\\euro", TSymbolFont::Text, U'€', false},
    {"\\backslash", TSymbolFont::Text, U'\\', false},
    {"\\cdot", TSymbolFont::Symbol, 0xD7, true},
    {"\\le", TSymbolFont::Symbol, 0xA3, true},
    {"\\ge", TSymbolFont::Symbol, 0xB3, true},
    {"\\neq", TSymbolFont::Symbol, 0xB9, true},
    {"\\sim", TSymbolFont::Symbol, 0x7E, true},
    {"\\cong", TSymbolFont::Symbol, 0x40, true},
    {"\\approx", TSymbolFont::Symbol, 0xBB, true},
    {"\\perp", TSymbolFont::Symbol, 0x5E, true},
    {"\\times", TSymbolFont::Symbol, 0xB4, true},
    {"\\|", TSymbolFont::Symbol, 0x7C, true},
    {"\\{", TSymbolFont::Symbol, 0x7B, false},
    {"\\}", TSymbolFont::Symbol, 0x7D, false},
    {"\\langle", TSymbolFont::Symbol, 0xE1, false},
    {"\\rangle", TSymbolFont::Symbol, 0xF1, false},
    {"\\lceil", TSymbolFont::Symbol, 0xE9, false},
    {"\\rceil", TSymbolFont::Symbol, 0xF9, false},
    {"\\lfloor", TSymbolFont::Symbol, 0xEB, false},
    {"\\rfloor", TSymbolFont::Symbol, 0xFB, false},
    {"\\dots", TSymbolFont::Symbol, 0xBC, false},
    {"\\leftarrow", TSymbolFont::Symbol, 0xAC, true},
    {"\\rightarrow", TSymbolFont::Symbol, 0xAE, true},
    {"\\leftrightarrow", TSymbolFont::Symbol, 0xAB, true},
    {"\\Leftarrow", TSymbolFont::Symbol, 0xDC, true},
    {"\\Rightarrow", TSymbolFont::Symbol, 0xDE, true},
    {"\\Leftrightarrow", TSymbolFont::Symbol, 0xDB, true},
    {"\\infty", TSymbolFont::Symbol, 0xA5, true},
    {"\\in", TSymbolFont::Symbol, 0xCE, true},
    {"\\notin", TSymbolFont::Symbol, 0xCF, true},
    {"\\angle", TSymbolFont::Symbol, 0xD0, false},
}};

std::string zeichen(char32_t c)
{
    std::string s;
    AppendUtf8(s, c);
    return s;
}

bool einesVon(std::string_view s, std::initializer_list<std::string_view> liste)
{
    return std::find(liste.begin(), liste.end(), s) != liste.end();
}

// Whether a sign after this atom joins two operands (binary) or stands alone.
bool stehtNachOperand(const TTexAtom& a)
{
    if (einesVon(a.FStr, {"\\}", "\\rangle", "\\rceil", "\\rfloor", "\\$", "\\€", "\\infty"}))
        return true;
    switch (a.FTyp) {
    case ttNumber:
    case ttLetter:
    case ttGreek:
    case ttRight:
        return true;
    case ttChar:
        return !einesVon(a.FStr, {"(", "+", "-", ",", "*", "/", ":", ";", "<", "=", ">", "[", "^", "\u0095", "±"});
    default:
        return false;
    }
}

} // namespace

void TTexLine::take(int ascent, int descent, int exactAscent, int exactDescent)
{
    A = std::max(A, ascent);
    D = std::max(D, descent);
    XA = std::max(XA, exactAscent);
    XD = std::max(XD, exactDescent);
}

int TTexLayout::C(long double v) { return static_cast<int>(std::ceil(v)); }

int TTexLayout::R(long double v) { return static_cast<int>(std::nearbyint(v)); }

int TTexLayout::dreiViertel(int s) { return F.fontText.getWidth("¾", s); }

TTexBox TTexLayout::CalcOrShowBlock(int L, int R, int x, bool visible, int s, int y)
{
    if (L < 0 || R < 0 || L > F.high() || R > F.high())
        throw Exception("Error in TTexFormel.CalcOrShowBlock: index out of range");
    auto* block = dynamic_cast<TTexBegin*>(&F.atom(L));
    if (!block)
        throw Exception("Error in TTexFormel.CalcOrShowBlock: left atom must be of type 'TTexBegin'");
    if (!F.isTypAtIndex(ttEnd, R) && !F.isTypAtIndex(ttRight, R))
        throw Exception("Error in TTexFormel.CalcOrShowBlock: right atom must be of type 'ttEnd' or 'ttRight'");
    // Each block takes a few frames of the call stack. The parse refuses
    // deeper formulas; this holds for atom lists put together otherwise.
    if (depth > TTexFormel::MAX_NESTING)
        throw Exception("Error in TTexFormel.CalcOrShowBlock: blocks nested too deeply");
    ++depth;

    if (!drawing()) {
        block->FBlockWidth = 0;
        block->FBlockDescent = 0;
        block->FBlockExactDescent = 0;
    } else {
        DrawBlockBackground(*canvas, x, y, block->FAscent, block->FBlockWidth, block->FBlockDescent,
                            block->FBgColor ? std::optional<TTexRGB>(static_cast<TTexRGB>(*block->FBgColor))
                                            : std::nullopt);
    }

    const int h = H(s);
    TTexBegin* previous = nullptr;
    int r = L;
    while (true) {
        auto* line = dynamic_cast<TTexBegin*>(&F.atom(r));
        int next = line ? line->FLinkNextLineInCurrentBlockElseEnd : R;
        // A broken link ends the block rather than looping or leaving it.
        if (next <= r || next > R)
            next = R;
        if (drawing() && line)
            y += line->FdyPrevBaseline;
        const TTexBox b = CalcOrShowLine(r, next, x, visible, s, y);
        if (!drawing() && line) {
            line->FWidth = b.width;
            line->FAscent = b.ascent;
            line->FDescent = b.descent;
            line->FExactAscent = b.exactAscent;
            line->FExactDescent = b.exactDescent;
            block->FBlockWidth = std::max(block->FBlockWidth, b.width);
            if (previous) {
                const int k = line->FFlagVerwendeStandardgrundlinienabstand ? F.STANDARD_GRUNDLINIENABSTAND
                                                                            : line->FGrundlinienabstandDavor;
                int d = C(static_cast<long double>(h) * k / 1000);
                const int g = C(static_cast<long double>(h) * F.STANDARD_MINDESTEXAKTABSTAND / 1000);
                if (d - b.exactAscent - previous->FExactDescent < g)
                    d = b.exactAscent + previous->FExactDescent + g;
                line->FdyPrevBaseline = d;
                block->FBlockDescent += d;
                block->FBlockExactDescent += d;
            } else {
                line->FdyPrevBaseline = 0;
            }
            if (next == R) {
                block->FBlockDescent += b.descent;
                block->FBlockExactDescent += b.exactDescent;
            }
        }
        if (drawing() && r == L)
            drawBlockOverlays(x, y, *block);
        if (next == R)
            break;
        previous = line;
        r = next;
    }
    --depth;
    return {block->FBlockWidth, block->FAscent, block->FBlockDescent, block->FExactAscent, block->FBlockExactDescent};
}

TTexBox TTexLayout::CalcOrShowLine(int L, int R, int x, bool visible, int s, int y)
{
    if (drawing() && (F.isTypAtIndex(ttBegin, L) || F.isTypAtIndex(ttNewLine, L)))
        drawLineOverlays(x, y, F.atom(L));
    TTexLine line;
    line.x0 = x;
    line.y = y;
    line.s = s;
    line.visible = visible;
    for (int i = L + 1; i <= R; ++i)
        i = layoutAtom(line, i);
    return {line.u, line.A, line.D, line.XA, line.XD};
}

int TTexLayout::layoutAtom(TTexLine& line, int i)
{
    TTexAtom& a = F.atom(i);
    if (a.FStr == "+" || a.FStr == "-" || a.FStr == "\\pm") {
        sign(line, a, i);
        return i;
    }
    switch (a.FTyp) {
    case ttChar: {
        const bool op = !a.FStr.empty() && std::string_view("*/:<=>").find(a.FStr[0]) != std::string_view::npos;
        textAtom(line, a, op ? F.fontSymbol : F.fontText, a.FStr, op);
        return i;
    }
    case ttFunction:
        textAtom(line, a, F.fontFunction, a.FStr.substr(1), false);
        return i;
    case ttGreek:
        textAtom(line, a, F.fontGreek, zeichen(static_cast<char32_t>(static_cast<TTexSymbol&>(a).Ascii())), false);
        return i;
    case ttSpace: {
        const int m = dreiViertel(line.s);
        const long double ml = m;
        if (a.FStr == "\\ ")
            line.u += F.fontText.getWidth(" ", line.s);
        else if (a.FStr == "\\,")
            line.u += R(ml * (1.0L / 6));
        else if (a.FStr == "\\:")
            line.u += R(ml * (2.0L / 9));
        else if (a.FStr == "\\;")
            line.u += R(ml * (5.0L / 18));
        else if (a.FStr == "\\quad")
            line.u += m;
        else if (a.FStr == "\\qquad")
            line.u += 2 * m;
        else if (a.FStr == "\\!")
            line.u -= R(ml * (1.0L / 6));
        return i;
    }
    case ttNumber:
        textAtom(line, a, F.fontNumber, a.FStr, false);
        return i;
    case ttLetter:
        textAtom(line, a, F.fontVariable, a.FStr, false);
        return i;
    case ttColor: {
        const auto& c = static_cast<TTexColor&>(a);
        line.noWidth = c.FNoWidth;
        if (drawing()) {
            line.visible = c.Fvisible;
            color = texRgb(c.R(), c.G(), c.B());
        }
        return i;
    }
    case ttFontsize:
        line.s = static_cast<TTexFontSize&>(a).size();
        return i;
    case ttText:
        textAtom(line, a, F.fontText, static_cast<TTexText&>(a).text(), false);
        return i;
    case ttSqrt:
        return LayoutRoot(*this, line, i);
    case ttBegin:
        return group(line, i);
    case ttLeft:
        return LayoutBrackets(*this, line, i);
    case ttOverline:
    case ttUnderline:
    case ttDoubleUnderline:
    case ttBoldUnderline:
    case ttCrossout:
        return LayoutLined(*this, line, i);
    case ttHoch:
    case ttTief:
        return LayoutScript(*this, line, i);
    case ttFrac:
    case ttTFrac:
        return LayoutFraction(*this, line, i);
    case ttEnd:
    case ttNewLine:
    case ttRight:
        textAtom(line, a, F.fontVariable, "A", false, true);
        return i;
    case ttSymbol:
        for (const auto& e : SymbolTabelle)
            if (e.command == a.FStr) {
                textAtom(line, a, e.font == TSymbolFont::Text ? F.fontText : F.fontSymbol, zeichen(e.code),
                         e.operatorSpacing);
                return i;
            }
        // An unknown symbol has no width and draws nothing.
        a.FWidth = a.FAscent = a.FDescent = a.FExactAscent = a.FExactDescent = 0;
        return i;
    default:
        // \bf, \it, \rm, \mathbb, \widetilde, \binom: no width; their groups follow as plain groups.
        return i;
    }
}

void TTexLayout::sign(TTexLine& line, TTexAtom& atom, int i)
{
    // Only group ends and spacing are skipped, so the walk stops at the
    // latest at the line's begin atom (or a begin inside the line), which
    // is no operand: each sign looks back only over the ends and spaces
    // right before it, and a long line costs no more than its length.
    int j = i - 1;
    while (j > 0 && (F.isTypAtIndex(ttEnd, j) || F.isTypAtIndex(ttSpace, j)))
        --j;
    const bool binaer = stehtNachOperand(F.atom(j));
    const std::string t =
        atom.FStr == "\\pm" ? zeichen(static_cast<char32_t>(static_cast<TTexSymbol&>(atom).Ascii())) : atom.FStr;
    textAtom(line, atom, F.fontSymbol, t, binaer);
}

void TTexLayout::textAtom(TTexLine& line, TTexAtom& atom, TMeasuredFont& f, const std::string& t, bool operatorSpacing,
                          bool terminating)
{
    const int s = line.s;
    if (!drawing()) {
        atom.FWidth = terminating ? 0 : f.getWidth(t, s);
        atom.FAscent = F.fontVariable.getAscent(s);
        atom.FDescent = F.fontVariable.getDescent(s);
        std::u32string chars;
        DecodeUtf8(t, chars);
        int xa = 0;
        int xd = -1000;
        for (char32_t c : chars) {
            const char32_t m = c == U' ' ? U'A' : c;
            xa = std::max(xa, f.getExactAscent(m, s));
            xd = std::max(xd, f.getExactDescent(m, s));
        }
        atom.FExactAscent = xa;
        atom.FExactDescent = xd;
        line.take(atom);
    }
    // The line atom that ends a line holds the next line's sizes once the
    // block has measured it, so its own width is taken as 0 here.
    const int width = terminating ? 0 : atom.FWidth;
    const int o = operatorSpacing ? R(X(s, F.HORIZ_ABSTAND_OPERATOR)) : 0;
    const int boxStart = line.x0 + line.u;
    line.u += o;
    const int textStart = line.x0 + line.u;
    if (!line.noWidth)
        line.u += width;
    line.u += o;
    if (drawing() && !terminating) {
        drawAtomOverlays(boxStart, line.x0 + line.u, line.y, atom);
        if (line.visible && !line.noWidth)
            canvas->drawText(textStart, line.y, t, f.qfont(s), color, F.RENDER_ANTIALIAS);
    }
    line.scriptsStartHere();
}

int TTexLayout::group(TTexLine& line, int i)
{
    auto& begin = F.atom(i);
    const int end = begin.FLink;
    const TTexRGB savedColor = color;
    const bool savedVisible = line.visible;
    const TTexBox b = CalcOrShowBlock(i, end, line.x0 + line.u, line.visible, line.s, line.y);
    if (!drawing()) {
        begin.FWidth = b.width;
        begin.FAscent = b.ascent;
        begin.FDescent = b.descent;
        begin.FExactAscent = b.exactAscent;
        begin.FExactDescent = b.exactDescent;
        line.take(b);
    } else {
        color = savedColor;
        line.visible = savedVisible;
    }
    line.u += begin.FWidth;
    line.scriptsStartHere();
    return end;
}

void TTexLayout::drawAtomOverlays(int x1, int x2, int y, const TTexAtom& atom)
{
    if (F.SHOW_ATOMRECTANGLES)
        DrawDebugRectangle(*canvas, olAtomRectangles, x1, y - atom.FAscent, x2, y + atom.FDescent);
    if (F.SHOW_EXACTATOMRECTANGLES)
        DrawDebugRectangle(*canvas, olExactAtomRectangles, x1, y - atom.FExactAscent, x2, y + atom.FExactDescent);
}

void TTexLayout::drawLineOverlays(int x0, int y, const TTexAtom& line)
{
    if (F.SHOW_BLOCKBASELINES)
        DrawDebugBaseline(*canvas, x0, y, line.FWidth);
    if (F.SHOW_LINERECTANGLES)
        DrawDebugRectangle(*canvas, olLineRectangles, x0, y - line.FAscent, x0 + line.FWidth, y + line.FDescent);
    if (F.SHOW_EXACTLINERECTANGLES)
        DrawDebugRectangle(*canvas, olExactLineRectangles, x0, y - line.FExactAscent, x0 + line.FWidth,
                           y + line.FExactDescent);
}

void TTexLayout::drawBlockOverlays(int x, int y, const TTexBegin& block)
{
    if (F.SHOW_BLOCKRECTANGLES)
        DrawDebugRectangle(*canvas, olBlockRectangles, x, y - block.FAscent, x + block.FBlockWidth,
                           y + block.FBlockDescent);
    if (F.SHOW_EXACTBLOCKRECTANGLES)
        DrawDebugRectangle(*canvas, olExactBlockRectangles, x, y - block.FExactAscent, x + block.FBlockWidth,
                           y + block.FBlockExactDescent);
}

} // namespace quotaro
