/*
 * Pins down what the structure checks accept, which error they raise and how they rewrite the atom
 * list. The error tables run the full parser through parseErrorOf and compare message, position
 * and length in one string. Where the list itself matters, checked stops after the three checks
 * and shows it as rows, while other tests read the fields of single atoms after a full parse. The
 * last test sets a nesting limit and checks which atom is blamed.
 */
#include "ParserTestSupport.h"

using namespace quotaro;
using namespace quotaro::test;

namespace {

// The list right after the three structure checks, root pair included.
std::vector<std::string> checked(const std::string& s)
{
    // Stops before the later steps of parse, so a run such as 23 inside braces is still one atom
    // here. The checks work on the list the tokenizer left in f, each on the result of the one
    // before.
    TTexParser f;
    tokenize(f, s);
    f.CheckSuccessorAtoms();
    f.CheckAndLinkBeginEndBrackets();
    f.CheckSuccessorBrackets();
    return rowsOf(f);
}

// Each table below supplies formulas with the error they must raise. Positions count characters
// from 1 in the string as written, blanks included. A length of 0 goes with the position behind
// the last character, when the formula ends too early.
class StructureError : public ::testing::TestWithParam<ParseErrorCase> {};

} // namespace

TEST_P(StructureError, RaisesItsMessageAtItsAtom)
{
    EXPECT_EQ(parseErrorOf(GetParam().input), expectedErrorOf(GetParam()));
}

// A run of letters is blamed as a whole: in "\left ab" the blank at 6 leaves no atom, so "ab" is
// reported at 7 with length 2. The message says '\left' for \lefttemp as well, but the position
// follows the command as written: 9 characters, so the brace is at 10.
INSTANTIATE_TEST_SUITE_P(
    Brackets, StructureError,
    ::testing::Values(ParseErrorCase{"\\left", "Delimiter expected after '\\left'", 6, 0},
                      ParseErrorCase{"x\\right", "Delimiter expected after '\\right'", 8, 0},
                      ParseErrorCase{"\\left)x", "Invalid delimiter ')' after '\\left'", 6, 1},
                      ParseErrorCase{"\\right(", "Invalid delimiter '(' after '\\right'", 7, 1},
                      ParseErrorCase{"\\left\\rangle", "Invalid delimiter '\\rangle' after '\\left'", 6, 7},
                      ParseErrorCase{"\\left ab", "Invalid delimiter 'ab' after '\\left'", 7, 2},
                      ParseErrorCase{"\\lefttemp}", "Invalid delimiter '}' after '\\left'", 10, 1}));

// A command that needs arguments of its own cannot be a script without braces. Only the command is
// marked: "\text" in "x_\text{a}" gives length 5, not the 8 characters with its group.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StructureError,
    ::testing::Values(ParseErrorCase{"x^", "{...} or number or letter expected after '^'", 3, 0},
                      ParseErrorCase{"x^\\frac{1}{2}", "{...} or number or letter expected after '^'", 3, 5},
                      ParseErrorCase{"x^}", "{...} or number or letter expected after '^'", 3, 1},
                      ParseErrorCase{"x_\\,", "{...} or number or letter expected after '_'", 3, 2},
                      ParseErrorCase{"x^^2", "{...} or number or letter expected after '^'", 3, 1},
                      ParseErrorCase{"x_\\text{a}", "{...} or number or letter expected after '_'", 3, 5}));

