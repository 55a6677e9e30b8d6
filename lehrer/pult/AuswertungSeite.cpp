/*
 * Shows one exam of the class book with its grades and lets the teacher change its class, its
 * grade key and the points of single answers. The book holds the data: a handler writes the change
 * to FBuch, then ZeigePruefung loads the exam into FAuswertung again and fills the table, the
 * boxes and the texts from it. Aktualisiere ends in the same step after refilling the lists of
 * exams and classes. Operations that can fail return the reason as a text, empty on success. The
 * CSV and the PDF are written by FAuswertung.
 */
#include "lehrer/pult/AuswertungSeite.h"

#include "lehrer/modell/Klassenbuch.h"
#include "lehrer/pult/PultStil.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quotaro {

namespace {

// The keys the page offers, in the order of its box.
TNotenschluessel Schluessel(int Wahl)
{
    // Wahl is the index in FSchluessel, so the cases must keep the order of the items added in the
    // constructor. Index 0, and -1 for no selection, end in the default key.
    switch (Wahl) {
    case 1:
        return IhkSchluessel(false);
    case 2:
        return IhkSchluessel(true);
    case 3:
        return Punkteschluessel();
    default:
        return TNotenschluessel{};
    }
}

// The inverse of Schluessel, used to show a stored key in the box: an Ihk key with Tendenzen gives
// 2, one without gives 1. The thresholds are not looked at, so whatever is neither Punkte nor Ihk
// shows as entry 0.
int WahlVon(const TNotenschluessel& s)
{
    if (s.Art == TNotenart::Punkte)
        return 3;
    if (s.Art == TNotenart::Ihk)
        return s.Tendenzen ? 2 : 1;
    return 0;
}

QPushButton* Knopf(const QString& Text, QWidget* parent)
{
    auto* k = new QPushButton(Text, parent);
    // Screen readers get the text without the shortcut mark and the dots: "Als &CSV speichern …"
    // becomes "Als CSV speichern". The copy is needed because remove changes the string it is
    // called on.
    k->setAccessibleName(QString(Text).remove(u'&').remove(QStringLiteral(" …")));
    return k;
}

} // namespace

TAuswertungSeite::TAuswertungSeite(TKlassenbuch& Buch, QWidget* parent)
    : TPultSeite(parent),
      FBuch(Buch)
{
    auto* spalte = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    FPruefung = new QComboBox(this);
    formular->addRow(Beschriftung(QStringLiteral("&Prüfung:"), FPruefung, this), FPruefung);
    FKlasse = new QComboBox(this);
    formular->addRow(Beschriftung(QStringLiteral("K&lasse:"), FKlasse, this), FKlasse);
    FSchluessel = new QComboBox(this);
    FSchluessel->addItems({QStringLiteral("Noten 1 bis 6"), QStringLiteral("IHK-Schlüssel"),
                           QStringLiteral("IHK-Schlüssel mit Tendenzen (1+, 1, 1-)"),
                           QStringLiteral("Punkte 15 bis 0 (Oberstufe)")});
    formular->addRow(Beschriftung(QStringLiteral("Noten&schlüssel:"), FSchluessel, this), FSchluessel);
    spalte->addLayout(formular);

    FTabelle = new QTableView(this);
    FTabelle->setAccessibleName(QStringLiteral("Auswertung der Klasse"));
    // The view does not own its model; FAuswertung is a member of the page and reaches the view
    // through this pointer only.
    FTabelle->setModel(&FAuswertung);
    // Single cells rather than rows, because the row picks the pupil and the column picks the
    // problem whose points are changed.
    FTabelle->setSelectionBehavior(QAbstractItemView::SelectItems);
    FTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    FTabelle->verticalHeader()->hide();
    FTabelle->setMinimumHeight(220);
    spalte->addWidget(FTabelle, 1);

    auto* aendern = new QHBoxLayout;
    FPunkte = new QComboBox(this);
    // The index is the number of half points, 0, 1 or 2, and AendereGewaehlte passes it on as
    // such; the order must stay.
    FPunkte->addItems({QStringLiteral("0 Punkte"), QStringLiteral("½ Punkt"), QStringLiteral("1 Punkt")});
    aendern->addWidget(Beschriftung(QStringLiteral("Pu&nkte der gewählten Antwort:"), FPunkte, this));
    aendern->addWidget(FPunkte);
    FGrund = new QLineEdit(this);
    FGrund->setPlaceholderText(QStringLiteral("Grund, etwa: Rechenweg richtig"));
    aendern->addWidget(Beschriftung(QStringLiteral("&Grund:"), FGrund, this));
    aendern->addWidget(FGrund, 1);
    FAendern = Knopf(QStringLiteral("Punkte ä&ndern"), this);
    aendern->addWidget(FAendern);
    spalte->addLayout(aendern);

    FZusammenfassung = Meldungsfeld(this);
    FZusammenfassung->setAccessibleName(QStringLiteral("Notenspiegel"));
    spalte->addWidget(FZusammenfassung);
    FFehler = Meldungsfeld(this);
    FFehler->setAccessibleName(QStringLiteral("Typische Fehler der Klasse"));
    spalte->addWidget(FFehler);

    auto* knoepfe = new QHBoxLayout;
    QPushButton* csv = Knopf(QStringLiteral("Als &CSV speichern …"), this);
    QPushButton* pdf = Knopf(QStringLiteral("&Bericht als PDF speichern …"), this);
    knoepfe->addWidget(csv);
    knoepfe->addWidget(pdf);
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);
    FMeldung = Meldungsfeld(this);
    spalte->addWidget(FMeldung);

    connect(FPruefung, &QComboBox::currentIndexChanged, this, [this] { ZeigePruefung(); });
    // activated fires only when the user picks an entry. ZeigePruefung can therefore set these two
    // boxes without the page writing the same values back to the book.
    connect(FKlasse, &QComboBox::activated, this, [this] { WaehleKlasse(); });
    connect(FSchluessel, &QComboBox::activated, this, [this] { WaehleSchluessel(); });
    connect(FAendern, &QPushButton::clicked, this, [this] { AendereGewaehlte(); });
    connect(csv, &QPushButton::clicked, this, [this] { SpeichereCsv(); });
    connect(pdf, &QPushButton::clicked, this, [this] { SpeicherePdf(); });
    // Must come last: it runs ZeigePruefung, which uses nearly all the widgets, and their pointers
    // have no initial value in the class.
    Aktualisiere();
}

