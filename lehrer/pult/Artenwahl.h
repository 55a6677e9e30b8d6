#pragma once

#include "lehrer/modell/Pruefungsentwurf.h"

#include <QGroupBox>

#include <array>

class QCheckBox;

namespace quotaro {

// The six kinds of problems as check boxes with their letters as shortcuts,
// shared by the pages that make exams and worksheets.
class TArtenwahl : public QGroupBox {
    Q_OBJECT
public:
    explicit TArtenwahl(QWidget* parent = nullptr);

    TOptionen Optionen() const;
    QCheckBox* Schalter(std::size_t i) const { return FArten.at(i); }

signals:
    void Geaendert();

private:
    std::array<QCheckBox*, AufgabenartWahlen.size()> FArten{};
};

} // namespace quotaro
