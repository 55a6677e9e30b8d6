/*
 * Feeds the parser random, mutated and extremely nested formulas and accepts two outcomes: a
 * linked atom list that holds together, or an EParseTexString whose marked range lies within the
 * input. Both random tests pass each string to expectParsesOrReportsWithin, which measures the
 * trimmed input on an error and walks the atoms with expectLinkedList on success. The nesting test
 * allows no error and calls expectLinkedList directly.
 */
#include "ParserTestSupport.h"
#include "support/Random.h"
#include "support/Utf8.h"

#include <array>

using namespace quotaro;

namespace {

// Pieces from which random formulas are put together: commands, their
// arguments, brackets, runs, blanks, characters of several byte lengths and
// a few bytes that are not UTF-8.
constexpr std::array<std::string_view, 58> pieces = {
    "{",      "}",         "^",      "_",       "\\",         "\\\\",       "[",        "]",       "(",
    ")",      ".",         ",",      "|",       "\\|",        "\\{",        "\\}",      " ",       "  ",
    "1",      "23",        "x",      "ab",      "ä",          "€",          "²",        "em",      "RGB",
    "red",    "none",      "\\left", "\\right", "\\lefttemp", "\\frac",     "\\tfrac",  "\\sqrt",  "\\binom",
    "\\text", "\\text{a}", "\\edit", "\\color", "\\fontsize", "\\overline", "\\textbf", "\\alpha", "\\pm",
    "\\le",   "\\,",       "\\quad", "\\sin",   "\\langle",   "\\rangle",   "\\foo",    "\t",      "\xff",
    "\xc3",   "\xe2\x82",  "%",      "\n",
};

const std::array<std::string_view, 10> validFormulas = {
    "\\text{ab}\\,\\frac{1}{2}",
    "\\sqrt[3]{8}",
    "a\\\\[1.1em]b\\\\c",
    "{\\left(x}\\right)",
    "\\color[RGB]{167,222,0}\\fontsize{12}{14}x^{23}_a",
    "\\edit{a{b}}\\left\\{\\frac{1}{2}\\right.",
    "{\\color{nowidth}\\text{g€}}{\\color{none}\\frac{ }{ }}",
    "33,\\overline{3}\\,\\%\\quad=\\quad\\tfrac{1}{3}",
    "\\binom{n}{k}\\cdot\\sqrt{\\alpha^2}\\le\\infty",
    "\\left|\\left[x\\right]\\right\\|\\\\{}[a]",
};

// Characters of the trimmed string; every byte from the first one that is
// not UTF-8 on counts as one.
int trimmedLength(const std::string& s)
{
    // Blanks and control bytes at both ends are cut, because the positions of a parse error are
    // held against the trimmed string. The cast to unsigned keeps bytes from 0x80 up, which may be
    // negative as char, from passing as blanks.
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) < 33)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) < 33)
        --e;
    const std::string_view t = std::string_view(s).substr(b, e - b);
    std::u32string chars;
    if (DecodeUtf8(t, chars))
        return static_cast<int>(chars.size());
    // Relies on chars holding the characters decoded before the bad byte. For "ä", 0xff, "b" the
    // string has 4 bytes, chars holds 1 character and that encodes to 2 bytes, so the result is 1
    // + 4 - 2 = 3.
    return static_cast<int>(chars.size() + t.size() - EncodeUtf8(chars).size());
}

// What every successful parse guarantees to the layout.
void expectLinkedList(const TTexParser& f, const std::string& s)
{
    SCOPED_TRACE(s);
    // Even an empty formula yields the root pair, which is why atom(0) and atom(high()) can be
    // read below.
    ASSERT_GE(f.getLength(), 2);
    EXPECT_EQ(f.atom(0).FLink, f.high());
    EXPECT_EQ(f.atom(f.high()).FLink, 0);
    for (int i = 0; i <= f.high(); ++i) {
        const TTexAtom& a = f.atom(i);
        ASSERT_NE(a.FBeginOfBlock, nullptr) << i;
        ASSERT_NE(a.FPrevLineStartInThisBlock, nullptr) << i;
        if (i > 0) {
            ASSERT_NE(a.FParent, nullptr) << i;
        }
        if (a.FTyp == ttBegin || a.FTyp == ttLeft) {
            // The link is checked as an assertion before it is used as an index; a wrong one would
            // make the next lines read outside the list.
            ASSERT_GT(a.FLink, i);
            ASSERT_LE(a.FLink, f.high());
            EXPECT_EQ(f.atom(a.FLink).FLink, i);
            EXPECT_EQ(f.atom(a.FLink).FTyp, a.FTyp == ttBegin ? ttEnd : ttRight);
            // The line chain of the block ends at the block's end.
            int line = i;
            for (int steps = 0; line != a.FLink && steps <= f.high(); ++steps) {
                // Each line start, the opening atom as well as a line break, has to be a
                // TTexBegin, or the cast throws. As next must also lie behind line, the chain
                // cannot run in circles.
                const int next = dynamic_cast<const TTexBegin&>(f.atom(line)).FLinkNextLineInCurrentBlockElseEnd;
                ASSERT_GT(next, line);
                line = next;
            }
            EXPECT_EQ(line, a.FLink);
        }
        if (a.FTyp == ttLeft) {
            EXPECT_NE(dynamic_cast<const TTexLeftBracket&>(a).FBracketData->FBracketTyp, tbUninitialized);
        }
        if (a.FTyp == ttRight) {
            EXPECT_NE(dynamic_cast<const TTexRightBracket&>(a).FBracketData->FBracketTyp, tbUninitialized);
        }
        if (a.FTyp == ttNumber || a.FTyp == ttLetter) {
            // The tokenizer keeps a run such as 23 in one atom; after a full parse each digit and
            // letter has an atom of its own.
            EXPECT_EQ(Utf8Length(a.FStr), 1);
        }
    }
}