void TAuswertungSeite::Aktualisiere()
{
    // Remembers the exam by its id, not by its position, which may shift when the book has gained
    // or lost exams.
    const QVariant gewaehlt = FPruefung->currentData();
    {
        // Otherwise clearing the box and adding its first item would change the index and evaluate
        // an exam before the list is complete.
        const QSignalBlocker still(FPruefung);
        FPruefung->clear();
        for (const TPruefungseintrag& p : FBuch.Pruefungen())
            FPruefung->addItem(p.Titel + QStringLiteral(" (") + p.Code + u')', p.Id);
        const int i = FPruefung->findData(gewaehlt);
        // An exam that is gone, or no earlier choice, gives the last entry: index 2 of three. With
        // no exams this is -1, which ZeigePruefung takes as "nothing to show".
        FPruefung->setCurrentIndex(i >= 0 ? i : FPruefung->count() - 1);
    }
    const QSignalBlocker still(FKlasse);
    FKlasse->clear();
    // The invalid value stands for no class. The entry must stay first, since ZeigePruefung falls
    // back to index 0 for it.
    FKlasse->addItem(QStringLiteral("ohne Klasse"), QVariant());
    for (const TKlasse& k : FBuch.Klassen())
        FKlasse->addItem(k.Name, k.Id);
    // The blocked box has not announced its new index, so the exam is shown by an explicit call,
    // once.
    ZeigePruefung();
}

void TAuswertungSeite::ZeigePruefung()
{
    const bool da = FPruefung->currentIndex() >= 0;
    for (QWidget* w :
         {static_cast<QWidget*>(FKlasse), static_cast<QWidget*>(FSchluessel), static_cast<QWidget*>(FAendern)})
        w->setEnabled(da);
    // An open book without exams is a normal state and gets a hint; a book that is not open is
    // reported as an error with its own message.
    if (!da) {
        ZeigeMeldung(FMeldung,
                     FBuch.Offen() ? QStringLiteral("Noch keine Prüfung im Klassenbuch: Erstelle eine oder füge "
                                                    "Ergebnisse ein.")
                                   : FBuch.Meldung(),
                     !FBuch.Offen());
        return;
    }
    const QString grund = FAuswertung.Lade(FBuch, FPruefung->currentData().toLongLong());
    if (!grund.isEmpty()) {
        ZeigeMeldung(FMeldung, grund, true);
        return;
    }
    FTabelle->resizeColumnsToContents();
    const TPruefungseintrag& p = FAuswertung.Pruefung();
    {
        const QSignalBlocker still(FKlasse);
        // No class means entry 0. A class id the box does not hold gives -1, which the next line
        // raises to 0, so the box never goes blank.
        const int k = p.Klasse ? FKlasse->findData(*p.Klasse) : 0;
        FKlasse->setCurrentIndex(std::max(k, 0));
    }
    {
        const QSignalBlocker still(FSchluessel);
        FSchluessel->setCurrentIndex(WahlVon(p.Notenschluessel));
    }
    QStringList spiegel;
    for (const TNotenspiegeleintrag& e : FAuswertung.Notenspiegel())
        spiegel << QStringLiteral("%1: %2").arg(NotenText(e.Note)).arg(e.Anzahl);
    QString text = QStringLiteral("Notenspiegel: ") + spiegel.join(QStringLiteral(", "));
    // The average is left out when there is none to state.
    if (const QString schnitt = FAuswertung.Durchschnitt(); !schnitt.isEmpty())
        text += QStringLiteral("; Durchschnitt ") + schnitt;
    QStringList anteile;
    for (const TAufgabenanteil& a : FAuswertung.Aufgabenanteile())
        anteile << QStringLiteral("%1: %2/%3").arg(a.Nummer).arg(a.Richtig).arg(a.Von);
    if (!anteile.isEmpty())
        text += QStringLiteral("\nRichtig je Aufgabe: ") + anteile.join(QStringLiteral(", "));
    ZeigeMeldung(FZusammenfassung, text, false);
    QStringList fehler;
    for (const TKlassenfehler& f : FAuswertung.Klassenfehler())
        fehler << f.Text();
    ZeigeMeldung(FFehler,
                 fehler.isEmpty() ? QStringLiteral("Keine typischen Fehler erkannt.")
                                  : QStringLiteral("Typische Fehler der Klasse:\n") + fehler.join(u'\n'),
                 false);
    ZeigeMeldung(FMeldung, QString(), false);
}

