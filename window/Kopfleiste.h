#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QMenu;

namespace quotaro {

class TBildknopf;
class TStandbild;
class TUebungslauf;

// The trainer's header: the logo or the way back, the title, the start disc
// in the middle, and on the right sharing, the stopwatch and the way out
// (while an exam forbids closing, the exam's picture). It only shows the
// run and says what the pupil asked for; the window decides.
class TKopfleiste : public QWidget {
    Q_OBJECT
public:
    explicit TKopfleiste(QWidget* parent = nullptr);

    // Which of its buttons the run offers now; Start: whether kinds are chosen.
    void Zeige(const TUebungslauf& Lauf, bool StartSichtbar);
    // The stopwatch as the run has it, with its hint.
    void ZeigeZeitlimit(const TUebungslauf& Lauf);
    // The hint of the exam's picture: how the running exam lets the program close.
    void ZeigePruefungshinweis(const TUebungslauf& Lauf);
    void SetzeMassstab(double Massstab);

    // The stopwatch's menu: no limit, or 10 to 120 s per exercise, the
    // current choice marked.
    void ZeigeZeitlimitMenue(const TUebungslauf& Lauf);

    // The buttons act as if clicked, when on screen and enabled; the
    // shortcuts of the window use these.
    void KlickeTeilen();
    // The start disc, which Tab reaches after the options; then the header's
    // buttons in the order Tab walks them, after the page.
    QWidget* Startscheibe() const;
    QWidgetList Tabreihe() const;
    void KlickeZeitlimit();

signals:
    void StartGewuenscht();
    void ZurueckGewuenscht();
    void TeilenGewuenscht();
    void ZeitlimitGeschaltet(bool An);
    void ZeitlimitMenueGewuenscht();
    void ZeitlimitGewaehlt(int Sekunden);
    void BeendenGewuenscht();
    void PruefungsmodusGewuenscht();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Ordne();

    double FMassstab = 1;
    QGridLayout* FRaster;
    TStandbild* FLogo;
    TBildknopf* FZurueck;
    QLabel* FTitel;
    TBildknopf* FStart;
    TBildknopf* FTeilen;
    TBildknopf* FZeit;
    TBildknopf* FBeenden;
    TStandbild* FPruefung;
    QMenu* FZeitlimitMenue;
};

} // namespace quotaro
