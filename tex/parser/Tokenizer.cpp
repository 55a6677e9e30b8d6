#include "TexParser.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quotaro {

namespace {

struct GreekLetter {
    std::u32string_view name;
    std::int32_t code; // in the symbol font
};

constexpr std::array<GreekLetter, 24> greekLetters = {{
    {U"alpha", 97}, {U"beta", 98},     {U"gamma", 103},   {U"delta", 100}, {U"varepsilon", 101}, {U"zeta", 122},
    {U"eta", 104},  {U"vartheta", 74}, {U"iota", 105},    {U"kappa", 107}, {U"lambda", 108},     {U"mu", 109},
    {U"nu", 110},   {U"xi", 120},      {U"omicron", 111}, {U"pi", 112},    {U"rho", 114},        {U"sigma", 115},
    {U"tau", 116},  {U"upsilon", 117}, {U"varphi", 106},  {U"chi", 99},    {U"psi", 121},        {U"omega", 119},
}};

// Only the names made of letters can arrive here; the one-character
// escapes are read before a name is.
constexpr std::array<std::u32string_view, 28> symbolNames = {
    U"le",
    U"ge",
    U"neq",
    U"sim",
    U"cong",
    U"approx",
    U"perp",
    U"times",
    U"langle",
    U"rangle",
    U"lceil",
    U"rceil",
    U"lfloor",
    U"rfloor",
    U"cdot",
    U"dots",
    U"leftarrow",
    U"rightarrow",
    U"leftrightarrow",
    U"Leftarrow",
    U"Rightarrow",
    U"Leftrightarrow",
    U"infty",
    U"in",
    U"notin",
    U"euro",
    U"backslash",
    U"angle",
};

constexpr std::array<std::pair<std::u32string_view, TTexAtomTyp>, 5> linedCommands = {{
    {U"overline", ttOverline},
    {U"underline", ttUnderline},
    {U"uuline", ttDoubleUnderline},
    {U"buline", ttBoldUnderline},
    {U"cross", ttCrossout},
}};

constexpr std::array<std::pair<std::u32string_view, TTexAtomTyp>, 4> styleCommands = {{
    {U"textbf", ttFett},
    {U"emph", ttKursiv},
    {U"textrm", ttRoman},
    {U"binom", ttBinom},
}};

constexpr std::array<std::u32string_view, 9> functionNames = {
    U"sin", U"cos", U"tan", U"cot", U"sec", U"csc", U"ln", U"log", U"mod",
};

template <typename List> bool contains(const List& list, std::u32string_view name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

void TTexParser::SplitTexStringIntoAtoms()
{
    // The tokens are added at once; after an error the list still holds
    // those before it.
    TTexAtoms tokens;
    try {
        readTokens(tokens);
    } catch (const EParseTexString&) {
        add(std::move(tokens));
        throw;
    }
    add(std::move(tokens));
}

void TTexParser::readTokens(TTexAtoms& out)
{
    const int n = TexStringLength();
    const auto at = [this](int i) { return TexChars[static_cast<std::size_t>(i - 1)]; };
    const auto run = [&](int i, bool (*inRun)(char32_t)) {
        int j = i;
        while (j <= n && inRun(at(j)))
            ++j;
        return j;
    };
    int i = 1;
    while (i <= n) {
        const char32_t c = at(i);
        if (c == U'\\') {
            i = readCommand(i, out);
        } else if (isNumber(c) || isLetter(c)) {
            const bool number = isNumber(c);
            const int j = run(i, number ? &TTexAtomList::isNumber : &TTexAtomList::isLetter);
            const std::string text = EncodeUtf8(std::u32string_view(TexChars).substr(i - 1, j - i));
            out.push_back(std::make_unique<TTexAtom>(text, number ? ttNumber : ttLetter, i));
            i = j;
        } else if (c == U' ') {
            ++i;
        } else {
            std::string s;
            AppendUtf8(s, c);
            if (c == U'{')
                out.push_back(std::make_unique<TTexBegin>(s, ttBegin, i));
            else if (c == U'}')
                out.push_back(std::make_unique<TTexAtom>(s, ttEnd, i));
            else
                out.push_back(std::make_unique<TTexAtom>(s, c == U'^' ? ttHoch : c == U'_' ? ttTief : ttChar, i));
            ++i;
        }
    }
}

// The command whose backslash is at b; returns the position after it.
int TTexParser::readCommand(int b, TTexAtoms& out)
{
    const int n = TexStringLength();
    if (b + 1 > n)
        throw EParseTexString("Missing command after '\\'", b + 1, 0);
    const char32_t c = TexChars[static_cast<std::size_t>(b)];
    std::string s = "\\";
    AppendUtf8(s, c);
    if (std::u32string_view(U" !,:;").find(c) != std::u32string_view::npos) {
        out.push_back(std::make_unique<TTexAtom>(s, ttSpace, b));
        return b + 2;
    }
    if (std::u32string_view(U"$%&^_{|}").find(c) != std::u32string_view::npos) {
        out.push_back(std::make_unique<TTexSymbol>(s, ttSymbol, b));
        return b + 2;
    }
    if (c == U'\\') {
        out.push_back(std::make_unique<TTexBegin>(s, ttNewLine, b));
        return b + 2;
    }
    if (!isLetter(c))
        throw EParseTexString("Unknown command '" + s.substr(1) + "' after '\\'", b + 1, 1);

    int i = b + 1;
    while (i <= n && isLetter(TexChars[static_cast<std::size_t>(i - 1)]))
        ++i;
    const std::u32string_view name = std::u32string_view(TexChars).substr(b, i - b - 1);
    std::string cmd = "\\";
    cmd += EncodeUtf8(name);

    if (name == U"edit" || name == U"text") {
        while (i <= n && TexChars[static_cast<std::size_t>(i - 1)] == U' ')
            ++i;
        const std::string expected = "'{' expected after '" + cmd + "'";
        if (i > n)
            throw EParseTexString(expected, i, 0);
        if (TexChars[static_cast<std::size_t>(i - 1)] != U'{')
            throw EParseTexString(expected, i, 1);
        if (name == U"text")
            return readGroupedText(b, i + 1, out);
        auto begin = std::make_unique<TTexBegin>("{", ttBegin, i);
        begin->SetEditierbar(true);
        out.push_back(std::move(begin));
        return i + 1;
    }

    if (name == U"color") {
        out.push_back(std::make_unique<TTexColor>(cmd, ttColor, b));
    } else if (name == U"fontsize") {
        out.push_back(std::make_unique<TTexFontSize>(cmd, ttFontsize, b));
    } else if (name == U"left" || name == U"lefttemp") {
        out.push_back(std::make_unique<TTexLeftBracket>("\\left", ttLeft, b, tbUninitialized, name == U"lefttemp"));
    } else if (name == U"right" || name == U"righttemp") {
        out.push_back(std::make_unique<TTexRightBracket>("\\right", ttRight, b, tbUninitialized, name == U"righttemp"));
    } else if (name == U"frac" || name == U"tfrac") {
        out.push_back(std::make_unique<TTexFrac>(cmd, name == U"frac" ? ttFrac : ttTFrac, b));
    } else if (name == U"sqrt") {
        out.push_back(std::make_unique<TTexSqrt>(cmd, ttSqrt, b));
    } else if (const auto l = std::find_if(linedCommands.begin(), linedCommands.end(),
                                           [&](const auto& e) { return e.first == name; });
               l != linedCommands.end()) {
        out.push_back(std::make_unique<TTexLined>(cmd, l->second, b));
    } else if (const auto g = std::find_if(greekLetters.begin(), greekLetters.end(),
                                           [&](const auto& e) { return e.name == name; });
               g != greekLetters.end()) {
        out.push_back(std::make_unique<TTexSymbol>(cmd, ttGreek, b, g->code));
    } else if (name == U"pm") {
        out.push_back(std::make_unique<TTexSymbol>(cmd, ttSymbol, b, 177));
    } else if (contains(symbolNames, name)) {
        out.push_back(std::make_unique<TTexSymbol>(cmd, ttSymbol, b));
    } else if (const auto st = std::find_if(styleCommands.begin(), styleCommands.end(),
                                            [&](const auto& e) { return e.first == name; });
               st != styleCommands.end()) {
        out.push_back(std::make_unique<TTexAtom>(cmd, st->second, b));
    } else if (name == U"quad" || name == U"qquad") {
        out.push_back(std::make_unique<TTexAtom>(cmd, ttSpace, b));
    } else if (contains(functionNames, name)) {
        out.push_back(std::make_unique<TTexAtom>(cmd, ttFunction, b));
    } else {
        throw EParseTexString("Unknown command '" + EncodeUtf8(name) + "' after '\\'", b + 1,
                              static_cast<std::int32_t>(name.size()));
    }
    return i;
}

// The raw argument of \text (backslash at b) from position i, just after its
// brace; returns the position after the closing brace.
int TTexParser::readGroupedText(int b, int i, TTexAtoms& out)
{
    const int n = TexStringLength();
    std::string text;
    bool collected = false;
    while (i <= n) {
        const char32_t c = TexChars[static_cast<std::size_t>(i - 1)];
        if (c == U'}') {
            out.push_back(std::make_unique<TTexText>("\\text", ttText, b, std::move(text)));
            return i + 1;
        }
        if (c == U'\\' && i + 1 <= n) {
            const char32_t next = TexChars[static_cast<std::size_t>(i)];
            if (next == U'{' || next == U'}') {
                AppendUtf8(text, next);
                collected = true;
                i += 2;
                continue;
            }
        }
        AppendUtf8(text, c);
        collected = true;
        ++i;
    }
    throw EParseTexString(collected ? "'}' expected" : "Text or '}' expected", n + 1, 0);
}

} // namespace quotaro
