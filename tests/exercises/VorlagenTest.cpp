/*
 * Checks the tables of text templates as data, mostly without generating an exercise. Anfaenge
 * collects the templates a family's texts start from; Folge walks from there through all nested
 * parts and notes which were reached, and Gerippe expands the same nesting into one string whose
 * braces can be counted. The other tests look at names that clash, at the values a problem has to
 * mention and at the match between problem and tip. Only the last test fills templates from real
 * exercises, to see that a slot foreign to the exercise throws.
 */
#include "exercises/ProzentTexte.h"
#include "exercises/Textvorlage.h"
#include "support/Errors.h"
#include "tests/common/GeneratorFixture.h"

#include <set>
#include <vector>

using namespace quotaro;
using namespace quotaro::test;

namespace {

constexpr TFamilie Familien[] = {fmW, fmG, fmP};

const char* FamilienName(TFamilie f) { return f == fmW ? "W" : f == fmG ? "G" : "P"; }

// Platzhalter returns names as written, so a slot that begins a sentence must be lowered before a
// lookup. Only ASCII capitals change, and an empty name stays empty, since s[0] then reads the
// terminating null.
std::string Klein(std::string_view name)
{
    std::string s(name);
    if (s[0] >= 'A' && s[0] <= 'Z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

// A template may carry a second wording in Ueber100. A bad slot can sit in just one of the two, so
// the checks go over both.
std::vector<std::string_view> Fassungen(const TProzentvorlage& v)
{
    std::vector<std::string_view> f{v.Text};
    if (v.Ueber100)
        f.push_back(*v.Ueber100);
    return f;
}

// The templates a family's texts start from: its problems and the shape of
// its tip and solution path.
std::vector<const TProzentvorlage*> Anfaenge(TFamilie f)
{
    const TFamilienvorlagen& t = Familienvorlagen(f);
    std::vector<const TProzentvorlage*> v;
    for (const TProzentvorlage& p : t.Schlicht)
        v.push_back(&p);
    for (const TProzentvorlage& p : t.Geaendert)
        v.push_back(&p);
    // fmP takes its solution path from Kuerzweg, the other two families from every entry of
    // Schrittwege.
    if (f == fmP) {
        for (const TProzentvorlage* p : Kuerzweg.Vorlagen())
            v.push_back(p);
    } else {
        for (const TSchrittweg& w : Schrittwege)
            for (const TProzentvorlage* p : w.Vorlagen())
                v.push_back(p);
    }
    return v;
}

// Follows every slot of a template through the parts it names. Each must be a
// part or a value of the family; parts that name each other in a circle
// would never end.
void Folge(TFamilie f, const TProzentvorlage& v, int tiefe, std::set<const TProzentvorlage*>& erreicht)
{
    // The start template has depth 0, so a chain of eight templates passes and a ninth fails.
    // ASSERT_LT leaves only this call; the callers go on with their remaining slots.
    ASSERT_LT(tiefe, 8) << FamilienName(f) << ": parts in a circle at " << v.Text;
    for (const std::string_view fassung : Fassungen(v)) {
        std::vector<std::string_view> namen;
        ASSERT_NO_THROW(namen = Platzhalter(fassung)) << FamilienName(f) << ": " << fassung;
        for (const std::string_view name : namen) {
            if (const TProzentvorlage* teil = Textteil(f, Klein(name))) {
                // Recorded by address: the usage test later looks for the address of each table
                // entry, so Textteil has to return pointers into the tables, not to copies.
                erreicht.insert(teil);
                Folge(f, *teil, tiefe + 1, erreicht);
            } else {
                EXPECT_TRUE(IstWert(f, Klein(name)))
                    << FamilienName(f) << ": <" << name << "> is neither a part nor a value, in " << fassung;
            }
        }
    }
}

// The template with its parts filled in on one side of 100 % and every value
// left out; a circle of parts, which the test above reports, ends unfilled.
std::string Gerippe(TFamilie f, std::string_view fassung, bool unter100, int tiefe = 0)
{
    if (tiefe == 8)
        return {};
    return FuelleVorlage(fassung, [&](std::string_view name) {
        // Klein is not needed here, as FuelleVorlage already passes names with a small first
        // letter.
        const TProzentvorlage* teil = Textteil(f, name);
        return teil ? Gerippe(f, teil->Fuer(unter100), unter100, tiefe + 1) : std::string();
    });
}

bool KlammernAusgeglichen(std::string_view s)
{
    int tiefe = 0;
    for (const char c : s) {
        // The depth may not drop below zero at any point, so "}{" fails although it has one of
        // each. The decrement runs only for a closing brace.
        if (c == '{')
            ++tiefe;
        else if (c == '}' && --tiefe < 0)
            return false;
    }
    return tiefe == 0;
}

} // namespace

TEST(Vorlagen, EverySlotIsAPartOrAValueOfItsFamilyAndEveryPartIsUsed)
{
    std::set<const TProzentvorlage*> erreicht;
    for (const TFamilie f : Familien)
        for (const TProzentvorlage* v : Anfaenge(f))
            Folge(f, *v, 0, erreicht);

    // Checked once after all families have been walked: a part counts as used as soon as one
    // family reaches it.
    std::vector<std::span<const TTextteil>> tabellen{GemeinsameTeile, Schrittwegteile};
    for (const TFamilie f : Familien)
        tabellen.push_back(Familienvorlagen(f).Teile);
    for (const std::span<const TTextteil> tabelle : tabellen)
        for (const TTextteil& t : tabelle)
            EXPECT_TRUE(erreicht.count(&t.Vorlage)) << "no text uses the part " << t.Name;
}

TEST(Vorlagen, EveryNameStandsForOneThing)
{
    for (const TFamilie f : Familien) {
        std::vector<std::span<const TTextteil>> sichtbar{Familienvorlagen(f).Teile, GemeinsameTeile};
        if (f != fmP)
            sichtbar.push_back(Schrittwegteile);
        // Starts empty for each family, so two families may use the same name for different parts.
        std::set<std::string_view> namen;
        for (const std::span<const TTextteil> tabelle : sichtbar)
            for (const TTextteil& t : tabelle) {
                EXPECT_TRUE(namen.insert(t.Name).second) << FamilienName(f) << ": two parts " << t.Name;
                EXPECT_FALSE(IstWert(f, t.Name)) << FamilienName(f) << ": the part " << t.Name << " hides a value";
            }
    }
}

TEST(Vorlagen, EveryTemplateWithItsPartsClosesEveryBrace)
{
    for (const TFamilie f : Familien)
        for (const TProzentvorlage* v : Anfaenge(f))
            for (const bool unter100 : {true, false}) {
                const std::string text = Gerippe(f, v->Fuer(unter100), unter100);
                EXPECT_TRUE(KlammernAusgeglichen(text)) << FamilienName(f) << ": " << v->Fuer(unter100);
            }
}

TEST(Vorlagen, EveryProblemNamesItsGivenValues)
{
    struct Gegeben {
        TFamilie familie;
        bool schlicht;
        std::vector<std::string_view> namen;
    };
    const Gegeben faelle[] = {
        {fmW, true, {"grundwert", "prozentsatz"}},   {fmW, false, {"grundwert", "aufum"}},
        {fmG, true, {"prozentwert", "prozentsatz"}}, {fmG, false, {"prozentwert", "aufum"}},
        {fmP, true, {"grundwert", "prozentwert"}},   {fmP, false, {"grundwert", "prozentwert", "aufum"}},
    };
    for (const Gegeben& g : faelle) {
        const TFamilienvorlagen& t = Familienvorlagen(g.familie);
        for (const TProzentvorlage& v : g.schlicht ? t.Schlicht : t.Geaendert)
            for (const std::string_view fassung : Fassungen(v)) {
                // Holds only the names written in this wording itself; a value that comes in
                // through a nested part does not count.
                std::set<std::string> da;
                for (const std::string_view name : Platzhalter(fassung))
                    da.insert(Klein(name));
                for (const std::string_view name : g.namen)
                    EXPECT_TRUE(da.count(std::string(name)))
                        << FamilienName(g.familie) << " lacks <" << name << ">: " << fassung;
            }
    }
}

TEST(Vorlagen, TheTipExplainsDavonWhereTheProblemSaysIt)
{
    const std::span<const TProzentvorlage> schlicht = Prozentsatzvorlagen.Schlicht;
    // DavonAb counts from 1: if it were 3, the templates at index 0 and 1 would have to lack the
    // word and those from index 2 on contain it.
    for (std::size_t i = 0; i < schlicht.size(); ++i)
        EXPECT_EQ(schlicht[i].Text.find("davon") != std::string_view::npos, static_cast<int>(i) + 1 >= Kuerzweg.DavonAb)
            << "template " << i + 1 << ": " << schlicht[i].Text;
}

using VorlagenFuellen = ProzentTest;

TEST_F(VorlagenFuellen, ASlotOutsideItsFamilyFailsInsteadOfStayingEmpty)
{
    const TAufgabeProzent w(zufall, {aaFindeW0, 1, 4, 20, "€", 1});
    const TAufgabeProzent g(zufall, {aaFindeG0, 1, 4, 20, "€", 1});
    const TAufgabeProzent p(zufall, {aaFindeP0, 1, 4, 20, "€", 1});
    // <grundwert> fills for w but throws for g below: the family of the exercise decides, not the
    // name alone.
    EXPECT_EQ(FuelleProzentvorlage(zufall, {"<grundwert>"}, w), R"(80\:\text{€})");
    for (const auto& [vorlage, a] : {std::pair{"<unbekannt>", &w},
                                     {"<grundwert>", &g},
                                     {"<kuerzfaktor>", &w},
                                     {"<teilen>", &w},
                                     {"<dies_liefert>", &p}}) {
        EXPECT_THROW(FuelleProzentvorlage(zufall, {vorlage}, *a), Exception) << vorlage;
    }
}
