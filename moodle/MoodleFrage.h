#pragma once

#include "exercises/AufgabeProzent.h"
#include "moodle/MoodleZahl.h"
#include "pruefung/Pruefungscode.h"

#include <string>
#include <vector>

namespace quotaro {

// One answer Moodle compares a response with; the first that fits counts.
struct TMoodleAntwort {
    TMoodleZahl Zahl;
    int Anteil = 0;           // percent of the question's grade: 100 right, 0 wrong
    std::string Rueckmeldung; // plain text, shown after the response
};

// A unit Moodle reads after the number: how many of it make the answer's own.
struct TMoodleEinheit {
    std::string Name;
    std::string Faktor;
};

// What Moodle makes of a unit: none is asked; one may be typed and is then
// converted; one must be typed, and a missing or unknown one costs Abzug.
enum class TEinheitenrolle { Keine, Freiwillig, Bewertet };

// A problem as Moodle's numerical question.
struct TMoodleFrage {
    std::string Name;
    std::string Text;                      // the problem as plain text
    std::vector<TMoodleAntwort> Antworten; // the right one first, then the typical mistakes
    std::vector<TMoodleEinheit> Einheiten; // the answer's own first
    TEinheitenrolle Rolle = TEinheitenrolle::Keine;
    std::string Abzug = "0"; // a fraction of the grade with a decimal point; "0" unless Bewertet
};

// The feedback on a period typed with too few places.
inline constexpr const char* ZuWenigStellen = "Rechne genauer: Gib mindestens zwei Nachkommastellen an.";

// The question of one problem. The units are those the trainer takes: the
// answer's unit and its other spellings where it is prescribed, else every
// unit of its quantity, converted; a missing or unknown one costs what the
// code gives a slip of form (the whole point, half of it, nothing). Every value of Fehlerwerte becomes a wrong answer
// with its sentence, but one that counts as right or that two mistakes give
// (the trainer names neither); a period gets one more for its value rounded
// to one place.
TMoodleFrage MoodleFrage(const TAufgabeProzent& Aufgabe, TFormfehlerPunkte Formfehler, std::string Name);

} // namespace quotaro
