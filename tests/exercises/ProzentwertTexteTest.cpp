/*
 * Compares the texts of tasks that ask for the percentage value with the expected TeX, covering
 * the one-step, fraction and decimal methods. Kind and fraction of a task decide its method, and
 * the method decides whether the solution divides, multiplies or does both in turn. Tip and
 * solution are built on a shared beginning; then the solution calculates while the tip only says
 * what to do. Where a wording contains a drawn word, the test reads it from the ring first,
 * because building the task takes that draw.
 */
#include "tests/common/GeneratorFixture.h"

#include <array>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using ProzentwertTexte = ProzentTest;

TEST_F(ProzentwertTexte, OneStepBelowHundredDividesByNenner)
{
    // 25 % of 80 €.
    const TAufgabeProzent a(zufall, {aaFindeW0, 1, 4, 20, "€", 2});
    EXPECT_EQ(a.Loesungsmethode(), lmEinSchritt);
    EXPECT_EQ(a.Aufgabenstellung(), R"(\text{Wie viel sind }25\:\%\text{ von }80\:\text{€}\text{?})" + BStrut);

    // Ends without punctuation on purpose: the solution closes the sentence with a full stop,
    // while the tip goes on with a comma and "indem". The base value is 4 · 20 = 80, and a
    // numerator of 1 makes the division by 4 the only step.
    const std::string s = R"(\text{Die }{)" + C1 + R"(80\:\text{€}}\text{ geben den }{)" + C1
                          + R"(\text{Grundwert}}\text{ an.}\\[2.1em]\text{Rechne von }{)" + C2
                          + R"(100\:\%\text{ auf }25\:\%}\text{ herunter)";
    EXPECT_EQ(a.Loesungsweg(), s + R"(.}\\[1.1em])" + Strut + R"(\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Prozentwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C1
                                   + R"(80\:\text{€}}{)" + C2 + Geteilt + "4}" + Gleich + "{" + C0
                                   + R"(20\:\text{€}})");
    EXPECT_EQ(a.Tipp(), s + R"(,}\\[1.1em])" + Strut + R"(\text{indem du den Grundwert}{)" + C2
                            + R"(\text{ durch }4\text{ teilst}}\text{.}\\[1.7em])" + Strut
                            + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Prozentwert}}\text{.})");
}

TEST_F(ProzentwertTexte, OneStepAboveHundredMultipliesByZaehler)
{
    // 200 % of 30 kg, template 4 with the genitive of the quantity.
    const TAufgabeProzent a(zufall, {aaFindeW1, 2, 1, 30, "kg", 4});
    EXPECT_EQ(a.Loesungsmethode(), lmEinSchritt);
    EXPECT_EQ(a.Aufgabenstellung(), R"(\text{Wie viel sind }200\:\%\text{ der Masse }30\:\text{kg}\text{?})" + BStrut);

    // With a denominator of 1 there is nothing to divide, so the step goes up: 30 · 2 = 60. Unlike
    // in the division text, no Strut stands between this sentence and the following one, and the
    // comparison is strict about that.
    const std::string s = R"(\text{Die }{)" + C1 + R"(30\:\text{kg}}\text{ geben den }{)" + C1
                          + R"(\text{Grundwert}}\text{ an.}\\[2.1em]\text{Rechne von }{)" + C2
                          + R"(100\:\%\text{ auf }200\:\%}\text{ hoch)";
    EXPECT_EQ(a.Loesungsweg(), s + R"(.}\\[1.1em]\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Prozentwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C1
                                   + R"(30\:\text{kg}}{)" + C2 + Mal + "2}" + Gleich + "{" + C0 + R"(60\:\text{kg}})");
    EXPECT_EQ(a.Tipp(), s + R"(,}\\[1.1em]\text{indem du den Grundwert}{)" + C2
                            + R"(\text{ mal }2\text{ nimmst}}\text{.}\\[1.7em])" + Strut
                            + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Prozentwert}}\text{.})");
}

