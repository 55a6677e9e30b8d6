/*
 * Checks the German sentence that Vorlesetext makes from a parsed formula. Lies parses a formula
 * and returns its spoken form, and two tables compare that with the expected words, one for the
 * trainer's own formulas and one for the rest of the language. Further tests go through the
 * command table, a very deep nesting and the colour palette, where the formulas are built in the
 * loop or from a repeated brace.
 */
#include "tex/parser/Vorlesetext.h"
#include "exercises/Aufgabe.h"
#include "tex/parser/Befehle.h"
#include "tex/parser/TexParser.h"

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

std::string Lies(const std::string& formel)
{
    // Vorlesetext works on the parsed atoms, so parse has to come first. A formula the parser
    // rejects raises an exception here and fails the test.
    TTexParser p;
    p.parse(formel);
    return Vorlesetext(p);
}

// Formula in, spoken text out. The formulas are raw string literals, so each backslash stands
// there just as the parser gets it.
struct TFall {
    const char* formel;
    const char* gesprochen;
};

class VorlesetextFall : public ::testing::TestWithParam<TFall> {};

// Lies returns a std::string, so the comparison is by content although the table holds pointers.
// The expected words show several choices: simple parts give "9 durch 10", but a sum or a fraction
// inside a fraction needs "Bruch mit Zähler" and an end mark so that the listener hears its
// bounds. The unit takes the number's form, as in 1 Stunde but 1,5 Stunden. The comma is spoken
// only right before a period: "0 Komma Periode 3", but "0,1 Periode 6". Several line breaks in a
// row give a single one.
TEST_P(VorlesetextFall, SaysWhatTheFormulaShows) { EXPECT_EQ(Lies(GetParam().formel), GetParam().gesprochen); }

// The forms a pupil meets: the trainer's problems, solution paths and answers.
INSTANTIATE_TEST_SUITE_P(
    Trainer, VorlesetextFall,
    ::testing::Values(
        TFall{R"(\frac{\color[RGB]{255,163,255}90\:\text{mg}}{\color[RGB]{113,205,255}270\:\text{mg}})",
              "90 mg durch 270 mg"},
        TFall{R"(33\tfrac{1}{3}\:\%)", "33 ein Drittel Prozent"},
        TFall{R"(66\tfrac{2}{3}\:\%)", "66 zwei Drittel Prozent"}, TFall{R"(\tfrac{1}{2})", "ein halb"},
        TFall{R"(\tfrac{3}{2})", "drei Halbe"}, TFall{R"(\tfrac{1}{100})", "ein Hundertstel"},
        // A small fraction without a name reads like a large one.
        TFall{R"(\tfrac{13}{27})", "13 durch 27"}, TFall{R"(0,\overline{3})", "0 Komma Periode 3"},
        TFall{R"(133,\overline{3}\:\%)", "133 Komma Periode 3 Prozent"}, TFall{R"(0,1\overline{6})", "0,1 Periode 6"},
        TFall{R"(\text{Vergrößere das Volumen }28\:\text{mm³}\text{ um }25\:\%\text{.}{\color{none}\frac{ }{ }})",
              "Vergrößere das Volumen 28 Kubikmillimeter um 25 Prozent."},
        TFall{R"(23\:\text{a}\text{ und }1\:\text{t}\text{ und }2\:\text{t}\text{ und }3\:\text{ha})",
              "23 Ar und 1 Tonne und 2 Tonnen und 3 Hektar"},
        TFall{R"(12,5\:\text{kg}\text{ und }1\:\text{h}\text{ und }1,5\:\text{h})",
              "12,5 kg und 1 Stunde und 1,5 Stunden"},
        TFall{R"(90\:\text{%})", "90 Prozent"}, TFall{R"(12\:\text{€} + 3\:\euro)", "12 Euro plus 3 Euro"},
        // A letter after a number is a unit only behind the unit's space.
        TFall{R"(\text{Hinter der }900\text{ muss die }{\color[RGB]{90,255,0}\text{Einheit h}}\text{ stehen.})",
              "Hinter der 900 muss die Einheit h stehen."},
        TFall{R"(\text{Die Fläche in m²})", "Die Fläche in Quadratmeter"},
        TFall{R"({\color[RGB]{113,205,255}28\:\text{mm³}}{\color[RGB]{255,163,255}\;\;:\;\;4}\quad=\quad7\:\text{mm³})",
              "28 Kubikmillimeter geteilt durch 4 gleich 7 Kubikmillimeter"},
        TFall{R"(2\:\text{mm}\;\;\cdot\;\;2\quad=\quad4\:\text{mm})", "2 mm mal 2 gleich 4 mm"},
        TFall{R"(\frac{9}{10}\quad=\quad0,9)", "9 durch 10 gleich 0,9"},
        TFall{R"({\color[RGB]{255,210,0}\frac{\quad?\quad}{\quad?\quad}})", "Fragezeichen durch Fragezeichen"},
        TFall{R"(\qquad{ \color[RGB]{195,195,195}\left(=1\tfrac{1}{3}\right)})",
              "Klammer auf gleich 1 ein Drittel Klammer zu"},
        TFall{
            R"({\color[RGB]{195,195,195}\text{Punkte:}}\quad6{\color[RGB]{195,195,195}\;\text{von}\;}12\qquad\quad{\color[RGB]{195,195,195}\text{Quote:}}\quad50\;%{\color{none}\frac{1}{2}})",
            "Punkte: 6 von 12 Quote: 50 Prozent"},
        TFall{R"(\color[RGB]{167,222,0}\fontsize{26}{0}\text{Wahrhaftig!})", "Wahrhaftig!"},
        // Lines stay lines; an invisible strut and blank lines say nothing.
        TFall{
            R"(\text{Die }10\:\text{mm}\text{ geben den Grundwert an.}\\[2.1em]{\color{nowidth}\text{g€}}\text{Rechne:}\\\\x)",
            "Die 10 mm geben den Grundwert an.\nRechne:\nx"},
        TFall{"", ""}, TFall{R"(\text{ })", ""}));

