/*
 * Walks a formula's atom list either to measure it or to draw it, with the same code for both
 * passes. CalcOrShowBlock splits a block into lines, CalcOrShowLine steps through a line's atoms,
 * and layoutAtom handles an atom itself or passes it to a routine that may enter CalcOrShowBlock
 * again for a nested block. Measuring writes widths, heights and baseline distances into the atoms
 * and drawing reads them, so a formula must be measured before it is drawn. A TTexLine carries the
 * position, size and visibility within one line, while the colour is a member shared by nested
 * blocks.
 */
#include "tex/layout/TexLayout.h"

#include "support/Errors.h"
#include "support/Utf8.h"
#include "tex/parser/Befehle.h"
#include "tex/render/BlockBackground.h"
#include "tex/render/DebugOverlay.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quotaro {
namespace {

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

// The command an atom's text names. The tokenizer's entry is taken when it
// still names that text, which saves searching the table for each atom;
// atoms made otherwise are looked up.
const TTexBefehl* befehlVon(const TTexAtom& a)
{
    const TTexBefehl* b = a.FBefehl;
    // The length test comes first: it proves the text has at least one character before front()
    // reads it.
    if (b && a.FStr.size() == b->name.size() + 1 && a.FStr.front() == '\\'
        && std::string_view(a.FStr).substr(1) == b->name)
        return b;
    return TexBefehlVon(a.FStr);
}

// Whether a sign after this atom joins two operands (binary) or stands alone.
bool stehtNachOperand(const TTexAtom& a)
{
    // Only a set flag decides here; a command without it still goes through the type test below.
    if (const TTexBefehl* c = befehlVon(a); c && c->nachOperand)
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

TTexFont DrawingFont(const TMeasuredFont& f, int s)
{
    return {f.FName, TMeasuredFont::pixelSize(s), f.FBold, f.FItalic, f.FRawCodes, f.FAntialias};
}

void TTexLine::take(int ascent, int descent, int exactAscent, int exactDescent)
{
    A = std::max(A, ascent);
    D = std::max(D, descent);
    XA = std::max(XA, exactAscent);
    XD = std::max(XD, exactDescent);
}

// Rounds up, so 2.1 becomes 3; used where a distance must not fall short.
int TTexLayout::C(long double v) { return static_cast<int>(std::ceil(v)); }

// lrint rounds in the current mode like nearbyint, without saving and
// restoring the floating-point environment on every call.
int TTexLayout::R(long double v) { return static_cast<int>(std::lrint(v)); }

int TTexLayout::dreiViertel(int s) { return F.fontText.getWidth("¾", s); }

// The glyph tables go up to the largest size; larger sizes would take its
// rows and so lose their proportions.
int TTexLayout::fontsize(int a) const
{
    // A standard size of zero or less would make the division below meaningless, so a is returned
    // unscaled. Otherwise a standard size of 20 with a base of 30 turns 12 into 18.
    if (grundgroesse == F.GRUNDGROESSE_FONTSIZE || F.GRUNDGROESSE_FONTSIZE <= 0)
        return a;
    const int s = R(static_cast<long double>(a) * grundgroesse / F.GRUNDGROESSE_FONTSIZE);
    return std::clamp(s, 0, TCachedFontMetrics::MaxSize);
}

// L is the atom that opens the block and R the one that closes it; y is the baseline of the first
// line. The returned ascents are the first line's, and the descents reach from its baseline to the
// bottom of the last line.
TTexBox TTexLayout::CalcOrShowBlock(int L, int R, int x, bool visible, int s, int y)
{
    if (L < 0 || R < 0 || L > A.high() || R > A.high())
        throw Exception("Error in TTexFormel.CalcOrShowBlock: index out of range");
    auto* block = dynamic_cast<TTexBegin*>(&A.atom(L));
    if (!block)
        throw Exception("Error in TTexFormel.CalcOrShowBlock: left atom must be of type 'TTexBegin'");
    if (!A.isTypAtIndex(ttEnd, R) && !A.isTypAtIndex(ttRight, R))
        throw Exception("Error in TTexFormel.CalcOrShowBlock: right atom must be of type 'ttEnd' or 'ttRight'");
    // Each block takes a few frames of the call stack. The parse refuses
    // deeper formulas; this holds for atom lists put together otherwise.
    if (depth > TTexLayoutParameter::MAX_NESTING)
        throw Exception("Error in TTexFormel.CalcOrShowBlock: blocks nested too deeply");
    ++depth;

    if (!drawing()) {
        block->FBlockWidth = 0;
        block->FBlockDescent = 0;
        block->FBlockExactDescent = 0;
    } else {
        // Painted before any line, so that the text lies on top of it. The sizes come from the
        // measuring pass.
        DrawBlockBackground(*canvas, x, y, block->FAscent, block->FBlockWidth, block->FBlockDescent,
                            block->FBgColor ? std::optional<TTexRGB>(static_cast<TTexRGB>(*block->FBgColor))
                                            : std::nullopt);
    }

    const int h = H(s);
    TTexBegin* previous = nullptr;
    int r = L;
    // Each line atom links to the next one, which ends its line and begins the following one. A
    // block from 3 to 20 with new lines at 8 and 14 is walked as 3 to 8, 8 to 14 and 14 to 20.
    while (true) {
        auto* line = dynamic_cast<TTexBegin*>(&A.atom(r));
        int next = line ? line->FLinkNextLineInCurrentBlockElseEnd : R;
        // A broken link ends the block rather than looping or leaving it.
        if (next <= r || next > R)
            next = R;
        if (drawing() && line)
            y += line->FdyPrevBaseline;
        const TTexBox b = CalcOrShowLine(r, next, x, visible, s, y);
        // Stored only after the line is measured. A new line atom was first given the sizes of an
        // ending atom by the line before it, and these are replaced here by the box of the line it
        // begins.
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
                // The baseline distance is k thousandths of h, widened when the ink of the two
                // lines would come closer than g. With h 20, k 1200, ink of 15 below the baseline
                // gap, 10 above it and g 2, the distance 24 leaves -1, so it becomes 27.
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
        // Must happen at the first line, because the block's box is counted from its baseline and
        // y moves down with later lines.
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

// Lays out the atoms after L up to and including R. Size, visibility and noWidth start afresh with
// the new TTexLine, so a change made by an atom ends with the line, whereas a colour change stays
// in the member.
TTexBox TTexLayout::CalcOrShowLine(int L, int R, int x, bool visible, int s, int y)
{
    if (drawing() && (A.isTypAtIndex(ttBegin, L) || A.isTypAtIndex(ttNewLine, L)))
        drawLineOverlays(x, y, A.atom(L));
    TTexLine line;
    line.x0 = x;
    line.y = y;
    line.s = s;
    line.visible = visible;
    for (int i = L + 1; i <= R; ++i) {
        const int x0 = line.x0 + line.u;
        const int letztes = layoutAtom(line, i);
        // Records where the atom starts and ends and the last atom it took in. Atoms inside a
        // construct get their entries from the nested calls, so lagen must have room for index R.
        if (lagen && !drawing())
            (*lagen)[static_cast<std::size_t>(i)] = {x0, line.x0 + line.u, letztes};
        i = letztes;
    }
    return {line.u, line.A, line.D, line.XA, line.XD};
}

// Returns the index of the last atom consumed, from which the caller goes on; a construct thereby
// skips the atoms of its own blocks.
int TTexLayout::layoutAtom(TTexLine& line, int i)
{
    TTexAtom& a = A.atom(i);
    const TTexBefehl* command = befehlVon(a);
    // Tested before the type, so an atom with such a text is treated as a sign whatever its type.
    if (a.FStr == "+" || a.FStr == "-" || (command && command->vorzeichen)) {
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
        // Drops the leading character, so \sin is set as sin. The text must not be empty, since
        // substr(1) would then throw.
        return i;
    case ttGreek:
        textAtom(line, a, F.fontGreek, zeichen(static_cast<char32_t>(static_cast<TTexSymbol&>(a).Ascii())), false);
        return i;
    case ttSpace:
        // A space only moves line.u and stores no width, so both passes compute it again. With a
        // reference width of 12, a share of 0.5 moves by 6.
        if (command && command->abstand == TTexAbstand::Leerzeichen)
            line.u += F.fontText.getWidth(" ", line.s);
        else if (command && command->abstand == TTexAbstand::Anteil)
            line.u += R(static_cast<long double>(dreiViertel(line.s)) * command->anteil);
        return i;
    case ttNumber:
        textAtom(line, a, F.fontNumber, a.FStr, false);
        return i;
    case ttLetter:
        textAtom(line, a, F.fontVariable, a.FStr, false);
        return i;
    case ttColor: {
        const auto& c = static_cast<TTexColor&>(a);
        // Needed in both passes because it changes how far the line advances; visibility and
        // colour matter only for drawing.
        line.noWidth = c.FNoWidth;
        if (drawing()) {
            line.visible = c.Fvisible;
            color = texRgb(c.R(), c.G(), c.B());
        }
        return i;
    }
    case ttFontsize:
        line.s = fontsize(static_cast<TTexFontSize&>(a).size());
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
        // Measured like the letter A but without width, so that an empty line or group still has
        // the height of a letter.
        textAtom(line, a, F.fontVariable, "A", false, true);
        return i;
    case ttSymbol:
        if (command && (command->schrift == TTexSchrift::Text || command->schrift == TTexSchrift::Symbol)) {
            textAtom(line, a, command->schrift == TTexSchrift::Text ? F.fontText : F.fontSymbol, zeichen(command->code),
                     command->operatorAbstand);
            return i;
        }
        // An unknown symbol has no width and draws nothing.
        a.FWidth = a.FAscent = a.FDescent = a.FExactAscent = a.FExactDescent = 0;
        return i;
    default:
        // A command without a construct of its own (bold, italic, roman, the
        // binomial) has no width; its groups follow as plain groups.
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
    // In {a}-b the walk passes the group end and finds a, so the sign is binary; in (-b it stops
    // at the bracket and the sign gets no operator spacing.
    while (j > 0 && (A.isTypAtIndex(ttEnd, j) || A.isTypAtIndex(ttSpace, j)))
        --j;
    const bool binaer = stehtNachOperand(A.atom(j));
    // A sign named by a command is drawn by the code its atom carries.
    const std::string t = atom.FStr.starts_with('\\')
                              ? zeichen(static_cast<char32_t>(static_cast<TTexSymbol&>(atom).Ascii()))
                              : atom.FStr;
    textAtom(line, atom, F.fontSymbol, t, binaer);
}

void TTexLayout::textAtom(TTexLine& line, TTexAtom& atom, TMeasuredFont& f, const std::string& t, bool operatorSpacing,
                          bool terminating)
{
    const int s = line.s;
    if (!drawing()) {
        atom.FWidth = terminating ? 0 : f.getWidth(t, s);
        // Ascent and descent come from the variable font whatever font f is, so texts of one size
        // share the same box height; only the exact values follow the glyphs.
        atom.FAscent = F.fontVariable.getAscent(s);
        atom.FDescent = F.fontVariable.getDescent(s);
        DecodeUtf8(t, zeichenPuffer);
        int xa = 0;
        // Starts far below zero so that ink ending above the baseline can give a negative descent;
        // the exact ascent, starting at 0, cannot become negative.
        int xd = -1000;
        for (char32_t c : zeichenPuffer) {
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
    // Added on both sides but not kept in FWidth: with o 3 and a width of 10 the text starts at 3
    // and the line advances by 16.
    const int o = operatorSpacing ? R(X(s, F.HORIZ_ABSTAND_OPERATOR)) : 0;
    const int boxStart = line.x0 + line.u;
    line.u += o;
    const int textStart = line.x0 + line.u;
    // With noWidth the text neither advances the line nor is drawn, yet its height has already
    // gone into the line's box.
    if (!line.noWidth)
        line.u += width;
    line.u += o;
    if (drawing() && !terminating) {
        drawAtomOverlays(boxStart, line.x0 + line.u, line.y, atom);
        if (line.visible && !line.noWidth)
            canvas->drawText(textStart, line.y, t, DrawingFont(f, s), color, F.RENDER_ANTIALIAS);
    }
    line.scriptsStartHere();
}

int TTexLayout::group(TTexLine& line, int i)
{
    auto& begin = A.atom(i);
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
        // A colour atom inside the group changes the shared member, so the colour is put back for
        // what follows.
        color = savedColor;
        line.visible = savedVisible;
    }
    line.u += begin.FWidth;
    line.scriptsStartHere();
    return end;
}

// x1 and x2 include any operator spacing. Since y grows downwards, ascents are subtracted and
// descents added here and in the overlays below.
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
    // The width is that of the widest line and the descent spans the lines below, so y has to be
    // the first baseline.
    if (F.SHOW_BLOCKRECTANGLES)
        DrawDebugRectangle(*canvas, olBlockRectangles, x, y - block.FAscent, x + block.FBlockWidth,
                           y + block.FBlockDescent);
    if (F.SHOW_EXACTBLOCKRECTANGLES)
        DrawDebugRectangle(*canvas, olExactBlockRectangles, x, y - block.FExactAscent, x + block.FBlockWidth,
                           y + block.FBlockExactDescent);
}

} // namespace quotaro
