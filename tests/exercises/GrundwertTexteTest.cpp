/*
 * Compares whole texts of exercises that ask for the base value: question, solution path and tip,
 * for the one-step, the fraction and the decimal method. The expected strings are joined from
 * LaTeX pieces and shared constants, so even a changed space or strut fails. Path and tip open
 * alike, which is why that part is kept in one string; the path then shows the calculation with
 * its results, while the tip only names the steps. Where the wording comes from a word ring, the
 * test looks up the next word before it builds the exercise.
 */
#include "tests/common/GeneratorFixture.h"

#include <array>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using GrundwertTexte = ProzentTest;

// The search resumes one character after each hit, so overlapping occurrences count too.
std::size_t anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

TEST_F(GrundwertTexte, OneStepBelowHundredMultipliesByNenner)
{
    // 20 € are 25 % of 80 €.
    const TAufgabeProzent a(zufall, {aaFindeG0, 1, 4, 20, "€", 9});
    // The numerator 1 makes a single step enough: from 25 % up to 100 % is a multiplication by the
    // denominator 4.
    EXPECT_EQ(a.Loesungsmethode(), lmEinSchritt);
    EXPECT_EQ(a.Aufgabenstellung(), R"(20\:\text{€}\text{ sind }25\:\%\text{ wovon?})" + BStrut);

    // Stops before the punctuation, because the path closes the sentence with a full stop and the
    // tip carries on after a comma.
    const std::string s = R"(\text{Die }{)" + C1 + R"(20\:\text{€}}\text{ geben den }{)" + C1
                          + R"(\text{Prozentwert}}\text{ an.}\\[2.1em]\text{Rechne direkt von }{)" + C2
                          + R"(25\:\%\text{ auf }100\:\%}\text{ hoch)";
    EXPECT_EQ(a.Loesungsweg(), s + R"(.}\\[1.1em]\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Grundwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C1
                                   + R"(20\:\text{€}}{)" + C2 + Mal + "4}" + Gleich + "{" + C0 + R"(80\:\text{€}})");
    EXPECT_EQ(a.Tipp(), s + R"(,}\\[1.1em]\text{indem du den Prozentwert}{)" + C2
                            + R"(\text{ mal }4\text{ nimmst}}\text{.}\\[1.7em])" + Strut
                            + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Grundwert}}\text{.})" + Strut);
}

TEST_F(GrundwertTexte, OneStepAboveHundredDividesByZaehler)
{
    // 3/1 with 5 h per part makes 15 h the value of 300 %. The rate lies above 100 %, so the
    // single step is a division by 3.
    const TAufgabeProzent a(zufall, {aaFindeG1, 3, 1, 5, "h", 12});
    EXPECT_EQ(a.Loesungsmethode(), lmEinSchritt);
    EXPECT_EQ(a.Aufgabenstellung(), R"(300\:\%\text{ wovon sind }15\:\text{h}\text{?})" + BStrut);

    const std::string s = R"(\text{Die }{)" + C1 + R"(15\:\text{h}}\text{ geben den }{)" + C1
                          + R"(\text{Prozentwert}}\text{ an.}\\[2.1em]\text{Rechne von }{)" + C2
                          + R"(300\:\%\text{ auf }100\:\%}\text{ herunter)";
    EXPECT_EQ(a.Loesungsweg(), s + R"(.}\\[1.1em]\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Grundwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C1
                                   + R"(15\:\text{h}}{)" + C2 + Geteilt + "3}" + Gleich + "{" + C0 + R"(5\:\text{h}})");
    EXPECT_EQ(a.Tipp(), s + R"(,}\\[1.1em]\text{indem du den Prozentwert}{)" + C2
                            + R"(\text{ durch }3\text{ teilst}}\text{.}\\[1.7em])" + Strut
                            + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Grundwert}}\text{.})" + Strut);
}

