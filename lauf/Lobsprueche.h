#pragma once

#include <array>
#include <string_view>

namespace quotaro {

inline constexpr int AnzahlLobsprueche = 241;

// The praise phrases shown after a right answer, indexed 0..240; each ends with "!".
extern const std::array<std::string_view, AnzahlLobsprueche> Lobsprueche;

} // namespace quotaro
