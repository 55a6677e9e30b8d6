/*
 * Draws a bar chart and a line of daily quotas, and keeps the same figures as a table of texts.
 * Each Zeige stores its data for painting, then passes the formatted rows to SetzeTabelle, which
 * asks for a repaint. Painting works in unscaled units: the painter is scaled by FMassstab, and
 * Breite() and Hoehe() divide the widget's size by it. A table row, an index into the data and the
 * argument of Platz are the same number, and this ties a row to its place on screen.
 */
#include "window/Diagramme.h"

#include "bilder/BilderStil.h"
#include "darstellung/Farben.h"
#include "pruefung/ErgebnisText.h"
#include "window/DiagrammZugang.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace quotaro {

namespace {

const QColor Schrift(204, 204, 204);
const QColor Gitter(128, 128, 128);
const QColor Nulllinie(170, 170, 170);
const QColor Linie(225, 225, 225);

QColor Farbe(TRGB c) { return {c.R, c.G, c.B}; }

void TextMittig(QPainter& p, qreal x, qreal Grundlinie, const QString& Text)
{
    // Measured with the painter's current font, so the font must be set before the call.
    const qreal breite = QFontMetricsF(p.font()).horizontalAdvance(Text);
    p.drawText(QPointF(x - breite / 2, Grundlinie), Text);
}

QString Zahl(int n) { return QString::number(n); }

} // namespace

QString AnteilText(int Richtig, int Antworten)
{
    return Antworten > 0 ? Zahl(Prozent(Richtig, Antworten)) + QStringLiteral(" %") : QStringLiteral("keine");
}

TDiagramm::TDiagramm(QWidget* parent)
    : QWidget(parent)
{
    InstalliereDiagrammZugang();
    // A plain QWidget takes no focus; with this the keyboard can reach the chart.
    setFocusPolicy(Qt::TabFocus);
}

QString TDiagramm::Zelle(int Zeile, int Spalte) const
{
    if (Zeile < 0 || Zeile >= Zeilenzahl())
        return {};
    const QStringList& z = FZeilen[static_cast<std::size_t>(Zeile)];
    // A row shorter than asked for reads as empty too.
    return Spalte >= 0 && Spalte < z.size() ? z[Spalte] : QString();
}

void TDiagramm::SetzeTabelle(QStringList Spalten, std::vector<QStringList> Zeilen)
{
    FSpalten = std::move(Spalten);
    FZeilen = std::move(Zeilen);
    update();
}

QRect TDiagramm::Zeilenbereich(int Zeile) const
{
    // Platz is unscaled, so corner and size are both multiplied: at 1.5, a place from x 52 with
    // width 40 covers 78 to 138. Rounding goes outwards, so no part of the row is cut off.
    const QRectF r = Platz(Zeile);
    return QRectF(r.topLeft() * FMassstab, r.size() * FMassstab).toAlignedRect();
}

void TDiagramm::SetzeMassstab(double Massstab)
{
    // Breite() and Hoehe() divide by this, so it must be above zero.
    FMassstab = Massstab;
    updateGeometry();
    update();
}

// With a base height of 230 and a scale of 1.5 this gives 1248 by 345.
QSize TDiagramm::sizeHint() const { return QSize(832, static_cast<int>(FGrundhoehe)) * FMassstab; }

QRectF TDiagramm::Flaeche() const
{
    // At the hinted width the plot is 832 - 44 - 4 = 784 wide; in the bar chart at height 230 it
    // is 230 - 22 - 52 = 156 high.
    return QRectF(RandLinks, FRandOben, Breite() - RandLinks - 4, Hoehe() - FRandOben - FRandUnten);
}

