/*
 * Paints the key pictures: the cap first, then a sign centred on x = 26. ZeichneTaste returns the
 * sign colour that suits the look, and ZeichneEinfuegeBild sets it as the pen before the text
 * painters run, because they choose only fonts. The bin sets its own pens and so gets the colour
 * passed in.
 */
#include "bilder/BilderStil.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

namespace quotaro::bilder {

namespace {

// A key cap: grey with a light sign; under the mouse white with a dark sign.
QColor ZeichneTaste(QPainter& p, TAnsicht ansicht)
{
    const bool hover = IstHover(ansicht);
    p.setPen(QPen(hover ? stil::SymbolHover : QColor(150, 150, 150), 1.5));
    p.setBrush(hover ? stil::ScheibeHover : QColor(122, 122, 122));
    p.drawRoundedRect(QRectF(4, 4, 44, 44), 9, 9);
    return hover ? stil::SchriftDunkel : QColor(236, 236, 236);
}

void ZeichneHochzahl(QPainter& p, const QString& ziffer)
{
    const QFont punkte = Carlito(30, false);
    const QFont hoch = Carlito(18, true);
    const QString ellipse(QChar(0x2026));
    const qreal b1 = QFontMetricsF(punkte).horizontalAdvance(ellipse);
    const qreal b2 = QFontMetricsF(hoch).horizontalAdvance(ziffer);
    // Centres the dots, a gap of 1 and the digit as one group; the digit's baseline lies 8 above
    // that of the dots.
    const qreal x = 26 - (b1 + b2 + 1) / 2;
    p.setFont(punkte);
    p.drawText(QPointF(x, 33), ellipse);
    p.setFont(hoch);
    p.drawText(QPointF(x + b1 + 1, 25), ziffer);
}

void ZeichneEuro(QPainter& p)
{
    const QFont font = Carlito(28, true);
    const QString euro(QChar(0x20AC));
    const QFontMetricsF fm(font);
    p.setFont(font);
    // A baseline half the capital height below the middle centres the capital height on y = 26.
    p.drawText(QPointF(26 - fm.horizontalAdvance(euro) / 2, 26 + fm.capHeight() / 2), euro);
}

// A periodic number with a smaller percent sign, so the digits stay large
// on the narrow key.
void ZeichnePeriode(QPainter& p, const QString& zahl)
{
    const QString prozent = QStringLiteral("%");
    int groesse = 18;
    QFont ziffern = Carlito(groesse, true);
    QFont zeichen = Carlito(groesse * 3 / 4, false);
    // Shrinks digits and percent sign together until both fit into 40 of the cap's 44 pixels, or
    // the digits reach 8. The integer division rounds down: digits of 18 give a sign of 13, digits
    // of 16 one of 12.
    while (groesse > 8 && PeriodenBreite(ziffern, zahl) + QFontMetricsF(zeichen).horizontalAdvance(prozent) > 40) {
        --groesse;
        ziffern = Carlito(groesse, true);
        zeichen = Carlito(groesse * 3 / 4, false);
    }
    const qreal b1 = PeriodenBreite(ziffern, zahl);
    const qreal b2 = QFontMetricsF(zeichen).horizontalAdvance(prozent);
    // Has to match the bar thickness in ZeichnePeriodenText. The bar's centre lies 1.6 thicknesses
    // above the capital height and its upper edge half a thickness more, hence 2.1 below, so that
    // digits and bar are centred together on y = 26.
    const qreal dicke = std::max(1.0, groesse / 11.0);
    const qreal grundlinie = 26 + (QFontMetricsF(ziffern).capHeight() + dicke * 2.1) / 2;
    const qreal x = 26 - (b1 + b2) / 2;
    p.setFont(ziffern);
    ZeichnePeriodenText(p, QPointF(x, grundlinie), zahl);
    p.setFont(zeichen);
    p.drawText(QPointF(x + b1, grundlinie), prozent);
}

void ZeichneEimer(QPainter& p, const QColor& farbe)
{
    p.setPen(Strich(farbe, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(14, 16), QPointF(38, 16));
    p.drawPolyline(QPolygonF({QPointF(22, 16), QPointF(22.5, 12.5), QPointF(29.5, 12.5), QPointF(30, 16)}));
    p.drawPolygon(QPolygonF({QPointF(17, 19.5), QPointF(35, 19.5), QPointF(33, 39.5), QPointF(19, 39.5)}));
    p.setPen(Strich(farbe, 2));
    p.drawLine(QPointF(22.5, 23.5), QPointF(23, 35.5));
    p.drawLine(QPointF(26, 23.5), QPointF(26, 35.5));
    p.drawLine(QPointF(29.5, 23.5), QPointF(29, 35.5));
}

} // namespace

void ZeichneEinfuegeBild(QPainter& p, TBild bild, TAnsicht ansicht)
{
    const QColor farbe = ZeichneTaste(p, ansicht);
    p.setPen(farbe);
    switch (bild) {
    case TBild::Insert2:
        ZeichneHochzahl(p, QStringLiteral("2"));
        break;
    case TBild::Insert3:
        ZeichneHochzahl(p, QStringLiteral("3"));
        break;
    case TBild::InsertEuro:
        ZeichneEuro(p);
        break;
    case TBild::InsertPeriod3:
        ZeichnePeriode(p, QStringLiteral("33,3\u0305"));
        break;
    case TBild::InsertPeriod6:
        ZeichnePeriode(p, QStringLiteral("66,6\u0305"));
        break;
    default:
        ZeichneEimer(p, farbe);
        break;
    }
}

} // namespace quotaro::bilder
