/*
 * Compares the texts of tasks that ask for the rate with the expected TeX, character by character.
 * The tasks are built from fixed values, so their numbers can be worked out by hand: numerator 3,
 * denominator 10 and multiplier 90 give 270 of 900. Tip and solution mostly share a beginning,
 * after which the tip leaves gaps where the solution prints numbers. The constants and helper
 * functions assemble the parts common to several tests; kinds that ask for a change have their own
 * beginning and ending.
 */
#include "tests/common/GeneratorFixture.h"

#include <array>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using ProzentsatzTexte = ProzentTest;

const std::string Teile = R"(\text{Teile den }{)" + C2 + R"(\text{Prozentwert}}\text{ durch den }{)" + C1
                          + R"(\text{Grundwert}}\text{.}\\[1.1em])";
// Not balanced on its own: the last brace closes a group that the caller opens with "{" and a
// marker. Used without that opening, the expected text would have one brace too many.
const std::string Fragezeichenbruch = R"(\frac{\quad?\quad}{\quad?\quad}})";

// Fits only tasks whose wording puts "von" in front of the base value. grundwert is TeX with its
// unit. The text already ends with Teile, so callers go straight on with the sentence about
// reducing.
std::string VonStart(const std::string& grundwert)
{
    return R"(\text{Den }{)" + C1 + R"(\text{Grundwert}}\text{ erkennst du an "}{)" + C1 + R"(\text{von })" + grundwert
           + R"(}\text{".}\\[2.1em])" + Teile;
}

std::string SchlichterTippSchluss()
{
    return R"(\\[2.6em]\text{Schreibe diesen Bruch nun als }{)" + C0 + R"(\text{Prozentsatz}}\text{.})" + Strut;
}

// rate has to bring its own percent sign, as in 30\:\%. This ending is for plain rates; an
// increase or reduction closes with a comparison with 100 % instead.
std::string SchlichterWegSchluss(const std::string& rate)
{
    return R"(\\[2.6em]\text{Der gesuchte }{)" + C0 + R"(\text{Prozentsatz}}\text{ lautet also }{)" + C0 + rate
           + R"(}\text{.})" + Strut;
}

TEST_F(ProzentsatzTexte, TwoReductionsFirstByThePowerOfTen)
{
    // 270 s of 900 s: 27/90, then 3/10.
    const TAufgabeProzent a(zufall, {aaFindeP0, 3, 10, 90, "s", 5});
    EXPECT_EQ(a.Kuerzung().Zehnerfaktor, 10);
    EXPECT_EQ(a.Kuerzung().Kuerzfaktor, 9);
    EXPECT_EQ(a.Aufgabenstellung(), R"(270\:\text{s}\text{ sind wie viel Prozent von }900\:\text{s}\text{?})" + BStrut);

    // Two reductions make a longer chain of fractions, which starts after one \qquad, while a
    // single reduction is indented by two. The string stops at the unreduced fraction because tip
    // and solution part there.
    const std::string t = VonStart(R"(900\:\text{s})") + R"(\text{Streiche die Einheiten, }{)" + C3
                          + R"(\text{kürze mit }}{)" + C3 + "10}{" + C4 + R"(\text{ und }9}\text{:}\\[2em]\qquad\frac{)"
                          + C2 + R"(270\:\text{s}}{)" + C1 + R"(900\:\text{s}})";
    // One gap for each reduction: the first stands for 27/90, the second for 3/10. The decimal 0,3
    // and the rate of 30 % appear in the solution only.
    EXPECT_EQ(a.Tipp(), t + Gleich + "{" + C3 + Fragezeichenbruch + Gleich + "{" + C4 + Fragezeichenbruch
                            + SchlichterTippSchluss());
    EXPECT_EQ(a.Loesungsweg(), t + Gleich + "{" + C3 + R"(\frac{27}{90}})" + Gleich + "{" + C4 + R"(\frac{3}{10}})"
                                   + Gleich + "0,3" + SchlichterWegSchluss(R"(30\:\%)"));
}

TEST_F(ProzentsatzTexte, OneReductionTowardsTenths)
{
    // 12 € of 40 €: no common zero, reduced by 4 to 3/10.
    const TAufgabeProzent a(zufall, {aaFindeP0, 3, 10, 4, "€", 1});
    EXPECT_EQ(a.Kuerzung().Zehnerfaktor, 1);
    EXPECT_EQ(a.Kuerzung().Kuerzfaktor, 4);
    EXPECT_EQ(a.Aufgabenstellung(),
              R"(\text{Wie viel Prozent sind }12\:\text{€}\text{ von }40\:\text{€}\text{?})" + BStrut);

    const std::string t = VonStart(R"(40\:\text{€})") + R"(\text{Streiche die Einheiten weg und }{)" + C3
                          + R"(\text{kürze mit }}{)" + C3 + R"(4}\text{:}\\[2em]\qquad\qquad\frac{)" + C2
                          + R"(12\:\text{€}}{)" + C1 + R"(40\:\text{€}})";
    EXPECT_EQ(a.Tipp(), t + Gleich + "{" + C3 + Fragezeichenbruch + SchlichterTippSchluss());
    EXPECT_EQ(a.Loesungsweg(),
              t + Gleich + "{" + C3 + R"(\frac{3}{10}})" + Gleich + "0,3" + SchlichterWegSchluss(R"(30\:\%)"));
}

