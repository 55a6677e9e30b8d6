#include "Unit1.h"

#include "Countdown.h"
#include "UToggleImage.h"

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
    if (!Pruefungsmodus)
        ToggleImageZeit->setEnabled(true);
}

void TForm1::AktualisiereZeitbalken()
{
    const int breite = static_cast<int>(std::lround(Countdown->GetPercentage() * ZeitbalkenHinten->width()));
    ZeitbalkenVorn->resize(breite, ZeitbalkenVorn->height());
}

void TForm1::ToggleImageZeitClick()
{
    // A change during the run is remembered: it blocks sharing until the
    // options page is entered again.
    const int aenderung = Zustand == Abfragezustand       ? AufgabenGesamt + 1
                          : Zustand == Auswertungszustand ? AufgabenGesamt
                                                          : 0;
    if (ToggleImageZeit->On()) {
        LastChangeTime = aenderung;
        if (!CountdownAktiviert) {
            CountdownAktiviert = true;
            if (Zustand == Abfragezustand)
                StarteCountdown();
        }
        ToggleImageZeit->setHint(QString::number(SekundenProAufgabe) + QStringLiteral(" s pro Aufgabe"));
    } else {
        if (!Pruefungsmodus) {
            LastChangeTime = aenderung;
            StoppeCountdown();
            ZeitbalkenVorn->resize(0, ZeitbalkenVorn->height());
            CountdownAktiviert = false;
        }
        ToggleImageZeit->setHint(QStringLiteral("keine Zeitbeschränkung"));
    }
    FokusAufEingabe();
}

} // namespace quotaro