void TAuswertungSeite::WaehleKlasse()
{
    const QVariant k = FKlasse->currentData();
    const QString grund = FBuch.SetzeKlasse(FPruefung->currentData().toLongLong(),
                                            k.isValid() ? std::optional<qint64>(k.toLongLong()) : std::nullopt);
    if (!grund.isEmpty())
        ZeigeMeldung(FMeldung, grund, true);
    // Loading again sets the box to the class the book really holds, also when the change was
    // refused.
    ZeigePruefung();
}

void TAuswertungSeite::WaehleSchluessel()
{
    const QString grund =
        FBuch.SetzeNotenschluessel(FPruefung->currentData().toLongLong(), Schluessel(FSchluessel->currentIndex()));
    if (!grund.isEmpty())
        ZeigeMeldung(FMeldung, grund, true);
    ZeigePruefung();
}

QString TAuswertungSeite::AendereAntwort(int Zeile, int Nummer, int HalbePunkte, const QString& Grund)
{
    // Each check returns before the book is touched. The row comes first, because the reference
    // below would be out of range without it.
    if (Zeile < 0 || Zeile >= static_cast<int>(FAuswertung.Zeilen().size()))
        return QStringLiteral("Bitte eine Antwort in der Tabelle wählen.");
    // A reference into FAuswertung's rows: it must not be used after ZeigePruefung, which loads
    // them anew.
    const TAuswertungszeile& z = FAuswertung.Zeilen()[static_cast<std::size_t>(Zeile)];
    // A row without a result has no answers to correct. Nummer counts from 1, so with 10 answers 0
    // and 11 are both refused.
    if (!z.Ergebnis || Nummer < 1 || Nummer > static_cast<int>(z.Antworten.size()))
        return QStringLiteral("Bitte eine Antwort in der Spalte einer Aufgabe wählen.");
    // Blanks alone do not count as a reason, and the book gets the text without blanks at its
    // ends.
    if (Grund.trimmed().isEmpty())
        return QStringLiteral("Bitte einen Grund angeben: Er steht in jeder Ausgabe neben den Punkten.");
    QString grund = FBuch.SetzeKorrektur(*z.Ergebnis, Nummer, HalbePunkte, Grund.trimmed());
    // Only a stored correction changes grades and totals, so a refused one leaves the display as
    // it is.
    if (grund.isEmpty())
        ZeigePruefung();
    return grund;
}

void TAuswertungSeite::AendereGewaehlte()
{
    const QModelIndex i = FTabelle->currentIndex();
    // The problems' columns follow name and status.
    const QString grund = AendereAntwort(i.isValid() ? i.row() : -1, i.isValid() ? i.column() - 1 : 0,
                                         FPunkte->currentIndex(), FGrund->text());
    // Comes after AendereAntwort, whose ZeigePruefung empties this field on success. A refused
    // change keeps the typed reason for another try.
    ZeigeMeldung(FMeldung, grund.isEmpty() ? QStringLiteral("Die Punkte sind geändert.") : grund, !grund.isEmpty());
    if (grund.isEmpty())
        FGrund->clear();
}

void TAuswertungSeite::SpeichereCsv()
{
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Auswertung als CSV speichern"), QString(),
                                                       QStringLiteral("CSV-Dateien (*.csv)"));
    // A cancelled dialog returns an empty name; the page and its message then stay unchanged.
    if (datei.isEmpty())
        return;
    const QString grund = FAuswertung.SpeichereCsv(datei);
    ZeigeMeldung(FMeldung, grund.isEmpty() ? QStringLiteral("Gespeichert: %1").arg(datei) : grund, !grund.isEmpty());
}

void TAuswertungSeite::SpeicherePdf()
{
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Bericht als PDF speichern"), QString(),
                                                       QStringLiteral("PDF-Dateien (*.pdf)"));
    if (datei.isEmpty())
        return;
    const QString grund = FAuswertung.SpeicherePdf(datei);
    ZeigeMeldung(FMeldung, grund.isEmpty() ? QStringLiteral("Gespeichert: %1").arg(datei) : grund, !grund.isEmpty());
}

} // namespace quotaro
