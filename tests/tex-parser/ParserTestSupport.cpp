/*
 * Turns atom lists and parser errors into plain strings, so that a test can compare a whole result
 * in one equality check.
 */
#include "ParserTestSupport.h"
#include "support/Zahltext.h"

#include "support/Utf8.h"

namespace quotaro::test {

// GoogleTest finds this by argument-dependent lookup and prints the input instead of the raw bytes
// of the struct.
void PrintTo(const ParseErrorCase& c, std::ostream* os) { *os << c.input; }

std::string parseErrorOf(const std::string& input, int maxNesting)
{
    TTexParser f(maxNesting);
    try {
        f.parse(input);
    } catch (const EParseTexString& e) {
        return std::string(e.what()) + " @" + GanzzahlText(e.pos()) + "+" + GanzzahlText(e.showFromPos());
    }
    return "no error";
}

std::string expectedErrorOf(const ParseErrorCase& c)
{
    return "Error in TTexFormel.parseString: " + c.message + " @" + GanzzahlText(c.pos) + "+" + GanzzahlText(c.len);
}

void tokenize(TTexParser& f, const std::string& s)
{
    f.TexString = s;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(DecodeUtf8(s, f.TexChars));
    f.reset();
    f.SplitTexStringIntoAtoms();
}

std::string rowOf(const TTexAtom& a)
{
    std::string row(TexAtomTypName(a.FTyp));
    if (const auto* t = dynamic_cast<const TTexText*>(&a))
        row += " \"" + t->FText + "\"";
    else
        row += " " + a.FStr;
    // The root pair has an empty FStr, so its rows show two blanks after the kind, as in "ttBegin
    // 0 7".
    return row + " " + GanzzahlText(a.FPosInString) + " " + GanzzahlText(a.FLink);
}

std::vector<std::string> rowsOf(const TTexParser& f)
{
    std::vector<std::string> rows;
    for (int i = 0; i <= f.high(); ++i)
        rows.push_back(rowOf(f.atom(i)));
    return rows;
}

} // namespace quotaro::test
