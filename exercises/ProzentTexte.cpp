/*
 * Turns the text templates of the percent exercises into finished problem texts, tips and solution
 * paths. ProzentAufgabenstellung picks a problem template by its number, while
 * ProzentTippUndLoesungsweg joins several templates along one of two routes, depending on the
 * family. Both end in Fuelle, which resolves each slot first as a text part, filled recursively,
 * and then as a value from the table below. The tables are constant; the state that changes is in
 * the TAufgabenzufall passed through, whose word rings advance with each synonym drawn. The order
 * in which templates are filled therefore decides which words later texts receive.
 */
#include "exercises/ProzentTexte.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "exercises/Satzbausteine.h"
#include "exercises/Textvorlage.h"
#include "support/Errors.h"

#include <cmath>

namespace quotaro {
namespace {

// Textteil searches these last, so a family part of the same name wins. The slots <gegeben> and
// <gegeben_name> are not defined here: a family whose texts use <die_gegeben> has to supply both,
// or filling throws.
constexpr TTextteil gemeinsameTeile[] = {
    {"die_gegeben",
     {R"(\text{Die }{<farbe_gegeben><gegeben>}\text{ geben den }{<farbe_gegeben>\text{<gegeben_name>}}\text{ an.})"}},
    {"aendern", {"verringern", "erhöhen"}},
};

// Which families have a value: the others leave it empty or have no use for it.
enum : unsigned { InW = 1u << fmW, InG = 1u << fmG, InP = 1u << fmP, InAllen = InW | InG | InP };

// One slot name with the families that may use it and the function that computes it. Familien is a
// bit mask with bit 1u << family, so InW | InP admits W and P but not G.
struct TWert {
    std::string_view Name;
    unsigned Familien;
    // A plain function pointer, so the lambdas in the table must stay without captures; whatever
    // they need has to come through the exercise or the generator.
    std::string (*Wert)(const TAufgabeProzent&, TAufgabenzufall&);
};

using A = const TAufgabeProzent&;
using Z = TAufgabenzufall&;

// The values of an exercise that its texts name. The synonym pickers draw
// their next word each time a text names them.
constexpr TWert werte[] = {
    // Numbers and quantities, as formula texts.
    {"prozentsatz", InAllen, [](A a, Z) { return a.Werttexte().ProzentsatzTex; }},
    {"aenderung", InAllen, [](A a, Z) { return a.Werttexte().AenderungTex; }},
    {"aufum", InAllen, [](A a, Z) { return a.Werttexte().AufUm; }},
    {"grundwert", InW | InP, [](A a, Z) { return a.Werttexte().GrundwertTex; }},
    {"prozentwert", InG | InP, [](A a, Z) { return a.Werttexte().ProzentwertTex; }},
    {"loesung", InAllen, [](A a, Z) { return a.LoesungTex(); }},
    {"ein_teil", InW | InG, [](A a, Z) { return a.Werttexte().EinTeilTex; }},
    {"ein_teil_prozent", InW | InG, [](A a, Z) { return a.Werttexte().EinTeilProzentTex; }},
    {"dezimal", InP, [](A a, Z) { return a.Werttexte().DezimalTex; }},
    {"eingabehinweis", InP, [](A a, Z) { return a.Werttexte().EingabeHinweis; }},
    // The rate's fraction, reduced.
    {"zaehler", InAllen, [](A a, Z) { return Zahl(a.Zaehler()); }},
    {"nenner", InAllen, [](A a, Z) { return Zahl(a.Nenner()); }},
    {"nenner_minus_zaehler", InAllen, [](A a, Z) { return Zahl(a.Nenner() - a.Zaehler()); }},
    {"zaehler_minus_nenner", InAllen, [](A a, Z) { return Zahl(a.Zaehler() - a.Nenner()); }},
    // The fraction W / G of P and its reductions (Kuerzungsplan.h).
    {"w", InAllen, [](A a, Z) { return Allgemein(a.Prozentwert()); }},
    {"g", InAllen, [](A a, Z) { return Allgemein(a.Grundwert()); }},
    {"zehnerfaktor", InP, [](A a, Z) { return Zahl(a.Kuerzung().Zehnerfaktor); }},
    {"kuerzfaktor", InP, [](A a, Z) { return Zahl(a.Kuerzung().Kuerzfaktor); }},
    {"w1", InP, [](A a, Z) { return Zahl(a.Kuerzung().W1); }},
    {"g1", InP, [](A a, Z) { return Zahl(a.Kuerzung().G1); }},
    {"w1_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung().W1 / a.Kuerzung().Kuerzfaktor); }},
    {"g1_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung().G1 / a.Kuerzung().Kuerzfaktor); }},
    {"w_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung().WGanz / a.Kuerzung().Kuerzfaktor); }},
    {"g_gekuerzt", InP, [](A a, Z) { return Zahl(a.Kuerzung().GGanz / a.Kuerzung().Kuerzfaktor); }},
    // Verbs that agree with the number of p, G or W.
    {"ist_sind_p", InAllen, [](A a, Z) { return a.Werttexte().IstSindP; }},
    {"ist_sind_g", InAllen, [](A a, Z) { return a.Werttexte().IstSindG; }},
    {"ist_sind_w", InAllen, [](A a, Z) { return a.Werttexte().IstSindW; }},
    {"wird_werden", InAllen,
     [](A a, Z) { return std::string(std::fabs(a.Grundwert() - 1) < 1e-12 ? "wird" : "werden"); }},
    {"entsteht_entstehen", InAllen,
     [](A a, Z) { return std::string(std::fabs(a.Prozentwert() - 1) < 1e-12 ? "entsteht" : "entstehen"); }},
    // The quantity's noun with its article, and its pronouns.
    {"ein_nominativ", InAllen, [](A a, Z) { return EinNominativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"eines_genitiv", InAllen, [](A a, Z) { return EinesGenitiv(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"der_nominativ", InAllen, [](A a, Z) { return DerNominativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"des_genitiv", InAllen, [](A a, Z) { return DesGenitiv(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"einem_dativ", InAllen, [](A a, Z) { return EinemDativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"dem_dativ", InAllen, [](A a, Z) { return DemDativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"den_akkusativ", InAllen, [](A a, Z) { return DenAkkusativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"welcher_nominativ", InAllen,
     [](A a, Z) { return WelcherNominativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"welchem_dativ", InAllen, [](A a, Z) { return WelchemDativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"welchen_akkusativ", InAllen,
     [](A a, Z) { return WelchenAkkusativ(a.Werttexte().Groessenname, a.Werttexte().Genus); }},
    {"diesen_akkusativ", InAllen, [](A a, Z) { return DiesenAkkusativ(a.Werttexte().Genus); }},
    {"er", InAllen, [](A a, Z) { return ErPronomen(a.Werttexte().Genus); }},
    {"ihn", InAllen, [](A a, Z) { return IhnPronomen(a.Werttexte().Genus); }},
    // Synonym pickers; the verbs of a change reduce below 100 % and increase above.
    {"rechenverb", InAllen, [](A, Z z) { return Rechenverb(z); }},
    {"rechenverb_ohne_bilde", InAllen, [](A, Z z) { return RechenverbOhneBilde(z); }},
    {"imperativ", InAllen,
     [](A a, Z z) { return IstUnter100(a.Aufgabenart()) ? ImperativVerringern(z) : ImperativErhoehen(z); }},
    {"infinitiv", InAllen,
     [](A a, Z z) { return IstUnter100(a.Aufgabenart()) ? InfinitivVerringern(z) : InfinitivErhoehen(z); }},
    {"partizip", InAllen,
     [](A a, Z z) { return IstUnter100(a.Aufgabenart()) ? PartizipVerringert(z) : PartizipErhoeht(z); }},
    {"danach", InAllen, [](A, Z z) { return WortDanach(z); }},
    {"zuvor", InAllen, [](A, Z z) { return WortZuvor(z); }},
    {"damit", InAllen, [](A, Z z) { return WortDamit(z); }},
    // Colour roles of tip and path: the value sought, the given value it
    // starts from, the first step, what it gives and the second step.
    {"farbe_gesucht", InAllen, [](A, Z) { return Palettenfarbe(0); }},
    {"farbe_gegeben", InAllen, [](A, Z) { return Palettenfarbe(1); }},
    {"farbe_erster_schritt", InAllen, [](A, Z) { return Palettenfarbe(2); }},
    {"farbe_zwischenwert", InAllen, [](A, Z) { return Palettenfarbe(3); }},
    {"farbe_zweiter_schritt", InAllen, [](A, Z) { return Palettenfarbe(4); }},
    {"grau", InAllen, [](A, Z) { return std::string(FarbeGrau); }},
    // Signs and struts.
    {"gleich", InAllen, [](A, Z) { return std::string(TexGleich); }},
    {"mal", InAllen, [](A, Z) { return std::string(TexMal); }},
    {"geteilt", InAllen, [](A, Z) { return std::string(TexGeteilt); }},
    {"zeilenstrut", InAllen, [](A, Z) { return std::string(TexZeilenStrut); }},
    {"bruchstrut", InAllen, [](A, Z) { return std::string(TexBruchStrut); }},
};

// Looks up a value slot for one family without computing it, so a lookup draws no synonym. The
// result points into the constant table and is nullptr if the name is unknown or not meant for f.
const TWert* Wert(TFamilie f, std::string_view Name)
{
    // The first entry with the name settles the result, even when its mask excludes the family.
    // "grundwert" has InW | InP, so for G the answer is nullptr and the rest is not searched; a
    // second entry of the same name for G would never be reached.
    for (const TWert& w : werte)
        if (w.Name == Name)
            return (w.Familien & (1u << f)) != 0 ? &w : nullptr;
    return nullptr;
}

const TProzentvorlage* Suche(std::span<const TTextteil> Teile, std::string_view Name)
{
    // Returns the address of the entry itself, not a copy, so the array behind the span must
    // outlive the caller's use of it. The first match wins.
    for (const TTextteil& t : Teile)
        if (t.Name == Name)
            return &t.Vorlage;
    return nullptr;
}

// Parts that name each other in a circle would never end.
constexpr int MaxTiefe = 8;

// Fills one template and, through the callback, each part named in it. The exercise and the
// generator are handed down unchanged, so nested parts describe the same numbers and draw from the
// same rings.
std::string Fuelle(TAufgabenzufall& z, const TProzentvorlage& Vorlage, const TAufgabeProzent& a, int Tiefe)
{
    // The outermost template has depth 0, so parts may nest down to depth 8 and the next level
    // throws. A part that names itself ends here instead of exhausting the stack.
    if (Tiefe > MaxTiefe)
        throw Exception("Error in FuelleProzentvorlage: parts nested too deep");
    const TFamilie f = Familie(a.Aufgabenart());
    // The side of 100 % is chosen anew for each part, so a template with a single wording can
    // still contain parts that differ above 100 %.
    return FuelleVorlage(Vorlage.Fuer(IstUnter100(a.Aufgabenart())), [&](std::string_view name) {
        // Parts come before values: a part named like a value hides that value in the families
        // that see the part.
        if (const TProzentvorlage* teil = Textteil(f, name))
            return Fuelle(z, *teil, a, Tiefe + 1);
        if (const TWert* w = Wert(f, name))
            return w->Wert(a, z);
        throw Exception("Error in FuelleProzentvorlage: unknown slot <" + std::string(name) + ">");
    });
}

// Builds tip and path for W and G: a shared beginning, then the wording of the chosen method.
TTippUndLoesungsweg Schrittweg(TAufgabenzufall& z, const TAufgabeProzent& a)
{
    // The method serves directly as an index without a range check, so the order of Schrittwege
    // must match TLoesungsmethode and its values must stay within 0 to 2.
    const TSchrittweg& w = Schrittwege[static_cast<std::size_t>(a.Loesungsmethode())];
    // Filled once and copied into both texts, so tip and path open with the same words and any
    // synonym in it is drawn only once.
    const std::string anfang = FuelleProzentvorlage(z, IstUmArt(a.Aufgabenart()) ? w.Aenderung : w.Umwandlung, a);
    // The path draws its synonyms before the tip.
    std::string weg = anfang + FuelleProzentvorlage(z, w.Weg.Loesungsweg, a);
    // A braced list is evaluated from left to right. Filling the path inside it would draw the
    // tip's words first, which is why weg is a variable of its own.
    return {anfang + FuelleProzentvorlage(z, w.Weg.Tipp, a), std::move(weg)};
}

// Builds tip and path for P from three pieces: a beginning by the kind of problem, a middle by how
// the fraction reduces, and an ending. The pieces are joined without a separator, so the templates
// bring their own line breaks.
TTippUndLoesungsweg Kuerzungsweg(TAufgabenzufall& z, const TAufgabeProzent& a)
{
    const TKuerzweg& w = Kuerzweg;
    const TProzentvorlage& anfangsvorlage = !IstSchlicht(a.Aufgabenart()) ? w.AnfangGeaendert
                                            : a.DavonSatz()               ? w.AnfangDavon
                                                                          : w.AnfangSchlicht;
    const std::string anfang = FuelleProzentvorlage(z, anfangsvorlage, a);
    const TKuerzungsplan& k = a.Kuerzung();
    // The test for factor 1 comes first: with Zehnerfaktor 10 and Kuerzfaktor 1 the fraction is
    // shown as it stands. With 10 and 3 both reductions appear, with 1 and 3 only the factor.
    const TTippUndWeg& kuerzen = k.Kuerzfaktor == 1 ? w.Ungekuerzt : k.Zehnerfaktor > 1 ? w.ZehnerUndFaktor : w.Faktor;
    // The beginning depends on IstSchlicht but the ending on IstUmArt, so a kind that is neither
    // combines AnfangGeaendert with the plain ending.
    const TTippUndWeg& ende = IstUmArt(a.Aufgabenart()) ? w.EndeAenderung : w.Ende;
    // Here the tip is filled before the path, unlike in Schrittweg. The templates of Kuerzweg name
    // no synonym picker, so this order does not affect the rings; adding one would make it matter.
    std::string tipp = anfang + FuelleProzentvorlage(z, kuerzen.Tipp, a);
    tipp += FuelleProzentvorlage(z, ende.Tipp, a);
    std::string weg = anfang + FuelleProzentvorlage(z, kuerzen.Loesungsweg, a);
    weg += FuelleProzentvorlage(z, ende.Loesungsweg, a);
    return {std::move(tipp), std::move(weg)};
}

} // namespace

// The extern declaration in the header gives this constant external linkage. It is initialised at
// compile time, so other constants can refer to it regardless of initialisation order.
constexpr std::span<const TTextteil> GemeinsameTeile = gemeinsameTeile;

const TFamilienvorlagen& Familienvorlagen(TFamilie f)
{
    switch (f) {
    case fmW:
        return Prozentwertvorlagen;
    case fmG:
        return Grundwertvorlagen;
    case fmP:
        // P leaves the switch for the return below it, which gives the function a result on every
        // path.
        break;
    }
    return Prozentsatzvorlagen;
}

const TProzentvorlage* Textteil(TFamilie f, std::string_view Name)
{
    if (const TProzentvorlage* t = Suche(Familienvorlagen(f).Teile, Name))
        return t;
    // P reduces a fraction instead of walking in steps, so the step parts stay invisible to it;
    // naming one in a P text ends in the unknown slot exception unless a value has that name.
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

std::string ProzentAufgabenstellung(TAufgabenzufall& Z, const TAufgabeProzent& a)
{
    const TFamilienvorlagen& t = Familienvorlagen(Familie(a.Aufgabenart()));
    const std::span<const TProzentvorlage> liste = IstSchlicht(a.Aufgabenart()) ? t.Schlicht : t.Geaendert;
    // Template numbers start at 1. With 15 templates, 15 selects index 14, while 0 and 16 throw.
    // The test against 1 is needed for 0, which the size comparison alone would let through to
    // index -1.
    if (a.Vorlage() < 1 || static_cast<std::size_t>(a.Vorlage()) > liste.size())
        throw Exception("Error in ProzentAufgabenstellung: no template " + GanzzahlText(a.Vorlage()));
    return FuelleProzentvorlage(Z, liste[static_cast<std::size_t>(a.Vorlage() - 1)], a);
}

TTippUndLoesungsweg ProzentTippUndLoesungsweg(TAufgabenzufall& Z, const TAufgabeProzent& a)
{
    return Familie(a.Aufgabenart()) == fmP ? Kuerzungsweg(Z, a) : Schrittweg(Z, a);
}

} // namespace quotaro
