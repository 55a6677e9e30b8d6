#include "Pruefungsdialog.h"

#include "BilderStil.h"
#include "OptionsKnopf.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quotaro {

namespace {

constexpr int Rand = 24;
// The fields' width: a code of 19 characters and a long name fit.
constexpr int Breite = 440;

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
    e->setMinimumHeight(38);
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

    LabelErklaerung = new QLabel(this);
    LabelErklaerung->setWordWrap(true);
    LabelErklaerung->setFont(bilder::Carlito(17, false));
    Textfarbe(LabelErklaerung, QColor(224, 224, 224));

    auto* codeTitel = Beschriftung(this, QStringLiteral("&Prüfungscode"));
    EditCode = Eingabe(this);
    EditCode->setAccessibleName(QStringLiteral("Prüfungscode"));
    EditCode->setAccessibleDescription(QStringLiteral("16 Zeichen, etwa EBS5-CB8E-B4KN-NBT2"));
    EditCode->setPlaceholderText(QStringLiteral("XXXX-XXXX-XXXX-XXXX"));
    codeTitel->setBuddy(EditCode);

    auto* nameTitel = Beschriftung(this, QStringLiteral("Dein &Name"));
    EditName = Eingabe(this);
    EditName->setAccessibleName(QStringLiteral("Dein Name"));
    EditName->setAccessibleDescription(
        QStringLiteral("Vor- und Nachname, so wie ihn deine Lehrkraft im Ergebnis lesen soll"));
    nameTitel->setBuddy(EditName);

    KnopfAbbrechen = FlacherKnopf(this, {0, 0, 160, 42}, QStringLiteral("Abbrechen"), false);
    KnopfBeginnen = FlacherKnopf(this, {0, 0, 240, 42}, QStringLiteral("Prüfung beginnen"), true);
    for (QPushButton* k : {KnopfAbbrechen, KnopfBeginnen})
        k->setMinimumSize(k->size());

    // Layouts give every text the room it needs, in any size of the faces.
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(Rand, 16, Rand, 18);
    spalte->setSpacing(2);
    spalte->addWidget(LabelErklaerung);
    spalte->addSpacing(8);
    for (QWidget* w : {static_cast<QWidget*>(codeTitel), static_cast<QWidget*>(EditCode)})
        spalte->addWidget(w);
    spalte->addSpacing(10);
    for (QWidget* w : {static_cast<QWidget*>(nameTitel), static_cast<QWidget*>(EditName)})
        spalte->addWidget(w);
    spalte->addSpacing(20);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(KnopfAbbrechen);
    knoepfe->addStretch();
    knoepfe->addWidget(KnopfBeginnen);
    spalte->addLayout(knoepfe);
    EditCode->setMinimumWidth(Breite);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    KnopfBeginnen->setDefault(true);
    KnopfBeginnen->setAccessibleDescription(QStringLiteral("Startet die Prüfung. Danach lässt sich das Programm erst "
                                                           "nach der letzten Aufgabe wieder schließen."));
    setTabOrder(EditCode, EditName);
    setTabOrder(EditName, KnopfBeginnen);
    setTabOrder(KnopfBeginnen, KnopfAbbrechen);

    connect(KnopfBeginnen, &QPushButton::clicked, this, &TPruefungsdialog::Bestaetigt);
    connect(KnopfAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

QString TPruefungsdialog::Code() const { return EditCode->text(); }

QString TPruefungsdialog::Name() const { return EditName->text(); }

void TPruefungsdialog::SetzeFestenCode(const QString& Code)
{
    FCodeFest = true;
    EditCode->setText(Code);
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
    open();
    raise();
    activateWindow();
    if (FCodeFest || (!Code().trimmed().isEmpty() && Name().trimmed().isEmpty()))
        FokusAufName();
    else
        FokusAufCode();
}

void TPruefungsdialog::FokusAufCode() { FokusAmEnde(EditCode); }

void TPruefungsdialog::FokusAufName() { FokusAmEnde(EditName); }

} // namespace quotaro
