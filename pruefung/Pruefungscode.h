#pragma once

#include "exercises/Aufgabenartwahl.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quotaro {

inline constexpr int PruefungMinAufgaben = 1;
inline constexpr int PruefungMaxAufgaben = 50;
inline constexpr int PruefungMinSekunden = 10;
inline constexpr int PruefungMaxSekunden = 300;
// The seed has this many bits; a code has room for no more.
inline constexpr int PruefungSaatBits = 37;

// Everything an exam needs, as a teacher's code carries it. No secret: the
// code only fixes the problems, and a result can only be forged by solving them.
struct TPruefungscode {
    TOptionen Optionen;                // the kinds, as the six switches of the options page
    int Anzahl = 10;                   // problems, PruefungMinAufgaben..PruefungMaxAufgaben
    int Sekunden = 0;                  // time per problem: 0 for none, else PruefungMinSekunden..PruefungMaxSekunden
    bool Varianten = false;            // each name gets problems of its own
    std::chrono::year_month_day Tag{}; // the only day on which the exam may be started
    std::uint64_t Saat = 0;            // below 2^PruefungSaatBits

    bool operator==(const TPruefungscode&) const = default;
};

// The first and the last day a code can name.
std::chrono::year_month_day PruefungErsterTag();
std::chrono::year_month_day PruefungLetzterTag();

// Why these fields make no exam (in German, for the teacher); empty when they do.
std::string PruefungscodeFehler(const TPruefungscode& Code);

// The code as it is written on the board: 16 symbols of Crockford's Base32
// in four groups ("EBS5-CB8E-B4KN-NBT2"), the last a check symbol that finds
// any one wrong symbol and any two swapped. Empty when the fields are invalid.
std::string PruefungscodeText(const TPruefungscode& Code);

// A code read from what a pupil or teacher typed, or why it is none.
struct TCodeLesung {
    std::optional<TPruefungscode> Code;
    std::string Fehler; // German, for the person who typed it
};

// Reads a code as people type it: small or capital letters, O for 0, I and
// L for 1, with or without hyphens and blanks between the groups.
TCodeLesung LiesPruefungscode(std::string_view Text);

} // namespace quotaro
