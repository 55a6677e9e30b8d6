/*
 * Turns a linked atom list into German words for a speech synthesizer. Vorlesetext walks the atoms
 * once with a stack of frames: a block collects text up to its closing atom, while a construct
 * collects the finished blocks of its arguments and then puts them into words. Frames also carry
 * the number just read, which decides how a following unit is spoken, and whether their content is
 * composite, which decides how a fraction is read. The links from opening to closing atoms must be
 * set beforehand. Words are written with generous blanks, which AufgeraeumteZeilen reduces at the
 * end.
 */
#include "tex/parser/Vorlesetext.h"

#include "tex/parser/Befehle.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quotaro {

namespace {

// What a speech synthesizer reads for a command that is a sign or a name.
constexpr auto gesprochen = std::to_array<std::pair<std::string_view, std::string_view>>({
    // Greek letters, under their German names
    {"alpha", "Alpha"},
    {"beta", "Beta"},
    {"gamma", "Gamma"},
    {"delta", "Delta"},
    {"varepsilon", "Epsilon"},
    {"zeta", "Zeta"},
    {"eta", "Eta"},
    {"vartheta", "Theta"},
    {"iota", "Iota"},
    {"kappa", "Kappa"},
    {"lambda", "Lambda"},
    {"mu", "My"},
    {"nu", "Ny"},
    {"xi", "Xi"},
    {"omicron", "Omikron"},
    {"pi", "Pi"},
    {"rho", "Rho"},
    {"sigma", "Sigma"},
    {"tau", "Tau"},
    {"upsilon", "Ypsilon"},
    {"varphi", "Phi"},
    {"chi", "Chi"},
    {"psi", "Psi"},
    {"omega", "Omega"},
    // Functions
    {"sin", "Sinus"},
    {"cos", "Kosinus"},
    {"tan", "Tangens"},
    {"cot", "Kotangens"},
    {"sec", "Sekans"},
    {"csc", "Kosekans"},
    {"ln", "natürlicher Logarithmus"},
    {"log", "Logarithmus"},
    {"mod", "modulo"},
    // Signs
    {"pm", "plus minus"},
    {"_", "Unterstrich"},
    {"^", "Dach"},
    {"$", "Dollar"},
    {"&", "und"},
    {"%", "Prozent"},
    {"euro", "Euro"},
    {"backslash", "Backslash"},
    {"cdot", "mal"},
    {"le", "kleiner oder gleich"},
    {"ge", "größer oder gleich"},
    {"neq", "ungleich"},
    {"sim", "ähnlich"},
    {"cong", "kongruent"},
    {"approx", "ungefähr gleich"},
    {"perp", "senkrecht auf"},
    {"times", "mal"},
    {"|", "senkrechter Strich"},
    {"{", "geschweifte Klammer auf"},
    {"}", "geschweifte Klammer zu"},
    {"langle", "spitze Klammer auf"},
    {"rangle", "spitze Klammer zu"},
    {"lceil", "Aufrundungsklammer auf"},
    {"rceil", "Aufrundungsklammer zu"},
    {"lfloor", "Abrundungsklammer auf"},
    {"rfloor", "Abrundungsklammer zu"},
    {"dots", "Punkt Punkt Punkt"},
    {"leftarrow", "Pfeil nach links"},
    {"rightarrow", "Pfeil nach rechts"},
    {"leftrightarrow", "Pfeil nach links und rechts"},
    {"Leftarrow", "folgt aus"},
    {"Rightarrow", "daraus folgt"},
    {"Leftrightarrow", "genau dann, wenn"},
    {"infty", "unendlich"},
    {"in", "Element von"},
    {"notin", "nicht Element von"},
    {"angle", "Winkel"},
});

// Characters of a formula outside text that are read as words.
constexpr auto zeichen = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"=", "gleich"},
    {"+", "plus"},
    {"-", "minus"},
    {"*", "mal"},
    {"/", "durch"},
    {":", "geteilt durch"},
    {"<", "kleiner als"},
    {">", "größer als"},
    {"?", "Fragezeichen"},
    {"%", "Prozent"},
    {"(", "Klammer auf"},
    {")", "Klammer zu"},
    {"[", "eckige Klammer auf"},
    {"]", "eckige Klammer zu"},
    {"|", "senkrechter Strich"},
});

