/*
 * Checks the random sources behind the exercises and the small arithmetic they rest on. The tests
 * on Pools share the fixture's generator and its rings: they look at the contents after start-up,
 * then draw through the pickers and the conversion of meta kinds, so what one call takes from a
 * ring decides what the next one gets. GoogleTest builds a new fixture for each test, which is why
 * a test may renew or refill rings freely. The remaining tests need no fixture and compare results
 * with fixed numbers or ranges.
 */
#include "exercises/AufgabenartenProzent.h"
#include "exercises/Kuerzungsplan.h"
#include "exercises/Zahlhilfen.h"
#include "support/Zahltext.h"
#include "tests/common/GeneratorFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using Pools = ProzentTest;

// Only the first FCount entries of FList are content. A multiset drops the order but keeps
// duplicates, so a value held twice in place of a missing one still fails.
std::multiset<int> inhalt(const TRandomRingInt& r) { return {r.FList.begin(), r.FList.begin() + r.FCount}; }

std::multiset<int> bereich(int von, int bis)
{
    std::multiset<int> s;
    for (int i = von; i <= bis; ++i)
        s.insert(i);
    return s;
}

TEST(Aufgabenarten, NamesAndCodesInOrder)
{
    EXPECT_EQ(AufgabenartName(aaFindeW0), "aaFindeW0");
    EXPECT_EQ(AufgabenartName(aaFindeP1u), "aaFindeP1u");
    EXPECT_EQ(AufgabenartName(aaFindeW0dau), "aaFindeW0dau");
    EXPECT_EQ(static_cast<int>(aaFindeW0dau), 27);
    EXPECT_EQ(AufgabenartName(aaFindeP01dau), "aaFindeP01dau");
    EXPECT_EQ(static_cast<int>(aaFindeP01dau), 35);
    for (int code = 0; code < AnzahlAufgabenarten; ++code) {
        const auto art = static_cast<TAufgabenartProzent>(code);
        EXPECT_EQ(AufgabenartVonText(AufgabenartName(art)), art);
        EXPECT_EQ(AufgabenartVonText(GanzzahlText(code)), art);
    }
    // The whole text has to match: a trailing letter, a leading blank or a different case is
    // refused, as is 36, the first number after code 35.
    for (const char* falsch : {"36", "-1", "", "aaFindeX", "1x", " 1", "aafindew0"})
        EXPECT_FALSE(AufgabenartVonText(falsch)) << falsch;
}

