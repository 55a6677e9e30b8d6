#include "pruefung/ErgebnisPruefung.h"

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

struct Fall {
    const char* was;
    std::string text;
    std::string erwartet;
};

const std::string Ersatz = "\xEF\xBF\xBD";

TEST(SichtbarerText, ErsetztNurWasVerbirgtOderSteuert)
{
    const Fall faelle[] = {
        {"Text bleibt, auch jenseits der BMP", "Jörg Ünal 12,5 % 😀", "Jörg Ünal 12,5 % 😀"},
        {"Steuerzeichen", "a\u0007b\u001b[31m\u007f", "a" + Ersatz + "b" + Ersatz + "[31m" + Ersatz},
        {"Zeilenende", "Anna\r\nBerta", "Anna" + Ersatz + Ersatz + "Berta"},
        {"Richtungswechsel und Nullbreite", "ab\u202Edc\u200B\u2066", "ab" + Ersatz + "dc" + Ersatz + Ersatz},
        {"ein Surrogat und Bytes, die kein UTF-8 sind", "\xED\xA0\x80x\xFF", Ersatz + Ersatz + Ersatz + "x" + Ersatz},
        {"nicht vergeben", "\u0378z", Ersatz + "z"},
        {"leer", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(SichtbarerText(f.text), f.erwartet);
    }
}

// Quoted text is cut as it always was, in UTF-16 units: a character beyond
// the BMP counts twice, and one cut in half ends the quote in U+FFFD.
TEST(SichtbarerText, AnfangZaehltUtf16)
{
    const std::tuple<std::string, std::size_t, std::string> faelle[] = {
        {"Jörg", 3, "Jör"}, {"a😀b", 3, "a😀"}, {"a😀b", 2, "a" + Ersatz}, {"a😀b", 9, "a😀b"}, {"", 4, ""},
    };
    for (const auto& [text, n, anfang] : faelle)
        EXPECT_EQ(TextAnfang(text, n), anfang) << text << " " << n;
}

} // namespace
