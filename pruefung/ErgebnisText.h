#pragma once

#include "support/Kalender.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

// Texts here are UTF-8.

// What an exam from a teacher's code adds to a result.
struct TPruefungsangaben {
    std::string Code;                   // as PruefungscodeText writes it
    std::string Name;                   // as the pupil typed it, cleaned with BereinigterName
    std::vector<std::string> Antworten; // each answer as it was judged, in order
};

// The classic exam mode (no code) marks its result after the version:
// "$app=Quotaro2.1/Pruefungsmodus". The six lines stay those of practice, so
// readers from before read it as the practice result it also is; newer ones
// say that exam mode was on.
inline constexpr std::string_view PruefungsmodusZusatz = "/Pruefungsmodus";

// What a shared result says about one run.
struct TErgebnis {
    std::string Version;  // with PruefungsmodusZusatz after a run in the classic exam mode
    std::string Benutzer; // already cleaned with BenutzernameBereinigen
    std::string Optionen; // the letters W G P L H U of the toggles that are on
    bool ZeitlimitAktiv = false;
    int SekundenProAufgabe = 30;
    TWandzeit StartZeit{};
    TWandzeit EndZeit{};
    int AufgabenRichtig = 0;
    int AufgabenGesamt = 0;
    std::optional<TPruefungsangaben> Pruefung; // none for practice
};

// The login name without blanks, "$" and "@", at most 256 UTF-16 units.
std::string BenutzernameBereinigen(std::string_view Login);

// The whole-number percentage of right answers, halves rounded up.
int Prozent(int richtig, int gesamt);

// A value as an exam result carries it: a blank as "_"; "$", "_", "~", other
// blanks, control and invisible characters and bytes that are no UTF-8 as "~"
// and two hex digits per byte. So no answer can forge a marker, and mail,
// which rewraps text at blanks and drops blanks at line ends, leaves it whole.
std::string FeldMaskieren(std::string_view Utf8);
// The value again; nothing when the text is not exactly what FeldMaskieren writes.
std::optional<std::string> FeldDemaskieren(std::string_view Feld);

// The lines of the result text before the checksum, each ending in CR LF:
// five for practice; for an exam also "$exam=" with "$name=", and one
// "$answerN=" per answer.
std::string ErgebnisZeilen(const TErgebnis& e);

// The lines as the checksum reads them: without line ends, and without
// blanks before a marker, so a mail program that rewraps the text does not
// break it.
std::string OhneUmbruch(std::string_view zeilen);

// The checksum of the lines as OhneUmbruch reads them.
std::string Pruefsumme(std::string_view zeilen);

// The complete result text: the lines and "$checksum=" with the digits.
std::string ErgebnisText(const TErgebnis& e);

} // namespace quotaro
