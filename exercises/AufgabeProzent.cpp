/*
 * Builds a percent exercise from a fraction, a multiplier k, a unit and a template number, which
 * one constructor draws and the other is given. With the fraction as the kind reads it, G is the
 * denominator times k and W the numerator times k. Both constructors end in Baue, which computes
 * the numbers, then the value texts, then problem, tip and solution path, each step reading what
 * the earlier ones stored. The draws share the random source and rings in TAufgabenzufall, so
 * changing their order or number changes the exercises that follow from the same state.
 */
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

// Limits the draws of k; the numbers of the last attempt are kept even when they are rejected.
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
    // Two draws: the first picks the kind of quantity, whose number then selects the ring that
    // yields the unit.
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
    // Familie(a) serves as the index, so both arrays must list the rings in the order W, G, P;
    // AnzahlVorlagen relies on the same order.
    return *(IstSchlicht(a) ? schlicht : geaendert)[Familie(a)];
}

int AnzahlVorlagen(TAufgabenartProzent a)
{
    // Templates are numbered from 1, so a plain W kind takes 1 to 12. The constructor for given
    // numbers checks against these counts, which must grow with the templates.
    static constexpr int schlicht[] = {12, 13, 15};
    static constexpr int geaendert[] = {8, 8, 7};
    return IstSchlicht(a) ? schlicht[Familie(a)] : geaendert[Familie(a)];
}

// The rate's fraction as the kind reads it: reducing by a fraction leaves the rest.
int WirksamerZaehler(TAufgabenartProzent a, int Zaehler, int Nenner)
{
    // Reducing by 1/4 leaves 4 - 1 = 3 quarters, so the rate is 75 %.
    return IstUmArt(a) && IstUnter100(a) ? Nenner - Zaehler : Zaehler;
}

std::string IstSind(double x) { return std::fabs(x - 1) < 1e-12 ? "ist" : "sind"; }

// The rate and the change in percent, and for P the rate as a decimal and
// the hint how to type a repeating one.
void BaueRatentexte(TWerttexte& t, const TAufgabeProzent& a)
{
    const bool familieP = Familie(a.Aufgabenart()) == fmP;
    const int zaehler = a.Zaehler();
    const double p = a.Prozentsatz();
    // Works on the reduced fraction, so BaueZahlen must have run; then every rate in thirds has
    // the denominator 3.
    if (a.Nenner() == 3 && zaehler % 3 != 0) {
        // A repeating decimal: the digit under the bar is 3 or 6.
        const bool drei = zaehler % 3 == 1;
        // For 4/3 the rate is 133.33..., the remainder is 1 and the text reads 133 with a barred
        // 3.
        const std::string strich = drei ? ",\\overline{3}" : ",\\overline{6}";
        const auto ganz = static_cast<long long>(std::trunc(p));
        t.ProzentsatzTex = Zahl(ganz) + strich + "\\:\\%";
        // Below 100 the change is what is missing from 100, so the barred digit swaps: 1/3 leaves
        // 66.66... and 2/3 leaves 33.33... Above 100 the digit stays: 133.33... is a change of
        // 33.33...
        if (p < 100)
            t.AenderungTex = drei ? "66,\\overline{6}\\:\\%" : "33,\\overline{3}\\:\\%";
        else
            t.AenderungTex = Zahl(static_cast<long long>(std::trunc(p - 100))) + strich + "\\:\\%";
        if (familieP) {
            t.DezimalTex = Zahl(static_cast<long long>(std::trunc(p / 100))) + strich;
            const bool um = IstUmArt(a.Aufgabenart());
            // The kinds that ask for the change have to be told the change and not the rate: for
            // 4/3 that is "33 1/3" instead of "133 1/3".
            const long long getippt = um ? static_cast<long long>(std::trunc(p - 100)) : ganz;
            const std::string anfang = "\\\\[2em]{" + std::string(FarbeGrau) + "\\text{Schreibe ";
            if (um && IstUnter100(a.Aufgabenart()))
                t.EingabeHinweis = anfang + (drei ? "66 2/3 % ins Eingabefeld.}}" : "33 1/3 % oder klicke rechts.}}");
            else
                t.EingabeHinweis = anfang + Zahl(getippt) + (drei ? " 1/3" : " 2/3") + " % ins Eingabefeld.}}";
        }
    } else {
        t.ProzentsatzTex = Allgemein(p) + "\\:\\%";
        // The rate may lie on either side of 100: 75 and 125 both give a change of 25.
        t.AenderungTex = Allgemein(std::fabs(100 - p)) + "\\:\\%";
        if (familieP)
            t.DezimalTex = Allgemein(static_cast<double>(zaehler) / a.Nenner());
    }
}

