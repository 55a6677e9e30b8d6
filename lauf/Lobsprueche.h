#pragma once

#include <array>
#include <string_view>

namespace quotaro {

inline constexpr int AnzahlLobsprueche = 241;

// The praise phrases shown after a right answer, indexed 0..240; each ends with "!".
extern const std::array<std::string_view, AnzahlLobsprueche> Lobsprueche;

// Whether the phrase is fit for a classroom ("Lob: schlicht"): all but the
// slang that parents and teachers object to ("geil" in every form, "Heiß!").
bool FuerDenUnterricht(int Index);

} // namespace quotaro
