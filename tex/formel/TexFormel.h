#pragma once

#include "TexCanvas.h"
#include "TexLayoutParameter.h"
#include "TexParser.h"

#include <memory>
#include <string>
#include <string_view>

namespace quotaro {

class TTexScrollBox;
class TQtTexCanvas;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

// One typeset formula bound to a scroll box: the parsed atoms, the layout
// parameters (per object), and the off-screen buffer that each show draws into.
class TTexFormel {
public:
    int FLeftBorder = 20;
    int FUpperBorder = 20;
    int FRightBorder = 20;
    int FLowerBorder = 20;
    TAlignment FAlignment = taLeftJustify;
    TVerticalAlignment FVerticalAlignment = taAlignTop;
    // Whether show breaks the lines to the width of the box's viewport less
    // the left and right border (see LineBreaking.h), and lays out
    // again whenever the box changes its size.
    bool FBreakLines = false;

    // The constants and fonts the next measure and draw use.
    TTexLayoutParameter FParameter;

    // Not owned; may be absent: the formula then parses and measures but
    // cannot be shown. The formula is the one the box lays out again and
    // asks for its height.
    TTexScrollBox* FScrollBox = nullptr;

    // Sets the fonts from their face chains; raises when a chain has no face.
    explicit TTexFormel(TTexScrollBox* _scrollBox = nullptr);
    TTexFormel(std::string_view s, TTexScrollBox* _scrollBox);
    ~TTexFormel();

    TTexFormel& reset();
    // Raises EParseTexString for a malformed string, as TTexParser::parse.
    TTexFormel& parse(std::string_view s);
    // Lays out and draws the atoms into the buffer and puts it on screen.
    void show();
    void show(std::string_view s);
    // Shows again what the last show showed, laid out for the box as it is
    // now; the box calls it when its size changes and the formula breaks
    // lines. Before the first show it does nothing. A formula it cannot
    // typeset any more leaves the box empty and is told once the event loop
    // runs again.
    void relayout();
    // The height of a box of this width that shows the whole formula with
    // its borders and no vertical scroll bar: laid out as show would lay it
    // out there, at the box's font size, a horizontal bar included where a
    // word is wider than the box. Answers for the same text, size and width
    // are kept.
    int heightForWidth(int boxWidth);
    // Whether show(s) would draw s on the box as it is now: s parses, lays
    // out and its picture fits what the canvas takes. What the formula
    // holds stays as it is; without a box nothing can be shown.
    bool canShow(std::string_view s);

    // The two passes on their own, for tools and tests: measure the root
    // block at a font size; draw it into any canvas with its first baseline
    // at (x, y) in a text colour.
    TTexBox measure(int fontSize);
    void draw(TTexCanvas& canvas, int x, int y, int fontSize, TTexRGB textColor);
    // Measures with the lines broken to at most maxWidth pixels where they
    // can be (0: none, as measure(fontSize)). The atoms then hold the
    // breaks, so draw draws them; the next measure or show starts from the
    // parsed text again.
    TTexBox measure(int fontSize, int maxWidth);

    // The trimmed formula of the last parse, UTF-8.
    const std::string& TexString() const { return FParser.TexString; }
    // The atoms of the last parse; the layout stores its measures in them.
    TTexAtom& atom(int i) const { return FParser.atom(i); }
    int high() const { return FParser.high(); }
    bool isEmpty() const { return FParser.isEmpty(); }
    // The whole list, to lay out atoms that did not come from a parse; they
    // are laid out as they stand.
    TTexAtomList& atoms()
    {
        FUmbrochen = false;
        return FParser;
    }

    // The buffer of the last show; null before the first.
    const TQtTexCanvas* buffer() const { return FImageBuffer.get(); }

private:
    // Where show puts a formula of these measures in the box, and how large
    // its picture is.
    struct TPlacement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    TPlacement placement(const TTexBox& b) const;
    TTexBox measureAtoms(TTexParser& atoms, int fontSize, int maxWidth);
    // The width the lines of a box this wide may take; 0 when they do not break.
    int zeilenbreite(int boxWidth) const;
    // Takes the breaks a measure put in out of the atoms again.
    void ohneUmbrueche();

    TTexParser FParser{TTexLayoutParameter::MAX_NESTING};
    std::unique_ptr<TQtTexCanvas> FImageBuffer;
    // Whether the atoms hold line breaks a measure put in, not the parse.
    bool FUmbrochen = false;
    bool FGezeigt = false;
    // Counts the texts the formula held, for the kept height.
    unsigned FStand = 0;
    struct THoehe {
        unsigned stand = 0;
        int breite = -1;
        int groesse = 0;
        int hoehe = 0;
    } FHoehe;
};

} // namespace quotaro
