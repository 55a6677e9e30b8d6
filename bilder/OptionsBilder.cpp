/*
 * Paints the option tiles: a square with a letter or an arrow on the left, a title and an example
 * beside it. TextVon chooses the words by picture and FarbenVon the colours by look, so the two
 * can be changed independently. PassendeSchrift shrinks the texts to the free width, and its font
 * has to be on the painter before ZeichnePeriodenText, which takes widths and bar thickness from
 * it.
 */
#include "bilder/BilderStil.h"

#include <QPainterPath>
#include <QPolygonF>

namespace quotaro::bilder {

namespace {

struct OptionsText {
    QString symbol; // empty for the arrows, which are drawn
    QString titel;
    QString beispiel;
};

// The examples for W, G and p share one set of numbers: 60 % of 45 m is 27 m, and each asks for a
// different one of the three values. If one number changes, the others have to follow.
OptionsText TextVon(TBild bild)
{
    switch (bild) {
    case TBild::ToggleW:
        return {QStringLiteral("W"), QStringLiteral("Prozentwert bestimmen"),
                QStringLiteral("Wie viel sind 60 % der Länge 45 m?")};
    case TBild::ToggleG:
        return {QStringLiteral("G"), QStringLiteral("Grundwert bestimmen"),
                QStringLiteral("60 % von welcher Länge sind 27 m?")};
    case TBild::ToggleP:
        return {QStringLiteral("p"), QStringLiteral("Prozentsatz bestimmen"),
                QStringLiteral("Wie viel Prozent sind 27 m von 45 m?")};
    case TBild::ToggleDown:
        return {QString(), QStringLiteral("Prozentsätze unter 100 %"),
                QStringLiteral("zum Beispiel 25 %, 80 %, 66,6\u0305 %")};
    case TBild::ToggleUp:
        return {QString(), QStringLiteral("Prozentsätze über 100 %"),
                QStringLiteral("zum Beispiel 140 %, 175 %, 133,3\u0305 %")};
    case TBild::Schrift125:
        return {QStringLiteral("A"), QStringLiteral("Große Schrift"), QStringLiteral("Alles in 125 %")};
    case TBild::Schrift150:
        return {QStringLiteral("A"), QStringLiteral("Große Schrift"), QStringLiteral("Alles in 150 %")};
    case TBild::Schrift175:
        return {QStringLiteral("A"), QStringLiteral("Große Schrift"), QStringLiteral("Alles in 175 %")};
    case TBild::Schrift200:
        return {QStringLiteral("A"), QStringLiteral("Große Schrift"), QStringLiteral("Alles in 200 %")};
    default:
        return {QStringLiteral("um"), QStringLiteral("prozentuale Änderungen"),
                QStringLiteral("Verringere die Länge 45 m um 60 %!")};
    }
}

struct OptionsFarben {
    QColor quadrat, symbol, titel, beispiel;
};

// Off is grey throughout, its texts still 3:1 on the window's grey; a chosen
// option has an orange square and a white title; under the mouse everything
// gets lighter.
OptionsFarben FarbenVon(TAnsicht ansicht)
{
    switch (ansicht) {
    case TAnsicht::OffOver:
        return {QColor(150, 150, 150), QColor(240, 240, 240), QColor(240, 240, 240), QColor(204, 204, 204)};
    case TAnsicht::On:
        return {stil::Orange, Qt::white, Qt::white, QColor(228, 228, 228)};
    case TAnsicht::OnOver:
        return {stil::OrangeHover, Qt::white, Qt::white, QColor(245, 245, 245)};
    // Off, the one look left for an option tile.
    default:
        return {QColor(128, 128, 128), QColor(204, 204, 204), QColor(204, 204, 204), QColor(195, 195, 195)};
    }
}

constexpr qreal Kante = 65;
constexpr qreal TextLinks = 82;
// 377 - 82 - 8 = 287: the tile's width less the text's left edge and a right margin of 8.
constexpr qreal TextBreite = 377 - TextLinks - 8;

void ZeichneBuchstaben(QPainter& p, const QString& symbol, const QColor& farbe)
{
    QPainterPath form;
    // Turning the letters into a path gives the bounds of their outlines, so they are centred in
    // the square by their visible shape and not by advance width and baseline. The two letters of
    // "um" take the smaller size of 36.
    form.addText(0, 0, Carlito(symbol.size() > 1 ? 36 : 44, true), symbol);
    const QRectF umriss = form.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPath(form.translated(QPointF(Kante / 2, Kante / 2) - umriss.center()));
}

void ZeichnePfeil(QPainter& p, bool nachOben, const QColor& farbe)
{
    const qreal spitze = nachOben ? 15 : 50;
    const qreal ende = nachOben ? 50 : 15;
    // The wings end 12 behind the tip: pointing up, the tip is at 15 and the wings at 27; pointing
    // down, they are at 50 and 38.
    const qreal fluegel = nachOben ? spitze + 12 : spitze - 12;
    p.setPen(Strich(farbe, 6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(32.5, ende), QPointF(32.5, spitze));
    p.drawPolyline(QPolygonF({QPointF(20.5, fluegel), QPointF(32.5, spitze), QPointF(44.5, fluegel)}));
}

} // namespace

void ZeichneOptionsBild(QPainter& p, TBild bild, TAnsicht ansicht)
{
    const OptionsText text = TextVon(bild);
    const OptionsFarben farben = FarbenVon(ansicht);

    if (IstHover(ansicht)) {
        p.setPen(Qt::NoPen);
        // Covers the whole tile and is painted first, so that square and text lie on top.
        p.setBrush(QColor(255, 255, 255, 22));
        p.drawRoundedRect(QRectF(0, 0, 377, 65), 10, 10);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(farben.quadrat);
    p.drawRoundedRect(QRectF(0, 0, Kante, Kante), 10, 10);

    // The arrow tiles have an empty symbol, which would give ZeichneBuchstaben nothing to draw.
    if (bild == TBild::ToggleDown || bild == TBild::ToggleUp)
        ZeichnePfeil(p, bild == TBild::ToggleUp, farben.symbol);
    else
        ZeichneBuchstaben(p, text.symbol, farben.symbol);

    p.setPen(farben.titel);
    p.setFont(PassendeSchrift(text.titel, 24, true, TextBreite));
    ZeichnePeriodenText(p, QPointF(TextLinks, 29), text.titel);
    p.setPen(farben.beispiel);
    p.setFont(PassendeSchrift(text.beispiel, 17, false, TextBreite));
    ZeichnePeriodenText(p, QPointF(TextLinks, 53), text.beispiel);
}

} // namespace quotaro::bilder