// Size and baseline skip have different upper limits, 150 and 180. A number too long for an int,
// such as 99999999999, must still give the range message with all 11 digits marked, rather than
// overflow.
INSTANTIATE_TEST_SUITE_P(
    FontSize, StructureError,
    ::testing::Values(ParseErrorCase{"\\fontsize", "{...}{...} expected", 10, 0},
                      ParseErrorCase{"\\fontsize x", "{...}{...} expected", 11, 1},
                      ParseErrorCase{"\\fontsize{x}{1}", "Number expected (font size)", 11, 1},
                      ParseErrorCase{"\\fontsize{200}{0}", "Value must be within 0..150", 11, 3},
                      ParseErrorCase{"\\fontsize{99999999999}{0}", "Value must be within 0..150", 11, 11},
                      ParseErrorCase{"\\fontsize{12 x}{14}", "'}' expected", 14, 1},
                      ParseErrorCase{"\\fontsize{12}", "'{' expected", 14, 0},
                      ParseErrorCase{"\\fontsize{12}{a}", "Number expected (baseline skip)", 15, 1},
                      ParseErrorCase{"\\fontsize{12}{181}", "Value must be within 0..180", 15, 3},
                      ParseErrorCase{"\\fontsize{12}{14", "'}' expected", 17, 0}));

// The limit follows from storing thousandths in an int: 2147482 * 1000 + 999 = 2147482999 still
// fits below 2147483647, while 2147483 * 1000 + 999 would not. The range error marks only the
// digits before the point. Once a fraction has been read, a second point is no longer possible, so
// the message then asks for 'em' alone.
INSTANTIATE_TEST_SUITE_P(LineDistance, StructureError,
                         ::testing::Values(ParseErrorCase{"\\\\[em]", "Number expected", 4, 2},
                                           ParseErrorCase{"\\\\[a]", "Number expected", 4, 1},
                                           ParseErrorCase{"\\\\[1.5]", "'em' expected", 7, 1},
                                           ParseErrorCase{"\\\\[2]", "'em' or '.' expected", 5, 1},
                                           ParseErrorCase{"\\\\[1.em]", "Number expected", 6, 2},
                                           ParseErrorCase{"\\\\[2em", "']' expected", 7, 0},
                                           ParseErrorCase{"\\\\[1.5em)", "']' expected", 9, 1},
                                           ParseErrorCase{"\\\\[3000000em]", "Value must be within 0..2147482", 4, 7},
                                           ParseErrorCase{"\\\\[99999999999.5em]", "Value must be within 0..2147482", 4,
                                                          11}));

// The three numbers are checked before the separators: "{1;2,300}" is blamed for 300 at 17, and
// only "{1;2,3}" for the semicolon at 14. They are also looked for at fixed steps. In "{1,2}" the
// brace at 16 stands where the second comma belongs, so the missing third number is reported
// behind it, at 17 with length 0. Colour names are case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Colour, StructureError,
    ::testing::Values(ParseErrorCase{"\\color[rgb]{1,2,3}", "'RGB' expected", 8, 3},
                      ParseErrorCase{"\\color[RGB{1,2,3}", "] expected", 11, 1},
                      ParseErrorCase{"\\color[RGB]1,2,3", "'{' expected", 12, 1},
                      ParseErrorCase{"\\color[RGB]{a,2,3}", "Number expected", 13, 1},
                      ParseErrorCase{"\\color[RGB]{1,2}", "Number expected", 17, 0},
                      ParseErrorCase{"\\color[RGB]{1;2,300}", "Value must be within 0..255", 17, 3},
                      ParseErrorCase{"\\color[RGB]{1;2,3}", "',' expected", 14, 1},
                      ParseErrorCase{"\\color[RGB]{1,2,3,}", "'}' expected", 18, 1},
                      ParseErrorCase{"\\color[RGB]{256,0,0}", "Value must be within 0..255", 13, 3},
                      ParseErrorCase{"\\color[RGB]{0,0,300}", "Value must be within 0..255", 17, 3},
                      ParseErrorCase{"\\color red", "'[RGB]' or '{' expected after '\\color'", 8, 3},
                      ParseErrorCase{"\\color", "'[RGB]' or '{' expected after '\\color'", 7, 0},
                      ParseErrorCase{"\\color{1}", "Color name expected after '\\color{'", 8, 1},
                      ParseErrorCase{"\\color{Red}", "Unknown color name 'Red' after '\\color'", 8, 3},
                      ParseErrorCase{"\\color{orange}", "Unknown color name 'orange' after '\\color'", 8, 6},
                      ParseErrorCase{"\\color{red x}", "'}' expected", 12, 1}));

