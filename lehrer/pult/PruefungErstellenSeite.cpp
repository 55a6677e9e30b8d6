/*
 * Makes a new exam code from the settings on the page and gives it out as text, PDF slips and
 * Moodle questions. ErstelleCode reads the settings in one go and keeps the result in FPruefung;
 * copying and saving work from that stored exam, so a setting changed afterwards has no effect
 * until another code is made. The buttons for giving it out stay disabled until the first code
 * exists. The classes come in through ZeigeKlassen, and each new code goes out through
 * CodeErstellt, which lets the desk enter it in the class book.
 */
#include "lehrer/pult/PruefungErstellenSeite.h"

#include "lehrer/modell/MoodleExport.h"
#include "lehrer/pult/Artenwahl.h"
#include "lehrer/pult/PultStil.h"
#include "lehrer/pult/Regelwahl.h"
#include "platform/Clipboard.h"
#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisPruefung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quotaro {

TPruefungErstellenSeite::TPruefungErstellenSeite(TZufall& Zufall, QWidget* parent)
    : TPultSeite(parent),
      FZufall(Zufall)
{
    const auto [links, rechts] = ZweiSpalten(this);

    FArten = new TArtenwahl(this);
    links->addWidget(FArten);

    auto* formular = new QFormLayout;
    FAnzahl = new QSpinBox(this);
    // The range is set before the value, since a spin box cuts a value to its current range.
    FAnzahl->setRange(PruefungMinAufgaben, PruefungMaxAufgaben);
    FAnzahl->setValue(10);
    formular->addRow(Beschriftung(QStringLiteral("&Anzahl der Aufgaben:"), FAnzahl, this), FAnzahl);

    // The check box stands in the label column of its row, so its text also names the seconds
    // beside it.
    FZeitlimit = new QCheckBox(QStringLiteral("&Zeitlimit pro Aufgabe:"), this);
    FZeitlimit->setAccessibleName(QStringLiteral("Zeitlimit pro Aufgabe"));
    FSekunden = new QSpinBox(this);
    FSekunden->setRange(PruefungMinSekunden, PruefungMaxSekunden);
    FSekunden->setValue(60);
    FSekunden->setSuffix(QStringLiteral(" s"));
    // Matches the unchecked box: toggled is sent only on a change, so the connection below does
    // not set the starting state.
    FSekunden->setEnabled(false);
    FSekunden->setAccessibleName(QStringLiteral("Sekunden pro Aufgabe"));
    connect(FZeitlimit, &QCheckBox::toggled, FSekunden, &QWidget::setEnabled);
    formular->addRow(FZeitlimit, FSekunden);

    FAlleGleich = new QRadioButton(QStringLiteral("Alle bekommen &dieselben Aufgaben"), this);
    FVarianten = new QRadioButton(QStringLiteral("Jeder &Name bekommt eigene Aufgaben"), this);
    // Drops the mnemonic's ampersand for screen readers: "Alle bekommen &dieselben Aufgaben" is
    // read as "Alle bekommen dieselben Aufgaben".
    FAlleGleich->setAccessibleName(FAlleGleich->text().remove(u'&'));
    FVarianten->setAccessibleName(FVarianten->text().remove(u'&'));
    FAlleGleich->setChecked(true);
    // The group makes these two exclude each other and nothing else, whatever other radio buttons
    // share the same parent.
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(FAlleGleich);
    gruppe->addButton(FVarianten);
    formular->addRow(FAlleGleich);
    formular->addRow(FVarianten);

    // Today is both the preset and the earliest day, and PruefungLetzterTag() the latest, so the
    // field offers no day outside these two.
    FTag = new QDateEdit(QDate::currentDate(), this);
    FTag->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    FTag->setCalendarPopup(true);
    FTag->setMinimumDate(QDate::currentDate());
    FTag->setMaximumDate(AlsQDate(PruefungLetzterTag()));
    FTag->setAccessibleDescription(QStringLiteral("Nur an diesem Tag kann die Prüfung begonnen werden."));
    formular->addRow(Beschriftung(QStringLiteral("Gültig a&m:"), FTag, this), FTag);
    FRegeln = new TRegelwahl(this);
    formular->addRow(FRegeln);
    links->addLayout(formular);

    FErstellen = new QPushButton(QStringLiteral("&Code erstellen"), this);
    FErstellen->setDefault(true);
    FErstellen->setAccessibleName(QStringLiteral("Code erstellen"));
    FErstellen->setAccessibleDescription(QStringLiteral("Strg+Enter"));
    connect(FErstellen, &QPushButton::clicked, this, &TPruefungErstellenSeite::ErstelleCode);
    // As the trainer starts a run: Ctrl+Enter from any field of the page.
    for (const auto taste : {Qt::Key_Return, Qt::Key_Enter}) {
        // Return is the main key and Enter the one on the number pad; Qt tells them apart, so each
        // needs its own shortcut.
        auto* kurz = new QShortcut(QKeySequence(Qt::CTRL | taste), this, this, &TPruefungErstellenSeite::ErstelleCode);
        // Works only while the focus is inside this page, so the same keys on another tab make no
        // code here.
        kurz->setContext(Qt::WidgetWithChildrenShortcut);
    }
    links->addWidget(FErstellen, 0, Qt::AlignLeft);
    links->addStretch(1);

    auto* codeLabel = new QLabel(QStringLiteral("Prüfungscode für die Tafel:"), this);
    rechts->addWidget(codeLabel);
    FCode = new QLineEdit(this);
    FCode->setReadOnly(true);
    FCode->setFont(PultSchrift(44, true, "Arial"));
    FCode->setAlignment(Qt::AlignCenter);
    FCode->setMinimumWidth(560);
    FCode->setPlaceholderText(QStringLiteral("noch kein Code"));
    FCode->setAccessibleName(QStringLiteral("Prüfungscode"));
    // The label has no mnemonic; as its buddy the field is still tied to it for screen readers.
    codeLabel->setBuddy(FCode);
    rechts->addWidget(FCode);
    FBeschreibung = new QLabel(this);
    FBeschreibung->setAccessibleName(QStringLiteral("Was der Code festlegt"));
    rechts->addWidget(FBeschreibung);

    auto* knoepfe = new QHBoxLayout;
    FKopieren = new QPushButton(QStringLiteral("&Kopieren"), this);
    FKopieren->setAccessibleName(QStringLiteral("Code kopieren"));
    FZettel = new QPushButton(QStringLiteral("Zettel als PDF &speichern …"), this);
    FZettel->setAccessibleName(QStringLiteral("Zettel als PDF speichern"));
    // These wait for ErstelleCode, which enables them once there is an exam to give out.
    FKopieren->setEnabled(false);
    FZettel->setEnabled(false);
    knoepfe->addWidget(FKopieren);
    knoepfe->addWidget(FZettel);
    FMoodle = new QPushButton(QStringLiteral("Moodle-&XML speichern …"), this);
    FMoodle->setAccessibleName(QStringLiteral("Moodle-XML speichern"));
    FMoodle->setAccessibleDescription(QStringLiteral("Speichert die Aufgaben als Fragen für Moodle; bei eigenen "
                                                     "Aufgaben je Name zuerst die Namensliste der Klasse."));
    // MoodleSpeichern has no check of its own for a missing code, unlike the two methods that save
    // slips, so the button must stay disabled until there is one.
    FMoodle->setEnabled(false);
    connect(FMoodle, &QPushButton::clicked, this, &TPruefungErstellenSeite::MoodleSpeichern);
    knoepfe->addWidget(FMoodle);
    knoepfe->addStretch(1);
    rechts->addLayout(knoepfe);
    // FMeldung is created further down; the lambda reads the member only on a click, when it has
    // long been set.
    connect(FKopieren, &QPushButton::clicked, this, [this] {
        TClipboard::current().setText(Codetext());
        ZeigeMeldung(FMeldung, QStringLiteral("Der Code %1 ist in der Zwischenablage.").arg(Codetext()), false);
    });
    connect(FZettel, &QPushButton::clicked, this, &TPruefungErstellenSeite::ZettelSpeichern);

    // A strip with each name of a class, the classes being the class book's.
    auto* klassenzeile = new QHBoxLayout;
    FKlassenwahl = new QComboBox(this);
    FKlassenwahl->setAccessibleName(QStringLiteral("Klasse für die Zettel"));
    FKlassenzettel = new QPushButton(QStringLiteral("Zettel für die Klass&e …"), this);
    FKlassenzettel->setAccessibleName(QStringLiteral("Zettel für die Klasse"));
    FKlassenzettel->setAccessibleDescription(
        QStringLiteral("Speichert acht Streifen je Seite, jeden mit einem Namen der Klasse; ohne Klassen im "
                       "Klassenbuch zuerst eine Namensliste."));
    FKlassenzettel->setEnabled(false);
    connect(FKlassenzettel, &QPushButton::clicked, this, &TPruefungErstellenSeite::KlassenzettelSpeichern);
    klassenzeile->addWidget(FKlassenwahl);
    klassenzeile->addWidget(FKlassenzettel);
    klassenzeile->addStretch(1);
    rechts->addLayout(klassenzeile);
    // Puts the entry for a names file into the box at once, so it is never shown empty before the
    // desk hands over the classes. FKlassenwahl must exist by now.
    ZeigeKlassen({});

    FMeldung = Meldungsfeld(this);
    rechts->addWidget(FMeldung);
    rechts->addStretch(1);
}

