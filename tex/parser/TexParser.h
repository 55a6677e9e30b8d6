#pragma once

#include "tex/parser/ParseError.h"
#include "tex/parser/TexAtomList.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

class TAtomListRebuild;

// A line break that the layout chose: the atoms from..to-1 (a word space, or
// the spacing before a relation sign) give way to it, and the new line
// begins with copies of the atoms indentFrom..indentTo-1, the spacing that
// indents the line it continues (none when both are equal).
struct TTexLineBreak {
    int from = 0;
    int to = 0;
    int indentFrom = 0;
    int indentTo = 0;
};

// Turns a formula string into the linked atom list: tokenizer, structure
// checks, block completion and linking. Needs neither a window nor a font;
// the formula object adds fonts, layout and view on top of it.
class TTexParser : public TTexAtomList {
public:
    // maxNesting: how deeply blocks (groups, \left...\right pairs, script and
    // root arguments) may nest in a formula this parser accepts; 0 for any
    // depth. The parser's own passes take any depth; a limit serves whoever
    // walks the blocks recursively afterwards.
    explicit TTexParser(int maxNesting = 0)
        : FMaxNesting(maxNesting)
    {
    }

    const int FMaxNesting;
    std::string TexString;   // the trimmed formula of the last parse, UTF-8
    std::u32string TexChars; // the same as characters; positions index into it 1-based

    // Raises EParseTexString for a malformed string (also for invalid UTF-8);
    // the list then holds what was built up to the error.
    TTexParser& parse(std::string_view s);

    int TexStringLength() const { return static_cast<int>(TexChars.size()); }

    // Tokenizer: one atom per token, between the root pair.
    void SplitTexStringIntoAtoms();

    // Structure checks: fold arguments into the atoms, pair braces, link
    // commands to their groups.
    void CheckSuccessorAtoms();
    void CheckAndLinkBeginEndBrackets();
    void CheckSuccessorBrackets();
    std::int32_t ReadIntInRange(int index, std::int32_t lo, std::int32_t hi) const;
    // Refuses blocks nested deeper than FMaxNesting, counting the temporary
    // brackets that block completion will add.
    void CheckNesting() const;

    // Block completion and linking; these never reject a formula.
    void SplitNumbersAndLettersIntoSingleAtoms();
    void AddTempBrackets();
    int AddTempBracketsInBlock(int L, int E);
    std::int32_t atomPosInStringOtherwisePosAfterString(int i) const;
    void LinkNewLineAtoms(int L, int R);
    void LinkEachAtomToBeginOfItsBlock(int L, int R);
    void InsertCursorStops(int L, int R);
    void PassThroughEditStates();

    // Puts in line breaks, in ascending order and apart from each other, each
    // in a line of the root or in groups of one line within one: the groups
    // around a break close before it and open again after it, and each of
    // them, like the root's line, starts again with the size and colour it
    // had there. The list is linked anew; the text stays as it was parsed.
    void InsertLineBreaks(std::span<const TTexLineBreak> breaks);

private:
    // Temporary brackets that block completion inserts before an atom.
    struct MissingBrackets {
        int lefts = 0;  // \left for a \right without one, at the start of its block
        int rights = 0; // \right for a \left without one, at the end of its block
    };
    std::vector<MissingBrackets> missingBrackets(int L, int E) const;
    EParseTexString nestingError(int i) const;
    void readTokens(TTexAtoms& out);
    int readCommand(int b, TTexAtoms& out);
    int readGroupedText(int b, int i, TTexAtoms& out);
    void pairBrackets(int L, int E);
    int readDelimiter(int i, TAtomListRebuild& out);
    int wrapScript(int i, TAtomListRebuild& out);
    int readFontSize(int f, TAtomListRebuild& out);
    int readLineDistance(int n, TAtomListRebuild& out);
    int readColor(int c, TAtomListRebuild& out);
    bool isCursorStopEnd(int i) const;
};

} // namespace quotaro
