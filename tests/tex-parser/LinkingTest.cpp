/*
 * Parses whole formulas and checks what the linking passes leave on the atoms: partner links,
 * temporary brackets, line chains, parents, cursor stops and edit marks. Most tests turn the list
 * into strings and compare these with expected ones, while the two tests on line breaks follow
 * references between atoms. Indices include the opening atom at 0 and the closing one at the end.
 */
#include "ParserTestSupport.h"
#include "support/Zahltext.h"

using namespace quotaro;
using namespace quotaro::test;

namespace {

// A row is type, string, position in the formula and link, with -1 for an atom without one. ttText
// rows show the text in quotes instead of the string.
std::vector<std::string> parsed(const std::string& s)
{
    TTexParser f;
    f.parse(s);
    return rowsOf(f);
}

// Meant for ttLeft and ttRight atoms; with another atom the cast to a reference throws
// std::bad_cast.
const TBracketData& bracketOf(const TTexAtom& a)
{
    if (const auto* l = dynamic_cast<const TTexLeftBracket*>(&a))
        return *l->FBracketData;
    return *dynamic_cast<const TTexRightBracket&>(a).FBracketData;
}

// Each bracket as "L" or "R", its kind, "t" when temporary, and its link.
std::vector<std::string> bracketsOf(const std::string& s)
{
    TTexParser f;
    f.parse(s);
    std::vector<std::string> brackets;
    for (int i = 0; i <= f.high(); ++i) {
        const TTexAtom& a = f.atom(i);
        if (a.FTyp != ttLeft && a.FTyp != ttRight)
            continue;
        const TBracketData& d = bracketOf(a);
        brackets.push_back(GanzzahlText(i) + (a.FTyp == ttLeft ? "L" : "R")
                           + std::string(TexBracketTypName(d.FBracketTyp)) + (d.FTemp ? "t" : "") + "->"
                           + GanzzahlText(a.FLink));
    }
    return brackets;
}

// One digit per atom, so the place in the string is the atom's index.
std::string cursorStops(const std::string& s)
{
    TTexParser f;
    f.parse(s);
    std::string flags;
    for (int i = 0; i <= f.high(); ++i)
        flags += f.atom(i).FCursorAllowed ? '1' : '0';
    return flags;
}

int nextLine(const TTexParser& f, int i)
{
    return dynamic_cast<const TTexBegin&>(f.atom(i)).FLinkNextLineInCurrentBlockElseEnd;
}

} // namespace

TEST(Linking, TextSpaceAndFractionExample)
{
    // \frac links to the opening atom of its second group, here 8. The letters of the text stand
    // at 7 and 8, behind the six characters of \text{.
    EXPECT_EQ(parsed("\\text{ab}\\,\\frac{1}{2}"),
              (std::vector<std::string>{"ttBegin  0 11", "ttText \"a\" 7 -1", "ttText \"b\" 8 -1", "ttSpace \\, 10 -1",
                                        "ttFrac \\frac 12 8", "ttBegin { 17 7", "ttNumber 1 18 -1", "ttEnd } 19 5",
                                        "ttBegin { 20 10", "ttNumber 2 21 -1", "ttEnd } 22 8", "ttEnd  0 0"}));
}

TEST(Linking, RootIndexExample)
{
    EXPECT_EQ(parsed("\\sqrt[3]{8}"), (std::vector<std::string>{"ttBegin  0 8", "ttSqrt \\sqrt 1 5", "ttBegin [ 6 4",
                                                                "ttNumber 3 7 -1", "ttEnd ] 8 2", "ttBegin { 9 7",
                                                                "ttNumber 8 10 -1", "ttEnd } 11 5", "ttEnd  0 0"}));
}

TEST(Linking, RunsAndTextsBecomeSingleCharacters)
{
    // Positions count characters, so the ä after € and a space is at 10. A text that stays one
    // atom keeps the position of its command, 1 in \text{a}.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"x=12",
         {"ttBegin  0 5", "ttLetter x 1 -1", "ttChar = 2 -1", "ttNumber 1 3 -1", "ttNumber 2 4 -1", "ttEnd  0 0"}},
        {"Größe",
         {"ttBegin  0 6", "ttLetter G 1 -1", "ttLetter r 2 -1", "ttLetter ö 3 -1", "ttLetter ß 4 -1", "ttLetter e 5 -1",
          "ttEnd  0 0"}},
        {"\\text{a}", {"ttBegin  0 2", "ttText \"a\" 1 -1", "ttEnd  0 0"}},
        {"\\text{}", {"ttBegin  0 2", "ttText \"\" 1 -1", "ttEnd  0 0"}},
        {"1\\text{€ ä}",
         {"ttBegin  0 5", "ttNumber 1 1 -1", "ttText \"€\" 8 -1", "ttText \" \" 9 -1", "ttText \"ä\" 10 -1",
          "ttEnd  0 0"}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(parsed(input), expected) << input;
}

