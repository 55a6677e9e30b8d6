#pragma once

#include "Uebungslauf.h"

namespace quotaro {

// Stands in for a memory editor that changes a counter behind the run's back.
struct TLaufEingriff {
    static void SetzeRichtig(TUebungslauf& l, int Wert) { l.FAufgabenRichtig = Wert; }
    static void SetzeGesamt(TUebungslauf& l, int Wert) { l.FAufgabenGesamt = Wert; }
};

} // namespace quotaro
