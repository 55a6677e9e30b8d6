#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// What the checks of names and answers need to know of a character: the
// classes of characters one cannot see or that are not characters at all.
enum class TZeichenklasse : unsigned char {
    Sonstiges,
    Trennraum,     // a blank, line or paragraph separator (Zs, Zl, Zp)
    Steuerzeichen, // Cc
    Formatzeichen, // Cf: bidi controls, zero widths
    Surrogat,      // Cs
    Privat,        // Co
    Unbelegt,      // Cn: no character yet
};
TZeichenklasse Zeichenklasse(char32_t c);

// A blank of any script, a separator, tab to carriage return or U+0085.
bool IstLeerraum(char32_t c);

// What a character can be in a pupil's name: a letter of one of the three
// scripts a name is taken in, a mark that goes on a letter, a character that
// shows nothing, or something else (a digit, a sign, another script).
enum class TNamenszeichen : unsigned char {
    Fremd,
    Lateinisch,
    Griechisch,
    Kyrillisch,
    Akzent,
    Unsichtbar,
};
TNamenszeichen Namenszeichen(char32_t c);

// Simple case folding: "Ä" and "ä" fold alike, "ß" stays.
char32_t Gefaltet(char32_t c);

// The canonical composition (normal form C), so a name typed with a
// combining mark is the same name as one typed with the composed letter.
std::u32string NormalformC(std::u32string_view Text);

} // namespace quotaro
