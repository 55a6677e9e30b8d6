#pragma once

#include "support/RandomRing.h"

#include <string>
#include <string_view>

namespace quotaro {

// The praise after a right answer: the phrase in the praise colour at 1.6
// times the point size of the solution view's font (16 pt there, so 26).
std::string LobString(std::string_view Lobspruch, int Punktgroesse);

// The praise ring: every phrase index once, shuffled; it reshuffles at its
// end with avoiding length 0, so each pass of 241 draws shows every phrase once.
TRandomRingInt ErzeugeLobspruchRing(TZufall& Zufall);

// The praise string for the ring's next phrase; a new pass shuffles with Zufall.
std::string NaechsterLobString(TZufall& Zufall, TRandomRingInt& Ring, int Punktgroesse);

} // namespace quotaro
