#include "exercises/ProzentTexte.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "exercises/Textvorlage.h"
#include "support/Errors.h"

#include <cmath>

namespace quotaro {
namespace {

constexpr TTextteil gemeinsameTeile[] = {
    {"die_gegeben",
     {R"(\text{Die }{<farbe_gegeben><gegeben>}\text{ geben den }{<farbe_gegeben>\text{<gegeben_name>}}\text{ an.})"}},
    {"aendern", {"verringern", "erhöhen"}},
};

// Which families have a value: the others leave it empty or have no use for it.
enum : unsigned { InW = 1u << fmW, InG = 1u << fmG, InP = 1u << fmP, InAllen = InW | InG | InP };

struct TWert {
    std::string_view Name;
    unsigned Familien;
    std::string (*Wert)(const TAufgabeProzent&, TAufgabenzufall&);
};

using A = const TAufgabeProzent&;
using Z = TAufgabenzufall&;

// The values of an exercise that its texts name. The synonym pickers draw
// their next word each time a text names them.
constexpr TWert werte[] = {
    // Numbers and quantities, as formula texts.
    {"prozentsatz", InAllen, [](A a, Z) { return a.ProzentsatzTex; }},
    {"aenderung", InAllen, [](A a, Z) { return a.AenderungTex; }},
    {"aufum", InAllen, [](A a, Z) { return a.AufUm; }}, // W, G: "\text{ auf }" and the rate; P: "auf" or "um"
    {"grundwert", InW | InP, [](A a, Z) { return a.GrundwertTex; }},
    {"prozentwert", InG | InP, [](A a, Z) { return a.ProzentwertTex; }},
    {"loesung", InAllen, [](A a, Z) { return a.LoesungTexString; }},
    {"ein_teil", InW | InG, [](A a, Z) { return a.EinTeilTex; }},
    {"ein_teil_prozent", InW | InG, [](A a, Z) { return a.EinTeilProzentTex; }},
    {"dezimal", InP, [](A a, Z) { return a.DezimalTex; }},
    {"eingabehinweis", InP, [](A a, Z) { return a.EingabeHinweis; }},
    // The rate's fraction, reduced.
    {"zaehler", InAllen, [](A a, Z) { return Zahl(a.Zaehler); }},
    {"nenner", InAllen, [](A a, Z) { return Zahl(a.Nenner); }},
    {"nenner_minus_zaehler", InAllen, [](A a, Z) { return Zahl(a.Nenner - a.Zaehler); }},
    {"zaehler_minus_nenner", InAllen, [](A a, Z) { return Zahl(a.Zaehler - a.Nenner); }},
    // The fraction W / G of P and its reductions (Kuerzungsplan.h).
    {"w", InAllen, [](A a, Z) { return Allgemein(a.W); }},
    {"g", InAllen, [](A a, Z) { return Allgemein(a.G); }},
    {"zehnerfaktor", InP, [](A a, Z) { return Zahl(a.Kuerzung.Zehnerfaktor); }},
    {"kuerzfaktor", InP, [](A a, Z) { return Zahl(a.Kuerzung.Kuerzfaktor); }},
    {"w1", InP, [](A a, Z) { return Zahl(a.Kuerzung.W1); }},
    {"g1", InP, [](A a, Z) { return Zahl(a.Kuerzung.G1); }},
    {"w1_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung.W1 / a.Kuerzung.Kuerzfaktor); }},
    {"g1_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung.G1 / a.Kuerzung.Kuerzfaktor); }},
    {"w_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung.WGanz / a.Kuerzung.Kuerzfaktor); }},
    {"g_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung.GGanz / a.Kuerzung.Kuerzfaktor); }},
    // Verbs that agree with the number of p, G or W.
    {"ist_sind_p", InAllen, [](A a, Z) { return a.IstSindP; }},
    {"ist_sind_g", InAllen, [](A a, Z) { return a.IstSindG; }},
    {"ist_sind_w", InAllen, [](A a, Z) { return a.IstSindW; }},
    {"wird_werden", InAllen, [](A a, Z) { return std::string(std::fabs(a.G - 1) < 1e-12 ? "wird" : "werden"); }},
    {"entsteht_entstehen", InAllen,
     [](A a, Z) { return std::string(std::fabs(a.W - 1) < 1e-12 ? "entsteht" : "entstehen"); }},
    // The quantity's noun with its article, and its pronouns.
    {"ein_nominativ", InAllen, [](A a, Z) { return a.EinNominativ(); }},
    {"eines_genitiv", InAllen, [](A a, Z) { return a.EinesGenitiv(); }},
    {"der_nominativ", InAllen, [](A a, Z) { return a.DerNominativ(); }},
    {"des_genitiv", InAllen, [](A a, Z) { return a.DesGenitiv(); }},
    {"einem_dativ", InAllen, [](A a, Z) { return a.EinemDativ(); }},
    {"dem_dativ", InAllen, [](A a, Z) { return a.DemDativ(); }},
    {"den_akkusativ", InAllen, [](A a, Z) { return a.DenAkkusativ(); }},
    {"welcher_nominativ", InAllen, [](A a, Z) { return a.WelcherNominativ(); }},
    {"welchem_dativ", InAllen, [](A a, Z) { return a.WelchemDativ(); }},
    {"welchen_akkusativ", InAllen, [](A a, Z) { return a.WelchenAkkusativ(); }},
    {"diesen_akkusativ", InAllen, [](A a, Z) { return a.DiesenAkkusativ(); }},
    {"er", InAllen, [](A a, Z) { return a.ErPronomen(); }},
    {"ihn", InAllen, [](A a, Z) { return a.IhnPronomen(); }},
    // Synonym pickers; the verbs of a change reduce below 100 % and increase above.
    {"rechenverb", InAllen, [](A, Z z) { return Rechenverb(z); }},
    {"rechenverb_ohne_bilde", InAllen, [](A, Z z) { return RechenverbOhneBilde(z); }},
    {"imperativ", InAllen,
     [](A a, Z z) { return IstUnter100(a.FAufgabenart) ? ImperativVerringern(z) : ImperativErhoehen(z); }},
    {"infinitiv", InAllen,
     [](A a, Z z) { return IstUnter100(a.FAufgabenart) ? InfinitivVerringern(z) : InfinitivErhoehen(z); }},
    {"partizip", InAllen,
     [](A a, Z z) { return IstUnter100(a.FAufgabenart) ? PartizipVerringert(z) : PartizipErhoeht(z); }},
    {"danach", InAllen, [](A, Z z) { return WortDanach(z); }},
    {"zuvor", InAllen, [](A, Z z) { return WortZuvor(z); }},
    {"damit", InAllen, [](A, Z z) { return WortDamit(z); }},
    // Colour roles of tip and path: the value sought, the given value it
    // starts from, the first step, what it gives and the second step.
    {"farbe_gesucht", InAllen, [](A, Z) { return TAufgabe::c(0); }},
    {"farbe_gegeben", InAllen, [](A, Z) { return TAufgabe::c(1); }},
    {"farbe_erster_schritt", InAllen, [](A, Z) { return TAufgabe::c(2); }},
    {"farbe_zwischenwert", InAllen, [](A, Z) { return TAufgabe::c(3); }},
    {"farbe_zweiter_schritt", InAllen, [](A, Z) { return TAufgabe::c(4); }},
    {"grau", InAllen, [](A, Z) { return std::string(FarbeGrau); }},
    // Signs and struts.
    {"gleich", InAllen, [](A, Z) { return std::string(TexGleich); }},
    {"mal", InAllen, [](A, Z) { return std::string(TexMal); }},
    {"geteilt", InAllen, [](A, Z) { return std::string(TexGeteilt); }},
    {"zeilenstrut", InAllen, [](A, Z) { return std::string(TexZeilenStrut); }},
    {"bruchstrut", InAllen, [](A, Z) { return std::string(TexBruchStrut); }},
};

const TWert* Wert(TFamilie f, std::string_view Name)
{
    for (const TWert& w : werte)
        if (w.Name == Name)
            return (w.Familien & (1u << f)) != 0 ? &w : nullptr;
    return nullptr;
}

const TProzentvorlage* Suche(std::span<const TTextteil> Teile, std::string_view Name)
{
    for (const TTextteil& t : Teile)
        if (t.Name == Name)
            return &t.Vorlage;
    return nullptr;
}

// Parts that name each other in a circle would never end.
constexpr int MaxTiefe = 8;

std::string Fuelle(TAufgabenzufall& z, const TProzentvorlage& Vorlage, const TAufgabeProzent& a, int Tiefe)
{
    if (Tiefe > MaxTiefe)
        throw Exception("Error in FuelleProzentvorlage: parts nested too deep");
    const TFamilie f = Familie(a.FAufgabenart);
    return FuelleVorlage(Vorlage.Fuer(IstUnter100(a.FAufgabenart)), [&](std::string_view name) {
        if (const TProzentvorlage* teil = Textteil(f, name))
            return Fuelle(z, *teil, a, Tiefe + 1);
        if (const TWert* w = Wert(f, name))
            return w->Wert(a, z);
        throw Exception("Error in FuelleProzentvorlage: unknown slot <" + std::string(name) + ">");
    });
}

std::string Aufgabenstellung(TAufgabenzufall& z, TAufgabeProzent& a, const char* Funktion)
{
    const TFamilienvorlagen& t = Familienvorlagen(Familie(a.FAufgabenart));
    const std::span<const TProzentvorlage> liste = IstSchlicht(a.FAufgabenart) ? t.Schlicht : t.Geaendert;
    if (a.Vorlage < 1 || static_cast<std::size_t>(a.Vorlage) > liste.size())
        throw Exception(std::string("Error in ") + Funktion + ": no template " + GanzzahlText(a.Vorlage));
    return FuelleProzentvorlage(z, liste[static_cast<std::size_t>(a.Vorlage - 1)], a);
}

void Schrittweg(TAufgabenzufall& z, TAufgabeProzent& a)
{
    const TSchrittweg& w = Schrittwege[static_cast<std::size_t>(a.Loesungsmethode())];
    const std::string anfang = FuelleProzentvorlage(z, IstUmArt(a.FAufgabenart) ? w.Aenderung : w.Umwandlung, a);
    a.FLoesungsweg = anfang + FuelleProzentvorlage(z, w.Weg.Loesungsweg, a);
    a.FTipp = anfang + FuelleProzentvorlage(z, w.Weg.Tipp, a);
}

} // namespace

constexpr std::span<const TTextteil> GemeinsameTeile = gemeinsameTeile;

const TFamilienvorlagen& Familienvorlagen(TFamilie f)
{
    switch (f) {
    case fmW:
        return Prozentwertvorlagen;
    case fmG:
        return Grundwertvorlagen;
    case fmP:
        break;
    }
    return Prozentsatzvorlagen;
}

const TProzentvorlage* Textteil(TFamilie f, std::string_view Name)
{
    if (const TProzentvorlage* t = Suche(Familienvorlagen(f).Teile, Name))
        return t;
    if (f != fmP)
        if (const TProzentvorlage* t = Suche(Schrittwegteile, Name))
            return t;
    return Suche(GemeinsameTeile, Name);
}

bool IstWert(TFamilie f, std::string_view Name) { return Wert(f, Name) != nullptr; }

std::string FuelleProzentvorlage(TAufgabenzufall& Z, const TProzentvorlage& Vorlage, const TAufgabeProzent& a)
{
    return Fuelle(Z, Vorlage, a, 0);
}

std::string ProzentwertAufgabenstellung(TAufgabenzufall& Z, TAufgabeProzent& a)
{
    return Aufgabenstellung(Z, a, "ProzentwertAufgabenstellung");
}

std::string GrundwertAufgabenstellung(TAufgabenzufall& Z, TAufgabeProzent& a)
{
    return Aufgabenstellung(Z, a, "GrundwertAufgabenstellung");
}

std::string ProzentsatzAufgabenstellung(TAufgabenzufall& Z, TAufgabeProzent& a)
{
    // Tip and path explain the word "davon" of the templates that say it.
    a.DavonSatz = IstSchlicht(a.FAufgabenart) && a.Vorlage >= Kuerzweg.DavonAb;
    return Aufgabenstellung(Z, a, "ProzentsatzAufgabenstellung");
}

void ProzentwertTippUndLoesungsweg(TAufgabenzufall& Z, TAufgabeProzent& a) { Schrittweg(Z, a); }

void GrundwertTippUndLoesungsweg(TAufgabenzufall& Z, TAufgabeProzent& a) { Schrittweg(Z, a); }

void ProzentsatzTippUndLoesungsweg(TAufgabenzufall& Z, TAufgabeProzent& a)
{
    const TKuerzweg& w = Kuerzweg;
    const std::string anfang = FuelleProzentvorlage(Z,
                                                    !IstSchlicht(a.FAufgabenart) ? w.AnfangGeaendert
                                                    : a.DavonSatz                ? w.AnfangDavon
                                                                                 : w.AnfangSchlicht,
                                                    a);
    const TKuerzungsplan& k = a.Kuerzung;
    const TTippUndWeg& kuerzen = k.Kuerzfaktor == 1 ? w.Ungekuerzt : k.Zehnerfaktor > 1 ? w.ZehnerUndFaktor : w.Faktor;
    const TTippUndWeg& ende = IstUmArt(a.FAufgabenart) ? w.EndeAenderung : w.Ende;
    a.FTipp = anfang + FuelleProzentvorlage(Z, kuerzen.Tipp, a) + FuelleProzentvorlage(Z, ende.Tipp, a);
    a.FLoesungsweg =
        anfang + FuelleProzentvorlage(Z, kuerzen.Loesungsweg, a) + FuelleProzentvorlage(Z, ende.Loesungsweg, a);
}

} // namespace quotaro
