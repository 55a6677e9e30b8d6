#pragma once

#include <string>

namespace quotaro {
class EParseTexString;
class TTexParser;
} // namespace quotaro

namespace quotaro::cli {

// The JSON line of an error in a formula, as every command that reads one
// prints it on stdout: message, position and length of the offending stretch.
std::string FormelfehlerJson(const EParseTexString& e);

// Parses text into formel. On an error in the formula prints its JSON line
// and returns false, so that the command can end with exit status 1.
bool LiesFormel(TTexParser& formel, const std::string& text);

} // namespace quotaro::cli
