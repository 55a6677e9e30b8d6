#include "exercises/AufgabeProzent.h"
#include "support/Zahltext.h"

#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "exercises/ProzentTexte.h"
#include "exercises/Satzbausteine.h"
#include "exercises/Zahlhilfen.h"
#include "support/Errors.h"

#include <array>
#include <cmath>

namespace quotaro {
namespace {

constexpr int MaxVersuche = 11;

const TBruchzeile& ZieheBruchzeile(TAufgabenzufall& z, bool unter100)
{
    auto& pools = z.Pools;
    if (unter100)
        return BruchtabelleUnter100[static_cast<std::size_t>(pools.BruchringUnter100.get(z.Zufall))];
    return BruchtabelleUeber100[static_cast<std::size_t>(pools.BruchringUeber100.get(z.Zufall))];
}

std::string ZieheEinheit(TAufgabenzufall& z)
{
    auto& pools = z.Pools;
    const int q = pools.Groessenartring.get(z.Zufall);
    return pools.Einheitenringe[static_cast<std::size_t>(q)].get(z.Zufall);
}

// The plain kinds of a family and its four to and by kinds draw their
// templates from two separate rings.
TRandomRingInt& Vorlagenring(TProzentPools& pools, TAufgabenartProzent a)
{
    const std::array<TRandomRingInt*, 3> schlicht = {&pools.VorlagenringW, &pools.VorlagenringG, &pools.VorlagenringP};
    const std::array<TRandomRingInt*, 3> geaendert = {&pools.VorlagenringWau, &pools.VorlagenringGau,
                                                      &pools.VorlagenringPau};
    return *(IstSchlicht(a) ? schlicht : geaendert)[Familie(a)];
}

int AnzahlVorlagen(TAufgabenartProzent a)
{
    static constexpr int schlicht[] = {12, 13, 15};
    static constexpr int geaendert[] = {8, 8, 7};
    return IstSchlicht(a) ? schlicht[Familie(a)] : geaendert[Familie(a)];
}

// The rate's fraction as the kind reads it: reducing by a fraction leaves the rest.
int WirksamerZaehler(TAufgabenartProzent a, int Zaehler, int Nenner)
{
    return IstUmArt(a) && IstUnter100(a) ? Nenner - Zaehler : Zaehler;
}

std::string IstSind(double x) { return std::fabs(x - 1) < 1e-12 ? "ist" : "sind"; }

} // namespace

bool ZahlenAnnehmbar(double G, double W, double p, double k)
{
    return Unterscheiden(G, 100) && Unterscheiden(k, 1) && Unterscheiden(G, p) && Unterscheiden(W, p)
           && Unterscheiden(k, p);
}

TAufgabeProzent::TAufgabeProzent(TAufgabenzufall& Z, TAufgabenartProzent _SubTyp, std::int32_t _Level,
                                 std::int32_t _MaxLevel)
    : TAufgabe(_Level, _MaxLevel),
      FAufgabenart(_SubTyp)
{
    KonkretisiereMetaAufgabenart(Z, FAufgabenart);
    if (!IstKonkret(FAufgabenart))
        throw Exception("Error in TAufgabeProzent.create: unknown exercise kind "
                        + GanzzahlText(static_cast<int>(_SubTyp)));

    TProzentVorgabe v{FAufgabenart, 0, 0, 0, "", 0};
    const TBruchzeile& zeile = ZieheBruchzeile(Z, IstUnter100(FAufgabenart));
    v.Zaehler = zeile.Zaehler;
    v.Nenner = zeile.Nenner;
    v.Einheit = ZieheEinheit(Z);

    // The row and the unit stay; only k is drawn again until the numbers pass.
    const int z = WirksamerZaehler(FAufgabenart, zeile.Zaehler, zeile.Nenner);
    const double rate = static_cast<double>(z) / zeile.Nenner * 100;
    for (FVersuche = 1;; ++FVersuche) {
        v.Faktor = ZufallsZahl(Z.Zufall, 0, 2, zeile.MaxFaktor, true, 1, 3, 0, 0).Zahl;
        FZahlenAbgelehnt = !ZahlenAnnehmbar(zeile.Nenner * v.Faktor, z * v.Faktor, rate, v.Faktor);
        if (!FZahlenAbgelehnt || FVersuche == MaxVersuche)
            break;
    }
    v.Vorlage = Vorlagenring(Z.Pools, FAufgabenart).get(Z.Zufall);
    Baue(Z, v);
}

TAufgabeProzent::TAufgabeProzent(TAufgabenzufall& Z, const TProzentVorgabe& Vorgabe)
    : TAufgabe(1, 1),
      FAufgabenart(Vorgabe.Aufgabenart)
{
    const TAufgabenartProzent a = Vorgabe.Aufgabenart;
    const bool passend = IstKonkret(a) && Vorgabe.Nenner > 0 && Vorgabe.Zaehler > 0 && Vorgabe.Faktor > 0
                         && (IstUnter100(a) ? Vorgabe.Zaehler < Vorgabe.Nenner : Vorgabe.Zaehler > Vorgabe.Nenner)
                         && Vorgabe.Vorlage >= 1 && Vorgabe.Vorlage <= AnzahlVorlagen(a);
    if (!passend)
        throw Exception("Error in TAufgabeProzent: invalid numbers given");
    Baue(Z, Vorgabe);
}

void TAufgabeProzent::Baue(TAufgabenzufall& Z, const TProzentVorgabe& v)
{
    FVorgabe = v;
    FAufgabenart = v.Aufgabenart;
    const TFamilie familie = Familie(FAufgabenart);
    Nenner = v.Nenner;
    Zaehler = WirksamerZaehler(FAufgabenart, v.Zaehler, v.Nenner);
    Einheit = v.Einheit;
    Faktor = v.Faktor;
    G = Nenner * Faktor;
    W = Zaehler * Faktor;
    p = static_cast<double>(Zaehler) / Nenner * 100;

    switch (familie) {
    case fmW:
        LoesungEinheit = Einheit;
        LoesungZahl = W;
        break;
    case fmG:
        LoesungEinheit = Einheit;
        LoesungZahl = G;
        break;
    case fmP:
        LoesungEinheit = std::string("%");
        FLoesungBruchZulaessig = true;
        FLoesungEinheitVorgeschrieben = true;
        LoesungZahl = IstUmArt(FAufgabenart) ? std::fabs(p - 100) : p;
        break;
    }
    LoesungTexString = ZahlMitEinheitToTex(LoesungEinheit, LoesungZahl);

    if (familie == fmP)
        Kuerzung = BerechneKuerzungsplan(G, W);

    const auto teiler = static_cast<int>(ggT(Zaehler, Nenner));
    Zaehler /= teiler;
    Nenner /= teiler;

    BaueRatentexte();

    IstSindP = IstSind(p);
    IstSindG = IstSind(G);
    IstSindW = IstSind(W);

    GroessenartVonEinheit(Einheit, Groessenname, Genus);
    if (familie != fmG)
        GrundwertTex = ZahlMitEinheitToTex(Einheit, G);
    if (familie != fmW)
        ProzentwertTex = ZahlMitEinheitToTex(Einheit, W);

    if (familie == fmP) {
        if (!IstSchlicht(FAufgabenart))
            AufUm = IstAufArt(FAufgabenart) ? "auf" : "um";
    } else if (IstAufArt(FAufgabenart)) {
        AufUm = "\\text{ auf }" + ProzentsatzTex;
    } else if (IstUmArt(FAufgabenart)) {
        AufUm = "\\text{ um }" + AenderungTex;
    }

    Vorlage = v.Vorlage;
    switch (familie) {
    case fmW:
        FAufgabenstellung = ProzentwertAufgabenstellung(Z, *this);
        break;
    case fmG:
        FAufgabenstellung = GrundwertAufgabenstellung(Z, *this);
        break;
    case fmP:
        FAufgabenstellung = ProzentsatzAufgabenstellung(Z, *this);
        break;
    }
    FAufgabenstellung += TexBruchStrut;

    if (familie == fmW)
        EinTeilTex = ZahlMitEinheitToTex(Einheit, G / Nenner);
    else if (familie == fmG)
        EinTeilTex = ZahlMitEinheitToTex(Einheit, W / Zaehler);
    if (familie != fmP && Loesungsmethode() == lmDezimal)
        EinTeilProzentTex = Allgemein(p / Zaehler) + "\\:\\%";

    switch (familie) {
    case fmW:
        ProzentwertTippUndLoesungsweg(Z, *this);
        break;
    case fmG:
        GrundwertTippUndLoesungsweg(Z, *this);
        break;
    case fmP:
        ProzentsatzTippUndLoesungsweg(Z, *this);
        break;
    }
}

void TAufgabeProzent::BaueRatentexte()
{
    const bool familieP = Familie(FAufgabenart) == fmP;
    if (Nenner == 3 && Zaehler % 3 != 0) {
        // A repeating decimal: the digit under the bar is 3 or 6.
        const bool drei = Zaehler % 3 == 1;
        const std::string strich = drei ? ",\\overline{3}" : ",\\overline{6}";
        const auto t = static_cast<long long>(std::trunc(p));
        ProzentsatzTex = Zahl(t) + strich + "\\:\\%";
        if (p < 100)
            AenderungTex = drei ? "66,\\overline{6}\\:\\%" : "33,\\overline{3}\\:\\%";
        else
            AenderungTex = Zahl(static_cast<long long>(std::trunc(p - 100))) + strich + "\\:\\%";
        if (familieP) {
            DezimalTex = Zahl(static_cast<long long>(std::trunc(p / 100))) + strich;
            const bool um = IstUmArt(FAufgabenart);
            const long long ganz = um ? static_cast<long long>(std::trunc(p - 100)) : t;
            const std::string anfang = "\\\\[2em]{" + std::string(FarbeGrau) + "\\text{Schreibe ";
            if (um && IstUnter100(FAufgabenart))
                EingabeHinweis = anfang + (drei ? "66 2/3 % ins Eingabefeld.}}" : "33 1/3 % oder klicke rechts.}}");
            else
                EingabeHinweis = anfang + Zahl(ganz) + (drei ? " 1/3" : " 2/3") + " % ins Eingabefeld.}}";
        }
    } else {
        ProzentsatzTex = Allgemein(p) + "\\:\\%";
        AenderungTex = Allgemein(std::fabs(100 - p)) + "\\:\\%";
        if (familieP)
            DezimalTex = Allgemein(static_cast<double>(Zaehler) / Nenner);
    }
}

TLoesungsmethode TAufgabeProzent::Loesungsmethode() const
{
    if (IstUnter100(FAufgabenart) ? Zaehler == 1 : Nenner == 1)
        return lmEinSchritt;
    if (Nenner == 3 || ((Zaehler == 7 || Zaehler == 9) && Nenner == 8) || std::lround(p) == 175)
        return lmBruch;
    return lmDezimal;
}

std::string TAufgabeProzent::EinNominativ() const { return quotaro::EinNominativ(Groessenname, Genus); }
std::string TAufgabeProzent::EinesGenitiv() const { return quotaro::EinesGenitiv(Groessenname, Genus); }
std::string TAufgabeProzent::DerNominativ() const { return quotaro::DerNominativ(Groessenname, Genus); }
std::string TAufgabeProzent::DesGenitiv() const { return quotaro::DesGenitiv(Groessenname, Genus); }
std::string TAufgabeProzent::EinemDativ() const { return quotaro::EinemDativ(Groessenname, Genus); }
std::string TAufgabeProzent::DemDativ() const { return quotaro::DemDativ(Groessenname, Genus); }
std::string TAufgabeProzent::DenAkkusativ() const { return quotaro::DenAkkusativ(Groessenname, Genus); }
std::string TAufgabeProzent::WelcherNominativ() const { return quotaro::WelcherNominativ(Groessenname, Genus); }
std::string TAufgabeProzent::WelchemDativ() const { return quotaro::WelchemDativ(Groessenname, Genus); }
std::string TAufgabeProzent::WelchenAkkusativ() const { return quotaro::WelchenAkkusativ(Groessenname, Genus); }
std::string TAufgabeProzent::DiesenAkkusativ() const { return quotaro::DiesenAkkusativ(Genus); }
std::string TAufgabeProzent::ErPronomen() const { return quotaro::ErPronomen(Genus); }
std::string TAufgabeProzent::IhnPronomen() const { return quotaro::IhnPronomen(Genus); }

} // namespace quotaro
