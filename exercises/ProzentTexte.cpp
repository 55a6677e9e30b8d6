#include "ProzentTexte.h"

#include "Errors.h"
#include "Groessen.h"
#include "ProzentPools.h"
#include "Textvorlage.h"
#include "UAufgabenProzent.h"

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
    std::string (*Wert)(const TAufgabeProzent&);
};

using A = const TAufgabeProzent&;

// The values of an exercise that its texts name. The synonym pickers draw
// their next word each time a text names them.
constexpr TWert werte[] = {
    // Numbers and quantities, as formula texts.
    {"prozentsatz", InAllen, [](A a) { return a.ProzentsatzTex; }},
    {"aenderung", InAllen, [](A a) { return a.AenderungTex; }},
    {"aufum", InAllen, [](A a) { return a.AufUm; }}, // W, G: "\text{ auf }" and the rate; P: "auf" or "um"
    {"grundwert", InW | InP, [](A a) { return a.GrundwertTex; }},
    {"prozentwert", InG | InP, [](A a) { return a.ProzentwertTex; }},
    {"loesung", InAllen, [](A a) { return a.LoesungTexString; }},
    {"ein_teil", InW | InG, [](A a) { return a.EinTeilTex; }},
    {"ein_teil_prozent", InW | InG, [](A a) { return a.EinTeilProzentTex; }},
    {"dezimal", InP, [](A a) { return a.DezimalTex; }},
    {"eingabehinweis", InP, [](A a) { return a.EingabeHinweis; }},
    // The rate's fraction, reduced.
    {"zaehler", InAllen, [](A a) { return Zahl(a.Zaehler); }},
    {"nenner", InAllen, [](A a) { return Zahl(a.Nenner); }},
    {"nenner_minus_zaehler", InAllen, [](A a) { return Zahl(a.Nenner - a.Zaehler); }},
    {"zaehler_minus_nenner", InAllen, [](A a) { return Zahl(a.Zaehler - a.Nenner); }},
    // The fraction W / G of P and its reductions (Kuerzungsplan.h).
    {"w", InAllen, [](A a) { return Allgemein(a.W); }},
    {"g", InAllen, [](A a) { return Allgemein(a.G); }},
    {"zehnerfaktor", InP, [](A a) { return Zahl(a.Kuerzung.Zehnerfaktor); }},
    {"kuerzfaktor", InP, [](A a) { return Zahl(a.Kuerzung.Kuerzfaktor); }},
    {"w1", InP, [](A a) { return Zahl(a.Kuerzung.W1); }},
    {"g1", InP, [](A a) { return Zahl(a.Kuerzung.G1); }},
    {"w1_gekuerzt", InP, [](A a) { return Zahl(a.Kuerzung.W1 / a.Kuerzung.Kuerzfaktor); }},
    {"g1_gekuerzt", InP, [](A a) { return Zahl(a.Kuerzung.G1 / a.Kuerzung.Kuerzfaktor); }},
    {"w_gekuerzt", InP, [](A a) { return Zahl(a.Kuerzung.WGanz / a.Kuerzung.Kuerzfaktor); }},
    {"g_gekuerzt", InP, [](A a) { return Zahl(a.Kuerzung.GGanz / a.Kuerzung.Kuerzfaktor); }},
    // Verbs that agree with the number of p, G or W.
    {"ist_sind_p", InAllen, [](A a) { return a.IstSindP; }},
    {"ist_sind_g", InAllen, [](A a) { return a.IstSindG; }},
    {"ist_sind_w", InAllen, [](A a) { return a.IstSindW; }},
    {"wird_werden", InAllen, [](A a) { return std::string(std::fabs(a.G - 1) < 1e-12 ? "wird" : "werden"); }},
    {"entsteht_entstehen", InAllen,
     [](A a) { return std::string(std::fabs(a.W - 1) < 1e-12 ? "entsteht" : "entstehen"); }},
    // The quantity's noun with its article, and its pronouns.
    {"ein_nominativ", InAllen, [](A a) { return a.EinNominativ(); }},
    {"eines_genitiv", InAllen, [](A a) { return a.EinesGenitiv(); }},
    {"der_nominativ", InAllen, [](A a) { return a.DerNominativ(); }},
    {"des_genitiv", InAllen, [](A a) { return a.DesGenitiv(); }},
    {"einem_dativ", InAllen, [](A a) { return a.EinemDativ(); }},
    {"dem_dativ", InAllen, [](A a) { return a.DemDativ(); }},
    {"den_akkusativ", InAllen, [](A a) { return a.DenAkkusativ(); }},
    {"welcher_nominativ", InAllen, [](A a) { return a.WelcherNominativ(); }},
    {"welchem_dativ", InAllen, [](A a) { return a.WelchemDativ(); }},
    {"welchen_akkusativ", InAllen, [](A a) { return a.WelchenAkkusativ(); }},
    {"diesen_akkusativ", InAllen, [](A a) { return a.DiesenAkkusativ(); }},
    {"er", InAllen, [](A a) { return a.ErPronomen(); }},
    {"ihn", InAllen, [](A a) { return a.IhnPronomen(); }},
    // Synonym pickers; the verbs of a change reduce below 100 % and increase above.
    {"rechenverb", InAllen, [](A) { return Rechenverb(); }},
    {"rechenverb_ohne_bilde", InAllen, [](A) { return RechenverbOhneBilde(); }},
    {"imperativ", InAllen,
     [](A a) { return IstUnter100(a.FAufgabenart) ? ImperativVerringern() : ImperativErhoehen(); }},
    {"infinitiv", InAllen,
     [](A a) { return IstUnter100(a.FAufgabenart) ? InfinitivVerringern() : InfinitivErhoehen(); }},
    {"partizip", InAllen, [](A a) { return IstUnter100(a.FAufgabenart) ? PartizipVerringert() : PartizipErhoeht(); }},
    {"danach", InAllen, [](A) { return WortDanach(); }},
    {"zuvor", InAllen, [](A) { return WortZuvor(); }},
    {"damit", InAllen, [](A) { return WortDamit(); }},
    // Colour roles of tip and path: the value sought, the given value it
    // starts from, the first step, what it gives and the second step.
    {"farbe_gesucht", InAllen, [](A) { return TAufgabe::c(0); }},
    {"farbe_gegeben", InAllen, [](A) { return TAufgabe::c(1); }},
    {"farbe_erster_schritt", InAllen, [](A) { return TAufgabe::c(2); }},
    {"farbe_zwischenwert", InAllen, [](A) { return TAufgabe::c(3); }},
    {"farbe_zweiter_schritt", InAllen, [](A) { return TAufgabe::c(4); }},
    {"grau", InAllen, [](A) { return std::string(FarbeGrau); }},
    // Signs and struts.
    {"gleich", InAllen, [](A) { return std::string(TexGleich); }},
    {"mal", InAllen, [](A) { return std::string(TexMal); }},
    {"geteilt", InAllen, [](A) { return std::string(TexGeteilt); }},
    {"zeilenstrut", InAllen, [](A) { return std::string(TexZeilenStrut); }},
    {"bruchstrut", InAllen, [](A) { return std::string(TexBruchStrut); }},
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

std::string Fuelle(const TProzentvorlage& Vorlage, const TAufgabeProzent& a, int Tiefe)
{
    if (Tiefe > MaxTiefe)
        throw Exception("Error in FuelleProzentvorlage: parts nested too deep");
    const TFamilie f = Familie(a.FAufgabenart);
    return FuelleVorlage(Vorlage.Fuer(IstUnter100(a.FAufgabenart)), [&](std::string_view name) {
        if (const TProzentvorlage* teil = Textteil(f, name))
            return Fuelle(*teil, a, Tiefe + 1);
        if (const TWert* w = Wert(f, name))
            return w->Wert(a);
        throw Exception("Error in FuelleProzentvorlage: unknown slot <" + std::string(name) + ">");
    });
}

std::string Aufgabenstellung(TAufgabeProzent& a, const char* Funktion)
{
    const TFamilienvorlagen& t = Familienvorlagen(Familie(a.FAufgabenart));
    const std::span<const TProzentvorlage> liste = IstSchlicht(a.FAufgabenart) ? t.Schlicht : t.Geaendert;
    if (a.Vorlage < 1 || static_cast<std::size_t>(a.Vorlage) > liste.size())
        throw Exception(std::string("Error in ") + Funktion + ": no template " + GanzzahlText(a.Vorlage));
    return FuelleProzentvorlage(liste[static_cast<std::size_t>(a.Vorlage - 1)], a);
}

void Schrittweg(TAufgabeProzent& a)
{
    const TSchrittweg& w = Schrittwege[static_cast<std::size_t>(a.Loesungsmethode())];
    const std::string anfang = FuelleProzentvorlage(IstUmArt(a.FAufgabenart) ? w.Aenderung : w.Umwandlung, a);
    a.FLoesungsweg = anfang + FuelleProzentvorlage(w.Weg.Loesungsweg, a);
    a.FTipp = anfang + FuelleProzentvorlage(w.Weg.Tipp, a);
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

std::string FuelleProzentvorlage(const TProzentvorlage& Vorlage, const TAufgabeProzent& a)
{
    return Fuelle(Vorlage, a, 0);
}

std::string ProzentwertAufgabenstellung(TAufgabeProzent& a)
{
    return Aufgabenstellung(a, "ProzentwertAufgabenstellung");
}

std::string GrundwertAufgabenstellung(TAufgabeProzent& a) { return Aufgabenstellung(a, "GrundwertAufgabenstellung"); }

std::string ProzentsatzAufgabenstellung(TAufgabeProzent& a)
{
    // Tip and path explain the word "davon" of the templates that say it.
    a.DavonSatz = IstSchlicht(a.FAufgabenart) && a.Vorlage >= Kuerzweg.DavonAb;
    return Aufgabenstellung(a, "ProzentsatzAufgabenstellung");
}

void ProzentwertTippUndLoesungsweg(TAufgabeProzent& a) { Schrittweg(a); }

void GrundwertTippUndLoesungsweg(TAufgabeProzent& a) { Schrittweg(a); }

void ProzentsatzTippUndLoesungsweg(TAufgabeProzent& a)
{
    const TKuerzweg& w = Kuerzweg;
    const std::string anfang = FuelleProzentvorlage(!IstSchlicht(a.FAufgabenart) ? w.AnfangGeaendert
                                                    : a.DavonSatz                ? w.AnfangDavon
                                                                                 : w.AnfangSchlicht,
                                                    a);
    const TKuerzungsplan& k = a.Kuerzung;
    const TTippUndWeg& kuerzen = k.Kuerzfaktor == 1 ? w.Ungekuerzt : k.Zehnerfaktor > 1 ? w.ZehnerUndFaktor : w.Faktor;
    const TTippUndWeg& ende = IstUmArt(a.FAufgabenart) ? w.EndeAenderung : w.Ende;
    a.FTipp = anfang + FuelleProzentvorlage(kuerzen.Tipp, a) + FuelleProzentvorlage(ende.Tipp, a);
    a.FLoesungsweg = anfang + FuelleProzentvorlage(kuerzen.Loesungsweg, a) + FuelleProzentvorlage(ende.Loesungsweg, a);
}

} // namespace quotaro
