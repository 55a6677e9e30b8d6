#include "live/Zeilenpuffer.h"

namespace quotaro {

bool TZeilenpuffer::Lies(QIODevice& Geraet)
{
    while (!FUebergross && Geraet.bytesAvailable() > 0) {
        // Never more than one line beyond what is held, whatever the peer sends.
        const QByteArray neu = Geraet.read(FMax + 1);
        if (neu.isEmpty())
            break;
        FDaten += neu;
        const qsizetype letzte = FDaten.lastIndexOf('\n');
        const qsizetype offen = letzte < 0 ? FDaten.size() : FDaten.size() - letzte - 1;
        if (offen > FMax)
            FUebergross = true;
        // Whole lines waiting are bounded too; NaechsteZeile checks each.
        if (FDaten.size() > 64 * (FMax + 1))
            FUebergross = true;
    }
    return !FUebergross;
}

std::optional<QByteArray> TZeilenpuffer::NaechsteZeile()
{
    const qsizetype ende = FDaten.indexOf('\n');
    if (ende < 0)
        return std::nullopt;
    if (ende > FMax) {
        FUebergross = true;
        FDaten.clear();
        return std::nullopt;
    }
    QByteArray zeile = FDaten.left(ende);
    FDaten.remove(0, ende + 1);
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    return zeile;
}

} // namespace quotaro