std::string AufUm(const TWerttexte& t, TAufgabenartProzent a)
{
    // In the P family the rate is what is asked, so only the bare word is given and no number.
    if (Familie(a) == fmP)
        return IstSchlicht(a) ? "" : IstAufArt(a) ? "auf" : "um";
    if (IstAufArt(a))
        return "\\text{ auf }" + t.ProzentsatzTex;
    if (IstUmArt(a))
        return "\\text{ um }" + t.AenderungTex;
    return {};
}

TWerttexte BaueWerttexte(const TAufgabeProzent& a)
{
    TWerttexte t;
    // Must precede AufUm below, which reads the rate and change texts from t.
    BaueRatentexte(t, a);
    const TFamilie familie = Familie(a.Aufgabenart());
    const double G = a.Grundwert();
    const double W = a.Prozentwert();
    t.IstSindP = IstSind(a.Prozentsatz());
    t.IstSindG = IstSind(G);
    t.IstSindW = IstSind(W);
    GroessenartVonEinheit(a.Einheit(), t.Groessenname, t.Genus);
    // The value a family asks for stays empty: the base in G and, below, the percentage value in
    // W.
    if (familie != fmG)
        t.GrundwertTex = ZahlMitEinheitToTex(a.Einheit(), G);
    if (familie != fmW)
        t.ProzentwertTex = ZahlMitEinheitToTex(a.Einheit(), W);
    t.AufUm = AufUm(t, a.Aufgabenart());
    // Both ways give the same part. For 6/8 with k = 10, G is 80, W is 60 and the reduced fraction
    // is 3/4, so 80 / 4 and 60 / 3 are both 20.
    if (familie == fmW)
        t.EinTeilTex = ZahlMitEinheitToTex(a.Einheit(), G / a.Nenner());
    else if (familie == fmG)
        t.EinTeilTex = ZahlMitEinheitToTex(a.Einheit(), W / a.Zaehler());
    if (familie != fmP && a.Loesungsmethode() == lmDezimal)
        t.EinTeilProzentTex = Allgemein(a.Prozentsatz() / a.Zaehler()) + "\\:\\%";
    return t;
}

} // namespace

bool ZahlenAnnehmbar(double G, double W, double p, double k)
{
    // With G = 100 the percentage value and the rate would be the same number.
    return Unterscheiden(G, 100) && Unterscheiden(k, 1) && Unterscheiden(G, p) && Unterscheiden(W, p)
           && Unterscheiden(k, p);
}

TAufgabeProzent::TAufgabeProzent(TAufgabenzufall& Z, TAufgabenartProzent Art)
    : FVorgabe{Art, 0, 0, 0, "", 0}
{
    // Replaces a meta kind by a concrete one in FVorgabe itself, so everything below reads the
    // kind from there; only the error message still names the Art passed in.
    KonkretisiereMetaAufgabenart(Z, FVorgabe.Aufgabenart);
    const TAufgabenartProzent a = FVorgabe.Aufgabenart;
    if (!IstKonkret(a))
        throw Exception("Error in TAufgabeProzent.create: unknown exercise kind "
                        + GanzzahlText(static_cast<int>(Art)));

    const TBruchzeile& zeile = ZieheBruchzeile(Z, IstUnter100(a));
    // The row is stored as drawn, not with WirksamerZaehler applied, because BaueZahlen applies
    // it; doing it twice would turn 1/4 into 3/4 and back.
    FVorgabe.Zaehler = zeile.Zaehler;
    FVorgabe.Nenner = zeile.Nenner;
    FVorgabe.Einheit = ZieheEinheit(Z);

    // The row and the unit stay; only k is drawn again until the numbers pass.
    const int z = WirksamerZaehler(a, zeile.Zaehler, zeile.Nenner);
    const double rate = static_cast<double>(z) / zeile.Nenner * 100;
    for (FVersuche = 1;; ++FVersuche) {
        FVorgabe.Faktor = ZufallsZahl(Z.Zufall, 0, 2, zeile.MaxFaktor, true, 1, 3, 0, 0).Zahl;
        FZahlenAbgelehnt = !ZahlenAnnehmbar(zeile.Nenner * FVorgabe.Faktor, z * FVorgabe.Faktor, rate, FVorgabe.Faktor);
        if (!FZahlenAbgelehnt || FVersuche == MaxVersuche)
            break;
    }
    FVorgabe.Vorlage = Vorlagenring(Z.Pools, a).get(Z.Zufall);
    Baue(Z, {});
}