// Empty until the first code is made; the methods that save slips test the same text to tell
// whether there is an exam.
QString TPruefungErstellenSeite::Codetext() const { return FPruefung.Text; }

void TPruefungErstellenSeite::ErstelleCode()
{
    // 0 seconds stands for no time limit. With the box ticked and 60 in the field 60 is passed;
    // with it unticked 0 is passed, though the field still shows 60.
    const TNeuePruefung neu = ErstellePruefung(FZufall, FArten->Optionen(), FAnzahl->value(),
                                               FZeitlimit->isChecked() ? FSekunden->value() : 0,
                                               FVarianten->isChecked(), FTag->date(), FRegeln->Regeln());
    // Returning here leaves FPruefung, the code shown and the buttons as they were, so an earlier
    // code can still be copied and saved.
    if (!neu.Fehler.isEmpty()) {
        ZeigeMeldung(FMeldung, neu.Fehler, true);
        return;
    }
    FPruefung = neu;
    FCode->setText(neu.Text);
    FBeschreibung->setText(QString::fromStdString(PruefungBeschreibung(neu.Code)));
    // Set before the field gets the focus below, so a screen reader that announces the field finds
    // the description of the new code, not the old one.
    FCode->setAccessibleDescription(FBeschreibung->text());
    FKopieren->setEnabled(true);
    FZettel->setEnabled(true);
    FMoodle->setEnabled(true);
    FKlassenzettel->setEnabled(true);
    ZeigeMeldung(FMeldung, QStringLiteral("Neuer Code erstellt."), false);
    // With the whole code selected, the usual copy key works at once.
    FCode->setFocus();
    FCode->selectAll();
    // Sent last, so a receiver that asks the page finds the new code already in Codetext().
    emit CodeErstellt(neu.Text);
}

