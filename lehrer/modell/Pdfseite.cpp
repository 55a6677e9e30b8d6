/*
 * Sets text on A4 pages and collects the PDF in a memory buffer; only Schliesse writes it to a
 * file. The caller carries the vertical position: Setze, Absatz and Aufzaehlung take a y and
 * return the one below what they drew. They go through Platz, which starts a new page when a line
 * no longer fits, whereas Block draws at a fixed place and never breaks the page.
 */
#include "lehrer/modell/Pdfseite.h"

#include "platform/Datei.h"
#include "platform/FaceRegistry.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTextLayout>
#include <QTextOption>

namespace quotaro {

namespace {
// One unit of the painter is one point.
constexpr int Aufloesung = 72;
constexpr qreal Rand = 56;
} // namespace

QFont PdfSchrift(int Punkte, bool Fett, const char* Name)
{
    QFont f = TFaceRegistry::instance().font(Name, Fett, false, 12, true);
    // At 72 dots per inch a pixel of the PDF is a point, so the pixel size takes the size in
    // points.
    f.setPixelSize(Punkte);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Shaped text draws "ti" and "ft" as one glyph each, which the PDF's text
    // layer maps to nothing: a reader's search and copy would lose the letters.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

TPdfseite::TPdfseite(const QString& Titel, bool Quer)
    : FPdf(&FInhalt)
{
    // The buffer must be open and the page layout and resolution set before the painter begins,
    // because the first page is started with them.
    FInhalt.open(QIODevice::WriteOnly);
    FPdf.setTitle(Titel);
    FPdf.setCreator(QStringLiteral("Quotaro für Lehrkräfte"));
    FPdf.setResolution(Aufloesung);
    FPdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
    // A failed begin is not reported here; the painter stays inactive and Schliesse returns the
    // error.
    if (FMaler.begin(&FPdf))
        FMaler.setRenderHint(QPainter::Antialiasing);
}

QRectF TPdfseite::Satzspiegel() const
{
    // The page layout has no margins of its own, so width and height cover the whole sheet and
    // Rand is taken off just once, here.
    const QRectF seite(0, 0, FPdf.width(), FPdf.height());
    return seite.adjusted(Rand, Rand, -Rand, -Rand);
}

namespace {

// Lays Text out in lines of Breite, broken between words where it can and
// anywhere where a word is wider than the line.
void Lege(QTextLayout& Satz, qreal Breite)
{
    QTextOption art(Qt::AlignLeft);
    art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Satz.setTextOption(art);
    Satz.beginLayout();
    // Each line needs its width before the next is created, as that decides where the next one
    // starts; an invalid line means the text is used up.
    for (QTextLine zeile = Satz.createLine(); zeile.isValid(); zeile = Satz.createLine())
        zeile.setLineWidth(Breite);
    Satz.endLayout();
}

// QTextLayout breaks a line at the line separator, not at a newline character.
QString Zeilentext(const QString& Text) { return QString(Text).replace(u'\n', QChar::LineSeparator); }

} // namespace

qreal TPdfseite::Setze(const QString& Text, const QFont& Schrift, qreal x, qreal Breite, qreal y)
{
    QTextLayout satz(Zeilentext(Text), Schrift, &FPdf);
    Lege(satz, Breite);
    for (int i = 0; i < satz.lineCount(); ++i) {
        const QTextLine zeile = satz.lineAt(i);
        // Room is asked for line by line, so a long paragraph can run over several pages; y then
        // continues from the top of the new one.
        y = Platz(y, zeile.height());
        zeile.draw(&FMaler, QPointF(x, y));
        y += zeile.height();
    }
    return y;
}

qreal TPdfseite::Hoehe(const QString& Text, const QFont& Schrift, qreal Breite) const
{
    // Uses the same layout as Setze and Block, so the height matches what they draw, leaving page
    // breaks aside.
    QTextLayout satz(Zeilentext(Text), Schrift, &FPdf);
    Lege(satz, Breite);
    qreal h = 0;
    for (int i = 0; i < satz.lineCount(); ++i)
        h += satz.lineAt(i).height();
    return h;
}

void TPdfseite::Block(const QString& Text, const QFont& Schrift, QPointF Ort, qreal Breite)
{
    QTextLayout satz(Zeilentext(Text), Schrift, &FPdf);
    Lege(satz, Breite);
    for (int i = 0; i < satz.lineCount(); ++i) {
        const QTextLine zeile = satz.lineAt(i);
        zeile.draw(&FMaler, Ort);
        Ort.ry() += zeile.height();
    }
}

qreal TPdfseite::Absatz(const QString& Text, const QFont& Schrift, qreal y)
{
    const QRectF r = Satzspiegel();
    return Setze(Text, Schrift, r.left(), r.width(), y);
}

qreal TPdfseite::Aufzaehlung(const QString& Marke, const QString& Text, const QFont& Schrift, qreal y)
{
    const QRectF r = Satzspiegel();
    // The text is indented by 1.6 times the font size, 19.2 points for a size of 12; later lines
    // keep the indent.
    const qreal einzug = Schrift.pixelSize() * 1.6;
    // The mark stands beside the first line, on its page.
    y = Platz(y, QFontMetricsF(Schrift, &FPdf).height());
    FMaler.setFont(Schrift);
    FMaler.drawText(QRectF(r.left(), y, einzug, r.bottom() - y), Qt::AlignLeft | Qt::AlignTop, Marke);
    return Setze(Text, Schrift, r.left() + einzug, r.width() - einzug, y);
}

qreal TPdfseite::Platz(qreal y, qreal Hoehe)
{
    const QRectF r = Satzspiegel();
    // At the top of a page y is kept even if Hoehe does not fit, since a new page would offer no
    // more room and only leave a blank one behind.
    if (y + Hoehe <= r.bottom() || y <= r.top())
        return y;
    NeueSeite();
    return r.top();
}

void TPdfseite::NeueSeite() { FPdf.newPage(); }

QString TPdfseite::Schliesse(const QString& Datei)
{
    // Ending the painter completes the PDF in the buffer, so it has to happen before FInhalt is
    // read. Afterwards the painter is inactive, and a second call returns the error.
    if (!FMaler.isActive() || !FMaler.end())
        return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Das PDF lässt sich nicht setzen.")
            .arg(Datei);
    return SchreibeDatei(Datei, FInhalt.data());
}

} // namespace quotaro