// Everything else of the formula language.
INSTANTIATE_TEST_SUITE_P(
    Sprache, VorlesetextFall,
    ::testing::Values(
        TFall{"3,75 + 4.5 - 2 = 6,25", "3,75 plus 4.5 minus 2 gleich 6,25"}, TFall{"abc 123", "abc 123"},
        TFall{R"(\frac{a+b}{c})", "Bruch mit Zähler a plus b und Nenner c, Ende des Bruchs"},
        TFall{R"(\frac{\frac{1}{2}}{3})", "Bruch mit Zähler 1 durch 2 und Nenner 3, Ende des Bruchs"},
        TFall{R"(\sqrt{x^2+y^2})", "Wurzel aus x hoch 2 plus y hoch 2"}, TFall{R"(\sqrt[3]{8})", "dritte Wurzel aus 8"},
        TFall{R"(\sqrt[n]{x})", "Wurzel mit Exponent n aus x"}, TFall{R"(x_{n+1}^{2k})", "x Index n plus 1 hoch 2 k"},
        TFall{R"(\binom{n}{k})", "n über k"}, TFall{R"(\left(\frac{1}{2}\right))", "Klammer auf 1 durch 2 Klammer zu"},
        TFall{R"(\left|x\right|)", "Betrag von x Ende des Betrags"}, TFall{R"(\left.x\right))", "x Klammer zu"},
        TFall{R"(\lefttemp(x\righttemp))", "x"}, TFall{R"(\alpha\le\pi\cdot r)", "Alpha kleiner oder gleich Pi mal r"},
        TFall{R"(\textbf{fett}\emph{kursiv}\cross{w})", "fett kursiv w durchgestrichen"},
        TFall{R"({\color{blue}a}b{\color{none}c}d)", "abd"}));

// A new sign or name in the command table must get its spoken word too.
TEST(Vorlesetext, EverySignAndNameOfTheCommandTableIsSpoken)
{
    for (const TTexBefehl& b : TexBefehle()) {
        // Only signs, Greek letters and functions have a word of their own and stand alone without
        // arguments. Other commands would fail to parse without their groups or have nothing to
        // say.
        if (b.typ != ttSymbol && b.typ != ttGreek && b.typ != ttFunction)
            continue;
        std::string formel = "\\";
        formel += b.name;
        // Asks only for some text, not for the right word; the wording is compared in the tables
        // above. The formula is printed so that a failure names the command that lacks its word.
        EXPECT_FALSE(Lies(formel).empty()) << formel;
    }
}

// The read-out walks the blocks without recursion: a formula nested far
// deeper than any stack holds is read whole.
TEST(Vorlesetext, DeepNestingIsReadWithoutRecursion)
{
    constexpr int tiefe = 200000;
    // Braces add no words, so the result must equal that of the bare fraction, however many
    // surround it. The parser is built with its default limit, which has to admit this depth.
    const std::string formel = std::string(tiefe, '{') + "\\frac{1}{2}" + std::string(tiefe, '}');
    EXPECT_EQ(Lies(formel), "1 durch 2");
}

// Every colour of the palette is dropped, whichever it is.
TEST(Vorlesetext, ColoursAreDropped)
{
    // The colour stands inside the group as in the exercises, and the text after it must come out
    // unchanged, with no blank or word left from the command.
    for (std::string_view farbe : Farbpalette) {
        std::string formel = "{";
        // Appended piece by piece because a std::string_view cannot simply be joined to a string
        // with +.
        formel += farbe;
        formel += "\\text{Grundwert}}";
        EXPECT_EQ(Lies(formel), "Grundwert") << farbe;
    }
}

} // namespace
