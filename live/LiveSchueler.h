#pragma once

#include "pruefung/Pruefungsaufgaben.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quotaro {

// One answer as the desk received it and judged it again.
struct TLiveAntwort {
    QString Text;         // as the pupil typed it
    bool Richtig = false; // by the desk's own judging
    qint64 NachMs = 0;    // the desk's monotonic time since the start
};

// One pupil's exam as the desk collects it live: what arrived, judged on
// the problems the desk drew itself from code and name, and timed by the
// desk's clock. What the trainer thinks of its answers is never asked.
struct TLiveSchueler {
    enum class TStand { Laeuft, Fertig, VerbindungVerloren, ZweiterVersuch };
    QString Name;           // cleaned, as shown
    std::string Schluessel; // the normalised name: one attempt per name and exam
    QString Code;           // the code the pupil started with (a sibling's for extra time)
    QString Pruefung;       // the main code of its exam
    QString Sitzung, Login, Version;
    TStand Stand = TStand::Laeuft;
    int Anzahl = 0;
    std::vector<TLiveAntwort> Antworten;
    QDateTime Beginn; // the desk's wall clock
    qint64 BeginnMs = 0;
    std::optional<qint64> EndeMs;
    qint64 NaechsteFolge = 2;
    int Verbindungen = 0; // connections of its session now open
    TPruefungsaufgaben Aufgaben;

    int Richtig() const;
    // "begonnen", "3 von 10 beantwortet", "fertig, live empfangen",
    // "Verbindung verloren (3 von 10 beantwortet)", "2. Versuch (abgelehnt)".
    QString StandText() const;
    // The time it took so far, or in all, by the desk's clock.
    qint64 DauerMs(qint64 JetztMs) const;
};

} // namespace quotaro
