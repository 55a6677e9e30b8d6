#pragma once

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace quotaro {

// A face of the trainer (Calibri drawn by Carlito, Arial by Liberation Sans)
// at a size in points, for the PDF pages of the desk.
QFont PdfSchrift(int Punkte, bool Fett, const char* Name = "Calibri");

// A4 pages of a PDF, measured in points, with the text set in paragraphs.
// The document grows in memory and reaches its file only when it is whole.
class TPdfseite {
public:
    explicit TPdfseite(const QString& Titel, bool Quer = false);

    QPainter& Maler() { return FMaler; }
    // The area inside the margins of a page.
    QRectF Satzspiegel() const;

    // Sets a paragraph from y on, wrapped at the width of the area and, where
    // it reaches the bottom, continued on a new page; returns the y below it.
    qreal Absatz(const QString& Text, const QFont& Schrift, qreal y);
    // The same, indented after a mark ("1.") set in the margin before it.
    qreal Aufzaehlung(const QString& Marke, const QString& Text, const QFont& Schrift, qreal y);
    // The height of Text wrapped at Breite, and the text set so in place,
    // for the cells of a table.
    qreal Hoehe(const QString& Text, const QFont& Schrift, qreal Breite) const;
    void Block(const QString& Text, const QFont& Schrift, QPointF Ort, qreal Breite);
    // Where something Hoehe high goes: y, or the top of a new page when it
    // would reach the bottom of this one.
    qreal Platz(qreal y, qreal Hoehe);
    void NeueSeite();
    // Ends the document and saves it as Datei; returns why it could not be
    // written, empty when it was.
    QString Schliesse(const QString& Datei);

private:
    // Sets Text in lines of Breite from x, each line on a new page where it
    // would reach the bottom.
    qreal Setze(const QString& Text, const QFont& Schrift, qreal x, qreal Breite, qreal y);

    QBuffer FInhalt;
    QPdfWriter FPdf;
    QPainter FMaler;
};

} // namespace quotaro
