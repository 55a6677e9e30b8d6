/*
 * Reads a typed answer and judges it against the expected solution. ZerlegeEingabe first rewrites
 * fraction characters and digit groups into plain notation, then walks once through the text and
 * fills a TEingabeTeile with number parts, unit and a status. Bewerte tests that result from the
 * clearest case to the least clear one and returns at the first that fits, so the order of its
 * tests decides the verdict. EingabeOhneRand works on the raw bytes and is meant to run before
 * Bewerte, which does no trimming of its own.
 */
#include "exercises/Bewertung.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/Groessen.h"
#include "support/Utf8.h"
#include "support/Zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace quotaro {
namespace {

// Has no umlauts, unlike EinheitStart2. A unit that begins with one is still found, since the
// parser then falls through to the step that tests EinheitStart2.
constexpr std::u32string_view EinheitStart1 = U"abcdefghijklmnopqrstuvwxyzµABCDEFGHIJKLMNOPQRSTUVWXYZ%€²³";
constexpr std::u32string_view EinheitStart2 = U"äöüabcdefghijklmnopqrstuvwxyzµßÄÖÜABCDEFGHIJKLMNOPQRSTUVWXYZ%€²³";
// Lacks % and €, so neither can stand inside a longer unit.
constexpr std::u32string_view EinheitWeiter = U"äöüabcdefghijklmnopqrstuvwxyzµßÄÖÜABCDEFGHIJKLMNOPQRSTUVWXYZ²³";

bool in(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// A cursor over the decoded text that only moves forward. The tests ist and istIn are false at the
// end, so the parser can ask for a character without checking the length first.
class Leser {
public:
    explicit Leser(std::u32string t)
        : text(std::move(t))
    {
    }

    bool amEnde() const { return i >= text.size(); }
    bool ist(char32_t c) const { return !amEnde() && text[i] == c; }
    bool istIn(std::u32string_view set) const { return !amEnde() && in(set, text[i]); }
    void weiter() { ++i; }
    bool leerzeichenUeberspringen()
    {
        if (!ist(U' '))
            return false;
        ++i;
        return true;
    }
    std::string ziffern()
    {
        std::string run;
        while (!amEnde() && text[i] >= U'0' && text[i] <= U'9')
            run += static_cast<char>(text[i++]);
        return run;
    }
    std::string einheit()
    {
        // The first character is taken untested, so the caller has to have checked it with istIn.
        // A % or € is a whole unit by itself: in "%m" the m stays unread and makes the answer
        // unreadable.
        const std::size_t start = i++;
        if (text[start] != U'%' && text[start] != U'€')
            while (istIn(EinheitWeiter))
                ++i;
        return EncodeUtf8(std::u32string_view(text).substr(start, i - start));
    }

private:
    std::u32string text;
    std::size_t i = 0;
};

// Only digit runs (and "0." before them) reach here, so there is always a value.
double alsZahl(const std::string& ziffern) { return LeseDezimalzahl(ziffern).value_or(0); }

bool istZiffer(char32_t c) { return c >= U'0' && c <= U'9'; }

// "33⅓ %" as "33 1/3 %", "½" as "1/2": the fraction characters a keyboard or
// a phone offers.
std::u32string ohneBruchzeichen(const std::u32string& t)
{
    static constexpr std::pair<char32_t, std::u32string_view> Brueche[] = {
        {U'\u00BD', U"1/2"}, {U'\u2153', U"1/3"}, {U'\u2154', U"2/3"}, {U'\u00BC', U"1/4"}, {U'\u00BE', U"3/4"}};
    std::u32string aus;
    for (const char32_t c : t) {
        const auto* b =
            std::find_if(std::begin(Brueche), std::end(Brueche), [c](const auto& p) { return p.first == c; });
        if (b == std::end(Brueche)) {
            aus += c;
            continue;
        }
        // The blank keeps "33⅓" from becoming "331/3". After "33 " there is already one, and a
        // second would stop the parser, which skips a single blank.
        if (!aus.empty() && istZiffer(aus.back()))
            aus += U' ';
        aus += b->second;
    }
    return aus;
}

// "3 500", "12 500", "2.100": a whole number written in groups of three, each
// led by the same blank (a space, a no-break or a narrow one) or point, read
// as one number. Only an exact grouping at the front counts: "12.5" keeps its
// point, "33 1/3" is a mixed number, "0.500" no grouping.
std::u32string ohneZifferngruppen(const std::u32string& t)
{
    std::size_t i = 0;
    while (i < t.size() && istZiffer(t[i]))
        ++i;
    // The leading group has one to three digits and no zero in front, so "1234 567" and "0.500"
    // come back unchanged.
    if (i == 0 || i > 3 || t[0] == U'0')
        return t;
    std::u32string zahl = t.substr(0, i);
    const auto trenner = [](char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u202F' || c == U'.'; };
    std::optional<char32_t> erster;
    while (i + 3 < t.size() && trenner(t[i]) && (!erster || *erster == t[i]) && istZiffer(t[i + 1])
           && istZiffer(t[i + 2]) && istZiffer(t[i + 3])) {
        // A fourth digit means this is no group of three, and a slash means the digits are a
        // numerator: "3 100/3" stays a mixed number.
        if (i + 4 < t.size() && (istZiffer(t[i + 4]) || t[i + 4] == U'/'))
            break;
        erster = t[i];
        zahl += t.substr(i + 1, 3);
        i += 4;
    }
    // For "2.100" zahl is "2100" and nothing is left over. Without any group found, the text is
    // returned as it came.
    return erster ? zahl + t.substr(i) : t;
}

} // namespace

bool SchreibweiseGelesen(std::string_view Text)
{
    std::u32string t;
    // Any difference after the rewriting shows that a group or a fraction character was there.
    return DecodeUtf8(Text, t) && ohneZifferngruppen(ohneBruchzeichen(t)) != t;
}

bool PunktGruppiert(std::string_view Text)
{
    std::u32string t;
    if (!DecodeUtf8(Text, t))
        return false;
    const std::size_t erstes = t.find_first_not_of(U"0123456789");
    // The separator has to be the same throughout a grouping, so a point as the first character
    // after the digits means that points separate the groups.
    return erstes != std::u32string::npos && t[erstes] == U'.' && ohneZifferngruppen(t) != t;
}

TEingabeTeile ZerlegeEingabe(std::string_view Text)
{
    TEingabeTeile t;
    std::u32string decoded;
    if (!DecodeUtf8(Text, decoded) || (!decoded.empty() && (decoded.front() == U'+' || decoded.front() == U'-')))
        return t; // unreadable: no sign is accepted, nor malformed text

    Leser l(ohneZifferngruppen(ohneBruchzeichen(decoded)));
    bool ganz = false, komma = false, dezimal = false, zaehler = false, nenner = false, strich = false;
    bool hatEinheit = false;
    enum class Weiter { Bruchstrich, EinheitLeerzeichen, Einheit };
    // The state names the next thing to look for. "33 1/3 %" passes through all three: the slash
    // with the 3, then the blank, then the unit. "33 %" jumps straight to the unit.
    Weiter weiter = Weiter::Bruchstrich;

    const std::string a = l.ziffern();
    // A slash right after the first digits makes them the numerator, so "1/3" has no whole part.
    if (!a.empty() && l.ist(U'/')) {
        t.Zaehler = alsZahl(a);
        zaehler = true;
    } else {
        if (!a.empty()) {
            t.Ganzzahl = alsZahl(a);
            ganz = true;
        }
        if (l.ist(U',')) {
            l.weiter();
            komma = true;
            const std::string b = l.ziffern();
            if (!b.empty()) {
                // Read behind "0." so that leading zeros keep their place: "05" gives 0.05.
                t.Dezimalteil = alsZahl("0." + b);
                dezimal = true;
            }
            weiter = Weiter::EinheitLeerzeichen; // a decimal number carries no fraction
        } else {
            l.leerzeichenUeberspringen();
            if (l.istIn(EinheitStart1)) {
                weiter = Weiter::Einheit;
            } else if (!l.ist(U'/')) {
                // Digits after the blank start a fraction. If no denominator follows, as in "33
                // 1", the check at the end calls the answer incomplete.
                const std::string c = l.ziffern();
                if (c.empty()) {
                    weiter = Weiter::EinheitLeerzeichen;
                } else {
                    t.Zaehler = alsZahl(c);
                    zaehler = true;
                }
            }
        }
    }

    if (weiter == Weiter::Bruchstrich) {
        if (l.ist(U'/')) {
            l.weiter();
            strich = true;
        }
        if (l.istIn(EinheitStart1)) {
            weiter = Weiter::Einheit;
        } else {
            const std::string d = l.ziffern();
            if (!d.empty()) {
                t.Nenner = alsZahl(d);
                nenner = true;
            }
            weiter = Weiter::EinheitLeerzeichen;
        }
    }
    if (weiter == Weiter::EinheitLeerzeichen) {
        l.leerzeichenUeberspringen();
        if (l.istIn(EinheitStart2))
            weiter = Weiter::Einheit;
    }
    if (weiter == Weiter::Einheit) {
        t.Einheit = l.einheit();
        hatEinheit = true;
    }

    // Characters left over mean the text fits no accepted form. The status stays -1, although some
    // parts may already be filled in.
    if (!l.amEnde())
        return t;
    // Incomplete covers what could still become an answer: empty text, "3," or ",5", "1/" or "/3",
    // and a unit without a number. A denominator of 0 counts as complete here and is left to
    // Bewerte.
    const bool nichts = !ganz && !dezimal && !zaehler && !nenner && !hatEinheit;
    const bool zahlVorEinheit = ganz || dezimal || zaehler;
    if (nichts || zaehler != nenner || zaehler != strich || (komma && (!ganz || !dezimal))
        || (hatEinheit && !zahlVorEinheit)) {
        t.Status = 0;
        return t;
    }
    t.Status = 1;
    return t;
}

namespace {

// Unicode's white space (what QChar::isSpace calls a space) and the C0 and C1
// controls; all lie below U+3001.
bool IstRandzeichen(char32_t c)
{
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028
           || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool Folgebyte(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed character of at most three bytes at the start
// of s, when it is a blank or a control character; otherwise 0. A bad or
// overlong sequence is no blank, as Qt reads it as U+FFFD.
std::size_t RandzeichenLaenge(std::string_view s)
{
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80)
        return IstRandzeichen(b0) ? 1 : 0;
    if (b0 >= 0xC2 && b0 <= 0xDF && s.size() >= 2 && Folgebyte(static_cast<unsigned char>(s[1]))) {
        // C2 A0 gives 2 << 6 | 0x20 = 0xA0, the no-break space.
        const char32_t c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[1]) & 0x3Fu);
        return IstRandzeichen(c) ? 2 : 0;
    }
    if ((b0 & 0xF0) == 0xE0 && s.size() >= 3 && Folgebyte(static_cast<unsigned char>(s[1]))
        && Folgebyte(static_cast<unsigned char>(s[2]))) {
        // E2 80 83 gives 0x2000 | 0 | 3 = U+2003, a blank of three bytes.
        const char32_t c = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[1]) & 0x3Fu) << 6)
                           | (static_cast<unsigned char>(s[2]) & 0x3Fu);
        // Below U+0800 the form is overlong; no blank lies among the surrogates.
        return c >= 0x800 && IstRandzeichen(c) ? 3 : 0;
    }
    return 0;
}

} // namespace

