#pragma once

#include "support/Errors.h"

#include <cstdint>
#include <string>

namespace quotaro {

class TTexParser;

// A malformed formula string. pos is the 1-based character position of the
// offending stretch in the trimmed string (one past the end for an error at
// the end), showFromPos its length in characters (0 at the end).
class EParseTexString : public Exception {
public:
    std::int32_t Fpos;
    std::int32_t FshowFromPos;

    EParseTexString(const std::string& msg, std::int32_t p, std::int32_t s);
    // At the atom with index i; the root end or beyond means the end of the string.
    EParseTexString(const std::string& msg, const TTexParser& texFormel, int i);

    std::int32_t pos() const { return Fpos; }
    std::int32_t showFromPos() const { return FshowFromPos; }
};

} // namespace quotaro
