/*
 * Sorts the pictures into roles and passes each look to the painter of its role, in logical
 * pixels. Bild renders into a transparent image for a given pixel ratio, ZeichneBild paints onto a
 * caller's painter, and GemaltesBild hands out a callable that paints later. All three have the
 * look checked against BildAnsichten before ZeichneGepruefteAnsicht runs, which checks nothing
 * itself. Sizes and looks partly fall back on the role, so a new enumerator has to be placed in
 * RolleVon first.
 */
#include "bilder/Bilder.h"
#include "bilder/BilderStil.h"
#include "support/Zahltext.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quotaro {

using namespace bilder;

namespace {

enum class Rolle { Kopf, Symbol, Ergebnis, Einfuegen, Option };

// Anything not listed counts as Symbol, for example Back, Zeit and Tipp. The role picks the
// painter, and for Option also the size and the four toggle looks.
Rolle RolleVon(TBild bild)
{
    switch (bild) {
    case TBild::UeberschriftStreifen:
    case TBild::Logo:
    case TBild::LehrerLogo:
    case TBild::Start:
        return Rolle::Kopf;
    case TBild::SmileyPositiv:
    case TBild::SmileyNegativ:
    case TBild::ZeitAbgelaufen:
        return Rolle::Ergebnis;
    case TBild::Insert2:
    case TBild::Insert3:
    case TBild::InsertEuro:
    case TBild::InsertPeriod3:
    case TBild::InsertPeriod6:
    case TBild::Trash:
        return Rolle::Einfuegen;
    case TBild::ToggleW:
    case TBild::ToggleG:
    case TBild::ToggleP:
    case TBild::ToggleDown:
    case TBild::ToggleUp:
    case TBild::ToggleUm:
    case TBild::Schrift125:
    case TBild::Schrift150:
    case TBild::Schrift175:
    case TBild::Schrift200:
        return Rolle::Option;
    default:
        return Rolle::Symbol;
    }
}

// Throws std::invalid_argument when the picture lacks the look. For Exam with In, BildAnsichten
// returns just Plain, the search reaches the end, and the message reads "Bild: ImageExam has no
// look In".
void PruefeAnsicht(TBild bild, TAnsicht ansicht)
{
    const std::vector<TAnsicht> ansichten = BildAnsichten(bild);
    if (std::find(ansichten.begin(), ansichten.end(), ansicht) == ansichten.end())
        throw std::invalid_argument(std::string("Bild: ") + BildName(bild) + " has no look " + AnsichtName(ansicht));
}

// Draws a look already known to be one the picture has.
void ZeichneGepruefteAnsicht(QPainter& p, TBild bild, TAnsicht ansicht)
{
    // The hints, and whatever pen, brush or font the painter below sets, stay on p afterwards; a
    // caller that goes on drawing has to restore its own state.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (RolleVon(bild)) {
    case Rolle::Kopf:
        ZeichneKopfBild(p, bild, ansicht);
        break;
    case Rolle::Symbol:
        ZeichneSymbol(p, bild, ansicht);
        break;
    case Rolle::Ergebnis:
        ZeichneErgebnisBild(p, bild);
        break;
    case Rolle::Einfuegen:
        ZeichneEinfuegeBild(p, bild, ansicht);
        break;
    case Rolle::Option:
        ZeichneOptionsBild(p, bild, ansicht);
        break;
    }
}

} // namespace

QSize BildGroesse(TBild bild)
{
    switch (bild) {
    case TBild::UeberschriftStreifen:
        return {897, 52};
    case TBild::Start:
        return {78, 78};
    case TBild::Tipp:
        return {52, 65};
    default:
        break;
    }
    // ZeichneOptionsBild lays its tile out for the same 377 by 65, so both have to change
    // together.
    if (RolleVon(bild) == Rolle::Option)
        return {377, 65};
    return {52, 52};
}

// Pictures missing from the switch get their looks by role: Option the four toggle looks, the rest
// Out and In. Start therefore has a hover look, unlike the other Kopf pictures.
std::vector<TAnsicht> BildAnsichten(TBild bild)
{
    switch (bild) {
    case TBild::UeberschriftStreifen:
    case TBild::Logo:
    case TBild::LehrerLogo:
    case TBild::Exam:
    case TBild::SmileyPositiv:
    case TBild::SmileyNegativ:
    case TBild::ZeitAbgelaufen:
        return {TAnsicht::Plain};
    case TBild::Zeit:
    case TBild::Tipp:
        return {TAnsicht::Off, TAnsicht::OffOver, TAnsicht::On, TAnsicht::OnOver};
    default:
        break;
    }
    if (RolleVon(bild) == Rolle::Option)
        return {TAnsicht::Off, TAnsicht::OffOver, TAnsicht::On, TAnsicht::OnOver};
    return {TAnsicht::Out, TAnsicht::In};
}

