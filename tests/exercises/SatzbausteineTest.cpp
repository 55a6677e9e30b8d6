/*
 * Checks the German wording for the quantity a unit measures: first the noun and its gender code,
 * then the articles and pronouns built from them, and last the capital at a sentence start. The
 * declension checks take noun and code from a lookup by unit instead of writing them out, so a
 * wrong lookup shows up there too.
 */
#include "exercises/Satzbausteine.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

using namespace quotaro;

namespace {

struct Groesse {
    std::string name;
    // Starts outside the codes 0 masculine, 1 feminine and 2 neuter, so a lookup that leaves it
    // unset fails the comparison.
    int genus = -1;
    explicit Groesse(const char* einheit) { GroessenartVonEinheit(einheit, name, genus); }
};

} // namespace

TEST(Satzbausteine, QuantityOfAUnit)
{
    // The empty unit and M both yield the general noun Größe with code 1 instead of failing.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"m²", "Flächeninhalt", 0}, {"M", "Größe", 1},          {"l", "Volumen", 2}, {"kg", "Masse", 1},
        {"€", "Preis", 0},          {"Woche", "Zeitspanne", 1}, {"km", "Länge", 1},  {"", "Größe", 1},
    };
    for (const auto& [einheit, name, genus] : cases) {
        Groesse g(einheit);
        EXPECT_EQ(g.name, name) << einheit;
        EXPECT_EQ(g.genus, genus) << einheit;
    }
}

TEST(Satzbausteine, Declensions)
{
    Groesse euro("€"), liter("l"), kg("kg"), qm("m²");
    // The code picks both article and ending: Preis with 0 becomes "des Preises", Masse with 1
    // "der Masse" without an ending.
    EXPECT_EQ(DesGenitiv(euro.name, euro.genus), "des Preises");
    EXPECT_EQ(WelchenAkkusativ(euro.name, euro.genus), "welchen Preis");
    EXPECT_EQ(EinesGenitiv(liter.name, liter.genus), "eines Volumens");
    EXPECT_EQ(DiesenAkkusativ(liter.genus), "dieses");
    EXPECT_EQ(DesGenitiv(kg.name, kg.genus), "der Masse");
    EXPECT_EQ(DesGenitiv(qm.name, qm.genus), "des Flächeninhalts");
    EXPECT_EQ(WelcherNominativ(qm.name, qm.genus), "welcher Flächeninhalt");
    EXPECT_EQ(EinemDativ(kg.name, kg.genus), "einer Masse");
    EXPECT_EQ(DenAkkusativ(liter.name, liter.genus), "das Volumen");
    EXPECT_EQ(IhnPronomen(euro.genus), "ihn");
    EXPECT_EQ(ErPronomen(kg.genus), "sie");
}

TEST(Satzbausteine, GrossAnfang)
{
    EXPECT_EQ(GrossAnfang(""), "");
    EXPECT_EQ(GrossAnfang("ein Preis"), "Ein Preis");
    // In UTF-8 ü and Ü share their first byte and differ in the second, so changing one leading
    // char is not enough here.
    EXPECT_EQ(GrossAnfang("über"), "Über");
    EXPECT_EQ(GrossAnfang("ölpreis"), "Ölpreis");
    EXPECT_EQ(GrossAnfang("€"), "€");
    EXPECT_EQ(GrossAnfang("\xff\xfe"), "\xff\xfe");
    // The last umlaut, both ends of a-z and the characters just outside it;
    // a capital, ß, a digit and a cut sequence stay as they are.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"ändern", "Ändern"}, {"ü", "Ü"},     {"a", "A"},   {"z", "Z"},       {"Über", "Über"}, {"ß", "ß"},
        {"Ä", "Ä"},           {"1 m", "1 m"}, {"{a", "{a"}, {"\xC3", "\xC3"}, {"`a", "`a"},     {"@", "@"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(GrossAnfang(ein), aus) << ein;
}
