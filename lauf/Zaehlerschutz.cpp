/*
 * Turns a counter value into a SHA-256 digest and checks a value by computing its digest again.
 */
#include "lauf/Zaehlerschutz.h"

#include "support/Sha256.h"
#include "support/Zahltext.h"

namespace quotaro {

std::string ZaehlerHash(int Wert) { return Sha256Hex("Quotaro-Zaehler:" + GanzzahlText(Wert)); }

bool ZaehlerUnveraendert(int Wert, const std::string& Hash) { return ZaehlerHash(Wert) == Hash; }

} // namespace quotaro
