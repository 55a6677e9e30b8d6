/*
 * Classifies and folds single characters and brings text to Unicode normal form C. The lookups
 * bisect tables, which relies on these being sorted by character or range start. NormalformC works
 * in three passes that need this order: zerlege takes characters apart, marks are sorted by class,
 * and zusammen joins what it can.
 */
#include "support/Unicode.h"

#include "support/Unicodetabellen.h"

#include <algorithm>

namespace quotaro {
namespace {

using namespace unicode;

// Hangul syllables decompose and compose by rule, not by table.
constexpr char32_t SilbeAnfang = 0xAC00, AnlautAnfang = 0x1100, VokalAnfang = 0x1161, AuslautAnfang = 0x11A7;
constexpr char32_t Anlaute = 19, Vokale = 21, Auslaute = 28, Silben = Anlaute * Vokale * Auslaute;

const TBereich* bereich(std::span<const TBereich> tabelle, char32_t c)
{
    // This finds the first range that starts after c, so only the one before it can hold c; the
    // test on Bis catches gaps between ranges.
    const auto b =
        std::upper_bound(tabelle.begin(), tabelle.end(), c, [](char32_t z, const TBereich& r) { return z < r.Von; });
    return b != tabelle.begin() && c <= std::prev(b)->Bis ? &*std::prev(b) : nullptr;
}

int kombinationsklasse(char32_t c)
{
    const TBereich* b = bereich(Kombinationsklassen(), c);
    // Characters in no range count as starters, class 0.
    return b ? b->Wert : 0;
}

void zerlege(char32_t c, std::u32string& aus)
{
    if (c >= SilbeAnfang && c < SilbeAnfang + Silben) {
        // U+D55C has i = 10588, which gives U+1112 (18), U+1161 (0) and U+11AB (4). A last
        // remainder of 0 means no final consonant.
        const char32_t i = c - SilbeAnfang;
        aus += static_cast<char32_t>(AnlautAnfang + i / (Vokale * Auslaute));
        aus += static_cast<char32_t>(VokalAnfang + i % (Vokale * Auslaute) / Auslaute);
        if (i % Auslaute != 0)
            aus += AuslautAnfang + i % Auslaute;
        return;
    }
    const auto tabelle = Zerlegungen();
    const auto z = std::lower_bound(tabelle.begin(), tabelle.end(), c,
                                    [](const TZerlegung& e, char32_t x) { return e.Zeichen < x; });
    if (z == tabelle.end() || z->Zeichen != c) {
        aus += c;
        return;
    }
    // Zeros fill unused places. The parts are not looked up again, so an entry has to hold the
    // full decomposition.
    for (const char32_t teil : z->Zu)
        if (teil != 0)
            aus += teil;
}

// The primary composite of the two, or 0.
char32_t zusammen(char32_t a, char32_t b)
{
    if (a >= AnlautAnfang && a < AnlautAnfang + Anlaute && b >= VokalAnfang && b < VokalAnfang + Vokale)
        return SilbeAnfang + ((a - AnlautAnfang) * Vokale + (b - VokalAnfang)) * Auslaute;
    // Only a syllable without a final consonant can take one, and AuslautAnfang itself stands for
    // none. U+1112 and U+1161 first give U+D558, then U+11AB makes it U+D55C.
    if (a >= SilbeAnfang && a < SilbeAnfang + Silben && (a - SilbeAnfang) % Auslaute == 0 && b > AuslautAnfang
        && b < AuslautAnfang + Auslaute)
        return a + (b - AuslautAnfang);
    const auto tabelle = Paare();
    const auto p = std::lower_bound(tabelle.begin(), tabelle.end(), std::pair{a, b}, [](const TPaar& e, auto x) {
        return std::pair{e.Erstes, e.Zweites} < x;
    });
    return p != tabelle.end() && p->Erstes == a && p->Zweites == b ? p->Zusammen : 0;
}

} // namespace

TZeichenklasse Zeichenklasse(char32_t c)
{
    if (c > 0x10FFFF)
        return TZeichenklasse::Unbelegt;
    const TBereich* b = bereich(Klassen(), c);
    return b ? static_cast<TZeichenklasse>(b->Wert) : TZeichenklasse::Sonstiges;
}

bool IstLeerraum(char32_t c)
{
    // Tab to carriage return and U+0085 are control characters in Unicode, not separators, so they
    // are tested by number.
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || Zeichenklasse(c) == TZeichenklasse::Trennraum;
}

TNamenszeichen Namenszeichen(char32_t c)
{
    const TBereich* b = bereich(unicode::Namenszeichen(), c);
    return b ? static_cast<TNamenszeichen>(b->Wert) : TNamenszeichen::Fremd;
}

char32_t Gefaltet(char32_t c)
{
    const auto tabelle = Faltungen();
    const auto f = std::lower_bound(tabelle.begin(), tabelle.end(), c,
                                    [](const TFaltung& e, char32_t x) { return e.Zeichen < x; });
    // A character without an entry folds to itself.
    return f != tabelle.end() && f->Zeichen == c ? f->Zu : c;
}

std::u32string NormalformC(std::u32string_view Text)
{
    std::u32string zerlegt;
    for (const char32_t c : Text)
        zerlege(c, zerlegt);
    // Marks that follow one another go in the order of their classes.
    for (std::size_t i = 1; i < zerlegt.size(); ++i)
        for (std::size_t k = i; k > 0; --k) {
            const int vorher = kombinationsklasse(zerlegt[k - 1]), jetzt = kombinationsklasse(zerlegt[k]);
            // Starters stay put and no mark passes them; marks of equal class keep their order.
            // After an a, U+0301 (230) and U+0323 (220) change places.
            if (jetzt == 0 || vorher <= jetzt)
                break;
            std::swap(zerlegt[k - 1], zerlegt[k]);
        }
    // Each mark joins the last starter unless a mark of its class or a
    // starter stands between them.
    std::u32string aus;
    // npos until the first starter, so marks that open the text are copied unjoined.
    std::size_t basis = std::u32string::npos;
    int zuletzt = -1; // the class of the last character kept after the starter; -1 for none
    for (const char32_t c : zerlegt) {
        const int klasse = kombinationsklasse(c);
        if (basis != std::u32string::npos && (zuletzt < 0 || zuletzt < klasse))
            if (const char32_t z = zusammen(aus[basis], c); z != 0) {
                // zuletzt stays as it was, because a merged character does not stand between the
                // starter and what follows.
                aus[basis] = z;
                continue;
            }
        if (klasse == 0) {
            basis = aus.size();
            zuletzt = -1;
        } else {
            zuletzt = klasse;
        }
        aus += c;
    }
    return aus;
}

} // namespace quotaro
