#include "LayoutFixture.h"

#include "support/Zahltext.h"

#include <string>
#include <vector>

namespace quotaro::test {
namespace {

class LineBreakingTest : public LayoutTest {
protected:
    int widthOf(const std::string& formula, int size = 16)
    {
        TTexFormel g;
        g.parse(formula);
        return g.measure(size).width;
    }

    // What the formula shows in order, without spaces and structure.
    std::string ink() const
    {
        std::string out;
        for (int i = 0; i <= f.high(); ++i) {
            const TTexAtom& a = f.atom(i);
            if (a.FTyp == ttText && static_cast<const TTexText&>(a).text() != " ")
                out += static_cast<const TTexText&>(a).text();
            else if (a.FTyp == ttNumber || a.FTyp == ttLetter || a.FTyp == ttChar || a.FTyp == ttSymbol)
                out += a.FStr;
        }
        return out;
    }

    // The root's lines as text: characters as they stand, groups in braces,
    // colours and sizes by their values, any other atom by its source.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (int r = 0;;) {
            const int next = static_cast<const TTexBegin&>(f.atom(r)).FLinkNextLineInCurrentBlockElseEnd;
            std::string line;
            for (int i = r + 1; i < next; ++i) {
                const TTexAtom& a = f.atom(i);
                if (a.FTyp == ttText) {
                    line += static_cast<const TTexText&>(a).text();
                } else if (a.FTyp == ttColor) {
                    const auto& c = static_cast<const TTexColor&>(a);
                    line +=
                        "\\color{" + GanzzahlText(c.R()) + "," + GanzzahlText(c.G()) + "," + GanzzahlText(c.B()) + "}";
                } else if (a.FTyp == ttFontsize) {
                    line += "\\fontsize{" + GanzzahlText(static_cast<const TTexFontSize&>(a).size()) + "}";
                } else {
                    line += a.FStr;
                }
            }
            out.push_back(line);
            if (next >= f.high())
                return out;
            r = next;
        }
    }
};

struct Case {
    const char* formula;
    const char* widest; // the width allowed is this formula's
    std::vector<std::string> lines;
    bool fits = true; // whether every line fits
};

