/*
 * Collects result texts in FTabelle, shows them as rows and saves them as CSV, PDF or grades for
 * Moodle. Pasted and dropped texts go through FuegeEin, chosen and dropped files through
 * OeffneDateien; both hand them to FTabelle and then let ZeigeAnzahl count the whole table anew.
 * The view works directly on FTabelle, so a row in the view is the same row in the table. The five
 * threshold boxes form one grade key, which is sent to the table as a whole at each change.
 * Failures come back as texts, empty on success, and end up in FMeldung.
 */
#include "lehrer/pult/ErgebnissePruefenSeite.h"

#include "lehrer/modell/MoodleExport.h"
#include "lehrer/pult/AntwortenDialog.h"
#include "lehrer/pult/PultStil.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace quotaro {

TErgebnissePruefenSeite::TErgebnissePruefenSeite(QWidget* parent)
    : TPultSeite(parent)
{
    // Without this the widget gets no drag events, and dragEnterEvent and dropEvent are never
    // called.
    setAcceptDrops(true);
    auto* spalte = new QVBoxLayout(this);

    auto* knoepfe = new QHBoxLayout;
    // Appends each button to the row as it is made, so the order of the calls is the order on the
    // screen and for the Tab key. The slot may be a method of the page or a lambda.
    const auto knopf = [&](const QString& text, const QString& name, auto slot) {
        auto* k = new QPushButton(text, this);
        k->setAccessibleName(name);
        connect(k, &QPushButton::clicked, this, slot);
        knoepfe->addWidget(k);
        return k;
    };
    auto* einfuegen = knopf(QStringLiteral("&Einfügen (Strg+V)"), QStringLiteral("Ergebnistexte einfügen"),
                            &TErgebnissePruefenSeite::FuegeEinAusZwischenablage);
    einfuegen->setAccessibleDescription(QStringLiteral("Fügt die Ergebnistexte aus der Zwischenablage ein."));
    knopf(QStringLiteral("Dateien ö&ffnen … (Strg+O)"), QStringLiteral("Dateien öffnen"),
          &TErgebnissePruefenSeite::DateienWaehlen);
    knopf(QStringLiteral("&Leeren"), QStringLiteral("Tabelle leeren"), [this] {
        FTabelle.Leere();
        ZeigeMeldung(FMeldung, QStringLiteral("Die Tabelle ist leer."), false);
    });
    // The stretch separates the buttons that fill or empty the table, on the left, from those that
    // save it, on the right.
    knoepfe->addStretch(1);
    FCsv = knopf(QStringLiteral("Als &CSV speichern …"), QStringLiteral("Als CSV speichern"),
                 [this] { SpeichereAls(false); });
    FPdf = knopf(QStringLiteral("Als &PDF speichern …"), QStringLiteral("Als PDF speichern"),
                 [this] { SpeichereAls(true); });
    knopf(QStringLiteral("Noten für &Moodle speichern …"), QStringLiteral("Noten für Moodle speichern"),
          &TErgebnissePruefenSeite::MoodleNotenSpeichern);
    spalte->addLayout(knoepfe);

    auto* hinweis = new QLabel(QStringLiteral("Ergebnistexte der Klasse einfügen (Strg+V), Dateien öffnen oder "
                                              "hierher ziehen. Mails mit zitiertem Text und mehrere Ergebnisse in "
                                              "einem Text sind in Ordnung. Doppelklick oder Enter auf einer Zeile "
                                              "zeigt die Antworten."),
                               this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);

    auto* noten = new QHBoxLayout;
    auto* notenLabel = new QLabel(QStringLiteral("Notenschlüssel:"), this);
    noten->addWidget(notenLabel);
    for (std::size_t i = 0; i < FSchwellen.size(); ++i) {
        // Box i holds the lowest percentage for grade i + 1, so FSchwellen[0] is grade 1 and
        // FSchwellen[4] grade 5. Grade 6 has no box because it takes whatever lies below.
        const int note = static_cast<int>(i) + 1;
        auto* s = new QSpinBox(this);
        s->setRange(0, 100);
        s->setValue(FTabelle.Notenschluessel().Schwellen[i]);
        s->setPrefix(QStringLiteral("%1 ab ").arg(note));
        s->setSuffix(QStringLiteral(" %"));
        s->setAccessibleName(QStringLiteral("Note %1 ab Prozent").arg(note));
        // Connected only after setValue: the slot reads all five boxes, and while this loop runs
        // the later ones are still null.
        connect(s, &QSpinBox::valueChanged, this, &TErgebnissePruefenSeite::NotenschluesselGeaendert);
        noten->addWidget(s);
        FSchwellen[i] = s;
    }
    notenLabel->setBuddy(FSchwellen[0]);
    noten->addWidget(new QLabel(QStringLiteral("darunter 6"), this));
    noten->addStretch(1);
    spalte->addLayout(noten);

    FAnsicht = new QTableView(this);
    FAnsicht->setModel(&FTabelle);
    FAnsicht->setAccessibleName(QStringLiteral("Ergebnisse"));
    FAnsicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    FAnsicht->setSelectionMode(QAbstractItemView::SingleSelection);
    FAnsicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through every cell; the arrow
    // keys move inside it.
    FAnsicht->setTabKeyNavigation(false);
    FAnsicht->setWordWrap(false);
    FAnsicht->verticalHeader()->hide();
    FAnsicht->horizontalHeader()->setStretchLastSection(true);
    FAnsicht->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(FAnsicht, &QTableView::activated, this, &TErgebnissePruefenSeite::ZeigeAntworten);
    // Fits the columns whenever the model is reset, but keeps those before Status to 260 pixels: a
    // name needing 400 is cut to 260, one needing 120 keeps 120. The status can thus stay in view
    // beside long entries.
    connect(&FTabelle, &QAbstractItemModel::modelReset, FAnsicht, [this] {
        FAnsicht->resizeColumnsToContents();
        for (int s = 0; s < TErgebnistabelle::Status; ++s)
            FAnsicht->setColumnWidth(s, std::min(FAnsicht->columnWidth(s), 260));
    });
    spalte->addWidget(FAnsicht, 1);

    FMeldung = Meldungsfeld(this);
    spalte->addWidget(FMeldung);

    // Ctrl+V anywhere on the page, except where a field takes it itself.
    auto* kurz = new QShortcut(QKeySequence::Paste, this, this, &TErgebnissePruefenSeite::FuegeEinAusZwischenablage);
    // The shortcut works only while the focus is on this page or a widget in it, so another page
    // can use the same keys.
    kurz->setContext(Qt::WidgetWithChildrenShortcut);
    auto* oeffnen = new QShortcut(QKeySequence::Open, this, this, &TErgebnissePruefenSeite::DateienWaehlen);
    oeffnen->setContext(Qt::WidgetWithChildrenShortcut);
}