TEST_F(ProzentwertTexte, ReductionByAThirdTakesTheFractionMethod)
{
    // Reducing 18 l by 1/3 leaves 2/3.
    const std::array<const char*, 4> imperative = {"Verringere", "Verkleinere", "Reduziere", "Vermindere"};
    const std::string verb = imperative[naechster(zufall.Pools.WortringVerringern)];
    const TAufgabeProzent a(zufall, {aaFindeW0u, 1, 3, 6, "l", 1});
    EXPECT_EQ(a.Loesungsmethode(), lmBruch);
    EXPECT_EQ(a.Aufgabenstellung(),
              R"(\text{)" + verb + R"( }18\:\text{l}\text{ um }33,\overline{3}\:\%\text{.})" + BStrut);

    // The task names the change, but the calculation needs what is left, so the text first turns
    // "um 1/3" into "auf 2/3". It stops before the line break because the solution continues with
    // 1.1em and the tip with 1.9em.
    const std::string s = R"(\text{Verringern um }\tfrac{1}{3}\text{ bedeutet }{)" + C4
                          + R"(\text{auf }\tfrac{2}{3}}\text{.}\\[2.1em]\text{Die }{)" + C1
                          + R"(18\:\text{l}}\text{ geben den }{)" + C1 + R"(\text{Grundwert}}\text{ an.})";
    // 18 : 3 = 6 gives one third, and 6 · 2 = 12 gives the two thirds that remain. The 6 l carry
    // the same marker in both lines, so that the result of the first step is recognised as the
    // start of the second.
    EXPECT_EQ(a.Loesungsweg(), s + R"(\\[1.1em]\text{Berechne zuerst }{)" + C2
                                   + R"(\tfrac{1}{3}}\text{ des Grundwerts:}\\[1.7em])" + Strut + R"(\qquad\qquad{)"
                                   + C1 + R"(18\:\text{l}}{)" + C2 + Geteilt + "3}" + Gleich + "{" + C3
                                   + R"(6\:\text{l}}\\[2.1em])" + Strut + R"(\text{Rechne nun noch von }{)" + C4
                                   + R"(\tfrac{1}{3}\text{ auf }\tfrac{2}{3}}\text{ hoch.}\\[1.1em])" + Strut
                                   + R"(\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Prozentwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C3
                                   + R"(6\:\text{l}}{)" + C4 + Mal + "2}" + Gleich + "{" + C0 + R"(12\:\text{l}})");
    EXPECT_EQ(a.Tipp(),
              s + R"(\\[1.9em]\text{Berechne zuerst }{)" + C2 + R"(\tfrac{1}{3}}\text{ des Grundwerts,}\\[1.1em])"
                  + Strut + R"(\text{indem du den Grundwert}{)" + C2
                  + R"(\text{ durch }3\text{ teilst}}\text{.}\\[1.9em])" + Strut + R"(\text{Nun kannst du }{)" + C4
                  + R"(\text{mit }2\text{ multiplizieren}}\text{,}\\[1.1em])" + Strut + R"(\text{um von }{)" + C4
                  + R"(\tfrac{1}{3}\text{ auf }\tfrac{2}{3}}\text{ hochzurechnen.}\\[1.7em])" + Strut
                  + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Prozentwert}}\text{.})");
}

