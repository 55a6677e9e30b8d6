#include "lehrer/modell/Notenschluessel.h"

#include "support/Zahltext.h"

namespace quotaro {

QString NotenschluesselFehler(const TNotenschluessel& s)
{
    for (std::size_t i = 0; i < s.Schwellen.size(); ++i) {
        const int note = static_cast<int>(i) + 1;
        if (s.Schwellen[i] < 0 || s.Schwellen[i] > 100)
            return QStringLiteral("Die Grenze für die Note %1 muss zwischen 0 und 100 % liegen.").arg(note);
        if (i > 0 && s.Schwellen[i] >= s.Schwellen[i - 1])
            return QStringLiteral("Die Grenze für die Note %1 muss unter der für die Note %2 liegen (%3 %).")
                .arg(note)
                .arg(note - 1)
                .arg(s.Schwellen[i - 1]);
    }
    return {};
}

int Note(const TNotenschluessel& s, int richtig, int gesamt)
{
    if (gesamt <= 0)
        return 0;
    for (std::size_t i = 0; i < s.Schwellen.size(); ++i)
        if (100LL * richtig >= static_cast<long long>(s.Schwellen[i]) * gesamt)
            return static_cast<int>(i) + 1;
    return 6;
}

QString ProzentMitKomma(int richtig, int gesamt)
{
    if (gesamt <= 0)
        return {};
    const long long zehntel = (2000LL * richtig + gesamt) / (2LL * gesamt);
    return QString::fromStdString(GanzzahlText(zehntel / 10) + "," + GanzzahlText(zehntel % 10));
}

} // namespace quotaro
