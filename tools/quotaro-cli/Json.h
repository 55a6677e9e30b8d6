#pragma once

#include <string>
#include <string_view>

namespace quotaro::cli {

// s as a JSON string literal, quotes included. Control characters are
// escaped; bytes that are not valid UTF-8 become U+FFFD, so every line the
// tool prints is valid JSON whatever text it was given.
std::string jsonString(std::string_view s);

// A number as JSON: integral values without a fraction, others with up to
// 17 significant digits; NaN and infinities as null.
std::string jsonNumber(double v);

} // namespace quotaro::cli
