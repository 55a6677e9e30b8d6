/*
 * Checks how bytes in the supported charsets become UTF-8 text, and when the result carries the
 * fault flag. FormNachBom finds the Unicode form from a leading mark, LiesDatei reads a whole file
 * in a given form, LiesUtf8 reads UTF-8 as a stream, and LiesZeichensatz picks the conversion by
 * name. The same damage can be judged differently: a unit cut off at the end is a fault in a
 * UTF-16 or UTF-32 file but is dropped silently in a stream.
 */
#include "support/Zeichensatz.h"

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

using namespace std::string_literals;

// U+FFFD, the replacement character, as UTF-8 bytes.
constexpr const char* Ersatz = "\xEF\xBF\xBD";

// Input bytes, the UTF-8 text expected from them, and whether a fault must be reported.
struct TFall {
    std::string bytes;
    std::string text;
    bool fehler;
};

// Valid sequences pass as they are; each byte that begins no valid sequence
// (a stray continuation, an overlong form, a surrogate, beyond U+10FFFF, a
// sequence broken by the next byte) is one U+FFFD; a sequence cut off at the
// end is left out.
TEST(Zeichensatz, Utf8WieEinStrom)
{
    // Literals are split after a hex escape because a following letter such as "b" or "e" would be
    // read as another hex digit. The suffix s keeps embedded zero bytes, where a plain literal
    // would end the string. Only the first mark is removed; a second one stays as text.
    const TFall faelle[] = {
        {"Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\x98\x80",
         "Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\x98\x80",
         false},
        {"\xEF\xBB\xBF"
         "a",
         "a", false},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         "\xEF\xBB\xBF"
         "a",
         false},
        {"a\0b"s, "a\0b"s, false},
        {"\xEF\xB7\x90", "\xEF\xB7\x90", false},
        {"a\xC3"
         "b",
         "a"s + Ersatz + "b", true},
        {"a\xE2\x82"
         "b",
         "a"s + Ersatz + Ersatz + "b", true},
        {"\xF0\x80\x80\x80"
         "b",
         ""s + Ersatz + Ersatz + Ersatz + Ersatz + "b", true},
        {"\xED\xA0\x80"
         "b",
         ""s + Ersatz + Ersatz + Ersatz + "b", true},
        {"\xC0\x80"
         "b",
         ""s + Ersatz + Ersatz + "b", true},
        {"\xF4\x90\x80\x80", ""s + Ersatz + Ersatz + Ersatz + Ersatz, true},
        {"\xFF", Ersatz, true},
        {"a\xC3", "a", false},
        {"a\xF0\x9F\x98", "a", false},
        {"a\xE0\x80", "a", false},
        {"a\xE2"
         "b",
         "a"s + Ersatz + "b", true},
    };
    for (const auto& f : faelle) {
        const TGelesenerText t = LiesUtf8(f.bytes);
        EXPECT_EQ(t.Text, f.text) << f.bytes;
        EXPECT_EQ(t.Fehler, f.fehler) << f.bytes;
    }
}

