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
// The seed has this many bits; a code has room for no more. A code that
// also carries feedback, marking and the lesson (format 1) keeps fewer bits
// of seed for them.
inline constexpr int PruefungSaatBits = 37;
inline constexpr int PruefungSaatBitsMitStunde = 22;

// What a pupil is told after each answer of an exam.
enum class TRueckmeldung : unsigned char {
    Voll,       // the verdict and the worked solution
    NurUrteil,  // right or wrong, nothing more
    ErstAmEnde, // nothing until the summary, which shows each answer beside the right one
};

// What an answer that is right but for its form (the unit missing or
// misspelt, a decimal point, digit grouping) is worth.
enum class TFormfehlerPunkte : unsigned char { Keiner = 0, Halber = 1, Ganzer = 2 }; // its value in half points

// The lesson an exam belongs to, in quarter hours.
inline constexpr int PruefungStundeSchritt = 15;       // minutes
inline constexpr int PruefungStundeMaxDauer = 15 * 15; // minutes

// Everything an exam needs, as a teacher's code carries it. No secret: the
// code only fixes the problems and the rules of the exam.
struct TPruefungscode {
    TOptionen Optionen;                // the kinds, as the six switches of the options page
    int Anzahl = 10;                   // problems, PruefungMinAufgaben..PruefungMaxAufgaben
    int Sekunden = 0;                  // time per problem: 0 for none, else PruefungMinSekunden..PruefungMaxSekunden
    bool Varianten = false;            // each name gets problems of its own
    std::chrono::year_month_day Tag{}; // the only day on which the exam may be started
    std::uint64_t Saat = 0;            // below 2^PruefungSaatBits (2^PruefungSaatBitsMitStunde in format 1)
    // Format 0 codes, the first ones, carry none of what follows: full
    // feedback, no points for a form slip, the whole day.
    int Format = 0;
    TRueckmeldung Rueckmeldung = TRueckmeldung::Voll;
    TFormfehlerPunkte Formfehler = TFormfehlerPunkte::Keiner;
    int StundeBeginn = 0; // minutes after midnight, a multiple of PruefungStundeSchritt
    int StundeDauer = 0;  // minutes, a multiple of PruefungStundeSchritt up to PruefungStundeMaxDauer; 0: the whole day

    bool operator==(const TPruefungscode&) const = default;
};

// Whether a moment of the code's day lies in its lesson (always, for a code
// of the whole day); the lesson's end counts in.
bool InDerStunde(const TPruefungscode& Code, std::chrono::minutes NachMitternacht);
// "08:00–08:45 Uhr"; empty for a code of the whole day.
std::string StundeText(const TPruefungscode& Code);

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
