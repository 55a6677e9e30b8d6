/*
 * Maps percent exercise kinds between code and text, and turns a meta kind into a concrete one by
 * drawing from shuffled rings. ErneuereAufgabenartringe fills the rings held in the
 * TAufgabenzufall, one for each code from 18 to 35, and has to run before
 * KonkretisiereMetaAufgabenart draws from them. The codes are computed from the numeric layout of
 * the enumeration, six kinds to a family.
 */
#include "exercises/AufgabenartenProzent.h"

#include "exercises/ProzentPools.h"

#include <array>
#include <charconv>

namespace quotaro {
namespace {

// Indexed by the code, so the order has to be that of the enumeration.
constexpr std::array<std::string_view, AnzahlAufgabenarten> Namen = {
    "aaFindeW0",    "aaFindeW1",    "aaFindeW0a",   "aaFindeW0u",    "aaFindeW1a",    "aaFindeW1u",
    "aaFindeG0",    "aaFindeG1",    "aaFindeG0a",   "aaFindeG0u",    "aaFindeG1a",    "aaFindeG1u",
    "aaFindeP0",    "aaFindeP1",    "aaFindeP0a",   "aaFindeP0u",    "aaFindeP1a",    "aaFindeP1u",
    "aaFindeW01",   "aaFindeW0au",  "aaFindeW1au",  "aaFindeG01",    "aaFindeG0au",   "aaFindeG1au",
    "aaFindeP01",   "aaFindeP0au",  "aaFindeP1au",  "aaFindeW0dau",  "aaFindeW1dau",  "aaFindeG0dau",
    "aaFindeG1dau", "aaFindeP0dau", "aaFindeP1dau", "aaFindeW01dau", "aaFindeG01dau", "aaFindeP01dau",
};

TAufgabenartProzent art(int code) { return static_cast<TAufgabenartProzent>(code); }

TAufgabenartring& ringFuer(TAufgabenzufall& z, TAufgabenartProzent meta)
{
    // meta has to lie in 18 to 35: code 18 gives ring 0, code 35 ring 17.
    return z.Pools.Aufgabenartringe[static_cast<std::size_t>(meta - aaFindeW01)];
}

} // namespace

std::string_view AufgabenartName(TAufgabenartProzent a) { return a < Namen.size() ? Namen[a] : std::string_view("?"); }

std::optional<TAufgabenartProzent> AufgabenartVonText(std::string_view s)
{
    for (std::size_t i = 0; i < Namen.size(); ++i)
        if (Namen[i] == s)
            return art(static_cast<int>(i));
    int code = -1;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), code);
    // The whole text has to be a number in range: "7x" stops before the end, "36" is too large.
    if (!s.empty() && ec == std::errc() && end == s.data() + s.size() && code >= 0 && code < AnzahlAufgabenarten)
        return art(code);
    return std::nullopt;
}

void ErneuereAufgabenartringe(TAufgabenzufall& Z)
{
    // Two concrete kinds each: ring n holds 2n and 2n + 1.
    for (int n = 0; n <= 8; ++n) {
        auto& ring = ringFuer(Z, art(aaFindeW01 + n));
        ring.clear();
        ring.add(art(2 * n)).add(art(2 * n + 1));
        ring.permute(Z.Zufall);
    }
    // A run's first draw of a dau kind is a to or by kind; the plain kind
    // comes second or third.
    for (int i = 0; i < 6; ++i) {
        // For i = 3 familie is 6 and seite is 1: the ring gets 10 and 11 first, then 7.
        const int familie = 6 * (i / 2);
        const int seite = i % 2;
        auto& ring = ringFuer(Z, art(aaFindeW0dau + i));
        ring.clear();
        ring.add(art(familie + 2 + 2 * seite)).add(art(familie + 3 + 2 * seite));
        ring.permute(Z.Zufall);
        ring.add(art(familie + seite));
        ring.permute(Z.Zufall, 1, 2);
    }
    for (int j = 0; j < 3; ++j) {
        // These rings hold meta kinds themselves: j = 1 fills the ring of code 34 with 29 and 30.
        auto& ring = ringFuer(Z, art(aaFindeW01dau + j));
        ring.clear();
        ring.add(art(aaFindeW0dau + 2 * j)).add(art(aaFindeW1dau + 2 * j));
        ring.permute(Z.Zufall);
    }
}

void KonkretisiereMetaAufgabenart(TAufgabenzufall& Z, TAufgabenartProzent& Aufgabenart)
{
    // The order matters: 34 first becomes 29 or 30, which the second step then makes concrete.
    if (Aufgabenart >= aaFindeW01dau && Aufgabenart <= aaFindeP01dau)
        Aufgabenart = ringFuer(Z, Aufgabenart).get(Z.Zufall);
    if (Aufgabenart >= aaFindeW01 && Aufgabenart <= aaFindeP1dau)
        Aufgabenart = ringFuer(Z, Aufgabenart).get(Z.Zufall);
}

} // namespace quotaro