TEST_F(ProzentsatzTexte, BaseValueTenNeedsNoReduction)
{
    const TAufgabeProzent a(zufall, {aaFindeP0, 1, 2, 5, "m", 3});
    // 5 and 10 could still be divided by 5, but tenths convert directly into a decimal, so the
    // plan leaves them. The texts therefore show 5/10 and not the 1/2 the task was built from.
    EXPECT_EQ(a.Kuerzung().Kuerzfaktor, 1);
    EXPECT_EQ(a.Aufgabenstellung(), R"(5\:\text{m}\text{ von }10\:\text{m}\text{ sind wie viel Prozent?})" + BStrut);

    // Here the tip may show the finished fraction, since only the units were struck. What it holds
    // back is the decimal 0,5 and the rate.
    const std::string bruch = R"(\qquad\qquad\frac{)" + C2 + R"(5\:\text{m}}{)" + C1 + R"(10\:\text{m}})" + Gleich + "{"
                              + C3 + R"(\frac{5}{10}})";
    const std::string s = VonStart(R"(10\:\text{m})") + R"(\text{Streiche die }{)" + C3 + R"(\text{Einheiten weg}})";
    EXPECT_EQ(a.Tipp(), s + R"(\text{:}\\[2em])" + BStrut + bruch + SchlichterTippSchluss());
    EXPECT_EQ(a.Loesungsweg(), s + R"(\text{ und wandle um:}\\[2em])" + BStrut + bruch + Gleich + "0,5"
                                   + SchlichterWegSchluss(R"(50\:\%)"));
}

TEST_F(ProzentsatzTexte, DavonRefersToTheSentenceBefore)
{
    // 15 l of 9 l is 166 2/3 %: reduced by 3, a repeating decimal and the typing hint.
    const TAufgabeProzent a(zufall, {aaFindeP1, 5, 3, 3, "l", 10});
    EXPECT_TRUE(a.DavonSatz());
    EXPECT_EQ(a.Aufgabenstellung(),
              R"(\text{Gegeben sind }9\:\text{l}\text{. Wie viel Prozent davon sind }15\:\text{l}\text{?})" + BStrut);

    // The question says "davon", so the base value cannot be found by the word "von". This
    // beginning replaces VonStart and points to the sentence before, where the 9 l are given.
    const std::string s = R"(\text{Das Wort "}{)" + C1 + R"(\text{davon}}\text{" bezieht sich auf den}\\[1.1em])"
                          + R"(\text{Satz vorher: Der }{)" + C1 + R"(\text{Grundwert}}\text{ lautet }{)" + C1
                          + R"(9\:\text{l}}\text{.}\\[2.1em])" + Teile;
    EXPECT_EQ(a.Loesungsweg(), s + R"(\text{Streiche die Einheiten weg und }{)" + C3 + R"(\text{kürze mit }}{)" + C3
                                   + R"(3}\text{:}\\[2em]\qquad\qquad\frac{)" + C2 + R"(15\:\text{l}}{)" + C1
                                   + R"(9\:\text{l}})" + Gleich + "{" + C3 + R"(\frac{5}{3}})" + Gleich
                                   + R"(1,\overline{6})" + SchlichterWegSchluss(R"(166,\overline{6}\:\%)")
                                   + R"(\\[2em]{)" + Grau + R"(\text{Schreibe 166 2/3 % ins Eingabefeld.}})");
}

TEST_F(ProzentsatzTexte, ReductionToAThirdAsksForTheChange)
{
    const std::array<const char*, 4> infinitive = {"verringern", "verkleinern", "reduzieren", "vermindern"};
    // The word has to be read before the task is built, because building it takes the draw from
    // this ring and the next look would show a different word.
    std::string verb = infinitive[naechster(zufall.Pools.WortringVerringern)];
    // The sentence uses the verb as a noun, which German writes with a capital. Shifting the
    // letter works because all four words begin with a plain small v.
    verb[0] = static_cast<char>(verb[0] - 'a' + 'A');
    const TAufgabeProzent a(zufall, {aaFindeP0u, 2, 3, 6, "g", 5});
    EXPECT_DOUBLE_EQ(a.LoesungZahl(), 200.0 / 3);
    EXPECT_EQ(a.Aufgabenstellung(), R"(18\:\text{g}\text{ werden zu }6\:\text{g}\text{ durch )" + verb
                                        + R"( um wie viel Prozent?})" + BStrut);

    const std::string t =
        R"(\text{Die }{)" + C1 + R"(18\:\text{g}}\text{ geben den }{)" + C1 + R"(\text{Grundwert}}\text{ an.}\\[2.1em])"
        + Teile + R"(\text{Streiche die Einheiten weg und }{)" + C3 + R"(\text{kürze mit }}{)" + C3
        + R"(6}\text{:}\\[2em]\qquad\qquad\frac{)" + C2 + R"(6\:\text{g}}{)" + C1 + R"(18\:\text{g}})";
    EXPECT_EQ(a.Tipp(),
              t + Gleich + "{" + C3 + Fragezeichenbruch
                  + R"(\\[2.6em]\text{Wandle diesen Bruch in einen Prozentsatz um}\\[1.1em]\text{und gib an, }{)" + C0
                  + R"(\text{um wie viel }\%}\text{ er unter }100\:\%\text{ liegt.})");
    // The fraction 6/18 gives the part that is left, 33,3… %. The answer is the distance to 100 %,
    // hence 66,6… % in the last sentence and 66 2/3 in the hint for typing.
    EXPECT_EQ(a.Loesungsweg(),
              t + Gleich + "{" + C3 + R"(\frac{1}{3}})" + Gleich + R"(0,\overline{3})"
                  + R"(\\[2.6em]\text{Der zugehörige Prozentsatz lautet }33,\overline{3}\:\%\text{.}\\[1.1em])"
                  + R"(\text{Also liegt eine }{)" + C0 + R"(\text{Verringerung um }66,\overline{6}\:\%}\text{ vor.})"
                  + R"(\\[2em]{)" + Grau + R"(\text{Schreibe 66 2/3 % ins Eingabefeld.}})");
}