TEST_F(GrundwertTexte, FractionMethodBelowHundredHasOneStrutInThePath)
{
    // 8 cm are 2/3 of 12 cm; template 11 names the length.
    const TAufgabeProzent a(zufall, {aaFindeG0, 2, 3, 4, "cm", 11});
    // Neither numerator nor denominator is 1, and thirds lead to the fraction method: 8 cm divided
    // by 2 is 4 cm for one third, and times 3 is 12 cm.
    EXPECT_EQ(a.Loesungsmethode(), lmBruch);
    EXPECT_EQ(a.Aufgabenstellung(),
              R"(8\:\text{cm}\text{ sind }66,\overline{6}\:\%\text{ einer Länge. Berechne diese.})" + BStrut);

    const std::string s = R"(\text{Wandle }66,\overline{6}\:\%\text{ in den Bruch }{)" + C2
                          + R"(\tfrac{2}{3}}\text{ um.}\\[2.1em]\text{Die }{)" + C1
                          + R"(8\:\text{cm}}\text{ geben den }{)" + C1 + R"(\text{Prozentwert}}\text{ an.})";
    EXPECT_EQ(a.Loesungsweg(),
              s + R"(\\[1.1em]\text{Rechne zuerst von }{)" + C2
                  + R"(\tfrac{2}{3}\text{ auf }\tfrac{1}{3}}\text{ herunter:}\\[1.7em]\qquad\qquad{)" + C1
                  + R"(8\:\text{cm}}{)" + C2 + Geteilt + "2}" + Gleich + "{" + C3
                  + R"(4\:\text{cm}}\\[2.1em]\text{Rechne nun von }{)" + C4
                  + R"(\tfrac{1}{3}\text{ auf }100\:\%}\text{ hoch.}\\[1.1em]\text{Dies liefert den gesuchten }{)" + C0
                  + R"(\text{Grundwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C3 + R"(4\:\text{cm}}{)" + C4
                  + Mal + "3}" + Gleich + "{" + C0 + R"(12\:\text{cm}})");
    // The text comparison covers this too; the separate count shows at once whether a strut was
    // added or lost when the long strings differ.
    EXPECT_EQ(anzahl(a.Loesungsweg(), Strut), 1u);
    EXPECT_EQ(a.Tipp(), s + R"(\\[1.9em]\text{Rechne zuerst von }{)" + C2
                            + R"(\tfrac{2}{3}\text{ auf }\tfrac{1}{3}}\text{ herunter,}\\[1.1em])" + Strut
                            + R"(\text{indem du den Prozentwert}{)" + C2
                            + R"(\text{ durch }2\text{ teilst}}\text{.}\\[1.9em])" + Strut + R"(\text{Nun kannst du }{)"
                            + C4 + R"(\text{mit }3\text{ multiplizieren}}\text{,}\\[1.1em])" + Strut
                            + R"(\text{um von }{)" + C4
                            + R"(\tfrac{1}{3}\text{ auf }100\:\%}\text{ hochzurechnen.}\\[1.7em])" + Strut
                            + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Grundwert}}\text{.})");
}

TEST_F(GrundwertTexte, IncreaseByTwoThirdsHasFourStrutsInThePath)
{
    // The order must match the word ring, as naechster returns an index into this array. The
    // capitalised nouns of the test for template two use the same ring, so both arrays share one
    // order.
    const std::array<const char*, 3> infinitive = {"erhöhen", "vergrößern", "vermehren"};
    const std::array<const char*, 2> damit = {"damit", "so dass"};
    // Has to come before the exercise is built, since its text takes the next entry of both rings.
    const std::string verb = infinitive[naechster(zufall.Pools.WortringErhoehen)];
    const std::string so = damit[naechster(zufall.Pools.WortringDamit)];
    // 5/3 with 3 kg per part: the base value is 9 kg and the 15 kg given are the increased value.
    // The question speaks of the change, 2/3 or 66,6 % with the bar, while the solution works with
    // 5/3.
    const TAufgabeProzent a(zufall, {aaFindeG1u, 5, 3, 3, "kg", 5});
    EXPECT_EQ(a.Loesungsmethode(), lmBruch);
    EXPECT_EQ(a.Aufgabenstellung(), R"(\text{Was muss man}\text{ um }66,\overline{6}\:\%\text{ )" + verb + ", " + so
                                        + R"( man }15\:\text{kg}\text{ erhält?})" + BStrut);

    // The increase is first rewritten as a rate, 1 + 2/3 = 5/3, with the mixed number beside it;
    // only then can dividing by 5 lead to one third.
    const std::string s = R"(\text{Erhöhen um }\tfrac{2}{3}\text{ heißt }{)" + C2 + R"(\text{auf }\tfrac{5}{3}}\;{)"
                          + Grau + R"(\left(=1\tfrac{2}{3}\right)}\text{.}\\[2.1em]\text{Die }{)" + C1
                          + R"(15\:\text{kg}}\text{ geben den }{)" + C1 + R"(\text{Prozentwert}}\text{ an.})";
    EXPECT_EQ(a.Loesungsweg(), s + R"(\\[1.1em]\text{Rechne zuerst von }{)" + C2
                                   + R"(\tfrac{5}{3}\text{ auf }\tfrac{1}{3}}\text{ herunter:}\\[1.7em])" + Strut
                                   + R"(\qquad\qquad{)" + C1 + R"(15\:\text{kg}}{)" + C2 + Geteilt + "5}" + Gleich + "{"
                                   + C3 + R"(3\:\text{kg}}\\[2.1em])" + Strut + R"(\text{Rechne nun von }{)" + C4
                                   + R"(\tfrac{1}{3}\text{ auf }100\:\%}\text{ hoch.}\\[1.1em])" + Strut
                                   + R"(\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Grundwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C3
                                   + R"(3\:\text{kg}}{)" + C4 + Mal + "3}" + Gleich + "{" + C0 + R"(9\:\text{kg}})");
    // The fraction path below 100 % has a strut only before its last calculation; here the first
    // calculation and the two sentences in between carry one as well.
    EXPECT_EQ(anzahl(a.Loesungsweg(), Strut), 4u);
}

