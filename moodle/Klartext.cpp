/*
 * Turns a TeX formula into readable plain text. The parser delivers a flat list of atoms in which
 * an opening atom points to its closing one by FLink; TLeser::Block walks a range of that list and
 * calls itself for what lies between such a pair. An atom that Block has no case of its own for
 * goes to Konstrukt, which collects its argument blocks, has Block read each and joins the
 * results. A formula the parser refuses is returned unchanged.
 */
#include "moodle/Klartext.h"

#include "support/Errors.h"
#include "support/Utf8.h"
#include "tex/parser/Befehle.h"
#include "tex/parser/TexParser.h"
#include "tex/parser/Vorlesetext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quotaro {

namespace {

// Deeper blocks are refused by the parser, so the reading below, which
// recurses into each block, stays within a small stack.
constexpr int TiefsteVerschachtelung = 64;

// The written form of a command that is a sign or a name; a command not
// listed is written as its name.
constexpr auto geschrieben = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"alpha", "α"},
    {"beta", "β"},
    {"gamma", "γ"},
    {"delta", "δ"},
    {"varepsilon", "ε"},
    {"zeta", "ζ"},
    {"eta", "η"},
    {"vartheta", "θ"},
    {"iota", "ι"},
    {"kappa", "κ"},
    {"lambda", "λ"},
    {"mu", "μ"},
    {"nu", "ν"},
    {"xi", "ξ"},
    {"omicron", "ο"},
    {"pi", "π"},
    {"rho", "ρ"},
    {"sigma", "σ"},
    {"tau", "τ"},
    {"upsilon", "υ"},
    {"varphi", "φ"},
    {"chi", "χ"},
    {"psi", "ψ"},
    {"omega", "ω"},
    {"pm", "±"},
    {"cdot", "·"},
    {"times", "×"},
    {"le", "≤"},
    {"ge", "≥"},
    {"neq", "≠"},
    {"sim", "∼"},
    {"cong", "≅"},
    {"approx", "≈"},
    {"perp", "⊥"},
    {"langle", "⟨"},
    {"rangle", "⟩"},
    {"lceil", "⌈"},
    {"rceil", "⌉"},
    {"lfloor", "⌊"},
    {"rfloor", "⌋"},
    {"dots", "…"},
    {"leftarrow", "←"},
    {"rightarrow", "→"},
    {"leftrightarrow", "↔"},
    {"Leftarrow", "⇐"},
    {"Rightarrow", "⇒"},
    {"Leftrightarrow", "⇔"},
    {"infty", "∞"},
    {"in", "∈"},
    {"notin", "∉"},
    {"angle", "∠"},
    {"euro", "€"},
    {"backslash", "\\"},
});

std::string_view Suche(std::string_view name)
{
    // No listed form is empty, so an empty result means that the name is not in the table.
    for (const auto& [n, w] : geschrieben)
        if (n == name)
            return w;
    return {};
}

std::string_view Begrenzer(TTexBracketTyp art, bool links)
{
    switch (art) {
    case tbPar:
        return links ? "(" : ")";
    case tbBrack:
        return links ? "[" : "]";
    case tbVert:
        return "|";
    case tbVvert:
        return "‖";
    case tbBrace:
        return links ? "{" : "}";
    case tbAngle:
        return links ? "⟨" : "⟩";
    case tbCeil:
        return links ? "⌈" : "⌉";
    case tbFloor:
        return links ? "⌊" : "⌋";
    default:
        return {};
    }
}

std::string_view Begrenzer(const TTexAtom& a, bool links)
{
    const TBracketData* d = nullptr;
    if (const auto* l = dynamic_cast<const TTexLeftBracket*>(&a))
        d = l->FBracketData.get();
    else if (const auto* r = dynamic_cast<const TTexRightBracket*>(&a))
        d = r->FBracketData.get();
    // An atom of neither bracket class and a bracket marked FTemp give an empty text, so Block can
    // treat ttBegin and ttLeft alike.
    return d && !d->FTemp ? Begrenzer(d->FBracketTyp, links) : std::string_view();
}

