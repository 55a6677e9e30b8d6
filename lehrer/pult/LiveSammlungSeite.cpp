/*
 * Builds the page where a teacher opens exam codes for live hand-in, and runs the receiver behind
 * it. Opening reads the typed code first, then starts the receiver if none is running, and only
 * then gives the code to the collection. Receiver and table model are both built on that one
 * collection, so what comes in and what is shown share the same data. The code opened last is
 * remembered, and a sibling code with other seconds for one name is made from it. A step that
 * fails puts its reason into the message field and ends the action there.
 */
#include "lehrer/pult/LiveSammlungSeite.h"

#include "lehrer/pult/PultStil.h"
#include "live/LiveEmpfang.h"
#include "live/Pultschluessel.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace quotaro {

namespace {

// Large enough to copy onto the board from across the room.
QLineEdit* Tafelfeld(const QString& Name, const QString& Platzhalter, QWidget* parent)
{
    // Read-only rather than disabled, so the text can still be selected and copied; the
    // placeholder shows until a text is set.
    auto* f = new QLineEdit(parent);
    f->setReadOnly(true);
    f->setFont(PultSchrift(44, true, "Arial"));
    f->setAlignment(Qt::AlignCenter);
    f->setPlaceholderText(Platzhalter);
    f->setAccessibleName(Name);
    return f;
}

} // namespace

// Members are initialised in the order of their declaration, so FSammlung must stay declared
// before FTabelle, which is built from it.
TLiveSammlungSeite::TLiveSammlungSeite(TLiveOrt Ort, QWidget* parent)
    : TPultSeite(parent),
      FOrt(std::move(Ort)),
      FTabelle(FSammlung)
{
    const auto [links, rechts] = ZweiSpalten(this);

    auto* formular = new QFormLayout;
    FCode = new QLineEdit(this);
    FCode->setPlaceholderText(QStringLiteral("XXXX-XXXX-XXXX-XXXX"));
    formular->addRow(Beschriftung(QStringLiteral("&Prüfungscode:"), FCode, this), FCode);
    links->addLayout(formular);
    FOeffnen = new QPushButton(QStringLiteral("Für Live-Abgabe ö&ffnen"), this);
    FOeffnen->setAccessibleName(QStringLiteral("Für Live-Abgabe öffnen"));
    FOeffnen->setAccessibleDescription(
        QStringLiteral("Die Trainer der Klasse finden den Pult im Netz der Schule und schicken jede Antwort, sobald "
                       "sie gegeben ist."));
    connect(FOeffnen, &QPushButton::clicked, this, &TLiveSammlungSeite::Oeffne);
    connect(FCode, &QLineEdit::returnPressed, this, &TLiveSammlungSeite::Oeffne);
    links->addWidget(FOeffnen, 0, Qt::AlignLeft);
    FOffen = new QLabel(this);
    FOffen->setWordWrap(true);
    FOffen->setAccessibleName(QStringLiteral("Geöffnete Codes"));
    links->addWidget(FOffen);

    links->addSpacing(16);
    links->addWidget(new QLabel(QStringLiteral("Mehr Zeit für einen Schüler:"), this));
    auto* mehrZeit = new QFormLayout;
    FName = new QLineEdit(this);
    mehrZeit->addRow(Beschriftung(QStringLiteral("Na&me:"), FName, this), FName);
    FSekunden = new QSpinBox(this);
    // The range goes first because a spin box cuts a value to the range in force when the value is
    // set.
    FSekunden->setRange(PruefungMinSekunden, PruefungMaxSekunden);
    FSekunden->setValue(90);
    FSekunden->setSuffix(QStringLiteral(" s"));
    mehrZeit->addRow(Beschriftung(QStringLiteral("&Sekunden pro Aufgabe:"), FSekunden, this), FSekunden);
    links->addLayout(mehrZeit);
    FMehrZeit = new QPushButton(QStringLiteral("Code mit mehr &Zeit erzeugen"), this);
    FMehrZeit->setAccessibleName(QStringLiteral("Code mit mehr Zeit erzeugen"));
    FMehrZeit->setAccessibleDescription(QStringLiteral(
        "Derselbe Test mit mehr Zeit pro Aufgabe, nur für diesen Namen; er zählt als dieselbe Prüfung."));
    // Oeffne enables it once FHaupt holds a code to make the sibling from.
    FMehrZeit->setEnabled(false);
    connect(FMehrZeit, &QPushButton::clicked, this, &TLiveSammlungSeite::MehrZeit);
    links->addWidget(FMehrZeit, 0, Qt::AlignLeft);
    FGeschwister = Tafelfeld(QStringLiteral("Code mit mehr Zeit"), QStringLiteral("noch keiner"), this);
    // Replaces the size 44 that Tafelfeld sets.
    FGeschwister->setFont(PultSchrift(24, true, "Arial"));
    links->addWidget(FGeschwister);
    links->addStretch(1);

    auto* kennungLabel = new QLabel(QStringLiteral("Pult-Kennung für die Tafel, neben den Code:"), this);
    rechts->addWidget(kennungLabel);
    FKennung = Tafelfeld(QStringLiteral("Pult-Kennung"), QStringLiteral("erst nach dem Öffnen"), this);
    FKennung->setAccessibleDescription(
        QStringLiteral("Die Trainer senden nur an den Pult mit dieser Kennung; sie bleibt von Stunde zu Stunde."));
    kennungLabel->setBuddy(FKennung);
    rechts->addWidget(FKennung);
    FAnsicht = new QTableView(this);
    // The view does not own its model. FTabelle is a member and is gone before the base class
    // deletes the view; Qt allows this, as a view lets go of a model that is destroyed.
    FAnsicht->setModel(&FTabelle);
    FAnsicht->setAccessibleName(QStringLiteral("Klasse live"));
    FAnsicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    FAnsicht->horizontalHeader()->setStretchLastSection(true);
    FAnsicht->verticalHeader()->hide();
    FAnsicht->setMinimumHeight(260);
    rechts->addWidget(FAnsicht, 1);
    FMeldung = Meldungsfeld(this);
    rechts->addWidget(FMeldung);

    // The time of those still writing goes on at the desk.
    FUhr.setInterval(1000);
    // Only connected here: Empfange starts the timer once the receiver listens, so nothing ticks
    // before that.
    connect(&FUhr, &QTimer::timeout, &FTabelle, &TLiveTabelle::ZeitWeiter);
}

