/*
 * Paints the handouts for an exam as PDF pages, either one sheet with the code large or strips to
 * cut apart, eight to a page. Both kinds take their numbered steps from Anleitung and draw through
 * a TPdfseite, whose painter they borrow; Schliesse comes last and its answer is what the caller
 * gets. The code's text is made first, and when it is empty the reason goes back before a page is
 * begun. SpeichereZettelstreifenDerDatei reads names from a file and hands them on to
 * SpeichereZettelstreifen.
 */
#include "arbeitsblatt/Klassensatz.h"
#include "lehrer/modell/Klassenbuch.h"
#include "lehrer/modell/Pdfseite.h"
#include "lehrer/modell/Pruefungsentwurf.h"
#include "platform/FaceRegistry.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Kalender.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace quotaro {

namespace {

// Where stands the code, as the steps say it: above them on the page, at
// their left on a strip.
QStringList Anleitung(const TPruefungscode& c, const QString& WoDerCodeSteht)
{
    const QString zeit =
        c.Sekunden > 0
            ? QStringLiteral("Für jede Aufgabe hast du %1 Sekunden Zeit; Tipps gibt es nicht.").arg(c.Sekunden)
            : QStringLiteral("Es gibt kein Zeitlimit, aber auch keine Tipps.");
    // The callers number the steps by their place in this list, so the order here is the order on
    // paper. With 10 problems and 60 seconds the third step reads „Löse die 10 Aufgaben. Für jede
    // Aufgabe hast du 60 Sekunden Zeit; Tipps gibt es nicht.“
    return {
        QStringLiteral("Starte Quotaro und wähle auf der Startseite „Prüfung mit Code“."),
        QStringLiteral("Tippe den Code %1 ein und deinen Vor- und Nachnamen, so wie deine Lehrkraft ihn "
                       "lesen soll. Steht eine Pult-Kennung an der Tafel, tippe sie auch ein: Dann bekommt deine "
                       "Lehrkraft jede Antwort sofort.")
            .arg(WoDerCodeSteht),
        QStringLiteral("Löse die %1. %2")
            .arg(c.Anzahl == 1 ? QStringLiteral("Aufgabe") : QStringLiteral("%1 Aufgaben").arg(c.Anzahl), zeit),
        QStringLiteral("Gib am Ende dein Ergebnis gleich ab, bevor du Quotaro schließt: „Ergebnis kopieren“ "
                       "legt es in die Zwischenablage, „Als Datei speichern“ legt es als Datei in deinen "
                       "persönlichen Ordner."),
        QStringLiteral("Füge es in eine Mail oder Nachricht ein (Strg+V) oder schicke die Datei deiner Lehrkraft, "
                       "ohne etwas daran zu ändern."),
    };
}

// The widest font of at most Punkte whose text fits the width.
QFont Passend(QFont Schrift, const QString& Text, qreal Breite)
{
    // Sizes count in pixels here, as QFont::pixelSize gives -1 for a font set in points and the
    // loop would then end at once. The floor of 6 ends the search for a text that no size fits.
    while (Schrift.pixelSize() > 6 && QFontMetricsF(Schrift).horizontalAdvance(Text) > Breite)
        Schrift.setPixelSize(Schrift.pixelSize() - 1);
    return Schrift;
}

constexpr int StreifenJeSeite = 8;

// One strip: name, code and its day at the left, the steps at the right in
// the largest print that fits the strip.
void ZeichneStreifen(QPainter& p, const QRectF& Streifen, const TPruefungscode& Code, const QString& Codetext,
                     const QString& Name)
{
    const QRectF innen = Streifen.adjusted(24, 10, -24, -10);
    const qreal links = 200;
    p.setPen(Qt::black);
    if (Name.isEmpty()) {
        p.setFont(PdfSchrift(11, false));
        p.drawText(QPointF(innen.left(), innen.top() + 14), QStringLiteral("Name:"));
        p.setPen(QPen(Qt::black, 0.6));
        p.drawLine(QPointF(innen.left() + 34, innen.top() + 16), QPointF(innen.left() + links - 14, innen.top() + 16));
        p.setPen(Qt::black);
    } else {
        p.setFont(Passend(PdfSchrift(14, true), Name, links - 14));
        p.drawText(QPointF(innen.left(), innen.top() + 14), Name);
    }
    p.setFont(Passend(PdfSchrift(20, true, "Arial"), Codetext, links - 14));
    p.drawText(QPointF(innen.left(), innen.top() + 46), Codetext);
    p.setFont(PdfSchrift(8, false));
    p.drawText(QRectF(innen.left(), innen.top() + 54, links - 14, innen.height() - 54),
               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Prüfungscode für Quotaro, gültig nur am %1")
                   .arg(QString::fromStdString(DeutschesDatum(Code.Tag))));

    const QStringList schritte = Anleitung(Code, QStringLiteral("links"));
    const QRectF rechts(innen.left() + links, innen.top(), innen.width() - links, innen.height());
    // Tries the steps at 8, 7, 6 and 5 and draws them at the first size whose total height fits.
    // Size 5 is drawn without that condition, so a strip is never left without its steps.
    for (int punkte = 8; punkte >= 5; --punkte) {
        const QFont schrift = PdfSchrift(punkte, false);
        const QFontMetricsF m(schrift);
        const qreal einzug = punkte * 1.4;
        qreal hoehe = 0;
        // Measured at the width the drawing below uses and with the same gap of 1 after each step;
        // another width would break the lines elsewhere and make the sum wrong. The 1000 is just
        // room to measure in.
        for (const QString& s : schritte)
            hoehe += m.boundingRect(QRectF(0, 0, rechts.width() - einzug, 1000), Qt::TextWordWrap, s).height() + 1;
        if (hoehe > rechts.height() && punkte > 5)
            continue;
        p.setFont(schrift);
        qreal y = rechts.top();
        for (int i = 0; i < schritte.size(); ++i) {
            p.drawText(QRectF(rechts.left(), y, einzug, rechts.height()), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(i + 1) + u'.');
            QRectF gesetzt;
            p.drawText(QRectF(rechts.left() + einzug, y, rechts.width() - einzug, rechts.bottom() - y),
                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, schritte[i], &gesetzt);
            y += gesetzt.height() + 1;
        }
        // One size has been drawn; going on would print a smaller one over it.
        return;
    }
}

} // namespace