// Counts from the table's rows, not from what was just added, so the numbers cover everything
// collected so far.
void TErgebnissePruefenSeite::ZeigeAnzahl(const QStringList& Fehler)
{
    // The statuses as the table words them: "eingefügt: Prüfsumme", "nicht echt: …", "doppelt: …",
    // "kein Ergebnis: …".
    int echt = 0, falsch = 0, doppelt = 0;
    for (int z = 0; z < FTabelle.Anzahl(); ++z) {
        const QString status = FTabelle.Zelle(z, TErgebnistabelle::Status);
        // Each comparison adds 0 or 1. A row that is "kein Ergebnis" enters the total only: two
        // matching, one not genuine, one double and one without a result read as 5 Ergebnisse with
        // 2, 1 and 1. The prefixes must follow the table's wording, or the counts silently drop to
        // 0.
        echt += status.startsWith(QStringLiteral("eingefügt: Prüfsumme"));
        doppelt += status.startsWith(QStringLiteral("doppelt"));
        falsch += status.startsWith(QStringLiteral("nicht echt"));
    }
    QString text =
        FTabelle.Anzahl() == 1 ? QStringLiteral("1 Ergebnis") : QStringLiteral("%1 Ergebnisse").arg(FTabelle.Anzahl());
    text +=
        QStringLiteral(": %1 mit stimmender Prüfsumme, %2 nicht echt, %3 doppelt.").arg(echt).arg(falsch).arg(doppelt);
    // Reasons come first, one per line, and the count still follows, because some of the input may
    // have been taken in. One reason is enough to show the whole message as an error.
    if (!Fehler.isEmpty())
        text = Fehler.join(u'\n') + u'\n' + text;
    ZeigeMeldung(FMeldung, text, !Fehler.isEmpty());
}

void TErgebnissePruefenSeite::FuegeEin(const QString& Text)
{
    const QString grund = FTabelle.FuegeTextHinzu(Text);
    ZeigeAnzahl(grund.isEmpty() ? QStringList() : QStringList{grund});
    // With the focus in the table the arrow keys and Enter reach the new rows at once. After a
    // failure the focus stays where it was.
    if (grund.isEmpty() && FTabelle.Anzahl() > 0)
        FAnsicht->setFocus();
}

void TErgebnissePruefenSeite::FuegeEinAusZwischenablage()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Also the case when the clipboard holds only an image or something else without a text form.
    if (text.isEmpty()) {
        ZeigeMeldung(FMeldung, QStringLiteral("Die Zwischenablage enthält keinen Text."), true);
        return;
    }
    FuegeEin(text);
}

