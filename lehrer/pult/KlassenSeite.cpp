/*
 * Manages the classes of the class book and the names in them: the list on the left chooses a
 * class, the table on the right shows its pupils. Changes go to FBuch first; on success Lade
 * copies all classes into FKlassen again and redraws both sides, and then KlassenGeaendert tells
 * other parts. Row i of the list is always FKlassen[i], which is how GewaehlteKlasse finds the id.
 * Methods that change something return the reason for a failure, or an empty text, and show the
 * same reason in FMeldung.
 */
#include "lehrer/pult/KlassenSeite.h"

#include "lehrer/pult/PultStil.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quotaro {

namespace {

// Name is what screen readers say, given apart from Text because that can hold a shortcut mark,
// dots or a key hint.
QPushButton* Knopf(const QString& Text, const QString& Name, QWidget* parent)
{
    auto* k = new QPushButton(Text, parent);
    k->setAccessibleName(Name);
    return k;
}

QString Schuelerzahl(int n) { return n == 1 ? QStringLiteral("1 Name") : QStringLiteral("%1 Namen").arg(n); }

} // namespace

TKlassenSeite::TKlassenSeite(TKlassenbuch& Buch, QWidget* parent)
    : TPultSeite(parent),
      FBuch(Buch)
{
    const auto [links, rechts] = ZweiSpalten(this);

    FListe = new QListWidget(this);
    FListe->setAccessibleName(QStringLiteral("Klassen"));
    auto* listenLabel = new QLabel(QStringLiteral("&Klassen im Klassenbuch:"), this);
    // The label's shortcut letter moves the focus to its buddy, here the list of classes.
    listenLabel->setBuddy(FListe);
    links->addWidget(listenLabel);
    links->addWidget(FListe, 1);
    FNeu = Knopf(QStringLiteral("&Neue Klasse …"), QStringLiteral("Neue Klasse"), this);
    FNeu->setAccessibleDescription(QStringLiteral("Fragt nach dem Namen der Klasse, etwa 7b."));
    connect(FNeu, &QPushButton::clicked, this, &TKlassenSeite::NeueKlasseFragen);
    links->addWidget(FNeu, 0, Qt::AlignLeft);

    FSchuelerTitel = new QLabel(this);
    rechts->addWidget(FSchuelerTitel);
    FSchueler = new QTableWidget(0, 2, this);
    FSchueler->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Name")});
    FSchueler->setAccessibleName(QStringLiteral("Schülerinnen und Schüler"));
    FSchueler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSchueler->setSelectionBehavior(QAbstractItemView::SelectRows);
    FSchueler->setTabKeyNavigation(false);
    FSchueler->verticalHeader()->hide();
    FSchueler->setColumnWidth(0, 56);
    FSchueler->horizontalHeader()->setStretchLastSection(true);
    FSchuelerTitel->setBuddy(FSchueler);
    rechts->addWidget(FSchueler, 1);

    auto* zeile = new QHBoxLayout;
    FName = new QLineEdit(this);
    FName->setPlaceholderText(QStringLiteral("Vor- und Nachname"));
    zeile->addWidget(Beschriftung(QStringLiteral("N&ame:"), FName, this));
    zeile->addWidget(FName, 1);
    FHinzufuegen = Knopf(QStringLiteral("&Hinzufügen"), QStringLiteral("Hinzufügen"), this);
    zeile->addWidget(FHinzufuegen);
    rechts->addLayout(zeile);
    const auto hinzufuegen = [this] {
        // The field is cleared only when the name was taken, so a refused one can be corrected.
        // The button and the Enter key share this step.
        if (FuegeSchuelerHinzu(FName->text()).isEmpty())
            FName->clear();
    };
    connect(FHinzufuegen, &QPushButton::clicked, this, hinzufuegen);
    connect(FName, &QLineEdit::returnPressed, this, hinzufuegen);

    auto* knoepfe = new QHBoxLayout;
    FEinfuegen = Knopf(QStringLiteral("Namen &einfügen (Strg+V)"), QStringLiteral("Namen einfügen"), this);
    FEinfuegen->setAccessibleDescription(
        QStringLiteral("Fügt die Namen aus der Zwischenablage hinzu, einen je Zeile oder als CSV."));
    connect(FEinfuegen, &QPushButton::clicked, this, [this] { FuegeNamenEin(QGuiApplication::clipboard()->text()); });
    FDatei = Knopf(QStringLiteral("Aus &Datei importieren …"), QStringLiteral("Aus Datei importieren"), this);
    FDatei->setAccessibleDescription(QStringLiteral("Liest eine Namensliste oder CSV-Datei der Schule."));
    connect(FDatei, &QPushButton::clicked, this, &TKlassenSeite::DateiWaehlen);
    knoepfe->addWidget(FEinfuegen);
    knoepfe->addWidget(FDatei);
    knoepfe->addStretch(1);
    rechts->addLayout(knoepfe);

    FMeldung = Meldungsfeld(this);
    rechts->addWidget(FMeldung);

    // Ctrl+V anywhere on the page, except in the name's field, which takes it itself.
    auto* kurz = new QShortcut(QKeySequence::Paste, this, FEinfuegen, &QPushButton::click);
    // Works while the focus is on this page or in it. The shortcut clicks the button rather than
    // calling FuegeNamenEin, so it does nothing while the button is disabled for want of a class.
    kurz->setContext(Qt::WidgetWithChildrenShortcut);

    connect(FListe, &QListWidget::currentRowChanged, this, &TKlassenSeite::ZeigeSchueler);
    FNeu->setEnabled(FBuch.Offen());
    // No class is asked for, so the first one is chosen. This also sets the table's title and
    // enables or disables the fields.
    Lade({});
    // Comes last so that the reason why the book is not open remains visible; Lade has already
    // left the input fields disabled.
    if (!FBuch.Offen())
        Fehler(FBuch.Meldung() + QStringLiteral(" Deshalb lassen sich hier keine Klassen anlegen."));
}

