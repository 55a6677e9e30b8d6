#include "Unit1.h"

#include "Benutzer.h"
#include "Clipboard.h"
#include "ErgebnisText.h"
#include "MessageBox.h"
#include "PassOverImage.h"
#include "UAufgabenProzent.h"
#include "UToggleImage.h"

#include <QStackedWidget>

namespace quotaro {

namespace {

const QString PruefungsmodusTitel = QStringLiteral("Prüfungsmodus");
const QString UngueltigTitel = QStringLiteral("Ungültige Prüfung");

} // namespace

void TForm1::ImageExitContextPopup()
{
    if (Pruefungsmodus || Zustand == Vorbereitungszustand)
        return;
    if (!UebungsartGewaehlt()) {
        Meldung(this, QStringLiteral("Bitte wähle zunächst eine Übungsart,\rbevor du den Prüfungsmodus startest!"),
                PruefungsmodusTitel, TBoxIcon::Warnung);
        return;
    }
    const TBoxAntwort antwort = Meldung(
        this,
        QStringLiteral("Im Prüfungsmodus werden deine aktuellen Einstellungen\reingefroren und das Schließen des "
                       "Programms verhindert.\rDas Beenden ist nur noch über den Task Manager möglich.\r\rSoll "
                       "wirklich der Prüfungsmodus gestartet werden?"),
        PruefungsmodusTitel, TBoxIcon::Warnung, TBoxKnoepfe::JaNein);
    if (antwort != TBoxAntwort::Ja)
        return;
    Pruefungsmodus = true;
    ImageExit->hide();
    ImageExam->show();
    ImageBack->hide();
    ImageLogo->show();
    ToggleImageZeit->setEnabled(false);
    const bool laeuft = Zustand == Abfragezustand || Zustand == Auswertungszustand;
    // A used tip stays lit; no tip is offered any more.
    ToggleTipp->setVisible(laeuft && AktuelleAufgabe && AktuelleAufgabe->FTippWurdeBenutzt);
    ToggleTipp->setEnabled(false);
    Zentrieren();
    TabOptions->setEnabled(false);
    FokusAufEingabe();
}

void TForm1::ImageShareClick()
{
    if (AufgabenGesamt <= 0)
        return;
    if (!ZaehlerGeprueft())
        return;
    if (LastChangeTime > 0) {
        Meldung(this,
                QStringLiteral("Du hast die Einstellungen der Stoppuhr verändert.\rDie Ergebnisse können deshalb "
                               "nicht als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."),
                UngueltigTitel, TBoxIcon::Fehler);
        return;
    }
    if (AnzahlTippsBenutzt > 0) {
        Meldung(this,
                QStringLiteral("Du hast während deiner Übung Tipps verwendet.\rDie Ergebnisse können deshalb nicht "
                               "als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."),
                UngueltigTitel, TBoxIcon::Fehler);
        return;
    }
    const std::optional<QString> login = LoginName();
    if (!login) {
        Meldung(this, QStringLiteral("Der Benutzername konnte nicht gelesen werden.\rEs wurde nichts kopiert."),
                QStringLiteral("Prüfungsergebnis teilen"), TBoxIcon::Fehler);
        return;
    }
    TErgebnis e;
    e.Version = VERSION;
    e.Benutzer = BenutzernameBereinigen(*login);
    const TOptionen o = Optionen();
    const std::pair<bool, char> buchstaben[] = {{o.W, 'W'},    {o.G, 'G'},  {o.P, 'P'},
                                                {o.Down, 'L'}, {o.Up, 'H'}, {o.Um, 'U'}};
    for (auto [an, buchstabe] : buchstaben)
        if (an)
            e.Optionen += QLatin1Char(buchstabe);
    e.ZeitlimitAktiv = CountdownAktiviert;
    e.SekundenProAufgabe = SekundenProAufgabe;
    e.StartZeit = StartZeit;
    e.EndZeit = EndZeit;
    e.AufgabenRichtig = AufgabenRichtig;
    e.AufgabenGesamt = AufgabenGesamt;
    TClipboard::current().setText(ErgebnisText(e));
    Meldung(this,
            QStringLiteral("Die erreichten Punkte wurden in die Zwischenablage kopiert.\rDu kannst diese "
                           "Informationen nun deinem Lehrer schicken."),
            QStringLiteral("Prüfungsergebnis teilen"), TBoxIcon::Information);
}

} // namespace quotaro