TEST(Zeichensatz, BomNenntDieForm)
{
    // The UTF-32LE mark FF FE 00 00 begins with the whole UTF-16LE mark, so the longer one has to
    // be recognised first. An incomplete mark names no form.
    const std::pair<std::string, std::optional<TUnicodeForm>> faelle[] = {
        {"\xEF\xBB\xBF", TUnicodeForm::Utf8},
        {"\xFF\xFE"
         "a\0"s,
         TUnicodeForm::Utf16LE},
        {"\xFE\xFF", TUnicodeForm::Utf16BE},
        {"\xFF\xFE\0\0"s, TUnicodeForm::Utf32LE},
        {"\0\0\xFE\xFF"s, TUnicodeForm::Utf32BE},
        {"\xEF\xBB", std::nullopt},
        {"\xFF", std::nullopt},
        {"a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, form] : faelle)
        EXPECT_EQ(FormNachBom(bytes), form) << bytes;
    EXPECT_EQ(FormName(TUnicodeForm::Utf16LE), "UTF-16LE");
}

// A whole file: its mark goes, pairs join, and what is no character in the
// form is U+FFFD and a fault.
TEST(Zeichensatz, DateiInUtf16Und32)
{
    // In the first row "=" is the byte 0x3D, so the units D83D and DE00 join to U+1F600. A lone
    // high surrogate costs only itself: the "b" after it is kept. In UTF-32 the value 0x110000 and
    // the surrogate 0xD800 are each one U+FFFD.
    const std::pair<TUnicodeForm, TFall> faelle[] = {
        {TUnicodeForm::Utf16LE,
         {"\xFF\xFE"
          "a\0\xE4\0=\xD8\0\xDE"s,
          "a\xC3\xA4\xF0\x9F\x98\x80", false}},
        {TUnicodeForm::Utf16BE, {"\xFE\xFF\0a\xFE\xFF"s, "a\xEF\xBB\xBF", false}},
        {TUnicodeForm::Utf16LE,
         {"\xFF\xFE"
          "a\0b"s,
          "a"s + Ersatz, true}},
        {TUnicodeForm::Utf16LE,
         {"\xFF\xFE\0\xD8"
          "b\0"s,
          Ersatz + "b"s, true}},
        {TUnicodeForm::Utf16LE,
         {"\xFF\xFE"
          "b\0\0\xDC"s,
          "b"s + Ersatz, true}},
        {TUnicodeForm::Utf32LE,
         {"\xFF\xFE\0\0"
          "b\0\0\0\0\xF6\x01\0"s,
          "b\xF0\x9F\x98\x80", false}},
        {TUnicodeForm::Utf32BE, {"\0\0\xFE\xFF\0\0\0b"s, "b", false}},
        {TUnicodeForm::Utf32LE, {"\xFF\xFE\0\0\0\0\x11\0"s, Ersatz, true}},
        {TUnicodeForm::Utf32LE, {"\xFF\xFE\0\0\0\xD8\0\0"s, Ersatz, true}},
        {TUnicodeForm::Utf32LE,
         {"\xFF\xFE\0\0"
          "b\0\0\0c\0"s,
          "b"s + Ersatz, true}},
    };
    for (const auto& [form, f] : faelle) {
        const TGelesenerText t = LiesDatei(f.bytes, form);
        EXPECT_EQ(t.Text, f.text) << FormName(form) << " " << f.text;
        EXPECT_EQ(t.Fehler, f.fehler) << FormName(form) << " " << f.text;
    }
}

// The charsets a mail may name, by name in any spelling; in a stream a cut-off
// unit is left out and an unpaired surrogate is only a U+FFFD.
TEST(Zeichensatz, BenannteZeichensaetze)
{
    // UTF-16 and UTF-32 without a byte order in the name are read as little-endian unless a mark
    // says otherwise. Byte 0x80 shows the difference between the single-byte sets: U+0080 in
    // ISO-8859-1, the euro sign in Windows-1252. Bytes Windows-1252 leaves undefined, such as
    // 0x81, pass as the control character of the same number without a fault.
    const std::pair<const char*, TFall> faelle[] = {
        {"ISO-8859-1", {"\x80\xE4\xFF", "\xC2\x80\xC3\xA4\xC3\xBF", false}},
        {"latin1", {"\xE4", "\xC3\xA4", false}},
        {"iso_8859-15", {"\xA4\xA6\xBC\xE4", "\xE2\x82\xAC\xC5\xA0\xC5\x92\xC3\xA4", false}},
        {"Windows-1252", {"\x80\x81\x8D\x9F\xE4", "\xE2\x82\xAC\xC2\x81\xC2\x8D\xC5\xB8\xC3\xA4", false}},
        {"CP1252", {"\x93", "\xE2\x80\x9C", false}},
        {"us-ascii", {"a\x80\xE4", "a"s + Ersatz + Ersatz, true}},
        {"ASCII", {"abc", "abc", false}},
        {"utf8", {"a\xC3", "a", false}},
        {"UTF-16", {"a\0b\0"s, "ab", false}},
        {"utf-16", {"\xFE\xFF\0a\0b"s, "ab", false}},
        {"UTF-16BE", {"\xFE\xFF\0a"s, "a", false}},
        {"utf-16le", {"a\0b"s, "a", false}},
        {"utf-16le",
         {"\0\xD8"
          "b\0"s,
          Ersatz + "b"s, false}},
        {"UTF_32", {"a\0\0\0"s, "a", false}},
        {"utf-32be", {"\0\0\0a\0\0"s, "a", false}},
    };
    // The assertion stops the test before t is dereferenced without a value.
    for (const auto& [name, f] : faelle) {
        const auto t = LiesZeichensatz(f.bytes, name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->Text, f.text) << name;
        EXPECT_EQ(t->Fehler, f.fehler) << name;
    }
    // An unknown name gives no result rather than a guess, and a known name with extra letters
    // behind it counts as unknown.
    for (const char* name : {"", "koi8-r", "utf-7", "iso-8859-2", "utf16x", "windows1252x"})
        EXPECT_FALSE(LiesZeichensatz("a", name)) << name;
}

} // namespace
