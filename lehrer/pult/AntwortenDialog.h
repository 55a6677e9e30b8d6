#pragma once

#include "pruefung/ErgebnisPruefung.h"

#include <QDialog>

class QTableWidget;

namespace quotaro {

// A pupil's answers beside the right ones, each problem regenerated from
// code and name: problem, typed answer, right answer, verdict.
class TAntwortenDialog : public QDialog {
    Q_OBJECT
public:
    TAntwortenDialog(const TGeprueftesErgebnis& Ergebnis, const QString& Status, QWidget* parent = nullptr);
    QTableWidget* Tabelle() const { return FTabelle; }

private:
    QTableWidget* FTabelle = nullptr;
};

} // namespace quotaro