// A surplus brace is blamed where it stands, a missing one at the end of the string: "{{a}" has 4
// characters, so the error is at 5 with length 0.
INSTANTIATE_TEST_SUITE_P(Braces, StructureError,
                         ::testing::Values(ParseErrorCase{"{a}}", "Unexpected '}'", 4, 1},
                                           ParseErrorCase{"}", "Unexpected '}'", 1, 1},
                                           ParseErrorCase{"{{a}", "'}' expected", 5, 0},
                                           ParseErrorCase{"\\edit{a", "'}' expected", 8, 0}));

// Unlike in TeX, a command does not take single characters as arguments: "\frac12" is an error
// that marks the run 12. The search for the end of a root index stops at the brace that closes the
// surrounding group, so "{\sqrt[3}" is blamed at that brace, at 9.
INSTANTIATE_TEST_SUITE_P(
    GroupsAfterCommands, StructureError,
    ::testing::Values(ParseErrorCase{"\\textbf x", "{...} expected after '\\textbf'", 9, 1},
                      ParseErrorCase{"\\overline", "{...} expected after '\\overline'", 10, 0},
                      ParseErrorCase{"\\cross 1", "{...} expected after '\\cross'", 8, 1},
                      ParseErrorCase{"\\frac12", "{...}{...} expected after '\\frac'", 6, 2},
                      ParseErrorCase{"\\frac{1}", "Second {...} expected after '\\frac{...}'", 9, 0},
                      ParseErrorCase{"\\tfrac{1}2", "Second {...} expected after '\\tfrac{...}'", 10, 1},
                      ParseErrorCase{"\\binom{a}b", "Second {...} expected after '\\binom{...}'", 10, 1},
                      ParseErrorCase{"\\sqrt", "[...]{...} or {...} expected after '\\sqrt'", 6, 0},
                      ParseErrorCase{"\\sqrt 2", "[...]{...} or {...} expected after '\\sqrt'", 7, 1},
                      ParseErrorCase{"\\sqrt[3", "']' expected", 8, 0},
                      ParseErrorCase{"{\\sqrt[3}", "']' expected", 9, 1},
                      ParseErrorCase{"\\sqrt[3]8", "{...} expected after '\\sqrt[...]'", 9, 1},
                      ParseErrorCase{"\\sqrt[3]", "{...} expected after '\\sqrt[...]'", 9, 0}));

TEST(StructureChecks, BracketsTakeTheKindOfTheirDelimiter)
{
    const std::pair<std::string, TTexBracketTyp> cases[] = {
        {"(", tbPar},          {"[", tbBrack},      {"|", tbVert},         {"\\|", tbVvert},   {"\\{", tbBrace},
        {"\\langle", tbAngle}, {"\\lceil", tbCeil}, {"\\lfloor", tbFloor}, {".", tbInvisible},
    };
    // Runs parallel to cases: the entry at the same index closes that bracket, so both arrays must
    // keep the same order.
    const std::string rights[] = {")", "]", "|", "\\|", "\\}", "\\rangle", "\\rceil", "\\rfloor", "."};
    int k = 0;
    for (const auto& [left, kind] : cases) {
        TTexParser f;
        // The blank before x ends a command name; without it "\langle" and x would run together
        // into another name.
        f.parse("\\left" + left + " x\\right" + rights[k++]);
        // Root pair, left bracket, x and right bracket make five: the delimiters are stored in the
        // bracket atoms and have no atoms of their own.
        ASSERT_EQ(f.getLength(), 5) << left;
        EXPECT_EQ(dynamic_cast<TTexLeftBracket&>(f.atom(1)).FBracketData->FBracketTyp, kind) << left;
        // Both sides share one set of kinds, so ")" has the same value as "(".
        EXPECT_EQ(dynamic_cast<TTexRightBracket&>(f.atom(3)).FBracketData->FBracketTyp, kind) << left;
        EXPECT_EQ(f.atom(2).FStr, "x");
    }
}

