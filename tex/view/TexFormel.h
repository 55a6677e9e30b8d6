#pragma once

#include "MeasuredFont.h"
#include "TexCanvas.h"
#include "TexParser.h"

#include <memory>
#include <string>
#include <string_view>

namespace quotaro {

class TTexScrollBox;
class TQtTexCanvas;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

// The box of a laid-out block: width, nominal and exact (ink) extent.
struct TTexBox {
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int exactAscent = 0;
    int exactDescent = 0;
};

// One typeset formula bound to a scroll box: the parsed atoms, the layout
// constants (per object, public, changeable before the next show), the seven
// fonts, and the off-screen buffer that each show draws into.
class TTexFormel : public TTexParser {
public:
    // The deepest nesting of blocks a formula may have; deeper is a parse
    // error. The layout recurses once per block, up to about 0.75 KiB of
    // stack each, so this depth still fits a thread of 256 KiB, while the
    // trainer's own formulas nest three levels deep at most.
    static constexpr int MAX_NESTING = 100;

    int CURSOR_WIDTH = 1;
    int MIN_FONTSIZE_HOCHTIEFSTELLUNG = 9;
    int MIN_FONTSIZE_FRAC = 9;
    double PERC_FONTSIZE_HOCHTIEFSTELLUNG = 0.7;
    double PERC_FONTSIZE_FRAC = 0.9;
    double PERC_FONTSIZE_TFRAC = 0.7;
    double PERC_FONTSIZE_BRACKET = 0.6;
    int PERC_LIGHTEN_TEMPBRACKET = 80;
    double HORIZ_ABSTAND_OPERATOR = 0.3;
    double HORIZ_ABSTAND_BASIS_ZU_HOCHTIEFSTELLUNG = 0.0;
    double VERT_ABSTAND_GRUNDLINIE_ZU_HOCHSTELLUNGSBOTTOMLINIE = 0.25;
    double VERT_ABSTAND_GRUNDLINIE_ZU_TIEFSTELLUNGSTOPLINIE = 0.25;
    double VERT_ABSTAND_GRUNDLINIE_ZU_BRUCHSTRICH = 0.25;
    double VERT_ABSTAND_BRUCHSTRICH_ZU_ZAEHLERBOTTOMLINIE = 0.03;
    double VERT_ABSTAND_BRUCHSTRICH_ZU_NENNERTOPLINIE = 0.03;
    double VERT_ABSTAND_VOR_UND_NACH_BRUCHSTRICH = 0.1;
    double VERT_ABSTAND_NORMSTRICHE = 0.05;
    double BRUCHSTRICH_UEBERHANG = 0.08;
    double STAERKE_EXTRALINIE = 0.035;
    double VERT_ABSTAND_GRUNDLINIE_ZU_UNTERSTRICH = 0.2;
    double VERT_ABSTAND_UNTERSTREICHUNG = 0.1;
    double HORIZ_MINDESTBREITE_UNTERUEBERSTREICHUNG = 0.0;
    double VERT_KLAMMER_UEBERHANG = 0.08;
    double VERT_CURSOR_UEBERHANG_OBEN = 0.02;
    double VERT_CURSOR_UEBERHANG_UNTEN = 0.0;
    double HORIZ_INNERER_KLAMMER_ABSTAND = 0.05;
    double HORIZ_AEUSSERER_KLAMMER_ABSTAND = 0.1;
    double HORIZ_INNERER_LINKER_WURZEL_ABSTAND = 0.05;
    double HORIZ_INNERER_RECHTER_WURZEL_ABSTAND = 0.0;
    double HORIZ_AEUSSERER_WURZEL_ABSTAND = 0.1;
    double VERT_OBERER_WURZEL_UEBERHANG = 0.1;
    double VERT_UNTERER_WURZEL_UEBERHANG = 0.05;
    double BREITE_WURZELZEICHEN = 0.3;
    double VERT_WURZELEXP_LINE = 0.6;
    int STANDARD_GRUNDLINIENABSTAND = 1150;
    int STANDARD_MINDESTEXAKTABSTAND = 200;
    bool RENDER_ANTIALIAS = false;
    bool RENDER_BRACKET_ANTIALIAS = false;
    bool SHOW_BLOCKBASELINES = false;
    bool SHOW_ATOMRECTANGLES = false;
    bool SHOW_EXACTATOMRECTANGLES = false;
    bool SHOW_LINERECTANGLES = false;
    bool SHOW_EXACTLINERECTANGLES = false;
    bool SHOW_BLOCKRECTANGLES = false;
    bool SHOW_EXACTBLOCKRECTANGLES = false;

    int FLeftBorder = 20;
    int FUpperBorder = 20;
    int FRightBorder = 20;
    int FLowerBorder = 20;
    TAlignment FAlignment = taLeftJustify;
    TVerticalAlignment FVerticalAlignment = taAlignTop;

    TMeasuredFont fontText;
    TMeasuredFont fontFunction;
    TMeasuredFont fontVariable;
    TMeasuredFont fontGreek;
    TMeasuredFont fontSymbol;
    TMeasuredFont fontBracket;
    TMeasuredFont fontNumber;

    // Not owned; may be absent: the formula then parses and measures but
    // cannot be shown.
    TTexScrollBox* FScrollBox = nullptr;

    // Sets the fonts from their face chains; raises when a chain has no face.
    explicit TTexFormel(TTexScrollBox* _scrollBox = nullptr);
    TTexFormel(std::string_view s, TTexScrollBox* _scrollBox);
    ~TTexFormel() override;

    TTexFormel& reset();
    TTexFormel& parse(std::string_view s);
    // Lays out and draws the atoms into the buffer and puts it on screen.
    void show();
    void show(std::string_view s);

    // The two passes on their own, for tools and tests: measure the root
    // block at a font size; draw it into any canvas with its first baseline
    // at (x, y) in a text colour.
    TTexBox measure(int fontSize);
    void draw(TTexCanvas& canvas, int x, int y, int fontSize, TTexRGB textColor);

    // The buffer of the last show; null before the first.
    const TQtTexCanvas* buffer() const { return FImageBuffer.get(); }

    void setStandardGrundlinienabstand(int d) { STANDARD_GRUNDLINIENABSTAND = d; }
    int getStandardGrundlinienabstand() const { return STANDARD_GRUNDLINIENABSTAND; }
    bool isScrollboxInitialized() const { return FScrollBox != nullptr; }
    int getCursorPos() const { return FCursor.FPos; }
    static TTexRGB FarbeAufhellen(TTexRGB farbe, int prozent);

private:
    std::unique_ptr<TQtTexCanvas> FImageBuffer;
};

} // namespace quotaro