// Saves without asking anything: the dialog is left to ZettelSpeichern. The result is empty on
// success and otherwise the reason, which callers use both as the message and as the sign of
// failure.
QString TPruefungErstellenSeite::SpeichereZettelNach(const QString& Datei)
{
    if (FPruefung.Text.isEmpty())
        return QStringLiteral("Es ist noch kein Code erstellt.");
    return SpeichereZettel(FPruefung.Code, Datei);
}

void TPruefungErstellenSeite::ZettelSpeichern()
{
    const QString vorschlag = QDir::home().filePath(QStringLiteral("Pruefung-%1.pdf").arg(FPruefung.Text));
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Zettel als PDF speichern"), vorschlag,
                                                       QStringLiteral("PDF-Dateien (*.pdf)"));
    // The dialog returns an empty name when it is cancelled; nothing is saved and the last message
    // stays.
    if (datei.isEmpty())
        return;
    const QString grund = SpeichereZettelNach(datei);
    ZeigeMeldung(FMeldung, grund.isEmpty() ? QStringLiteral("Der Zettel ist gespeichert: %1").arg(datei) : grund,
                 !grund.isEmpty());
}

// Replaces the classes on offer and keeps the choice where it can. Afterwards entry i of the box
// is FKlassen[i], unless there are no classes; SpeichereKlassenzettelNach relies on that.
void TPruefungErstellenSeite::ZeigeKlassen(std::vector<TKlasse> Klassen)
{
    // Must be read before clear() empties the box. The choice is kept by name because a new class
    // can shift the positions.
    const QString gewaehlt = FKlassenwahl->currentText();
    FKlassen = std::move(Klassen);
    FKlassenwahl->clear();
    for (const TKlasse& k : FKlassen)
        FKlassenwahl->addItem(k.Name);
    // With no classes this single entry tells the teacher that the names will come from a file.
    if (FKlassen.empty())
        FKlassenwahl->addItem(QStringLiteral("Namensliste aus einer Datei"));
    // findText gives -1 for a name that is gone, and max turns that into the first entry. With
    // "7b" chosen from 7a, 7b, a new list 6a, 7a, 7b selects index 2; a list without 7b selects
    // index 0.
    FKlassenwahl->setCurrentIndex(std::max(0, FKlassenwahl->findText(gewaehlt)));
    FKlassenwahl->setEnabled(!FKlassen.empty());
}