TEST(StructureChecks, ScriptArgumentsBecomeGroups)
{
    // Without braces only the first character belongs to the script: "x^23" puts 2 into the group
    // and leaves 3 behind it, at position 4. The inserted braces have no place in the string and
    // both take the position of the argument, 3, whereas written ones keep their own, 3 and 6 in
    // "x^{23}". In "x_ä" the two bytes of ä count as one position.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"x^23",
         {"ttBegin  0 7", "ttLetter x 1 -1", "ttHoch ^ 2 -1", "ttBegin { 3 5", "ttNumber 2 3 -1", "ttEnd } 3 3",
          "ttNumber 3 4 -1", "ttEnd  0 0"}},
        {"x_ab",
         {"ttBegin  0 7", "ttLetter x 1 -1", "ttTief _ 2 -1", "ttBegin { 3 5", "ttLetter a 3 -1", "ttEnd } 3 3",
          "ttLetter b 4 -1", "ttEnd  0 0"}},
        {"x^\\alpha",
         {"ttBegin  0 6", "ttLetter x 1 -1", "ttHoch ^ 2 -1", "ttBegin { 3 5", "ttGreek \\alpha 3 -1", "ttEnd } 3 3",
          "ttEnd  0 0"}},
        {"x^{23}",
         {"ttBegin  0 6", "ttLetter x 1 -1", "ttHoch ^ 2 -1", "ttBegin { 3 5", "ttNumber 23 4 -1", "ttEnd } 6 3",
          "ttEnd  0 0"}},
        {"x_ä",
         {"ttBegin  0 6", "ttLetter x 1 -1", "ttTief _ 2 -1", "ttBegin { 3 5", "ttLetter ä 3 -1", "ttEnd } 3 3",
          "ttEnd  0 0"}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(checked(input), expected) << input;
}

TEST(StructureChecks, ArgumentsAreFoldedIntoTheirAtoms)
{
    TTexParser f;
    f.parse("\\fontsize{12}{14}\\color[RGB]{167,222,0}\\color{red}\\color{none}\\color{nowidth}a");
    // Each command shrinks to one atom: font size, four colours and the letter make six, the root
    // pair makes eight. Names, numbers and brackets of the arguments are gone from the list.
    ASSERT_EQ(f.getLength(), 8);
    const auto& size = dynamic_cast<const TTexFontSize&>(f.atom(1));
    EXPECT_EQ(size.FSize, 12);
    EXPECT_EQ(size.FBaseLineSkip, 14);
    const auto& rgb = dynamic_cast<const TTexColor&>(f.atom(2));
    EXPECT_EQ(std::make_tuple(rgb.R(), rgb.G(), rgb.B(), rgb.Fname), std::make_tuple(167, 222, 0, std::string()));
    // Red is the lowest byte and green the next: 167 + 222 * 256 = 56999.
    EXPECT_EQ(rgb.color(), 167u + 222u * 256u);
    const auto& red = dynamic_cast<const TTexColor&>(f.atom(3));
    EXPECT_EQ(std::make_tuple(red.R(), red.G(), red.B(), red.Fname), std::make_tuple(255, 0, 0, std::string("red")));
    EXPECT_TRUE(red.Fvisible);
    const auto& none = dynamic_cast<const TTexColor&>(f.atom(4));
    // "none" and "nowidth" are told apart by FNoWidth. Both have the colour value 0, the same as
    // black, so code that draws must look at the flags and not at the value.
    EXPECT_FALSE(none.Fvisible);
    EXPECT_FALSE(none.FNoWidth);
    EXPECT_EQ(none.color(), 0u);
    const auto& nowidth = dynamic_cast<const TTexColor&>(f.atom(5));
    EXPECT_TRUE(nowidth.FNoWidth);
    EXPECT_EQ(nowidth.Fname, "nowidth");
    EXPECT_EQ(nowidth.color(), 0u);
    EXPECT_EQ(f.atom(6).FStr, "a");
}

