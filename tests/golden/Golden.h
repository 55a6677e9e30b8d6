// Compares a whole output with its golden file in tests/golden/data; with
// QUOTARO_GOLDEN_UPDATE=1 in the environment the file is rewritten instead.
#pragma once

#include "support/Zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace quotaro::test {

inline std::string GoldenPfad(std::string_view name)
{
    // The directory comes from the macro QUOTARO_GOLDEN_DATA, so it must be defined wherever this
    // header is compiled.
    return std::string(QUOTARO_GOLDEN_DATA) + "/" + std::string(name);
}

inline std::string LiesDatei(const std::string& pfad)
{
    // A file that cannot be opened gives an empty string, not an error, so PruefeGolden tests the
    // file before it calls this.
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool GoldenNeuSchreiben()
{
    const char* wert = std::getenv("QUOTARO_GOLDEN_UPDATE");
    // Only the exact text 1 switches rewriting on; an unset variable, "true" or "01" still
    // compares.
    return wert && std::string_view(wert) == "1";
}

// The whole line in which byte pos lies, or a mark past the end.
inline std::string_view ZeileBei(std::string_view text, std::size_t pos)
{
    // At pos 0 the subtraction would wrap round and search the whole text. Starting before pos
    // makes a line end belong to the line it closes: in "ab\ncd", pos 2 gives "ab" and pos 3 gives
    // "cd".
    const std::size_t vorher = pos == 0 ? std::string_view::npos : text.rfind('\n', pos - 1);
    const std::size_t von = vorher == std::string_view::npos ? 0 : vorher + 1;
    if (von >= text.size())
        return "<end of file>";
    const std::size_t bis = text.find('\n', von);
    return text.substr(von, bis == std::string_view::npos ? std::string_view::npos : bis - von);
}

// The byte at pos as the message shows it.
inline std::string ZeichenBei(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return "end of file";
    // Without the unsigned type a byte above 0x7F could be negative and would index the hex digits
    // wrongly. The byte 0xC3 splits into 12 and 3 and reads "byte 0xC3".
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c == '\n')
        return "line end";
    std::string zeichen;
    if (c < 0x20 || c >= 0x7F) {
        zeichen = "byte 0x";
        zeichen += "0123456789ABCDEF"[c >> 4];
        zeichen += "0123456789ABCDEF"[c & 0xF];
    } else {
        zeichen = "'";
        zeichen += static_cast<char>(c);
        zeichen += '\'';
    }
    return zeichen;
}

inline void PruefeGolden(std::string_view name, const std::string& ist)
{
    const std::string pfad = GoldenPfad(name);
    if (GoldenNeuSchreiben()) {
        std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
        out.write(ist.data(), static_cast<std::streamsize>(ist.size()));
        ASSERT_TRUE(out.good()) << "cannot write " << pfad;
        return;
    }
    std::ifstream in(pfad, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "golden file missing: " << pfad << " (QUOTARO_GOLDEN_UPDATE=1 writes it)";
        return;
    }
    const std::string soll = LiesDatei(pfad);
    if (soll == ist)
        return;
    // The form with both ends stops at the shorter text, so pos may equal the size of either one;
    // ZeichenBei and ZeileBei accept that.
    const auto s = std::mismatch(soll.begin(), soll.end(), ist.begin(), ist.end()).first;
    const auto pos = static_cast<std::size_t>(s - soll.begin());
    const auto zeile = std::count(soll.begin(), s, '\n') + 1;
    const std::size_t vorher = pos == 0 ? std::string::npos : soll.rfind('\n', pos - 1);
    const auto spalte = static_cast<long long>(pos - (vorher == std::string::npos ? 0 : vorher + 1)) + 1;
    ADD_FAILURE() << name << " differs from line " << GanzzahlText(zeile) << ", column " << GanzzahlText(spalte)
                  << " on (expected " << ZeichenBei(soll, pos) << ", actual " << ZeichenBei(ist, pos)
                  << "):\n  expected: " << ZeileBei(soll, pos) << "\n  actual:   " << ZeileBei(ist, pos)
                  << "\n(QUOTARO_GOLDEN_UPDATE=1 rewrites the golden files; see tests/golden/README.md)";
}

} // namespace quotaro::test
