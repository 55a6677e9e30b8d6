#pragma once

#include <string>

namespace quotaro {

// The score counters are kept together with a keyed digest of their value,
// so a counter changed from outside the program no longer matches it.
std::string ZaehlerHash(int Wert);
bool ZaehlerUnveraendert(int Wert, const std::string& Hash);

} // namespace quotaro
