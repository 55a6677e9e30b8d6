#pragma once

#include <span>

namespace quotaro::unicode {

// The tables behind Unicode.h, each in the order its comment names.
struct TBereich {
    char32_t Von, Bis;
    unsigned char Wert;
};
struct TFaltung {
    char32_t Zeichen, Zu;
};
struct TZerlegung {
    char32_t Zeichen;
    char32_t Zu[4]; // the full canonical decomposition, 0 after its end
};
struct TPaar {
    char32_t Erstes, Zweites, Zusammen;
};

// The classes of Unicode.h's TZeichenklasse other than Sonstiges, as its values.
std::span<const TBereich> Klassen();
// Canonical combining classes other than 0.
std::span<const TBereich> Kombinationsklassen();
// The characters of names, as TNamenszeichen (Namenszeichen.generated.cpp,
// written by tools/unicodegen).
std::span<const TBereich> Namenszeichen();
// Simple case folding.
std::span<const TFaltung> Faltungen();
std::span<const TZerlegung> Zerlegungen();
// The primary composites: pairs that compose in normal form C.
std::span<const TPaar> Paare();

} // namespace quotaro::unicode
