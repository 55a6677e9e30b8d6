#pragma once

#include "pruefung/ErgebnisPruefung.h"

#include <string>
#include <vector>

namespace quotaro {

// The grades for Moodle's grade import (CSV): the column "Benutzername",
// the login the result names, to be mapped to Moodle's field username; then
// one column a grade item, that is an exam, headed by its code as written;
// the points with a decimal point ("7.5"), empty where a pupil has no result
// of that exam. UTF-8 without byte order mark, commas, LF. Only exams with a
// login and counted points go in (practice has none); of two results of one
// login and exam the first. The caller passes only results that count.
std::string MoodleNotenCsv(const std::vector<TGeprueftesErgebnis>& Ergebnisse);

} // namespace quotaro
