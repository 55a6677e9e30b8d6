#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quotaro {

// The verdict of an answer, stored in one byte (codes 0..17).
enum TLoesungsbewertung : std::uint8_t {
    LsgNochNichtBewertet,
    LsgLeereEingabe,
    LsgLeererZaehler,
    LsgLeererNenner,
    LsgUnerwartetesZeichenInZaehler,
    LsgUnerwartetesZeichenInNenner,
    LsgZeitAbgelaufen,
    LsgRichtig,
    LsgDivisionDurchNull,
    LsgFalsch,
    LsgEinheitFehlt,
    LsgFalscheEinheit,
    LsgLeerzeichenFehlt,
    LsgLeerzeichenZuViel,
    LsgUnvollstaendig,
    LsgUmrechnungFehlt,
    LsgNichtFertigGekuerzt,
    LsgRechtschreibfehler,
};

// The enumerator's name ("LsgRichtig"); "?" for a value outside the enumeration.
std::string_view LoesungsbewertungName(TLoesungsbewertung b);

// The colour commands from which all exercise texts take their colours; the
// presentation layer holds them to the window's background
// (darstellung/Farben.h).
inline constexpr std::array<std::string_view, 8> Farbpalette = {
    "\\color[RGB]{90,255,0}",   "\\color[RGB]{113,205,255}", "\\color[RGB]{255,163,255}", "\\color[RGB]{255,210,0}",
    "\\color[RGB]{255,180,73}", "\\color[RGB]{170,225,0}",   "\\color[RGB]{199,186,255}", "\\color[RGB]{130,255,255}",
};

inline constexpr std::string_view FarbeGrau = "\\color[RGB]{195,195,195}";
inline constexpr std::string_view TexGleich = "\\quad=\\quad";
inline constexpr std::string_view TexMal = "\\;\\;\\cdot\\;\\;";
inline constexpr std::string_view TexGeteilt = "\\;\\;:\\;\\;";
inline constexpr std::string_view TexPlus = "\\;\\;+\\;\\;";
inline constexpr std::string_view TexMinus = "\\;\\;-\\;\\;";
// Invisible, zero width, as high as a descender and the euro sign.
inline constexpr std::string_view TexZeilenStrut = "{\\color{nowidth}\\text{g€}}";
// An invisible empty fraction: gives a line the height of a fraction.
inline constexpr std::string_view TexBruchStrut = "{\\color{none}\\frac{ }{ }}";

// The palette's colour command for a colour role of the texts. Below 0
// counts as 0; above 7 folds into 1..7, never back to 0.
std::string Palettenfarbe(int i);

} // namespace quotaro
