// The passes that insert and delete atoms build a new list in one pass. Here
// they are compared, on many random formulas, with the plain in-place way of
// doing the same (one insertUnchecked or Delete per change), which is kept
// only in this test as the reference.
#include "ParserTestSupport.h"
#include "support/Zahltext.h"

#include "support/Random.h"
#include "support/Utf8.h"

#include <array>
#include <map>
#include <memory>

using namespace quotaro;
using namespace quotaro::test;

namespace {

namespace reference {

// The index of a delimiter is cast to TTexBracketTyp by readDelimiter, so the order has to follow
// the enumerators, and both arrays must keep partners at the same index: \langle and \rangle are
// both 5.
constexpr std::array<std::string_view, 9> leftDelimiters = {"(",        "[",       "|",        "\\|", "\\{",
                                                            "\\langle", "\\lceil", "\\lfloor", "."};
constexpr std::array<std::string_view, 9> rightDelimiters = {")",        "]",       "|",        "\\|", "\\}",
                                                             "\\rangle", "\\rceil", "\\rfloor", "."};

// Takes the atom after \left or \right as its delimiter, stores the kind in the bracket data and
// deletes that atom. The returned index b + 1 then holds the atom that followed the delimiter: in
// \left(x with \left at 1, the ( at 2 goes and 2 becomes x.
int readDelimiter(TTexParser& f, int b)
{
    const std::string q = f.atom(b).FStr;
    const int i = b + 1;
    // The last atom closes the whole formula and cannot be a delimiter, so reaching it counts as a
    // missing one, not as an invalid one.
    if (i >= f.high())
        throw EParseTexString("Delimiter expected after '" + q + "'", f, i);
    const bool left = f.atom(b).FTyp == ttLeft;
    const auto& delimiters = left ? leftDelimiters : rightDelimiters;
    int kind = 0;
    while (kind < 9 && delimiters[static_cast<std::size_t>(kind)] != f.atom(i).FStr)
        ++kind;
    if (kind == 9)
        throw EParseTexString("Invalid delimiter '" + f.atom(i).FStr + "' after '" + q + "'", f, i);
    TBracketData& data = left ? *static_cast<TTexLeftBracket&>(f.atom(b)).FBracketData
                              : *static_cast<TTexRightBracket&>(f.atom(b)).FBracketData;
    data.FBracketTyp = static_cast<TTexBracketTyp>(kind);
    f.Delete(i);
    return i;
}

// Makes sure that ^ or _ is followed by a group, by putting braces around a single character. For
// z^12 the number is first cut into 1 and 2, then the 1 is wrapped, giving z ^ { 1 } 2. Returns
// the index of the opening brace, so the walk goes on inside the group.
int wrapScript(TTexParser& f, int s)
{
    const std::string message = "{...} or number or letter expected after '" + f.atom(s).FStr + "'";
    const int i = s + 1;
    if (i > f.high())
        throw EParseTexString(message, f, i - 1);
    TTexAtom& a = f.atom(i);
    switch (a.FTyp) {
    case ttNumber:
    case ttLetter: {
        std::u32string chars;
        DecodeUtf8(a.FStr, chars);
        if (chars.size() > 1) {
            // The remainder goes in behind before the atom itself is shortened, so the reference a
            // must stay valid while the list shifts. Its position is one higher because one
            // character stays in front.
            f.insertUnchecked(
                i + 1, f.neu<TTexAtom>(EncodeUtf8(std::u32string_view(chars).substr(1)), a.FTyp, a.FPosInString + 1));
            a.FStr = EncodeUtf8(std::u32string_view(chars).substr(0, 1));
        }
        [[fallthrough]];
    }
    case ttGreek:
    case ttSymbol:
    case ttChar: {
        const std::int32_t p = a.FPosInString;
        // The first insertion moves the character from i to i + 1, hence i + 2 for the closing
        // brace. Both braces take the character's position, as they have none of their own in the
        // string.
        f.insertUnchecked(i, f.neu<TTexBegin>("{", ttBegin, p));
        f.insertUnchecked(i + 2, f.neu<TTexAtom>("}", ttEnd, p));
        break;
    }
    case ttBegin:
        break;
    default:
        throw EParseTexString(message, f, i);
    }
    return i;
}

// Expects six atoms after the command: brace, number, brace, twice. Size and skip are read before
// the deletion takes their atoms away. The checks run from left to right, with the range check
// right after its number, and this order decides which message and position a formula with several
// mistakes yields.
int readFontSize(TTexParser& f, int k)
{
    if (!f.isStringAtIndex("{", k + 1))
        throw EParseTexString("{...}{...} expected", f, k + 1);
    if (!f.isTypAtIndex(ttNumber, k + 2))
        throw EParseTexString("Number expected (font size)", f, k + 2);
    const std::int32_t size = f.ReadIntInRange(k + 2, 0, 150);
    if (!f.isStringAtIndex("}", k + 3))
        throw EParseTexString("'}' expected", f, k + 3);
    if (!f.isStringAtIndex("{", k + 4))
        throw EParseTexString("'{' expected", f, k + 4);
    if (!f.isTypAtIndex(ttNumber, k + 5))
        throw EParseTexString("Number expected (baseline skip)", f, k + 5);
    const std::int32_t skip = f.ReadIntInRange(k + 5, 0, 180);
    if (!f.isStringAtIndex("}", k + 6))
        throw EParseTexString("'}' expected", f, k + 6);
    auto& a = static_cast<TTexFontSize&>(f.atom(k));
    a.FSize = size;
    a.FBaseLineSkip = skip;
    f.Delete(k + 1, k + 6);
    return k + 1;
}

// Reads the optional distance after a line break and stores it in thousandths of an em, so [1.5em]
// gives 1500 and [2em] gives 2000. Without a [ nothing is changed or deleted, and the next atom is
// examined as usual.
int readLineDistance(TTexParser& f, int n)
{
    const int i = n + 1;
    if (!f.isStringAtIndex("[", i))
        return i;
    if (!f.isTypAtIndex(ttNumber, i + 1))
        throw EParseTexString("Number expected", f, i + 1);
    std::int32_t distance;
    if (f.isStringAtIndex(".", i + 2)) {
        if (!f.isTypAtIndex(ttNumber, i + 3))
            throw EParseTexString("Number expected", f, i + 3);
        if (!f.isStringAtIndex("em", i + 4))
            throw EParseTexString("'em' expected", f, i + 4);
        if (!f.isStringAtIndex("]", i + 5))
            throw EParseTexString("']' expected", f, i + 5);
        // Brings the decimals to exactly three digits: 5 becomes 500, 25 becomes 250, and 1234 is
        // cut to 123 without rounding.
        std::string decimals = f.atom(i + 3).FStr.substr(0, 3);
        decimals.resize(3, '0');
        // The upper limit keeps the sum within 32 bits: 2147482 * 1000 + 999 is 2147482999, below
        // the maximum of 2147483647.
        distance =
            f.ReadIntInRange(i + 1, 0, 2147482) * 1000 + static_cast<std::int32_t>(LeseGanzzahl(decimals).value());
        f.Delete(i, i + 5);
    } else {
        if (!f.isStringAtIndex("em", i + 2))
            throw EParseTexString("'em' or '.' expected", f, i + 2);
        if (!f.isStringAtIndex("]", i + 3))
            throw EParseTexString("']' expected", f, i + 3);
        distance = f.ReadIntInRange(i + 1, 0, 2147482) * 1000;
        f.Delete(i, i + 3);
    }
    static_cast<TTexBegin&>(f.atom(n)).SetzeGrundlinienabstandDavor(distance);
    return i;
}

// Accepts \color[RGB]{r,g,b} or \color{name} and folds the arguments into the color atom. Since a
// failed parse is compared with its half-changed list, the moment at which a field is set matters
// as well as its final value.
int readColor(TTexParser& f, int c)
{
    auto& color = static_cast<TTexColor&>(f.atom(c));
    const int i = c + 1;
    if (f.isStringAtIndex("[", i)) {
        if (!f.isStringAtIndex("RGB", i + 1))
            throw EParseTexString("'RGB' expected", f, i + 1);
        if (!f.isStringAtIndex("]", i + 2))
            throw EParseTexString("] expected", f, i + 2);
        if (!f.isTypAtIndex(ttBegin, i + 3))
            throw EParseTexString("'{' expected", f, i + 3);
        std::array<std::int32_t, 3> rgb{};
        // With [ at i, the numbers stand at i + 4, i + 6 and i + 8. They are checked and read
        // before the commas between them, so a bad number is reported even if an earlier comma is
        // wrong too.
        for (int k = 0; k < 3; ++k) {
            if (!f.isTypAtIndex(ttNumber, i + 4 + 2 * k))
                throw EParseTexString("Number expected", f, i + 4 + 2 * k);
            rgb[static_cast<std::size_t>(k)] = f.ReadIntInRange(i + 4 + 2 * k, 0, 255);
        }
        for (const int comma : {i + 5, i + 7})
            if (!f.isStringAtIndex(",", comma))
                throw EParseTexString("',' expected", f, comma);
        if (!f.isStringAtIndex("}", i + 9))
            throw EParseTexString("'}' expected", f, i + 9);
        color.setRGB(rgb[0], rgb[1], rgb[2]);
        f.Delete(i, i + 9);
        return i;
    }
    if (!f.isTypAtIndex(ttBegin, i))
        throw EParseTexString("'[RGB]' or '{' expected after '\\color'", f, i);
    if (!f.isTypAtIndex(ttLetter, i + 1))
        throw EParseTexString("Color name expected after '\\color{'", f, i + 1);
    const std::string name = f.atom(i + 1).FStr;
    const std::map<std::string, std::array<int, 3>> named = {
        {"white", {255, 255, 255}}, {"black", {0, 0, 0}},      {"red", {255, 0, 0}},
        {"green", {0, 255, 0}},     {"blue", {0, 0, 255}},     {"cyan", {0, 255, 255}},
        {"magenta", {255, 0, 255}}, {"yellow", {255, 255, 0}}, {"lime", {167, 222, 0}}};
    // none and nowidth set a flag and leave the RGB value alone. This happens before the closing
    // brace is checked, so \color{red+} fails with the color already red but Fname not yet set.
    if (name == "none") {
        color.setVisible(false);
    } else if (name == "nowidth") {
        color.setNoWidth(true);
    } else {
        const auto found = named.find(name);
        if (found == named.end())
            throw EParseTexString("Unknown color name '" + name + "' after '\\color'", f, i + 1);
        color.setRGB(found->second[0], found->second[1], found->second[2]);
    }
    if (!f.isStringAtIndex("}", i + 2))
        throw EParseTexString("'}' expected", f, i + 2);
    color.Fname = name;
    f.Delete(i, i + 2);
    return i;
}

// Walks the list while the helpers shorten or lengthen it, so the end is asked for anew on each
// turn. The helpers return the index right after their own atom, where the next unread atom stands
// by then, so nothing is skipped.
void CheckSuccessorAtoms(TTexParser& f)
{
    int i = 0;
    while (i <= f.high()) {
        switch (f.atom(i).FTyp) {
        case ttLeft:
        case ttRight:
            i = readDelimiter(f, i);
            break;
        case ttHoch:
        case ttTief:
            i = wrapScript(f, i);
            break;
        case ttFontsize:
            i = readFontSize(f, i);
            break;
        case ttNewLine:
            i = readLineDistance(f, i);
            break;
        case ttColor:
            i = readColor(f, i);
            break;
        default:
            ++i;
        }
    }
}

// Gives each character of a number, letter run or text an atom of its own. The string is split by
// code points, so ö or € stays whole.
void SplitNumbersAndLettersIntoSingleAtoms(TTexParser& f)
{
    int c = 0;
    while (c <= f.high()) {
        TTexAtom& a = f.atom(c);
        const bool run = a.FTyp == ttNumber || a.FTyp == ttLetter;
        if (!run && a.FTyp != ttText) {
            ++c;
            continue;
        }
        auto* t = dynamic_cast<TTexText*>(&a);
        std::u32string chars;
        DecodeUtf8(run ? a.FStr : t->FText, chars);
        const int n = static_cast<int>(chars.size());
        // Inserting from the last character to the second, at the same index, ends in the right
        // order: for xyz first z, then y goes in behind x. Character k lies k - 1 after the start
        // of a run; in a text the six characters of \text{ come before it, which makes k + 5.
        for (int k = n; k >= 2; --k) {
            const std::string ch = EncodeUtf8(std::u32string_view(chars).substr(static_cast<std::size_t>(k - 1), 1));
            if (run)
                f.insertUnchecked(c + 1, f.neu<TTexAtom>(ch, a.FTyp, a.FPosInString + k - 1));
            else
                f.insertUnchecked(c + 1, f.neu<TTexText>("\\text", ttText, a.FPosInString + k + 5, ch));
        }
        // A text with a single character keeps the position of its command; with several, the
        // first moves on by 6 to its own place.
        if (n > 1) {
            const std::string first = EncodeUtf8(std::u32string_view(chars).substr(0, 1));
            if (run) {
                a.FStr = first;
            } else {
                t->FText = first;
                t->FPosInString += 6;
            }
        }
        // Steps over the new atoms too; an empty text has n = 0 and still needs one step, or the
        // loop would never end.
        c += std::max(n, 1);
    }
}

// Finds the \right that closes the \left at j. Groups are jumped over through FLink, so they must
// be linked already. There is no check for the end: a partner has to exist, which the insertions
// before the pairing loop provide.
int FindMatchingTTRight(TTexParser& f, int j)
{
    int depth = 1;
    int k = j + 1;
    while (true) {
        const TTexAtom& a = f.atom(k);
        if (a.FTyp == ttBegin)
            k = a.FLink;
        else if (a.FTyp == ttLeft)
            ++depth;
        else if (a.FTyp == ttRight && --depth == 0)
            return k;
        ++k;
    }
}

// Completes unpaired \left and \right between L and E, where E is the closing atom of the block,
// then links the pairs. Returns how many atoms were inserted, nested groups included, so that the
// caller can move its own E.
int AddTempBracketsInBlock(TTexParser& f, int L, int E)
{
    // open counts \left atoms still waiting for a partner, unmatched the \right atoms that found
    // none. In \right)\left( both end at 1, because a later \left cannot serve an earlier \right.
    int open = 0, unmatched = 0, total = 0;
    for (int j = L; j <= E; ++j) {
        const TTexAtom& a = f.atom(j);
        if (a.FTyp == ttBegin) {
            const int n = AddTempBracketsInBlock(f, j + 1, a.FLink);
            E += n;
            total += n;
            // Has to be the link after the recursion: with one bracket added inside, the closing
            // atom stands one place further back.
            j = f.atom(j).FLink;
        } else if (a.FTyp == ttLeft) {
            ++open;
        } else if (a.FTyp == ttRight) {
            if (open > 0)
                --open;
            else
                ++unmatched;
        }
    }
    const std::int32_t posE = f.atomPosInStringOtherwisePosAfterString(E);
    // The right partners go in at E, before the closing atom, and come first because inserting at
    // L would shift E.
    for (int k = 0; k < open; ++k)
        f.insertUnchecked(E, f.neu<TTexRightBracket>("\\right", ttRight, posE, tbUninitialized, true));
    const std::int32_t posL = f.atomPosInStringOtherwisePosAfterString(L);
    for (int k = 0; k < unmatched; ++k)
        f.insertUnchecked(L, f.neu<TTexLeftBracket>("\\left", ttLeft, posL, tbUninitialized, true));
    E += open + unmatched;
    // Pairs the brackets of this level; those in nested groups were linked by the recursive calls.
    // A kind is copied only to a partner that has none yet, so \left(x\right] keeps its two
    // different kinds.
    for (int j = L; j <= E; ++j) {
        TTexAtom& a = f.atom(j);
        if (a.FTyp == ttBegin) {
            j = a.FLink;
        } else if (a.FTyp == ttLeft) {
            const int r = FindMatchingTTRight(f, j);
            a.FLink = r;
            f.atom(r).FLink = j;
            TBracketData& left = *static_cast<TTexLeftBracket&>(a).FBracketData;
            TBracketData& right = *static_cast<TTexRightBracket&>(f.atom(r)).FBracketData;
            if (left.FBracketTyp == tbUninitialized)
                left.FBracketTyp = right.FBracketTyp;
            else if (right.FBracketTyp == tbUninitialized)
                right.FBracketTyp = left.FBracketTyp;
        }
    }
    return total + open + unmatched;
}

// Runs the passes in the order they depend on. Arguments are read while runs such as em, RGB or
// red are still whole, and the braces added around scripts are in place before groups are linked.
// Completing the brackets needs those links. The passes called on f are the parser's own, so the
// comparison is aimed at the three written in this namespace.
void parse(TTexParser& f, const std::string& formula)
{
    const std::size_t b = formula.find_first_not_of(' ');
    // Cuts spaces at both ends: for two spaces, ab and one space, b is 2 and the length 3 - 2 + 1
    // = 2. A formula of nothing but spaces becomes empty.
    const std::string s = b == std::string::npos ? "" : formula.substr(b, formula.find_last_not_of(' ') - b + 1);
    f.TexString = s;
    DecodeUtf8(s, f.TexChars);
    f.reset();
    f.SplitTexStringIntoAtoms();
    CheckSuccessorAtoms(f);
    f.CheckAndLinkBeginEndBrackets();
    f.CheckSuccessorBrackets();
    SplitNumbersAndLettersIntoSingleAtoms(f);
    AddTempBracketsInBlock(f, 1, f.high());
    f.LinkNewLineAtoms(0, f.high());
    f.LinkEachAtomToBeginOfItsBlock(0, f.high());
    f.InsertCursorStops(0, f.high());
    f.PassThroughEditStates();
}

} // namespace reference

// Everything the passes set on the atoms, with atom references as indices.
std::vector<std::string> everythingOf(const TTexParser& f)
{
    std::map<const TTexAtom*, int> index;
    for (int i = 0; i <= f.high(); ++i)
        index[&f.atom(i)] = i;
    // The two lists hold different atoms, so addresses cannot be compared, but indices can. at
    // throws for a pointer to an atom outside the list, so a stray reference ends the test instead
    // of printing an index.
    const auto ref = [&](const TTexAtom* a) { return a ? GanzzahlText(index.at(a)) : std::string("-"); };
    std::vector<std::string> rows;
    for (int i = 0; i <= f.high(); ++i) {
        const TTexAtom& a = f.atom(i);
        std::string row = rowOf(a) + " parent " + ref(a.FParent) + " block " + ref(a.FBeginOfBlock) + " line "
                          + ref(a.FPrevLineStartInThisBlock) + (a.FCursorAllowed ? " stop" : "");
        if (const auto* b = dynamic_cast<const TTexBegin*>(&a)) {
            row += " next ";
            row += GanzzahlText(b->FLinkNextLineInCurrentBlockElseEnd);
            if (!b->FFlagVerwendeStandardgrundlinienabstand) {
                row += " skip ";
                row += GanzzahlText(b->FGrundlinienabstandDavor);
            }
            if (b->FIstBlockEditierbar)
                row += " edit";
        }
        const TBracketData* d = nullptr;
        if (const auto* l = dynamic_cast<const TTexLeftBracket*>(&a))
            d = l->FBracketData.get();
        if (const auto* r = dynamic_cast<const TTexRightBracket*>(&a))
            d = r->FBracketData.get();
        if (d) {
            row += ' ';
            row += TexBracketTypName(d->FBracketTyp);
            row += d->FTemp ? " temp" : "";
        }
        if (const auto* c = dynamic_cast<const TTexColor*>(&a)) {
            row += " rgb " + GanzzahlText(c->color()) + " " + c->Fname;
            row += c->Fvisible ? "" : " none";
            row += c->FNoWidth ? " nowidth" : "";
        }
        if (const auto* s = dynamic_cast<const TTexFontSize*>(&a))
            row += " size " + GanzzahlText(s->size()) + "/" + GanzzahlText(s->baseLineSkip());
        rows.push_back(row);
    }
    return rows;
}

// The outcome of a parse: the error, if any, and the list as it was left.
std::vector<std::string> outcome(TTexParser& f, const std::string& s, bool useReference)
{
    std::string error = "no error";
    try {
        if (useReference)
            reference::parse(f, s);
        else
            f.parse(s);
    } catch (const EParseTexString& e) {
        error = std::string(e.what()) + " @" + GanzzahlText(e.pos()) + "+" + GanzzahlText(e.showFromPos());
    }
    // The list is read after a failure too, so both ways must also stop in the same state.
    std::vector<std::string> rows = everythingOf(f);
    rows.insert(rows.begin(), error);
    return rows;
}

// Pieces of formulas: well-formed constructs with room for more inside, and
// stray tokens that make some formulas fail at every kind of check.
std::string randomFormula(TZufall& zufall, int depth)
{
    static const std::vector<std::string> atoms = {"a",
                                                   "xyz",
                                                   "12",
                                                   "7",
                                                   "ä",
                                                   "+",
                                                   "-",
                                                   "=",
                                                   "(",
                                                   ")",
                                                   "[",
                                                   "]",
                                                   ",",
                                                   ".",
                                                   "\\alpha",
                                                   "\\pm",
                                                   "\\cdot",
                                                   "\\,",
                                                   "\\quad",
                                                   "\\text{ab}",
                                                   "\\text{x}",
                                                   "\\text{}",
                                                   "\\\\",
                                                   "\\\\[1.5em]",
                                                   "\\\\[2em]",
                                                   "\\color[RGB]{1,2,3}",
                                                   "\\color{red}",
                                                   "\\color{none}",
                                                   "\\color{nowidth}",
                                                   "\\fontsize{12}{14}",
                                                   "\\left(",
                                                   "\\right)",
                                                   "\\left[",
                                                   "\\right]",
                                                   "\\left.",
                                                   "\\right.",
                                                   "\\lefttemp(",
                                                   "\\righttemp)",
                                                   "\\left\\{",
                                                   "\\right|",
                                                   "x^2",
                                                   "y_{ab}",
                                                   "z^12",
                                                   "a^\\alpha",
                                                   "\\sin",
                                                   "\\euro"};
    static const std::vector<std::string> faults = {"}",
                                                    "{",
                                                    "^",
                                                    "\\left",
                                                    "\\right",
                                                    "\\left)",
                                                    "\\color",
                                                    "\\color[rgb]{1,2,3}",
                                                    "\\color{Red}",
                                                    "\\color[RGB]{300,0,0}",
                                                    "\\fontsize{12}",
                                                    "\\fontsize{200}{1}",
                                                    "\\\\[em]",
                                                    "\\\\[2]",
                                                    "\\\\[1.5]",
                                                    "\\frac{1}",
                                                    "\\sqrt[3]",
                                                    "\\textbf x",
                                                    "^}",
                                                    "_"};
    std::string s;
    const int n = zufall.Zwischen(1, 6);
    for (int k = 0; k < n; ++k) {
        // At depth 0 the values 6 to 9, which recurse, cannot come up; that ends the nesting.
        const int what = zufall.Unter(depth > 0 ? 10 : 6);
        if (what < 5)
            s += atoms[static_cast<std::size_t>(zufall.Unter(static_cast<int>(atoms.size())))];
        else if (what == 5)
            s += zufall.Unter(8) == 0 ? faults[static_cast<std::size_t>(zufall.Unter(static_cast<int>(faults.size())))]
                                      : " ";
        else if (what == 6)
            s += "{" + randomFormula(zufall, depth - 1) + "}";
        else if (what == 7)
            s += "\\frac{" + randomFormula(zufall, depth - 1) + "}{" + randomFormula(zufall, depth - 1) + "}";
        else if (what == 8)
            s += zufall.Unter(2)
                     ? "\\sqrt[" + randomFormula(zufall, depth - 1) + "]{" + randomFormula(zufall, depth - 1) + "}"
                     : "\\edit{" + randomFormula(zufall, depth - 1) + "}";
        else
            s += "x^{" + randomFormula(zufall, depth - 1) + "}";
    }
    return s;
}

TEST(InPlacePassesTest, OnePassListsEqualTheInPlaceOnesOnRandomFormulas)
{
    // The fixed seed brings a failing formula back on the next run of the same program.
    TZufall zufall(20261215);
    int failed = 0;
    for (int n = 0; n < 3000; ++n) {
        const std::string s = randomFormula(zufall, 3);
        TTexParser built, reference;
        const auto expected = outcome(reference, s, true);
        ASSERT_EQ(outcome(built, s, false), expected) << s;
        // The first row is the error text, so this adds 1 for a formula that failed to parse.
        failed += expected.front() != "no error";
    }
    // Both outcomes must be well represented for the comparison to mean much.
    EXPECT_GT(failed, 300);
    EXPECT_LT(failed, 2700);
}

} // namespace
