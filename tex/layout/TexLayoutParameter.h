#pragma once

#include "tex/metrics/MeasuredFont.h"

namespace quotaro {

// The box of a laid-out block: width, nominal and exact (ink) extent.
struct TTexBox {
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int exactAscent = 0;
    int exactDescent = 0;
};

// What a layout is set with: its constants (public, changeable before the
// next layout) and the seven fonts.
class TTexLayoutParameter {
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
    // The base size at which \fontsize{a}{b} sets a points: a formula laid
    // out larger or smaller scales the size alike, so that it keeps its
    // proportion to the text around it; 0 takes a as it stands.
    int GRUNDGROESSE_FONTSIZE = 16;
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

    TMeasuredFont fontText;
    TMeasuredFont fontFunction;
    TMeasuredFont fontVariable;
    TMeasuredFont fontGreek;
    TMeasuredFont fontSymbol;
    TMeasuredFont fontBracket;
    TMeasuredFont fontNumber;
};

} // namespace quotaro
