#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

// The names of a class as a teacher keeps them in a text file.
struct TNamensliste {
    std::vector<std::string> Namen; // cleaned, in the file's order
    std::string Fehler;             // German, with the line; empty when every name can stand in an exam
};

// One name a line (UTF-8, LF or CR LF); blank lines are skipped. A name that
// NamensFehler refuses, or one that stands twice as it counts for variants,
// is an error that names its line.
TNamensliste LiesNamensliste(std::string_view Inhalt);

} // namespace quotaro
