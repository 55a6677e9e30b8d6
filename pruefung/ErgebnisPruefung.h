#pragma once

#include "exercises/Formfehler.h"
#include "pruefung/Pruefungscode.h"
#include "support/Kalender.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quotaro {

// One answer of an exam result, judged again on the problem regenerated from
// code and name.
struct TNachgepruefteAntwort {
    std::string antwort;                   // as the pupil typed it
    bool richtig = false;                  // by the trainer's evaluation
    std::string aufgabe;                   // the problem (formula)
    std::string loesung;                   // what a pupil could type to be right ("12,5 kg")
    std::optional<TFormfehler> formfehler; // the slip that alone made it wrong
    int halbePunkte = 0;                   // what it is worth by the code's marking, in half points
};

// One result found in a text a pupil sent, and whether it is genuine.
struct TGeprueftesErgebnis {
    // Unmoeglich: the checksum matches, but the program cannot have written
    // these contents (more right than total, a wrong percentage, no such day;
    // for an exam also a score the answers do not give, answers that do not
    // fit the code, a start on another day than the code's).
    // AnderePruefung: genuine, but of no exam the teacher expects.
    // Unlesbar: the checksum does not match a text that could not be decoded
    // (DateiText); whether it was changed cannot be told.
    enum Urteil { Echt, Veraendert, Unmoeglich, KeinErgebnis, AnderePruefung, Unlesbar };
    Urteil urteil = KeinErgebnis;
    std::string grund;  // why it is no result text or unreadable, why its contents are impossible or whose exam it is
    int doppeltVon = 0; // the number (from 1) of an earlier result with the same text; 0 for none
    bool pruefungsmodus = false; // the classic exam mode was on; version is without its mark
    std::string version, benutzer, optionen, zeitlimit, start, ende, richtig, gesamt, prozent;
    std::optional<TWandzeit> startZeit, endZeit; // none where the text names no such moment

    // An exam from a teacher's code; code is empty for practice.
    std::string code;
    std::optional<TPruefungscode> pruefung; // the code read, when it is one
    std::optional<std::string> name;        // the pupil's name, when it is written as the program writes it
    int anzahlAntworten = 0;
    // Every answer judged again, in order; empty when they could not be
    // (the checksum or the fields do not fit).
    std::vector<TNachgepruefteAntwort> antworten;
    int nachgeprueftRichtig = -1; // the right answers counted again; -1 when not counted
    // The points of the answers judged again, in half points: a right answer
    // 2, a form slip what the code gives it; -1 when not counted.
    int nachgeprueftHalbePunkte = -1;
    // A genuine exam: the number of an earlier genuine result of it with the
    // same name; 0 for none.
    int nameDoppeltVon = 0;
    // A genuine exam that cannot have been sat as its text says (its problems
    // answered faster than anyone reads them): why, in German; empty when
    // nothing speaks against it. The checksum proves only that the program's
    // rules made the text, not that a pupil sat the exam.
    std::string nichtPlausibel;
};

// The least time a pupil needs to read a problem and type its answer.
inline constexpr std::chrono::seconds PruefungMindestzeitJeAufgabe{2};

// Where some clock in the world was set back (summer time ending) within two
// days of a day: for each change the wall-clock times from .first to
// .second, which that clock showed twice. Knowing it takes the rules of every
// time zone, which the platform has; none given: no clock was set back.
using TRueckstellungen = std::function<std::vector<std::pair<TWandzeit, TWandzeit>>(std::chrono::year_month_day Tag)>;

// Finds every result in the text (UTF-8) and checks its checksum and its contents;
// for an exam it regenerates the problems from code and name and judges
// every answer again. An end before the start is possible only where Uhren
// names a clock set back in between. Line ends may be CR LF, LF or none; blanks before the
// markers, reply quoting ("> ", ">> ") before lines and blanks (any of
// Unicode's, such as U+00A0) or tabs at either end of a line are what mail
// does to a text and are ignored, as is text around the results. A result in
// a stretch DateiText marked as unreadable whose checksum does not match is
// Unlesbar, not Veraendert. Calls jedes for each result in order, so a long
// text needs no list of verdicts. A text without any result gives one
// KeinErgebnis.
// Regenerating draws from a generator of the exam's own and nobody else's.
// With expected codes, a genuine result of practice or of another code is
// AnderePruefung: anyone can make a code, only the teacher knows theirs.
void PruefeErgebnisTexte(std::string_view text, const TRueckstellungen& Uhren,
                         const std::function<void(const TGeprueftesErgebnis&)>& jedes,
                         const std::vector<TPruefungscode>& Erwartet = {});

// The same, as a list.
std::vector<TGeprueftesErgebnis> PruefeErgebnisTexte(std::string_view text, const TRueckstellungen& Uhren,
                                                     const std::vector<TPruefungscode>& Erwartet = {});

// A pupil's text as the teacher may be shown it: control, format (bidi
// overrides, zero widths), surrogate and unassigned characters become U+FFFD,
// so that no text can hide or reorder what is read or steer a terminal.
std::string SichtbarerText(std::string_view text);

// The first n UTF-16 units of a text, as reasons have always quoted it; a
// pair of surrogates cut in half ends in U+FFFD.
std::string TextAnfang(std::string_view text, std::size_t n);

// Half points as German readers write them: "7", "7,5".
std::string PunkteText(int HalbePunkte);

// A moment as German readers write it: "07.03.2024, 09:05:02 Uhr".
std::string DeutscherZeitpunkt(TWandzeit t);

// What a code fixes, in a German phrase for the teacher: "10 Aufgaben, für
// alle dieselben, 30 s pro Aufgabe, gültig am 07.03.2024".
std::string PruefungBeschreibung(const TPruefungscode& Code);

} // namespace quotaro
