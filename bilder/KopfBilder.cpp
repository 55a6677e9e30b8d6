/*
 * Paints the title strip, the two percent tiles and the start disc at their logical sizes.
 * ZeichneKopfBild picks the routine; the tiles share one and differ only in the gradient's
 * colours. Start is the default case and the only one that uses the look.
 */
#include "bilder/BilderStil.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace quotaro::bilder {

namespace {

void ZeichneStreifen(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(stil::Streifen);
    p.drawRoundedRect(QRectF(0, 0, 897, 52), 12, 12);
}

// A tile with a white percent sign: orange the trainer's mark, blue the
// desk's.
void ZeichneLogo(QPainter& p, const QColor& Oben, const QColor& Unten)
{
    // Runs over the tile's full height of 52, so Oben and Unten are reached exactly at its edges.
    QLinearGradient verlauf(0, 0, 0, 52);
    verlauf.setColorAt(0, Oben);
    verlauf.setColorAt(1, Unten);
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(0, 0, 52, 52), 12, 12);

    p.setPen(Strich(Qt::white, 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(35, 13), QPointF(17, 39));
    p.setPen(Strich(Qt::white, 3.5));
    p.drawEllipse(QPointF(17.5, 16.5), 5, 5);
    p.drawEllipse(QPointF(34.5, 35.5), 5, 5);
}

// The round start disc; under the mouse it turns white.
void ZeichneStart(QPainter& p, TAnsicht ansicht)
{
    const bool hover = IstHover(ansicht);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? stil::ScheibeHover : stil::Scheibe);
    p.drawEllipse(QRectF(1, 1, 76, 76));

    QPainterPath pfeil;
    pfeil.moveTo(34, 15);
    pfeil.lineTo(46, 22);
    pfeil.lineTo(34, 29);
    pfeil.closeSubpath();
    // Pen and brush share a colour, so the round joins soften the triangle's corners and the
    // stroke enlarges it by 1.25 on each side.
    p.setPen(Strich(hover ? stil::Orange : stil::SchriftDunkel, 2.5));
    p.setBrush(hover ? stil::Orange : stil::SchriftDunkel);
    p.drawPath(pfeil);

    p.setFont(Carlito(19, true));
    // The caption stays dark in both looks; only disc and arrow change.
    p.setPen(stil::SchriftDunkel);
    p.drawText(QRectF(0, 30, 78, 26), Qt::AlignCenter, QStringLiteral("START"));
}

} // namespace

void ZeichneKopfBild(QPainter& p, TBild bild, TAnsicht ansicht)
{
    switch (bild) {
    case TBild::UeberschriftStreifen:
        ZeichneStreifen(p);
        break;
    case TBild::Logo:
        ZeichneLogo(p, stil::OrangeHover, stil::Orange);
        break;
    case TBild::LehrerLogo:
        ZeichneLogo(p, stil::LehrerBlauHell, stil::LehrerBlau);
        break;
    default:
        ZeichneStart(p, ansicht);
        break;
    }
}

} // namespace quotaro::bilder
