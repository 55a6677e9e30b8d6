/*
 * Paints the three result pictures, two faces and a run-down hourglass, each in a single look. The
 * faces share one routine and differ in colours and mouth. Drawing order matters, as later shapes
 * cover earlier ones: skin before features, sand before the glass outline, and the end bars last.
 */
#include "bilder/BilderStil.h"

#include <QPainterPath>

namespace quotaro::bilder {

namespace {

void ZeichneGesicht(QPainter& p, const QColor& haut, const QColor& rand, const QColor& zuege, bool froh)
{
    p.setPen(Strich(rand, 2));
    p.setBrush(haut);
    p.drawEllipse(QPointF(26, 26), 22, 22);

    p.setPen(Qt::NoPen);
    p.setBrush(zuege);
    p.drawEllipse(QPointF(19, 20.5), 3, 4);
    p.drawEllipse(QPointF(33, 20.5), 3, 4);

    QPainterPath mund;
    if (froh) {
        mund.moveTo(15.5, 29);
        // Control points below the corners bend the mouth from y = 29 at its ends down to 36.875
        // in the middle; the other branch rises from 38 to 32.75.
        mund.cubicTo(19, 39.5, 33, 39.5, 36.5, 29);
    } else {
        mund.moveTo(17, 38);
        mund.cubicTo(20, 31, 32, 31, 35, 38);
    }
    p.setPen(Strich(zuege, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mund);
}

// Hourglass whose sand has run down completely.
void ZeichneSanduhr(QPainter& p)
{
    QPainterPath glas;
    glas.moveTo(15, 10);
    glas.lineTo(37, 10);
    glas.cubicTo(37, 20, 28, 22, 28, 26);
    glas.cubicTo(28, 30, 37, 32, 37, 42);
    glas.lineTo(15, 42);
    glas.cubicTo(15, 32, 24, 30, 24, 26);
    glas.cubicTo(24, 22, 15, 20, 15, 10);
    glas.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(glas);

    p.save();
    // The heap is wider than the glass and gets its sides from this clip. Without the restore
    // below, the clip would also cut off the outer half of the outline stroke.
    p.setClipPath(glas);
    QPainterPath haufen;
    haufen.moveTo(10, 43);
    haufen.lineTo(10, 38);
    haufen.quadTo(26, 27, 42, 38);
    haufen.lineTo(42, 43);
    haufen.closeSubpath();
    p.setBrush(stil::Sand);
    p.drawPath(haufen);
    p.restore();

    p.setPen(Strich(stil::SymbolRuhe, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glas);

    p.setPen(Qt::NoPen);
    p.setBrush(stil::SymbolHover);
    p.drawRoundedRect(QRectF(11, 5.5, 30, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(11, 41.5, 30, 5), 2.5, 2.5);
}

} // namespace

void ZeichneErgebnisBild(QPainter& p, TBild bild)
{
    switch (bild) {
    case TBild::SmileyPositiv:
        ZeichneGesicht(p, stil::Gruen, QColor(140, 190, 0), QColor(52, 80, 0), true);
        break;
    case TBild::SmileyNegativ:
        ZeichneGesicht(p, QColor(170, 170, 170), QColor(145, 145, 145), QColor(78, 78, 78), false);
        break;
    default:
        ZeichneSanduhr(p);
        break;
    }
}

} // namespace quotaro::bilder