// The units a speech synthesizer misreads: single letters, squares and
// cubes, the micro sign, words that are also interjections. The common
// metric ones (mm, kg, mg, ml, ...) it knows and keeps. Singular and plural
// are split at '|'.
constexpr auto einheiten = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"a", "Ar"},
    {"ha", "Hektar"},
    {"d", "Tag|Tage"},
    {"h", "Stunde|Stunden"},
    {"min", "Minute|Minuten"},
    {"s", "Sekunde|Sekunden"},
    {"ms", "Millisekunde|Millisekunden"},
    {"µs", "Mikrosekunde|Mikrosekunden"},
    {"t", "Tonne|Tonnen"},
    {"Ztr", "Zentner"},
    {"g", "Gramm"},
    {"ng", "Nanogramm"},
    {"µg", "Mikrogramm"},
    {"l", "Liter"},
    {"µl", "Mikroliter"},
    {"m", "Meter"},
    {"nm", "Nanometer"},
    {"µm", "Mikrometer"},
    {"mm²", "Quadratmillimeter"},
    {"cm²", "Quadratzentimeter"},
    {"dm²", "Quadratdezimeter"},
    {"m²", "Quadratmeter"},
    {"km²", "Quadratkilometer"},
    {"mm³", "Kubikmillimeter"},
    {"cm³", "Kubikzentimeter"},
    {"dm³", "Kubikdezimeter"},
    {"m³", "Kubikmeter"},
    {"km³", "Kubikkilometer"},
    {"ct", "Cent"},
    {"€", "Euro"},
    {"%", "Prozent"},
});

// The denominators that have a name ("ein Drittel", "drei Viertel").
constexpr auto nenner = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"2", "Halbe"},          {"3", "Drittel"},      {"4", "Viertel"},      {"5", "Fünftel"},
    {"6", "Sechstel"},       {"7", "Siebtel"},      {"8", "Achtel"},       {"9", "Neuntel"},
    {"10", "Zehntel"},       {"11", "Elftel"},      {"12", "Zwölftel"},    {"13", "Dreizehntel"},
    {"14", "Vierzehntel"},   {"15", "Fünfzehntel"}, {"16", "Sechzehntel"}, {"17", "Siebzehntel"},
    {"18", "Achtzehntel"},   {"19", "Neunzehntel"}, {"20", "Zwanzigstel"}, {"100", "Hundertstel"},
    {"1000", "Tausendstel"},
});

// Numerators in words, so that a mixed number's parts stay apart ("1 zwei
// Drittel", not "1 2 Drittel").
constexpr auto zaehler = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"1", "ein"},
    {"2", "zwei"},
    {"3", "drei"},
    {"4", "vier"},
    {"5", "fünf"},
    {"6", "sechs"},
    {"7", "sieben"},
    {"8", "acht"},
    {"9", "neun"},
    {"10", "zehn"},
    {"11", "elf"},
    {"12", "zwölf"},
});

// Ordinals for root exponents: "3" gives "dritte Wurzel aus ...". An exponent that is not listed,
// such as "n" or "11", is read as "Wurzel mit Exponent ..." instead.
constexpr auto ordnungszahlen = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"2", "zweite"},
    {"3", "dritte"},
    {"4", "vierte"},
    {"5", "fünfte"},
    {"6", "sechste"},
    {"7", "siebte"},
    {"8", "achte"},
    {"9", "neunte"},
    {"10", "zehnte"},
});

// Searches from front to back and returns an empty view for an unknown key, which callers take as
// "no word". The view points into the table's literals, so it stays valid.
template <std::size_t N>
std::string_view Suche(const std::array<std::pair<std::string_view, std::string_view>, N>& tabelle,
                       std::string_view schluessel)
{
    for (const auto& [s, w] : tabelle)
        if (s == schluessel)
            return w;
    return {};
}

