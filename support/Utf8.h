#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// Decodes strict UTF-8 (no overlong forms, surrogates or values beyond
// U+10FFFF). On failure returns false and out holds the characters before
// the first bad byte, so out.size() + 1 is the bad character's position.
bool DecodeUtf8(std::string_view s, std::u32string& out);

// Decodes leniently, as a text from outside is read: each byte that begins
// no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8Replacing(std::string_view s);

// The length of a valid UTF-8 string in UTF-16 code units, as the program
// has always counted the lengths of names and quoted text.
std::size_t Utf16Length(std::string_view s);

void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view s);

// Number of characters of a valid UTF-8 string.
int Utf8Length(std::string_view s);

} // namespace quotaro
