#pragma once

#include "lehrer/modell/Ergebnistabelle.h"
#include "pruefung/Pruefungscode.h"

#include <QString>

namespace quotaro {

// The exam's problems as Moodle XML (moodle/MoodleXml.h), the category
// named by the code; for a code with variants the class list, one name a
// line, says whose problems go in. Returns why nothing was written (German,
// the list's line where a name is refused), empty when the file is saved.
QString SpeichereMoodleXml(const TPruefungscode& Code, const QString& Namensdatei, const QString& Datei);

// The grades of the results that count, for Moodle's grade import
// (moodle/MoodleNoten.h); returns why the file could not be written.
QString SpeichereMoodleNoten(const TErgebnistabelle& Tabelle, const QString& Datei);

} // namespace quotaro
