/*
 * Works out the score, the status text and the time taken from the stored record at each call, so
 * no second copy has to be kept in step.
 */
#include "live/LiveSchueler.h"

#include <algorithm>

namespace quotaro {

int TLiveSchueler::Richtig() const
{
    return static_cast<int>(
        std::count_if(Antworten.begin(), Antworten.end(), [](const TLiveAntwort& a) { return a.Richtig; }));
}

QString TLiveSchueler::StandText() const
{
    const QString beantwortet =
        QStringLiteral("%1 von %2 beantwortet").arg(QString::number(Antworten.size()), QString::number(Anzahl));
    switch (Stand) {
    case TStand::ZweiterVersuch:
        return QStringLiteral("2. Versuch (abgelehnt)");
    case TStand::Fertig:
        return QStringLiteral("fertig, live empfangen");
    case TStand::VerbindungVerloren:
        return QStringLiteral("Verbindung verloren (%1)").arg(beantwortet);
    case TStand::Laeuft:
        break;
    }
    return Antworten.empty() ? QStringLiteral("begonnen") : beantwortet;
}

qint64 TLiveSchueler::DauerMs(qint64 JetztMs) const
{
    if (Stand == TStand::ZweiterVersuch)
        return 0;
    // JetztMs must come from the same monotonic clock as BeginnMs: begun at 1000 and asked at
    // 61000 gives 60000, until EndeMs fixes the value.
    return std::max<qint64>(0, EndeMs.value_or(JetztMs) - BeginnMs);
}

} // namespace quotaro
