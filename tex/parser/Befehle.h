#pragma once

#include "tex/parser/TexAtoms.h"

#include <span>
#include <string_view>

namespace quotaro {

// What a command takes after it.
enum class TTexArgument {
    keins,
    Gruppe,         // {...}
    ZweiGruppen,    // {...}{...}
    Wurzel,         // [...]{...} or {...}
    Rohtext,        // {text}, read as it stands
    Editierbar,     // {...}, editable
    Begrenzer,      // a delimiter
    Farbe,          // [RGB]{r,g,b} or {name}
    Schriftgroesse, // {size}{skip}
    Zeilenabstand,  // optional [n em]
};

// The face a symbol is drawn in. Symbol-face characters are given by their
// code in that face, Greek letters by theirs in the Greek face.
enum class TTexSchrift { keine, Text, Symbol, Griechisch };

// How a spacing command advances the line.
enum class TTexAbstand {
    keiner,
    Leerzeichen, // the width of a space in the text face
    Anteil,      // a multiple of the width of "¾" in the text face
};

// One command of the formula language, as the tokenizer, the structure
// checks and the layout know it.
struct TTexBefehl {
    std::string_view name; // after the backslash, UTF-8
    TTexAtomTyp typ;
    TTexArgument argument = TTexArgument::keins;
    bool temporaer = false; // \lefttemp, \righttemp
    TTexSchrift schrift = TTexSchrift::keine;
    char32_t code = 0;
    bool operatorAbstand = false; // spaced like a relation or binary operator
    bool vorzeichen = false;      // a sign: binary after an operand, unary otherwise
    bool nachOperand = false;     // a sign after it joins two operands
    bool relation = false;        // a relation sign: a line too long may break before it
    TTexAbstand abstand = TTexAbstand::keiner;
    long double anteil = 0; // TTexAbstand::Anteil: the multiple

    // The code an atom of this command carries: a Greek letter's or a sign's.
    std::int32_t atomCode() const { return typ == ttGreek || vorzeichen ? static_cast<std::int32_t>(code) : 0; }
};

// Every command, in no particular order.
std::span<const TTexBefehl> TexBefehle();
// The command of a name (after the backslash); null for an unknown name.
const TTexBefehl* FindeTexBefehl(std::string_view name);
// The command an atom's source text names ("\frac"); null for other text.
const TTexBefehl* TexBefehlVon(std::string_view atomText);

// The Symbol-face characters a stretched bracket is built from: an upper and
// a lower piece, and for braces a middle piece (0 for the other kinds).
struct TBracketPieces {
    char32_t upper;
    char32_t middle;
    char32_t lower;
};

// One kind of bracket: its delimiters after \left and \right, and the pieces
// of each side when stretched.
struct TTexKlammer {
    TTexBracketTyp art;
    std::string_view links;
    std::string_view rechts;
    TBracketPieces linkeTeile;
    TBracketPieces rechteTeile;
};

// The bracket kinds tbPar .. tbInvisible, in that order.
std::span<const TTexKlammer> TexKlammern();

// The pieces of a left or right bracket of a kind. Angle brackets, invisible
// and still unknown delimiters are measured with the parenthesis pieces.
TBracketPieces BracketPieces(TTexBracketTyp kind, bool left);

// The vertical bar piece; its ink width is the pen of an angle bracket.
constexpr char32_t BarPiece = 0xBD;

} // namespace quotaro
