/*
 * Checks how a string is cut into atoms before any structure is recognised. tokens() runs only the
 * tokenizer and returns the rows between the root pair; their links are all -1, because pairing
 * comes later. Error cases and the trimming test use a full parse instead, since trimming belongs
 * to parse and not to the tokenize helper. Positions count characters from 1, so a multi-byte
 * character moves the following atoms by one.
 */
#include "ParserTestSupport.h"

using namespace quotaro;
using namespace quotaro::test;

namespace {

std::vector<std::string> tokens(const std::string& s)
{
    TTexParser f;
    tokenize(f, s);
    std::vector<std::string> rows = rowsOf(f);
    // Drops the first and last row, the root pair, which is present even for an empty string.
    return {rows.begin() + 1, rows.end() - 1};
}

class TokenizerError : public ::testing::TestWithParam<ParseErrorCase> {};

} // namespace

TEST_P(TokenizerError, RaisesItsMessageAtItsPosition)
{
    EXPECT_EQ(parseErrorOf(GetParam().input), expectedErrorOf(GetParam()));
}

// An unknown command is marked without its backslash: "\foo" gives position 2, length 3. Names run
// over all following letters, so "\leftx(" is not \left followed by x. In "\text{a\}" the escaped
// brace does not close the text, and the end at 10 is reported. The last five rows are a stray
// byte, a cut-off character, an overlong form, a surrogate and a value above U+10FFFF; each is
// marked with length 1 at its first byte.
INSTANTIATE_TEST_SUITE_P(AllTexts, TokenizerError,
                         ::testing::Values(ParseErrorCase{"\\", "Missing command after '\\'", 2, 0},
                                           ParseErrorCase{"a \\", "Missing command after '\\'", 4, 0},
                                           ParseErrorCase{"\\#", "Unknown command '#' after '\\'", 2, 1},
                                           ParseErrorCase{"ä\\€", "Unknown command '€' after '\\'", 3, 1},
                                           ParseErrorCase{"\\foo", "Unknown command 'foo' after '\\'", 2, 3},
                                           ParseErrorCase{"x\\Alpha", "Unknown command 'Alpha' after '\\'", 3, 5},
                                           ParseErrorCase{"\\leftx(", "Unknown command 'leftx' after '\\'", 2, 5},
                                           ParseErrorCase{"\\edit", "'{' expected after '\\edit'", 6, 0},
                                           ParseErrorCase{"\\edit  x", "'{' expected after '\\edit'", 8, 1},
                                           ParseErrorCase{"\\text x", "'{' expected after '\\text'", 7, 1},
                                           ParseErrorCase{"\\text", "'{' expected after '\\text'", 6, 0},
                                           ParseErrorCase{"\\text{", "Text or '}' expected", 7, 0},
                                           ParseErrorCase{"\\text{ab", "'}' expected", 9, 0},
                                           ParseErrorCase{"\\text{€ä", "'}' expected", 9, 0},
                                           ParseErrorCase{"\\text{a\\}", "'}' expected", 10, 0},
                                           ParseErrorCase{"ab\xff", "Invalid UTF-8 encoding", 3, 1},
                                           ParseErrorCase{"€\xe2\x82", "Invalid UTF-8 encoding", 2, 1},
                                           ParseErrorCase{"\xc0\xaf", "Invalid UTF-8 encoding", 1, 1},
                                           ParseErrorCase{"a\xed\xa0\x80", "Invalid UTF-8 encoding", 2, 1},
                                           ParseErrorCase{"\xf4\x90\x80\x80", "Invalid UTF-8 encoding", 1, 1}));

TEST(Tokenizer, TrimsAndSkipsBlanks)
{
    TTexParser f;
    f.parse("  x^2  ");
    // The two leading blanks do not count; x is at 1, because positions refer to the trimmed
    // string.
    EXPECT_EQ(rowsOf(f), (std::vector<std::string>{"ttBegin  0 6", "ttLetter x 1 -1", "ttHoch ^ 2 -1", "ttBegin { 3 5",
                                                   "ttNumber 2 3 -1", "ttEnd } 3 3", "ttEnd  0 0"}));
    // An inner blank makes no atom but keeps its place, so y is at 3.
    EXPECT_EQ(tokens("x y"), (std::vector<std::string>{"ttLetter x 1 -1", "ttLetter y 3 -1"}));
    f.parse(" \t\n ");
    // parse stores the trimmed string back into TexString; with nothing but blanks only the root
    // pair is left.
    EXPECT_EQ(f.TexString, "");
    EXPECT_EQ(f.getLength(), 2);
    f.parse("\n\t a \r");
    EXPECT_EQ(f.TexString, "a");
    EXPECT_EQ(f.atom(1).FPosInString, 1);
}

