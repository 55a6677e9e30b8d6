/*
 * Builds percentage exercises from given or drawn numbers and checks what they report: rate,
 * answer, unit, texts and solution method. Braces hand over kind, numerator, denominator, factor,
 * unit and template number, so the expected values can be worked out by hand; the other tests draw
 * from the fixture's random source zufall. The factor is the value of one part, which makes the
 * base value denominator times factor.
 */
#include "exercises/Groessen.h"
#include "tests/common/GeneratorFixture.h"

using namespace quotaro;
using namespace quotaro::test;

namespace {

using Generator = ProzentTest;

TEST_F(Generator, ReductionByAThirdKeepsTwoThirds)
{
    // The given 1/3 is the reduction, so the exercise keeps 2/3. With 7 m per part the base value
    // is 3 * 7 = 21 m and the answer 2 * 7 = 14 m.
    const TAufgabeProzent a(zufall, {aaFindeW0u, 1, 3, 7, "m", 1});
    EXPECT_EQ(a.Zaehler(), 2);
    EXPECT_EQ(a.Nenner(), 3);
    EXPECT_EQ(a.Werttexte().ProzentsatzTex, R"(66,\overline{6}\:\%)");
    EXPECT_EQ(a.Werttexte().AenderungTex, R"(33,\overline{3}\:\%)");
    EXPECT_EQ(a.Werttexte().AufUm, R"(\text{ um }33,\overline{3}\:\%)");
    EXPECT_DOUBLE_EQ(a.LoesungZahl(), 14);
    EXPECT_EQ(a.LoesungEinheit(), "m");
    EXPECT_FALSE(a.LoesungBruchZulaessig());
    EXPECT_FALSE(a.LoesungEinheitVorgeschrieben());
}

TEST_F(Generator, IncreaseByAThirdWritesTheBar)
{
    // For an increase the given fraction is already the new rate: 4/3 is not converted the way a
    // reduction is.
    const TAufgabeProzent a(zufall, {aaFindeW1u, 4, 3, 5, "m", 1});
    EXPECT_EQ(a.Werttexte().ProzentsatzTex, R"(133,\overline{3}\:\%)");
    EXPECT_EQ(a.Werttexte().AenderungTex, R"(33,\overline{3}\:\%)");
    const TAufgabeProzent b(zufall, {aaFindeG1a, 5, 3, 5, "m", 1});
    EXPECT_EQ(b.Werttexte().ProzentsatzTex, R"(166,\overline{6}\:\%)");
    EXPECT_EQ(b.Werttexte().AufUm, R"(\text{ auf }166,\overline{6}\:\%)");
}

TEST_F(Generator, RateKindsAnswerInPercent)
{
    // Reducing by 1/4 leaves 3/4: the answer is the change, 25 %.
    const TAufgabeProzent a(zufall, {aaFindeP0u, 1, 4, 8, "kg", 1});
    // Prozentsatz() keeps the new rate while LoesungZahl() gives the change. The base value is 4 *
    // 8 = 32 kg, the new value 3 * 8 = 24 kg.
    EXPECT_DOUBLE_EQ(a.Prozentsatz(), 75);
    EXPECT_DOUBLE_EQ(a.LoesungZahl(), 25);
    EXPECT_EQ(a.LoesungEinheit(), "%");
    EXPECT_EQ(a.LoesungTex(), R"(25\:\text{%})");
    EXPECT_TRUE(a.LoesungBruchZulaessig());
    EXPECT_TRUE(a.LoesungEinheitVorgeschrieben());
    EXPECT_EQ(a.Einheit(), "kg");
    EXPECT_EQ(a.Werttexte().GrundwertTex, R"(32\:\text{kg})");
    EXPECT_EQ(a.Werttexte().ProzentwertTex, R"(24\:\text{kg})");
    EXPECT_EQ(a.Werttexte().AufUm, "um");

    const TAufgabeProzent b(zufall, {aaFindeP1a, 5, 4, 8, "kg", 1});
    EXPECT_DOUBLE_EQ(b.LoesungZahl(), 125);
    EXPECT_EQ(b.Werttexte().AufUm, "auf");
}

TEST_F(Generator, AnswerTextCarriesTheUnit)
{
    const TAufgabeProzent a(zufall, {aaFindeW0, 1, 2, 15, "€", 1});
    EXPECT_EQ(a.LoesungTex(), "15\\:\\text{€}");
    EXPECT_EQ(a.Werttexte().IstSindG, "sind");
    EXPECT_EQ(a.Werttexte().IstSindP, "sind");
    const TAufgabeProzent g(zufall, {aaFindeG0, 1, 2, 15, "€", 1});
    EXPECT_DOUBLE_EQ(g.LoesungZahl(), 30);
    EXPECT_EQ(g.Werttexte().IstSindW, "sind");
}

TEST_F(Generator, MethodTableInItsOrder)
{
    struct Fall {
        TAufgabenartProzent art;
        int zaehler, nenner;
        TLoesungsmethode methode;
    };
    // The rows pin the precedence: a numerator or denominator of 1 gives one step; after that
    // thirds, 7/8, 9/8 and 7/4 take the fraction method and the other rates listed the decimal
    // one. Reductions are judged after conversion.
    const Fall faelle[] = {
        {aaFindeW0, 1, 3, lmEinSchritt}, // Zaehler 1 wins over the thirds
        {aaFindeG0, 1, 3, lmEinSchritt},  {aaFindeW0, 1, 8, lmEinSchritt},
        {aaFindeW0u, 1, 2, lmEinSchritt}, // 1/2 stays 1/2
        {aaFindeW1, 2, 1, lmEinSchritt},  {aaFindeG1, 4, 1, lmEinSchritt},
        {aaFindeW0, 2, 3, lmBruch},       {aaFindeW1, 4, 3, lmBruch},
        {aaFindeW0u, 1, 8, lmBruch},                                  // becomes 7/8
        {aaFindeG1, 9, 8, lmBruch},       {aaFindeW1, 7, 4, lmBruch}, // 175 %
        {aaFindeW0, 3, 5, lmDezimal},     {aaFindeG0, 3, 4, lmDezimal},
        {aaFindeW1, 5, 2, lmDezimal},     {aaFindeG1u, 13, 10, lmDezimal},
        {aaFindeW0u, 3, 10, lmDezimal}, // becomes 7/10
    };
    for (const auto& f : faelle) {
        const TAufgabeProzent a(zufall, {f.art, f.zaehler, f.nenner, 4, "m", 1});
        EXPECT_EQ(a.Loesungsmethode(), f.methode) << AufgabenartName(f.art) << " " << f.zaehler << "/" << f.nenner;
    }
}

TEST_F(Generator, DecimalMethodRateOfOnePart)
{
    // 13/10 is 130 % in 13 parts of 10 %, each worth 4 m. The rate 1/4 below is solved in one
    // step, so its text for one part stays empty.
    const TAufgabeProzent a(zufall, {aaFindeG1, 13, 10, 4, "m", 1});
    EXPECT_EQ(a.Werttexte().EinTeilProzentTex, R"(10\:\%)");
    EXPECT_EQ(a.Werttexte().EinTeilTex, R"(4\:\text{m})");
    const TAufgabeProzent b(zufall, {aaFindeW0, 1, 4, 4, "m", 1});
    EXPECT_EQ(b.Werttexte().EinTeilProzentTex, "");
}

TEST_F(Generator, SameSeedSameExercises)
{
    std::vector<std::string> erste;
    for (int i = 0; i < 30; ++i) {
        const TAufgabeProzent a(zufall, aaFindeW01dau);
        erste.push_back(a.Aufgabenstellung() + a.Tipp() + a.Loesungsweg());
    }
    // Seed and renewed rings must be in place before the first draw, because the comparison starts
    // with exercise 0 and each draw depends on the state left by the previous ones.
    TAufgabenzufall nochmal(20240611);
    ErneuereAufgabenartringe(nochmal);
    for (int i = 0; i < 30; ++i) {
        const TAufgabeProzent a(nochmal, aaFindeW01dau);
        EXPECT_EQ(a.Aufgabenstellung() + a.Tipp() + a.Loesungsweg(), erste[i]);
    }
}

TEST_F(Generator, CreateMakesTheKindConcrete)
{
    const TAufgabeProzent a(zufall, aaFindeP01dau);
    EXPECT_TRUE(IstKonkret(a.Aufgabenart()));
    EXPECT_EQ(Familie(a.Aufgabenart()), fmP);
}

TEST_F(Generator, GivenNumbersAreChecked)
{
    // One input per line is refused: a kind that is not concrete, denominator 0, template numbers
    // the kind does not have, a reduction by 3/2 that would leave less than nothing, a rate of 1/2
    // for a kind above 100 %, factor 0, and a code that is no valid kind.
    EXPECT_THROW(TAufgabeProzent(zufall, {aaFindeW01, 1, 2, 4, "m", 1}), Exception);
    EXPECT_THROW(TAufgabeProzent(zufall, {aaFindeW0, 1, 0, 4, "m", 1}), Exception);
    EXPECT_THROW(TAufgabeProzent(zufall, {aaFindeW0, 1, 2, 4, "m", 13}), Exception);
    EXPECT_THROW(TAufgabeProzent(zufall, {aaFindeP0u, 1, 2, 4, "m", 8}), Exception);
    EXPECT_THROW(TAufgabeProzent(zufall, {aaFindeW0u, 3, 2, 4, "m", 1}), Exception);
    EXPECT_THROW(TAufgabeProzent(zufall, {aaFindeG1, 1, 2, 4, "m", 1}), Exception);
    EXPECT_THROW(TAufgabeProzent(zufall, {aaFindeG1, 3, 2, 0, "m", 1}), Exception);
    EXPECT_THROW(TAufgabeProzent(zufall, static_cast<TAufgabenartProzent>(36)), Exception);
}

} // namespace
