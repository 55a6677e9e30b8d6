/*
 * Turns formula text into atoms, measures them and draws them from the sizes the measuring left in
 * them, so a measuring comes before drawing. measure, layout and layoutOf meet in measureAtoms,
 * the last with a parser of its own. FUmbrochen says that the atoms hold breaks a measure put in,
 * which the next measure takes out first. FStand counts changes of the text, by which keptMeasure
 * knows that its box is out of date.
 */
#include "tex/formel/TexFormel.h"

#include "tex/formel/intern/StandardFaces.h"
#include "tex/layout/LineBreaking.h"
#include "tex/layout/TexLayout.h"
#include "tex/metrics/FontChains.h"
#include "tex/parser/Vorlesetext.h"

namespace quotaro {

TTexFormel::TTexFormel(const TFaceMeasurer& faces)
{
    TTexLayoutParameter& p = FParameter;
    SetFontFromChain(p.fontText, faces, FontChain(frText));
    SetFontFromChain(p.fontFunction, faces, FontChain(frFunction));
    SetFontFromChain(p.fontVariable, faces, FontChain(frVariable));
    SetFontFromChain(p.fontGreek, faces, FontChain(frGreek));
    SetFontFromChain(p.fontSymbol, faces, FontChain(frSymbol));
    SetFontFromChain(p.fontBracket, faces, FontChain(frBracket));
    SetFontFromChain(p.fontNumber, faces, FontChain(frNumber));
}

TTexFormel::TTexFormel()
    : TTexFormel(StandardFaces())
{
}

TTexFormel::TTexFormel(std::string_view s)
    : TTexFormel()
{
    parse(s);
}

TTexFormel& TTexFormel::reset()
{
    FParser.reset();
    FUmbrochen = false;
    ++FStand;
    return *this;
}

TTexFormel& TTexFormel::parse(std::string_view s)
{
    // Both members change before the parser runs, so the kept measure is out of date even when
    // parsing raises.
    FUmbrochen = false;
    ++FStand;
    FParser.parse(s);
    return *this;
}

TTexBox TTexFormel::measure(int fontSize) { return measure(fontSize, 0); }

TTexBox TTexFormel::measure(int fontSize, int maxWidth)
{
    ohneUmbrueche();
    return measureAtoms(FParser, fontSize, maxWidth);
}

// The text is copied because parse takes a view, while TexString belongs to the parser being
// refilled. FStand stays, since the text is the same.
void TTexFormel::ohneUmbrueche()
{
    // The text parsed before parses again to the same atoms.
    if (FUmbrochen)
        FParser.parse(std::string(FParser.TexString));
    FUmbrochen = false;
}

TTexBox TTexFormel::measureAtoms(TTexParser& atoms, int fontSize, int maxWidth)
{
    if (atoms.isEmpty())
        return {};
    // Widths depend on the quality the text is drawn in.
    TTexLayoutParameter& p = FParameter;
    for (TMeasuredFont* f : {&p.fontText, &p.fontFunction, &p.fontVariable, &p.fontGreek, &p.fontSymbol, &p.fontNumber})
        f->FAntialias = p.RENDER_ANTIALIAS;
    const TTexUmbrochen u = MeasureWithLineBreaks(atoms, p, fontSize, maxWidth);
    // The probe of layoutOf may get breaks too, but they say nothing about the formula's own
    // atoms.
    if (&atoms == &FParser)
        FUmbrochen = u.umbrochen;
    return u.box;
}

void TTexFormel::draw(TTexCanvas& canvas, int x, int y, int fontSize, TTexRGB textColor)
{
    if (isEmpty())
        return;
    TTexLayout(FParser, FParameter, &canvas, textColor, fontSize).CalcOrShowBlock(0, high(), x, true, fontSize, y);
}

// With borders of 20 and a box 100 wide in a room of 300, centring gives x = (300 - 140) / 2 + 20
// = 100 and a picture 100 + 100 + 20 = 220 wide; right-justified, x = 300 - 100 - 20 = 180.
TTexPlacement TTexFormel::placement(const TTexBox& b) const
{
    const int breite = FLeftBorder + b.width + FRightBorder;
    const int exakteHoehe = b.exactAscent + b.exactDescent;
    int x = FLeftBorder;
    if (FAlignment != taLeftJustify && FWidth >= breite)
        x = FAlignment == taCenter ? (FWidth - breite) / 2 + FLeftBorder : FWidth - b.width - FRightBorder;
    int t = FUpperBorder;
    if (FVerticalAlignment != taAlignTop && FHeight >= exakteHoehe + FUpperBorder + FLowerBorder)
        t = FVerticalAlignment == taVerticalCenter
                ? (FHeight - exakteHoehe - FUpperBorder - FLowerBorder) / 2 + FUpperBorder
                : FHeight - exakteHoehe - FLowerBorder;
    return {b, x, t + b.exactAscent, x + b.width + FRightBorder, t + exakteHoehe + FLowerBorder};
}

TTexPlacement TTexFormel::layout() { return placement(measure(FFontSize, FBreakWidth)); }

TTexPlacement TTexFormel::layoutOf(std::string_view s)
{
    TTexParser probe(TTexLayoutParameter::MAX_NESTING);
    probe.parse(s);
    return placement(measureAtoms(probe, FFontSize, FBreakWidth));
}

TTexBox TTexFormel::keptMeasure()
{
    TGemessen& g = FGemessen;
    // A new object measures on its first call although both counts are 0, because breite starts at
    // -1 and FBreakWidth at 0.
    if (g.stand != FStand || g.breite != FBreakWidth || g.groesse != FFontSize)
        g = {FStand, FBreakWidth, FFontSize, measure(FFontSize, FBreakWidth)};
    return g.box;
}

void TTexFormel::drawPicture(TTexCanvas& canvas, const TTexPlacement& p)
{
    canvas.clear(p.width, p.height, FColor);
    draw(canvas, p.x, p.y, FFontSize, FFontColor);
}

std::string TTexFormel::Vorlesetext()
{
    // If breaks have to go, the atoms are parsed anew, so drawing needs another layout afterwards.
    ohneUmbrueche();
    return quotaro::Vorlesetext(FParser);
}

} // namespace quotaro
