/*
 * Paints the button symbols with QPainter from fixed coordinates, laid out around the centre (26,
 * 26). ZeichneSymbol picks the painting function by TBild and hands on the view state, which
 * changes colours, the disc under the mouse and the bulb's rays but moves no shape. Later shapes
 * cover earlier ones, so the order of the draw calls is part of each picture. Pen and brush are
 * not saved or restored here: whatever the last step set stays on the painter, and the next step
 * has to set what it needs.
 */
#include "bilder/BilderStil.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace quotaro::bilder {

namespace {

// Header buttons: a light symbol that turns white over a faint disc under
// the mouse.
QColor KopfSymbolFarbe(TAnsicht ansicht) { return IstHover(ansicht) ? stil::SymbolHover : stil::SymbolRuhe; }

// Has to run before the symbol, which is painted over the disc. When it does paint, it leaves the
// painter without a pen and with the disc's brush, so callers set their own pen afterwards.
void HoverScheibe(QPainter& p, TAnsicht ansicht)
{
    if (!IstHover(ansicht))
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(stil::HoverFlaeche);
    p.drawEllipse(QPointF(26, 26), 24, 24);
}

void ZeichneBack(QPainter& p, TAnsicht ansicht)
{
    HoverScheibe(p, ansicht);
    p.setPen(Strich(KopfSymbolFarbe(ansicht), 4.5));
    p.drawLine(QPointF(37, 26), QPointF(16, 26));
    // Both barbs run 9.5 across and 9.5 up or down from the tip at (15.5, 26), which makes them 45
    // degrees; moving the tip means moving both ends with it.
    p.drawPolyline(QPolygonF({QPointF(25, 16.5), QPointF(15.5, 26), QPointF(25, 35.5)}));
}

void ZeichneShare(QPainter& p, TAnsicht ansicht)
{
    HoverScheibe(p, ansicht);
    const QColor farbe = KopfSymbolFarbe(ansicht);
    const QPointF oben(34, 15), links(17, 26), unten(34, 37);
    p.setPen(Strich(farbe, 3));
    p.drawLine(links, oben);
    p.drawLine(links, unten);
    // Without a pen the knots keep their radius of 5.5; an outline 3 wide would add another 1.5.
    // They follow the lines so that they cover the line ends.
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    for (const QPointF& knoten : {oben, links, unten})
        p.drawEllipse(knoten, 5.5, 5.5);
}

void ZeichneExit(QPainter& p, TAnsicht ansicht)
{
    HoverScheibe(p, ansicht);
    p.setPen(Strich(KopfSymbolFarbe(ansicht), 5));
    // The two diagonals cross at (26, 26), the centre of the hover disc.
    p.drawLine(QPointF(17, 17), QPointF(35, 35));
    p.drawLine(QPointF(35, 17), QPointF(17, 35));
}

// Stopwatch: grey while the time runs free, a blue face while it is limited.
void ZeichneZeit(QPainter& p, TAnsicht ansicht)
{
    HoverScheibe(p, ansicht);
    const bool an = ansicht == TAnsicht::On || ansicht == TAnsicht::OnOver;
    const QColor rand = an ? (IstHover(ansicht) ? stil::BlauHover : stil::Blau) : KopfSymbolFarbe(ansicht);
    // The centre sits 3 below that of the hover disc to leave room for the crown: the face ends at
    // 29 - 14.5 = 14.5, the stem runs from 14 up to 10 and the button lies at 8.
    const QPointF mitte(26, 29);
    p.setPen(Strich(rand, 3.5));
    // The transparent brush is needed while the time runs free: under the mouse HoverScheibe has
    // left its own brush set, and the face would be filled with it a second time.
    p.setBrush(an ? rand : Qt::transparent);
    p.drawEllipse(mitte, 14.5, 14.5);
    p.setPen(Strich(rand, 4));
    p.drawLine(QPointF(26, 14), QPointF(26, 10));
    p.drawLine(QPointF(21.5, 8), QPointF(30.5, 8));
    p.setPen(Strich(rand, 3.5));
    p.drawLine(QPointF(37.5, 17.5), QPointF(40, 15));

    // A limited face is filled with the rim's colour, on which hands in that colour would vanish,
    // hence white.
    const QColor zeiger = an ? QColor(Qt::white) : rand;
    p.setPen(Strich(zeiger, 3));
    p.drawLine(mitte, QPointF(26, 20));
    p.drawLine(mitte, QPointF(32, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(zeiger);
    // The hub comes last and covers the joint of the two hands.
    p.drawEllipse(mitte, 2.5, 2.5);
}

// Mortarboard: shown instead of the exit cross while the exam runs.
void ZeichneExam(QPainter& p)
{
    // The cap goes first because the board must hide its straight upper edge at y 25: at x 14 and
    // x 38 the board reaches down to about 25.5.
    QPainterPath kappe;
    kappe.moveTo(14, 25);
    kappe.lineTo(14, 35);
    // The control points lie at y 40, but the curve sinks only to 35 + 0.75 * 5 = 38.75 in the
    // middle.
    kappe.cubicTo(20, 40, 32, 40, 38, 35);
    kappe.lineTo(38, 25);
    kappe.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 160, 160));
    p.drawPath(kappe);

    p.setPen(Strich(stil::SymbolHover, 1.5));
    p.setBrush(stil::SymbolRuhe.lighter(110));
    p.drawPolygon(QPolygonF({QPointF(26, 11), QPointF(48, 21), QPointF(26, 31), QPointF(4, 21)}));

    p.setPen(Strich(stil::Orange, 2));
    p.drawPolyline(QPolygonF({QPointF(26, 21), QPointF(42, 25), QPointF(42, 36)}));
    p.setPen(Qt::NoPen);
    p.setBrush(stil::Orange);
    p.drawEllipse(QPointF(26, 21), 2.2, 2.2);
    // The tassel is centred on the end of the cord: 39.5 + 5 / 2 = 42.
    p.drawRoundedRect(QRectF(39.5, 35, 5, 7), 1.5, 1.5);
}

// Light bulb: grey while the tip is closed, lit yellow with rays once used.
void ZeichneTipp(QPainter& p, TAnsicht ansicht)
{
    const bool an = ansicht == TAnsicht::On || ansicht == TAnsicht::OnOver;
    const bool hover = IstHover(ansicht);
    const QPointF mitte(26, 24);

    QPainterPath glas;
    glas.addEllipse(mitte, 14, 14);
    QPainterPath hals;
    hals.addPolygon(QPolygonF({QPointF(16.5, 31), QPointF(35.5, 31), QPointF(32, 42), QPointF(20, 42)}));
    // Merging glass and neck into one outline keeps the pen from drawing a seam where the two
    // overlap.
    glas = glas.united(hals);

    QColor fuellung, rand, sockel;
    if (an) {
        fuellung = hover ? stil::GelbHover : stil::Gelb;
        rand = QColor(255, 244, 180);
        sockel = hover ? stil::SymbolHover : QColor(220, 220, 220);
    } else {
        fuellung = hover ? QColor(140, 140, 140) : QColor(122, 122, 122);
        rand = hover ? stil::SymbolHover : stil::SymbolRuhe;
        sockel = rand;
    }

    if (an) {
        p.setPen(Strich(fuellung, 3));
        // Seven rays, 30 degrees apart, over the upper half: y grows downwards, so angles from pi
        // to 2 pi point up. For i = 3 the direction is (0, -1) and the ray runs from (26, 6) to
        // (26, 1).
        for (int i = 0; i <= 6; ++i) {
            const double winkel = std::numbers::pi * (1.0 + i / 6.0);
            const QPointF richtung(std::cos(winkel), std::sin(winkel));
            p.drawLine(mitte + richtung * 18, mitte + richtung * 23);
        }
    }

    p.setPen(Strich(rand, 2.5));
    p.setBrush(fuellung);
    p.drawPath(glas);

    p.setPen(Strich(an ? QColor(200, 120, 0) : rand, 1.8));
    // drawPath fills open paths too, so without this the filament would be filled with the glass
    // brush.
    p.setBrush(Qt::NoBrush);
    QPainterPath faden;
    faden.moveTo(22.5, 41);
    faden.lineTo(22.5, 31);
    faden.cubicTo(22.5, 25.5, 29.5, 25.5, 29.5, 31);
    faden.lineTo(29.5, 41);
    p.drawPath(faden);

    p.setPen(Qt::NoPen);
    p.setBrush(sockel);
    p.drawRoundedRect(QRectF(19, 44.5, 14, 4), 2, 2);
    p.drawRoundedRect(QRectF(19, 50, 14, 4), 2, 2);
    // The lowest bar ends at 55.5 + 3.5 = 59, well below the header discs, which end at 50; this
    // symbol needs the taller area.
    p.drawRoundedRect(QRectF(22.5, 55.5, 7, 3.5), 1.75, 1.75);
}

// Check and next are light discs like the start disc; under the mouse the
// disc turns white and the symbol takes its colour.
void ZeichneAktionsScheibe(QPainter& p, TAnsicht ansicht)
{
    p.setPen(Qt::NoPen);
    p.setBrush(IstHover(ansicht) ? stil::ScheibeHover : stil::Scheibe);
    p.drawEllipse(QPointF(26, 26), 24, 24);
}

void ZeichneCheck(QPainter& p, TAnsicht ansicht)
{
    ZeichneAktionsScheibe(p, ansicht);
    p.setPen(Strich(IstHover(ansicht) ? stil::GruenDunkel : stil::SchriftDunkel, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(15, 27), QPointF(23, 35), QPointF(37, 18)}));
}

