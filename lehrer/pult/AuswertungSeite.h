#pragma once

#include "lehrer/modell/Pruefungsauswertung.h"
#include "lehrer/pult/PultSeite.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace quotaro {

class TKlassenbuch;

// The page "Auswertung": one exam of the class book evaluated against its
// class's roster, with its grade key, the grades and their distribution,
// the problems' shares and the class's typical mistakes; the teacher's
// points for one answer with a reason; the CSV and the report.
class TAuswertungSeite : public TPultSeite {
    Q_OBJECT
public:
    explicit TAuswertungSeite(TKlassenbuch& Buch, QWidget* parent = nullptr);
    QString Titel() const override { return QStringLiteral("Auswertung"); }

    // The exams and classes as the book holds them now; the chosen exam again.
    void Aktualisiere();
    const TPruefungsauswertung& Auswertung() const { return FAuswertung; }
    QTableView* Tabelle() const { return FTabelle; }
    // Gives answer Nummer (from 1) of the row the points, with the reason typed.
    QString AendereAntwort(int Zeile, int Nummer, int HalbePunkte, const QString& Grund);

private:
    void ZeigePruefung();
    void WaehleKlasse();
    void WaehleSchluessel();
    void AendereGewaehlte();
    void SpeichereCsv();
    void SpeicherePdf();

    TKlassenbuch& FBuch;
    TPruefungsauswertung FAuswertung;
    QComboBox* FPruefung;
    QComboBox* FKlasse;
    QComboBox* FSchluessel;
    QTableView* FTabelle;
    QLabel* FZusammenfassung;
    QLabel* FFehler;
    QComboBox* FPunkte;
    QLineEdit* FGrund;
    QPushButton* FAendern;
    QLabel* FMeldung;
};

} // namespace quotaro
