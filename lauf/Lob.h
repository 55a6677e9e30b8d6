#pragma once

#include "support/RandomRing.h"

#include <string_view>

namespace quotaro {

// The praise ring: every phrase index once, shuffled; it reshuffles at its
// end with avoiding length 0, so each pass of 241 draws shows every phrase once.
TRandomRingInt ErzeugeLobspruchRing(TZufall& Zufall);

// The ring's next phrase; a new pass shuffles with Zufall.
std::string_view NaechsterLobspruch(TZufall& Zufall, TRandomRingInt& Ring);

} // namespace quotaro
