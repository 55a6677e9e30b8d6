/*
 * Connects the stopwatch button, its menu of limits and the time bar with the exercise run in
 * FLauf. The run decides: a changed switch or limit is handed to it, and the TZeitlimitWechsel it
 * returns says whether the countdown is started or stopped here. A menu choice that flips the
 * switch goes on through the click handler, so hint, settings and focus are handled in one place.
 */
#include "Unit1.h"

#include "Countdown.h"
#include "UToggleImage.h"

#include <QActionGroup>
#include <QMenu>

#include <cmath>

namespace quotaro {

void TForm1::StarteCountdown()
{
    ZeitbalkenVorn->resize(0, ZeitbalkenVorn->height());
    Countdown->Start();
}

void TForm1::StoppeCountdown()
{
    Countdown->Stop();
    // While the run does not allow the switch, the button is left as it is.
    if (FLauf->ZeitschalterAktiv())
        ToggleImageZeit->setEnabled(true);
}

void TForm1::AktualisiereZeitbalken()
{
    // Measured against the full width of ZeitbalkenHinten: a value of 0.25 over 400 pixels gives a
    // front bar of 100.
    const int breite = static_cast<int>(std::lround(Countdown->GetPercentage() * ZeitbalkenHinten->width()));
    ZeitbalkenVorn->resize(breite, ZeitbalkenVorn->height());
}

void TForm1::ToggleImageZeitClick()
{
    const bool an = ToggleImageZeit->On();
    const TZeitlimitWechsel w = FLauf->SchalteZeitlimit(an);
    if (w.Starten)
        StarteCountdown();
    if (w.Stoppen) {
        StoppeCountdown();
        // StoppeCountdown leaves the bar where it stood, so switching off has to empty it here.
        ZeitbalkenVorn->resize(0, ZeitbalkenVorn->height());
    }
    ToggleImageZeit->setHint(ZeitlimitHinweis());
    MerkeEinstellungen();
    FokusAufEingabe();
}

void TForm1::ErzeugeZeitlimitMenue()
{
    MenueZeitlimit = new QMenu(this);
    MenueZeitlimit->setTitle(QStringLiteral("Zeitlimit"));
    auto* gruppe = new QActionGroup(MenueZeitlimit);
    const auto eintrag = [this, gruppe](const QString& Text, int Sekunden) {
        QAction* a = MenueZeitlimit->addAction(Text);
        a->setCheckable(true);
        // ZeigeZeitlimitMenue finds the entry to tick by this number; 0 stands for no limit.
        a->setData(Sekunden);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, Sekunden] { WaehleZeitlimit(Sekunden); });
    };
    eintrag(QStringLiteral("keine Zeitbeschränkung"), 0);
    MenueZeitlimit->addSeparator();
    for (int s = TUebungslauf::ZeitlimitMinimum; s <= TUebungslauf::ZeitlimitMaximum;
         s += TUebungslauf::ZeitlimitSchritt)
        eintrag(QString::number(s) + QStringLiteral(" s pro Aufgabe"), s);
    ToggleImageZeit->OnContextPopup = [this] { ZeigeZeitlimitMenue(); };
}

void TForm1::ZeigeZeitlimitMenue()
{
    if (!FLauf->ZeitschalterAktiv())
        return;
    const int gewaehlt = ToggleImageZeit->On() ? FLauf->SekundenProAufgabe() : 0;
    for (QAction* a : MenueZeitlimit->actions())
        if (a->isCheckable())
            a->setChecked(a->data().toInt() == gewaehlt);
    MenueZeitlimit->popup(ToggleImageZeit->mapToGlobal(QPoint(0, ToggleImageZeit->height())));
}

void TForm1::WaehleZeitlimit(int Sekunden)
{
    if (!FLauf->ZeitschalterAktiv())
        return;
    if (Sekunden > 0) {
        const TZeitlimitWechsel w = FLauf->SetzeSekundenProAufgabe(Sekunden);
        // Read back from the run, so the countdown follows the value held there; 30 becomes 30000.
        Countdown->SetTimeSpan(FLauf->SekundenProAufgabe() * 1000.0);
        if (w.Starten)
            StarteCountdown();
    }
    // Switching happens as a click on the stopwatch would do it.
    if (ToggleImageZeit->On() != (Sekunden > 0)) {
        // Set before the handler runs, because ToggleImageZeitClick reads On() to learn the new
        // state.
        ToggleImageZeit->SetOn(Sekunden > 0);
        ToggleImageZeitClick();
        return;
    }
    ToggleImageZeit->setHint(ZeitlimitHinweis());
    MerkeEinstellungen();
    FokusAufEingabe();
}

} // namespace quotaro
