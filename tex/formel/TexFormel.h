#pragma once

#include "tex/layout/TexLayoutParameter.h"
#include "tex/parser/TexParser.h"
#include "tex/render/TexCanvas.h"

#include <string>
#include <string_view>

namespace quotaro {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

// Where a laid-out formula stands in its room, and the picture that shows it.
struct TTexPlacement {
    // The root block's measures.
    TTexBox box;
    // The left end of the first baseline.
    int x = 0;
    int y = 0;
    // The picture reaches from the room's top left corner to the formula's
    // right and lower borders, alignment offsets included, and no further:
    // whoever shows it paints the rest of the room.
    int width = 0;
    int height = 0;
};

// One typeset formula on its own: the parsed atoms, the layout parameters
// (per object) and how it is set, all as plain values. It lays itself out
// for a room, draws its picture on any canvas and tells what a screen reader
// hears of it, so a tool draws it without a widget; the view
// (TTexScrollBox) owns one and sets its values from the box on each show.
class TTexFormel {
public:
    // The base size in points, the text colour and the colour of the picture
    // around the formula.
    int FFontSize = 16;
    TTexRGB FFontColor = texRgb(255, 255, 255);
    TTexRGB FColor = texRgb(105, 105, 105);
    int FLeftBorder = 20;
    int FUpperBorder = 20;
    int FRightBorder = 20;
    int FLowerBorder = 20;
    TAlignment FAlignment = taLeftJustify;
    TVerticalAlignment FVerticalAlignment = taAlignTop;
    // The room the formula is aligned in, in pixels. Where the formula with
    // its borders is wider or taller, it stands at its left or upper border.
    int FWidth = 0;
    int FHeight = 0;
    // The width the lines break to where they can (see LineBreaking.h), the
    // borders not included; 0: only where the text breaks them.
    int FBreakWidth = 0;

    // The constants and fonts the next layout uses.
    TTexLayoutParameter FParameter;

    // Sets the fonts from their face chains as the measurer finds the faces;
    // raises when a chain has no face.
    explicit TTexFormel(const TFaceMeasurer& faces);
    // The same with the faces of the build's front end: Qt's natively
    // (QtFaceMeasurer.h), the tables' alone under emscripten (TTableMeasurer).
    TTexFormel();
    explicit TTexFormel(std::string_view s);

    TTexFormel& reset();
    // Raises EParseTexString for a malformed string, as TTexParser::parse.
    TTexFormel& parse(std::string_view s);

    // Lays the formula out as it is set and places it in its room. The atoms
    // then hold the line breaks, so that drawPicture draws them.
    TTexPlacement layout();
    // The same for another text, which the formula neither takes nor keeps;
    // raises where parse or layout would.
    TTexPlacement layoutOf(std::string_view s);
    // The root's box as layout measures it now. The answer for the same
    // text, size and break width is kept, for a Qt layout that asks again
    // and again; drawing still needs a layout first.
    TTexBox keptMeasure();
    // Draws the picture of the last layout, p: the canvas becomes the
    // picture's size in FColor, the formula stands at its place in FFontColor.
    void drawPicture(TTexCanvas& canvas, const TTexPlacement& p);
    // What a screen reader hears of the formula (see Vorlesetext.h), from
    // the text as written, wherever its lines break.
    std::string Vorlesetext();

    // The two passes on their own, for tools and tests: measure the root
    // block at a font size; draw it into any canvas with its first baseline
    // at (x, y) in a text colour.
    TTexBox measure(int fontSize);
    void draw(TTexCanvas& canvas, int x, int y, int fontSize, TTexRGB textColor);
    // Measures with the lines broken to at most maxWidth pixels where they
    // can be (0: none, as measure(fontSize)). The atoms then hold the
    // breaks, so draw draws them; the next measure or layout starts from the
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
        ++FStand;
        return FParser;
    }

private:
    TTexPlacement placement(const TTexBox& b) const;
    TTexBox measureAtoms(TTexParser& atoms, int fontSize, int maxWidth);
    // Takes the breaks a measure put in out of the atoms again.
    void ohneUmbrueche();

    TTexParser FParser{TTexLayoutParameter::MAX_NESTING};
    // Whether the atoms hold line breaks a measure put in, not the parse.
    bool FUmbrochen = false;
    // Counts the texts the formula held, for the kept measure.
    unsigned FStand = 0;
    struct TGemessen {
        unsigned stand = 0;
        int breite = -1;
        int groesse = 0;
        TTexBox box;
    } FGemessen;
};

} // namespace quotaro
