#pragma once

#include "lauf/Uebungslauf.h"

namespace quotaro {

// Stands in for a memory editor that changes a counter behind the run's back,
// and seeds the run's generator anew where a test replays from a fixed seed.
struct TLaufEingriff {
    static void SetzeRichtig(TUebungslauf& l, int Wert) { l.FAufgabenRichtig = Wert; }
    static void SetzeGesamt(TUebungslauf& l, int Wert) { l.FAufgabenGesamt = Wert; }
    static void Saeen(TUebungslauf& l, std::uint64_t Saat) { l.FZufall.Zufall = TZufall(Saat); }
};

} // namespace quotaro