// An empty string does not count as digits, so an empty overline is not announced as a repeating
// decimal.
bool NurZiffern(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Getrimmt(const std::string& s)
{
    const auto a = s.find_first_not_of(" \n");
    if (a == std::string::npos)
        return {};
    // A first character other than a blank or line break exists here, so the search from the back
    // finds one too and the length is at least 1.
    return s.substr(a, s.find_last_not_of(" \n") - a + 1);
}

// The spoken unit after a number: singular after exactly 1.
std::string_view Einheit(std::string_view wort, std::string_view zahl)
{
    const std::string_view formen = Suche(einheiten, wort);
    const auto strich = formen.find('|');
    // No '|' means one form for both numbers, or an empty view for an unknown unit.
    if (strich == std::string_view::npos)
        return formen;
    // The number is compared as text: "h" becomes "Stunde" after "1", but "Stunden" after "2",
    // "1,0" or an empty number.
    return zahl == "1" ? formen.substr(0, strich) : formen.substr(strich + 1);
}

// A unit that reads wrong wherever it stands, not only after a number.
bool ImmerAusgeschrieben(std::string_view wort)
{
    // These signs are searched as strings because most of them take several bytes in UTF-8.
    // Containing one is not enough: "m²" is in the unit table and qualifies, "5%" is not and stays
    // as written.
    for (std::string_view z : {"²", "³", "µ", "€", "%"})
        if (wort.find(z) != std::string_view::npos)
            return !Suche(einheiten, wort).empty();
    return false;
}

enum class TZahlstand {
    keiner,
    Zahl,          // a number was just read
    ZahlUndAbstand // a number and a space: a unit may follow
};

// A block being read (a group, a bracket pair, a line's root) or a construct
// collecting the blocks of its arguments.
struct TRahmen {
    int ende = -1; // the atom that closes the block; -1 for a construct
    std::string text;
    // While this is set, Sage and Schreibe drop their text. Frames opened inside start with the
    // same value.
    bool unsichtbar = false;
    // Holds an operator or a construct, so a fraction around it reads in full.
    bool zusammengesetzt = false;
    TZahlstand zahlstand = TZahlstand::keiner;
    // The digits of the number last read with their decimal signs, kept apart from text because a
    // unit's singular depends on them.
    std::string zahl;
    // A construct: its atom, the blocks read so far and how many are to come.
    const TTexAtom* konstrukt = nullptr;
    // std::vector may be declared with the still incomplete TRahmen as its element since C++17,
    // which lets a frame hold frames.
    std::vector<TRahmen> teile;
    int offen = 0;
};

TRahmen Block(int ende, bool unsichtbar)
{
    TRahmen r;
    r.ende = ende;
    r.unsichtbar = unsichtbar;
    return r;
}

TRahmen Konstrukt(const TTexAtom& a, int argumente, bool unsichtbar)
{
    // ende stays -1, which no atom index equals, so a construct closes only through its argument
    // count. The frame points to the atom, and the list must not change while it is in use.
    TRahmen r;
    r.unsichtbar = unsichtbar;
    r.konstrukt = &a;
    r.offen = argumente;
    return r;
}

// Sets a word off with a blank on each side so that neighbours cannot run together; doubled blanks
// are removed at the end. An empty word adds nothing, so a failed table lookup can be passed in
// directly.
void Sage(TRahmen& r, std::string_view wort)
{
    if (r.unsichtbar || wort.empty())
        return;
    r.text += ' ';
    r.text += wort;
    r.text += ' ';
}

// Adds text exactly as given, without blanks, so that the digits of one number stay joined.
void Schreibe(TRahmen& r, std::string_view text)
{
    if (!r.unsichtbar)
        r.text += text;
}

std::string BruchText(const TRahmen& z, const TRahmen& n, bool klein)
{
    const std::string a = Getrimmt(z.text), b = Getrimmt(n.text);
    // Only a fraction with both parts empty is silent; with one part filled it is still read.
    if (a.empty() && b.empty())
        return {};
    // A small fraction of plain numbers is a named one ("33 ein Drittel").
    if (klein && !Suche(zaehler, a).empty() && !Suche(nenner, b).empty()) {
        // The table's "Halbe" fits only other numerators: 1/2 is "ein halb", 3/2 is "drei Halbe".
        // A numerator above 12 is not in the table, so 13/20 falls through to "13 durch 20".
        if (a == "1")
            return b == "2" ? "ein halb" : "ein " + std::string(Suche(nenner, b));
        return std::string(Suche(zaehler, a)) + " " + std::string(Suche(nenner, b));
    }
    // The end is announced because a listener cannot hear how far the denominator reaches: (a+b)/c
    // gives "Bruch mit Zähler a plus b und Nenner c, Ende des Bruchs", while a/b is just "a durch
    // b".
    if (z.zusammengesetzt || n.zusammengesetzt)
        return "Bruch mit Zähler " + a + " und Nenner " + b + ", Ende des Bruchs";
    return a + " durch " + b;
}

std::string WurzelText(const TRahmen* exponent, const TRahmen& radikand)
{
    const std::string r = Getrimmt(radikand.text);
    if (!exponent)
        return "Wurzel aus " + r;
    const std::string e = Getrimmt(exponent->text);
    const std::string_view ordnung = Suche(ordnungszahlen, e);
    if (!ordnung.empty())
        return std::string(ordnung) + " Wurzel aus " + r;
    return "Wurzel mit Exponent " + e + " aus " + r;
}

// What a construct says with its arguments read.
std::string KonstruktText(TRahmen& k)
{
    // The blocks stand in source order. The size checks below matter because a construct may have
    // been opened with fewer blocks than it takes; a fraction with a single block then says
    // nothing.
    const std::vector<TRahmen>& t = k.teile;
    switch (k.konstrukt->FTyp) {
    case ttFrac:
    case ttTFrac:
        return t.size() == 2 ? BruchText(t[0], t[1], k.konstrukt->FTyp == ttTFrac) : std::string();
    case ttBinom:
        return t.size() == 2 ? Getrimmt(t[0].text) + " über " + Getrimmt(t[1].text) : std::string();
    // Two blocks mean that the exponent came first; a single one is the radicand.
    case ttSqrt:
        if (t.size() == 2)
            return WurzelText(&t[0], t[1]);
        return t.size() == 1 ? WurzelText(nullptr, t[0]) : std::string();
    case ttHoch:
        return t.empty() ? std::string() : "hoch " + Getrimmt(t[0].text);
    case ttTief:
        return t.empty() ? std::string() : "Index " + Getrimmt(t[0].text);
    case ttOverline:
        if (t.empty())
            return {};
        // A line over plain digits marks a repeating decimal: "3" becomes "Periode 3". Over
        // anything else the line is not spoken, only its content.
        return NurZiffern(Getrimmt(t[0].text)) ? "Periode " + Getrimmt(t[0].text) : t[0].text;
    case ttCrossout:
        return t.empty() ? std::string() : Getrimmt(t[0].text) + " durchgestrichen";
    // Font styles and underlines add no words of their own.
    default:
        return t.empty() ? std::string() : t[0].text;
    }
}

// Names the types for which the main loop opens a construct frame. A type added here is read
// through the default branch of KonstruktText unless it gets a case there.
bool IstKonstrukt(TTexAtomTyp t)
{
    switch (t) {
    case ttFett:
    case ttKursiv:
    case ttRoman:
    case ttMathbb:
    case ttOverline:
    case ttUnderline:
    case ttDoubleUnderline:
    case ttBoldUnderline:
    case ttWideUnderline:
    case ttCrossout:
    case ttHoch:
    case ttTief:
    case ttFrac:
    case ttTFrac:
    case ttSqrt:
    case ttBinom:
        return true;
    default:
        return false;
    }
}

// Constructs that make their block read as more than a plain quantity.
bool MachtZusammengesetzt(TTexAtomTyp t)
{
    // Lines and font styles are left out, since they do not change how a quantity reads. Composite
    // content inside them still counts, as the main loop passes it on from the arguments.
    return t == ttHoch || t == ttTief || t == ttFrac || t == ttTFrac || t == ttSqrt || t == ttBinom;
}

// The side matters most for bars: as a bracket pair they read "Betrag von" and "Ende des Betrags",
// whereas a lone "|" character is a "senkrechter Strich". A kind without a case gives no word.
std::string_view KlammerWort(TTexBracketTyp art, bool links)
{
    switch (art) {
    case tbPar:
        return links ? "Klammer auf" : "Klammer zu";
    case tbBrack:
        return links ? "eckige Klammer auf" : "eckige Klammer zu";
    case tbVert:
        return links ? "Betrag von" : "Ende des Betrags";
    case tbVvert:
        return links ? "Norm von" : "Ende der Norm";
    case tbBrace:
        return links ? "geschweifte Klammer auf" : "geschweifte Klammer zu";
    case tbAngle:
        return links ? "spitze Klammer auf" : "spitze Klammer zu";
    case tbCeil:
        return links ? "Aufrundungsklammer auf" : "Aufrundungsklammer zu";
    case tbFloor:
        return links ? "Abrundungsklammer auf" : "Abrundungsklammer zu";
    default:
        return {};
    }
}

const TBracketData* Klammer(const TTexAtom& a)
{
    if (const auto* l = dynamic_cast<const TTexLeftBracket*>(&a))
        return l->FBracketData.get();
    if (const auto* r = dynamic_cast<const TTexRightBracket*>(&a))
        return r->FBracketData.get();
    return nullptr;
}

std::string_view KlammerWort(const TTexAtom& a, bool links)
{
    const TBracketData* d = Klammer(a);
    // Temporary brackets are silent: they were added to complete a block and do not stand in the
    // formula.
    return d && !d->FTemp ? KlammerWort(d->FBracketTyp, links) : std::string_view();
}

// The number of argument blocks that follow a construct at i: groups "{...}"
// and a root's exponent "[...]", each found through its link.
int Argumente(const TTexAtomList& f, int i)
{
    const TTexAtomTyp t = f.atom(i).FTyp;
    // For \frac{a}{b} at i = 1 the first group opens at 2 and links to 4, so j moves to 5; that
    // group links to 7, and n reaches 2. The count must match the groups that follow directly,
    // because the construct's frame waits for exactly that many blocks.
    const int hoechstens = t == ttFrac || t == ttTFrac || t == ttBinom || t == ttSqrt ? 2 : 1;
    int n = 0;
    int j = i + 1;
    while (n < hoechstens && j < f.high()) {
        const TTexAtom& a = f.atom(j);
        // A link that does not point forward has no closing atom to continue from, so counting
        // stops there.
        if (a.FTyp != ttBegin || a.FLink <= j || (a.FStr != "{" && a.FStr != "["))
            break;
        // A root's second block is its radicand only after an exponent.
        if (t == ttSqrt && n == 0 && a.FStr == "{") {
            ++n;
            break;
        }
        ++n;
        j = a.FLink + 1;
    }
    return n;
}

// Reads a run of text characters that starts at i in r; returns the index of
// the last one.
int LiesText(const TTexAtomList& f, int i, int ende, TRahmen& r)
{
    std::string text;
    int j = i;
    for (; j < ende && f.atom(j).FTyp == ttText; ++j)
        if (const auto* t = dynamic_cast<const TTexText*>(&f.atom(j)))
            text += t->FText;
    // Word by word, so that a unit is found and signs are spoken.
    std::string aus;
    std::size_t von = 0;
    bool erstes = true;
    // With <= the last word is handled as well, even an empty one; von then becomes text.size() +
    // 1 and ends the loop.
    while (von <= text.size()) {
        const std::size_t bis = std::min(text.find(' ', von), text.size());
        const std::string_view wort = std::string_view(text).substr(von, bis - von);
        std::string_view ersatz;
        // Only the first word can be the unit of the number before it: after "1" and a space, the
        // text "h lang" reads "Stunde lang".
        if (erstes && r.zahlstand == TZahlstand::ZahlUndAbstand)
            ersatz = Einheit(wort, r.zahl);
        // There is no number to go by here, and the empty one selects the plural: "µs" becomes
        // "Mikrosekunden".
        if (ersatz.empty() && ImmerAusgeschrieben(wort))
            ersatz = Einheit(wort, "");
        aus += ersatz.empty() ? std::string(wort) : std::string(ersatz);
        if (bis < text.size())
            aus += ' ';
        erstes = false;
        von = bis + 1;
    }
    Schreibe(r, aus);
    r.zahlstand = TZahlstand::keiner;
    return j - 1;
}

} // namespace

