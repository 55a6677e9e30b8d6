/*
 * Takes an exam from its start through to the hand-in of its result. An exam begins either without
 * a code, by freezing the current options after a question, or with a code that comes from the
 * dialog or the command line; both coded ways meet in one method that asks the run to start. The
 * run decides and keeps the state, so the window is redrawn from it only after it has accepted. At
 * the end the same result text goes to the clipboard or into a file, and either success sets the
 * mark that the question on closing looks at.
 */
#include "window/Trainerfenster.h"

#include "live/Pultkennung.h"
#include "platform/Benutzer.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Datei.h"
#include "platform/MessageBox.h"
#include "platform/Zeitwandel.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "widgets/Countdown.h"
#include "window/Kopfleiste.h"
#include "window/Optionsseite.h"
#include "window/Pruefungsdialog.h"
#include "window/Pruefungsende.h"
#include "window/Uebungsseite.h"

#include <QDir>

namespace quotaro {

namespace {

const QString PruefungsmodusTitel = QStringLiteral("Prüfungsmodus");
const QString UngueltigTitel = QStringLiteral("Ungültige Prüfung");
const QString CodeTitel = QStringLiteral("Prüfung mit Code");
const QString TeilenTitel = QStringLiteral("Prüfungsergebnis teilen");

// Why a typed Pult-Kennung is none; empty when it is one or none was typed.
QString KennungFehler(const QString& Kennung)
{
    // Blanks alone count as nothing typed, since the Kennung is optional.
    if (Kennung.trimmed().isEmpty() || LiesPultkennung(Kennung))
        return {};
    // The echoed input is cut to 20 characters, so a long text pasted into the field cannot swell
    // the box.
    return QStringLiteral("„%1“ ist keine Pult-Kennung. Sie hat 8 Zeichen wie 7K3M-Q9XD und steht an der Tafel "
                          "neben dem Code. Lass das Feld leer, wenn du dein Ergebnis als Text abgibst.")
        .arg(Kennung.trimmed().left(20));
}

} // namespace

void TTrainerfenster::Pruefungsmodus()
{
    if (!FLauf->PruefungsmodusAnbietbar())
        return;
    // Checked before the question, because the options are frozen once the exam mode runs.
    if (!UebungsartGewaehlt(FOptionen->Optionen())) {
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
    if (antwort != TBoxAntwort::Ja)
        return;
    // A run under way starts afresh: nothing of it may count in the exam.
    const bool neuerLauf = FLauf->StartePruefungsmodus(Wandzeit(TClock::current().now()));
    // Must follow the start: it reads the limit, the hints and the lock on the options from the
    // run.
    ZeigePruefungsmodus();
    // Only when the run reports a fresh start is its beginning shown; otherwise the open page
    // stays.
    if (neuerLauf)
        ZeigeLaufbeginn();
    FokusAufEingabe();
}

// Shared by exams with and without a code. It takes everything from the run, which must already be
// in the exam.
void TTrainerfenster::ZeigePruefungsmodus()
{
    FKopf->Zeige(*FLauf, false);
    FKopf->ZeigePruefungshinweis(*FLauf);
    // A code brings its own limit, or none; the stopwatch shows it, frozen.
    FKopf->ZeigeZeitlimit(*FLauf);
    // The run counts in seconds, the countdown in milliseconds: 30 becomes 30000.
    FZeitlimit->SetTimeSpan(FLauf->SekundenProAufgabe() * 1000.0);
    // A countdown left over from before would go on running in an exam without a limit, so it is
    // stopped and the bar set back to nothing used.
    if (!FLauf->ZeitlimitAktiv()) {
        FZeitlimit->Stop();
        ZeigeZeit(0);
    }
    FUebung->ZeigeTippknopf(*FLauf);
    Platziere(std::nullopt, size());
    FOptionen->setEnabled(FLauf->OptionenAktiv());
}

void TTrainerfenster::ZeigePruefungsdialog()
{
    // Does nothing outside the options page's state or while an exam has the options locked.
    if (FLauf->Zustand() != Optionenzustand || !FLauf->OptionenAktiv())
        return;
    FDialog->Oeffne();
}

// Code first, then Kennung: with both wrong, the pupil hears of the code alone. Each refusal
// leaves the dialog open with the focus on the field concerned.
void TTrainerfenster::PruefungsdialogBestaetigt()
{
    const TCodeLesung lesung = LiesPruefungscode(FDialog->Code().toStdString());
    if (!lesung.Code) {
        Meldung(FDialog, QString::fromStdString(lesung.Fehler), CodeTitel, TBoxIcon::Warnung);
        FDialog->FokusAufCode();
        return;
    }
    const QString kennungFehler = KennungFehler(FDialog->Pultkennung());
    if (!kennungFehler.isEmpty()) {
        Meldung(FDialog, kennungFehler, CodeTitel, TBoxIcon::Warnung);
        FDialog->FokusAufPultkennung();
        return;
    }
    BeginnePruefung(*lesung.Code, FDialog->Name());
}

// An empty answer from the run means the exam has started; any other text is the reason it has
// not, and is shown.
void TTrainerfenster::BeginnePruefung(const TPruefungscode& Code, const QString& Name)
{
    const std::string name = Name.toStdString();
    const std::string fehler = FLauf->StartePruefung(Code, name, Wandzeit(TClock::current().now()));
    if (fehler.empty()) {
        FDialog->accept();
        // Only after the run's start, as the live hand-in takes code and name from the run's exam
        // and does nothing without one. The Kennung is in the dialog even for a start from the
        // command line, which puts it there first.
        if (!FDialog->Pultkennung().isEmpty())
            BeginneLiveAbgabe(FDialog->Pultkennung());
        ZeigePruefungsmodus();
        ZeigeLaufbeginn();
        return;
    }
    // The run gives only a text, so a fault in the name is recognised by comparing it with what
    // NamensFehler says of the same name. If the two wordings drifted apart, a bad name would be
    // treated as a bad code, and with a fixed code the dialog would close.
    const bool amNamen = fehler == NamensFehler(name);
    Meldung(FDialog->isVisible() ? static_cast<QWidget*>(FDialog) : this, QString::fromStdString(fehler), CodeTitel,
            TBoxIcon::Warnung);
    // With a name from the command line the dialog may not be open yet, hence Oeffne before the
    // focus.
    if (amNamen) {
        FDialog->Oeffne();
        FDialog->FokusAufName();
    } else if (FDialog->CodeFest()) {
        // A code from the command line cannot be corrected here.
        FDialog->reject();
    } else {
        FDialog->FokusAufCode();
    }
}

void TTrainerfenster::StartePruefungMitCode(const QString& Code, const std::optional<QString>& Name,
                                            const QString& Pult)
{
    const TCodeLesung lesung = LiesPruefungscode(Code.toStdString());
    if (!lesung.Code) {
        Meldung(this, QString::fromStdString(lesung.Fehler), CodeTitel, TBoxIcon::Warnung);
        return;
    }
    const QString kennungFehler = KennungFehler(Pult);
    if (!kennungFehler.isEmpty()) {
        Meldung(this, kennungFehler, CodeTitel, TBoxIcon::Warnung);
        return;
    }
    // Code and Kennung go into the dialog before any start, because BeginnePruefung reads them
    // back from there.
    FDialog->SetzeFestenCode(QString::fromStdString(PruefungscodeText(*lesung.Code)));
    FDialog->SetzePultkennung(Pult);
    if (!Name) {
        // A code that cannot start today is told before anyone types a name.
        const std::string fehler = FLauf->CodeStartFehler(*lesung.Code, Wandzeit(TClock::current().now()));
        if (!fehler.empty()) {
            Meldung(this, QString::fromStdString(fehler), CodeTitel, TBoxIcon::Warnung);
            return;
        }
        FDialog->Oeffne();
        return;
    }
    FDialog->SetzeName(*Name);
    BeginnePruefung(*lesung.Code, *Name);
}

bool TTrainerfenster::Teilen()
{
    switch (FLauf->Teilen()) {
    case TTeilen::NichtsZuTeilen:
        return false;
    // No box here: the return to the options page is the only answer.
    case TTeilen::Abgebrochen:
        ZeigeOptionenseite();
        return false;
    case TTeilen::ZeitlimitGeaendert:
        Meldung(this,
                QStringLiteral("Du hast die Einstellungen der Stoppuhr verändert.\rDie Ergebnisse können deshalb "
                               "nicht als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."),
                UngueltigTitel, TBoxIcon::Fehler);
        return false;
    case TTeilen::TippsBenutzt:
        Meldung(this,
                QStringLiteral("Du hast während deiner Übung Tipps verwendet.\rDie Ergebnisse können deshalb nicht "
                               "als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."),
                UngueltigTitel, TBoxIcon::Fehler);
        return false;
    case TTeilen::Erlaubt:
        break;
    }
    // Ergebnistext has already told the pupil why there is no text.
    const std::optional<QString> text = Ergebnistext();
    if (!text)
        return false;
    TClipboard::current().setText(*text);
    // After an exam the notice stands on the end panel and the result counts as handed in; other
    // shared results get a box and leave the mark alone.
    if (FLauf->PruefungBeendet()) {
        FErgebnisAbgegeben = true;
        FUebung->Pruefungsende()->MeldeAbgabe(
            QStringLiteral("Dein Ergebnis ist in der Zwischenablage. Füge es jetzt ein (Strg+V), solange Quotaro "
                           "noch offen ist: Beim Schließen kann die Zwischenablage leer werden."));
        return true;
    }
    Meldung(this,
            QStringLiteral("Die erreichten Punkte wurden in die Zwischenablage kopiert.\rDu kannst diese "
                           "Informationen nun deinem Lehrer schicken."),
            TeilenTitel, TBoxIcon::Information);
    return true;
}

std::optional<QString> TTrainerfenster::Ergebnistext()
{
    const std::optional<QString> login = LoginName();
    if (!login) {
        Meldung(this, QStringLiteral("Der Benutzername konnte nicht gelesen werden.\rEs wurde nichts abgegeben."),
                TeilenTitel, TBoxIcon::Fehler);
        return std::nullopt;
    }
    return QString::fromStdString(FLauf->Ergebnistext(login->toStdString()));
}

void TTrainerfenster::KopiereErgebnis() { Teilen(); }

void TTrainerfenster::SpeichereErgebnis()
{
    if (!FLauf->PruefungBeendet() || !FLauf->CodePruefung())
        return;
    const std::optional<QString> text = Ergebnistext();
    if (!text)
        return;
    // The file carries the day the run started: begun at 23:50 and saved at 00:10, it keeps the
    // earlier date.
    const QString pfad = Ergebnisdatei(QDir::homePath(), QString::fromStdString(FLauf->CodePruefung()->Name),
                                       AlsQDateTime(FLauf->StartZeit()).date());
    const QString grund = SchreibeDatei(pfad, text->toUtf8());
    // A failed write leaves the mark unset, so closing still asks.
    if (!grund.isEmpty()) {
        Meldung(this, grund + QStringLiteral("\rKopiere das Ergebnis stattdessen."), TeilenTitel, TBoxIcon::Fehler);
        return;
    }
    FErgebnisAbgegeben = true;
    FUebung->Pruefungsende()->MeldeAbgabe(
        QStringLiteral("Gespeichert als %1. Gib diese Datei deiner Lehrkraft.").arg(QDir::toNativeSeparators(pfad)));
}

bool TTrainerfenster::ErgebnisVerlassen()
{
    if (!FLauf->CodePruefung() || !FLauf->PruefungBeendet() || FErgebnisAbgegeben || FVerlassenGefragt)
        return true;
    // Set before the box opens, so the question comes once: after a No the window stays, and the
    // next attempt to close goes through unasked.
    FVerlassenGefragt = true;
    return Meldung(this,
                   QStringLiteral("Du hast dein Ergebnis noch nicht abgegeben: Es ist weder kopiert noch als Datei "
                                  "gespeichert.\rWenn du Quotaro jetzt schließt, ist es verloren.\r\rTrotzdem "
                                  "schließen?"),
                   TeilenTitel, TBoxIcon::Warnung, TBoxKnoepfe::JaNein)
           == TBoxAntwort::Ja;
}

} // namespace quotaro
