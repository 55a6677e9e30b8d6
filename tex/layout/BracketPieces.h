#pragma once

#include "TexAtoms.h"

namespace quotaro {

// The Symbol-face characters a stretched bracket is built from: an upper and
// a lower piece, and for braces a middle piece (0 for the other kinds).
struct TBracketPieces {
    char32_t upper;
    char32_t middle;
    char32_t lower;
};

// The pieces of a left or right bracket of a kind. Angle brackets, invisible
// and still unknown delimiters are measured with the parenthesis pieces.
constexpr TBracketPieces BracketPieces(TTexBracketTyp kind, bool left)
{
    switch (kind) {
    case tbBrack:
        return left ? TBracketPieces{0xE9, 0, 0xEB} : TBracketPieces{0xF9, 0, 0xFB};
    case tbVert:
    case tbVvert:
        return {0xBD, 0, 0xBD};
    case tbBrace:
        return left ? TBracketPieces{0xEC, 0xED, 0xEE} : TBracketPieces{0xFC, 0xFD, 0xFE};
    case tbCeil:
        return left ? TBracketPieces{0xE9, 0, 0xEA} : TBracketPieces{0xF9, 0, 0xFA};
    case tbFloor:
        return left ? TBracketPieces{0xEA, 0, 0xEB} : TBracketPieces{0xFA, 0, 0xFB};
    default:
        return left ? TBracketPieces{0xE6, 0, 0xE8} : TBracketPieces{0xF6, 0, 0xF8};
    }
}

// The vertical bar piece; its ink width is the pen of an angle bracket.
constexpr char32_t BarPiece = 0xBD;

} // namespace quotaro
