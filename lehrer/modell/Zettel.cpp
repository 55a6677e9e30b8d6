#include "lehrer/modell/Pdfseite.h"
#include "lehrer/modell/Pruefungsentwurf.h"
#include "platform/FaceRegistry.h"
#include "pruefung/ErgebnisPruefung.h"
#include "support/Kalender.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quotaro {

namespace {

QStringList Anleitung(const TPruefungscode& c)
{
    const QString zeit =
        c.Sekunden > 0
            ? QStringLiteral("Für jede Aufgabe hast du %1 Sekunden Zeit; Tipps gibt es nicht.").arg(c.Sekunden)
            : QStringLiteral("Es gibt kein Zeitlimit, aber auch keine Tipps.");
    return {
        QStringLiteral("Starte Quotaro und wähle auf der Startseite „Prüfung mit Code“."),
        QStringLiteral("Tippe den Code oben ein und deinen Vor- und Nachnamen, so wie deine Lehrkraft ihn "
                       "lesen soll. Steht eine Pult-Kennung an der Tafel, tippe sie auch ein: Dann bekommt deine "
                       "Lehrkraft jede Antwort sofort."),
        QStringLiteral("Löse die %1. %2")
            .arg(c.Anzahl == 1 ? QStringLiteral("Aufgabe") : QStringLiteral("%1 Aufgaben").arg(c.Anzahl), zeit),
        QStringLiteral("Gib am Ende dein Ergebnis gleich ab, bevor du Quotaro schließt: „Ergebnis kopieren“ "
                       "legt es in die Zwischenablage, „Als Datei speichern“ legt es als Datei in deinen "
                       "persönlichen Ordner."),
        QStringLiteral("Füge es in eine Mail oder Nachricht ein (Strg+V) oder schicke die Datei deiner Lehrkraft, "
                       "ohne etwas daran zu ändern."),
    };
}

} // namespace

QString SpeichereZettel(const TPruefungscode& Code, const QString& Datei)
{
    const QString codeText = QString::fromStdString(PruefungscodeText(Code));
    if (codeText.isEmpty())
        return QString::fromStdString(PruefungscodeFehler(Code));
    TPdfseite seite(QStringLiteral("Prüfung mit Code %1").arg(codeText));
    QPainter& p = seite.Maler();
    const QRectF r = seite.Satzspiegel();
    qreal y = r.top();
    y = seite.Absatz(QStringLiteral("Prüfung zur Prozentrechnung"), PdfSchrift(26, true), y) + 6;
    y = seite.Absatz(
            QStringLiteral("mit Quotaro, gültig nur am %1").arg(QString::fromStdString(DeutschesDatum(Code.Tag))),
            PdfSchrift(14, false), y)
        + 28;

    // The code fills the width of the page, in a frame to cut along.
    const QRectF rahmen(r.left(), y, r.width(), 96);
    QFont codeSchrift = PdfSchrift(46, true, "Arial");
    while (codeSchrift.pixelSize() > 12 && QFontMetricsF(codeSchrift).horizontalAdvance(codeText) > rahmen.width() - 32)
        codeSchrift.setPixelSize(codeSchrift.pixelSize() - 1);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRoundedRect(rahmen, 8, 8);
    p.setFont(codeSchrift);
    p.drawText(rahmen.adjusted(0, 0, 0, -22), Qt::AlignCenter, codeText);
    p.setFont(PdfSchrift(11, false));
    p.drawText(rahmen.adjusted(0, 0, 0, -8), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Prüfungscode"));
    y = rahmen.bottom() + 28;

    y = seite.Absatz(QStringLiteral("So geht es:"), PdfSchrift(16, true), y) + 8;
    const QStringList schritte = Anleitung(Code);
    for (int i = 0; i < schritte.size(); ++i)
        y = seite.Aufzaehlung(QString::number(i + 1) + u'.', schritte[i], PdfSchrift(14, false), y) + 8;
    y += 16;
    seite.Absatz(QStringLiteral("Für die Lehrkraft: %1.").arg(QString::fromStdString(PruefungBeschreibung(Code))),
                 PdfSchrift(10, false), y);
    return seite.Schliesse(Datei);
}

} // namespace quotaro
