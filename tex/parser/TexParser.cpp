/*
 * Takes a formula string through the passes of the parser in one fixed order: trim, decode,
 * tokenize, check, complete, link. The completing passes build on a list that has already passed
 * the structure checks.
 */
#include "tex/parser/TexParser.h"

#include "support/Utf8.h"

namespace quotaro {

TTexParser& TTexParser::parse(std::string_view s)
{
    // Bytes below 33 are never part of a multi-byte character, so trimming
    // bytes trims characters.
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) < 33)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) < 33)
        --e;
    TexString = std::string(s.substr(b, e - b));
    reset();
    if (!DecodeUtf8(TexString, TexChars))
        throw EParseTexString("Invalid UTF-8 encoding", TexStringLength() + 1, 1);

    SplitTexStringIntoAtoms();

    CheckSuccessorAtoms();
    CheckAndLinkBeginEndBrackets();
    CheckSuccessorBrackets();
    CheckNesting();

    SplitNumbersAndLettersIntoSingleAtoms();
    AddTempBrackets();
    // high() is read anew for each pass, since the temporary brackets may have lengthened the
    // list.
    LinkNewLineAtoms(0, high());
    LinkEachAtomToBeginOfItsBlock(0, high());
    InsertCursorStops(0, high());
    PassThroughEditStates();
    return *this;
}

} // namespace quotaro
