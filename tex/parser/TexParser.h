#pragma once

#include "ParseError.h"
#include "TexAtomList.h"

#include <string>
#include <string_view>

namespace quotaro {

class TAtomListRebuild;

// Turns a formula string into the linked atom list: tokenizer, structure
// checks, block completion and linking. Needs neither a window nor a font;
// the formula object adds fonts, layout and view on top of it.
class TTexParser : public TTexAtomList {
public:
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

    // Block completion and linking; these never reject a formula.
    void SplitNumbersAndLettersIntoSingleAtoms();
    void AddTempBrackets();
    int AddTempBracketsInBlock(int L, int E);
    std::int32_t atomPosInStringOtherwisePosAfterString(int i) const;
    void LinkNewLineAtoms(int L, int R);
    void LinkEachAtomToBeginOfItsBlock(int L, int R);
    void InsertCursorStops(int L, int R);
    void PassThroughEditStates();

private:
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
