#pragma once

#include "exercises/Aufgabenartwahl.h"

#include <QWidget>

#include <array>

class QGridLayout;
class QLabel;

namespace quotaro {

class TBildknopf;
class TFortschrittKnopf;
class TOptionsKnopf;

// The page "Einstellungen": the kinds to practise in two columns (one where
// the window is too narrow for two), the exam with a code, the progress page
// and large print. It keeps the choice; the window asks for it when a run
// starts and keeps it from one start to the next.
class TOptionsseite : public QWidget {
    Q_OBJECT
public:
    explicit TOptionsseite(QWidget* parent = nullptr);

    TOptionen Optionen() const;
    void SetzeOptionen(const TOptionen& Optionen);
    // The large print option shows the step in use; off at 100 %.
    void ZeigeSchriftstufe(int Prozent);
    void SetzeMassstab(double Massstab);
    void SetzeVersion(const QString& Version);
    // The page's controls in the order Tab walks them.
    QWidgetList Tabreihe() const;

signals:
    void OptionenGeaendert();
    void SchriftstufeGewuenscht();
    void PruefungMitCodeGewuenscht();
    void FortschrittGewuenscht();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    enum Art { W, G, P, Down, Up, Um };
    // Right click: only this one of its group (the quantities, the ranges).
    void NurDieses(int Gewaehlt);
    void ZeigeAuswahl();
    // Two columns where they fit side by side, else one.
    void Ordne();

    double FMassstab = 1;
    int FSpalten = 0;
    QGridLayout* FRaster;
    std::array<TBildknopf*, 6> FArten{};
    TBildknopf* FSchrift;
    TOptionsKnopf* FPruefung;
    TFortschrittKnopf* FFortschritt;
    QLabel* FVersion;
    QLabel* FOhneArt; // shown while no quantity sought is chosen
};

} // namespace quotaro
