#pragma once

#include <string_view>

namespace quotaro {

// Every program ends with this status when its standard output could not be
// written (a full disk, a reader that has gone), quotaro-cli as well.
inline constexpr int AusgabeFehlerStatus = 3;

// Writes a text of the command line (help, version) to standard output; a
// reader that has gone makes it fail rather than end the program by signal.
void Ausgeben(std::string_view Text);

// What a program ends with: Status, unless anything written to standard
// output failed; then a line on standard error names the program, and the
// status is AusgabeFehlerStatus.
int Endstatus(std::string_view Programm, int Status);

} // namespace quotaro