QString SpeichereZettelstreifen(const TPruefungscode& Code, const QStringList& Namen, const QString& Datei)
{
    const QString codeText = QString::fromStdString(PruefungscodeText(Code));
    if (codeText.isEmpty())
        return QString::fromStdString(PruefungscodeFehler(Code));
    TPdfseite seite(QStringLiteral("Prüfung mit Code %1").arg(codeText));
    QPainter& p = seite.Maler();
    // The strips take the whole height but a margin a printer keeps free;
    // they are cut apart along the dashed lines.
    const QRectF blatt = seite.Satzspiegel().adjusted(-56, -28, 56, 28);
    const qreal hoehe = blatt.height() / StreifenJeSeite;
    // Without names one page of 8 blank strips, otherwise a strip for each name: 20 names fill two
    // pages and take 4 places on a third.
    const qsizetype anzahl = Namen.isEmpty() ? StreifenJeSeite : Namen.size();
    for (qsizetype i = 0; i < anzahl; ++i) {
        const int platz = static_cast<int>(i % StreifenJeSeite);
        // A page is begun when a strip needs it, before strips 8, 16 and so on counted from 0, so
        // 8 names leave no empty second page.
        if (i > 0 && platz == 0)
            seite.NeueSeite();
        const QRectF streifen(blatt.left(), blatt.top() + platz * hoehe, blatt.width(), hoehe);
        // An empty name makes ZeichneStreifen draw the line to write on; this is how the blank
        // strips come about when Namen is empty.
        const QString name =
            i < Namen.size() ? QString::fromStdString(BereinigterName(Namen[i].toStdString())) : QString();
        ZeichneStreifen(p, streifen, Code, codeText, name);
        // The cut runs along the top of a strip, so the first place needs none and a full page has
        // seven.
        if (platz > 0) {
            p.setPen(QPen(Qt::gray, 0.6, Qt::DashLine));
            p.drawLine(QPointF(blatt.left(), streifen.top()), QPointF(blatt.right(), streifen.top()));
        }
    }
    return seite.Schliesse(Datei);
}

QString SpeichereZettelstreifenDerDatei(const TPruefungscode& Code, const QString& Namensdatei, const QString& Datei)
{
    const TNamensdatei gelesen = LiesNamensdatei(Namensdatei);
    if (!gelesen.Fehler.isEmpty())
        return gelesen.Fehler;
    // The faults of the list are joined into one message behind the bare file name, and nothing is
    // painted before the whole list has been accepted.
    const TKlassenliste liste = Klassenliste(gelesen.Text);
    if (!liste.Fehler.isEmpty())
        return QFileInfo(Namensdatei).fileName() + QStringLiteral(": ") + liste.Fehler.join(QStringLiteral("; "));
    return SpeichereZettelstreifen(Code, liste.Namen, Datei);
}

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
    // Leaves 16 free at either side of the code within the frame and stops at 12 pixels at the
    // smallest.
    while (codeSchrift.pixelSize() > 12 && QFontMetricsF(codeSchrift).horizontalAdvance(codeText) > rahmen.width() - 32)
        codeSchrift.setPixelSize(codeSchrift.pixelSize() - 1);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRoundedRect(rahmen, 8, 8);
    p.setFont(codeSchrift);
    // Centred in the upper 74 of the frame's 96, which keeps the space below for the caption.
    p.drawText(rahmen.adjusted(0, 0, 0, -22), Qt::AlignCenter, codeText);
    p.setFont(PdfSchrift(11, false));
    p.drawText(rahmen.adjusted(0, 0, 0, -8), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Prüfungscode"));
    y = rahmen.bottom() + 28;

    y = seite.Absatz(QStringLiteral("So geht es:"), PdfSchrift(16, true), y) + 8;
    const QStringList schritte = Anleitung(Code, QStringLiteral("oben"));
    for (int i = 0; i < schritte.size(); ++i)
        y = seite.Aufzaehlung(QString::number(i + 1) + u'.', schritte[i], PdfSchrift(14, false), y) + 8;
    y += 16;
    seite.Absatz(QStringLiteral("Für die Lehrkraft: %1.").arg(QString::fromStdString(PruefungBeschreibung(Code))),
                 PdfSchrift(10, false), y);
    return seite.Schliesse(Datei);
}

} // namespace quotaro
