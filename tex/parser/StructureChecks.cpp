#include "support/Zahltext.h"
#include "tex/parser/Befehle.h"
#include "tex/parser/TexParser.h"

#include "tex/parser/intern/AtomListRebuild.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace quotaro {

namespace {

struct NamedColor {
    std::string_view name;
    std::int32_t r, g, b;
};

constexpr std::array<NamedColor, 9> namedColors = {{
    {"white", 255, 255, 255},
    {"black", 0, 0, 0},
    {"red", 255, 0, 0},
    {"green", 0, 255, 0},
    {"blue", 0, 0, 255},
    {"cyan", 0, 255, 255},
    {"magenta", 255, 0, 255},
    {"yellow", 255, 255, 0},
    {"lime", 167, 222, 0},
}};

// A whole-number line distance is read up to this value, so that its
// thousandths (plus up to 999) stay within 32 bits.
constexpr std::int32_t maxLineDistanceEm = 2147482;

// What follows the atom as its command's arguments, as the command table
// has it; nothing for an atom that is no command.
TTexArgument argumentOf(const TTexAtom& a) { return a.FBefehl ? a.FBefehl->argument : TTexArgument::keins; }

} // namespace

std::int32_t TTexParser::ReadIntInRange(int index, std::int32_t lo, std::int32_t hi) const
{
    const std::string& s = atom(index).FStr;
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        throw EParseTexString("Value must be within " + GanzzahlText(lo) + ".." + GanzzahlText(hi), *this, index);
    return v;
}

void TTexParser::CheckSuccessorAtoms()
{
    // The checked list is built beside the old one, whose atoms after i are
    // still in place for the checks to look ahead.
    TAtomListRebuild out(List, FUmbau.atome, FUmbau.index);
    int i = 0;
    try {
        while (i <= high()) {
            // Scripts are characters, not commands.
            if (atom(i).FTyp == ttHoch || atom(i).FTyp == ttTief) {
                i = wrapScript(i, out);
                continue;
            }
            switch (argumentOf(atom(i))) {
            case TTexArgument::Begrenzer:
                i = readDelimiter(i, out);
                break;
            case TTexArgument::Schriftgroesse:
                i = readFontSize(i, out);
                break;
            case TTexArgument::Zeilenabstand:
                i = readLineDistance(i, out);
                break;
            case TTexArgument::Farbe:
                i = readColor(i, out);
                break;
            default:
                out.keep(i);
                ++i;
            }
        }
    } catch (const EParseTexString&) {
        // The list holds what was checked, then the rest unchanged.
        out.keepFrom(i);
        out.finish();
        throw;
    }
    out.finish();
}

// Folds the delimiter after the bracket at b into its kind and drops it;
// returns the index of the atom that followed the delimiter.
int TTexParser::readDelimiter(int b, TAtomListRebuild& out)
{
    const std::string& q = atom(b).FStr;
    const int i = b + 1;
    if (i >= high())
        throw EParseTexString("Delimiter expected after '" + q + "'", *this, i);
    const bool left = atom(b).FTyp == ttLeft;
    const std::string& d = atom(i).FStr;
    const auto kinds = TexKlammern();
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const TTexKlammer& k) { return (left ? k.links : k.rechts) == d; });
    if (kind == kinds.end())
        throw EParseTexString("Invalid delimiter '" + d + "' after '" + q + "'", *this, i);
    TBracketData& data = left ? *static_cast<TTexLeftBracket&>(atom(b)).FBracketData
                              : *static_cast<TTexRightBracket&>(atom(b)).FBracketData;
    data.FBracketTyp = kind->art;
    out.keep(b);
    return i + 1;
}

