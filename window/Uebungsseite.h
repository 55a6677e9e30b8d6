#pragma once

#include "window/FormelAnsicht.h"

#include <QWidget>

#include <memory>
#include <string>

class QGridLayout;
class QLabel;

namespace quotaro {

class TAntwortzeile;
class TAufgabeProzent;
class TBildknopf;
class TPruefungsende;
class TStandbild;
class TTexScrollBox;
class TUebungslauf;
class TZeitbalken;
struct TUrteil;

// The page "Übung": the problem, the answer line with the verdict, the tip
// and the way on, the buttons that append what a keyboard lacks, the
// solution path, the time bar and the statistics line. It shows what the
// run gives it and says what the pupil asked for; the window decides.
class TUebungsseite : public QWidget {
    Q_OBJECT
public:
    // The formula views come from the factory; the program passes
    // TexFormelAnsichten().
    explicit TUebungsseite(const TFormelAnsichtFabrik& Ansichten, QWidget* parent = nullptr);
    ~TUebungsseite() override;

    // A new problem: an empty, open answer line with the focus. The
    // statistics line is the window's to show, after the problem or verdict.
    void ZeigeAufgabe(const TUebungslauf& Lauf);
    // The verdict, its praise or solution path, and the way on; the focus
    // goes to the solution path, where a screen reader reads it.
    void ZeigeUrteil(const TUebungslauf& Lauf, const TUrteil& Urteil);
    void ZeigeTipp(const TUebungslauf& Lauf);
    // The tip's button as the run offers it.
    void ZeigeTippknopf(const TUebungslauf& Lauf);
    void ZeigeStatistik(const TUebungslauf& Lauf);
    // After the last problem of a code: the score where "Nächste Aufgabe" was.
    void ZeigePruefungsende(const QString& Zusammenfassung);
    // What follows the score: the ways to hand the result in.
    TPruefungsende* Pruefungsende() const { return FPruefungsende; }
    // The hints of "Kontrolle" and "Nächste Aufgabe" show until their first
    // use in a run; a screen reader hears them as descriptions all along.
    void SchalteKontrollhinweis(bool An);
    void SchalteNaechsteHinweis(bool An);

    // The answer as typed, without the blanks around it.
    std::string Antwort() const;
    void LeereAntwort();
    void FokusAufAntwort();
    // The share of the time used, 0 to 1, of Sekunden for the problem; the
    // seconds left show beside the bar while there is a limit (Sekunden > 0).
    void SetzeZeitanteil(double Anteil, int Sekunden);
    // Whether the problem's texts from outside typeset in this page's views.
    bool KannZeigen(const TAufgabeProzent& Aufgabe);
    void SetzeMassstab(double Massstab);
    // The tip as if clicked, when on screen and enabled.
    void KlickeTipp();
    // The page's controls in the order Tab walks them.
    QWidgetList Tabreihe() const;

signals:
    void KontrolleGewuenscht();
    void NaechsteGewuenscht();
    void TippGewuenscht();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The buttons that append sit beside the answer where there is room, else below it.
    void Ordne();
    void BeschrifteAufgabe();

    double FMassstab = 1;
    int FNebeneinander = -1;
    QGridLayout* FZeile;
    QWidget* FAntwortgruppe;
    QWidget* FUrteilsplatz;
    TTexScrollBox* FAufgabe;
    TAntwortzeile* FAntwort;
    TStandbild* FRichtig;
    TStandbild* FFalsch;
    TStandbild* FZeitUm;
    TBildknopf* FTipp;
    TBildknopf* FKontrolle;
    TBildknopf* FNaechste;
    QLabel* FPruefungsergebnis;
    TPruefungsende* FPruefungsende;
    QWidget* FEingabehilfen;
    TBildknopf* FLeeren;
    TTexScrollBox* FLoesungsweg;
    TZeitbalken* FZeitbalken;
    QLabel* FRestzeit;
    int FRestSekunden = -1; // as shown, so that a screen reader hears a change only each second
    TTexScrollBox* FStatistik;
    std::unique_ptr<TFormelAnsicht> FAufgabeAnsicht;
    std::unique_ptr<TFormelAnsicht> FLoesungswegAnsicht;
    std::unique_ptr<TFormelAnsicht> FStatistikAnsicht;
};

} // namespace quotaro
