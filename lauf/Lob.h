#pragma once

#include "support/RandomRing.h"

#include <string_view>

namespace quotaro {

// The praise ring: every phrase index once, shuffled; it reshuffles at its
// end with avoiding length 0, so each pass of 241 draws shows every phrase once.
TRandomRingInt ErzeugeLobspruchRing(TZufall& Zufall);

// Which phrases praise a right answer: all of them, or those fit for a
// classroom (FuerDenUnterricht).
enum class TLobart { Alle, Schlicht };

// The ring's next phrase of the kind; a new pass shuffles with Zufall.
std::string_view NaechsterLobspruch(TZufall& Zufall, TRandomRingInt& Ring, TLobart Art = TLobart::Alle);

} // namespace quotaro