TEST_F(ProzentsatzTexte, IncreaseEndsWithTheChangeRate)
{
    // 16 kg to 20 kg: an increase by 25 %.
    const TAufgabeProzent a(zufall, {aaFindeP1u, 5, 4, 4, "kg", 6});
    EXPECT_DOUBLE_EQ(a.LoesungZahl(), 25);
    // 20 of 16 is 125 %, and the 25 % above 100 % are the answer. Only the endings are compared,
    // since they are what sets an increase apart from a reduction.
    const std::string ende = R"(\\[2.6em]\text{Der zugehörige Prozentsatz lautet }125\:\%\text{.}\\[1.1em])"
                             R"(\text{Es liegt also eine }{)"
                             + C0 + R"(\text{Erhöhung um }25\:\%}\text{ vor.})";
    EXPECT_EQ(a.Loesungsweg().substr(a.Loesungsweg().size() - ende.size()), ende);
    const std::string tippEnde = R"(\text{ er über }100\:\%\text{ liegt.})";
    EXPECT_EQ(a.Tipp().substr(a.Tipp().size() - tippEnde.size()), tippEnde);
}

TEST_F(ProzentsatzTexte, TypingHintsForThirds)
{
    const std::string anfang = R"(\\[2em]{)" + Grau + R"(\text{Schreibe )";
    // The hint follows the rate asked for, the decimal follows W/G. The two differ for changes: a
    // reduction by 2/3 asks for 66 2/3 but leaves 1/3, so the decimal is 0,3…, and 4/3 as an
    // increase asks for 33 1/3 with 1,3…. The wording "oder klicke rechts" belongs to the
    // reduction by 1/3; the other rows with 33 1/3 do not have it.
    const std::tuple<TAufgabenartProzent, int, int, std::string, std::string> faelle[] = {
        {aaFindeP0, 1, 3, "33 1/3 % ins Eingabefeld.}}", R"(0,\overline{3})"},
        {aaFindeP0a, 2, 3, "66 2/3 % ins Eingabefeld.}}", R"(0,\overline{6})"},
        {aaFindeP1a, 4, 3, "133 1/3 % ins Eingabefeld.}}", R"(1,\overline{3})"},
        {aaFindeP1, 5, 3, "166 2/3 % ins Eingabefeld.}}", R"(1,\overline{6})"},
        {aaFindeP0u, 2, 3, "66 2/3 % ins Eingabefeld.}}", R"(0,\overline{3})"},
        {aaFindeP0u, 1, 3, "33 1/3 % oder klicke rechts.}}", R"(0,\overline{6})"},
        {aaFindeP1u, 4, 3, "33 1/3 % ins Eingabefeld.}}", R"(1,\overline{3})"},
        {aaFindeP1u, 5, 3, "66 2/3 % ins Eingabefeld.}}", R"(1,\overline{6})"},
    };
    for (const auto& [art, zaehler, nenner, hinweis, dezimal] : faelle) {
        const TAufgabeProzent a(zufall, {art, zaehler, nenner, 3, "m", 1});
        EXPECT_EQ(a.Werttexte().EingabeHinweis, anfang + hinweis) << AufgabenartName(art) << " " << zaehler;
        EXPECT_EQ(a.Werttexte().DezimalTex, dezimal) << AufgabenartName(art) << " " << zaehler;
    }
    // A quarter ends after two decimal places, so there is neither a bar in the decimal nor a
    // hint.
    const TAufgabeProzent ohne(zufall, {aaFindeP0, 1, 4, 3, "m", 1});
    EXPECT_EQ(ohne.Werttexte().EingabeHinweis, "");
    EXPECT_EQ(ohne.Werttexte().DezimalTex, "0,25");
}

} // namespace