void TDiagramm::ZeichneProzentachse(QPainter& p) const
{
    const QRectF f = Flaeche();
    p.setFont(bilder::Carlito(12, false));
    for (int prozent = 0; prozent <= 100; prozent += 25) {
        // y grows downwards, so the share is taken off the bottom edge: at a height of 156, the 25
        // % line lies 39 above it.
        const qreal y = f.bottom() - f.height() * prozent / 100;
        p.setPen(QPen(prozent == 0 ? Nulllinie : Gitter, 1, prozent % 50 == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        // The dotted lines at 25 and 75 carry no label.
        if (prozent % 50 != 0)
            continue;
        const QString text = Zahl(prozent) + QStringLiteral(" %");
        p.setPen(Schrift);
        const qreal breite = QFontMetricsF(p.font()).horizontalAdvance(text);
        p.drawText(QPointF(f.left() - 6 - breite, y + 4), text);
    }
}

TBalkendiagramm::TBalkendiagramm(QWidget* parent)
    : TDiagramm(parent)
{
    FRandOben = 22;
    FRandUnten = 52;
    FGrundhoehe = 230;
    // Gives each slot the kind with its own index, so the chart names its bars before any figures
    // arrive. The table and the painting depend on this order.
    for (std::size_t i = 0; i < FAnteile.size(); ++i)
        FAnteile[i].Art = static_cast<TAufgabenartProzent>(i);
    Zeige(FAnteile);
}

void TBalkendiagramm::Zeige(const std::array<TArtAnteil, AnzahlKonkreterAufgabenarten>& Anteile)
{
    FAnteile = Anteile;
    std::vector<QStringList> zeilen;
    for (const TArtAnteil& a : FAnteile)
        zeilen.push_back(
            {AufgabenartText(a.Art), Zahl(a.Antworten), Zahl(a.Richtig), AnteilText(a.Richtig, a.Antworten)});
    SetzeTabelle({QStringLiteral("Aufgabenart"), QStringLiteral("Antworten"), QStringLiteral("davon richtig"),
                  QStringLiteral("Anteil richtig")},
                 std::move(zeilen));
}

QRectF TBalkendiagramm::Platz(int Zeile) const
{
    const QRectF f = Flaeche();
    const qreal gruppe = f.width() / 3;
    // Each group keeps 8 units free on both sides. With a plot width of 784 a group is about 261.3
    // wide and a place 40.9; row 7 is the second place of group 1 and starts at 44 + 261.3 + 8 +
    // 40.9, about 354.2.
    const qreal platz = (gruppe - 16) / 6;
    // Six bars to a group.
    const int gruppeNr = Zeile / 6;
    const qreal x = f.left() + gruppeNr * gruppe + 8 + (Zeile % 6) * platz;
    // Full height, so that the labels above and below the bar belong to the row as well.
    return {x, 0, platz, Hoehe()};
}

void TBalkendiagramm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.scale(FMassstab, FMassstab);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f = Flaeche();
    // Thin separators between the three quantities.
    p.setPen(QPen(Gitter, 1));
    for (int g = 1; g < 3; ++g) {
        const qreal x = f.left() + g * f.width() / 3;
        p.drawLine(QPointF(x, f.top()), QPointF(x, Hoehe() - 4));
    }
    ZeichneProzentachse(p);
    for (int i = 0; i < AnzahlKonkreterAufgabenarten; ++i) {
        const TArtAnteil& a = FAnteile[static_cast<std::size_t>(i)];
        const QRectF platz = Platz(i);
        const qreal mitte = platz.center().x();
        const qreal breite = platz.width() * 0.62;
        p.setFont(bilder::Carlito(12, false));
        // Keeps apart a share of zero, which has no visible bar but still a percentage, and a kind
        // without answers, which gets a dash.
        if (a.Antworten > 0) {
            const qreal hoehe = f.height() * a.Anteil();
            p.setPen(Qt::NoPen);
            p.setBrush(Farbe(QuotenFarbe(a.Anteil())));
            p.drawRoundedRect(QRectF(mitte - breite / 2, f.bottom() - hoehe, breite, hoehe), 2, 2);
            p.setPen(Schrift);
            TextMittig(p, mitte, f.bottom() - hoehe - 5, Zahl(Prozent(a.Richtig, a.Antworten)) + QStringLiteral(" %"));
        } else {
            p.setPen(Schrift);
            TextMittig(p, mitte, f.bottom() - 5, QStringLiteral("–"));
        }
        p.setPen(Schrift);
        p.setFont(bilder::Carlito(12, false));
        TextMittig(p, mitte, f.bottom() + 18, VariantenKurztext(a.Art));
    }
    p.setPen(Qt::white);
    p.setFont(bilder::Carlito(16, true));
    for (int g = 0; g < 3; ++g)
        TextMittig(p, f.left() + (g + 0.5) * f.width() / 3, f.bottom() + 42, FamilienText(static_cast<TFamilie>(g)));
}

TQuotenlinie::TQuotenlinie(QWidget* parent)
    : TDiagramm(parent)
{
    Zeige({});
}

void TQuotenlinie::Zeige(const std::vector<TTagesQuote>& Tage)
{
    FTage = Tage;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    std::vector<QStringList> zeilen;
    for (const TTagesQuote& t : FTage)
        zeilen.push_back({deutsch.toString(t.Tag, QStringLiteral("dddd, dd.MM.yyyy")), Zahl(t.Antworten),
                          Zahl(t.Richtig), AnteilText(t.Richtig, t.Antworten)});
    SetzeTabelle(
        {QStringLiteral("Tag"), QStringLiteral("Antworten"), QStringLiteral("davon richtig"), QStringLiteral("Quote")},
        std::move(zeilen));
}

QPointF TQuotenlinie::Punkt(std::size_t i) const
{
    const QRectF f = Flaeche();
    // The half puts the point in the middle of its day's place: with 28 days over 784 units a day
    // is 28 wide, and the first point lies at 44 + 14 = 58. The list must not be empty; paintEvent
    // calls this only from loops over it.
    const qreal x = f.left() + (static_cast<qreal>(i) + 0.5) * f.width() / static_cast<qreal>(FTage.size());
    return {x, f.bottom() - f.height() * FTage[i].Quote()};
}

QRectF TQuotenlinie::Platz(int Zeile) const
{
    if (FTage.empty())
        return {};
    const QRectF f = Flaeche();
    const qreal platz = f.width() / static_cast<qreal>(FTage.size());
    return {f.left() + Zeile * platz, 0, platz, Hoehe()};
}

void TQuotenlinie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.scale(FMassstab, FMassstab);
    p.setRenderHint(QPainter::Antialiasing);
    ZeichneProzentachse(p);
    const QRectF f = Flaeche();
    p.setFont(bilder::Carlito(12, false));
    p.setPen(Schrift);
    // A date under every seventh day, counted back from today.
    for (std::size_t i = 0; i < FTage.size(); ++i) {
        // The days must run from the oldest to today, since the last entry is labelled as today.
        // With 28 entries the labels fall on indexes 27, 20, 13 and 6.
        const std::size_t zurueck = FTage.size() - 1 - i;
        if (zurueck % 7 == 0)
            TextMittig(p, Punkt(i).x(), f.bottom() + 17,
                       zurueck == 0 ? QStringLiteral("heute") : FTage[i].Tag.toString(QStringLiteral("dd.MM.")));
    }
    QPainterPath linie;
    std::vector<std::size_t> geuebt;
    // Days without answers are skipped, so the line runs straight from one practised day to the
    // next. The first one needs moveTo, or the path would start at the origin.
    for (std::size_t i = 0; i < FTage.size(); ++i)
        if (FTage[i].Antworten > 0) {
            if (geuebt.empty())
                linie.moveTo(Punkt(i));
            else
                linie.lineTo(Punkt(i));
            geuebt.push_back(i);
        }
    // The axis and dates are drawn by now, so the message appears inside the empty grid.
    if (geuebt.empty()) {
        p.setFont(bilder::Carlito(16, false));
        TextMittig(p, f.center().x(), f.center().y(), QStringLiteral("In den letzten vier Wochen noch nicht geübt."));
        return;
    }
    p.setPen(bilder::Strich(Linie, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(linie);
    // The dots come after the line to cover it. A single practised day shows as a dot alone.
    p.setPen(QPen(Linie, 1.5));
    for (std::size_t i : geuebt) {
        p.setBrush(Farbe(QuotenFarbe(FTage[i].Quote())));
        p.drawEllipse(Punkt(i), 5, 5);
    }
}

} // namespace quotaro
