/*
 * Checks the template language in which a name in angle brackets is a slot: FuelleVorlage asks a
 * callback for the value of each slot, while Platzhalter lists the slot names without filling
 * them. Both must refuse the same malformed templates, which is why the rejection test runs each
 * bad one through the two of them.
 */
#include "exercises/Textvorlage.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace quotaro;

namespace {

// The transparent std::less<> lets find take a string_view without building a string first.
const std::map<std::string, std::string, std::less<>> Werte = {
    {"zahl", "12"}, {"wort", "über"}, {"leer", ""}, {"spitz", "<zahl>"}, {"a1_b", "x"},
};

std::string fuelle(std::string_view vorlage)
{
    // The callback gets the name with a small first letter, so <Wort> finds "wort"; the capital is
    // put on the returned value afterwards.
    return FuelleVorlage(vorlage, [](std::string_view name) {
        const auto w = Werte.find(name);
        if (w == Werte.end())
            throw Exception("unknown " + std::string(name));
        return w->second;
    });
}

} // namespace

TEST(Textvorlage, FillsEachSlotWithItsValue)
{
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"", ""},
        {R"(\text{ohne}{}\;)", R"(\text{ohne}{}\;)"},
        {"<zahl>", "12"},
        {R"(\text{<wort> }<zahl>\:\%)", R"(\text{über }12\:\%)"},
        {"<zahl><zahl>", "1212"},
        {"a<leer>b", "ab"},
        {"<a1_b>", "x"},
        // A capital first letter begins a sentence; the name is the same.
        {"<Wort> <wort>", "Über über"},
        {"<Leer>", ""},
        // A value is text as it stands, not a template again.
        {"<spitz>", "<zahl>"},
    };
    for (const auto& [vorlage, text] : faelle)
        EXPECT_EQ(fuelle(vorlage), text) << vorlage;
}

TEST(Textvorlage, AsksForTheSlotsInTheOrderTheyStand)
{
    std::vector<std::string> gefragt;
    FuelleVorlage("<b>-<a>-<B>-<b>", [&](std::string_view name) {
        gefragt.emplace_back(name);
        return std::string();
    });
    // B is asked for as b, and a repeated name is asked for again. Platzhalter below differs: it
    // returns Ein with its capital.
    EXPECT_EQ(gefragt, (std::vector<std::string>{"b", "a", "b", "b"}));

    const std::vector<std::string_view> platzhalter = Platzhalter(R"(\text{<Ein> }<zahl>\text{ <a1_b>.})");
    EXPECT_EQ(platzhalter, (std::vector<std::string_view>{"Ein", "zahl", "a1_b"}));
}

TEST(Textvorlage, RejectsAngleBracketsOutsideAWellFormedSlot)
{
    for (const std::string_view vorlage : {"<", ">", "a<b", "a>b", "<>", "<zahl>>", "<<zahl>", "<1a>", "<_a>", "<aB>",
                                           "<a b>", "<a-b>", "<ä>", "<zahl"}) {
        EXPECT_THROW(Platzhalter(vorlage), Exception) << vorlage;
        EXPECT_THROW(fuelle(vorlage), Exception) << vorlage;
    }
}

// The callback's exception reaches the caller even though <zahl> was filled before it.
TEST(Textvorlage, AnUnknownSlotFailsAsItsValueFails) { EXPECT_THROW(fuelle("<zahl> <fehlt>"), Exception); }