void ZeichneNext(QPainter& p, TAnsicht ansicht)
{
    ZeichneAktionsScheibe(p, ansicht);
    p.setPen(Strich(IstHover(ansicht) ? stil::Orange : stil::SchriftDunkel, 5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(15, 26), QPointF(36, 26));
    // The arrowhead's tip is the end of the shaft, (36, 26), so both have to move together.
    p.drawPolyline(QPolygonF({QPointF(27, 17), QPointF(36, 26), QPointF(27, 35)}));
}

} // namespace

// A TBild value without a case of its own is drawn as the next arrow, so a new picture needs its
// case here.
void ZeichneSymbol(QPainter& p, TBild bild, TAnsicht ansicht)
{
    switch (bild) {
    case TBild::Back:
        ZeichneBack(p, ansicht);
        break;
    case TBild::Share:
        ZeichneShare(p, ansicht);
        break;
    case TBild::Zeit:
        ZeichneZeit(p, ansicht);
        break;
    case TBild::Exit:
        ZeichneExit(p, ansicht);
        break;
    case TBild::Exam:
        ZeichneExam(p);
        break;
    case TBild::Tipp:
        ZeichneTipp(p, ansicht);
        break;
    case TBild::Check:
        ZeichneCheck(p, ansicht);
        break;
    default:
        ZeichneNext(p, ansicht);
        break;
    }
}

} // namespace quotaro::bilder