// Parses or raises EParseTexString within the string; anything else fails.
void expectParsesOrReportsWithin(const std::string& s)
{
    TTexParser f;
    try {
        f.parse(s);
    } catch (const EParseTexString& e) {
        const int length = trimmedLength(s);
        EXPECT_GE(e.pos(), 1) << s;
        EXPECT_LE(e.pos(), length + 1) << s;
        EXPECT_GE(e.showFromPos(), 0) << s;
        // Positions count characters from 1, and length + 1 stands for the end of the string. In
        // "x^}" the brace is blamed with position 3 and length 1, and 3 + 1 just meets the bound 3
        // + 1; "x^" is blamed at 3 with length 0.
        EXPECT_LE(e.pos() + e.showFromPos(), length + 1) << s << ": " << e.what();
        return;
    } catch (const std::exception& e) {
        ADD_FAILURE() << s << ": " << e.what();
        return;
    }
    // Stands outside the try block, so a failed cast in the checks is not taken for an exception
    // of the parser.
    expectLinkedList(f, s);
}

} // namespace

TEST(Robustness, RandomFormulasParseOrReportWithinTheString)
{
    TZufall zufall(4711);
    for (int n = 0; n < 20000; ++n) {
        std::string s;
        const int k = zufall.Unter(25);
        for (int j = 0; j < k; ++j)
            s += pieces[static_cast<std::size_t>(zufall.Unter(static_cast<int>(pieces.size())))];
        expectParsesOrReportsWithin(s);
    }
}

TEST(Robustness, MutatedFormulasParseOrReportWithinTheString)
{
    TZufall zufall(815);
    for (const auto formula : validFormulas) {
        expectParsesOrReportsWithin(std::string(formula));
        for (int n = 0; n < 2000; ++n) {
            std::string s(formula);
            for (int m = zufall.Zwischen(1, 3); m > 0; --m) {
                // The + 1 also allows the position behind the last byte: there insert and replace
                // append and erase removes nothing, while a larger position would throw. Positions
                // count bytes, so an edit can split a character such as € and leave invalid UTF-8.
                const auto at = static_cast<std::size_t>(zufall.Unter(static_cast<int>(s.size()) + 1));
                const auto piece = pieces[static_cast<std::size_t>(zufall.Unter(static_cast<int>(pieces.size())))];
                switch (zufall.Unter(3)) {
                case 0:
                    s.insert(at, piece);
                    break;
                case 1:
                    s.erase(at, 1);
                    break;
                default:
                    s.replace(at, 1, piece);
                }
            }
            expectParsesOrReportsWithin(s);
        }
    }
}

TEST(Robustness, DeepNestingAndLongRunsParse)
{
    // Deeper than a call stack would take one frame per block.
    const std::string deep = std::string(100000, '{') + "x" + std::string(100000, '}');
    const std::string brackets = [] {
        std::string s;
        // Each round opens a brace group that stays open and puts a complete bracket pair into it,
        // so the braces nest 2000 deep. "(" closed by "]" is accepted, since the delimiters of a
        // pair need not match.
        for (int i = 0; i < 2000; ++i)
            s += "{\\left(\\right]";
        return s + std::string(2000, '}');
    }();
    const std::string run = std::string(5000, '7') + "x^" + std::string(5000, 'a');
    for (const auto* s : {&deep, &brackets, &run}) {
        TTexParser f;
        ASSERT_NO_THROW(f.parse(*s));
        // The first 20 bytes serve only as the label of a failure; the checks cover the whole
        // list.
        expectLinkedList(f, s->substr(0, 20));
    }
}