// No numbers are drawn here, so Versuche stays 0 and ZahlenAbgelehnt stays false.
TAufgabeProzent::TAufgabeProzent(TAufgabenzufall& Z, const TProzentVorgabe& Vorgabe, std::string_view Aufgabenstellung)
    : FVorgabe(Vorgabe)
{
    const TAufgabenartProzent a = Vorgabe.Aufgabenart;
    // The strict comparisons rule out a rate of exactly 100 % and keep Nenner - Zaehler above zero
    // for the kinds that reduce by a fraction.
    const bool passend = IstKonkret(a) && Vorgabe.Nenner > 0 && Vorgabe.Zaehler > 0 && Vorgabe.Faktor > 0
                         && (IstUnter100(a) ? Vorgabe.Zaehler < Vorgabe.Nenner : Vorgabe.Zaehler > Vorgabe.Nenner)
                         && Vorgabe.Vorlage >= 1 && Vorgabe.Vorlage <= AnzahlVorlagen(a);
    if (!passend)
        throw Exception("Error in TAufgabeProzent: invalid numbers given");
    Baue(Z, Aufgabenstellung);
}

void TAufgabeProzent::Baue(TAufgabenzufall& Z, std::string_view Aufgabenstellung)
{
    BaueZahlen();
    FWerttexte = BaueWerttexte(*this);
    BaueTexte(Z, Aufgabenstellung);
}

void TAufgabeProzent::BaueZahlen()
{
    const TAufgabenartProzent a = Aufgabenart();
    FNenner = FVorgabe.Nenner;
    FZaehler = WirksamerZaehler(a, FVorgabe.Zaehler, FVorgabe.Nenner);
    // Base and percentage value need the fraction before it is reduced at the end of this method:
    // 6/8 with k = 10 is 80 and 60, whereas 3/4 would give 40 and 30.
    FGrundwert = FNenner * Faktor();
    FProzentwert = FZaehler * Faktor();
    FProzentsatz = static_cast<double>(FZaehler) / FNenner * 100;

    switch (Familie(a)) {
    case fmW:
        FLoesung = {FProzentwert, Einheit(), "", false};
        break;
    case fmG:
        FLoesung = {FGrundwert, Einheit(), "", false};
        break;
    case fmP:
        // The kinds that name the change expect the distance from 100, so a rate of 75 has the
        // answer 25. The unit is always "%" here, not the one drawn.
        FLoesung = {IstUmArt(a) ? std::fabs(FProzentsatz - 100) : FProzentsatz, "%", "", true};
        FKuerzung = BerechneKuerzungsplan(FGrundwert, FProzentwert);
        // Tip and path explain the word "davon" of the templates that say it.
        FDavonSatz = IstSchlicht(a) && Vorlage() >= Kuerzweg.DavonAb;
        break;
    }
    // Stands after the switch because it needs the number and unit that each family sets there.
    FLoesung.LoesungTex = ZahlMitEinheitToTex(FLoesung.LoesungEinheit, FLoesung.LoesungZahl);

    const auto teiler = static_cast<int>(ggT(FZaehler, FNenner));
    FZaehler /= teiler;
    FNenner /= teiler;
}

void TAufgabeProzent::BaueTexte(TAufgabenzufall& Z, std::string_view Aufgabenstellung)
{
    // The problem's words are drawn even when they are given, so that tip
    // and path draw their synonyms as when the problem was first posed.
    FAufgabenstellung = ProzentAufgabenstellung(Z, *this);
    // Given words replace the drawn ones as they are; the strut is appended only to a freshly
    // drawn text.
    if (!Aufgabenstellung.empty())
        FAufgabenstellung = Aufgabenstellung;
    else
        FAufgabenstellung += TexBruchStrut;
    TTippUndLoesungsweg weg = ProzentTippUndLoesungsweg(Z, *this);
    FTipp = std::move(weg.Tipp);
    FLoesungsweg = std::move(weg.Loesungsweg);
}

TLoesungsmethode TAufgabeProzent::Loesungsmethode() const
{
    // One step is enough when a single division or multiplication leads from G to W or back: 1/4
    // is a division by 4, 3/1 a multiplication by 3.
    if (IstUnter100(Aufgabenart()) ? FZaehler == 1 : FNenner == 1)
        return lmEinSchritt;
    // Thirds, 7/8, 9/8 and 7/4 are worked as fractions; 7/4 is recognised by its rate of 175,
    // rounded because the rate is a double. Others, such as 3/4, go by the decimal way.
    if (FNenner == 3 || ((FZaehler == 7 || FZaehler == 9) && FNenner == 8) || std::lround(FProzentsatz) == 175)
        return lmBruch;
    return lmDezimal;
}

} // namespace quotaro
