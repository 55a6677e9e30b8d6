#include "moodle/Klartext.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

struct TFall {
    const char* formel;
    const char* text;
};

// The constructs the trainer's problems and sentences use, and what must
// not break a text: a parse error, deep nesting.
constexpr TFall Faelle[] = {
    {R"(\text{Verringere }1100\:\text{cm³}\text{ auf }90\:\%\text{.}{\color{none}\frac{ }{ }})",
     "Verringere 1100 cm³ auf 90 %."},
    {R"(\text{Eine Masse wird}\text{ auf }66,\overline{6}\:\%\text{ reduziert.})",
     "Eine Masse wird auf 66,6\u0305 % reduziert."},
    {R"(\text{Du hast }{\color[RGB]{255,0,0}\text{durch }30\:\%}\text{ geteilt.})", "Du hast durch 30 % geteilt."},
    {R"(\text{Schreibe }33\tfrac{1}{3}\:\%)", "Schreibe 33 1/3 %"},
    {R"(\frac{a+b}{2}=x)", "(a+b)/2=x"},
    {R"(3\cdot 4\approx 12\euro)", "3·4≈12€"},
    {R"(\text{m}^{2}\text{ und }x_{10})", "m² und x₁₀"},
    {R"(x^{n+1})", "x^(n+1)"},
    {R"(\sqrt{2}\text{ und }\sqrt[3]{8})", "√2 und ³√8"},
    {R"(\left(\alpha\right)\Rightarrow\beta)", "(α)⇒β"},
    {R"(\text{Zeile eins}\\\text{Zeile   zwei})", "Zeile eins\nZeile zwei"},
    {R"(\text{sichtbar}{\color{nowidth}\text{g€}})", "sichtbar"},
    {R"(\frac{1}{)", R"(\frac{1}{)"},
};

} // namespace

TEST(Klartext, WritesEachConstructAsItReads)
{
    for (const TFall& f : Faelle)
        EXPECT_EQ(Klartext(f.formel), f.text) << f.formel;
}

TEST(Klartext, RefusesNestingDeeperThanItReadsAndGivesTheTextBack)
{
    std::string tief;
    for (int i = 0; i < 200; ++i)
        tief += "{";
    tief += "x";
    for (int i = 0; i < 200; ++i)
        tief += "}";
    EXPECT_EQ(Klartext(tief), tief);
    EXPECT_EQ(Klartext("{{{x}}}"), "x");
}
