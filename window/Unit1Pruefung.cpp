#include "Unit1.h"

#include "Benutzer.h"
#include "Clipboard.h"
#include "Clock.h"
#include "MessageBox.h"
#include "PassOverImage.h"
#include "UToggleImage.h"

#include <QStackedWidget>

namespace quotaro {

namespace {

const QString PruefungsmodusTitel = QStringLiteral("Prüfungsmodus");
const QString UngueltigTitel = QStringLiteral("Ungültige Prüfung");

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
    if (antwort != TBoxAntwort::Ja)
        return;
    const bool neuerLauf = FLauf->StartePruefungsmodus(TClock::current().now());
    ImageExit->hide();
    ImageExam->show();
    ImageBack->setVisible(FLauf->ZurueckSichtbar());
    ImageLogo->setVisible(FLauf->LogoSichtbar());
    ToggleImageZeit->setEnabled(FLauf->ZeitschalterAktiv());
    ToggleTipp->setVisible(FLauf->TippSichtbar());
    ToggleTipp->setEnabled(FLauf->TippAktiv());
    ToggleTipp->setHint(TippHinweis());
    Zentrieren();
    TabOptions->setEnabled(FLauf->OptionenAktiv());
    if (neuerLauf)
        ZeigeAufgabe();
    FokusAufEingabe();
}

void TForm1::ImageShareClick()
{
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
