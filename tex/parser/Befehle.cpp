/*
 * Holds the formula language as two constant tables, one of commands and one of bracket kinds, and
 * answers lookups in them. Small constexpr helpers fill the command rows, so that rows of one sort
 * set the same fields. Commands are found by name through a hash index built on first use,
 * brackets directly by their kind as the row number. The pointers and spans handed out refer to
 * the static tables and stay valid for the whole run.
 */
#include "tex/parser/Befehle.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace quotaro {

namespace {

using enum TTexArgument;
using enum TTexSchrift;

constexpr TTexBefehl befehl(std::string_view name, TTexAtomTyp typ, TTexArgument argument = keins)
{
    return {.name = name, .typ = typ, .argument = argument};
}

// Both forms of a bracket command give the same atom type; only this flag tells \lefttemp from
// \left.
constexpr TTexBefehl klammer(std::string_view name, TTexAtomTyp typ, bool temporaer)
{
    return {.name = name, .typ = typ, .argument = Begrenzer, .temporaer = temporaer};
}

// The type ttGreek makes atomCode() return the code, so an alpha atom carries 97.
constexpr TTexBefehl griechisch(std::string_view name, char32_t code)
{
    return {.name = name, .typ = ttGreek, .schrift = Griechisch, .code = code};
}

// Closing signs such as \rangle set nachOperand, so a sign after them joins two operands; opening
// ones such as \langle leave it false. An atom of such a row carries code 0, because atomCode()
// passes on only Greek letters and signs.
constexpr TTexBefehl symbol(std::string_view name, TTexSchrift schrift, char32_t code, bool operatorAbstand,
                            bool nachOperand = false)
{
    return {.name = name,
            .typ = ttSymbol,
            .schrift = schrift,
            .code = code,
            .operatorAbstand = operatorAbstand,
            .nachOperand = nachOperand};
}

// Sets the operator spacing together with the permission to break a line before the sign. \times
// and \cdot go through symbol() instead and get the spacing without the break.
constexpr TTexBefehl relation(std::string_view name, char32_t code)
{
    return {.name = name, .typ = ttSymbol, .schrift = Symbol, .code = code, .operatorAbstand = true, .relation = true};
}

// A negative multiple moves the line back: \, has 1/6 and \! has -1/6, so the two together add up
// to 0. For Leerzeichen the multiple stays 0, as the width comes from the space itself.
constexpr TTexBefehl abstand(std::string_view name, TTexAbstand art, long double anteil = 0)
{
    return {.name = name, .typ = ttSpace, .abstand = art, .anteil = anteil};
}

// Fields a row does not name keep the defaults of TTexBefehl. Names are case-sensitive, so
// leftarrow and Leftarrow are two commands. The row for pm is written out because no helper sets
// vorzeichen; that flag also makes its atoms carry their code, 177.
constexpr auto befehle = std::to_array<TTexBefehl>({
    // Structure
    befehl("\\", ttNewLine, Zeilenabstand),
    befehl("edit", ttBegin, Editierbar),
    befehl("text", ttText, Rohtext),
    befehl("color", ttColor, Farbe),
    befehl("fontsize", ttFontsize, Schriftgroesse),
    klammer("left", ttLeft, false),
    klammer("lefttemp", ttLeft, true),
    klammer("right", ttRight, false),
    klammer("righttemp", ttRight, true),
    befehl("frac", ttFrac, ZweiGruppen),
    befehl("tfrac", ttTFrac, ZweiGruppen),
    befehl("binom", ttBinom, ZweiGruppen),
    befehl("sqrt", ttSqrt, Wurzel),
    befehl("overline", ttOverline, Gruppe),
    befehl("underline", ttUnderline, Gruppe),
    befehl("uuline", ttDoubleUnderline, Gruppe),
    befehl("buline", ttBoldUnderline, Gruppe),
    befehl("cross", ttCrossout, Gruppe),
    befehl("textbf", ttFett, Gruppe),
    befehl("emph", ttKursiv, Gruppe),
    befehl("textrm", ttRoman, Gruppe),
    // Spacing; the fractions are formed in extended precision as they always were.
    abstand(" ", TTexAbstand::Leerzeichen),
    abstand(",", TTexAbstand::Anteil, 1.0L / 6),
    abstand(":", TTexAbstand::Anteil, 2.0L / 9),
    abstand(";", TTexAbstand::Anteil, 5.0L / 18),
    abstand("!", TTexAbstand::Anteil, -(1.0L / 6)),
    abstand("quad", TTexAbstand::Anteil, 1.0L),
    abstand("qquad", TTexAbstand::Anteil, 2.0L),
    // Functions, set upright in the function face.
    befehl("sin", ttFunction),
    befehl("cos", ttFunction),
    befehl("tan", ttFunction),
    befehl("cot", ttFunction),
    befehl("sec", ttFunction),
    befehl("csc", ttFunction),
    befehl("ln", ttFunction),
    befehl("log", ttFunction),
    befehl("mod", ttFunction),
    // Greek letters
    griechisch("alpha", 97),
    griechisch("beta", 98),
    griechisch("gamma", 103),
    griechisch("delta", 100),
    griechisch("varepsilon", 101),
    griechisch("zeta", 122),
    griechisch("eta", 104),
    griechisch("vartheta", 74),
    griechisch("iota", 105),
    griechisch("kappa", 107),
    griechisch("lambda", 108),
    griechisch("mu", 109),
    griechisch("nu", 110),
    griechisch("xi", 120),
    griechisch("omicron", 111),
    griechisch("pi", 112),
    griechisch("rho", 114),
    griechisch("sigma", 115),
    griechisch("tau", 116),
    griechisch("upsilon", 117),
    griechisch("varphi", 106),
    griechisch("chi", 99),
    griechisch("psi", 121),
    griechisch("omega", 119),
    // Symbols
    {.name = "pm", .typ = ttSymbol, .schrift = Symbol, .code = 177, .vorzeichen = true},
    symbol("_", Text, U'_', false),
    symbol("^", Text, U'^', false),
    symbol("$", Text, U'$', false, true),
    symbol("&", Text, U'&', false),
    symbol("%", Text, U'%', false),
    // The euro sign is code 0x80 of the Windows text faces, U+20AC here.
    symbol("euro", Text, U'€', false),
    symbol("backslash", Text, U'\\', false),
    symbol("cdot", Symbol, 0xD7, true),
    relation("le", 0xA3),
    relation("ge", 0xB3),
    relation("neq", 0xB9),
    relation("sim", 0x7E),
    relation("cong", 0x40),
    relation("approx", 0xBB),
    relation("perp", 0x5E),
    symbol("times", Symbol, 0xB4, true),
    symbol("|", Symbol, 0x7C, true),
    symbol("{", Symbol, 0x7B, false),
    symbol("}", Symbol, 0x7D, false, true),
    symbol("langle", Symbol, 0xE1, false),
    symbol("rangle", Symbol, 0xF1, false, true),
    symbol("lceil", Symbol, 0xE9, false),
    symbol("rceil", Symbol, 0xF9, false, true),
    symbol("lfloor", Symbol, 0xEB, false),
    symbol("rfloor", Symbol, 0xFB, false, true),
    symbol("dots", Symbol, 0xBC, false),
    relation("leftarrow", 0xAC),
    relation("rightarrow", 0xAE),
    relation("leftrightarrow", 0xAB),
    relation("Leftarrow", 0xDC),
    relation("Rightarrow", 0xDE),
    relation("Leftrightarrow", 0xDB),
    symbol("infty", Symbol, 0xA5, true, true),
    relation("in", 0xCE),
    relation("notin", 0xCF),
    symbol("angle", Symbol, 0xD0, false),
});

// The row number is the bracket kind, so a new kind needs its row at the same place as in the
// enum. A ceiling shares its upper piece with the square bracket and a floor its lower one, with
// 0xEA (right: 0xFA) at the other end.
constexpr auto klammern = std::to_array<TTexKlammer>({
    {tbPar, "(", ")", {0xE6, 0, 0xE8}, {0xF6, 0, 0xF8}},
    {tbBrack, "[", "]", {0xE9, 0, 0xEB}, {0xF9, 0, 0xFB}},
    {tbVert, "|", "|", {0xBD, 0, 0xBD}, {0xBD, 0, 0xBD}},
    {tbVvert, "\\|", "\\|", {0xBD, 0, 0xBD}, {0xBD, 0, 0xBD}},
    {tbBrace, "\\{", "\\}", {0xEC, 0xED, 0xEE}, {0xFC, 0xFD, 0xFE}},
    {tbAngle, "\\langle", "\\rangle", {0xE6, 0, 0xE8}, {0xF6, 0, 0xF8}},
    {tbCeil, "\\lceil", "\\rceil", {0xE9, 0, 0xEA}, {0xF9, 0, 0xFA}},
    {tbFloor, "\\lfloor", "\\rfloor", {0xEA, 0, 0xEB}, {0xFA, 0, 0xFB}},
    {tbInvisible, ".", ".", {0xE6, 0, 0xE8}, {0xF6, 0, 0xF8}},
});

constexpr bool klammernInReihe()
{
    for (std::size_t i = 0; i < klammern.size(); ++i)
        if (klammern[i].art != static_cast<TTexBracketTyp>(i))
            return false;
    // tbUninitialized follows the last real kind and so equals the row count, nine; a kind added
    // without a row fails here.
    return klammern.size() == tbUninitialized;
}
static_assert(klammernInReihe(), "one row per bracket kind, in the order of the kinds");

// The table by name, for the lookups of the tokenizer and the layout: one
// hash and one comparison per command rather than a search of many.
const std::unordered_map<std::string_view, const TTexBefehl*>& nachName()
{
    // Initialised once, even when several threads make the first call, and only read afterwards.
    // The keys view string literals and the values point into the constant table, so neither can
    // dangle.
    static const std::unordered_map<std::string_view, const TTexBefehl*> index = [] {
        std::unordered_map<std::string_view, const TTexBefehl*> m;
        // emplace keeps the first entry of a name; a second row with the same name would never be
        // found here, though TexBefehle() would still list it.
        for (const TTexBefehl& b : befehle)
            m.emplace(b.name, &b);
        return m;
    }();
    return index;
}

} // namespace

std::span<const TTexBefehl> TexBefehle() { return befehle; }

const TTexBefehl* FindeTexBefehl(std::string_view name)
{
    const auto& index = nachName();
    const auto it = index.find(name);
    return it != index.end() ? it->second : nullptr;
}

const TTexBefehl* TexBefehlVon(std::string_view atomText)
{
    // The size is tested first because front() needs a non-empty text; it also turns away a lone
    // backslash. "\frac" is looked up as "frac", and the line break, two backslashes, as the
    // single one its row is named by.
    return atomText.size() > 1 && atomText.front() == '\\' ? FindeTexBefehl(atomText.substr(1)) : nullptr;
}

std::span<const TTexKlammer> TexKlammern() { return klammern; }

TBracketPieces BracketPieces(TTexBracketTyp kind, bool left)
{
    // A bracket whose kind is still open has the value 9, one past the last row, and must not be
    // used as an index.
    const TTexKlammer& k = kind < tbUninitialized ? klammern[static_cast<std::size_t>(kind)] : klammern[tbPar];
    return left ? k.linkeTeile : k.rechteTeile;
}

} // namespace quotaro
