#include "TexFormel.h"

#include "Anwendung.h"
#include "Errors.h"
#include "FontChains.h"
#include "LineBreaking.h"
#include "QtTexCanvas.h"
#include "TexLayout.h"
#include "TexScrollBox.h"
#include "Vorlesetext.h"

#include <QStyle>

#include <algorithm>

namespace quotaro {

TTexFormel::TTexFormel(TTexScrollBox* _scrollBox)
    : FScrollBox(_scrollBox)
{
    TTexLayoutParameter& p = FParameter;
    SetFontFromChain(p.fontText, FontChain(frText));
    SetFontFromChain(p.fontFunction, FontChain(frFunction));
    SetFontFromChain(p.fontVariable, FontChain(frVariable));
    SetFontFromChain(p.fontGreek, FontChain(frGreek));
    SetFontFromChain(p.fontSymbol, FontChain(frSymbol));
    SetFontFromChain(p.fontBracket, FontChain(frBracket));
    SetFontFromChain(p.fontNumber, FontChain(frNumber));
    FImageBuffer = std::make_unique<TQtTexCanvas>(FScrollBox ? FScrollBox->devicePixelRatioF() : 1.0);
    if (FScrollBox)
        FScrollBox->FFormel = this;
}

TTexFormel::TTexFormel(std::string_view s, TTexScrollBox* _scrollBox)
    : TTexFormel(_scrollBox)
{
    parse(s);
}

TTexFormel::~TTexFormel()
{
    if (FScrollBox && FScrollBox->FFormel == this)
        FScrollBox->FFormel = nullptr;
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

int TTexFormel::zeilenbreite(int boxWidth) const
{
    // However narrow the box, the lines break as far as they can.
    return FBreakLines ? std::max(1, boxWidth - FLeftBorder - FRightBorder) : 0;
}

TTexFormel::TPlacement TTexFormel::placement(const TTexBox& b) const
{
    const int boxW = FScrollBox->width();
    const int boxH = FScrollBox->height();
    const int breite = FLeftBorder + b.width + FRightBorder;
    const int exakteHoehe = b.exactAscent + b.exactDescent;
    int x = FLeftBorder;
    if (FAlignment != taLeftJustify && boxW >= breite)
        x = FAlignment == taCenter ? (boxW - breite) / 2 + FLeftBorder : boxW - b.width - FRightBorder;
    int t = FUpperBorder;
    if (FVerticalAlignment != taAlignTop && boxH >= exakteHoehe + FUpperBorder + FLowerBorder)
        t = FVerticalAlignment == taVerticalCenter
                ? (boxH - exakteHoehe - FUpperBorder - FLowerBorder) / 2 + FUpperBorder
                : boxH - exakteHoehe - FLowerBorder;
    // The picture reaches from the box's corner to the formula's far borders
    // and no further: the box paints the rest in its colour, and the formula
    // stands where the alignment puts it.
    return {x, t, x + b.width + FRightBorder, t + exakteHoehe + FLowerBorder};
}

void TTexFormel::show()
{
    if (!FScrollBox || !FImageBuffer)
        throw Exception("Error in TTexFormel.show: no scroll box");
    const TTexRGB hintergrund = fromQColor(FScrollBox->Color);
    const qreal ratio = FScrollBox->devicePixelRatioF();
    if (FImageBuffer->devicePixelRatio() != ratio)
        FImageBuffer = std::make_unique<TQtTexCanvas>(ratio);
    const int boxW = FScrollBox->width();
    const int boxH = FScrollBox->height();
    const int s = FScrollBox->FontPointSize;
    // Read out from the text as written, without the breaks of the layout.
    ohneUmbrueche();
    const QString vorlesetext = QString::fromStdString(Vorlesetext(FParser));
    TTexBox b = measure(s, zeilenbreite(boxW));

    // A scroll bar only where the formula itself does not fit: the empty
    // border behind it is nothing to scroll to. Each bar takes room from the
    // other direction, so the two are decided together; lines that break
    // break again to the room a vertical bar leaves.
    if (!isEmpty() && !FScrollBox->NoScrolling) {
        const int leiste = FScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FScrollBox);
        const auto breit = [&] { return FLeftBorder + b.width; };
        const auto hoch = [&] { return FUpperBorder + b.exactAscent + b.exactDescent; };
        bool waagerecht = boxW < breit();
        const bool senkrecht = boxH - (waagerecht ? leiste : 0) < hoch();
        // Lines that fit the narrower room already break there as they are.
        if (senkrecht && FBreakLines && b.width > zeilenbreite(boxW - leiste))
            b = measure(s, zeilenbreite(boxW - leiste));
        waagerecht = boxW - (senkrecht ? leiste : 0) < breit();
        FScrollBox->setHorizontalScrollBarPolicy(waagerecht ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        FScrollBox->setVerticalScrollBarPolicy(boxH - (waagerecht ? leiste : 0) < hoch() ? Qt::ScrollBarAlwaysOn
                                                                                         : Qt::ScrollBarAlwaysOff);
    }

    const TPlacement l = placement(b);
    // The box lets go of the last picture, so the buffer is drawn in place
    // rather than copied first; whatever happens, the box gets it back.
    FScrollBox->releasePicture();
    try {
        FImageBuffer->clear(l.width, l.height, hintergrund);
        if (!isEmpty())
            draw(*FImageBuffer, l.x, l.y + b.exactAscent, s, fromQColor(FScrollBox->FontColor));
    } catch (...) {
        FScrollBox->setPicture(FImageBuffer->image());
        throw;
    }
    FScrollBox->setPicture(FImageBuffer->image());
    FScrollBox->SetVorlesetext(vorlesetext);
    FScrollBox->FFormel = this;
    FGezeigt = true;
    // A Qt layout asks again how tall the box wants to be for its width.
    if (FScrollBox->hasHeightForWidth())
        FScrollBox->updateGeometry();
}

void TTexFormel::relayout()
{
    if (!FGezeigt || !FScrollBox)
        return;
    try {
        show();
    } catch (const std::exception& e) {
        reset();
        show();
        TAnwendung::MeldeSpaeter(QString::fromUtf8(e.what()));
    }
}

int TTexFormel::heightForWidth(int boxWidth)
{
    if (!FScrollBox)
        return -1;
    const int s = FScrollBox->FontPointSize;
    if (FHoehe.stand == FStand && FHoehe.breite == boxWidth && FHoehe.groesse == s)
        return FHoehe.hoehe;
    const TTexBox b = measure(s, zeilenbreite(boxWidth));
    int h = FUpperBorder + b.exactAscent + b.exactDescent + FLowerBorder;
    if (!isEmpty() && !FScrollBox->NoScrolling && boxWidth < FLeftBorder + b.width)
        h += FScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FScrollBox);
    FHoehe = {FStand, boxWidth, s, h};
    return h;
}

bool TTexFormel::canShow(std::string_view s)
{
    if (!FScrollBox)
        return false;
    try {
        TTexParser probe(TTexLayoutParameter::MAX_NESTING);
        probe.parse(s);
        const TPlacement l =
            placement(measureAtoms(probe, FScrollBox->FontPointSize, zeilenbreite(FScrollBox->width())));
        return TQtTexCanvas::fits(l.width, l.height, FScrollBox->devicePixelRatioF());
    } catch (const std::exception&) {
        // Whatever keeps the text from being laid out keeps it from the screen.
        return false;
    }
}

void TTexFormel::show(std::string_view s)
{
    parse(s);
    show();
}

} // namespace quotaro
