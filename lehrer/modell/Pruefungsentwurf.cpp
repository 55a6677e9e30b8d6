#include "Pruefungsentwurf.h"

#include "ErgebnisPruefung.h"
#include "Random.h"
#include "Zeitwandel.h"

namespace quotaro {

std::uint64_t NeueCodeSaat()
{
    // Checking results seeds the generator from their codes, so a new code
    // would follow from the last one checked; the clock makes it new.
    rnd::seedFromClock();
    // Random draws below 2^31; two of them fill the seed's bits.
    constexpr int Oben = PruefungSaatBits - 20;
    const auto hoch = static_cast<std::uint64_t>(rnd::Random(1 << Oben));
    const auto tief = static_cast<std::uint64_t>(rnd::Random(1 << 20));
    return hoch << 20 | tief;
}

TNeuePruefung ErstellePruefung(const TOptionen& Optionen, int Anzahl, int Sekunden, bool Varianten, QDate Tag)
{
    TNeuePruefung p;
    p.Code.Optionen = Optionen;
    p.Code.Anzahl = Anzahl;
    p.Code.Sekunden = Sekunden;
    p.Code.Varianten = Varianten;
    p.Code.Tag = AlsTag(Tag);
    p.Code.Saat = NeueCodeSaat();
    p.Fehler = QString::fromStdString(PruefungscodeFehler(p.Code));
    if (p.Fehler.isEmpty())
        p.Text = QString::fromStdString(PruefungscodeText(p.Code));
    return p;
}

} // namespace quotaro