// Each character of the text followed by a combining mark.
std::string MitZeichen(std::string_view text, char32_t zeichen)
{
    std::string aus;
    for (char32_t c : DecodeUtf8Replacing(text)) {
        AppendUtf8(aus, c);
        // A space gets no mark: "a b" becomes a, mark, space, b, mark.
        if (c != U' ')
            AppendUtf8(aus, zeichen);
    }
    return aus;
}

// Digits (and a minus) raised or lowered; empty when another character
// stands among them.
std::string Versetzt(std::string_view text, bool hoch)
{
    constexpr std::array<std::string_view, 10> oben{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    constexpr std::array<std::string_view, 10> unten{"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string aus;
    // "-12" raised gives ⁻¹², but "2n" gives nothing, since a single other character spoils the
    // whole. The bytes of a multi-byte character end in the last branch too.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            aus += (hoch ? oben : unten)[static_cast<std::size_t>(c - '0')];
        else if (c == '-')
            aus += hoch ? "⁻" : "₋";
        else
            return {};
    }
    return aus;
}

bool Einfach(std::string_view teil)
{
    // Only these signs call for brackets: 2x stays as it is, x+1 becomes (x+1) and -3 becomes
    // (-3).
    return std::none_of(teil.begin(), teil.end(), [](char c) {
        return c == ' ' || c == '+' || c == '-' || c == '/' || c == '*' || c == ':' || c == '=';
    });
}

std::string Geklammert(const std::string& teil) { return Einfach(teil) ? teil : "(" + teil + ")"; }

// Holds only a reference, so the atom list must outlive the reader.
class TLeser {
public:
    explicit TLeser(const TTexAtomList& f)
        : F(f)
    {
    }

    // The atoms von..bis-1 of one block.
    std::string Block(int von, int bis) const
    {
        std::string aus;
        for (int i = von; i < bis; ++i) {
            const TTexAtom& a = F.atom(i);
            switch (a.FTyp) {
            case ttBegin:
            case ttLeft:
                // The link must lead forward and stay inside the range, or the walk could turn
                // back or leave its block. If it does not, the opening atom writes nothing and the
                // walk goes on with the next one. Setting i to the closing atom lets ++i step past
                // it.
                if (a.FLink > i && a.FLink < bis) {
                    aus += Begrenzer(a, true);
                    aus += Block(i + 1, a.FLink);
                    aus += Begrenzer(F.atom(a.FLink), false);
                    i = a.FLink;
                }
                break;
            case ttNewLine:
                aus += '\n';
                break;
            case ttNumber:
            case ttLetter:
            case ttChar:
                aus += a.FStr;
                break;
            case ttSpace:
                aus += ' ';
                break;
            case ttText:
                if (const auto* t = dynamic_cast<const TTexText*>(&a))
                    aus += t->FText;
                break;
            case ttColor:
                // A colour lasts to the end of its block: what an invisible one
                // hides is the rest of it.
                if (const auto* c = dynamic_cast<const TTexColor*>(&a); c && (!c->Fvisible || c->FNoWidth))
                    return aus;
                break;
            case ttSymbol:
            case ttGreek:
            case ttFunction:
                aus += Zeichen(a);
                break;
            default:
                // Konstrukt gives back the last atom it used, so that ++i goes on behind the
                // arguments and they are not written twice.
                i = Konstrukt(i, bis, aus);
                break;
            }
        }
        return aus;
    }

private:
    std::string Zeichen(const TTexAtom& a) const
    {
        const TTexBefehl* befehl = TexBefehlVon(a.FStr);
        if (!befehl)
            return a.FStr;
        // The table comes before the command's own code, so a form listed there wins. A code is
        // written as a character only for the Text font; an unlisted command of another font falls
        // through to its name.
        const std::string_view zeichen = Suche(befehl->name);
        if (!zeichen.empty())
            return std::string(zeichen);
        if (befehl->schrift == TTexSchrift::Text && befehl->code != 0) {
            std::string aus;
            AppendUtf8(aus, befehl->code);
            return aus;
        }
        return std::string(befehl->name);
    }

    // The argument blocks that follow a construct at i, as Vorlesetext finds
    // them: groups "{...}" and a root's exponent "[...]".
    std::vector<std::pair<int, int>> Argumente(int i, int bis) const
    {
        const TTexAtomTyp t = F.atom(i).FTyp;
        // An upper limit: a further group after the last argument is left to Block as an ordinary
        // group.
        const std::size_t hoechstens = t == ttFrac || t == ttTFrac || t == ttBinom || t == ttSqrt ? 2 : 1;
        std::vector<std::pair<int, int>> bloecke;
        int j = i + 1;
        // In \sqrt[3]{x} the blocks are [3] and {x}. In \sqrt{x}{y} the reading stops after {x};
        // otherwise x would be taken for the exponent and y for the radicand.
        while (bloecke.size() < hoechstens && j < bis) {
            const TTexAtom& a = F.atom(j);
            if (a.FTyp != ttBegin || a.FLink <= j || a.FLink >= bis || (a.FStr != "{" && a.FStr != "["))
                break;
            bloecke.emplace_back(j, a.FLink);
            j = a.FLink + 1;
            // A root without an exponent has only its radicand.
            if (t == ttSqrt && bloecke.size() == 1 && a.FStr == "{")
                break;
        }
        return bloecke;
    }

    // Writes the construct at i with its arguments; returns the last atom read.
    int Konstrukt(int i, int bis, std::string& aus) const
    {
        const auto bloecke = Argumente(i, bis);
        // Without arguments nothing is written, and Block moves on by one atom.
        if (bloecke.empty())
            return i;
        std::vector<std::string> teile;
        for (const auto& [von, ende] : bloecke)
            teile.push_back(Block(von + 1, ende));
        const TTexAtomTyp t = F.atom(i).FTyp;
        switch (t) {
        case ttFrac:
        case ttTFrac:
        case ttBinom:
            // A fraction with both parts empty writes nothing, where it would otherwise leave a
            // bare slash.
            if (teile.size() == 2 && !(teile[0].empty() && teile[1].empty())) {
                // A mixed number keeps its whole part apart: "33 1/3".
                if (!aus.empty() && aus.back() >= '0' && aus.back() <= '9')
                    aus += ' ';
                // x+1 over 2 becomes (x+1)/2. Without the blank added above, 33 followed by 1/3
                // would run together as 331/3.
                aus += t == ttBinom ? "(" + teile[0] + " über " + teile[1] + ")"
                                    : Geklammert(teile[0]) + "/" + Geklammert(teile[1]);
            }
            break;
        case ttSqrt:
            aus +=
                teile.size() == 2 ? Versetzt(teile[0], true) + "√" + Geklammert(teile[1]) : "√" + Geklammert(teile[0]);
            break;
        case ttHoch:
        case ttTief: {
            // An exponent 2 becomes ²; n+1 cannot be raised by Versetzt and becomes ^(n+1).
            const std::string versetzt = Versetzt(teile[0], t == ttHoch);
            if (versetzt.empty()) {
                aus += t == ttHoch ? '^' : '_';
                aus += Geklammert(teile[0]);
            } else {
                aus += versetzt;
            }
            break;
        }
        case ttOverline:
            // U+0305 is the combining overline, U+0336 below the combining long stroke; both go on
            // character by character.
            aus += MitZeichen(teile[0], U'\u0305');
            break;
        case ttCrossout:
            aus += MitZeichen(teile[0], U'\u0336');
            break;
        default:
            // Of any other construct only the argument is kept.
            aus += teile[0];
            break;
        }
        return bloecke.back().second;
    }

    const TTexAtomList& F;
};

} // namespace

std::string Klartext(std::string_view Formel)
{
    TTexParser parser(TiefsteVerschachtelung);
    try {
        parser.parse(Formel);
    } catch (const Exception&) {
        return std::string(Formel);
    }
    // Block stops before its second bound, so atom 0 and the one at high() are left out. The text
    // is finished while the parser, which the reader refers to, still exists.
    return AufgeraeumteZeilen(TLeser(parser).Block(1, parser.high()), false);
}

} // namespace quotaro
