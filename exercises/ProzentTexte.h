#pragma once

#include "Zahltext.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace quotaro {

class TAufgabeProzent;

// Joins the pieces of a text template. The pieces of a braced list are
// evaluated left to right, so synonym pickers draw in template order.
inline std::string Verkette(std::initializer_list<std::string_view> Teile)
{
    std::string s;
    for (auto t : Teile)
        s += t;
    return s;
}

inline std::string Zahl(long long x) { return GanzzahlText(x); }

// The straight double quote, for texts that quote a word.
inline constexpr std::string_view Anfuehrungszeichen = "\"";

// The problem text of the drawn template (without the closing strut), and
// tip and solution path, of each family.
std::string ProzentwertAufgabenstellung(TAufgabeProzent& a);
void ProzentwertTippUndLoesungsweg(TAufgabeProzent& a);
std::string GrundwertAufgabenstellung(TAufgabeProzent& a);
void GrundwertTippUndLoesungsweg(TAufgabeProzent& a);
std::string ProzentsatzAufgabenstellung(TAufgabeProzent& a);
void ProzentsatzTippUndLoesungsweg(TAufgabeProzent& a);

} // namespace quotaro
