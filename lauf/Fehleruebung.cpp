/*
 * Poses wrongly answered problems again until each is answered right. The constructor queues those
 * that can be built and shown; Naechste then builds the front one without removing it, and
 * Beurteilt takes it off or moves it to the back. So Naechste gives the same problem until
 * Beurteilt is called.
 */
#include "lauf/Fehleruebung.h"

#include "exercises/ProzentPools.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace quotaro {

namespace {

// Far above any factor the generator draws, far below where texts of the
// numbers would grow unwieldy.
constexpr double GroessterFaktor = 1e6;

template <typename Tabelle> bool ZeileDa(const Tabelle& t, int Zaehler, int Nenner)
{
    return std::any_of(t.begin(), t.end(),
                       [&](const TBruchzeile& z) { return z.Zaehler == Zaehler && z.Nenner == Nenner; });
}

} // namespace

bool GleicheVorgabe(const TProzentVorgabe& a, const TProzentVorgabe& b)
{
    return a.Aufgabenart == b.Aufgabenart && a.Zaehler == b.Zaehler && a.Nenner == b.Nenner && a.Faktor == b.Faktor
           && a.Einheit == b.Einheit && a.Vorlage == b.Vorlage;
}

bool VorgabeMoeglich(const TProzentVorgabe& v)
{
    // The isfinite test is needed because NaN would pass both range comparisons.
    if (!IstKonkret(v.Aufgabenart) || !std::isfinite(v.Faktor) || v.Faktor <= 0 || v.Faktor > GroessterFaktor)
        return false;
    // The pair must equal a table row as it stands; fractions are not reduced before comparing.
    const bool zeile = IstUnter100(v.Aufgabenart) ? ZeileDa(BruchtabelleUnter100, v.Zaehler, v.Nenner)
                                                  : ZeileDa(BruchtabelleUeber100, v.Zaehler, v.Nenner);
    return zeile && ZiehbareEinheit(v.Einheit);
}

std::optional<TAufgabeProzent> StelleErneut(TAufgabenzufall& Z, const TGestellteAufgabe& a)
{
    if (!VorgabeMoeglich(a.Vorgabe))
        return std::nullopt;
    try {
        return TAufgabeProzent(Z, a.Vorgabe, a.Aufgabenstellung);
    } catch (const std::exception&) {
        // A template number the kind does not have.
        return std::nullopt;
    }
}

TFehleruebung::TFehleruebung(TAufgabenzufall& Z, const std::vector<TGestellteAufgabe>& Fehler,
                             const TDarstellbar& Darstellbar)
{
    for (const TGestellteAufgabe& a : Fehler) {
        // This exercise serves only as a trial. The queue keeps the numbers and words, from which
        // Naechste builds afresh.
        const std::optional<TAufgabeProzent> aufgabe = StelleErneut(Z, a);
        if (aufgabe && Darstellbar(*aufgabe))
            FSchlange.push_back(a);
        else
            ++FUebersprungen;
    }
}

std::optional<TAufgabeProzent> TFehleruebung::Naechste(TAufgabenzufall& Z) const
{
    return Fertig() ? std::nullopt : StelleErneut(Z, FSchlange.front());
}

void TFehleruebung::Beurteilt(bool Richtig)
{
    if (Fertig())
        return;
    // Moved out first, since pop_front destroys the element. If it was the last one and answered
    // wrong, it becomes the front again.
    TGestellteAufgabe a = std::move(FSchlange.front());
    FSchlange.pop_front();
    if (!Richtig)
        FSchlange.push_back(std::move(a));
}

} // namespace quotaro
