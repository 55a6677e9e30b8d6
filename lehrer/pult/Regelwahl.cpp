/*
 * Shows the choices for an exam's rules as a form and turns them into a TPruefungsregeln on
 * request. The widgets themselves hold the state: the constructor fills them and ties the lesson's
 * fields to their check box, and Regeln reads them afresh on each call.
 */
#include "lehrer/pult/Regelwahl.h"

#include "lehrer/pult/PultStil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

namespace quotaro {

TRegelwahl::TRegelwahl(QWidget* parent)
    : QGroupBox(QStringLiteral("Regeln der Prüfung"), parent)
{
    setAccessibleName(title());
    auto* formular = new QFormLayout(this);
    FRueckmeldung = new QComboBox(this);
    // Each entry carries its enum value as item data, and Regeln reads that instead of the
    // position, so entries can be reordered or reworded freely. The first entry is the one chosen
    // at the start.
    FRueckmeldung->addItem(QStringLiteral("Urteil und Lösungsweg"), static_cast<int>(TRueckmeldung::Voll));
    FRueckmeldung->addItem(QStringLiteral("nur richtig oder falsch"), static_cast<int>(TRueckmeldung::NurUrteil));
    FRueckmeldung->addItem(QStringLiteral("nichts bis zum Ende"), static_cast<int>(TRueckmeldung::ErstAmEnde));
    FRueckmeldung->setAccessibleName(QStringLiteral("Rückmeldung"));
    FRueckmeldung->setAccessibleDescription(
        QStringLiteral("Was der Schüler nach jeder Antwort sieht. Bei „nichts bis zum Ende“ zeigt die "
                       "Zusammenfassung jede Antwort neben der richtigen."));
    formular->addRow(Beschriftung(QStringLiteral("&Rückmeldung:"), FRueckmeldung, this), FRueckmeldung);

    FFormfehler = new QComboBox(this);
    FFormfehler->addItem(QStringLiteral("kein Punkt"), static_cast<int>(TFormfehlerPunkte::Keiner));
    FFormfehler->addItem(QStringLiteral("ein halber Punkt"), static_cast<int>(TFormfehlerPunkte::Halber));
    FFormfehler->addItem(QStringLiteral("der volle Punkt"), static_cast<int>(TFormfehlerPunkte::Ganzer));
    FFormfehler->setAccessibleName(QStringLiteral("Formfehler zählt"));
    FFormfehler->setAccessibleDescription(QStringLiteral("Was eine Antwort wert ist, die nur an der Form scheitert: "
                                                         "Einheit fehlt oder falsch geschrieben, Dezimalpunkt."));
    formular->addRow(Beschriftung(QStringLiteral("&Formfehler zählt:"), FFormfehler, this), FFormfehler);

    FStunde = new QCheckBox(QStringLiteral("Nur in der S&tunde ab:"), this);
    FStunde->setAccessibleName(QStringLiteral("Nur in der Stunde"));
    FBeginn = new QTimeEdit(QTime(8, 0), this);
    FBeginn->setDisplayFormat(QStringLiteral("HH:mm"));
    FBeginn->setAccessibleName(QStringLiteral("Beginn der Stunde"));
    FDauer = new QSpinBox(this);
    // The smallest duration is one whole step, so rounding down in Regeln cannot give zero.
    FDauer->setRange(PruefungStundeSchritt, PruefungStundeMaxDauer);
    FDauer->setSingleStep(PruefungStundeSchritt);
    FDauer->setValue(45);
    FDauer->setSuffix(QStringLiteral(" min"));
    FDauer->setAccessibleName(QStringLiteral("Dauer der Stunde"));
    // The box starts unchecked and toggled is emitted only on a change, so the fields have to be
    // disabled by hand here to match it.
    for (QWidget* w : {static_cast<QWidget*>(FBeginn), static_cast<QWidget*>(FDauer)})
        w->setEnabled(false);
    connect(FStunde, &QCheckBox::toggled, FBeginn, &QWidget::setEnabled);
    connect(FStunde, &QCheckBox::toggled, FDauer, &QWidget::setEnabled);
    formular->addRow(FStunde, FBeginn);
    formular->addRow(Beschriftung(QStringLiteral("D&auer der Stunde:"), FDauer, this), FDauer);
}

// Without the check mark, StundeBeginn and StundeDauer keep the defaults of TPruefungsregeln,
// whatever the disabled fields show.
TPruefungsregeln TRegelwahl::Regeln() const
{
    TPruefungsregeln r;
    r.Rueckmeldung = static_cast<TRueckmeldung>(FRueckmeldung->currentData().toInt());
    r.Formfehler = static_cast<TFormfehlerPunkte>(FFormfehler->currentData().toInt());
    if (FStunde->isChecked()) {
        // The lesson starts at a full quarter hour, the one at or before the time shown.
        const int minuten = FBeginn->time().msecsSinceStartOfDay() / 60000;
        // Minutes since midnight, rounded down: 08:10 is 490, 490 % 15 is 10, which leaves 480, or
        // 08:00.
        r.StundeBeginn = minuten - minuten % PruefungStundeSchritt;
        // The arrows move in whole steps, but a typed value can lie between them: 50 minutes
        // become 45.
        r.StundeDauer = FDauer->value() - FDauer->value() % PruefungStundeSchritt;
    }
    return r;
}

} // namespace quotaro