TEST_F(LineBreakingTest, LinesBreakWhereTheyMay)
{
    const Case cases[] = {
        // At word spaces, as late as the width allows; spaces in a row go as one.
        {"\\text{Die Katze lief weg}", "\\text{Die Katze}", {"Die Katze", "lief weg"}},
        {"\\text{aa  bb}", "\\text{aa b}", {"aa", "bb"}},
        // Explicit breaks stay, and each line breaks on its own.
        {"\\text{aa bb}\\\\\\text{cc dd}", "\\text{aa b}", {"aa", "bb", "cc", "dd"}},
        // A word wider than the line stands alone; no line is left empty.
        {"\\text{a Donaudampfschiff b}", "\\text{Donau}", {"a", "Donaudampfschiff", "b"}, false},
        {"\\text{aa bb }", "\\text{aa b}", {"aa", "bb "}},
        // Groups split in two, each part with the colour the group had there.
        {"\\text{Die }{\\color[RGB]{255,0,0}\\text{große Katze}}\\text{ ist}",
         "\\text{Die große}",
         {"Die {\\color{255,0,0}große}", "{\\color{255,0,0}Katze} ist"}},
        {"{\\color[RGB]{0,0,255}\\text{x }{\\color[RGB]{255,0,0}\\text{yy zz}}}",
         "\\text{x yy}",
         {"{\\color{0,0,255}x {\\color{255,0,0}yy}}", "{\\color{0,0,255}{\\color{255,0,0}zz}}"}},
        // The root's line starts again in its size and colour.
        {"\\color[RGB]{1,2,3}\\fontsize{20}{0}\\text{aa bb}",
         "\\fontsize{20}{0}\\text{aa b}",
         {"\\color{1,2,3}\\fontsize{20}aa", "\\fontsize{20}\\color{1,2,3}bb"}},
        {"a\\ b\\ c", "a\\ b", {"a\\ b", "c"}},
        // A space of two quads parts items, as in the statistics line; a quad does not.
        {"\\text{Punkte:}\\quad 3\\qquad\\quad\\text{Quote:}\\quad 50",
         "\\quad\\text{Quote:}\\quad 50",
         {"Punkte:\\quad3", "\\quadQuote:\\quad50"}},
        // Mathematics without a word space breaks before a relation sign of the
        // root's line, the spacing before it gone, indented as its line.
        {"\\qquad 300\\cdot13\\quad=\\quad39", "\\qquad 300\\cdot13", {"\\qquad300\\cdot13", "\\qquad=\\quad39"}},
        {"3\\approx\\pi", "\\approx\\pi", {"3", "\\approx\\pi"}},
        // Word spaces come first.
        {"\\text{so ist es eben }3=3", "\\text{so ist es eben}", {"so ist es eben", "3=3"}},
        // Nothing breaks inside a construct or before a relation in a group.
        {"\\qquad{3\\cdot13=39}", "\\qquad3", {"\\qquad{3\\cdot13=39}"}, false},
        {"\\sqrt{\\text{a b c}}\\frac{\\text{d e}}{f}", "\\text{a}", {"\\sqrt{a b c}\\frac{d e}{f}"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const int width = widthOf(c.widest);
        const TTexBox box = measure(c.formula);
        const TTexBox broken = f.measure(16, width);
        EXPECT_EQ(lines(), c.lines);
        if (c.fits) {
            EXPECT_LE(broken.width, width);
        }
        EXPECT_GE(broken.exactAscent + broken.exactDescent, box.exactAscent + box.exactDescent);
    }
}

TEST_F(LineBreakingTest, WithoutWidthOrWhereAllFitsNothingChanges)
{
    for (const char* formula : {"\\text{Die Katze lief weg}", "\\text{a}\\\\[2em]{\\color{red}\\text{b c}}",
                                "\\qquad 300\\cdot13\\quad=\\quad39", "\\fontsize{26}{0}\\text{Super!}"}) {
        SCOPED_TRACE(formula);
        const TTexBox box = measure(formula);
        const std::vector<std::string> ungebrochen = lines();
        const int atoms = f.high();
        for (const int width : {0, box.width, box.width + 100}) {
            const TTexBox b = f.measure(16, width);
            EXPECT_EQ(lines(), ungebrochen) << width;
            EXPECT_EQ(f.high(), atoms) << width;
            EXPECT_EQ(b.width, box.width);
            EXPECT_EQ(b.descent, box.descent);
        }
        // After a measure that broke the lines, one without a width takes them out again.
        f.measure(16, 1);
        const TTexBox again = f.measure(16);
        EXPECT_EQ(lines(), ungebrochen);
        EXPECT_EQ(again.width, box.width);
        EXPECT_EQ(again.exactDescent, box.exactDescent);
    }
}

TEST_F(LineBreakingTest, ANewLineHasTheStandardDistanceAndExplicitOnesKeepTheirs)
{
    // C(26 x 1.15) = 30 and C(26 x 2) = 52, as between explicit lines.
    f.parse("\\text{aa bb}\\\\[2em]\\text{cc}");
    f.measure(16, widthOf("\\text{aa b}"));
    ASSERT_EQ(lines(), (std::vector<std::string>{"aa", "bb", "cc"}));
    std::vector<int> distances;
    for (int i = 0; i <= f.high(); ++i)
        if (f.atom(i).FTyp == ttNewLine)
            distances.push_back(static_cast<const TTexBegin&>(f.atom(i)).FdyPrevBaseline);
    EXPECT_EQ(distances, (std::vector<int>{30, 52}));
}

// Spaces at the edges of groups and lines, in struts, constructs, brackets
// and editable blocks, nested groups and a zero size: every width lays out,
// draws and breaks each line into lines again.
TEST_F(LineBreakingTest, OddFormulasBreakWithoutFault)
{
    const char* formulas[] = {
        "\\text{ }",
        "{\\text{ a }}{}\\text{ b }",
        "\\text{a b}\\\\\\text{ }\\\\",
        "{\\color{nowidth}\\text{a b}}\\text{c d}",
        "{\\color{none}\\text{a b}}\\text{c d}",
        "\\left(\\text{a b}\\right)\\text{c d}",
        "x^{\\text{a b}}_{c=d}\\text{ e f}=g",
        "\\edit{\\text{a b}}\\text{c d}",
        "\\overline{\\text{a b}}\\text{ c}\\,=\\,d",
        "\\fontsize{0}{0}\\text{a b}",
        "{{{\\color{red}\\text{a b c d}}}}\\qquad=",
        "\\left(\\text{a b}",
        "\\text{a b}\\right)\\text{c d}",
    };
    for (const char* formula : formulas) {
        SCOPED_TRACE(formula);
        const TTexBox box = measure(formula);
        const std::string text = ink();
        for (const int width : {1, 10, 40}) {
            SCOPED_TRACE(width);
            ASSERT_NO_THROW(f.measure(16, width));
            canvas.resize(200, 400, White);
            ASSERT_NO_THROW(f.draw(canvas, 0, 20, 16, Black));
            EXPECT_EQ(ink(), text);
        }
        EXPECT_EQ(f.measure(16).width, box.width);
    }
}

} // namespace
} // namespace quotaro::test
