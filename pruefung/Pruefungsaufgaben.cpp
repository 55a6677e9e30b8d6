/*
 * Turns an exam code and a typed name into the same problems on every run, and decides which names
 * an exam accepts. Each use of a name starts from one cleaning step, so checking, display and
 * seeding agree on blanks and composed letters. The folded name and the code's seed pass through
 * two fixed hashes into a generator that belongs to the call. Another function writes a problem's
 * solution in a form a person could type.
 */
#include "pruefung/Pruefungsaufgaben.h"

#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "support/Unicode.h"
#include "support/Utf8.h"
#include "support/Zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quotaro {

// Unsigned arithmetic wraps modulo 2^64, so the overflow is defined. Each step can be undone, so
// different inputs give different results. The constants and shifts fix both the problems of a
// code and the mask on its settings: changing one breaks codes already handed out.
std::uint64_t SplitMix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t Fnv1a64(std::string_view Bytes)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : Bytes) {
        // Without the cast a UTF-8 byte such as 0xC3 would be negative where char is signed and
        // would change the upper bits of the hash too.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

namespace {

// Composed, without blanks at either end, each run of blanks inside one space.
std::u32string bereinigt(std::string_view name)
{
    std::u32string aus;
    bool blank = false;
    for (const char32_t c : NormalformC(DecodeUtf8Replacing(name))) {
        if (IstLeerraum(c)) {
            // A blank is only remembered here and written before the next visible character.
            // Leading blanks leave the flag false, and trailing ones find no character to follow,
            // so neither reaches the result.
            blank = !aus.empty();
            continue;
        }
        if (blank)
            aus += U' ';
        blank = false;
        aus += c;
    }
    return aus;
}

} // namespace

std::string BereinigterName(std::string_view Name) { return EncodeUtf8(bereinigt(Name)); }

std::string NormalisierterName(std::string_view Name)
{
    std::u32string name = bereinigt(Name);
    // Folding works on the composed form, so a letter typed with a separate accent folds like the
    // ready-made one.
    for (char32_t& c : name)
        c = Gefaltet(c);
    return EncodeUtf8(name);
}

namespace {

// Hyphens and apostrophes as keyboards type them: "Müller-Lüdenscheidt",
// "O'Brien", "D’Angelo".
bool IstNamenszeichensetzung(char32_t c)
{
    return c == U'-' || c == U'\u2010' || c == U'\u2011' || c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

std::string_view Schriftname(TNamenszeichen s)
{
    switch (s) {
    case TNamenszeichen::Griechisch:
        return "griechische";
    case TNamenszeichen::Kyrillisch:
        return "kyrillische";
    default:
        return "lateinische";
    }
}

// "„7“ (U+0037)": the number too, since the character may print as nothing.
std::string ZeichenUndNummer(char32_t c)
{
    // Eight hex digits hold any 32-bit value, so the conversion cannot run out of room. It writes
    // no terminator, hence the string built from the range.
    char hex[8];
    const auto [ende, _] = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(c), 16);
    std::string nummer(hex, ende);
    std::transform(nummer.begin(), nummer.end(), nummer.begin(), [](char z) { return z >= 'a' ? z - 'a' + 'A' : z; });
    // Pads to four digits: "37" becomes "0037", while "1F600" stays as it is.
    nummer.insert(0, nummer.size() < 4 ? 4 - nummer.size() : 0, '0');
    return "„" + EncodeUtf8(std::u32string(1, c)) + "“ (U+" + nummer + ")";
}

} // namespace

std::string NamensFehler(std::string_view Name)
{
    // The rules apply to the cleaned name, so surplus blanks do not count towards the length and a
    // name of blanks alone is empty.
    const std::u32string name = bereinigt(Name);
    if (name.empty())
        return "Bitte gib deinen Namen ein.";
    if (name.size() > PruefungMaxNamenslaenge)
        return "Der Name ist zu lang: höchstens " + GanzzahlText(PruefungMaxNamenslaenge) + " Zeichen.";
    // Letters that look alike in two scripts ("A" and the Cyrillic "А") would
    // make two pupils of one; so would characters that show nothing.
    TNamenszeichen schrift = TNamenszeichen::Fremd;
    // The kind of the last character that was no accent; Fremd at the start, so a name cannot
    // begin with an accent.
    TNamenszeichen vorher = TNamenszeichen::Fremd;
    for (const char32_t c : name) {
        const TNamenszeichen art = Namenszeichen(c);
        if (art == TNamenszeichen::Unsichtbar
            || (Zeichenklasse(c) != TZeichenklasse::Sonstiges && Zeichenklasse(c) != TZeichenklasse::Trennraum))
            return "Der Name enthält ein unsichtbares oder unbekanntes Zeichen.";
        if (art == TNamenszeichen::Akzent) {
            if (vorher == TNamenszeichen::Fremd)
                return "Der Name enthält einen Akzent ohne Buchstaben davor.";
            // The kind before stays as it was, so one letter may carry several accents.
            continue;
        }
        vorher = art;
        if (c == U' ' || IstNamenszeichensetzung(c))
            continue;
        if (art == TNamenszeichen::Fremd)
            return "Das Zeichen " + ZeichenUndNummer(c)
                   + " gehört nicht in einen Namen: erlaubt sind Buchstaben, Leerzeichen, Bindestriche und Apostrophe.";
        // The first letter sets the script and each later one must match it. Blanks, hyphens and
        // apostrophes have left the loop body before this point and belong to no script.
        if (schrift != TNamenszeichen::Fremd && art != schrift)
            return "Der Name mischt " + std::string(Schriftname(schrift)) + " und " + std::string(Schriftname(art))
                   + " Buchstaben, die gleich aussehen können. Bitte tippe ihn in einer Schrift.";
        schrift = art;
    }
    // Still unset when no letter came: "-'" passes the loop and is refused here.
    if (schrift == TNamenszeichen::Fremd)
        return "Der Name braucht mindestens einen Buchstaben.";
    return {};
}

std::uint64_t AufgabenSaat(const TPruefungscode& Code, std::string_view Name)
{
    // Without variants the name plays no part, so everyone gets the same problems.
    if (!Code.Varianten)
        return SplitMix64(Code.Saat);
    return SplitMix64(Code.Saat ^ Fnv1a64(NormalisierterName(Name)));
}

TPruefungsaufgaben ErzeugePruefungsaufgaben(const TPruefungscode& Code, std::string_view Name)
{
    // The order of draws is part of the result: the ring is built first, then each problem's kind
    // is taken before the problem is constructed. An extra or moved draw would change the problems
    // of existing codes.
    TAufgabenzufall z(AufgabenSaat(Code, Name));
    TRandomRing<TAufgabenartProzent> arten(EOR_PERMUTE, 0);
    BaueAufgabenartRing(z.Zufall, arten, Code.Optionen);
    TPruefungsaufgaben aufgaben;
    for (int i = 0; i < Code.Anzahl; ++i)
        aufgaben.emplace_back(z, arten.get(z.Zufall));
    return aufgaben;
}

std::string GetippteLoesung(const TAufgabeProzent& Aufgabe)
{
    const double v = Aufgabe.LoesungZahl();
    std::string zahl = Allgemein(v);
    // The smallest denominator that makes the value whole; one with a prime
    // factor other than 2 and 5 has no finite decimal, so a mixed number.
    for (int nenner = 2; nenner <= 12; ++nenner) {
        const double n = v * nenner;
        // Rounding error grows with the value, so the tolerance does too. For 33 1/3, times 2 is
        // no whole number, but times 3 gives 100 within it.
        if (std::fabs(n - std::round(n)) > 1e-9 * std::max(1.0, std::fabs(n)))
            continue;
        int rest = nenner;
        while (rest % 2 == 0)
            rest /= 2;
        while (rest % 5 == 0)
            rest /= 5;
        // A finite decimal keeps the text set at the start: 12.5 stops at denominator 2. So does a
        // whole number.
        if (rest == 1)
            break;
        // For 100 thirds, ganz is 33 and the remainder 1, giving "33 1/3"; below one the whole
        // part is left out. The smallest fitting denominator was taken, so the fraction is already
        // in lowest terms.
        const auto zaehler = static_cast<long long>(std::llround(n));
        const long long ganz = zaehler / nenner;
        const std::string bruch = GanzzahlText(zaehler % nenner) + "/" + GanzzahlText(nenner);
        zahl = ganz > 0 ? GanzzahlText(ganz) + " " + bruch : bruch;
        break;
    }
    return Aufgabe.LoesungEinheit().empty() ? zahl : zahl + " " + Aufgabe.LoesungEinheit();
}

} // namespace quotaro