TEST(Linking, UnpairedBracketsGetTemporaryPartnersOfTheirKind)
{
    // 1LtbVertt->4 reads: atom 1, left, kind tbVert, temporary, linked to 4. In that case two
    // \right atoms lack partners, so two \left atoms appear in front, and the inner pair is 2 and
    // 3.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\\left(x", {"1LtbPar->3", "3RtbPart->1"}},
        {"x\\right]", {"1LtbBrackt->3", "3RtbBrack->1"}},
        {"\\left(x\\right)", {"1LtbPar->3", "3RtbPar->1"}},
        {"\\left.x\\right\\}", {"1LtbInvisible->3", "3RtbBrace->1"}},
        // The group's bracket and the outer one are two separate pairs.
        {"{\\left(x}\\right)", {"1LtbPart->7", "3LtbPar->5", "5RtbPart->3", "7RtbPar->1"}},
        {"\\left(\\left[x\\right]", {"1LtbPar->5", "2LtbBrack->4", "4RtbBrack->2", "5RtbPart->1"}},
        {"\\right)\\right|\\left\\langle",
         {"1LtbVertt->4", "2LtbPart->3", "3RtbPar->2", "4RtbVert->1", "5LtbAngle->6", "6RtbAnglet->5"}},
        {"\\lefttemp(x", {"1LtbPart->3", "3RtbPart->1"}},
        {"\\frac{\\left(1}{2\\right)}", {"3LtbPar->5", "5RtbPart->3", "8LtbPart->10", "10RtbPar->8"}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(bracketsOf(input), expected) << input;
}

TEST(Linking, LineBreaksChainThroughTheirBlock)
{
    TTexParser f;
    f.parse("a\\\\b\\\\c");
    EXPECT_EQ(nextLine(f, 0), 2);
    EXPECT_EQ(nextLine(f, 2), 4);
    EXPECT_EQ(nextLine(f, 4), 6);
    TTexAtom* root = &f.atom(0);
    EXPECT_EQ(f.atom(1).FParent, root);
    EXPECT_EQ(f.atom(3).FParent, &f.atom(2));
    EXPECT_EQ(f.atom(5).FParent, &f.atom(4));
    for (int i : {2, 4, 6})
        EXPECT_EQ(f.atom(i).FParent, root) << i;
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(f.atom(i).FBeginOfBlock, root) << i;
    // A line break refers to the start of the line it ends: atom 4 points back to 2, and the
    // closing atom 6 to 4. The opening atom refers to itself.
    const int prevLineStart[] = {0, 0, 0, 2, 2, 4, 4};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(f.atom(i).FPrevLineStartInThisBlock, &f.atom(prevLineStart[i])) << i;
    EXPECT_EQ(root->FParent, nullptr);
}

TEST(Linking, NestedBlocksHaveTheirOwnChains)
{
    // 0 root, 1 {, 2 a, 3 \\, 4 b, 5 }, 6 \left, 7 c, 8 \\, 9 d, 10 \right, 11 \\, 12 e, 13 root end
    TTexParser f;
    f.parse("{a\\\\b}\\left(c\\\\d\\right)\\\\e");
    // The outer chain passes over both inner blocks, from 0 straight to the break at 11.
    EXPECT_EQ(nextLine(f, 0), 11);
    EXPECT_EQ(nextLine(f, 11), 13);
    EXPECT_EQ(nextLine(f, 1), 3);
    EXPECT_EQ(nextLine(f, 3), 5);
    // \left opens a block of its own, whose chain ends at its \right.
    EXPECT_EQ(nextLine(f, 6), 8);
    EXPECT_EQ(nextLine(f, 8), 10);

    // An opening atom starts its own block, but its parent is the line it stands in outside.
    EXPECT_EQ(f.atom(1).FParent, &f.atom(0));
    EXPECT_EQ(f.atom(1).FBeginOfBlock, &f.atom(1));
    EXPECT_EQ(f.atom(2).FParent, &f.atom(1));
    EXPECT_EQ(f.atom(4).FParent, &f.atom(3));
    EXPECT_EQ(f.atom(5).FParent, &f.atom(1));
    EXPECT_EQ(f.atom(5).FPrevLineStartInThisBlock, &f.atom(3));
    EXPECT_EQ(f.atom(9).FBeginOfBlock, &f.atom(6));
    EXPECT_EQ(f.atom(10).FParent, &f.atom(6));
    EXPECT_EQ(f.atom(12).FParent, &f.atom(11));
    EXPECT_EQ(f.atom(12).FBeginOfBlock, &f.atom(0));
}

TEST(Linking, CursorStopsOfPartsAndScripts)
{
    // In \frac{a}{b} the zeros are the opening atom and the two opening braces; the closing braces
    // are stops. Those of a plain group, \binom, \textbf and \overline are not, which in
    // \sqrt{x}{y} tells the radicand from the group after it.
    const std::pair<std::string, std::string> cases[] = {
        {"\\frac{a}{b}", "010110111"},
        {"\\tfrac{a}{b}", "010110111"},
        {"{a}\\binom{b}{c}", "001010100101"},
        {"\\sqrt[n]{x}", "010110111"},
        {"\\sqrt{x}{y}", "010110101"},
        {"x^{2}_3", "01101110111"},
        {"\\left.a\\right)\\,\\color{red}\\fontsize{9}{9}", "00110001"},
        {"\\text{ab}\\sin\\alpha\\pm!\\\\\\{", "0111111111"},
        {"\\textbf{a}\\overline{b}", "0001000101"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(cursorStops(input), expected) << input;
}

TEST(Linking, EditMarksReachEveryNestedGroup)
{
    // 0 root, 1 \edit{, 2 a, 3 {, 4 b, 5 }, 6 \left, 7 \sqrt, 8 {, 9 c, 10 }, 11 \right, 12 }, 13 {, 14 d, 15 }
    TTexParser f;
    f.parse("\\edit{a{b}\\left(\\sqrt{c}\\right)}{d}");
    std::string marks;
    // \left also derives from TTexBegin and so appears as 6, without a mark although it lies
    // inside \edit; the group within it is still marked, as 8 shows.
    for (int i = 0; i <= f.high(); ++i)
        if (const auto* b = dynamic_cast<const TTexBegin*>(&f.atom(i)))
            marks += GanzzahlText(i) + (b->FIstBlockEditierbar ? "e " : "- ");
    EXPECT_EQ(marks, "0- 1e 3e 6- 8e 13- ");
}
