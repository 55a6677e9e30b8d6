#pragma once

#include <chrono>
#include <utility>
#include <vector>

namespace quotaro {

// Where some clock in the world was set back (summer time ending) within two
// days of Tag, from the rules of every time zone the system knows: for each
// change the wall-clock times from .first to .second, which that clock showed
// twice. Looking at every zone takes milliseconds, so each day is looked up
// once and kept: a file of thousands of results costs no more than one per
// day they name.
std::vector<std::pair<std::chrono::local_seconds, std::chrono::local_seconds>>
ZurueckgestellteUhren(std::chrono::year_month_day Tag);

} // namespace quotaro
