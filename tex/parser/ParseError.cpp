/*
 * Builds parse errors with a fixed message prefix and a character position, given directly or
 * taken from an atom of the parsed list.
 */
#include "tex/parser/ParseError.h"

#include "support/Utf8.h"
#include "tex/parser/TexParser.h"

namespace quotaro {

namespace {

const std::string prefix = "Error in TTexFormel.parseString: ";

} // namespace

EParseTexString::EParseTexString(const std::string& msg, std::int32_t p, std::int32_t s)
    : Exception(prefix + msg),
      Fpos(p),
      FshowFromPos(s)
{
}

EParseTexString::EParseTexString(const std::string& msg, const TTexParser& texFormel, int i)
    : Exception(prefix + msg)
{
    // high() is the root end: from there on, a 3-character string gives position 4, length 0.
    if (i < texFormel.high()) {
        const TTexAtom& a = texFormel.atom(i);
        Fpos = a.FPosInString;
        FshowFromPos = Utf8Length(a.FStr);
    } else {
        Fpos = texFormel.TexStringLength() + 1;
        FshowFromPos = 0;
    }
}

} // namespace quotaro