TEST_F(Pools, StartUpFillsEveryRingWithItsRange)
{
    auto& p = zufall.Pools;
    EXPECT_EQ(inhalt(p.WortringRechnen), bereich(0, 3));
    EXPECT_EQ(inhalt(p.WortringErhoehen), bereich(0, 2));
    EXPECT_EQ(inhalt(p.VorlagenringW), bereich(1, 12));
    EXPECT_EQ(inhalt(p.VorlagenringG), bereich(1, 13));
    EXPECT_EQ(inhalt(p.VorlagenringP), bereich(1, 15));
    EXPECT_EQ(inhalt(p.VorlagenringPau), bereich(1, 7));
    EXPECT_EQ(inhalt(p.Groessenartring), bereich(1, 6));
    EXPECT_EQ(inhalt(p.BruchringUnter100), bereich(0, 12));
    EXPECT_EQ(inhalt(p.BruchringUeber100), bereich(0, 16));
    EXPECT_EQ(p.VorlagenringP.AvoidingLength(), 8);
    EXPECT_EQ(p.Groessenartring.AvoidingLength(), 3);
    EXPECT_EQ(p.WortringRechnen.AvoidingLength(), 2);

    const std::vector<std::string> laengen = {"mm", "cm", "dm", "m", "km"};
    auto& r1 = p.Einheitenringe[1];
    std::vector<std::string> gezogen(r1.FList.begin(), r1.FList.begin() + r1.FCount);
    std::sort(gezogen.begin(), gezogen.end());
    auto erwartet = laengen;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(gezogen, erwartet);
    // Five entries go with a length of 1 here, while the four of WortringRechnen go with 2, so the
    // length does not follow from the ring's size alone.
    EXPECT_EQ(r1.AvoidingLength(), 1);

    // The money ring holds only the euro.
    auto& geld = p.Einheitenringe[6];
    ASSERT_EQ(geld.Count(), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(geld.get(zufall.Zufall), "€");
}

// The seed here has to equal the one the fixture uses, and both sides are compared as they stand
// after start-up, before a draw.
TEST_F(Pools, SameSeedGivesTheSamePools)
{
    const TAufgabenzufall neu(20240611);
    EXPECT_EQ(neu.Pools.VorlagenringG.toString(), zufall.Pools.VorlagenringG.toString());
    EXPECT_EQ(neu.Pools.BruchringUeber100.toString(), zufall.Pools.BruchringUeber100.toString());
}

TEST_F(Pools, DauKindsStartWithAToOrByKind)
{
    for (int lauf = 0; lauf < 200; ++lauf) {
        // The rule on the first draw holds only for renewed rings; on the second or third draw the
        // plain kind comes as well.
        ErneuereAufgabenartringe(zufall);
        std::set<int> erste3;
        for (int i = 0; i < 3; ++i) {
            // The conversion overwrites its argument, so the meta kind is set anew for each draw.
            // A second call on the same variable would find a concrete kind and leave it alone.
            TAufgabenartProzent a = aaFindeW0dau;
            KonkretisiereMetaAufgabenart(zufall, a);
            if (i == 0) {
                EXPECT_TRUE(a == aaFindeW0a || a == aaFindeW0u) << AufgabenartName(a);
            }
            erste3.insert(a);
        }
        EXPECT_EQ(erste3, (std::set<int>{aaFindeW0, aaFindeW0a, aaFindeW0u}));

        TAufgabenartProzent g = aaFindeG1dau;
        KonkretisiereMetaAufgabenart(zufall, g);
        EXPECT_TRUE(g == aaFindeG1a || g == aaFindeG1u) << AufgabenartName(g);
    }
}

TEST_F(Pools, MetaKindsBecomeConcreteKindsOfTheirFamily)
{
    const std::pair<TAufgabenartProzent, std::set<int>> faelle[] = {
        {aaFindeW01, {aaFindeW0, aaFindeW1}},
        {aaFindeG1au, {aaFindeG1a, aaFindeG1u}},
        {aaFindeP0au, {aaFindeP0a, aaFindeP0u}},
        {aaFindeG0dau, {aaFindeG0, aaFindeG0a, aaFindeG0u}},
        {aaFindeW01dau, {aaFindeW0, aaFindeW0a, aaFindeW0u, aaFindeW1, aaFindeW1a, aaFindeW1u}},
        {aaFindeP01dau, {aaFindeP0, aaFindeP0a, aaFindeP0u, aaFindeP1, aaFindeP1a, aaFindeP1u}},
    };
    for (const auto& [meta, erlaubt] : faelle) {
        std::set<int> gesehen;
        for (int i = 0; i < 300; ++i) {
            TAufgabenartProzent a = meta;
            KonkretisiereMetaAufgabenart(zufall, a);
            EXPECT_TRUE(erlaubt.count(a)) << AufgabenartName(meta) << " gave " << AufgabenartName(a);
            gesehen.insert(a);
        }
        EXPECT_EQ(gesehen, erlaubt) << AufgabenartName(meta);
    }
}

TEST_F(Pools, ConcreteKindsStayAndDrawNothing)
{
    zufall.Zufall = TZufall(99);
    // The number that follows directly on seed 99 is the reference. If a conversion took a random
    // number, the generator would be a step further and the next draw would almost surely differ.
    const int ohne = zufall.Zufall.Unter(1000000);
    for (int code = 0; code < AnzahlKonkreterAufgabenarten; ++code) {
        zufall.Zufall = TZufall(99);
        auto a = static_cast<TAufgabenartProzent>(code);
        KonkretisiereMetaAufgabenart(zufall, a);
        EXPECT_EQ(a, code);
        EXPECT_EQ(zufall.Zufall.Unter(1000000), ohne);
    }
    // Position 0 shows that no kind was dealt either, which a draw that merely moves a ring on
    // would not betray through the random numbers.
    for (const auto& ring : zufall.Pools.Aufgabenartringe)
        EXPECT_EQ(ring.getPos(), 0);
}

// naechster tells which value the ring deals next without taking it, so the word picked right
// afterwards can be predicted. Both pickers move the same ring on, hence the second look before
// the participle. The two tables must keep the order in which the pickers number their words.
TEST_F(Pools, PickersOnOneRingShareItsDraws)
{
    auto& ring = zufall.Pools.WortringVerringern;
    const std::array<const char*, 4> imperativ = {"Verringere", "Verkleinere", "Reduziere", "Vermindere"};
    const std::array<const char*, 4> partizip = {"verringert", "verkleinert", "reduziert", "vermindert"};
    for (int i = 0; i < 10; ++i) {
        const int erste = naechster(ring);
        EXPECT_EQ(ImperativVerringern(zufall), imperativ[erste]);
        const int naechste = naechster(ring);
        EXPECT_EQ(PartizipVerringert(zufall), partizip[naechste]);
    }
}

TEST_F(Pools, RechenverbOhneBildeSkipsBilde)
{
    for (int i = 0; i < 200; ++i) {
        const auto w = RechenverbOhneBilde(zufall);
        EXPECT_TRUE(w == "Berechne" || w == "Bestimme" || w == "Ermittle") << w;
    }
    auto& ring = zufall.Pools.WortringRechnen;
    ring.clear();
    ring.addX(3, 7).add(2);
    // The ring ends with a 2, which stands for Ermittle, yet the first call returns an empty text
    // instead of drawing on until it gets there. The search is therefore bounded, and the next
    // call goes on from where the ring stopped.
    EXPECT_EQ(RechenverbOhneBilde(zufall), "");
    EXPECT_EQ(RechenverbOhneBilde(zufall), "Ermittle");
}

TEST(Zahlhilfen, ZufallsZahlGivesDigitsTimesAPowerOfTen)
{
    TZufall zufall(7);
    std::set<double> gesehen;
    for (int i = 0; i < 5000; ++i) {
        const double k = ZufallsZahl(zufall, 0, 2, 16, true, 1, 3, 0, 0).Zahl;
        ASSERT_EQ(k, std::trunc(k));
        ASSERT_GE(k, 2);
        ASSERT_LE(k, 999);
        long long v = static_cast<long long>(k);
        // Taking off the zeros leads back to the digits: 160 gives 16. A 10 ends as 1, which is
        // why the lower bound is 1 although the drawn digits start at 2. The loop ends because k
        // is at least 2 by now; a zero would be divided for ever.
        while (v % 10 == 0)
            v /= 10;
        ASSERT_TRUE(v >= 1 && v <= 16) << k;
        gesehen.insert(k);
    }
    for (double k : {7.0, 70.0, 700.0, 12.0, 120.0, 2.0, 200.0, 10.0, 100.0})
        EXPECT_TRUE(gesehen.count(k)) << k;
    EXPECT_FALSE(gesehen.count(1200.0));
    EXPECT_FALSE(gesehen.count(1.0));
}

TEST(Zahlhilfen, ZufallsZahlWithDecimalPlacesAndWithoutMultiplesOfTen)
{
    TZufall zufall(3);
    for (int i = 0; i < 2000; ++i) {
        // One or two decimal places, no multiple of ten drawn, always negative.
        const auto z = ZufallsZahl(zufall, 100, 1, 99, false, 0, 0, 1, 2);
        ASSERT_NE(z.Ziffern % 10, 0) << z.Zahl;
        ASSERT_TRUE(z.Nachkommastellen == 1 || z.Nachkommastellen == 2) << z.Zahl;
        ASSERT_NEAR(z.Zahl, -z.Ziffern * Zehnerpotenz(-z.Nachkommastellen), 1e-12);
    }
    const auto ganz = ZufallsZahl(zufall, 0, 40, 40, true, 2, 2, 0, 0);
    EXPECT_EQ(ganz.Zahl, 40);
    EXPECT_EQ(ganz.Nachkommastellen, 0);
    EXPECT_EQ(ganz.Ziffern, 40);
}

TEST(Zahlhilfen, SmallHelpers)
{
    EXPECT_EQ(ggT(12, 40), 4);
    EXPECT_EQ(ggT(0, 7), 7);
    EXPECT_EQ(ggT(7, 0), 7);
    EXPECT_EQ(AnzahlEndnullen(0), 0);
    EXPECT_EQ(AnzahlEndnullen(1200), 2);
    EXPECT_EQ(AnzahlStellen(0), 1);
    EXPECT_EQ(AnzahlStellen(9), 1);
    EXPECT_EQ(AnzahlStellen(120), 3);
    EXPECT_EQ(Potenz(10, 3), 1000);
    EXPECT_EQ(Potenz(10, 0), 1);
    EXPECT_DOUBLE_EQ(Zehnerpotenz(-2), 0.01);
    EXPECT_FALSE(Unterscheiden(1, 1 + 1e-9));
    EXPECT_TRUE(Unterscheiden(1, 1 + 1e-7));
    // Comparisons with NaN are false, so a plain test for a distance above the tolerance would
    // miss this case.
    EXPECT_TRUE(Unterscheiden(1, std::nan("")));
}

TEST(Zahlhilfen, AcceptanceOfTheDrawnNumbers)
{
    // Row 1/2 with k = 50 makes G = 100; row 1/4 with k = 25 makes p = k.
    EXPECT_FALSE(ZahlenAnnehmbar(100, 50, 50, 50));
    EXPECT_FALSE(ZahlenAnnehmbar(100, 25, 25, 25));
    EXPECT_FALSE(ZahlenAnnehmbar(200, 400, 200, 200));
    // G is not 100 and the rate equals none of the other numbers, so there is a further ground for
    // refusal besides those coincidences.
    EXPECT_FALSE(ZahlenAnnehmbar(3, 2, 200.0 / 3, 1));
    EXPECT_TRUE(ZahlenAnnehmbar(80, 20, 25, 20));
}

TEST(Kuerzungsplan, ReducesByTenthsHundredthsOrTheCommonDivisor)
{
    // W1 and G1 are the pair after common zeros are struck: 270/900 gives 27/90 with Zehnerfaktor
    // 10, and Kuerzfaktor 9 then leads to 3/10. When striking zeros already finishes the job, the
    // power of ten moves to Kuerzfaktor and Zehnerfaktor stays 1, as in 200/500 with 100 and 2/5.
    // In such rows W1 and G1 are the final fraction and must not be divided again.
    struct Fall {
        double W, G;
        std::int64_t Zehnerfaktor, Kuerzfaktor, W1, G1;
    };
    const Fall faelle[] = {
        {50, 200, 10, 5, 5, 20},                             // 5/20, then 1/4
        {30, 40, 1, 10, 3, 4},                               // one reduction by 10
        {5, 25, 1, 5, 5, 25},                                // one reduction by 5
        {40, 60, 10, 2, 4, 6},                               // 4/6, then 2/3
        {12, 40, 1, 4, 12, 40},                              // towards tenths: 3/10
        {5, 10, 1, 1, 5, 10},                                // base value 10: nothing to do
        {7, 9, 1, 1, 7, 9},                                  // coprime
        {270, 900, 10, 9, 27, 90}, {200, 500, 1, 100, 2, 5}, // both zeros at once
        {6, 200, 1, 2, 6, 200},                              // towards hundredths: 3/100
    };
    for (const auto& f : faelle) {
        // The base value comes first in the call but second in the table, which follows the
        // fraction W/G. Both are doubles, so the compiler does not notice a swap.
        const auto k = BerechneKuerzungsplan(f.G, f.W);
        EXPECT_EQ(k.Zehnerfaktor, f.Zehnerfaktor) << f.W << "/" << f.G;
        EXPECT_EQ(k.Kuerzfaktor, f.Kuerzfaktor) << f.W << "/" << f.G;
        EXPECT_EQ(k.W1, f.W1) << f.W << "/" << f.G;
        EXPECT_EQ(k.G1, f.G1) << f.W << "/" << f.G;
    }
    // A zero base value is left alone instead of dividing by zero.
    EXPECT_EQ(BerechneKuerzungsplan(0, 5).Kuerzfaktor, 1);
}

} // namespace
