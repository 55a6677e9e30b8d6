#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// SHA-256 (FIPS 180-4) of the bytes: the 32 bytes of the digest, and as 64
// lowercase hex digits.
std::string Sha256(std::string_view Bytes);
std::string Sha256Hex(std::string_view Bytes);

} // namespace quotaro
