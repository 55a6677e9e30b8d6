/*
 * Converts between UTF-8 bytes and Unicode characters, and counts lengths without decoding. The
 * strict decoder stops at the first fault, while the lenient one cuts out one candidate sequence
 * at a time and lets the strict one judge it, so both accept the same sequences. The two length
 * counts only classify single bytes and therefore need valid UTF-8.
 */
#include "support/Utf8.h"

namespace quotaro {

bool DecodeUtf8(std::string_view s, std::u32string& out)
{
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t c;
        char32_t min;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, c = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, c = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, c = b0 & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // All continuation bytes must be there, or the loop below would read past the end.
        if (s.size() - i <= static_cast<std::size_t>(extra))
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (b & 0x3F);
        }
        // This needs the finished value: C0 80 gives 0, which is below min 0x80 and so refused as
        // overlong.
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        out.push_back(c);
        i += extra + 1;
    }
    return true;
}

std::u32string DecodeUtf8Replacing(std::string_view s)
{
    std::u32string out;
    std::u32string eins;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (i + n <= s.size() && DecodeUtf8(s.substr(i, n), eins)) {
            out += eins;
            i += n;
        } else {
            out += char32_t{0xFFFD};
            // Only one byte is given up, so the next ones are tried afresh: E2 41 becomes U+FFFD,
            // then "A".
            ++i;
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view s)
{
    std::size_t n = 0;
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        n += (b & 0xC0) != 0x80 ? 1 : 0;
        // Characters from U+10000 up have a lead byte of F0 or more and need a surrogate pair,
        // hence a second unit.
        n += b >= 0xF0 ? 1 : 0;
    }
    return n;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example, U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view s)
{
    std::string out;
    for (const char32_t c : s)
        AppendUtf8(out, c);
    return out;
}

int Utf8Length(std::string_view s)
{
    int n = 0;
    for (const char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace quotaro