// Defined here and not in the header, because the unique_ptr needs the complete TLiveEmpfang to
// delete it.
TLiveSammlungSeite::~TLiveSammlungSeite()
{
    // The connections end before the collection they feed.
    FEmpfang.reset();
}

bool TLiveSammlungSeite::Empfange()
{
    // A second code uses the receiver already running, so the Pult-Kennung on the board stays
    // valid.
    if (FEmpfang)
        return true;
    const TPultschluesselLesung schluessel =
        LadePultschluessel(FOrt.Schluesseldatei.isEmpty() ? PultschluesselPfad() : FOrt.Schluesseldatei);
    // Only a missing key stops the start; a text in Fehler beside a loaded key does not.
    if (!schluessel.Schluessel) {
        ZeigeMeldung(FMeldung, schluessel.Fehler, true);
        return false;
    }
    // Held locally until Starte succeeds: after a failure FEmpfang is still null, so the next
    // click tries again from the beginning.
    auto empfang = std::make_unique<TLiveEmpfang>(FSammlung, *schluessel.Schluessel);
    const QString fehler = empfang->Starte(FOrt.Adresse, FOrt.SuchPort);
    if (!fehler.isEmpty()) {
        ZeigeMeldung(FMeldung, fehler, true);
        return false;
    }
    FEmpfang = std::move(empfang);
    FKennung->setText(FEmpfang->Kennung());
    FUhr.start();
    if (!schluessel.Fehler.isEmpty())
        ZeigeMeldung(FMeldung, schluessel.Fehler, true);
    return true;
}

void TLiveSammlungSeite::Oeffne()
{
    // The code is read before the network is touched, so a mistyped one starts no receiver.
    const TCodeLesung lesung = LiesPruefungscode(FCode->text().toStdString());
    if (!lesung.Code) {
        ZeigeMeldung(FMeldung, QString::fromStdString(lesung.Fehler), true);
        FCode->setFocus();
        return;
    }
    // Empfange has already shown its reason.
    if (!Empfange())
        return;
    // A refusal returns before FHaupt changes, so a sibling code would still be made for the exam
    // opened before.
    const QString fehler = FSammlung.OeffnePruefung(*lesung.Code);
    if (!fehler.isEmpty()) {
        ZeigeMeldung(FMeldung, fehler, true);
        return;
    }
    // The latest code wins: after opening one code and then another, MehrZeit works from the
    // second.
    FHaupt = lesung.Code;
    FMehrZeit->setEnabled(true);
    const QString text = QString::fromStdString(PruefungscodeText(*lesung.Code));
    // Written back from the code as read, so the field shows its standard form however it was
    // typed.
    FCode->setText(text);
    // Lists what the collection holds open, not just the code opened now.
    FOffen->setText(QStringLiteral("Offen: ") + FSammlung.Pruefungen().join(QStringLiteral(", ")));
    ZeigeMeldung(FMeldung,
                 QStringLiteral("Der Code %1 ist offen (%2). Schreibe die Pult-Kennung %3 neben ihn an die Tafel.")
                     .arg(text, QString::fromStdString(PruefungBeschreibung(*lesung.Code)), FEmpfang->Kennung()),
                 false);
}

void TLiveSammlungSeite::MehrZeit()
{
    if (!FHaupt)
        return;
    // The collection makes the sibling code and opens it in one step; on an error the field keeps
    // the sibling shown before.
    const TLiveSammlung::TGeschwister g = FSammlung.OeffneGeschwistercode(*FHaupt, FSekunden->value(), FName->text());
    if (!g.Fehler.isEmpty()) {
        ZeigeMeldung(FMeldung, g.Fehler, true);
        FName->setFocus();
        return;
    }
    FGeschwister->setText(g.Code);
    // All three texts go in with a single call, so a name containing something like %3 is put in
    // as it stands and not taken for a place marker.
    ZeigeMeldung(FMeldung,
                 QStringLiteral("Der Code %1 gibt %2 dieselben Aufgaben mit %3 s pro Aufgabe.")
                     .arg(g.Code, QString::fromStdString(BereinigterName(FName->text().toStdString())),
                          QString::number(FSekunden->value())),
                 false);
}

} // namespace quotaro
