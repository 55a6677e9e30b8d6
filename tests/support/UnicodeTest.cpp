/*
 * Pins the character functions of the support library with tables of single code points and short
 * strings. Zeichenklasse, IstLeerraum and Gefaltet each answer for one code point, while
 * NormalformC works on a whole string, since marks combine with and move past their neighbours.
 * The tables favour the edges where a simpler rule would go wrong.
 */
#include "support/Unicode.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

TEST(Unicode, Zeichenklassen)
{
    // The surrogate 0xD800 and 0x110000 are plain numbers because a character literal may not name
    // them. Noncharacters such as U+FDD0 count as Unbelegt, just like the unassigned U+0378.
    const std::pair<char32_t, TZeichenklasse> faelle[] = {
        {U'a', TZeichenklasse::Sonstiges},          {U'\u00E4', TZeichenklasse::Sonstiges},
        {U'\u0301', TZeichenklasse::Sonstiges},     {U'\U0001F600', TZeichenklasse::Sonstiges},
        {U' ', TZeichenklasse::Trennraum},          {U'\u00A0', TZeichenklasse::Trennraum},
        {U'\u3000', TZeichenklasse::Trennraum},     {U'\u2028', TZeichenklasse::Trennraum},
        {U'\u2029', TZeichenklasse::Trennraum},     {U'\t', TZeichenklasse::Steuerzeichen},
        {U'\u0085', TZeichenklasse::Steuerzeichen}, {U'\u200B', TZeichenklasse::Formatzeichen},
        {U'\u202E', TZeichenklasse::Formatzeichen}, {U'\u00AD', TZeichenklasse::Formatzeichen},
        {0xD800, TZeichenklasse::Surrogat},         {U'\uE000', TZeichenklasse::Privat},
        {U'\U0010FFFD', TZeichenklasse::Privat},    {U'\u0378', TZeichenklasse::Unbelegt},
        {U'\uFDD0', TZeichenklasse::Unbelegt},      {0x110000, TZeichenklasse::Unbelegt},
    };
    for (const auto& [c, klasse] : faelle)
        EXPECT_EQ(Zeichenklasse(c), klasse) << std::hex << static_cast<unsigned>(c);
}

TEST(Unicode, Leerraum)
{
    // Tab and U+0085 are Steuerzeichen by class and still white space here, so the class Trennraum
    // alone does not decide it.
    for (const char32_t c : {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u00A0', U'\u2007', U'\u3000'})
        EXPECT_TRUE(IstLeerraum(c)) << std::hex << static_cast<unsigned>(c);
    // U+0008 lies just below the tab, at the edge of the control characters that count. U+200B and
    // U+FEFF have no width and do not count.
    for (const char32_t c : {U'a', U'\0', U'\u200B', U'\u0008', U'\uFEFF'})
        EXPECT_FALSE(IstLeerraum(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(Unicode, Faltung)
{
    // Folding maps one code point to one. U+00DF stays because its full folding is two letters,
    // but the capital U+1E9E still folds to it. Both sigmas, capital and final, meet in U+03C3.
    const std::pair<char32_t, char32_t> faelle[] = {
        {U'A', U'a'},           {U'a', U'a'},
        {U'\u00C4', U'\u00E4'}, {U'\u00DF', U'\u00DF'},
        {U'\u1E9E', U'\u00DF'}, {U'\u03A3', U'\u03C3'},
        {U'\u03C2', U'\u03C3'}, {U'\u212A', U'k'},
        {U'\u0130', U'\u0130'}, {U'\U00010400', U'\U00010428'},
        {U'1', U'1'},
    };
    for (const auto& [c, gefaltet] : faelle)
        EXPECT_EQ(Gefaltet(c), gefaltet) << std::hex << static_cast<unsigned>(c);
}

// Composition, the order of marks, what stays apart (a blocked mark, an
// excluded composite, a singleton) and Hangul by rule.
TEST(Unicode, NormalformC)
{
    // In the fourth row the dot below sorts before the circumflex, so both orders of typing reach
    // U+1EAD. Hangul is computed: U+1100 and U+1161 give U+AC00, and the first final consonant
    // U+11A8 adds 1, giving U+AC01.
    const std::pair<std::u32string, std::u32string> faelle[] = {
        {U"Mu\u0308ller", U"M\u00FCller"},
        {U"M\u00FCller", U"M\u00FCller"},
        {U"a\u0323\u0302", U"\u1EAD"},
        {U"a\u0302\u0323", U"\u1EAD"},
        {U"a\u0301\u0301", U"\u00E1\u0301"},
        {U"\u212B", U"\u00C5"},
        {U"\u2126", U"\u03A9"},
        {U"\u0958", U"\u0915\u093C"},
        {U"e\u0308\u0301", U"\u00EB\u0301"},
        {U"\u1100\u1161\u11A8", U"\uAC01"},
        {U"\uAC00\u11A8", U"\uAC01"},
        {U"\u0301a", U"\u0301a"},
        {U"", U""},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(NormalformC(ein), aus);
}

} // namespace