TEST_F(ProzentwertTexte, IncreaseByAThirdShowsTheMixedNumber)
{
    const std::array<const char*, 3> partizipien = {"erhöht", "vergrößert", "vermehrt"};
    const std::array<const char*, 2> danach = {"danach", "anschließend"};
    // The two words come from separate rings, so the order of these two lines does not matter.
    // Both must stand before the task is built.
    const std::string partizip = partizipien[naechster(zufall.Pools.WortringErhoehen)];
    const std::string spaeter = danach[naechster(zufall.Pools.WortringDanach)];
    // For an increase the fraction is the final state, not the change: 4/3 means up by 1/3, from 3
    // · 9 = 27 to 4 · 9 = 36. For the reduction above, 1/3 was the change itself.
    const TAufgabeProzent a(zufall, {aaFindeW1u, 4, 3, 9, "€", 7});
    EXPECT_EQ(a.Loesungsmethode(), lmBruch);
    EXPECT_EQ(a.Aufgabenstellung(), R"(\text{Der Preis }27\:\text{€}\text{ wird}\text{ um }33,\overline{3}\:\%\text{ )"
                                        + partizip + ". Wie groß ist er " + spaeter + "?}" + BStrut);

    // Above one whole the text also gives the mixed number, 4/3 = 1 1/3, so that the increase of
    // 1/3 can be seen in it. The reduction to 2/3 has no such addition.
    const std::string s = R"(\text{Erhöhen um }\tfrac{1}{3}\text{ heißt }{)" + C4 + R"(\text{auf }\tfrac{4}{3}}\;{)"
                          + Grau + R"(\left(=1\tfrac{1}{3}\right)}\text{.}\\[2.1em]\text{Die }{)" + C1
                          + R"(27\:\text{€}}\text{ geben den }{)" + C1 + R"(\text{Grundwert}}\text{ an.})";
    EXPECT_EQ(a.Loesungsweg(), s + R"(\\[1.1em]\text{Berechne zuerst }{)" + C2
                                   + R"(\tfrac{1}{3}}\text{ des Grundwerts:}\\[1.7em])" + Strut + R"(\qquad\qquad{)"
                                   + C1 + R"(27\:\text{€}}{)" + C2 + Geteilt + "3}" + Gleich + "{" + C3
                                   + R"(9\:\text{€}}\\[2.1em])" + Strut + R"(\text{Rechne nun noch von }{)" + C4
                                   + R"(\tfrac{1}{3}\text{ auf }\tfrac{4}{3}}\text{ hoch.}\\[1.1em])" + Strut
                                   + R"(\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Prozentwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C3
                                   + R"(9\:\text{€}}{)" + C4 + Mal + "4}" + Gleich + "{" + C0 + R"(36\:\text{€}})");
}

TEST_F(ProzentwertTexte, DecimalMethodGoesThroughTheRateOfOnePart)
{
    // 60 % of 150 m: one part is 20 %, that is 150 m : 5.
    const TAufgabeProzent a(zufall, {aaFindeW0, 3, 5, 30, "m", 8});
    EXPECT_EQ(a.Loesungsmethode(), lmDezimal);
    // 100 % divided by the denominator 5. The solution goes down to this rate and up again: 150 :
    // 5 = 30, then 30 · 3 = 90. The fraction method takes the same two steps but names thirds
    // instead of percents.
    EXPECT_EQ(a.Werttexte().EinTeilProzentTex, R"(20\:\%)");
    EXPECT_EQ(a.Aufgabenstellung(),
              R"(\text{Gegeben sind }150\:\text{m}\text{. Wie viel sind }60\:\%\text{ davon?})" + BStrut);

    const std::string s =
        R"(\text{Die }{)" + C1 + R"(150\:\text{m}}\text{ geben den }{)" + C1 + R"(\text{Grundwert}}\text{ an.})";
    EXPECT_EQ(a.Loesungsweg(), s + R"(\\[1.1em]\text{Rechne erst von }{)" + C2
                                   + R"(100\:\%\text{ auf }20\:\%}\text{ herunter:}\\[1.7em])" + Strut
                                   + R"(\qquad\qquad{)" + C1 + R"(150\:\text{m}}{)" + C2 + Geteilt + "5}" + Gleich + "{"
                                   + C3 + R"(30\:\text{m}}\\[2.1em])" + Strut + R"(\text{Rechne nun von }{)" + C4
                                   + R"(20\:\%\text{ auf }60\:\%}\text{ hoch.}\\[1.1em])" + Strut
                                   + R"(\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Prozentwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C3
                                   + R"(30\:\text{m}}{)" + C4 + Mal + "3}" + Gleich + "{" + C0 + R"(90\:\text{m}})");
    // The tip names the operations, divide by 5 and multiply by 3, but neither the 30 m nor the 90
    // m. It also leaves a wider gap after the shared sentence than the solution does.
    EXPECT_EQ(a.Tipp(), s + R"(\\[2.1em]\text{Rechne erst von }{)" + C2
                            + R"(100\:\%\text{ auf }20\:\%}\text{ herunter,}\\[1.1em])" + Strut
                            + R"(\text{indem du den Grundwert}{)" + C2
                            + R"(\text{ durch }5\text{ teilst}}\text{.}\\[1.7em])" + Strut + R"(\text{Nun kannst du }{)"
                            + C4 + R"(\text{mit }3\text{ multiplizieren}}\text{,}\\[1.1em])" + Strut
                            + R"(\text{um von }{)" + C4 + R"(20\:\%\text{ auf }60\:\%}\text{ hochzurechnen.}\\[1.7em])"
                            + Strut + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Prozentwert}}\text{.})");
}