// Removes blanks at the start and end of each line, reduces runs of them to one and drops empty
// lines. With the flag set, a blank before a punctuation mark goes too: " a  , b \n\n c" becomes
// "a, b\nc"; without it the first line is "a , b".
std::string AufgeraeumteZeilen(const std::string& roh, bool OhneBlankVorSatzzeichen)
{
    std::string aus;
    std::size_t von = 0;
    while (von <= roh.size()) {
        const std::size_t bis = std::min(roh.find('\n', von), roh.size());
        std::string zeile;
        for (char c : std::string_view(roh).substr(von, bis - von)) {
            if (c == ' ' && (zeile.empty() || zeile.back() == ' '))
                continue;
            if (OhneBlankVorSatzzeichen && (c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '?')
                && !zeile.empty() && zeile.back() == ' ')
                zeile.pop_back();
            zeile += c;
        }
        while (!zeile.empty() && zeile.back() == ' ')
            zeile.pop_back();
        if (!zeile.empty()) {
            if (!aus.empty())
                aus += '\n';
            aus += zeile;
        }
        von = bis + 1;
    }
    return aus;
}

std::string Vorlesetext(const TTexAtomList& formel)
{
    // Without both atoms of the root pair there is nothing to read.
    if (formel.getLength() < 2)
        return {};
    std::vector<TRahmen> stapel;
    // The bottom frame is the root's block. Atom 0 opens it, so the loop starts at 1, and high()
    // closes it.
    stapel.push_back(Block(formel.high(), false));

    // Hands a finished construct's words to the block around it.
    auto konstruktFertig = [&stapel] {
        TRahmen k = std::move(stapel.back());
        stapel.pop_back();
        TRahmen& r = stapel.back();
        const std::string text = KonstruktText(k);
        // Spells out the comma before a repeating part: 0,3 with a line over the 3 has left "0,"
        // here and becomes "0 Komma Periode 3". Otherwise the comma would be left hanging before a
        // word.
        if (k.konstrukt->FTyp == ttOverline && !r.unsichtbar && r.text.ends_with(',')) {
            r.text.pop_back();
            r.text += " Komma";
        }
        Sage(r, text);
        r.zusammengesetzt =
            r.zusammengesetzt || MachtZusammengesetzt(k.konstrukt->FTyp)
            || std::any_of(k.teile.begin(), k.teile.end(), [](const TRahmen& t) { return t.zusammengesetzt; });
        r.zahlstand = TZahlstand::keiner;
    };

    for (int i = 1; i <= formel.high(); ++i) {
        const TTexAtom& a = formel.atom(i);
        if (i == stapel.back().ende) {
            // The root's closing atom ends the walk; its frame stays on the stack because the
            // result is taken from it.
            if (stapel.size() == 1)
                break;
            TRahmen fertig = std::move(stapel.back());
            stapel.pop_back();
            // The closing word goes into the block's own text, so it is dropped when the block
            // ends invisible.
            Sage(fertig, KlammerWort(a, false));
            TRahmen& oben = stapel.back();
            if (oben.konstrukt) {
                oben.teile.push_back(std::move(fertig));
                // The last awaited block completes the construct, which is then put into words and
                // removed from the stack.
                if (--oben.offen == 0)
                    konstruktFertig();
            } else {
                // A group or bracket pair outside a construct flows into the text around it, and
                // its number state goes along: "{1}", a space and the text "h" still read "1
                // Stunde".
                Schreibe(oben, fertig.text);
                oben.zusammengesetzt = oben.zusammengesetzt || fertig.zusammengesetzt;
                oben.zahlstand = fertig.zahlstand;
                oben.zahl = fertig.zahl;
            }
            continue;
        }
        TRahmen& r = stapel.back();
        const TTexBefehl* befehl = TexBefehlVon(a.FStr);
        switch (a.FTyp) {
        case ttBegin:
        case ttLeft:
            if (a.FLink > i) {
                TRahmen block = Block(a.FLink, r.unsichtbar);
                // An argument starts without a number, but a plain group goes on with the one
                // before it, so a unit inside the group is still recognized.
                if (!r.konstrukt) {
                    block.zahlstand = r.zahlstand;
                    block.zahl = r.zahl;
                }
                Sage(block, KlammerWort(a, true));
                // The push may move the frames in memory, so r must not be used after it.
                stapel.push_back(std::move(block));
            }
            break;
        case ttNewLine:
            Schreibe(r, "\n");
            r.zahlstand = TZahlstand::keiner;
            break;
        case ttNumber:
            // A number may arrive in several atoms. Only the first one writes a blank and clears
            // zahl; "3", "," and "5" in a row leave "3,5".
            if (r.zahlstand != TZahlstand::Zahl) {
                Schreibe(r, " ");
                r.zahl.clear();
            }
            Schreibe(r, a.FStr);
            r.zahl += a.FStr;
            r.zahlstand = TZahlstand::Zahl;
            break;
        case ttSpace:
            Schreibe(r, " ");
            if (r.zahlstand == TZahlstand::Zahl)
                r.zahlstand = TZahlstand::ZahlUndAbstand;
            break;
        case ttText:
            // i moves to the last atom of the run, and the loop's own step then goes past it.
            i = LiesText(formel, i, r.ende, r);
            break;
        case ttColor:
            // Only the current block's flag changes, so a colour's effect on visibility ends with
            // the block; the frame around it keeps its own flag.
            if (const auto* c = dynamic_cast<const TTexColor*>(&a))
                r.unsichtbar = !c->Fvisible || c->FNoWidth;
            break;
        case ttFontsize:
            break;
        case ttChar: {
            // A decimal comma or point stays inside its number.
            if ((a.FStr == "," || a.FStr == ".") && r.zahlstand == TZahlstand::Zahl) {
                Schreibe(r, a.FStr);
                r.zahl += a.FStr;
                break;
            }
            const std::string_view wort = Suche(zeichen, a.FStr);
            if (wort.empty()) {
                Schreibe(r, a.FStr);
            } else {
                Sage(r, wort);
                // A question mark or percent sign leaves a quantity plain, so a fraction with "5%"
                // on top is still read with a simple "durch".
                if (a.FStr != "?" && a.FStr != "%")
                    r.zusammengesetzt = true;
            }
            r.zahlstand = TZahlstand::keiner;
            break;
        }
        case ttSymbol:
        case ttGreek:
        case ttFunction:
            // A command without an entry, or without a spoken form in the table, is passed over
            // silently.
            Sage(r, befehl ? Suche(gesprochen, befehl->name) : std::string_view());
            if (a.FTyp == ttSymbol && befehl && befehl->operatorAbstand)
                r.zusammengesetzt = true;
            r.zahlstand = TZahlstand::keiner;
            break;
        case ttLetter:
            // The blank keeps a letter apart from the number before it: "2x" reads "2 x", while
            // letters in a row stay together.
            if (r.zahlstand != TZahlstand::keiner)
                Schreibe(r, " ");
            Schreibe(r, a.FStr);
            r.zahlstand = TZahlstand::keiner;
            break;
        default:
            if (IstKonstrukt(a.FTyp)) {
                const int n = Argumente(formel, i);
                // No frame may be opened for zero blocks: the count is tested only when a block
                // ends, so such a frame would not close again.
                if (n == 0)
                    break;
                stapel.push_back(Konstrukt(a, n, r.unsichtbar));
            }
            break;
        }
    }
    return AufgeraeumteZeilen(stapel.front().text, true);
}

} // namespace quotaro
