#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quotaro {

// Bytes read as text: UTF-8, with U+FFFD where they were no text in their
// encoding, and whether that happened.
struct TGelesenerText {
    std::string Text;
    bool Fehler = false;
};

enum class TUnicodeForm { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// The form a byte order mark at the start of the bytes announces; none
// without one.
std::optional<TUnicodeForm> FormNachBom(std::string_view Bytes);
// Its name as people know it: "UTF-8", "UTF-16LE", ...
std::string_view FormName(TUnicodeForm Form);

// UTF-8 as a reader of a stream takes it: a byte order mark at the start is
// dropped, each byte that begins no valid sequence becomes U+FFFD, and a
// sequence cut off at the end is left out without a fault, as if it went on.
TGelesenerText LiesUtf8(std::string_view Bytes);

// A whole file in UTF-16 or UTF-32 (not UTF-8): its byte order mark is
// dropped; a unit cut off at the end, an unpaired surrogate or a value beyond
// U+10FFFF becomes U+FFFD and is a fault.
TGelesenerText LiesDatei(std::string_view Bytes, TUnicodeForm Form);

// The bytes in the charset a mail names, for the names this reader knows:
// UTF-8, UTF-16, UTF-32 (each also LE and BE; a mark decides the order of
// the plain ones, else little-endian), ISO-8859-1 (latin1), ISO-8859-15,
// US-ASCII (ascii) and windows-1252 (cp1252), whatever their case and with
// or without "-" and "_". As in a stream, a unit cut off at the end is left
// out; in US-ASCII a byte above 127 is a fault. None for another name.
std::optional<TGelesenerText> LiesZeichensatz(std::string_view Bytes, std::string_view Name);

} // namespace quotaro