TEST_F(ProzentwertTexte, ByKindsStartWithWhatTheChangeMeans)
{
    // Increase by 75 %: the rate rounds to 175, so the fraction method applies.
    const TAufgabeProzent plus75(zufall, {aaFindeW1u, 7, 4, 8, "g", 1});
    EXPECT_EQ(plus75.Loesungsmethode(), lmBruch);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this string. The rest of the tip is not compared here.
    EXPECT_EQ(plus75.Tipp().rfind(R"(\text{Erhöhen um }\tfrac{3}{4}\text{ heißt }{)" + C4
                                      + R"(\text{auf }\tfrac{7}{4}}\;{)" + Grau
                                      + R"(\left(=1\tfrac{3}{4}\right)}\text{.})",
                                  0),
              0u);

    // Reduce by 50 %: one step, with the by-sentence in front.
    const TAufgabeProzent minus50(zufall, {aaFindeW0u, 1, 2, 6, "g", 1});
    // Half taken away leaves half, which is a single part, so one division is enough. The sentence
    // speaks in percents, and the smaller gap of 1.1em leads straight on to the base value.
    EXPECT_EQ(minus50.Loesungsmethode(), lmEinSchritt);
    EXPECT_EQ(minus50.Tipp().rfind(R"(\text{Verringern}\text{ um }50\:\%\text{ bedeutet }{)" + C2
                                       + R"(\text{auf }50\:\%}\text{.}\\[1.1em]\text{Die }{)",
                                   0),
              0u);

    // Increase by 20 % in the decimal method.
    const TAufgabeProzent plus20(zufall, {aaFindeW1u, 6, 5, 7, "g", 1});
    // 120 % are six parts of 20 %, so the way leads down and up again. The first sentence uses
    // percents as in the one-step method, but carries the marker of the second step and the wider
    // gap of 2.1em.
    EXPECT_EQ(plus20.Loesungsmethode(), lmDezimal);
    EXPECT_EQ(plus20.Tipp().rfind(R"(\text{Erhöhen}\text{ um }20\:\%\text{ bedeutet }{)" + C4
                                      + R"(\text{auf }120\:\%}\text{.}\\[2.1em]\text{Die }{)",
                                  0),
              0u);
}

TEST_F(ProzentwertTexte, TemplatesUseTheQuantityOfTheUnit)
{
    const std::array<const char*, 4> verben = {"Berechne", "Bestimme", "Ermittle", "Bilde"};
    // The table has to list the verbs in the order of the ring's numbers. Number 3 is Bilde, which
    // this template may use.
    const std::string verb = verben[naechster(zufall.Pools.WortringRechnen)];
    const TAufgabeProzent a(zufall, {aaFindeW0, 1, 2, 7, "l", 3});
    EXPECT_EQ(a.Aufgabenstellung(),
              R"(\text{)" + verb + R"( }50\:\%\text{ des Volumens }14\:\text{l}\text{.})" + BStrut);

    // The noun comes from the unit: litres give "des Volumens" above, the euro gives "Ein Preis".
    // This template contains no verb from the ring, so nothing has to be read beforehand.
    const TAufgabeProzent b(zufall, {aaFindeW0, 1, 2, 7, "€", 12});
    EXPECT_EQ(b.Aufgabenstellung(),
              R"(\text{Ein Preis beträgt }14\:\text{€}\text{. Wie viel sind }50\:\%\text{ davon?})" + BStrut);
}

} // namespace
