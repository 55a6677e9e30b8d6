#pragma once

#include "lehrer/modell/Pruefungsentwurf.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTimeEdit;

namespace quotaro {

// The rules of an exam beside its problems: what a pupil sees after each
// answer, what a form slip is worth, and the lesson in which it may start.
class TRegelwahl : public QGroupBox {
    Q_OBJECT
public:
    explicit TRegelwahl(QWidget* parent = nullptr);

    TPruefungsregeln Regeln() const;

private:
    QComboBox* FRueckmeldung;
    QComboBox* FFormfehler;
    QCheckBox* FStunde;
    QTimeEdit* FBeginn;
    QSpinBox* FDauer;
};

} // namespace quotaro
