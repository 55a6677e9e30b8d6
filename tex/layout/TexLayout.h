#pragma once

#include "tex/layout/TexLayoutParameter.h"
#include "tex/parser/TexAtomList.h"
#include "tex/render/TexCanvas.h"

#include <string>
#include <vector>

namespace quotaro {

// The state of one line while it is laid out; nothing of it outlives the line.
struct TTexLine {
    int x0 = 0;                       // left edge
    int y = 0;                        // baseline
    int s = 0;                        // current font size in points
    int u = 0;                        // running x offset from x0
    int A = 0, D = 0, XA = 0, XD = 0; // line maxima: ascent, descent, exact ascent, exact descent
    int xh = 0, xt = 0;               // where a superscript and a subscript start
    bool visible = true;
    bool noWidth = false;

    // The line maxima take a box's four vertical values.
    void take(int ascent, int descent, int exactAscent, int exactDescent);
    void take(const TTexBox& b) { take(b.ascent, b.descent, b.exactAscent, b.exactDescent); }
    void take(const TTexAtom& a) { take(a.FAscent, a.FDescent, a.FExactAscent, a.FExactDescent); }
    // After a text atom, group or construct both scripts start at u.
    void scriptsStartHere() { xh = xt = u; }
};

// Where measuring put an atom that a line laid out: its advance from x0 to
// x1 (operator spacing included) and the last atom it took along, its own
// index or the end of its group or construct.
struct TTexAtomLage {
    int x0 = 0;
    int x1 = 0;
    int letztes = -1;
};

// One pass over a formula's atoms: measuring (no canvas) or drawing. Both
// modes run the same routines, so what is drawn is exactly what was measured.
class TTexLayout {
public:
    TTexAtomList& A;
    TTexLayoutParameter& F;
    TTexCanvas* canvas;     // null while measuring
    TTexRGB color;          // the text colour; carries across atoms and lines
    const int grundgroesse; // the size the root is laid out at
    // Filled by atom index while measuring, when set; as long as the list.
    std::vector<TTexAtomLage>* lagen = nullptr;

    TTexLayout(TTexAtomList& atoms, TTexLayoutParameter& parameter, TTexCanvas* drawingCanvas, TTexRGB textColor,
               int baseSize)
        : A(atoms),
          F(parameter),
          canvas(drawingCanvas),
          color(textColor),
          grundgroesse(baseSize)
    {
    }

    bool drawing() const { return canvas != nullptr; }

    // Lays out the block from its begin atom L to its end atom R (ttEnd or
    // ttRight) with left edge x and first baseline y.
    TTexBox CalcOrShowBlock(int L, int R, int x, bool visible, int s, int y);
    // Lays out the atoms after the line atom L up to and including R.
    TTexBox CalcOrShowLine(int L, int R, int x, bool visible, int s, int y);

    // The cell height of fontVariable at size s: the unit of most distances.
    int H(int s) const { return F.fontVariable.getHeight(s); }
    // Ceiling and round-half-to-even of a product formed in extended precision.
    static int C(long double v);
    static int R(long double v);
    static long double X(long double n, double factor) { return n * static_cast<long double>(factor); }

    // A text atom: string t in font f with optional operator spacing. The
    // terminating atom of a line has no width and is never drawn.
    void textAtom(TTexLine& line, TTexAtom& atom, TMeasuredFont& f, const std::string& t, bool operatorSpacing,
                  bool terminating = false);
    // The advance width of "¾" in fontText at size s: the unit of spacing.
    int dreiViertel(int s);
    // The size \fontsize{a}{b} sets: a at the base size GRUNDGROESSE_FONTSIZE,
    // in proportion to the base size otherwise.
    int fontsize(int a) const;

    void drawAtomOverlays(int x1, int x2, int y, const TTexAtom& atom);
    void drawLineOverlays(int x0, int y, const TTexAtom& line);
    void drawBlockOverlays(int x, int y, const TTexBegin& block);

private:
    int depth = 0; // blocks entered and not yet left, the root included
    // The characters of the text being measured, kept to spare an allocation per atom.
    std::u32string zeichenPuffer;

    // Lays out atom i of the line; returns the index of the last atom it consumed.
    int layoutAtom(TTexLine& line, int i);
    void sign(TTexLine& line, TTexAtom& atom, int i);
    int group(TTexLine& line, int i);
};

// The font a canvas draws f in at size s.
TTexFont DrawingFont(const TMeasuredFont& f, int s);

// The constructs; each lays out the construct that starts at atom i and
// returns the index of its last atom.
int LayoutRoot(TTexLayout& L, TTexLine& line, int i);
int LayoutBrackets(TTexLayout& L, TTexLine& line, int i);
int LayoutFraction(TTexLayout& L, TTexLine& line, int i);
int LayoutScript(TTexLayout& L, TTexLine& line, int i);
int LayoutLined(TTexLayout& L, TTexLine& line, int i);

} // namespace quotaro
