/*
 * Runs the parser and the layout over the command and delimiter tables themselves, so a new entry
 * of a known shape is covered without a new test. For each command a sample formula is built from
 * its argument shape, split into atoms and then measured by the fixture. The error tests parse
 * faulty input and compare the message together with the position and length it reports.
 */
#include "LayoutFixture.h"

#include "support/Utf8.h"
#include "support/Zahltext.h"
#include "tex/parser/Befehle.h"

#include <string>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// A formula that uses command c with the arguments its shape asks for; the
// command's backslash is the (prefix + 1)th character.
struct Sample {
    std::string formula;
    int prefix = 0;
};

Sample sampleOf(const TTexBefehl& c)
{
    std::string cmd = "\\";
    cmd += c.name;
    switch (c.argument) {
    case TTexArgument::keins:
        // The 1 gives the formula some width even where the command itself draws nothing, which
        // the check on the box's width relies on.
        return {cmd + " 1"};
    case TTexArgument::Gruppe:
    case TTexArgument::Rohtext:
    case TTexArgument::Editierbar:
        return {cmd + "{1}"};
    case TTexArgument::ZweiGruppen:
        return {cmd + "{1}{2}"};
    case TTexArgument::Wurzel:
        return {cmd + "[3]{1}"};
    case TTexArgument::Begrenzer:
        // A right bracket needs its partner before it. "\left(1" has seven characters, so the
        // backslash of the command is the eighth and the prefix is 7.
        return c.typ == ttLeft ? Sample{cmd + "(1\\right)"} : Sample{"\\left(1" + cmd + ")", 7};
    case TTexArgument::Farbe:
        return {cmd + "{red}1"};
    case TTexArgument::Schriftgroesse:
        return {cmd + "{12}{14}1"};
    case TTexArgument::Zeilenabstand:
        return {"1" + cmd + "[2em]1", 1};
    }
    return {};
}

// The first atom from the command's position on: the command's own, or for
// \edit the brace it opens.
const TTexAtom& commandAtom(const TTexParser& f, int prefix)
{
    // Positions count from 1, so with prefix 7 the first atom at position 8 or later is taken.
    // Atom 0, the root's begin, is passed over, and the last atom is the fallback.
    for (int i = 1; i < f.high(); ++i)
        if (f.atom(i).FPosInString > prefix)
            return f.atom(i);
    return f.atom(f.high());
}

using CommandTable = LayoutTest;

} // namespace

TEST(CommandTableEntries, EachNameIsFoundAsItsOwnEntry)
{
    // Comparing addresses rather than names also catches a name entered twice, since one lookup
    // cannot return both entries.
    for (const TTexBefehl& c : TexBefehle())
        EXPECT_EQ(FindeTexBefehl(c.name), &c) << c.name;
    EXPECT_EQ(TexBefehlVon("\\frac"), FindeTexBefehl("frac"));
    // The lookup by source text wants the backslash and the whole name: a bare name, a lone
    // backslash and a mere beginning of a name all give null.
    for (const char* text : {"frac", "\\", "", "\\fra", "+"})
        EXPECT_EQ(TexBefehlVon(text), nullptr) << text;
}

TEST_F(CommandTable, EveryCommandTokenizesToItsKindAndLaysOut)
{
    for (const TTexBefehl& c : TexBefehle()) {
        const Sample s = sampleOf(c);
        SCOPED_TRACE(s.formula);
        // A separate parser is filled by hand and stopped after the split, so the atoms are seen
        // as the tokenizer leaves them. The fixture's own formula is parsed and measured further
        // down.
        TTexParser tokens;
        tokens.TexString = s.formula;
        DecodeUtf8(s.formula, tokens.TexChars);
        tokens.reset();
        tokens.SplitTexStringIntoAtoms();
        const TTexAtom& a = commandAtom(tokens, s.prefix);
        EXPECT_EQ(a.FTyp, c.typ);
        // For \edit the atom found is the brace, which is not held to the table entry.
        if (c.argument != TTexArgument::Editierbar) {
            EXPECT_EQ(a.FBefehl, &c);
        }
        if (const auto* symbol = dynamic_cast<const TTexSymbol*>(&a)) {
            EXPECT_EQ(symbol->Ascii(), c.atomCode());
        }

        const TTexBox box = measure(s.formula);
        EXPECT_GT(box.width, 0);
        if (c.schrift != TTexSchrift::keine) {
            EXPECT_GT(f.atom(indexOf(c.typ)).FWidth, 0) << "draws no glyph";
        }
        if (c.abstand != TTexAbstand::keiner) {
            const int without = measure("1 1").width;
            const int with = measure("1\\" + std::string(c.name) + "1").width;
            // The sign of the share decides the direction: a negative one must pull the two digits
            // together, any other must not. Together with the next check this also fails a space
            // that rounds to nothing.
            EXPECT_EQ(with < without, c.anteil < 0);
            EXPECT_NE(with, without);
        }
    }
}

