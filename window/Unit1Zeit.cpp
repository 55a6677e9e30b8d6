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
    if (FLauf->ZeitschalterAktiv())
        ToggleImageZeit->setEnabled(true);
}

void TForm1::AktualisiereZeitbalken()
{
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
        ZeitbalkenVorn->resize(0, ZeitbalkenVorn->height());
    }
    ToggleImageZeit->setHint(ZeitlimitHinweis());
    FokusAufEingabe();
}

} // namespace quotaro
