/*
 * Checks how the chosen options select the exercise kinds of a practice run. The variants Down, Up
 * and Um give a three-letter key, the key picks a table row, and the quantities W, G and P pick
 * entries of that row for the ring. Most expectations compare the ring's contents sorted, and the
 * last test looks at the order in which they are drawn.
 */
#include "exercises/Aufgabenartwahl.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace quotaro;

namespace {

TOptionen optionen(bool W, bool G, bool P, bool Down, bool Up, bool Um) { return {W, G, P, Down, Up, Um}; }

// Sorts because the order in the ring is random. Reading FList up to Count() instead of drawing
// also works for an empty ring.
std::vector<int> sortedRing(const TOptionen& o)
{
    TZufall zufall(1);
    TRandomRing<int> ring(EOR_PERMUTE, 0);
    // If the build did not clear the ring first, 99 would turn up in each expected list.
    ring.add(99); // left over from an earlier run
    BaueAufgabenartRing(zufall, ring, o);
    std::vector<int> v(ring.FList.begin(), ring.FList.begin() + ring.Count());
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST(Aufgabenartwahl, KeyReadsDownUpUm)
{
    EXPECT_EQ(OptionenSchluessel(optionen(true, false, false, true, false, true)), "jnj");
    EXPECT_EQ(OptionenSchluessel(optionen(true, true, true, false, false, false)), "nnn");
    EXPECT_EQ(OptionenSchluessel(optionen(false, false, false, false, true, true)), "njj");
}

TEST(Aufgabenartwahl, RingHoldsTheKindsOfTheKeyForTheChosenQuantities)
{
    struct Case {
        TOptionen o;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        // start-up: only W
        {optionen(true, false, false, false, false, false), {0}},
        // Down alone and no variant both mean rates below 100 %
        {optionen(true, true, true, true, false, false), {0, 6, 12}},
        {optionen(true, true, true, false, false, false), {0, 6, 12}},
        {optionen(false, true, false, false, true, false), {7}},
        {optionen(true, false, true, true, true, false), {18, 24}},
        {optionen(false, false, true, false, false, true), {25}},
        {optionen(true, true, false, true, false, true), {27, 29}},
        {optionen(true, true, true, false, true, true), {28, 30, 32}},
        {optionen(true, true, true, true, true, true), {33, 34, 35}},
        {optionen(false, false, false, true, true, true), {}},
    };
    // Example: G with Up alone has the key "njn" and yields only kind 7. UebungsartGewaehlt must
    // agree with the ring, so it is false for the last case, which chooses no quantity.
    for (const Case& c : cases) {
        SCOPED_TRACE(OptionenSchluessel(c.o));
        EXPECT_EQ(sortedRing(c.o), c.kinds);
        EXPECT_EQ(UebungsartGewaehlt(c.o), !c.kinds.empty());
    }
}

TEST(Aufgabenartwahl, EveryKeyHasARowOfDistinctKinds)
{
    std::set<std::string_view> keys;
    for (const TAufgabenartZeile& z : Aufgabenarttabelle) {
        keys.insert(z.Schluessel);
        // The strict order W < G < P also proves the three kinds of a row distinct.
        EXPECT_TRUE(z.W >= 0 && z.W < z.G && z.G < z.P && z.P <= 35) << z.Schluessel;
    }
    // Three letters, each j or n, make 2 * 2 * 2 = 8 keys, so a duplicate row would leave the set
    // short.
    EXPECT_EQ(keys.size(), 8u);
    EXPECT_THROW(AufgabenartZeile("jjx"), Exception);
}

TEST(Aufgabenartwahl, OrderOfThePassIsRandom)
{
    TZufall zufall(11);
    std::set<std::vector<int>> orders;
    TRandomRing<int> ring(EOR_PERMUTE, 0);
    // Three kinds can be drawn in 3! = 6 orders. Sixty passes leave little chance of missing one,
    // and the fixed seed keeps the outcome repeatable.
    for (int run = 0; run < 60; ++run) {
        BaueAufgabenartRing(zufall, ring, optionen(true, true, true, false, true, true));
        orders.insert({ring.get(zufall), ring.get(zufall), ring.get(zufall)});
    }
    EXPECT_EQ(orders.size(), 6u);
}
