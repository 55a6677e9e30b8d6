/*
 * Decodes Base64 by collecting six bits per sign and giving out a byte whenever eight are there.
 */
#include "support/Base64.h"

namespace quotaro {
namespace {

int wert(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    // Tells the reader to skip the sign, padding included.
    return -1;
}

} // namespace

std::string LiesBase64(std::string_view Text)
{
    std::string bytes;
    bytes.reserve(Text.size() / 4 * 3);
    unsigned puffer = 0;
    int bits = 0;
    for (const char c : Text) {
        const int w = wert(c);
        if (w < 0)
            continue;
        puffer = (puffer << 6) | static_cast<unsigned>(w);
        bits += 6;
        // At most six bits wait between signs. After two signs, twelve bits give one byte and
        // leave four.
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(puffer >> bits);
            puffer &= (1u << bits) - 1;
        }
    }
    return bytes;
}

} // namespace quotaro
