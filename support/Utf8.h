#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// Decodes strict UTF-8 (no overlong forms, surrogates or values beyond
// U+10FFFF). On failure returns false and out holds the characters before
// the first bad byte, so out.size() + 1 is the bad character's position.
bool DecodeUtf8(std::string_view s, std::u32string& out);

void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view s);

// Number of characters of a valid UTF-8 string.
int Utf8Length(std::string_view s);

} // namespace quotaro