TEST_F(CommandTable, EveryDelimiterGivesItsBracketKind)
{
    // Both brackets of an entry must report the same kind, even where the left and right
    // delimiters are written differently.
    for (const TTexKlammer& k : TexKlammern()) {
        const std::string formula = "\\left" + std::string(k.links) + "1\\right" + std::string(k.rechts);
        SCOPED_TRACE(formula);
        measure(formula);
        EXPECT_EQ(atomOf<TTexLeftBracket>(ttLeft).FBracketData->FBracketTyp, k.art);
        EXPECT_EQ(atomOf<TTexRightBracket>(ttRight).FBracketData->FBracketTyp, k.art);
    }
}

TEST(CommandTableErrors, UnknownCommandsKeepTheirMessage)
{
    // The suffix is position+length, counted from 1 and starting after the backslash. In "1\Pm 2"
    // the name starts at character 3 and has two characters, hence @3+2. The euro sign counts as
    // one character although it takes three bytes in UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"\\lef(", "Unknown command 'lef' after '\\' @2+3"},
        {"\\alphaa", "Unknown command 'alphaa' after '\\' @2+6"},
        {"1\\Pm 2", "Unknown command 'Pm' after '\\' @3+2"},
        {"\\mathbb{R}", "Unknown command 'mathbb' after '\\' @2+6"},
        {"\\€", "Unknown command '€' after '\\' @2+1"},
        {"\\#", "Unknown command '#' after '\\' @2+1"},
    };
    for (const auto& [input, expected] : cases) {
        TTexParser f;
        try {
            f.parse(input);
            ADD_FAILURE() << input << " parsed";
        } catch (const EParseTexString& e) {
            EXPECT_EQ(std::string(e.what()) + " @" + GanzzahlText(e.pos()) + "+" + GanzzahlText(e.showFromPos()),
                      "Error in TTexFormel.parseString: " + expected)
                << input;
        }
    }
}

// The structure checks read each command's shape from its entry, so a new
// entry of a known shape is checked like the others: alone at the end of a
// formula, a command asks for the arguments its shape takes.
TEST(CommandTableErrors, ACommandAloneAsksForWhatItsShapeTakes)
{
    // Counts the entries that reach the comparison, so the test cannot pass by skipping them all.
    int checked = 0;
    for (const TTexBefehl& c : TexBefehle()) {
        std::string cmd = "\\";
        cmd += c.name;
        const std::string bracket = c.typ == ttLeft ? "\\left" : "\\right";
        std::string expected;
        switch (c.argument) {
        case TTexArgument::keins:
        case TTexArgument::Zeilenabstand:
            continue; // nothing or only something optional follows
        case TTexArgument::Gruppe:
            expected = "{...} expected after '" + cmd + "'";
            break;
        case TTexArgument::ZweiGruppen:
            expected = "{...}{...} expected after '" + cmd + "'";
            break;
        case TTexArgument::Wurzel:
            expected = "[...]{...} or {...} expected after '" + cmd + "'";
            break;
        case TTexArgument::Rohtext:
        case TTexArgument::Editierbar:
            expected = "'{' expected after '" + cmd + "'";
            break;
        case TTexArgument::Begrenzer:
            // The temporary brackets are named as the others.
            expected = "Delimiter expected after '" + bracket + "'";
            break;
        case TTexArgument::Farbe:
            expected = "'[RGB]' or '{' expected after '" + cmd + "'";
            break;
        case TTexArgument::Schriftgroesse:
            expected = "{...}{...} expected";
            break;
        }
        ++checked;
        // Stays as it is when nothing is thrown, so a command accepted without its arguments fails
        // the comparison below.
        std::string got = "parsed";
        TTexParser f;
        try {
            f.parse(cmd);
        } catch (const EParseTexString& e) {
            got = std::string(e.what()) + " @" + GanzzahlText(e.pos()) + "+" + GanzzahlText(e.showFromPos());
        }
        // The error points just behind the command and marks no characters: \frac has five, which
        // gives @6+0. Taking the size in bytes for this holds as long as command names are ASCII.
        const std::string end = GanzzahlText(static_cast<long long>(cmd.size()) + 1);
        EXPECT_EQ(got, "Error in TTexFormel.parseString: " + expected + " @" + end + "+0") << cmd;
    }
    EXPECT_GT(checked, 0);
}
