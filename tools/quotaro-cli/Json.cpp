/*
 * Turns texts and numbers into JSON pieces from which the commands assemble their lines.
 * jsonString walks through the text one UTF-8 sequence at a time, with utf8Length deciding whether
 * the next bytes are valid.
 */
#include "Json.h"

#include "support/Zahltext.h"

#include <cmath>

namespace quotaro::cli {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t utf8Length(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t min;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    // Keeps the payload bits of the first byte: mask 0x1F for n = 2, 0x0F for 3 and 0x07 for 4.
    // For C3 A9 that leaves 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
    char32_t cp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, values beyond Unicode and surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::string jsonString(std::string_view s)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8Length(s, i);
        if (n == 0) {
            // Skips a single byte, so a valid character right after a broken one is still found.
            out += "\\ufffd";
            ++i;
            continue;
        }
        const char c = s[i];
        if (n == 1) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xf];
                    out += hex[c & 0xf];
                } else {
                    out += c;
                }
            }
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out + "\"";
}

std::string jsonNumber(double v)
{
    if (!std::isfinite(v))
        return "null";
    // Below 1e15 a double holds whole numbers exactly; 2.5 and 1e15 itself take the other path.
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return GerundetText(v);
    return Dezimaltext17(v);
}

} // namespace quotaro::cli