TEST_F(GrundwertTexte, DecimalMethodGoesDownToOnePartAndUpToHundred)
{
    // 3/5 with 30 kg per part: one part is 100 % / 5 = 20 %, so 90 kg divided by 3 is 30 kg, and
    // times 5 is 150 kg. The steps are written in percent, not as fractions.
    const TAufgabeProzent a(zufall, {aaFindeG0, 3, 5, 30, "kg", 13});
    EXPECT_EQ(a.Loesungsmethode(), lmDezimal);
    EXPECT_EQ(a.Aufgabenstellung(), R"(60\:\%\text{ von welcher Masse sind }90\:\text{kg}\text{?})" + BStrut);

    const std::string s =
        R"(\text{Die }{)" + C1 + R"(90\:\text{kg}}\text{ geben den }{)" + C1 + R"(\text{Prozentwert}}\text{ an.})";
    EXPECT_EQ(a.Loesungsweg(), s + R"(\\[1.1em]\text{Rechne erst von }{)" + C2
                                   + R"(60\:\%\text{ auf }20\:\%}\text{ herunter:}\\[1.7em])" + Strut
                                   + R"(\qquad\qquad{)" + C1 + R"(90\:\text{kg}}{)" + C2 + Geteilt + "3}" + Gleich + "{"
                                   + C3 + R"(30\:\text{kg}}\\[2.1em])" + Strut + R"(\text{Rechne nun von }{)" + C4
                                   + R"(20\:\%\text{ auf }100\:\%}\text{ hoch.}\\[1.1em])" + Strut
                                   + R"(\text{Dies liefert den gesuchten }{)" + C0
                                   + R"(\text{Grundwert}}\text{:}\\[1.7em])" + Strut + R"(\qquad\qquad{)" + C3
                                   + R"(30\:\text{kg}}{)" + C4 + Mal + "5}" + Gleich + "{" + C0 + R"(150\:\text{kg}})");
    // The tip gives both operations, the division by 3 and the multiplication by 5, but neither 30
    // kg nor 150 kg.
    EXPECT_EQ(a.Tipp(), s + R"(\\[2.1em]\text{Rechne erst von }{)" + C2
                            + R"(60\:\%\text{ auf }20\:\%}\text{ herunter,}\\[1.1em])" + Strut
                            + R"(\text{indem du den Prozentwert}{)" + C2
                            + R"(\text{ durch }3\text{ teilst}}\text{.}\\[1.7em])" + Strut + R"(\text{Nun kannst du }{)"
                            + C4 + R"(\text{mit }5\text{ multiplizieren}}\text{,}\\[1.1em])" + Strut
                            + R"(\text{um von }{)" + C4 + R"(20\:\%\text{ auf }100\:\%}\text{ hochzurechnen.}\\[1.7em])"
                            + Strut + R"(\text{Dies liefert den gesuchten }{)" + C0 + R"(\text{Grundwert}}\text{.})");
}

TEST_F(GrundwertTexte, TemplateTwoDiffersBetweenReductionAndIncrease)
{
    // Four words here against three for the increase: each array needs as many entries as its
    // ring, or the index from naechster would point past the end or miss a word.
    const std::array<const char*, 4> verringern = {"Verringern", "Verkleinern", "Reduzieren", "Vermindern"};
    const std::array<const char*, 3> erhoehen = {"Erhöhen", "Vergrößern", "Vermehren"};
    const std::array<const char*, 3> zuvor = {"zuvor", "vorher", "anfangs"};

    std::string verb = verringern[naechster(zufall.Pools.WortringVerringern)];
    std::string vorher = zuvor[naechster(zufall.Pools.WortringZuvor)];
    // For aaFindeG0a the fraction 3/4 is taken as the rate reached, not as the reduction: 3 * 4 =
    // 12 € are left of 16 €.
    const TAufgabeProzent weniger(zufall, {aaFindeG0a, 3, 4, 4, "€", 2});
    EXPECT_EQ(weniger.Aufgabenstellung(),
              R"(\text{Nach dem )" + verb
                  + R"(}\text{ auf }75\:\%\text{ sind von einem Preis }12\:\text{€}\text{ übrig. Wie groß war er )"
                  + vorher + "?}" + BStrut);

    // Both words are looked up anew: the verb comes from another ring now, and the first exercise
    // has already used an entry of WortringZuvor.
    verb = erhoehen[naechster(zufall.Pools.WortringErhoehen)];
    vorher = zuvor[naechster(zufall.Pools.WortringZuvor)];
    const TAufgabeProzent mehr(zufall, {aaFindeG1a, 5, 4, 4, "€", 2});
    EXPECT_EQ(mehr.Aufgabenstellung(),
              R"(\text{Nach dem )" + verb
                  + R"(}\text{ auf }125\:\%\text{ beträgt ein Preis }20\:\text{€}\text{. Wie groß war er )" + vorher
                  + "?}" + BStrut);
}

} // namespace
