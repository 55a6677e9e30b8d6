#pragma once

#include "exercises/ProzentPools.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quotaro::cli {

// A generator seeded with Saat (from the clock without one) and its exercise
// pools, so that the same seed gives the same exercises in every command.
TAufgabenzufall StarteAufgaben(std::optional<std::uint64_t> Saat);

// A whole number in decimal digits, without sign or blanks.
template <typename T> std::optional<T> parseUnsigned(std::string_view s)
{
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace quotaro::cli
