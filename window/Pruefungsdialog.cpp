/*
 * Builds the window-modal form where a pupil types the exam code, a name and an optional
 * Pult-Kennung, and hands the entries on unchecked. The constructor lays everything out once.
 * Oeffne then picks the explanation and the first focus from what the fields hold at that moment,
 * so a fixed code or a known name has to be set before it. The begin button only emits Bestaetigt;
 * whoever listens reads the getters and can point back to a field through the FokusAuf methods.
 * The line edits are the only place the entries are kept.
 */
#include "window/Pruefungsdialog.h"

#include "bilder/BilderStil.h"
#include "window/OptionsKnopf.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace quotaro {

namespace {

constexpr int Rand = 24;
// The fields' width: a code of 19 characters and a long name fit.
constexpr int Breite = 440;
// A Pult-Kennung of 9 characters.
constexpr int KennungBreite = 210;

QLabel* Beschriftung(QWidget* parent, const QString& Text)
{
    auto* l = new QLabel(Text, parent);
    l->setFont(bilder::Carlito(19, true));
    Textfarbe(l, Qt::white);
    return l;
}

QLineEdit* Eingabe(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    // A minimum rather than a fixed height lets the field grow when its font does.
    e->setMinimumHeight(38);
    e->setFont(bilder::Carlito(21, false));
    StilBeimErstenZeigen(
        e, QStringLiteral("QLineEdit { color: black; background: white; border: 2px solid rgb(128,128,128); "
                          "border-radius: 4px; padding: 0 4px; }"
                          "QLineEdit:focus { border-color: rgb(244,138,28); }"
                          "QLineEdit:read-only { color: rgb(64,64,64); background: rgb(224,224,224); }"));
    return e;
}

// end(false) drops a selection and puts the cursor behind the last character, so the next key adds
// to the kept text instead of replacing it.
void FokusAmEnde(QLineEdit* Feld)
{
    Feld->setFocus(Qt::OtherFocusReason);
    Feld->end(false);
}

} // namespace