// Makes the argument of the script at s a group; returns the index of the
// atom looked at next (the group's begin when the argument already is one).
int TTexParser::wrapScript(int s, TAtomListRebuild& out)
{
    const std::string message = "{...} or number or letter expected after '" + atom(s).FStr + "'";
    const int i = s + 1;
    if (i > high())
        throw EParseTexString(message, *this, i - 1);
    TTexAtom& a = atom(i);
    TAtomZeiger<TTexAtom> rest;
    switch (a.FTyp) {
    case ttNumber:
    case ttLetter:
        if (a.FStr.size() > 1) {
            // The run's first character is the script; the rest follows it.
            std::size_t first = 1;
            while (first < a.FStr.size() && (static_cast<unsigned char>(a.FStr[first]) & 0xC0) == 0x80)
                ++first;
            if (first < a.FStr.size()) {
                rest = neu<TTexAtom>(a.FStr.substr(first), a.FTyp, a.FPosInString + 1);
                a.FStr.resize(first);
            }
        }
        [[fallthrough]];
    case ttGreek:
    case ttSymbol:
    case ttChar: {
        const std::int32_t p = a.FPosInString;
        out.keep(s);
        out.add(neu<TTexBegin>("{", ttBegin, p));
        out.keep(i);
        out.add(neu<TTexAtom>("}", ttEnd, p));
        if (rest)
            out.add(std::move(rest));
        return i + 1;
    }
    case ttBegin:
        out.keep(s);
        return i;
    default:
        throw EParseTexString(message, *this, i);
    }
}

// \fontsize{a}{b} at f; returns the index after it.
int TTexParser::readFontSize(int f, TAtomListRebuild& out)
{
    if (!isStringAtIndex("{", f + 1))
        throw EParseTexString("{...}{...} expected", *this, f + 1);
    if (!isTypAtIndex(ttNumber, f + 2))
        throw EParseTexString("Number expected (font size)", *this, f + 2);
    const std::int32_t size = ReadIntInRange(f + 2, 0, 150);
    if (!isStringAtIndex("}", f + 3))
        throw EParseTexString("'}' expected", *this, f + 3);
    if (!isStringAtIndex("{", f + 4))
        throw EParseTexString("'{' expected", *this, f + 4);
    if (!isTypAtIndex(ttNumber, f + 5))
        throw EParseTexString("Number expected (baseline skip)", *this, f + 5);
    const std::int32_t skip = ReadIntInRange(f + 5, 0, 180);
    if (!isStringAtIndex("}", f + 6))
        throw EParseTexString("'}' expected", *this, f + 6);
    auto& a = static_cast<TTexFontSize&>(atom(f));
    a.FSize = size;
    a.FBaseLineSkip = skip;
    out.keep(f);
    return f + 7;
}

// The optional [n em] or [n.d em] after the line break at n; returns the
// index after the line break and its option.
int TTexParser::readLineDistance(int n, TAtomListRebuild& out)
{
    const int i = n + 1;
    if (!isStringAtIndex("[", i)) {
        out.keep(n);
        return i;
    }
    if (!isTypAtIndex(ttNumber, i + 1))
        throw EParseTexString("Number expected", *this, i + 1);
    std::int32_t distance;
    int after;
    if (isStringAtIndex(".", i + 2)) {
        if (!isTypAtIndex(ttNumber, i + 3))
            throw EParseTexString("Number expected", *this, i + 3);
        if (!isStringAtIndex("em", i + 4))
            throw EParseTexString("'em' expected", *this, i + 4);
        if (!isStringAtIndex("]", i + 5))
            throw EParseTexString("']' expected", *this, i + 5);
        // Up to three decimals make whole thousandths, so nothing is rounded.
        std::string decimals = atom(i + 3).FStr.substr(0, 3);
        decimals.resize(3, '0');
        distance = ReadIntInRange(i + 1, 0, maxLineDistanceEm) * 1000
                   + static_cast<std::int32_t>(LeseGanzzahl(decimals).value_or(0));
        after = i + 6;
    } else {
        if (!isStringAtIndex("em", i + 2))
            throw EParseTexString("'em' or '.' expected", *this, i + 2);
        if (!isStringAtIndex("]", i + 3))
            throw EParseTexString("']' expected", *this, i + 3);
        distance = ReadIntInRange(i + 1, 0, maxLineDistanceEm) * 1000;
        after = i + 4;
    }
    static_cast<TTexBegin&>(atom(n)).SetzeGrundlinienabstandDavor(distance);
    out.keep(n);
    return after;
}

