/*
 * Parses the formula pieces and colours that the exercises are built from, so that a constant the
 * parser rejects is noticed here, and checks how the two struts are marked as invisible or without
 * width.
 */
#include "ParserTestSupport.h"
#include "darstellung/Farben.h"
#include "exercises/Aufgabe.h"

using namespace quotaro;

TEST(Snippets, ExercisePiecesParse)
{
    std::vector<std::string> snippets = {
        std::string(TexZeilenStrut), std::string(TexBruchStrut), std::string(TexGleich), std::string(TexMal),
        std::string(TexGeteilt),     std::string(TexPlus),       std::string(TexMinus),
    };
    const auto group = [](std::string_view colour, std::string_view content) {
        std::string s = "{";
        s += colour;
        s += content;
        return s + "}";
    };
    for (const auto colour : Farbpalette)
        snippets.push_back(group(colour, "\\text{Grundwert}"));
    // Starts at -1, so Palettenfarbe has to return a usable colour command below zero too.
    for (int i = -1; i <= 9; ++i)
        snippets.push_back(group(Palettenfarbe(i), "17\\:\\text{€}"));
    snippets.push_back(group(FarbeLob, "\\text{Richtig!}") + std::string(TexZeilenStrut));
    snippets.push_back(group(FarbeGrau, "\\frac{3}{4}" + std::string(TexGleich) + "75\\,\\%")
                       + std::string(TexBruchStrut));
    for (const auto& s : snippets) {
        TTexParser f;
        EXPECT_NO_THROW(f.parse(s)) << s;
    }
}

TEST(Snippets, StrutsCarryTheirMarks)
{
    TTexParser f;
    // Seven atoms are the five listed and the root pair, so the formula's own atoms start at index
    // 1.
    f.parse(std::string(TexZeilenStrut));
    // {, \color{nowidth}, text g, text €, }
    ASSERT_EQ(f.getLength(), 7);
    EXPECT_TRUE(dynamic_cast<const TTexColor&>(f.atom(2)).FNoWidth);
    EXPECT_EQ(dynamic_cast<const TTexText&>(f.atom(4)).FText, "€");

    // The same parser is used again; the second parse must replace the first list.
    f.parse(std::string(TexBruchStrut));
    EXPECT_FALSE(dynamic_cast<const TTexColor&>(f.atom(2)).Fvisible);
    EXPECT_EQ(f.atom(3).FTyp, ttFrac);
    // FLink of a fraction names the opening brace of its second group. With the fraction at 3 and
    // the link at 6, the first group is just the braces 4 and 5: its blank leaves no atom.
    EXPECT_EQ(f.atom(3).FLink, 6);
}
