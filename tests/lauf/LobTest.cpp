/*
 * Checks the table of praise phrases and the drawing from it. ErzeugeLobspruchRing makes a ring of
 * table indices, and NaechsterLobspruch takes the next index and returns its phrase. The tests pin
 * down the table itself, then that a pass repeats nothing, that plain praise skips the unfit
 * phrases, and that an index outside the table is refused.
 */
#include "lauf/Lob.h"
#include "lauf/Lobsprueche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

using namespace quotaro;

TEST(Lobsprueche, TableHoldsTheDistinctPhrasesInOrder)
{
    ASSERT_EQ(AnzahlLobsprueche, 241);
    // A phrase entered twice would collapse in the set and make it smaller than the table.
    std::set<std::string_view> distinct(Lobsprueche.begin(), Lobsprueche.end());
    EXPECT_EQ(distinct.size(), 241u);
    for (std::string_view p : Lobsprueche)
        EXPECT_TRUE(p.size() > 1 && p.ends_with("!")) << p;

    const std::pair<int, std::string_view> spots[] = {
        {0, "Abgefahren!"},       {12, "Außergewöhnlich!"},    {28, "Boom Shaka Laka!"},
        {43, "Du bist ein Ass!"}, {58, "Du hast Köpfchen!"},   {93, "Ganz große Klasse!"},
        {144, "Lässig!"},         {184, "Schlaues Köpfchen!"}, {204, "Tofte!"},
        {205, "Töfte!"},          {210, "Überragend!"},        {217, "Unübertrefflich!"},
        {239, "Zauberhaft!"},     {240, "Zum Niederknien!"},
    };
    // Samples across the table notice an entry that was inserted or moved. Entries 204 and 205
    // differ only in the umlaut.
    for (const auto& [i, p] : spots)
        EXPECT_EQ(Lobsprueche[i], p) << i;
    // Precomposed UTF-8, as the typesetter expects.
    EXPECT_EQ(Lobsprueche[12], "Au\xC3\x9F"
                               "ergew\xC3\xB6"
                               "hnlich!");
    // The literal is split because a hex escape takes every hex digit that follows: the b and e of
    // the word would otherwise join it.
    EXPECT_EQ(Lobsprueche[210], "\xC3\x9C"
                                "berragend!");
}

TEST(Lob, NoPhraseRepeatsWithinAPassOf241RightAnswers)
{
    TZufall zufall(7);
    TRandomRingInt ring = ErzeugeLobspruchRing(zufall);
    std::vector<std::string_view> firstPass, secondPass;
    for (int i = 0; i < 241; ++i)
        firstPass.push_back(NaechsterLobspruch(zufall, ring));
    for (int i = 0; i < 241; ++i)
        secondPass.push_back(NaechsterLobspruch(zufall, ring));

    EXPECT_EQ(std::set<std::string_view>(firstPass.begin(), firstPass.end()).size(), 241u);
    EXPECT_EQ(std::set<std::string_view>(secondPass.begin(), secondPass.end()).size(), 241u);
    // The second pass comes in a new order, so the ring is not simply replayed.
    EXPECT_NE(firstPass, secondPass);
    const std::set<std::string_view> tabelle(Lobsprueche.begin(), Lobsprueche.end());
    for (std::string_view p : firstPass)
        EXPECT_TRUE(tabelle.contains(p)) << p;
}

// The plain praise leaves out the slang, and only that: each fit phrase
// still comes once a pass.
TEST(Lob, PlainPraiseDrawsOnlyPhrasesFitForAClassroom)
{
    int fit = 0;
    for (int i = 0; i < AnzahlLobsprueche; ++i)
        fit += FuerDenUnterricht(i);
    // 241 phrases less 18 leave 223 for the classroom.
    EXPECT_EQ(fit, AnzahlLobsprueche - 18);
    for (const std::string_view p : {"Saugeil!", "Geilomat!", "Heiß!", "Scharf!", "Teuflisch!"}) {
        const auto* wo = std::find(Lobsprueche.begin(), Lobsprueche.end(), p);
        ASSERT_NE(wo, Lobsprueche.end()) << p;
        EXPECT_FALSE(FuerDenUnterricht(static_cast<int>(wo - Lobsprueche.begin()))) << p;
    }
    TZufall z(3);
    TRandomRingInt ring = ErzeugeLobspruchRing(z);
    std::set<std::string_view> gezeigt;
    // Exactly 223 draws must show all 223 fit phrases, so a skipped unfit one may neither use up a
    // draw nor cause a repetition.
    for (int i = 0; i < fit; ++i) {
        const std::string_view p = NaechsterLobspruch(z, ring, TLobart::Schlicht);
        EXPECT_TRUE(FuerDenUnterricht(
            static_cast<int>(std::find(Lobsprueche.begin(), Lobsprueche.end(), p) - Lobsprueche.begin())))
            << p;
        gezeigt.insert(p);
    }
    EXPECT_EQ(static_cast<int>(gezeigt.size()), fit);
}

TEST(Lob, ForeignIndexInTheRingIsRefused)
{
    TZufall zufall(1);
    TRandomRingInt ring(EOR_PERMUTE, 0);
    // Valid indices run from 0 to 240, so 241 is the first one past the end and must throw instead
    // of being read.
    ring.add(241);
    EXPECT_THROW(NaechsterLobspruch(zufall, ring), Exception);
}
