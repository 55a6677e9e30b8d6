/*
 * Asks for an exam code and a name in a window-modal dialog of fixed size. The caller may preset
 * the values with SetzeFestenCode and SetzeName and then calls Oeffne, which picks the explanation
 * and the first focus to suit them. A click on KnopfBeginnen only leads to Bestaetigt and does not
 * close the dialog here, so the receiver can read Code() and Name() and send the pupil back to a
 * field with FokusAufCode or FokusAufName.
 */
#include "Pruefungsdialog.h"

#include "BilderStil.h"
#include "OptionsKnopf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quotaro {

namespace {

constexpr int Rand = 24;
constexpr int Breite = 440;

QLabel* Beschriftung(QWidget* parent, QRect Ort, const QString& Text)
{
    auto* l = new QLabel(Text, parent);
    l->setGeometry(Ort);
    l->setFont(bilder::Carlito(19, true));
    Textfarbe(l, Qt::white);
    return l;
}

QLineEdit* Eingabe(QWidget* parent, QRect Ort)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(Ort);
    e->setFont(bilder::Carlito(21, false));
    StilBeimErstenZeigen(
        e, QStringLiteral("QLineEdit { color: black; background: white; border: 2px solid rgb(128,128,128); "
                          "border-radius: 4px; padding: 0 4px; }"
                          "QLineEdit:focus { border-color: rgb(244,138,28); }"
                          "QLineEdit:read-only { color: rgb(64,64,64); background: rgb(224,224,224); }"));
    return e;
}

void FokusAmEnde(QLineEdit* Feld)
{
    // This focus reason selects nothing, unlike the Tab key, and end(false) drops any selection.
    // The next key therefore adds to the text instead of replacing it.
    Feld->setFocus(Qt::OtherFocusReason);
    Feld->end(false);
}

} // namespace

TPruefungsdialog::TPruefungsdialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Prüfung mit Code"));
    setWindowModality(Qt::WindowModal);
    // 2 * 24 + 440 = 488 px wide; the buttons end at 232 + 42 = 274, which leaves 18 px below
    // them.
    setFixedSize(2 * Rand + Breite, 292);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(105, 105, 105));
    setPalette(pal);

    LabelErklaerung = new QLabel(this);
    LabelErklaerung->setGeometry(Rand, 16, Breite, 48);
    LabelErklaerung->setWordWrap(true);
    LabelErklaerung->setFont(bilder::Carlito(17, false));
    Textfarbe(LabelErklaerung, QColor(224, 224, 224));

    auto* codeTitel = Beschriftung(this, {Rand, 72, Breite, 24}, QStringLiteral("&Prüfungscode"));
    EditCode = Eingabe(this, {Rand, 98, Breite, 38});
    EditCode->setAccessibleName(QStringLiteral("Prüfungscode"));
    EditCode->setAccessibleDescription(QStringLiteral("16 Zeichen, etwa EBS5-CB8E-B4KN-NBT2"));
    EditCode->setPlaceholderText(QStringLiteral("XXXX-XXXX-XXXX-XXXX"));
    // The "&" in the title needs this buddy: Alt+P then moves the focus to the code, as Alt+N does
    // to the name.
    codeTitel->setBuddy(EditCode);

    auto* nameTitel = Beschriftung(this, {Rand, 148, Breite, 24}, QStringLiteral("Dein &Name"));
    EditName = Eingabe(this, {Rand, 174, Breite, 38});
    EditName->setAccessibleName(QStringLiteral("Dein Name"));
    EditName->setAccessibleDescription(
        QStringLiteral("Vor- und Nachname, so wie ihn deine Lehrkraft im Ergebnis lesen soll"));
    nameTitel->setBuddy(EditName);

    KnopfAbbrechen = FlacherKnopf(this, {Rand, 232, 160, 42}, QStringLiteral("Abbrechen"), false);
    KnopfBeginnen = FlacherKnopf(this, {Rand + Breite - 240, 232, 240, 42}, QStringLiteral("Prüfung beginnen"), true);
    // Enter in either field then acts like a click on this button.
    KnopfBeginnen->setDefault(true);
    KnopfBeginnen->setAccessibleDescription(QStringLiteral("Startet die Prüfung. Danach lässt sich das Programm erst "
                                                           "nach der letzten Aufgabe wieder schließen."));
    // Tab goes from the name to the start button first, although the cancel button stands to its
    // left and was created earlier.
    setTabOrder(EditCode, EditName);
    setTabOrder(EditName, KnopfBeginnen);
    setTabOrder(KnopfBeginnen, KnopfAbbrechen);

    connect(KnopfBeginnen, &QPushButton::clicked, this, &TPruefungsdialog::Bestaetigt);
    connect(KnopfAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns the text as typed, with any blanks around it.
QString TPruefungsdialog::Code() const { return EditCode->text(); }

QString TPruefungsdialog::Name() const { return EditName->text(); }

void TPruefungsdialog::SetzeFestenCode(const QString& Code)
{
    // Oeffne reads this flag for the explanation and the focus, so the code must be fixed before
    // the dialog is opened.
    FCodeFest = true;
    EditCode->setText(Code);
    // Read-only, not disabled: the code can still be focused, selected and read out.
    EditCode->setReadOnly(true);
}

void TPruefungsdialog::SetzeName(const QString& Name) { EditName->setText(Name); }

void TPruefungsdialog::Oeffne()
{
    LabelErklaerung->setText(
        FCodeFest
            ? QStringLiteral("Gib deinen Namen ein. Er steht mit deinen Antworten im Ergebnis für deine Lehrkraft.")
            : QStringLiteral("Gib den Prüfungscode von der Tafel und deinen Namen ein. Der Name steht mit deinen "
                             "Antworten im Ergebnis für deine Lehrkraft."));
    // open() returns at once and does not wait for an answer; the next two calls bring a dialog
    // that is already open to the front.
    open();
    raise();
    activateWindow();
    // The focus goes to the first field that still needs input: a fixed code, or a code filled in
    // beside a blank name, leads to the name. If both are filled or both blank, it goes to the
    // code. A field holding nothing but blanks counts as empty.
    if (FCodeFest || (!Code().trimmed().isEmpty() && Name().trimmed().isEmpty()))
        FokusAufName();
    else
        FokusAufCode();
}

void TPruefungsdialog::FokusAufCode() { FokusAmEnde(EditCode); }

void TPruefungsdialog::FokusAufName() { FokusAmEnde(EditName); }

} // namespace quotaro