std::optional<qint64> TKlassenSeite::GewaehlteKlasse() const
{
    const int zeile = FListe->currentRow();
    // Row -1 means that no class is chosen. The upper bound keeps the access valid should list and
    // FKlassen ever differ in length.
    if (zeile < 0 || zeile >= static_cast<int>(FKlassen.size()))
        return std::nullopt;
    return FKlassen[static_cast<std::size_t>(zeile)].Id;
}

QString TKlassenSeite::Meldung() const { return FMeldung->text(); }

// Shows the text and returns it, so that a caller can report and leave in one statement.
QString TKlassenSeite::Fehler(const QString& Text)
{
    ZeigeMeldung(FMeldung, Text, true);
    return Text;
}

void TKlassenSeite::Lade(std::optional<qint64> Klasse)
{
    FKlassen = FBuch.Klassen();
    // Clearing and refilling would otherwise call ZeigeSchueler for passing selections while the
    // list is incomplete; the call at the end does it once.
    const QSignalBlocker still(FListe);
    FListe->clear();
    // The first class is the fallback when Klasse is empty or no longer in the book; -1 when there
    // are no classes.
    int gewaehlt = FKlassen.empty() ? -1 : 0;
    for (std::size_t i = 0; i < FKlassen.size(); ++i) {
        const TKlasse& k = FKlassen[i];
        // Both values go into one arg call, so a "%2" inside a class name stays as typed. A class
        // with one pupil reads "7b (1 Name)".
        FListe->addItem(QStringLiteral("%1 (%2)").arg(k.Name, Schuelerzahl(static_cast<int>(k.Schueler.size()))));
        if (Klasse == k.Id)
            gewaehlt = static_cast<int>(i);
    }
    FListe->setCurrentRow(gewaehlt);
    ZeigeSchueler();
}

void TKlassenSeite::ZeigeSchueler()
{
    const std::optional<qint64> id = GewaehlteKlasse();
    // Points into FKlassen and is valid only until Lade assigns that again, so it must not be kept
    // beyond this method.
    const TKlasse* klasse = nullptr;
    for (const TKlasse& k : FKlassen)
        if (id == k.Id)
            klasse = &k;
    FSchuelerTitel->setText(klasse ? QStringLiteral("Schülerinnen und &Schüler der Klasse %1:").arg(klasse->Name)
                                   : QStringLiteral("Schülerinnen und &Schüler (erst eine Klasse anlegen):"));
    FSchueler->setRowCount(klasse ? static_cast<int>(klasse->Schueler.size()) : 0);
    // The table takes ownership of the new items and deletes those they replace. The number shown
    // is just the position, counted from 1.
    for (int z = 0; klasse && z < FSchueler->rowCount(); ++z) {
        FSchueler->setItem(z, 0, new QTableWidgetItem(QString::number(z + 1)));
        FSchueler->setItem(z, 1, new QTableWidgetItem(klasse->Schueler[static_cast<std::size_t>(z)].Name));
    }
    // Pupils can be added only to a chosen class in an open book, so all four ways of adding
    // follow this one condition.
    const bool geht = FBuch.Offen() && klasse;
    for (QWidget* w : std::initializer_list<QWidget*>{FName, FHinzufuegen, FEinfuegen, FDatei})
        w->setEnabled(geht);
}

