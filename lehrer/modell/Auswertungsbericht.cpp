// The report of an exam's evaluation as a PDF.
#include "lehrer/modell/Pdfseite.h"
#include "lehrer/modell/Pruefungsauswertung.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>

namespace quotaro {

namespace {

constexpr int Tabellenpunkte = 9;
constexpr qreal Aufgabenbreite = 26;
constexpr qreal Luft = 4;

// A grid with a row of labels: as many columns per line as the width takes,
// further ones on lines below.
qreal Raster(TPdfseite& Seite, const QString& Beschriftung, const QStringList& Kopf, const QStringList& Werte, qreal y)
{
    // Kopf and Werte must have the same length, since Werte is read at each index of Kopf. The
    // result is the y below the last line, or y unchanged for empty lists.
    QPainter& p = Seite.Maler();
    const QRectF r = Seite.Satzspiegel();
    const QFont schrift = PdfSchrift(10, false);
    const QFont fett = PdfSchrift(10, true);
    const QFontMetricsF m(fett);
    const qreal vorn = m.horizontalAdvance(Beschriftung) + 3 * Luft;
    qreal breite = 30;
    // All columns share one width, that of the widest text and at least 30. Labels are measured in
    // the bold font and values in the regular one, as they are drawn.
    for (qsizetype i = 0; i < Kopf.size(); ++i)
        breite = std::max({breite, m.horizontalAdvance(Kopf[i]) + 2 * Luft,
                           QFontMetricsF(schrift).horizontalAdvance(Werte[i]) + 2 * Luft});
    // With 450 left and columns of 30, 15 fit, so 20 entries take lines of 15 and 5. The lower
    // bound of 1 keeps the loop below advancing when a column is wider than the space.
    const auto jeZeile = std::max<qsizetype>(1, static_cast<qsizetype>((r.width() - vorn) / breite));
    const qreal hoehe = m.height() + Luft;
    for (qsizetype ab = 0; ab < Kopf.size(); ab += jeZeile) {
        // Asks for the height of labels and values together, so a page break does not part them.
        y = Seite.Platz(y, 2 * hoehe);
        p.setFont(fett);
        p.drawText(QRectF(r.left(), y + hoehe, vorn, hoehe), Qt::AlignLeft | Qt::AlignVCenter, Beschriftung);
        for (qsizetype i = ab; i < std::min(Kopf.size(), ab + jeZeile); ++i) {
            const QRectF zelle(r.left() + vorn + static_cast<qreal>(i - ab) * breite, y, breite, hoehe);
            p.setFont(fett);
            p.drawText(zelle, Qt::AlignCenter, Kopf[i]);
            p.setFont(schrift);
            p.drawText(zelle.translated(0, hoehe), Qt::AlignCenter, Werte[i]);
        }
        p.setPen(QPen(Qt::gray, 0.5));
        p.drawLine(QPointF(r.left(), y + hoehe), QPointF(r.right(), y + hoehe));
        p.setPen(Qt::black);
        y += 2 * hoehe + Luft;
    }
    return y;
}

qreal Ueberschrift(TPdfseite& Seite, const QString& Text, qreal y)
{
    // A heading stays with at least two lines of what follows it.
    y = Seite.Platz(y + 10, 3 * QFontMetricsF(PdfSchrift(13, true)).height());
    return Seite.Absatz(Text, PdfSchrift(13, true), y) + 4;
}

} // namespace

// Writes the report from top to bottom with y as the running position: the drawing helpers take it
// and return where the next block begins, so a block that drops the returned value would be drawn
// over. The file name is used only at the end, and the result is whatever Schliesse returns.
QString TPruefungsauswertung::SpeicherePdf(const QString& Datei) const
{
    TPdfseite seite(QStringLiteral("Auswertung: ") + FPruefung.Titel, true);
    QPainter& p = seite.Maler();
    const QRectF r = seite.Satzspiegel();
    const QFont text = PdfSchrift(10, false);
    const QString tag = QLocale::c().toString(FPruefung.Tag, QStringLiteral("dd.MM.yyyy"));

    qreal y = seite.Absatz(QStringLiteral("Auswertung: ") + FPruefung.Titel, PdfSchrift(18, true), r.top()) + 4;
    y = seite.Absatz(QStringLiteral("Klasse %1, %2, Code %3")
                         .arg(FKlasse.isEmpty() ? QStringLiteral("ohne Klasse") : FKlasse, tag, FPruefung.Code),
                     text, y);
    const TNotenschluessel& s = FPruefung.Notenschluessel;
    y = seite.Absatz(QStringLiteral("Notenschlüssel: %1%2: %3.")
                         .arg(NotenartText(s.Art),
                              s.Tendenzen ? QStringLiteral(" mit Tendenzen (jedes Band in Dritteln)") : QString(),
                              NotenschluesselText(s)),
                     text, y);
    // Two different counts: gezaehlt takes the rows that count with the class, kader drops those
    // outside the class or with a foreign code. Of 25 rows with 2 outside the class and 1 with a
    // foreign code, kader is 22.
    const int gezaehlt = static_cast<int>(
        std::count_if(FZeilen.begin(), FZeilen.end(), [](const auto& z) { return z.ZaehltMitKlasse(); }));
    const int kader = static_cast<int>(std::count_if(FZeilen.begin(), FZeilen.end(), [](const auto& z) {
        return z.Stand != TAbgabestand::NichtInDerKlasse && z.Stand != TAbgabestand::FremderCode;
    }));
    y = seite.Absatz(QStringLiteral("Benotet: %1 von %2 in der Klasse.").arg(gezaehlt).arg(kader), text, y);

    y = Ueberschrift(seite, QStringLiteral("Notenspiegel"), y);
    QStringList noten, anzahlen;
    for (const TNotenspiegeleintrag& e : Notenspiegel()) {
        noten << NotenText(e.Note);
        anzahlen << QString::number(e.Anzahl);
    }
    y = Raster(seite, QStringLiteral("Note"), noten, anzahlen, y);
    y = seite.Absatz(
        QStringLiteral("Durchschnitt: %1")
            .arg(Durchschnitt().isEmpty() ? QStringLiteral("keiner, niemand ist benotet") : Durchschnitt()),
        text, y);

    y = Ueberschrift(seite, QStringLiteral("Richtig gelöst je Aufgabe"), y);
    QStringList nummern, anteile;
    for (const TAufgabenanteil& a : Aufgabenanteile()) {
        nummern << QString::number(a.Nummer);
        // A problem with nothing to count gets a dash, so ProzentMitKomma is not called with a
        // total of 0.
        anteile << (a.Von > 0 ? ProzentMitKomma(a.Richtig, a.Von) + QStringLiteral(" %") : QStringLiteral("–"));
    }
    y = Raster(seite, QStringLiteral("Aufgabe"), nummern, anteile, y);

    y = Ueberschrift(seite, QStringLiteral("Typische Fehler"), y);
    const std::vector<TKlassenfehler> fehler = Klassenfehler();
    if (fehler.empty())
        y = seite.Absatz(QStringLiteral("Der Trainer hat in den falschen Antworten keinen typischen Fehler erkannt."),
                         text, y);
    for (const TKlassenfehler& f : fehler) {
        y = seite.Aufzaehlung(QStringLiteral("•"), f.Text(), PdfSchrift(10, true), y);
        y = seite.Aufzaehlung(QString(), QStringLiteral("Zum Beispiel ") + f.Beispiel, PdfSchrift(9, false), y) + 4;
    }

    y = Ueberschrift(seite, QStringLiteral("Schülerinnen und Schüler"), y);
    // Name, stand, the problems' points (wrapped onto further lines where
    // they do not fit), points, grade, and the notes in what is left.
    const qreal nameBreite = 130, standBreite = 85, punkteBreite = 55, notenBreite = 30;
    const qreal hinweisMindestens = 150;
    // What remains for the problems once the fixed columns and 150 for the notes are set aside; at
    // a width of 700 this is 250.
    const qreal aufgabenPlatz = r.width() - nameBreite - standBreite - punkteBreite - notenBreite - hinweisMindestens;
    // Those 250 hold 9 columns of 26. The upper bound is at least 1 even without problems, because
    // std::clamp needs its lower bound not to exceed the upper.
    const int jeZeile = std::clamp(static_cast<int>(aufgabenPlatz / Aufgabenbreite), 1, std::max(1, FAufgabenzahl));
    // Rounds up: 20 problems at 9 per line give 28 / 9 = 3 lines.
    const int aufgabenzeilen = FAufgabenzahl > 0 ? (FAufgabenzahl + jeZeile - 1) / jeZeile : 0;
    // Room after the last problem, whose points stand at its right edge.
    const qreal aufgabenBreite = jeZeile * Aufgabenbreite + 3 * Luft;
    // Takes up what the problems leave, so with only 5 of them at a width of 700 it grows to 258.
    const qreal hinweisBreite = r.width() - nameBreite - standBreite - aufgabenBreite - punkteBreite - notenBreite;
    const QFont schrift = PdfSchrift(Tabellenpunkte, false);
    const QFont fett = PdfSchrift(Tabellenpunkte, true);
    const qreal zeilenhoehe = QFontMetricsF(schrift).height();
    struct TZelle {
        QString Text;
        qreal Breite;
    };
    struct TZeile {
        std::vector<TZelle> Vorn;
        QStringList Aufgaben;
        std::vector<TZelle> Hinten;
    };
    // The row is as high as its tallest part: the lines of problems or a wrapped text. It measures
    // with the width male draws in, so the two must change together.
    const auto mass = [&](const TZeile& z, const QFont& f) {
        qreal h = std::max(1, aufgabenzeilen) * zeilenhoehe;
        for (const auto* teil : {&z.Vorn, &z.Hinten})
            for (const TZelle& c : *teil)
                h = std::max(h, seite.Hoehe(c.Text, f, c.Breite - Luft));
        return h + Luft;
    };
    // Draws the row at y, which it captures by reference, and moves y below it. h has to come from
    // mass for the same row and font.
    const auto male = [&](const TZeile& z, const QFont& f, qreal h) {
        p.setFont(f);
        qreal x = r.left();
        const auto setze = [&](const TZelle& c) {
            seite.Block(c.Text, f, QPointF(x, y + Luft / 2), c.Breite - Luft);
            x += c.Breite;
        };
        for (const TZelle& c : z.Vorn)
            setze(c);
        for (qsizetype i = 0; i < z.Aufgaben.size(); ++i) {
            // The problems fill whole lines of jeZeile, the last one less.
            const qsizetype reihe = i / jeZeile, spalte = i % jeZeile;
            p.drawText(QRectF(x + static_cast<qreal>(spalte) * Aufgabenbreite,
                              y + Luft / 2 + static_cast<qreal>(reihe) * zeilenhoehe, Aufgabenbreite - Luft,
                              zeilenhoehe),
                       Qt::AlignRight | Qt::AlignVCenter, z.Aufgaben[i]);
        }
        // Moves on by the full width of the block, however many problems were drawn, so the
        // columns behind it line up in each row.
        x += aufgabenBreite;
        for (const TZelle& c : z.Hinten)
            setze(c);
        y += h;
        p.setPen(QPen(Qt::gray, 0.5));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.setPen(Qt::black);
    };
    TZeile kopf{{{QStringLiteral("Name"), nameBreite}, {QStringLiteral("Stand"), standBreite}},
                {},
                {{QStringLiteral("Punkte"), punkteBreite},
                 {QStringLiteral("Note"), notenBreite},
                 {QStringLiteral("Hinweis"), hinweisBreite}}};
    for (int i = 1; i <= FAufgabenzahl; ++i)
        kopf.Aufgaben << QStringLiteral("A%1").arg(i);
    const qreal kopfhoehe = mass(kopf, fett);
    // The head stays with the first row.
    y = seite.Platz(y, kopfhoehe + zeilenhoehe * std::max(1, aufgabenzeilen) + Luft);
    male(kopf, fett, kopfhoehe);
    // Columns 0 and 1 are name and stand, the problems start at 2. With 10 problems the points are
    // in column 12, the grade in 14 and the two texts for the notes in 15 and 16.
    const int punkteSpalte = FAufgabenzahl + 2;
    for (int z = 0; z < rowCount(); ++z) {
        TZeile zeile{{{Zelle(z, 0), nameBreite}, {Zelle(z, 1), standBreite}}, {}, {}};
        for (int a = 0; a < FAufgabenzahl; ++a)
            zeile.Aufgaben << Zelle(z, a + 2);
        const QString hinweis = Zelle(z, punkteSpalte + 3);
        const QString gruende = Zelle(z, punkteSpalte + 4);
        // The notes cell joins both texts: a semicolon stands between them only when there is a
        // note before the reasons for changed points.
        zeile.Hinten = {{Zelle(z, punkteSpalte), punkteBreite},
                        {Zelle(z, punkteSpalte + 2), notenBreite},
                        {gruende.isEmpty() ? hinweis
                                           : (hinweis.isEmpty() ? QString() : hinweis + QStringLiteral("; "))
                                                 + QStringLiteral("geänderte Punkte (*): ") + gruende,
                         hinweisBreite}};
        const qreal h = mass(zeile, schrift);
        // A new page starts with the head of the table again.
        if (y + h > r.bottom()) {
            seite.NeueSeite();
            // male draws from y, so it must be set to the top before the head is repeated.
            y = r.top();
            male(kopf, fett, kopfhoehe);
        }
        male(zeile, schrift, h);
    }
    return seite.Schliesse(Datei);
}

} // namespace quotaro
