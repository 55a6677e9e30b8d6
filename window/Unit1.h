#pragma once

#include "Einstellungen.h"
#include "FormelAnsicht.h"
#include "Uebungslauf.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QMoveEvent;
class QStackedWidget;
class QTimer;

namespace quotaro {

class TCountdown;
class TFortschrittKnopf;
class TFortschrittsseite;
class TImage;
class TOptionsKnopf;
class TPassOverImage;
class TPruefungsdialog;
class TTexScrollBox;
class TToggleImage;
class TVerlauf;

// The trainer's one window: it shows a training run (TUebungslauf) and hands
// it what the pupil does. The set-up and the run's looks live in Unit1.cpp,
// the controls and their places in Unit1Layout.cpp, keyboard and mouse in
// Unit1Eingabe.cpp, the time limit's countdown and menu in Unit1Zeit.cpp, exam
// mode and sharing in Unit1Pruefung.cpp, the history, the progress page and
// practising mistakes in Unit1Verlauf.cpp, names for screen readers, the
// focus order and large print in Unit1Zugang.cpp.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 975;
    static constexpr int ClientHeight = 715;

    // The formula views come from the factory; the program passes
    // TexFormelAnsichten().
    explicit TForm1(TFormelAnsichtFabrik Ansichten, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- controls (places and looks in Unit1Layout.cpp)
    TImage* ImageUeberschriftStreifen = nullptr;
    QWidget* RahmenOben = nullptr;
    QWidget* RahmenRechts = nullptr;
    QWidget* RahmenLinks = nullptr;
    QWidget* RahmenUnten = nullptr;
    QLabel* LabelUeberschrift = nullptr;
    TImage* ImageStart = nullptr;
    TImage* ImageStartHover = nullptr;
    TPassOverImage* ImageLogo = nullptr;
    TPassOverImage* ImageBack = nullptr;
    TPassOverImage* ImageShare = nullptr;
    TToggleImage* ToggleImageZeit = nullptr;
    TPassOverImage* ImageExit = nullptr;
    TImage* ImageExam = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget* TabOptions = nullptr;
    QWidget* TabExercise = nullptr;
    TToggleImage* ToggleW = nullptr;
    TToggleImage* ToggleG = nullptr;
    TToggleImage* ToggleP = nullptr;
    TToggleImage* ToggleDown = nullptr;
    TToggleImage* ToggleUp = nullptr;
    TToggleImage* ToggleUm = nullptr;
    TToggleImage* ToggleGrosseSchrift = nullptr;
    QLabel* LabelAbout = nullptr;
    TTexScrollBox* ScrollBoxAufgabenstellung = nullptr;
    QLineEdit* Edit1 = nullptr;
    TImage* ImageSmileyPositiv = nullptr;
    TImage* ImageSmileyNegativ = nullptr;
    TImage* ImageZeitAbgelaufen = nullptr;
    TToggleImage* ToggleTipp = nullptr;
    TPassOverImage* ImageNext = nullptr;
    TPassOverImage* ImageCheck = nullptr;
    QWidget* PanelInputHelper = nullptr;
    TPassOverImage* ImageInsert2 = nullptr;
    TPassOverImage* ImageInsert3 = nullptr;
    TPassOverImage* ImageInsertEuro = nullptr;
    TPassOverImage* ImageInsertPeriod3 = nullptr;
    TPassOverImage* ImageInsertPeriod6 = nullptr;
    TPassOverImage* ImageTrash = nullptr;
    TTexScrollBox* ScrollBoxLoesungsweg = nullptr;
    QWidget* ZeitbalkenHinten = nullptr;
    QWidget* ZeitbalkenVorn = nullptr;
    TTexScrollBox* ScrollBoxStatistikLinks = nullptr;
    TFortschrittKnopf* KnopfFortschritt = nullptr;
    TFortschrittsseite* TabFortschritt = nullptr;
    QMenu* MenueZeitlimit = nullptr;
    TOptionsKnopf* KnopfPruefung = nullptr;
    TPruefungsdialog* DialogPruefung = nullptr;
    // "Prüfung beendet: 8 von 10 richtig" where the next exercise would be offered.
    QLabel* LabelPruefungsergebnis = nullptr;

    // --- the window's timers: the time limit's bar and the lock after a wrong answer
    TCountdown* Countdown = nullptr;
    TCountdown* NeueAufgabeCountdown = nullptr;

    // The run the window shows.
    const TUebungslauf& Lauf() const { return *FLauf; }

    // --- events of the run (Unit1.cpp)
    bool UebungsartGewaehlt() const;
    TOptionen Optionen() const;
    void StarteUebung();
    // The next exercise at once; NaechsteAufgabeAnfordern waits for the lock.
    void NaechsteAufgabe();
    void NaechsteAufgabeAnfordern(QObject* Sender);
    // Judges the answer line; the countdown calls it when the time is up.
    void Auswerten();
    void AktualisiereOptionen();
    bool FormCloseQuery() const { return FLauf->SchliessenErlaubt(); }
    void ImageExitClick();
    void ImageBackClick();
    void ImageCheckClick();
    void ImageNextClick();
    void ToggleTippClick();

    // --- time limit (Unit1Zeit.cpp)
    void ToggleImageZeitClick();
    // The stopwatch's context menu: no limit, or 10 to 120 s per exercise.
    void ZeigeZeitlimitMenue();
    // 0 switches the limit off; a span switches it on as well.
    void WaehleZeitlimit(int Sekunden);

    // --- history and progress (Unit1Verlauf.cpp)
    void ZeigeFortschritt();
    void StarteFehleruebung();

    // --- keyboard and mouse (Unit1Eingabe.cpp)
    void StarteUebungPerTaste();
    void EingabetasteGedrueckt();
    // Hands the window to the platform's interactive move.
    virtual void FensterVerschieben();
    void ImageStartMouseMove(QPoint Pos);
    void ImageStartHoverMouseMove(QPoint Pos);
    void ImageStartHoverMouseLeave();
    void ImageStartHoverMouseUp(Qt::MouseButton Button, QPoint Pos);
    void FuegeEin(const QString& Text);
    void ImageTrashClick();

    // --- exam mode and sharing (Unit1Pruefung.cpp)
    void ImageExitContextPopup();
    void ImageShareClick();
    // "Prüfung mit Code" on the options page: the dialog asks for code and name.
    void ZeigePruefungsdialog();
    // The dialog's "Prüfung beginnen": starts the exam or says why not.
    void PruefungsdialogBestaetigt();
    // A code from the command line: a wrong one is told and the options page
    // stays; without a name the dialog asks only for it.
    void StartePruefungMitCode(const QString& Code, const std::optional<QString>& Name);

    // --- large print (Unit1Zugang.cpp): the formulas and the answer at 100,
    // 125 or 150 %; their views grow and the solution path gives them room.
    int Schriftprozent() const { return FSchriftprozent; }
    void SetzeSchriftgroesse(int Prozent);
    void ToggleGrosseSchriftClick();

    // The shortcuts of the tip, of sharing and of the time limit, as their
    // hints show them.
    static constexpr Qt::Key TippTaste = Qt::Key_T;
    static constexpr Qt::Key TeilenTaste = Qt::Key_P;
    static constexpr Qt::Key ZeitlimitTaste = Qt::Key_L;

    // The hint of ImageCheck and ImageNext is switched off after its first use
    // in a run; a screen reader still reads it as the button's description.
    static void SchalteHinweis(TImage* Bild, const QString& Hinweis, bool An);
    void Zentrieren();

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void FormCreate(TFormelAnsichtFabrik Ansichten);
    void FormDestroy();
    // Layout (Unit1Layout.cpp).
    void ErzeugeSteuerelemente();
    void ErzeugeKopf();
    void ErzeugeOptionsseite();
    void ErzeugeAufgabenseite();
    void ErzeugeFortschrittsseite();
    void ErzeugeZeitlimitMenue();
    void ErzeugePruefungMitCode();
    void VerbindeEreignisse();
    void Layoutschritte();
    // What the window shows of the run (Unit1.cpp).
    void ZeigeRahmen(bool Value);
    void FaerbeRahmen(TRGB Value);
    void ZeigeOptionen();
    void ZeigeOptionenseite();
    void ZeigeLaufbeginn();
    void ZeigeAufgabe();
    void ZeigeUrteil(const TUrteil& Urteil);
    void ZeigeTipp();
    void ZeigeStatistik();
    void FokusAufEingabe();
    // Exam mode (Unit1Pruefung.cpp): what is frozen, the code's time limit,
    // and after the last problem of a code the summary and the way out.
    void ZeigePruefungsmodus();
    // The exam picture's hint: how the running exam lets the program close.
    void SetzePruefungsHinweis();
    void ZeigePruefungsende();
    void BeginnePruefung(const TPruefungscode& Code, const QString& Name);
    // Screen readers and the keyboard's focus (Unit1Zugang.cpp).
    void RichteZugangEin();
    void BeschrifteAufgabe();
    void BeschrifteUrteil(const TUrteil& Urteil);
    void BeschrifteTipp();
    QString ZeitlimitHinweis() const;
    QString TippHinweis() const;
    // Time limit (Unit1Zeit.cpp).
    void StarteCountdown();
    void StoppeCountdown();
    void AktualisiereZeitbalken();
    bool FormKeyDown(QKeyEvent* e);
    bool FormKeyPress(QKeyEvent* e);
    bool Tastenkuerzel(QKeyEvent* e);
    // History (Unit1Verlauf.cpp): opened on first use; a failure is told
    // once, and the trainer goes on without it. Answers that wait for a file
    // held elsewhere or a full disk are tried again with the next answer and
    // every few seconds; the wait is told once a session.
    TVerlauf* Verlauf();
    void NotiereAntwort(const std::string& Antwort, const QDateTime& Jetzt);
    void NachVerlaufsversuch();
    // Settings that stay (Unit1.cpp): applied at start, saved half a second
    // after the pupil changes one or moves the window (so that a drag or
    // quick clicks write once), and at the end. Only what she changed is
    // hers; an exam's time limit and place are the exam's.
    void WendeEinstellungenAn(const TGeleseneEinstellungen& Gelesen);
    void MerkeEinstellungen();
    void SpeichereEinstellungen();
    // Before the window closes: answers that still wait get a last, longer
    // try; what the file still does not take would be lost, so the pupil
    // decides.
    bool VerlaufErlaubtSchliessen();

    std::unique_ptr<TUebungslauf> FLauf;
    std::unique_ptr<TFormelAnsicht> TexAufgabenstellung;
    std::unique_ptr<TFormelAnsicht> TexLoesungsweg;
    std::unique_ptr<TFormelAnsicht> TexStatistikLinks;
    std::unique_ptr<TVerlauf> FVerlauf;
    bool FVerlaufGeoeffnet = false;
    QTimer* FVerlaufNachholen = nullptr;
    TEinstellungen FEinstellungen; // as last read or saved
    TEigeneEinstellungen FEigeneEinstellungen;
    QTimer* FEinstellungenBald = nullptr;
    bool FStauGemeldet = false;
    qint64 FGestelltMs = 0; // monotonic time the open exercise was shown
    int FSchriftprozent = 100;
    // The exercise page's controls where they stand at 100 %.
    std::vector<std::pair<QWidget*, QRect>> FOrteBeiNormalschrift;
};

} // namespace quotaro