// Namensdatei counts only while there are no classes; otherwise the names come from the class
// chosen in the box and the path is ignored.
QString TPruefungErstellenSeite::SpeichereKlassenzettelNach(const QString& Datei, const QString& Namensdatei)
{
    if (FPruefung.Text.isEmpty())
        return QStringLiteral("Es ist noch kein Code erstellt.");
    if (FKlassen.empty())
        return SpeichereZettelstreifenDerDatei(FPruefung.Code, Namensdatei, Datei);
    // The box index is used directly for FKlassen, as ZeigeKlassen fills both in the same order;
    // max covers the -1 of a box without a choice.
    const TKlasse& klasse = FKlassen.at(static_cast<std::size_t>(std::max(0, FKlassenwahl->currentIndex())));
    // A class without pupils would give no strips, so the teacher is told where names are added
    // instead.
    if (klasse.Schueler.empty())
        return QStringLiteral("Die Klasse %1 hat noch keine Namen; sie kommen auf der Seite „Klassen“ dazu.")
            .arg(klasse.Name);
    QStringList namen;
    for (const TSchuelereintrag& s : klasse.Schueler)
        namen << s.Name;
    return SpeichereZettelstreifen(FPruefung.Code, namen, Datei);
}

void TPruefungErstellenSeite::KlassenzettelSpeichern()
{
    QString namen;
    // The same condition decides in SpeichereKlassenzettelNach whether the file is read, so the
    // two must change together. With classes there, namen stays empty.
    if (FKlassen.empty()) {
        namen = QFileDialog::getOpenFileName(this, QStringLiteral("Namensliste der Klasse öffnen"), QDir::homePath(),
                                             QStringLiteral("Namenslisten (*.csv *.txt);;Alle Dateien (*)"));
        // Cancelling the first dialog ends the whole action, before a place to save is asked for.
        if (namen.isEmpty())
            return;
    }
    const QString vorschlag = QDir::home().filePath(QStringLiteral("Pruefung-%1-Klasse.pdf").arg(FPruefung.Text));
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Zettel für die Klasse speichern"),
                                                       vorschlag, QStringLiteral("PDF-Dateien (*.pdf)"));
    if (datei.isEmpty())
        return;
    const QString grund = SpeichereKlassenzettelNach(datei, namen);
    ZeigeMeldung(FMeldung,
                 grund.isEmpty() ? QStringLiteral("Die Zettel der Klasse sind gespeichert: %1").arg(datei) : grund,
                 !grund.isEmpty());
}

void TPruefungErstellenSeite::MoodleSpeichern()
{
    QString namen;
    // Asks the stored exam and not the radio button, which may have been switched since the code
    // was made. Only an exam with separate tasks for each name needs the names; they come from a
    // file here even when the class book has classes.
    if (FPruefung.Code.Varianten) {
        namen = QFileDialog::getOpenFileName(this, QStringLiteral("Namensliste öffnen (ein Name je Zeile)"),
                                             QDir::homePath(), QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"));
        if (namen.isEmpty())
            return;
    }
    const QString vorschlag = QDir::home().filePath(QStringLiteral("Pruefung-%1.xml").arg(FPruefung.Text));
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Moodle-XML speichern"), vorschlag,
                                                       QStringLiteral("XML-Dateien (*.xml)"));
    if (datei.isEmpty())
        return;
    // For an exam with the same tasks for everyone, namen is still empty here.
    const QString grund = SpeichereMoodleXml(FPruefung.Code, namen, datei);
    ZeigeMeldung(FMeldung,
                 grund.isEmpty() ? QStringLiteral("Die Fragen für Moodle sind gespeichert: %1").arg(datei) : grund,
                 !grund.isEmpty());
}

} // namespace quotaro
