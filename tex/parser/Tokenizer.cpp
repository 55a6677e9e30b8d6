/*
 * Cuts the decoded formula into atoms, with positions counted from 1. readTokens walks the
 * characters and hands each backslash to readCommand, which looks the name up in the command table
 * and returns the position where reading goes on; a raw text argument is read by readGroupedText.
 * The tokens gather in the buffer FUmbau.atome, and SplitTexStringIntoAtoms adds them to the list
 * in one go, even when a malformed token ends the walk early.
 */
#include "support/Utf8.h"
#include "tex/parser/Befehle.h"
#include "tex/parser/TexParser.h"

#include <utility>

namespace quotaro {

namespace {

// The atom of command c with source text cmd at position b, made in the
// list's memory, without its entry. Its class holds what the structure
// checks read from the command's arguments, else what the layout keeps of
// its construct.
TAtomZeiger<TTexAtom> newAtomOf(TTexAtomList& liste, const TTexBefehl& c, std::string cmd, int b)
{
    switch (c.argument) {
    case TTexArgument::Zeilenabstand:
        return liste.neu<TTexBegin>(std::move(cmd), c.typ, b);
    case TTexArgument::Farbe:
        return liste.neu<TTexColor>(std::move(cmd), c.typ, b);
    case TTexArgument::Schriftgroesse:
        return liste.neu<TTexFontSize>(std::move(cmd), c.typ, b);
    case TTexArgument::Begrenzer:
        // The atom's text is fixed to \left or \right whatever the command was called, and the
        // bracket kind stays uninitialized because the delimiter has not been read at this point.
        if (c.typ == ttLeft)
            return liste.neu<TTexLeftBracket>("\\left", c.typ, b, tbUninitialized, c.temporaer);
        return liste.neu<TTexRightBracket>("\\right", c.typ, b, tbUninitialized, c.temporaer);
    default:
        break;
    }
    switch (c.typ) {
    case ttGreek:
    case ttSymbol:
        return liste.neu<TTexSymbol>(std::move(cmd), c.typ, b, c.atomCode());
    case ttFrac:
    case ttTFrac:
        return liste.neu<TTexFrac>(std::move(cmd), c.typ, b);
    case ttSqrt:
        return liste.neu<TTexSqrt>(std::move(cmd), c.typ, b);
    case ttOverline:
    case ttUnderline:
    case ttDoubleUnderline:
    case ttBoldUnderline:
    case ttCrossout:
        return liste.neu<TTexLined>(std::move(cmd), c.typ, b);
    default:
        return liste.neu<TTexAtom>(std::move(cmd), c.typ, b);
    }
}

TAtomZeiger<TTexAtom> atomOf(TTexAtomList& liste, const TTexBefehl& c, std::string cmd, int b)
{
    TAtomZeiger<TTexAtom> a = newAtomOf(liste, c, std::move(cmd), b);
    // The atom keeps a bare pointer, so the table entry has to outlive it.
    a->FBefehl = &c;
    return a;
}

} // namespace

void TTexParser::SplitTexStringIntoAtoms()
{
    // The tokens are added at once; after an error the list still holds
    // those before it.
    TTexAtoms& tokens = FUmbau.atome;
    tokens.clear();
    try {
        readTokens(tokens);
    } catch (const EParseTexString&) {
        add(std::move(tokens));
        throw;
    } catch (...) {
        // Any other exception, such as a failed allocation, drops the tokens, and the list gains
        // none of them.
        tokens.clear();
        throw;
    }
    add(std::move(tokens));
}

void TTexParser::readTokens(TTexAtoms& out)
{
    const int n = TexStringLength();
    const auto at = [this](int i) { return TexChars[static_cast<std::size_t>(i - 1)]; };
    // Returns the position just past the run, so j - i is its length. In "x+12" the number starts
    // at i = 3 and ends with j = 5, and substr(2, 2) yields "12".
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
            out.push_back(neu<TTexAtom>(text, number ? ttNumber : ttLetter, i));
            i = j;
        } else if (c == U' ') {
            // A space makes no atom but still parts tokens: "1 2" gives two number atoms, "12"
            // gives one.
            ++i;
        } else {
            std::string s;
            AppendUtf8(s, c);
            if (c == U'{')
                out.push_back(neu<TTexBegin>(s, ttBegin, i));
            else if (c == U'}')
                out.push_back(neu<TTexAtom>(s, ttEnd, i));
            else
                out.push_back(neu<TTexAtom>(s, c == U'^' ? ttHoch : c == U'_' ? ttTief : ttChar, i));
            ++i;
        }
    }
}

// The command whose backslash is at b; returns the position after it.
int TTexParser::readCommand(int b, TTexAtoms& out)
{
    const int n = TexStringLength();
    // A backslash at the very end leaves no character to mark, so the error has length 0 and sits
    // just past the string.
    if (b + 1 > n)
        throw EParseTexString("Missing command after '\\'", b + 1, 0);
    // As b counts from 1, index b is the character after the backslash.
    const char32_t c = TexChars[static_cast<std::size_t>(b)];
    std::string s = "\\";
    AppendUtf8(s, c);
    if (!isLetter(c)) {
        const TTexBefehl* one = FindeTexBefehl(std::string_view(s).substr(1));
        if (!one)
            throw EParseTexString("Unknown command '" + s.substr(1) + "' after '\\'", b + 1, 1);
        out.push_back(atomOf(*this, *one, std::move(s), b));
        return b + 2;
    }

    int i = b + 1;
    while (i <= n && isLetter(TexChars[static_cast<std::size_t>(i - 1)]))
        ++i;
    // For "\pi" with b = 1 the loop stops at i = 4, and substr(1, 2) yields "pi".
    const std::u32string_view name = std::u32string_view(TexChars).substr(b, i - b - 1);
    std::string cmd = "\\";
    cmd += EncodeUtf8(name);
    const TTexBefehl* command = FindeTexBefehl(std::string_view(cmd).substr(1));
    if (!command)
        throw EParseTexString("Unknown command '" + cmd.substr(1) + "' after '\\'", b + 1,
                              static_cast<std::int32_t>(name.size()));

    if (command->argument == TTexArgument::Editierbar || command->argument == TTexArgument::Rohtext) {
        while (i <= n && TexChars[static_cast<std::size_t>(i - 1)] == U' ')
            ++i;
        const auto expected = [&] { return "'{' expected after '" + cmd + "'"; };
        if (i > n)
            throw EParseTexString(expected(), i, 0);
        if (TexChars[static_cast<std::size_t>(i - 1)] != U'{')
            throw EParseTexString(expected(), i, 1);
        if (command->argument == TTexArgument::Rohtext) {
            const int after = readGroupedText(b, i + 1, out);
            // readGroupedText makes its atom without a table entry; the atom it has just appended
            // is the last one.
            out.back()->FBefehl = command;
            return after;
        }
        // The command leaves no atom of its own. Its brace becomes an editable group, and reading
        // goes on inside it, so the closing brace arrives later as an ordinary ttEnd.
        auto begin = neu<TTexBegin>("{", ttBegin, i);
        begin->SetEditierbar(true);
        out.push_back(std::move(begin));
        return i + 1;
    }
    out.push_back(atomOf(*this, *command, std::move(cmd), b));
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
            out.push_back(neu<TTexText>("\\text", ttText, b, std::move(text)));
            return i + 1;
        }
        // Only \{ and \} are escapes here: "a\}b}" yields the text "a}b". A backslash before
        // another character is kept as it stands.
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
