#pragma once

#include "darstellung/Farben.h"
#include "lauf/Uebungslauf.h"
#include "window/Einstellungen.h"
#include "window/FormelAnsicht.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QScrollArea;
class QStackedWidget;
class QTimer;

namespace quotaro {

class TCountdown;
class TFortschrittsseite;
class TKopfleiste;
class TLiveAbgabe;
class TOptionsseite;
class TPruefungsdialog;
class TUebungsseite;
class TVerlaufsanschluss;

// The trainer's window: it owns the training run (TUebungslauf), the header
// and the pages (options, exercise, progress) with the exam's dialog; it
// hands the run what the pupil does and shows the pages what the run says.
// Its own are what needs a screen or the system: the timers, boxes, the
// clipboard, the history, the settings that stay, the keys of the whole
// window, large print, and the frameless window's moving, sizing and place.
// The run's events are in Trainerfenster.cpp, exams and sharing in
// TrainerfensterPruefung.cpp.
class TTrainerfenster : public QWidget {
    Q_OBJECT
public:
    // The size it opens at on a screen with room for it, in logical pixels.
    static constexpr int Grundbreite = 975;
    static constexpr int Grundhoehe = 715;

    // The formula views come from the factory; the program passes
    // TexFormelAnsichten(). The run owns Zufall and draws every exercise
    // and praise from it.
    TTrainerfenster(const TFormelAnsichtFabrik& Ansichten, TAufgabenzufall Zufall, QWidget* parent = nullptr);
    ~TTrainerfenster() override;

    // The run the window shows.
    const TUebungslauf& Lauf() const { return *FLauf; }
    // The time limit's countdown and the lock after a wrong answer.
    TCountdown& Zeitlimit() const { return *FZeitlimit; }
    TCountdown& Sperre() const { return *FSperre; }
    int Schriftprozent() const { return FSchriftprozent; }

    // A code from the command line: a wrong one is told and the options page
    // stays; without a name the dialog asks only for it. With a Pult-Kennung
    // the exam is handed in live at the desk that has it.
    void StartePruefungMitCode(const QString& Code, const std::optional<QString>& Name, const QString& Pult = {});
    // The live hand-in of the exam, when one was started with a Pult-Kennung.
    const TLiveAbgabe* LiveAbgabe() const { return FLive; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool Vorwaerts) override;

private:
    void ErzeugeSeiten(const TFormelAnsichtFabrik& Ansichten);
    void VerbindeSeiten();
    void ErzeugeTastenkuerzel();

    // The run's events (Trainerfenster.cpp).
    void ZeigeOptionen();
    void ZeigeOptionenseite();
    void StarteUebung();
    void ZeigeLaufbeginn();
    void ZeigeAufgabe();
    void NaechsteAufgabeAnfordern();
    void Kontrolle();
    void Auswerten();
    void ZeigeUrteil(const TUrteil& Urteil);
    void NimmTipp();
    void Zurueck();
    void Eingabetaste();
    void Escape();
    void ZeigeStatistik();
    void FokusAufEingabe();
    void OptionenGeaendert();
    void ZeigeFortschritt();
    void StarteFehleruebung();
    void NotiereAntwort(const std::string& Antwort, const QDateTime& Jetzt);

    // The time limit (Trainerfenster.cpp).
    // The time bar and the seconds left beside it, for the share used.
    void ZeigeZeit(double Anteil);
    void StarteCountdown();
    void StoppeCountdown();
    void SchalteZeitlimit(bool An);
    void ZeigeZeitlimitMenue();
    void WaehleZeitlimit(int Sekunden);

    // Exams and sharing (TrainerfensterPruefung.cpp).
    void Pruefungsmodus();
    void ZeigePruefungsmodus();
    void ZeigePruefungsdialog();
    void PruefungsdialogBestaetigt();
    void BeginnePruefung(const TPruefungscode& Code, const QString& Name);
    // The live hand-in (TrainerfensterLive.cpp): what the run has answered
    // goes to the desk, and the end of the exam says whether it arrived.
    void BeginneLiveAbgabe(const QString& Kennung);
    void MeldeLive();
    void ZeigeLiveStand();
    // The result to the clipboard, after the rules of sharing; false when
    // nothing was copied, and the pupil was told why.
    bool Teilen();
    // The end of an exam from a code: copied, or saved as a file in the home
    // folder; either hands it in.
    void KopiereErgebnis();
    void SpeichereErgebnis();
    // Closing with a result not yet handed in asks once.
    bool ErgebnisVerlassen();
    // The result text for the login name; none, and the pupil told why,
    // when the login cannot be read.
    std::optional<QString> Ergebnistext();

    // Large print: the whole window at the step, its pages scroll where
    // they must.
    void SetzeSchriftprozent(int Prozent);
    // The frame in the statistics' colour once a run has figures.
    void ZeigeRahmen(bool An, TRGB Farbe);

    // Settings that stay: applied at start, saved half a second after the
    // pupil changes one or moves or sizes the window (so that a drag or
    // quick clicks write once), and at the end. Only what she changed is
    // hers; an exam's time limit and place are the exam's.
    void WendeEinstellungenAn(const TGeleseneEinstellungen& Gelesen);
    void MerkeEinstellungen();
    void SpeichereEinstellungen();
    // Never larger than the screen's free area, on it, at its place kept.
    void Platziere(const std::optional<QPoint>& Ort, const std::optional<QSize>& Groesse);
    // Which edges a press at p would size the window by.
    Qt::Edges Kanten(QPoint p) const;
    QWidgetList Tabreihe(const QWidget* Seite) const;

    std::unique_ptr<TUebungslauf> FLauf;
    TKopfleiste* FKopf = nullptr;
    QStackedWidget* FSeiten = nullptr;
    TOptionsseite* FOptionen = nullptr;
    TUebungsseite* FUebung = nullptr;
    TFortschrittsseite* FFortschritt = nullptr;
    QScrollArea* FOptionenRolle = nullptr;
    QScrollArea* FUebungRolle = nullptr;
    QScrollArea* FFortschrittRolle = nullptr;
    TPruefungsdialog* FDialog = nullptr;
    TCountdown* FZeitlimit = nullptr;
    TCountdown* FSperre = nullptr;
    TVerlaufsanschluss* FVerlauf = nullptr;
    TLiveAbgabe* FLive = nullptr;
    TEinstellungen FEinstellungen; // as last read or saved
    TEigeneEinstellungen FEigeneEinstellungen;
    QTimer* FEinstellungenBald = nullptr;
    QMetaObject::Connection FFokusFolgen;
    bool FRahmen = false;
    bool FErgebnisAbgegeben = false; // copied or saved since the exam ended
    bool FVerlassenGefragt = false;
    TRGB FRahmenfarbe{};
    qint64 FGestelltMs = 0; // monotonic time the open exercise was shown
    int FSchriftprozent = 100;
    QFont FGrundschrift; // the application's font at 100 %
};

} // namespace quotaro
