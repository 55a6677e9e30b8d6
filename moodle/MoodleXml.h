#pragma once

#include "pruefung/Pruefungscode.h"

#include <string>
#include <vector>

namespace quotaro {

// What goes into a question bank file for Moodle.
struct TMoodleAuftrag {
    TPruefungscode Code;
    // For a code with variants the pupils whose problems go in, cleaned
    // (read with Klassenliste, arbeitsblatt/Klassensatz.h); a code without gives everyone the same and needs none.
    std::vector<std::string> Namen;
    std::string Titel; // the category below "Quotaro"; empty: the code as written
};

// Why the order makes no file (German); empty when it does.
std::string MoodleAuftragFehler(const TMoodleAuftrag& Auftrag);

// The problems as Moodle XML, UTF-8: one category a problem,
// "$course$/Quotaro/<Titel>/Aufgabe n", holding that problem of every name
// (or the code's one problem), each a numerical question (MoodleFrage), so
// that a quiz draws one random question of the category for its slot n.
// Plain text throughout, every text escaped. Assumes MoodleAuftragFehler
// found nothing.
std::string MoodleXml(const TMoodleAuftrag& Auftrag);

} // namespace quotaro