TPruefungsdialog::TPruefungsdialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Prüfung mit Code"));
    setWindowModality(Qt::WindowModal);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(105, 105, 105));
    setPalette(pal);

    FErklaerung = new QLabel(this);
    FErklaerung->setWordWrap(true);
    FErklaerung->setFont(bilder::Carlito(17, false));
    Textfarbe(FErklaerung, QColor(224, 224, 224));

    // The & makes Alt+P the shortcut, but a label can only pass the focus on through its buddy,
    // set below. The three titles need different letters: P, N and K.
    auto* codeTitel = Beschriftung(this, QStringLiteral("&Prüfungscode"));
    FCode = Eingabe(this);
    FCode->setAccessibleName(QStringLiteral("Prüfungscode"));
    FCode->setAccessibleDescription(QStringLiteral("16 Zeichen, etwa EBS5-CB8E-B4KN-NBT2"));
    FCode->setPlaceholderText(QStringLiteral("XXXX-XXXX-XXXX-XXXX"));
    codeTitel->setBuddy(FCode);

    auto* nameTitel = Beschriftung(this, QStringLiteral("Dein &Name"));
    FName = Eingabe(this);
    FName->setAccessibleName(QStringLiteral("Dein Name"));
    FName->setAccessibleDescription(
        QStringLiteral("Vor- und Nachname, so wie ihn deine Lehrkraft im Ergebnis lesen soll"));
    nameTitel->setBuddy(FName);

    auto* pultTitel = Beschriftung(this, QStringLiteral("Pult-&Kennung (nur bei Live-Abgabe)"));
    pultTitel->setWordWrap(true);
    FPult = Eingabe(this);
    FPult->setAccessibleName(QStringLiteral("Pult-Kennung (nur bei Live-Abgabe)"));
    FPult->setAccessibleDescription(
        QStringLiteral("8 Zeichen, etwa 7K3M-Q9XD, von der Tafel neben dem Code; leer lassen, wenn du dein Ergebnis "
                       "als Text abgibst"));
    FPult->setPlaceholderText(QStringLiteral("XXXX-XXXX"));
    pultTitel->setBuddy(FPult);

    FAbbrechen = FlacherKnopf(this, QStringLiteral("Abbrechen"), false);
    FBeginnen = FlacherKnopf(this, QStringLiteral("Prüfung beginnen"), true);

    // Layouts give every text the room it needs, in any size of the faces.
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(Rand, 12, Rand, 12);
    spalte->setSpacing(2);
    spalte->addWidget(FErklaerung);
    spalte->addSpacing(4);
    for (QWidget* w : {static_cast<QWidget*>(codeTitel), static_cast<QWidget*>(FCode)})
        spalte->addWidget(w);
    spalte->addSpacing(4);
    // The Pult-Kennung beside the name, so that the dialog keeps its height
    // on a small screen in large print.
    auto* reihe = new QGridLayout;
    reihe->setHorizontalSpacing(12);
    reihe->setVerticalSpacing(2);
    // The longer title beside this one may wrap into more lines; aligned at the bottom, both
    // titles stay directly above their fields.
    reihe->addWidget(nameTitel, 0, 0, Qt::AlignBottom);
    reihe->addWidget(FName, 1, 0);
    reihe->addWidget(pultTitel, 0, 1, Qt::AlignBottom);
    reihe->addWidget(FPult, 1, 1);
    // Only the name column stretches, since FPult has a fixed width: room gained from a wider code
    // field goes to the name.
    reihe->setColumnStretch(0, 1);
    spalte->addLayout(reihe);
    spalte->addSpacing(12);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(FAbbrechen);
    knoepfe->addStretch();
    knoepfe->addWidget(FBeginnen);
    spalte->addLayout(knoepfe);
    // Gives the fields their widths at 100 % before the layout first works out the dialog's size.
    SetzeMassstab(1);
    // The dialog always takes the layout's size hint: it follows a longer explanation or larger
    // fonts by itself, and the pupil cannot resize it.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    // Enter in one of the fields clicks this button.
    FBeginnen->setDefault(true);
    FBeginnen->setAccessibleDescription(QStringLiteral("Startet die Prüfung. Danach lässt sich das Programm erst "
                                                       "nach der letzten Aufgabe wieder schließen."));
    // Tab follows the order of filling in and reaches the begin button before Abbrechen, although
    // Abbrechen stands to its left.
    setTabOrder(FCode, FName);
    setTabOrder(FName, FPult);
    setTabOrder(FPult, FBeginnen);
    setTabOrder(FBeginnen, FAbbrechen);

    connect(FBeginnen, &QPushButton::clicked, this, &TPruefungsdialog::Bestaetigt);
    // reject hides the dialog and clears no field, so the entries are there again at the next
    // Oeffne.
    connect(FAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Always scales from the base widths, so repeated calls do not add up. At 1.25 the code field gets
// at least 440 * 1.25 = 550 pixels and the Pult-Kennung exactly 263, rounded from 262.5.
void TPruefungsdialog::SetzeMassstab(double Massstab)
{
    // The fonts follow the window's; the fields keep room for a code and a name.
    FCode->setMinimumWidth(static_cast<int>(std::lround(Breite * Massstab)));
    FPult->setFixedWidth(static_cast<int>(std::lround(KennungBreite * Massstab)));
}

QString TPruefungsdialog::Code() const { return FCode->text(); }

QString TPruefungsdialog::Name() const { return FName->text(); }

// Trimmed so that blanks alone count as no Pult-Kennung; Code and Name return the text just as
// typed.
QString TPruefungsdialog::Pultkennung() const { return FPult->text().trimmed(); }

// Nothing in this class lifts the fixed state again. Call it before Oeffne, which reads the flag
// for its text and focus.
void TPruefungsdialog::SetzeFestenCode(const QString& Code)
{
    FCodeFest = true;
    FCode->setText(Code);
    FCode->setReadOnly(true);
}

void TPruefungsdialog::SetzeName(const QString& Name) { FName->setText(Name); }

void TPruefungsdialog::SetzePultkennung(const QString& Kennung) { FPult->setText(Kennung); }

void TPruefungsdialog::Oeffne()
{
    FErklaerung->setText(
        FCodeFest
            ? QStringLiteral("Gib deinen Namen ein. Er steht mit deinen Antworten im Ergebnis für deine Lehrkraft.")
            : QStringLiteral("Gib den Prüfungscode von der Tafel und deinen Namen ein. Der Name steht mit deinen "
                             "Antworten im Ergebnis für deine Lehrkraft."));
    // Returns at once; the outcome arrives later through Bestaetigt or the dialog's own signals.
    open();
    raise();
    activateWindow();
    // The name gets the focus if the code is fixed, or if a code is there and the name is blank.
    // Otherwise the code does, also when both are filled in or both are missing.
    if (FCodeFest || (!Code().trimmed().isEmpty() && Name().trimmed().isEmpty()))
        FokusAufName();
    else
        FokusAufCode();
}

void TPruefungsdialog::FokusAufCode() { FokusAmEnde(FCode); }

void TPruefungsdialog::FokusAufName() { FokusAmEnde(FName); }

void TPruefungsdialog::FokusAufPultkennung() { FokusAmEnde(FPult); }

} // namespace quotaro
