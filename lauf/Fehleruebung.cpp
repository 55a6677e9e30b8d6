#include "Fehleruebung.h"

#include "ProzentPools.h"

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

// One of the units the generator draws.
bool EinheitBekannt(const std::string& Einheit)
{
    for (const TRandomRing<std::string>& ring : ProzentPools().Einheitenringe)
        for (int i = 0; i < ring.Count(); ++i)
            if (ring.getElementAt(i) == Einheit)
                return true;
    return false;
}

} // namespace

bool GleicheVorgabe(const TProzentVorgabe& a, const TProzentVorgabe& b)
{
    return a.Aufgabenart == b.Aufgabenart && a.Zaehler == b.Zaehler && a.Nenner == b.Nenner && a.Faktor == b.Faktor
           && a.Einheit == b.Einheit && a.Vorlage == b.Vorlage;
}

bool VorgabeMoeglich(const TProzentVorgabe& v)
{
    if (!IstKonkret(v.Aufgabenart) || !std::isfinite(v.Faktor) || v.Faktor <= 0 || v.Faktor > GroessterFaktor)
        return false;
    const bool zeile = IstUnter100(v.Aufgabenart) ? ZeileDa(BruchtabelleUnter100, v.Zaehler, v.Nenner)
                                                  : ZeileDa(BruchtabelleUeber100, v.Zaehler, v.Nenner);
    return zeile && EinheitBekannt(v.Einheit);
}

std::unique_ptr<TAufgabeProzent> StelleErneut(const TGestellteAufgabe& a)
{
    if (!VorgabeMoeglich(a.Vorgabe))
        return nullptr;
    std::unique_ptr<TAufgabeProzent> aufgabe;
    try {
        aufgabe = std::make_unique<TAufgabeProzent>(a.Vorgabe);
    } catch (const std::exception&) {
        // A template number the kind does not have.
        return nullptr;
    }
    if (!a.Aufgabenstellung.empty())
        aufgabe->FAufgabenstellung = a.Aufgabenstellung;
    return aufgabe;
}

TFehleruebung::TFehleruebung(const std::vector<TGestellteAufgabe>& Fehler, const TDarstellbar& Darstellbar)
{
    for (const TGestellteAufgabe& a : Fehler) {
        const std::unique_ptr<TAufgabeProzent> aufgabe = StelleErneut(a);
        if (aufgabe && Darstellbar(*aufgabe))
            FSchlange.push_back(a);
        else
            ++FUebersprungen;
    }
}

std::unique_ptr<TAufgabeProzent> TFehleruebung::Naechste() const
{
    return Fertig() ? nullptr : StelleErneut(FSchlange.front());
}

void TFehleruebung::Beurteilt(bool Richtig)
{
    if (Fertig())
        return;
    TGestellteAufgabe a = std::move(FSchlange.front());
    FSchlange.pop_front();
    if (!Richtig)
        FSchlange.push_back(std::move(a));
}

} // namespace quotaro
