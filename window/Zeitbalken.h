#pragma once

#include <QProgressBar>

namespace quotaro {

// The thin bar under the solution path that fills as the time for a
// problem runs out. A progress bar, so that a screen reader hears its value.
class TZeitbalken : public QProgressBar {
    Q_OBJECT
public:
    static constexpr int Schritte = 1000;

    explicit TZeitbalken(QWidget* parent = nullptr);
    // The share of the time used, 0 to 1.
    void SetzeAnteil(double Anteil);
    double Anteil() const { return static_cast<double>(value()) / Schritte; }

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace quotaro
