#pragma once

#include "verlauf/Fortschritt.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

namespace quotaro {

// A chart drawn with QPainter that a screen reader reads as a table: each
// row is one bar or one day, the columns name it and give its figures.
class TDiagramm : public QWidget {
    Q_OBJECT
public:
    explicit TDiagramm(QWidget* parent = nullptr);

    const QStringList& Spalten() const { return FSpalten; }
    int Zeilenzahl() const { return static_cast<int>(FZeilen.size()); }
    // "" outside the table.
    QString Zelle(int Zeile, int Spalte) const;
    // Where the row is drawn, in the chart's coordinates.
    QRect Zeilenbereich(int Zeile) const;
    // Large print draws the whole chart larger.
    void SetzeMassstab(double Massstab);
    QSize sizeHint() const override;

protected:
    // The row's place in the drawing, before the scale.
    virtual QRectF Platz(int Zeile) const = 0;
    // The size the drawing has before the scale.
    qreal Breite() const { return width() / FMassstab; }
    qreal Hoehe() const { return height() / FMassstab; }
    // The height the drawing wants at 100 %.
    qreal FGrundhoehe = 150;
    double FMassstab = 1;

    void SetzeTabelle(QStringList Spalten, std::vector<QStringList> Zeilen);
    // The plot area inside the axis labels.
    QRectF Flaeche() const;
    // Grid lines and labels at 0, 50 and 100 %.
    void ZeichneProzentachse(QPainter& p) const;

    static constexpr qreal RandLinks = 44;
    qreal FRandOben = 10;
    qreal FRandUnten = 24;

private:
    QStringList FSpalten;
    std::vector<QStringList> FZeilen;
};

// For each concrete kind, grouped by the quantity sought: a bar as high as
// its share of right answers, in the frame's colour for that share.
class TBalkendiagramm : public TDiagramm {
    Q_OBJECT
public:
    explicit TBalkendiagramm(QWidget* parent = nullptr);
    void Zeige(const std::array<TArtAnteil, AnzahlKonkreterAufgabenarten>& Anteile);

protected:
    QRectF Platz(int Zeile) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    std::array<TArtAnteil, AnzahlKonkreterAufgabenarten> FAnteile{};
};

// The quota of each day as a line through the days with answers.
class TQuotenlinie : public TDiagramm {
    Q_OBJECT
public:
    explicit TQuotenlinie(QWidget* parent = nullptr);
    void Zeige(const std::vector<TTagesQuote>& Tage);

protected:
    QRectF Platz(int Zeile) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointF Punkt(std::size_t i) const;

    std::vector<TTagesQuote> FTage;
};

// "85 %" for a share, "keine" without answers.
QString AnteilText(int Richtig, int Antworten);

} // namespace quotaro
