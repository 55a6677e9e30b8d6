#pragma once

#include "support/RandomRing.h"

#include <array>
#include <climits>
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

// The base of every exercise: problem, tip and solution path as formula
// strings, and the verdict of the last answer.
class TAufgabe {
public:
    std::int32_t FLevel;
    std::int32_t FMaxLevel;
    std::string FAufgabenstellung;
    std::string FTipp; // empty: the exercise has no tip
    bool FTippWurdeBenutzt = false;
    std::string FLoesungsweg;
    bool FFlagZeigeLoesungsweg = true;
    TLoesungsbewertung FBewertung = LsgNochNichtBewertet;
    std::int32_t FBenoetigteZeit = INT32_MAX;

    TAufgabe(std::int32_t _Level, std::int32_t _MaxLevel)
        : FLevel(_Level),
          FMaxLevel(_MaxLevel)
    {
    }
    TAufgabe(const TAufgabe&) = delete;
    TAufgabe& operator=(const TAufgabe&) = delete;
    virtual ~TAufgabe() = default;

    std::int32_t Level() const { return FLevel; }
    std::int32_t MaxLevel() const { return FMaxLevel; }
    const std::string& Aufgabenstellung() const { return FAufgabenstellung; }
    const std::string& Tipp() const { return FTipp; }
    const std::string& Loesungsweg() const { return FLoesungsweg; }

    virtual void ErzeugeTippUndLoesungsweg() { FLoesungsweg.clear(); }

    // Index below 0 counts as 0; above 7 folds into 1..7, never back to 0.
    static std::string c(int i);
};

// The exercises of one run, in order. The ring owns them.
class TAufgaben : public TRandomRing<TAufgabe*> {
public:
    TAufgaben()
        : TRandomRing<TAufgabe*>(EOR_STAY)
    {
    }
    TAufgaben(const TAufgaben&) = delete;
    TAufgaben& operator=(const TAufgaben&) = delete;
    ~TAufgaben() override { FreeAllAndClear(); }

    void FreeAllAndClear();
};

} // namespace quotaro