void TKlassenSeite::NeueKlasseFragen()
{
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, QStringLiteral("Neue Klasse"), QStringLiteral("Name der Klasse (etwa 7b):"), QLineEdit::Normal, {}, &ok);
    // An empty name confirmed with OK is passed on and left to the book to judge; only Cancel ends
    // here.
    if (ok)
        LegeKlasseAn(name);
}

QString TKlassenSeite::LegeKlasseAn(const QString& Name)
{
    const TKlassenbuch::TAenderung a = FBuch.NeueKlasse(Name);
    if (!a.Ok())
        return Fehler(a.Fehler);
    // Selects the new class by its id. It must precede setFocus: with the first class, the name
    // field is disabled until Lade enables it, and a disabled field takes no focus.
    Lade(a.Id);
    emit KlassenGeaendert();
    FName->setFocus();
    ZeigeMeldung(FMeldung,
                 QStringLiteral("Die Klasse %1 ist angelegt. Jetzt die Namen tippen, einfügen oder importieren.")
                     .arg(Name.simplified()),
                 false);
    return {};
}

QString TKlassenSeite::FuegeSchuelerHinzu(const QString& Name)
{
    const std::optional<qint64> klasse = GewaehlteKlasse();
    if (!klasse)
        return Fehler(QStringLiteral("Bitte zuerst eine Klasse anlegen oder wählen."));
    const TKlassenbuch::TAenderung a = FBuch.FuegeSchuelerHinzu(*klasse, Name);
    if (!a.Ok())
        return Fehler(a.Fehler);
    // Keeps the same class selected; without the id the list would jump to the first one.
    Lade(klasse);
    emit KlassenGeaendert();
    FSchueler->scrollToBottom();
    // The name is read back from the last row, so the message shows it as the book stored it. This
    // relies on the book listing a new pupil last.
    ZeigeMeldung(FMeldung,
                 QStringLiteral("%1 ist hinzugefügt.").arg(FSchueler->item(FSchueler->rowCount() - 1, 1)->text()),
                 false);
    return {};
}

QString TKlassenSeite::FuegeNamenEin(const QString& Text)
{
    if (!GewaehlteKlasse())
        return Fehler(QStringLiteral("Bitte zuerst eine Klasse anlegen oder wählen."));
    // Checked after the class, so without a class the message asks for that first, even if the
    // clipboard is empty too.
    if (Text.trimmed().isEmpty())
        return Fehler(QStringLiteral("Die Zwischenablage enthält keine Namen."));
    return Import(FBuch.ImportiereSchueler(*GewaehlteKlasse(), Text));
}

QString TKlassenSeite::ImportiereDatei(const QString& Pfad)
{
    if (!GewaehlteKlasse())
        return Fehler(QStringLiteral("Bitte zuerst eine Klasse anlegen oder wählen."));
    return Import(FBuch.ImportiereSchuelerdatei(*GewaehlteKlasse(), Pfad));
}

void TKlassenSeite::DateiWaehlen()
{
    const QString pfad =
        QFileDialog::getOpenFileName(this, QStringLiteral("Namen der Klasse aus einer Datei"), QDir::homePath(),
                                     QStringLiteral("Namenslisten (*.csv *.txt);;Alle Dateien (*)"));
    if (!pfad.isEmpty())
        ImportiereDatei(pfad);
}

// Common end of both imports. A returned text does not mean that nothing was added: with three
// names taken and one line refused, the three stay in the class and the text names both. Inside
// the method, Import is the parameter, not the method.
QString TKlassenSeite::Import(const TKlassenbuch::TImport& Import)
{
    if (!Import.Fehler.isEmpty())
        return Fehler(Import.Fehler);
    Lade(GewaehlteKlasse());
    // An import that added nobody changes nothing for others, so the signal is left out.
    if (Import.Hinzugefuegt > 0)
        emit KlassenGeaendert();
    QString text = QStringLiteral("%1 hinzugefügt.").arg(Schuelerzahl(Import.Hinzugefuegt));
    if (Import.Abgelehnt.empty()) {
        ZeigeMeldung(FMeldung, text, false);
        return {};
    }
    text += Import.Abgelehnt.size() == 1 ? QStringLiteral(" Diese Zeile wurde nicht übernommen:")
                                         : QStringLiteral(" Diese Zeilen wurden nicht übernommen:");
    // Lists each refused line with its number and reason, so that the teacher can find it in the
    // source.
    for (const TAbgelehnteZeile& z : Import.Abgelehnt)
        text += QStringLiteral("\nZeile %1: %2").arg(z.Zeile).arg(z.Grund);
    return Fehler(text);
}

} // namespace quotaro