const char* BildName(TBild bild)
{
    switch (bild) {
    case TBild::UeberschriftStreifen:
        return "ImageUeberschriftStreifen";
    case TBild::Logo:
        return "ImageLogo";
    case TBild::LehrerLogo:
        return "ImageLehrerLogo";
    case TBild::Start:
        return "ImageStart";
    case TBild::Back:
        return "ImageBack";
    case TBild::Share:
        return "ImageShare";
    case TBild::Zeit:
        return "ToggleImageZeit";
    case TBild::Exit:
        return "ImageExit";
    case TBild::Exam:
        return "ImageExam";
    case TBild::SmileyPositiv:
        return "ImageSmileyPositiv";
    case TBild::SmileyNegativ:
        return "ImageSmileyNegativ";
    case TBild::ZeitAbgelaufen:
        return "ImageZeitAbgelaufen";
    case TBild::Tipp:
        return "ToggleTipp";
    case TBild::Check:
        return "ImageCheck";
    case TBild::Next:
        return "ImageNext";
    case TBild::Insert2:
        return "ImageInsert2";
    case TBild::Insert3:
        return "ImageInsert3";
    case TBild::InsertEuro:
        return "ImageInsertEuro";
    case TBild::InsertPeriod3:
        return "ImageInsertPeriod3";
    case TBild::InsertPeriod6:
        return "ImageInsertPeriod6";
    case TBild::Trash:
        return "ImageTrash";
    case TBild::ToggleW:
        return "ToggleW";
    case TBild::ToggleG:
        return "ToggleG";
    case TBild::ToggleP:
        return "ToggleP";
    case TBild::ToggleDown:
        return "ToggleDown";
    case TBild::ToggleUp:
        return "ToggleUp";
    case TBild::ToggleUm:
        return "ToggleUm";
    case TBild::Schrift125:
        return "ToggleGrosseSchrift125";
    case TBild::Schrift150:
        return "ToggleGrosseSchrift150";
    case TBild::Schrift175:
        return "ToggleGrosseSchrift175";
    case TBild::Schrift200:
        return "ToggleGrosseSchrift200";
    }
    // Reached only with a value outside the enumeration, since the switch names every enumerator.
    // Having no default lets a compiler warn about a new one left out.
    return "";
}

const char* AnsichtName(TAnsicht ansicht)
{
    switch (ansicht) {
    case TAnsicht::Plain:
        return "Plain";
    case TAnsicht::Out:
        return "Out";
    case TAnsicht::In:
        return "In";
    case TAnsicht::Off:
        return "Off";
    case TAnsicht::OffOver:
        return "OffOver";
    case TAnsicht::On:
        return "On";
    case TAnsicht::OnOver:
        return "OnOver";
    }
    return "";
}

QImage Bild(TBild bild, TAnsicht ansicht, qreal dpr)
{
    // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
    if (!(dpr > 0 && dpr <= 16))
        throw std::invalid_argument("Bild: device pixel ratio must lie in (0, 16], got " + Dezimaltext(dpr));
    const QSize logisch = BildGroesse(bild);
    // Rounding up keeps the last partial pixel: at ratio 1.25 the strip's width of 897 gives
    // 1121.25 and so 1122 pixels, while 52 gives exactly 65.
    QImage image(static_cast<int>(std::ceil(logisch.width() * dpr)),
                 static_cast<int>(std::ceil(logisch.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    // Must precede the painter, which then scales logical coordinates to the image's pixels.
    image.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels, and the painters do not cover the whole area.
    image.fill(Qt::transparent);
    QPainter p(&image);
    ZeichneBild(p, bild, ansicht);
    return image;
}

TSpaetesBild GemaltesBild(TBild bild, TAnsicht ansicht)
{
    // Refused here rather than in a paint event, where nobody could catch
    // it; the paint events then need no check of their own.
    PruefeAnsicht(bild, ansicht);
    // Both values are captured by copy, so the callable can outlive this call.
    return {[bild, ansicht](QPainter& p) { ZeichneGepruefteAnsicht(p, bild, ansicht); }, BildGroesse(bild)};
}

void ZeichneBild(QPainter& p, TBild bild, TAnsicht ansicht)
{
    PruefeAnsicht(bild, ansicht);
    ZeichneGepruefteAnsicht(p, bild, ansicht);
}

} // namespace quotaro
