#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quotaro {

// What a percent exercise asks for. W, G, P: percentage value, base value or
// rate is sought; 0/1: rate below/above 100 %; a/u: the base value is changed
// to/by a rate. Codes 18..35 are meta kinds that stand for a random choice.
enum TAufgabenartProzent : std::uint8_t {
    aaFindeW0,
    aaFindeW1,
    aaFindeW0a,
    aaFindeW0u,
    aaFindeW1a,
    aaFindeW1u,
    aaFindeG0,
    aaFindeG1,
    aaFindeG0a,
    aaFindeG0u,
    aaFindeG1a,
    aaFindeG1u,
    aaFindeP0,
    aaFindeP1,
    aaFindeP0a,
    aaFindeP0u,
    aaFindeP1a,
    aaFindeP1u,
    aaFindeW01,
    aaFindeW0au,
    aaFindeW1au,
    aaFindeG01,
    aaFindeG0au,
    aaFindeG1au,
    aaFindeP01,
    aaFindeP0au,
    aaFindeP1au,
    aaFindeW0dau,
    aaFindeW1dau,
    aaFindeG0dau,
    aaFindeG1dau,
    aaFindeP0dau,
    aaFindeP1dau,
    aaFindeW01dau,
    aaFindeG01dau,
    aaFindeP01dau,
};

inline constexpr int AnzahlAufgabenarten = 36;
inline constexpr int AnzahlKonkreterAufgabenarten = 18;

// The enumerator's name ("aaFindeW0"); "?" outside the enumeration.
std::string_view AufgabenartName(TAufgabenartProzent a);
// The kind of that name, or of that code "0".."35".
std::optional<TAufgabenartProzent> AufgabenartVonText(std::string_view s);

// Which quantity a concrete kind seeks.
enum TFamilie { fmW, fmG, fmP };

inline bool IstKonkret(TAufgabenartProzent a) { return a < AnzahlKonkreterAufgabenarten; }
inline TFamilie Familie(TAufgabenartProzent a) { return static_cast<TFamilie>(a / 6); }
// 0 plain below, 1 plain above, 2 reduce to, 3 reduce by, 4 increase to, 5 increase by.
inline int Versatz(TAufgabenartProzent a) { return a % 6; }
inline bool IstUnter100(TAufgabenartProzent a) { return Versatz(a) == 0 || Versatz(a) == 2 || Versatz(a) == 3; }
inline bool IstSchlicht(TAufgabenartProzent a) { return Versatz(a) <= 1; }
inline bool IstAufArt(TAufgabenartProzent a) { return Versatz(a) == 2 || Versatz(a) == 4; }
inline bool IstUmArt(TAufgabenartProzent a) { return Versatz(a) == 3 || Versatz(a) == 5; }

struct TAufgabenzufall;

// Refills the eighteen kind rings of Z; a run starts with it.
void ErneuereAufgabenartringe(TAufgabenzufall& Z);
// Replaces a meta kind by a concrete kind drawn from the kind rings of Z; a
// concrete kind stays and draws nothing.
void KonkretisiereMetaAufgabenart(TAufgabenzufall& Z, TAufgabenartProzent& Aufgabenart);

} // namespace quotaro