void TErgebnissePruefenSeite::OeffneDateien(const QStringList& Pfade)
{
    QStringList fehler;
    // A file that fails does not stop the others: of three files with one unreadable, two are
    // added and one reason stands above the count.
    for (const QString& pfad : Pfade) {
        const QString grund = FTabelle.FuegeDateiHinzu(pfad);
        if (!grund.isEmpty())
            fehler << grund;
    }
    ZeigeAnzahl(fehler);
}

void TErgebnissePruefenSeite::DateienWaehlen()
{
    const QStringList pfade =
        QFileDialog::getOpenFileNames(this, QStringLiteral("Ergebnistexte öffnen"), QDir::homePath(),
                                      QStringLiteral("Texte und Mails (*.txt *.eml *.mbox);;Alle Dateien (*)"));
    if (!pfade.isEmpty())
        OeffneDateien(pfade);
}

void TErgebnissePruefenSeite::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a rough check to let the drag in; what can really be used is decided in dropEvent.
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TErgebnissePruefenSeite::dropEvent(QDropEvent* event)
{
    const QMimeData* daten = event->mimeData();
    QStringList pfade;
    // Files are looked for before text, since Qt also offers dragged addresses as text; the other
    // order would paste a file's path instead of reading the file. Addresses that are not local
    // are skipped here.
    for (const QUrl& url : daten->urls())
        if (url.isLocalFile())
            pfade << url.toLocalFile();
    if (!pfade.isEmpty())
        OeffneDateien(pfade);
    else if (daten->hasText())
        FuegeEin(daten->text());
    else
        return;
    // Reached only when something was handed on; a drop with neither files nor text returns above
    // and stays unaccepted.
    event->acceptProposedAction();
}

void TErgebnissePruefenSeite::NotenschluesselGeaendert()
{
    // Builds a complete key from all five boxes, whichever one changed; apart from the thresholds
    // it keeps its defaults. The boxes limit each value to 0 to 100 but not their order, so
    // whether the key holds is left to the table.
    TNotenschluessel s;
    for (std::size_t i = 0; i < FSchwellen.size(); ++i)
        s.Schwellen[i] = FSchwellen[i]->value();
    const QString grund = FTabelle.SetzeNotenschluessel(s);
    // The typed thresholds stay, so the teacher can go on to the next one.
    if (!grund.isEmpty())
        ZeigeMeldung(FMeldung, grund + QStringLiteral(" Die Noten folgen noch dem bisherigen Schlüssel."), true);
    else
        ZeigeMeldung(FMeldung, QStringLiteral("Die Noten folgen dem neuen Schlüssel."), false);
}

void TErgebnissePruefenSeite::SpeichereAls(bool Pdf)
{
    // Pdf decides the suggested name, the filter and the writer together, so that the three fit
    // each other.
    const QString endung = Pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
    const QString datei = QFileDialog::getSaveFileName(
        this, Pdf ? QStringLiteral("Als PDF speichern") : QStringLiteral("Als CSV speichern"),
        QDir::home().filePath(QStringLiteral("Ergebnisse.") + endung),
        Pdf ? QStringLiteral("PDF-Dateien (*.pdf)") : QStringLiteral("CSV-Dateien (*.csv)"));
    // An empty name means the dialog was cancelled: nothing is written and the last message stays.
    if (datei.isEmpty())
        return;
    const QString grund = Pdf ? FTabelle.SpeicherePdf(datei) : FTabelle.SpeichereCsv(datei);
    ZeigeMeldung(FMeldung, grund.isEmpty() ? QStringLiteral("Gespeichert: %1").arg(datei) : grund, !grund.isEmpty());
}

void TErgebnissePruefenSeite::MoodleNotenSpeichern()
{
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Noten für Moodle speichern"),
                                                       QDir::home().filePath(QStringLiteral("Noten-Moodle.csv")),
                                                       QStringLiteral("CSV-Dateien (*.csv)"));
    if (datei.isEmpty())
        return;
    // The same course as SpeichereAls, except that a free function writes the file from the table
    // instead of one of the table's own methods.
    const QString grund = SpeichereMoodleNoten(FTabelle, datei);
    ZeigeMeldung(FMeldung, grund.isEmpty() ? QStringLiteral("Gespeichert: %1").arg(datei) : grund, !grund.isEmpty());
}

void TErgebnissePruefenSeite::ZeigeAntworten(const QModelIndex& Index)
{
    if (!Index.isValid())
        return;
    // The index belongs to FTabelle itself, with no sorting model between, so its row can be used
    // directly. The dialog lives on the stack and exec blocks until it is closed, so it is gone
    // before the page can be.
    TAntwortenDialog dialog(FTabelle.Ergebnis(Index.row()), FTabelle.Zelle(Index.row(), TErgebnistabelle::Status),
                            this);
    dialog.exec();
}

} // namespace quotaro
