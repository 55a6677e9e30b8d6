#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quotaro {

// Wall-clock time of the computer a run took place on, in seconds; the
// texts name no zone, and no zone of the reader's computer shifts it.
using TWandzeit = std::chrono::local_seconds;

std::chrono::year_month_day TagVon(TWandzeit Zeit);

// "2024-03-07@09:05:02", "09:05:02", "07.03.2024".
std::string IsoZeitpunkt(TWandzeit Zeit);
std::string Uhrzeit(TWandzeit Zeit);
std::string DeutschesDatum(std::chrono::year_month_day Tag);

// "2024-03-07" and "09:05:02" with exactly these digits; none for a day or
// time that does not exist (there is no year 0, no 24:00:00 and no leap second).
std::optional<std::chrono::year_month_day> LiesIsoDatum(std::string_view Text);
std::optional<std::chrono::seconds> LiesUhrzeit(std::string_view Text);

} // namespace quotaro