// \color[RGB]{r,g,b} or \color{name} at c; returns the index after it.
int TTexParser::readColor(int c, TAtomListRebuild& out)
{
    auto& color = static_cast<TTexColor&>(atom(c));
    const int i = c + 1;
    if (isStringAtIndex("[", i)) {
        if (!isStringAtIndex("RGB", i + 1))
            throw EParseTexString("'RGB' expected", *this, i + 1);
        if (!isStringAtIndex("]", i + 2))
            throw EParseTexString("] expected", *this, i + 2);
        if (!isTypAtIndex(ttBegin, i + 3))
            throw EParseTexString("'{' expected", *this, i + 3);
        std::array<std::int32_t, 3> rgb{};
        for (int k = 0; k < 3; ++k) {
            const int index = i + 4 + 2 * k;
            if (!isTypAtIndex(ttNumber, index))
                throw EParseTexString("Number expected", *this, index);
            rgb[static_cast<std::size_t>(k)] = ReadIntInRange(index, 0, 255);
        }
        for (const int comma : {i + 5, i + 7})
            if (!isStringAtIndex(",", comma))
                throw EParseTexString("',' expected", *this, comma);
        if (!isStringAtIndex("}", i + 9))
            throw EParseTexString("'}' expected", *this, i + 9);
        color.setRGB(rgb[0], rgb[1], rgb[2]);
        out.keep(c);
        return i + 10;
    }
    if (!isTypAtIndex(ttBegin, i))
        throw EParseTexString("'[RGB]' or '{' expected after '" + color.FStr + "'", *this, i);
    if (!isTypAtIndex(ttLetter, i + 1))
        throw EParseTexString("Color name expected after '" + color.FStr + "{'", *this, i + 1);
    const std::string& name = atom(i + 1).FStr;
    if (name == "none") {
        color.setVisible(false);
    } else if (name == "nowidth") {
        color.setNoWidth(true);
    } else {
        const NamedColor* found = nullptr;
        for (const auto& nc : namedColors)
            if (nc.name == name)
                found = &nc;
        if (!found)
            throw EParseTexString("Unknown color name '" + name + "' after '" + color.FStr + "'", *this, i + 1);
        color.setRGB(found->r, found->g, found->b);
    }
    if (!isStringAtIndex("}", i + 2))
        throw EParseTexString("'}' expected", *this, i + 2);
    color.Fname = name;
    out.keep(c);
    return i + 3;
}

EParseTexString TTexParser::nestingError(int i) const
{
    return EParseTexString("Nesting deeper than " + GanzzahlText(FMaxNesting) + " levels", *this, i);
}

void TTexParser::CheckAndLinkBeginEndBrackets()
{
    // Each brace closes the innermost open one, so one pass with a stack of
    // open braces pairs them all. Where they do not pair up, a run of braces
    // nested too deeply is reported as that, at its first brace too deep.
    std::vector<int> open;
    int tooDeep = -1;
    for (int i = 1; i <= high() - 1; ++i) {
        TTexAtom& a = atom(i);
        if (a.FTyp == ttBegin) {
            open.push_back(i);
            if (tooDeep < 0 && FMaxNesting > 0 && static_cast<int>(open.size()) > FMaxNesting)
                tooDeep = i;
        } else if (a.FTyp == ttEnd) {
            if (open.empty())
                throw tooDeep >= 0 ? nestingError(tooDeep) : EParseTexString("Unexpected '}'", a.FPosInString, 1);
            a.FLink = open.back();
            atom(open.back()).FLink = i;
            open.pop_back();
        }
    }
    if (!open.empty())
        throw tooDeep >= 0 ? nestingError(tooDeep) : EParseTexString("'}' expected", TexStringLength() + 1, 0);
}