TEST(StructureChecks, NamedColoursSetTheirValues)
{
    // "lime" has the values 167, 222, 0 and is not the CSS colour of that name, whose values
    // belong to "green" here.
    const std::pair<std::string, std::array<int, 3>> cases[] = {
        {"white", {255, 255, 255}}, {"black", {0, 0, 0}},      {"red", {255, 0, 0}},
        {"green", {0, 255, 0}},     {"blue", {0, 0, 255}},     {"cyan", {0, 255, 255}},
        {"magenta", {255, 0, 255}}, {"yellow", {255, 255, 0}}, {"lime", {167, 222, 0}},
    };
    for (const auto& [name, rgb] : cases) {
        TTexParser f;
        // The blank between command and brace must not matter.
        f.parse("\\color {" + name + "}");
        const auto& c = dynamic_cast<const TTexColor&>(f.atom(1));
        // The outer parentheses are needed: the preprocessor would otherwise take the commas
        // within the braces as separators of macro arguments.
        EXPECT_EQ((std::array<int, 3>{c.R(), c.G(), c.B()}), rgb) << name;
        EXPECT_TRUE(c.Fvisible && !c.FNoWidth);
    }
}

TEST(StructureChecks, LineDistanceOptionIsReadInThousandths)
{
    // Digits after the third are cut off, not rounded: 1.23456 becomes 1234. Zeros behind the
    // point count, so 0.05 is 50 and not 500. The last case is the largest value that the range
    // check admits.
    const std::pair<std::string, int> cases[] = {
        {"a\\\\[1.1em]b", 1100},     {"\\\\[2em]", 2000},  {"\\\\[1.23456em]", 1234},
        {"\\\\ [ 1 . 1 em ]", 1100}, {"\\\\[0.05em]", 50}, {"\\\\[2147482.999em]", 2147482999},
    };
    for (const auto& [input, distance] : cases) {
        TTexParser f;
        f.parse(input);
        int n = 1;
        // Finds the line break whether or not a letter stands before it; every input in the table
        // must contain one, or the loop would run off the list.
        while (f.atom(n).FTyp != ttNewLine)
            ++n;
        // The distance is kept in the atom of the line break, which is a TTexBegin because it
        // starts a line.
        const auto& br = dynamic_cast<const TTexBegin&>(f.atom(n));
        EXPECT_FALSE(br.FFlagVerwendeStandardgrundlinienabstand) << input;
        EXPECT_EQ(br.GrundlinienabstandDavor(), distance) << input;
        // The option must have left the list completely, or its bracket would be set as text.
        EXPECT_NE(f.atom(n + 1).FStr, "[") << input;
    }
    TTexParser f;
    // The empty group separates the bracket from the line break. "[" is then an ordinary character
    // at index 5, behind the letter, the break and two braces, and the standard distance stays in
    // force.
    f.parse("a\\\\{}[b]");
    EXPECT_TRUE(dynamic_cast<const TTexBegin&>(f.atom(2)).FFlagVerwendeStandardgrundlinienabstand);
    EXPECT_EQ(f.atom(5).FStr, "[");
}

