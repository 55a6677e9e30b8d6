#pragma once

#include "verlauf/Verlauf.h"
#include "window/Diagramme.h"
#include "window/OptionsKnopf.h"

#include <QDate>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace quotaro {

// The way from the options page to the progress page; its symbol is three rising bars.
class TFortschrittKnopf : public TOptionsKnopf {
    Q_OBJECT
public:
    explicit TFortschrittKnopf(QWidget* parent = nullptr);
};

// The page "Fortschritt": for each kind the share of right answers among its
// last 20, the quota of each of the last four weeks' days, and the way to
// practise the problems answered wrong.
class TFortschrittsseite : public QWidget {
    Q_OBJECT
public:
    explicit TFortschrittsseite(QWidget* parent = nullptr);

    // The figures of the history as of Heute; without a history (nullptr)
    // the charts stay empty and the page says why.
    void Zeige(const std::vector<TAntwort>* Verlauf, const QDate& Heute);
    // The problems answered wrong and not yet right, oldest first.
    const std::vector<TGestellteAufgabe>& Fehler() const { return FFehler; }
    void SetzeMassstab(double Massstab);
    // The page's controls in the order Tab walks them.
    QWidgetList Tabreihe() const;

signals:
    void ZurueckGewuenscht();
    void FehlerUebenGewuenscht();

private:
    TBalkendiagramm* FBalken;
    TQuotenlinie* FLinie;
    QLabel* FHinweis;
    QPushButton* FZurueck;
    QPushButton* FFehlerUeben;
    std::vector<TGestellteAufgabe> FFehler;
};

} // namespace quotaro