std::string EingabeOhneRand(std::string_view Text)
{
    std::size_t a = 0, b = Text.size();
    while (a < b) {
        const std::size_t n = RandzeichenLaenge(Text.substr(a, b - a));
        if (n == 0)
            break;
        a += n;
    }
    // From the back: the last character begins at the last byte that is no
    // continuation byte, and counts only if it ends exactly at b.
    while (b > a) {
        // Goes back over at most two continuation bytes, enough for the longest blank.
        std::size_t start = b - 1;
        while (start > a && b - start < 3 && Folgebyte(static_cast<unsigned char>(Text[start])))
            --start;
        // Comparing the length with b - start stops at a blank followed by a stray continuation
        // byte: the blank is one byte long, the piece two.
        if (RandzeichenLaenge(Text.substr(start, b - start)) != b - start)
            break;
        b = start;
    }
    return std::string(Text.substr(a, b - a));
}

TBeurteilung Bewerte(const TErwarteteLoesung& erwartet, std::string_view Loesungsweg, std::string_view EingabeText)
{
    TBeurteilung b{LsgNochNichtBewertet, std::string(Loesungsweg)};
    const TEingabeTeile teile = ZerlegeEingabe(EingabeText);
    const std::string& u = teile.Einheit;
    // With a denominator of 0 this is infinite or not a number, so v must not be used before the
    // test of Nenner below.
    const double v = teile.Wert();
    const std::string& einheit = erwartet.LoesungEinheit;

    // The solution's own text is accepted before the parsed status is looked at, as it may hold
    // formula commands the parser cannot read. Here the solution path stays as the explanation.
    if (EingabeText == erwartet.LoesungTex) {
        b.Bewertung = LsgRichtig;
        return b;
    }
    if (teile.Status == -1) {
        b.Bewertung = LsgFalsch;
        return b;
    }
    if (teile.Status == 0) {
        b.Bewertung = LsgUnvollstaendig;
        return b;
    }
    if (std::fabs(teile.Nenner) < 1e-12) {
        b.Bewertung = LsgFalsch;
        b.Erklaerung = "\\text{Im Nenner deines Bruches steht die Zahl }0\\text{.}\\\\[1.1em]\\text{Das }{"
                       + Palettenfarbe(4) + "\\text{Dividieren durch }0}\\text{ ist aber unzulässig.}";
        return b;
    }
    // Compares across units, so an equal amount in another unit also sets r. Whether that is
    // enough depends on LoesungEinheitVorgeschrieben.
    const bool r = WerteGleich(einheit, u, erwartet.LoesungZahl, v);
    if (r && (!erwartet.LoesungEinheitVorgeschrieben || IstSynonym(einheit, u))) {
        b.Bewertung = LsgRichtig;
        b.Erklaerung.clear();
        return b;
    }
    // The number itself is right, so only the unit can be at fault: for 5 kg, "5" lacks the unit
    // and "5 g" has a wrong one.
    if (std::fabs(erwartet.LoesungZahl - v) < 1e-12) {
        b.Bewertung = u.empty() ? LsgEinheitFehlt : LsgFalscheEinheit;
        // A mixed number in thirds is repeated as the pupil wrote it, whole part included.
        std::string n;
        if (teile.Nenner == 3 && (teile.Zaehler == 1 || teile.Zaehler == 2))
            n = "\\text{" + (teile.Ganzzahl != 0 ? Allgemein(teile.Ganzzahl) + " " : std::string())
                + Allgemein(teile.Zaehler) + "/3}";
        else
            n = Allgemein(erwartet.LoesungZahl);
        if (einheit.empty())
            // The answer wants a bare number; naming an empty unit would read "die Einheit  ".
            b.Erklaerung = "\\text{Hinter der }" + n + "\\text{ darf }{" + Palettenfarbe(0)
                           + "\\text{keine Einheit}}\\text{ stehen.}";
        else if (einheit == "%")
            b.Erklaerung = "\\text{Hinter der }" + n + "\\text{ muss das }{" + Palettenfarbe(0)
                           + "\\text{Zeichen %}}\\text{ stehen.}";
        else
            b.Erklaerung = "\\text{Hinter der }" + n + "\\text{ muss die }{" + Palettenfarbe(0) + "\\text{Einheit "
                           + einheit + "}}\\text{ stehen.}";
        return b;
    }
    b.Bewertung = LsgFalsch;
    // With the right unit the number is wrong, and the solution path remains as the explanation.
    if (IstSynonym(einheit, u))
        return b;
    if (!erwartet.LoesungEinheitVorgeschrieben) {
        const double k = Umrechnungsfaktor(einheit, u);
        // Appends the expected value in the typed unit: with k = 1000 a solution of 3 is shown as
        // 3000. The bounds drop factors too small or too large for a readable number, and a factor
        // of 0 with them.
        if (std::fabs(k) >= 0.0005 && std::fabs(k) <= 2000)
            b.Erklaerung +=
                "\\qquad{ " + std::string(FarbeGrau) + "(=" + ZahlMitEinheitToTex(u, erwartet.LoesungZahl * k) + ")}";
    }
    // r can still be true only if the unit is prescribed, since otherwise the answer was already
    // judged right. The block above was then skipped, so this replaces nothing but the solution
    // path.
    if (r) {
        b.Bewertung = LsgUmrechnungFehlt;
        b.Erklaerung = "\\text{Die Lösung ist zwar mathematisch richtig,}\\\\"
                       "\\text{es wurde aber eine Angabe }{"
                       + Palettenfarbe(0)
                       + (einheit.empty() ? std::string("\\text{ohne Einheit}}\\text{ verlangt.}")
                                          : "\\text{in " + einheit + "}}\\text{ verlangt.}");
    }
    return b;
}

TBeurteilung TAufgabeProzent::Bewerte(std::string_view EingabeText) const
{
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function.
    return quotaro::Bewerte(FLoesung, FLoesungsweg, EingabeText);
}

} // namespace quotaro