TEST(StructureChecks, StructuralCommandsLinkToTheirGroups)
{
    // Fraction, binomial and root link to the opening brace of their last group. \frac at index 1
    // has its first group at 2 to 4, so it links to 5; the root without an index links to 2, the
    // one with an index to 7. Opening and closing atoms link to each other.
    EXPECT_EQ(checked("\\frac{1}{2}\\binom{a}{b}"),
              (std::vector<std::string>{"ttBegin  0 15", "ttFrac \\frac 1 5", "ttBegin { 6 4", "ttNumber 1 7 -1",
                                        "ttEnd } 8 2", "ttBegin { 9 7", "ttNumber 2 10 -1", "ttEnd } 11 5",
                                        "ttBinom \\binom 12 12", "ttBegin { 18 11", "ttLetter a 19 -1", "ttEnd } 20 9",
                                        "ttBegin { 21 14", "ttLetter b 22 -1", "ttEnd } 23 12", "ttEnd  0 0"}));
    EXPECT_EQ(checked("\\sqrt{2}"), (std::vector<std::string>{"ttBegin  0 5", "ttSqrt \\sqrt 1 2", "ttBegin { 6 4",
                                                              "ttNumber 2 7 -1", "ttEnd } 8 2", "ttEnd  0 0"}));
    // The first "]" lies inside a group and does not end the index.
    EXPECT_EQ(checked("\\sqrt[{]}]{2}"),
              (std::vector<std::string>{"ttBegin  0 10", "ttSqrt \\sqrt 1 7", "ttBegin [ 6 6", "ttBegin { 7 5",
                                        "ttChar ] 8 -1", "ttEnd } 9 3", "ttEnd ] 10 2", "ttBegin { 11 9",
                                        "ttNumber 2 12 -1", "ttEnd } 13 7", "ttEnd  0 0"}));
}

// With a limit of two levels the atom of the first level too deep is blamed,
// wherever the levels come from; without a limit any depth is taken.
TEST(StructureChecks, NestingBeyondTheLimitIsBlamedOnTheAtomTooDeep)
{
    // Levels are counted from the outside, and closed groups no longer count: in "{{}{{x}}}" the
    // brace at 5 is the first on level three. The group inserted around a bare script counts as
    // well, so "x^{y^{z^2}}" is blamed at the 2. With four unmatched \right the first closes level
    // four and the second level three; the blame falls on the second, at 9.
    const std::string tooDeep = "Nesting deeper than 2 levels";
    const ParseErrorCase cases[] = {
        {"{{{x}}}", tooDeep, 3, 1},
        // Braces that do not pair up are too deep before they are unpaired.
        {"{{{", tooDeep, 3, 1},
        {"{{{x}}}}", tooDeep, 3, 1},
        {"{{}{{x}}}", tooDeep, 5, 1},
        {"\\left(\\left(\\left(x\\right)\\right)\\right)", tooDeep, 13, 5},
        {"\\left(\\left(\\left(x", tooDeep, 13, 5},
        {"{\\left(\\left(x\\right)\\right)}", tooDeep, 8, 5},
        {"x^{y^{z^2}}", tooDeep, 9, 1},
        {"\\sqrt{\\sqrt{\\sqrt{x}}}", tooDeep, 18, 1},
        {"\\frac{1}{\\frac{1}{\\frac{1}{x}}}", tooDeep, 24, 1},
        // A root index is a block too, though braces alone are not too deep.
        {"\\sqrt[{{x}}]{y}", tooDeep, 8, 1},
        // A temporary \left is not in the string; the \right it closes at is.
        {"x\\right)\\right)\\right)", tooDeep, 2, 6},
        {"x\\right)\\right)\\right)\\right)", tooDeep, 9, 6},
        {"{x\\right)\\right)}", tooDeep, 3, 6},
        {"\\left(x\\right)\\right)\\right)", tooDeep, 1, 5},
    };
    for (const ParseErrorCase& c : cases)
        EXPECT_EQ(parseErrorOf(c.input, 2), expectedErrorOf(c)) << c.input;
    // The error that comes first in the string wins: here the unpaired brace stands before the
    // nesting, in "{{{x}}}}" it comes after.
    EXPECT_EQ(parseErrorOf("}{{{", 2), expectedErrorOf({"}{{{", "Unexpected '}'", 1, 1}));
    for (const char* ok : {"{{x}}", "{x}{y}{{z}}", "\\left(\\left(x\\right)\\right)", "x\\right)\\right)",
                           "\\frac{\\frac{1}{2}}{3}", "x^{y^2}", "\\sqrt[{x}]{y}"})
        EXPECT_EQ(parseErrorOf(ok, 2), "no error") << ok;
    // Without the second argument the limit is 0, which means none.
    EXPECT_EQ(parseErrorOf(cases[0].input), "no error");
}
