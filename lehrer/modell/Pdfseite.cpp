#include "lehrer/modell/Pdfseite.h"

#include "platform/Datei.h"
#include "platform/FaceRegistry.h"

#include <QPageLayout>
#include <QPageSize>

namespace quotaro {

namespace {
// One unit of the painter is one point.
constexpr int Aufloesung = 72;
constexpr qreal Rand = 56;
} // namespace

QFont PdfSchrift(int Punkte, bool Fett, const char* Name)
{
    QFont f = TFaceRegistry::instance().font(Name, Fett, false, 12, true);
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
    FInhalt.open(QIODevice::WriteOnly);
    FPdf.setTitle(Titel);
    FPdf.setCreator(QStringLiteral("Quotaro für Lehrkräfte"));
    FPdf.setResolution(Aufloesung);
    FPdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
    if (FMaler.begin(&FPdf))
        FMaler.setRenderHint(QPainter::Antialiasing);
}

QRectF TPdfseite::Satzspiegel() const
{
    const QRectF seite(0, 0, FPdf.width(), FPdf.height());
    return seite.adjusted(Rand, Rand, -Rand, -Rand);
}

qreal TPdfseite::Absatz(const QString& Text, const QFont& Schrift, qreal y)
{
    const QRectF r = Satzspiegel();
    FMaler.setFont(Schrift);
    const QRectF platz(r.left(), y, r.width(), r.bottom() - y);
    QRectF gesetzt;
    FMaler.drawText(platz, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Text, &gesetzt);
    return y + gesetzt.height();
}

qreal TPdfseite::Aufzaehlung(const QString& Marke, const QString& Text, const QFont& Schrift, qreal y)
{
    const QRectF r = Satzspiegel();
    const qreal einzug = Schrift.pixelSize() * 1.6;
    FMaler.setFont(Schrift);
    FMaler.drawText(QRectF(r.left(), y, einzug, r.bottom() - y), Qt::AlignLeft | Qt::AlignTop, Marke);
    QRectF gesetzt;
    FMaler.drawText(QRectF(r.left() + einzug, y, r.width() - einzug, r.bottom() - y),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Text, &gesetzt);
    return y + gesetzt.height();
}

void TPdfseite::NeueSeite() { FPdf.newPage(); }

QString TPdfseite::Schliesse(const QString& Datei)
{
    if (!FMaler.isActive() || !FMaler.end())
        return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Das PDF lässt sich nicht setzen.")
            .arg(Datei);
    return SchreibeDatei(Datei, FInhalt.data());
}

} // namespace quotaro