void TTexParser::CheckNesting() const
{
    if (FMaxNesting <= 0)
        return;
    const std::vector<MissingBrackets> missing = missingBrackets(1, high());
    int depth = 0;
    for (int k = 1; k < high(); ++k) {
        const MissingBrackets& m = missing[static_cast<std::size_t>(k)];
        depth -= m.rights;
        if (depth + m.lefts > FMaxNesting) {
            // The temporary \left nested too deeply is not in the string; its
            // \right is. The outermost temporary \left closes at the block's
            // last \right without a \left, the innermost at the first.
            int n = m.lefts - (FMaxNesting - depth);
            int open = 0;
            for (int j = k; j < high(); ++j) {
                const TTexAtom& a = atom(j);
                if (a.FTyp == ttBegin)
                    j = a.FLink;
                else if (a.FTyp == ttLeft)
                    ++open;
                else if (a.FTyp == ttRight && open > 0)
                    --open;
                else if (a.FTyp == ttRight && --n == 0)
                    throw nestingError(j);
            }
            throw nestingError(k);
        }
        depth += m.lefts;
        const TTexAtomTyp t = atom(k).FTyp;
        if ((t == ttBegin || t == ttLeft) && ++depth > FMaxNesting)
            throw nestingError(k);
        if (t == ttEnd || t == ttRight)
            --depth;
    }
}

void TTexParser::CheckSuccessorBrackets()
{
    int i = 0;
    while (i <= high()) {
        TTexAtom& a = atom(i);
        switch (argumentOf(a)) {
        case TTexArgument::Gruppe:
            if (!isTypAtIndex(ttBegin, i + 1))
                throw EParseTexString("{...} expected after '" + a.FStr + "'", *this, i + 1);
            ++i;
            break;
        case TTexArgument::ZweiGruppen: {
            if (!isTypAtIndex(ttBegin, i + 1))
                throw EParseTexString("{...}{...} expected after '" + a.FStr + "'", *this, i + 1);
            const int j = atom(i + 1).FLink + 1;
            if (!isTypAtIndex(ttBegin, j))
                throw EParseTexString("Second {...} expected after '" + a.FStr + "{...}'", *this, j);
            a.FLink = j;
            ++i;
            break;
        }
        case TTexArgument::Wurzel: {
            const int k = i + 1;
            const std::string expected = "[...]{...} or {...} expected after '" + a.FStr + "'";
            if (k > high())
                throw EParseTexString(expected, *this, k);
            if (isStringAtIndex("[", k)) {
                // A root index; brackets inside its groups do not end it.
                int m = k + 1;
                while (m <= high() && atom(m).FTyp != ttEnd && atom(m).FStr != "]") {
                    if (atom(m).FTyp == ttBegin)
                        m = atom(m).FLink;
                    ++m;
                }
                if (m >= high() || atom(m).FTyp == ttEnd)
                    throw EParseTexString("']' expected", *this, m);
                const std::int32_t p = atom(k).FPosInString;
                replace(k, neu<TTexBegin>("[", ttBegin, p));
                atom(m).FTyp = ttEnd;
                atom(k).FLink = m;
                atom(m).FLink = k;
                if (!isStringAtIndex("{", m + 1))
                    throw EParseTexString("{...} expected after '" + a.FStr + "[...]'", *this, m + 1);
                a.FLink = m + 1;
            } else if (isStringAtIndex("{", k)) {
                a.FLink = k;
            } else {
                throw EParseTexString(expected, *this, k);
            }
            i += 2;
            break;
        }
        default:
            ++i;
        }
    }
}

} // namespace quotaro
