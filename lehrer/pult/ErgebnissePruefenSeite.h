#pragma once

#include "lehrer/modell/Ergebnistabelle.h"
#include "lehrer/pult/PultSeite.h"

#include <array>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace quotaro {

// "Ergebnisse prüfen": the texts the pupils sent, pasted, opened or dropped,
// become one row per result with its verdict and grade; a row opens the
// pupil's answers; the table goes out as CSV or PDF.
class TErgebnissePruefenSeite : public TPultSeite {
    Q_OBJECT
public:
    explicit TErgebnissePruefenSeite(QWidget* parent = nullptr);
    QString Titel() const override { return QStringLiteral("Ergebnisse prüfen"); }

    TErgebnistabelle& Tabelle() { return FTabelle; }
    QTableView* Ansicht() const { return FAnsicht; }
    // Adds a text as if it had been pasted.
    void FuegeEin(const QString& Text);
    void FuegeEinAusZwischenablage();
    void OeffneDateien(const QStringList& Pfade);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void DateienWaehlen();
    void SpeichereAls(bool Pdf);
    void MoodleNotenSpeichern();
    void ZeigeAntworten(const QModelIndex& Index);
    void NotenschluesselGeaendert();
    void ZeigeAnzahl(const QStringList& Fehler);

    TErgebnistabelle FTabelle;
    QTableView* FAnsicht = nullptr;
    std::array<QSpinBox*, 5> FSchwellen{};
    QPushButton* FCsv = nullptr;
    QPushButton* FPdf = nullptr;
    QLabel* FMeldung = nullptr;
};

} // namespace quotaro
