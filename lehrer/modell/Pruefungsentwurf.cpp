/*
 * Turns a teacher's choices into an exam code: ErstellePruefung fills the fields, draws the seed
 * through NeueCodeSaat and hands back either the code's text or the reason it was refused.
 */
#include "lehrer/modell/Pruefungsentwurf.h"

#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisPruefung.h"

namespace quotaro {

std::uint64_t NeueCodeSaat(TZufall& Zufall)
{
    // Draws stay below 2^31; two of them fill the seed's bits.
    constexpr int Oben = PruefungSaatBits - 20;
    const auto hoch = static_cast<std::uint64_t>(Zufall.Unter(1 << Oben));
    const auto tief = static_cast<std::uint64_t>(Zufall.Unter(1 << 20));
    return hoch << 20 | tief;
}

TNeuePruefung ErstellePruefung(TZufall& Zufall, const TOptionen& Optionen, int Anzahl, int Sekunden, bool Varianten,
                               QDate Tag, const TPruefungsregeln& Regeln)
{
    TNeuePruefung p;
    p.Code.Optionen = Optionen;
    p.Code.Anzahl = Anzahl;
    p.Code.Sekunden = Sekunden;
    p.Code.Varianten = Varianten;
    p.Code.Tag = AlsTag(Tag);
    p.Code.Saat = NeueCodeSaat(Zufall);
    // Default rules leave Format and the seed as they are, so a plain code keeps its full seed;
    // one rule that differs is enough for format 1, whose seed is cut to its low
    // PruefungSaatBitsMitStunde bits.
    if (Regeln != TPruefungsregeln{}) {
        p.Code.Format = 1;
        p.Code.Saat &= (std::uint64_t{1} << PruefungSaatBitsMitStunde) - 1;
        p.Code.Rueckmeldung = Regeln.Rueckmeldung;
        p.Code.Formfehler = Regeln.Formfehler;
        p.Code.StundeBeginn = Regeln.StundeBeginn;
        p.Code.StundeDauer = Regeln.StundeDauer;
    }
    p.Fehler = QString::fromStdString(PruefungscodeFehler(p.Code));
    if (p.Fehler.isEmpty())
        p.Text = QString::fromStdString(PruefungscodeText(p.Code));
    return p;
}

} // namespace quotaro
