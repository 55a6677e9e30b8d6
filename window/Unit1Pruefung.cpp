/*
 * Runs the window's side of an exam: starting it, showing its state, ending it and sharing the
 * result. FLauf holds the rules and the state; the methods here ask it and set the controls to
 * match. An exam starts either as exam mode from the exit button's context popup or with a code,
 * typed in the dialog or handed over as text. Both ways change the run first, then call
 * ZeigePruefungsmodus, and ZeigeLaufbeginn after it if a new run has begun.
 */
#include "Unit1.h"

#include "Benutzer.h"
#include "Clipboard.h"
#include "Clock.h"
#include "Countdown.h"
#include "MessageBox.h"
#include "PassOverImage.h"
#include "Pruefungsaufgaben.h"
#include "Pruefungsdialog.h"
#include "TexScrollBox.h"
#include "UToggleImage.h"

#include <QLabel>
#include <QStackedWidget>

namespace quotaro {

namespace {

const QString PruefungsmodusTitel = QStringLiteral("Prüfungsmodus");
const QString UngueltigTitel = QStringLiteral("Ungültige Prüfung");
const QString CodeTitel = QStringLiteral("Prüfung mit Code");

} // namespace

void TForm1::ImageExitContextPopup()
{
    if (!FLauf->PruefungsmodusAnbietbar())
        return;
    if (!UebungsartGewaehlt()) {
        Meldung(this, QStringLiteral("Bitte wähle zunächst eine Übungsart,\rbevor du den Prüfungsmodus startest!"),
                PruefungsmodusTitel, TBoxIcon::Warnung);
        return;
    }
    const TBoxAntwort antwort = Meldung(
        this,
        QStringLiteral("Im Prüfungsmodus werden deine aktuellen Einstellungen\reingefroren und das Schließen des "
                       "Programms verhindert.\rDas Beenden ist nur noch über die Systemüberwachung möglich.\r\rSoll "
                       "wirklich der Prüfungsmodus gestartet werden?"),
        PruefungsmodusTitel, TBoxIcon::Warnung, TBoxKnoepfe::JaNein);
    // Every answer but Ja leaves the run and the window as they were.
    if (antwort != TBoxAntwort::Ja)
        return;
    // A run under way starts afresh: nothing of it may count in the exam.
    const bool neuerLauf = FLauf->StartePruefungsmodus(TClock::current().now());
    ZeigePruefungsmodus();
    if (neuerLauf)
        ZeigeLaufbeginn();
    FokusAufEingabe();
}

// Depends on the kind of exam, so the run must have entered it before this is called.
void TForm1::SetzePruefungsHinweis()
{
    // An exam with a code lets the program close after its last problem.
    ImageExam->setHint(FLauf->CodePruefung()
                           ? QStringLiteral("Die Prüfung läuft. Nach der letzten Aufgabe\nkann das Programm wieder "
                                            "geschlossen werden.")
                           : QStringLiteral("Der Prüfungsmodus läuft. Das Programm kann\nnur über die "
                                            "Systemüberwachung beendet werden."));
}

// Takes each setting from FLauf and keeps none itself, so it may be called again whenever the
// run's exam state has changed. ImageExit and ImageExam share a spot and get opposite answers, so
// exactly one of them is on.
void TForm1::ZeigePruefungsmodus()
{
    ImageExit->setVisible(FLauf->SchliessenErlaubt());
    ImageExam->setVisible(!FLauf->SchliessenErlaubt());
    SetzePruefungsHinweis();
    ImageBack->setVisible(FLauf->ZurueckSichtbar());
    ImageLogo->setVisible(FLauf->LogoSichtbar());
    ImageShare->setVisible(FLauf->TeilenSichtbar());
    // A code brings its own limit, or none; the stopwatch shows it, frozen.
    ToggleImageZeit->SetOn(FLauf->ZeitlimitAktiv());
    ToggleImageZeit->setEnabled(FLauf->ZeitschalterAktiv());
    // Has to follow SetOn, because ZeitlimitHinweis reads the toggle's state.
    ToggleImageZeit->setHint(ZeitlimitHinweis());
    // The run counts in seconds and the countdown in thousandths: 30 becomes 30000.
    Countdown->SetTimeSpan(FLauf->SekundenProAufgabe() * 1000.0);
    // Without a limit a countdown still running from before must not go on, and its bar is
    // emptied.
    if (!FLauf->ZeitlimitAktiv()) {
        Countdown->Stop();
        ZeitbalkenVorn->resize(0, ZeitbalkenVorn->height());
    }
    ToggleTipp->setVisible(FLauf->TippSichtbar());
    ToggleTipp->setEnabled(FLauf->TippAktiv());
    ToggleTipp->setHint(TippHinweis());
    Zentrieren();
    // Disabling the page disables all the options on it at once.
    TabOptions->setEnabled(FLauf->OptionenAktiv());
}

// Has to run before BeschrifteUrteil, which reads the score from the label's text. ImageNext goes
// first because the label starts on its spot.
void TForm1::ZeigePruefungsende()
{
    ImageNext->hide();
    LabelPruefungsergebnis->setText(QStringLiteral("Prüfung beendet: ") + FLauf->PruefungZusammenfassung());
    LabelPruefungsergebnis->show();
    // The result is fixed: the program may close again.
    ImageExam->hide();
    ImageExit->show();
    ImageShare->setVisible(FLauf->TeilenSichtbar());
}

void TForm1::ZeigePruefungsdialog()
{
    // Outside the options page, or with the options frozen, the request is dropped without a
    // message.
    if (FLauf->Zustand() != Optionenzustand || !FLauf->OptionenAktiv())
        return;
    DialogPruefung->Oeffne();
}

void TForm1::PruefungsdialogBestaetigt()
{
    const TCodeLesung lesung = LiesPruefungscode(DialogPruefung->Code());
    if (!lesung.Code) {
        Meldung(DialogPruefung, lesung.Fehler, CodeTitel, TBoxIcon::Warnung);
        // The dialog stays open with its entries, so the code can be corrected.
        DialogPruefung->FokusAufCode();
        return;
    }
    BeginnePruefung(*lesung.Code, DialogPruefung->Name());
}

void TForm1::BeginnePruefung(const TPruefungscode& Code, const QString& Name)
{
    // An empty text means the exam has started; otherwise it is the message for the user and the
    // window has not been switched over.
    const QString fehler = FLauf->StartePruefung(Code, Name, TClock::current().now());
    if (fehler.isEmpty()) {
        DialogPruefung->accept();
        ZeigePruefungsmodus();
        ZeigeLaufbeginn();
        return;
    }
    // The run returns only a text, so the name is checked once more and the texts compared. This
    // works only as long as StartePruefung passes on the wording of NamensFehler unchanged.
    const bool amNamen = fehler == NamensFehler(Name);
    // The box belongs to the dialog if that is open, else to the window. The cast gives both
    // branches a common type.
    Meldung(DialogPruefung->isVisible() ? static_cast<QWidget*>(DialogPruefung) : this, fehler, CodeTitel,
            TBoxIcon::Warnung);
    if (amNamen) {
        // With code and name both handed over the dialog has not been opened yet, so it is opened
        // here before the name gets the focus.
        DialogPruefung->Oeffne();
        DialogPruefung->FokusAufName();
    } else if (DialogPruefung->CodeFest()) {
        // A code from the command line cannot be corrected here.
        DialogPruefung->reject();
    } else {
        DialogPruefung->FokusAufCode();
    }
}

void TForm1::StartePruefungMitCode(const QString& Code, const std::optional<QString>& Name)
{
    const TCodeLesung lesung = LiesPruefungscode(Code);
    if (!lesung.Code) {
        Meldung(this, lesung.Fehler, CodeTitel, TBoxIcon::Warnung);
        return;
    }
    // Must be set before BeginnePruefung, which asks CodeFest whether the code can still be
    // corrected.
    DialogPruefung->SetzeFestenCode(PruefungscodeText(*lesung.Code));
    // Only a missing name leads to the dialog. An empty one counts as given and goes to
    // BeginnePruefung like any other.
    if (!Name) {
        // A code that cannot start today is told before anyone types a name.
        const QString fehler = FLauf->CodeStartFehler(*lesung.Code, TClock::current().now());
        if (!fehler.isEmpty()) {
            Meldung(this, fehler, CodeTitel, TBoxIcon::Warnung);
            return;
        }
        DialogPruefung->Oeffne();
        return;
    }
    // Puts the name in the dialog, so that it stands there to be corrected if it is refused.
    DialogPruefung->SetzeName(*Name);
    BeginnePruefung(*lesung.Code, *Name);
}

void TForm1::ImageShareClick()
{
    // Only Erlaubt goes on to the copying below. There is no default, so a new value of TTeilen
    // needs a case of its own or it would be copied as well.
    switch (FLauf->Teilen()) {
    case TTeilen::NichtsZuTeilen:
        return;
    case TTeilen::Abgebrochen:
        ZeigeOptionenseite();
        return;
    case TTeilen::ZeitlimitGeaendert:
        Meldung(this,
                QStringLiteral("Du hast die Einstellungen der Stoppuhr verändert.\rDie Ergebnisse können deshalb "
                               "nicht als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."),
                UngueltigTitel, TBoxIcon::Fehler);
        return;
    case TTeilen::TippsBenutzt:
        Meldung(this,
                QStringLiteral("Du hast während deiner Übung Tipps verwendet.\rDie Ergebnisse können deshalb nicht "
                               "als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."),
                UngueltigTitel, TBoxIcon::Fehler);
        return;
    case TTeilen::Erlaubt:
        break;
    }
    // The result text carries the login name; without one the clipboard is left alone.
    const std::optional<QString> login = LoginName();
    if (!login) {
        Meldung(this, QStringLiteral("Der Benutzername konnte nicht gelesen werden.\rEs wurde nichts kopiert."),
                QStringLiteral("Prüfungsergebnis teilen"), TBoxIcon::Fehler);
        return;
    }
    TClipboard::current().setText(FLauf->Ergebnistext(*login));
    Meldung(this,
            QStringLiteral("Die erreichten Punkte wurden in die Zwischenablage kopiert.\rDu kannst diese "
                           "Informationen nun deinem Lehrer schicken."),
            QStringLiteral("Prüfungsergebnis teilen"), TBoxIcon::Information);
}

} // namespace quotaro
