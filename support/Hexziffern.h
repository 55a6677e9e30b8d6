#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// Each byte as two lowercase hex digits.
inline std::string Hexziffern(std::string_view Bytes)
{
    constexpr char Ziffern[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * Bytes.size());
    for (const char c : Bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += Ziffern[b >> 4];
        hex += Ziffern[b & 15];
    }
    return hex;
}

} // namespace quotaro