TEST(Tokenizer, ReadsRunsCharactersAndCommands)
{
    // Digits and letters are gathered into runs, other characters stand alone. ö and ß belong to a
    // letter run, while é is a single ttChar. Inside \text only "\}" is unescaped: a double
    // backslash stays double, and an inner '{' opens nothing, so "\text{a{b}c" ends at the first
    // '}' and c is at 11. The text atom takes the position of its command. \edit leaves no atom of
    // its own; its brace, at 7 after the blank, represents it.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"12ab3", {"ttNumber 12 1 -1", "ttLetter ab 3 -1", "ttNumber 3 5 -1"}},
        {"3,5", {"ttNumber 3 1 -1", "ttChar , 2 -1", "ttNumber 5 3 -1"}},
        {"Größe€²", {"ttLetter Größe 1 -1", "ttChar € 6 -1", "ttChar ² 7 -1"}},
        {"é", {"ttChar é 1 -1"}},
        {"{_}", {"ttBegin { 1 -1", "ttTief _ 2 -1", "ttEnd } 3 -1"}},
        {"\\\\", {"ttNewLine \\\\ 1 -1"}},
        {"\\\\\\\\", {"ttNewLine \\\\ 1 -1", "ttNewLine \\\\ 3 -1"}},
        {"\\ \\,\\:\\;\\!\\quad\\qquad",
         {"ttSpace \\  1 -1", "ttSpace \\, 3 -1", "ttSpace \\: 5 -1", "ttSpace \\; 7 -1", "ttSpace \\! 9 -1",
          "ttSpace \\quad 11 -1", "ttSpace \\qquad 16 -1"}},
        {"\\$\\%\\&\\^\\_\\{\\|\\}",
         {"ttSymbol \\$ 1 -1", "ttSymbol \\% 3 -1", "ttSymbol \\& 5 -1", "ttSymbol \\^ 7 -1", "ttSymbol \\_ 9 -1",
          "ttSymbol \\{ 11 -1", "ttSymbol \\| 13 -1", "ttSymbol \\} 15 -1"}},
        {"\\left(", {"ttLeft \\left 1 -1", "ttChar ( 6 -1"}},
        {"\\sin\\mod x", {"ttFunction \\sin 1 -1", "ttFunction \\mod 5 -1", "ttLetter x 10 -1"}},
        {"\\textbf\\emph\\textrm\\binom",
         {"ttFett \\textbf 1 -1", "ttKursiv \\emph 8 -1", "ttRoman \\textrm 13 -1", "ttBinom \\binom 20 -1"}},
        {"\\overline\\underline\\uuline\\buline\\cross",
         {"ttOverline \\overline 1 -1", "ttUnderline \\underline 10 -1", "ttDoubleUnderline \\uuline 20 -1",
          "ttBoldUnderline \\buline 27 -1", "ttCrossout \\cross 34 -1"}},
        {"\\frac\\tfrac\\sqrt\\color\\fontsize",
         {"ttFrac \\frac 1 -1", "ttTFrac \\tfrac 6 -1", "ttSqrt \\sqrt 12 -1", "ttColor \\color 17 -1",
          "ttFontsize \\fontsize 23 -1"}},
        {"\\text{}", {"ttText \"\" 1 -1"}},
        {"\\text {x y}", {"ttText \"x y\" 1 -1"}},
        {"\\text{a\\}b}", {"ttText \"a}b\" 1 -1"}},
        {"\\text{a\\\\b}", {"ttText \"a\\\\b\" 1 -1"}},
        {"\\text{a{b}c", {"ttText \"a{b\" 1 -1", "ttLetter c 11 -1"}},
        {"\\text{a\\b}", {"ttText \"a\\b\" 1 -1"}},
        {"\\edit {x}", {"ttBegin { 7 -1", "ttLetter x 8 -1", "ttEnd } 9 -1"}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(tokens(input), expected) << input;
}

TEST(Tokenizer, EveryVocabularyWordIsKnown)
{
    // No two of these names share a code, so a swapped entry in the vocabulary shows up here.
    const std::pair<std::string, int> greek[] = {
        {"alpha", 97}, {"beta", 98},     {"gamma", 103},   {"delta", 100}, {"varepsilon", 101}, {"zeta", 122},
        {"eta", 104},  {"vartheta", 74}, {"iota", 105},    {"kappa", 107}, {"lambda", 108},     {"mu", 109},
        {"nu", 110},   {"xi", 120},      {"omicron", 111}, {"pi", 112},    {"rho", 114},        {"sigma", 115},
        {"tau", 116},  {"upsilon", 117}, {"varphi", 106},  {"chi", 99},    {"psi", 121},        {"omega", 119},
    };
    for (const auto& [name, code] : greek) {
        TTexParser f;
        tokenize(f, "\\" + name);
        // The cast to a reference throws if the atom is of another class, which fails the test at
        // once.
        const auto& s = dynamic_cast<const TTexSymbol&>(f.atom(1));
        EXPECT_EQ(s.FTyp, ttGreek) << name;
        EXPECT_EQ(s.FAscii, code) << name;
        EXPECT_EQ(s.FStr, "\\" + name);
    }
    const char* symbols[] = {"le",
                             "ge",
                             "neq",
                             "pm",
                             "sim",
                             "cong",
                             "approx",
                             "perp",
                             "times",
                             "langle",
                             "rangle",
                             "lceil",
                             "rceil",
                             "lfloor",
                             "rfloor",
                             "cdot",
                             "dots",
                             "leftarrow",
                             "rightarrow",
                             "leftrightarrow",
                             "Leftarrow",
                             "Rightarrow",
                             "Leftrightarrow",
                             "infty",
                             "in",
                             "notin",
                             "euro",
                             "backslash",
                             "angle"};
    // The copy into std::string is needed: the name is joined to a backslash and compared with
    // "pm" by content, not by pointer.
    for (const std::string name : symbols) {
        TTexParser f;
        tokenize(f, "\\" + name);
        const auto& s = dynamic_cast<const TTexSymbol&>(f.atom(1));
        EXPECT_EQ(s.FTyp, ttSymbol) << name;
        // Of these symbols only \pm carries a code; the others must leave it at 0.
        EXPECT_EQ(s.FAscii, name == "pm" ? 177 : 0) << name;
    }
    // Names close to known ones must stay unknown: \vartheta, \varepsilon and \varphi exist, their
    // plain forms do not. Only a part of the message is compared, so position and length do not
    // matter here.
    for (const char* missing : {"\\theta", "\\epsilon", "\\phi", "\\Gamma", "\\mathbb", "\\wideunderline"})
        EXPECT_NE(parseErrorOf(missing).find("Unknown command"), std::string::npos) << missing;
}

TEST(Tokenizer, TemporaryBracketsAreMarked)
{
    TTexParser f;
    // The delimiters are still separate atoms at this stage, so the brackets are at 1, 3, 5 and 7.
    tokenize(f, "\\lefttemp(\\righttemp)\\left(\\right)");
    EXPECT_TRUE(dynamic_cast<TTexLeftBracket&>(f.atom(1)).FBracketData->FTemp);
    EXPECT_TRUE(dynamic_cast<TTexRightBracket&>(f.atom(3)).FBracketData->FTemp);
    EXPECT_FALSE(dynamic_cast<TTexLeftBracket&>(f.atom(5)).FBracketData->FTemp);
    EXPECT_FALSE(dynamic_cast<TTexRightBracket&>(f.atom(7)).FBracketData->FTemp);
    // The temporary forms are stored under the plain names; only FTemp tells them apart
    // afterwards.
    EXPECT_EQ(f.atom(1).FStr, "\\left");
    EXPECT_EQ(f.atom(3).FStr, "\\right");
    // The kind of bracket is unknown until the structure checks have read the delimiter.
    EXPECT_EQ(dynamic_cast<TTexLeftBracket&>(f.atom(5)).FBracketData->FBracketTyp, tbUninitialized);
}

TEST(Tokenizer, EditOpensAnEditableGroup)
{
    TTexParser f;
    tokenize(f, "\\edit{a}{b}");
    // Atoms 1 to 3 are the edited group, atom 4 opens the next one; the mark must not carry over
    // to it.
    EXPECT_TRUE(dynamic_cast<TTexBegin&>(f.atom(1)).FIstBlockEditierbar);
    EXPECT_FALSE(dynamic_cast<TTexBegin&>(f.atom(4)).FIstBlockEditierbar);
}
