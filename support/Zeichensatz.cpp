/*
 * Turns bytes of a known or named encoding into UTF-8 text, putting U+FFFD where they cannot be
 * read. FormNachBom finds the form from a byte order mark, and LiesDatei then reads the bytes in
 * that form; LiesZeichensatz starts from a charset name instead. Both hand UTF-8 to LiesUtf8 and
 * the wider forms to einheiten, whose datei flag decides whether bad units count as faults. The
 * single-byte charsets are mapped byte by byte in LiesZeichensatz itself.
 */
#include "support/Zeichensatz.h"

#include "support/Utf8.h"

#include <array>
#include <cstdint>

namespace quotaro {
namespace {

constexpr char32_t Ersatz = 0xFFFD;

// The cast matters where char is signed: without it, bytes from 0x80 up would be negative and fail
// the range checks.
unsigned char byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

bool folgebyte(unsigned char b) { return (b & 0xC0) == 0x80; }

// The characters 0x80 to 0x9F of windows-1252; the five it leaves free stand
// for the control characters of the same number.
constexpr std::array<char16_t, 32> Windows1252 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ISO-8859-15 differs from ISO-8859-1 in these eight places only; any other byte is its own code
// point.
char32_t iso885915(unsigned char b)
{
    switch (b) {
    case 0xA4:
        return 0x20AC;
    case 0xA6:
        return 0x0160;
    case 0xA8:
        return 0x0161;
    case 0xB4:
        return 0x017D;
    case 0xB8:
        return 0x017E;
    case 0xBC:
        return 0x0152;
    case 0xBD:
        return 0x0153;
    case 0xBE:
        return 0x0178;
    default:
        return b;
    }
}

// Code units of UTF-16 or UTF-32 in the given byte order; a cut-off unit at
// the end is U+FFFD and a fault in a whole file, left out in a stream.
// Surrogates pair up where they can; an unpaired one is U+FFFD and a fault
// in a file.
TGelesenerText einheiten(std::string_view s, std::size_t breite, bool gross, bool datei)
{
    TGelesenerText aus;
    const auto einheit = [&](std::size_t i) {
        std::uint32_t v = 0;
        // In big-endian order the first byte gets the highest shift: FE FF gives 0xFEFF, and
        // little-endian FF FE gives the same.
        for (std::size_t k = 0; k < breite; ++k)
            v |= std::uint32_t{byte(s, i + k)} << (8 * (gross ? breite - 1 - k : k));
        return v;
    };
    std::size_t i = 0;
    // Only a mark in the order being read matches here and is skipped; later U+FEFF characters
    // stay in the text.
    if (s.size() >= breite && einheit(0) == 0xFEFF)
        i = breite;
    std::uint32_t hoch = 0; // a high surrogate waiting for its partner
    // Ends the wait for a low surrogate. 0 can mean "none waiting" because a high surrogate is at
    // least 0xD800.
    const auto allein = [&] {
        if (hoch != 0) {
            AppendUtf8(aus.Text, Ersatz);
            aus.Fehler = aus.Fehler || datei;
            hoch = 0;
        }
    };
    for (; i + breite <= s.size(); i += breite) {
        const std::uint32_t v = einheit(i);
        if (v >= 0xDC00 && v <= 0xDFFF && hoch != 0) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            AppendUtf8(aus.Text, 0x10000 + ((hoch - 0xD800) << 10) + (v - 0xDC00));
            hoch = 0;
            continue;
        }
        // This comes before v is handled, so that the U+FFFD of an unpaired high surrogate stands
        // ahead of the character that follows it.
        allein();
        if (v >= 0xD800 && v <= 0xDBFF) {
            hoch = v;
        } else if ((v >= 0xDC00 && v <= 0xDFFF) || v > 0x10FFFF) {
            AppendUtf8(aus.Text, Ersatz);
            aus.Fehler = aus.Fehler || datei;
        } else {
            AppendUtf8(aus.Text, v);
        }
    }
    // A high surrogate may still be waiting when the units run out.
    allein();
    // The loop stops with i at the first byte that fills no whole unit, so anything left is a
    // cut-off one.
    if (i < s.size() && datei) {
        AppendUtf8(aus.Text, Ersatz);
        aus.Fehler = true;
    }
    return aus;
}

// Names compared as charsets are: case and "-" or "_" do not count.
bool heisst(std::string_view name, std::string_view gesucht)
{
    std::size_t k = 0;
    for (const char c : name) {
        if (c == '-' || c == '_')
            continue;
        const char klein = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (k == gesucht.size() || gesucht[k] != klein)
            return false;
        ++k;
    }
    return k == gesucht.size();
}

// UTF-16 or UTF-32 without a stated order: a mark decides, else little-endian.
bool grossNachMarke(std::string_view s, std::size_t breite)
{
    if (breite == 2)
        return s.size() >= 2 && byte(s, 0) == 0xFE && byte(s, 1) == 0xFF;
    return s.size() >= 4 && byte(s, 0) == 0 && byte(s, 1) == 0 && byte(s, 2) == 0xFE && byte(s, 3) == 0xFF;
}

} // namespace

std::optional<TUnicodeForm> FormNachBom(std::string_view s)
{
    const auto beginnt = [&](std::initializer_list<unsigned char> marke) {
        std::size_t i = 0;
        for (const unsigned char b : marke)
            if (i >= s.size() || byte(s, i++) != b)
                return false;
        return true;
    };
    if (beginnt({0x00, 0x00, 0xFE, 0xFF}))
        return TUnicodeForm::Utf32BE;
    // This has to be tested before UTF-16LE, whose mark FF FE is the beginning of this one.
    if (beginnt({0xFF, 0xFE, 0x00, 0x00}))
        return TUnicodeForm::Utf32LE;
    if (beginnt({0xEF, 0xBB, 0xBF}))
        return TUnicodeForm::Utf8;
    if (beginnt({0xFE, 0xFF}))
        return TUnicodeForm::Utf16BE;
    if (beginnt({0xFF, 0xFE}))
        return TUnicodeForm::Utf16LE;
    return std::nullopt;
}

std::string_view FormName(TUnicodeForm Form)
{
    switch (Form) {
    case TUnicodeForm::Utf8:
        return "UTF-8";
    case TUnicodeForm::Utf16LE:
        return "UTF-16LE";
    case TUnicodeForm::Utf16BE:
        return "UTF-16BE";
    case TUnicodeForm::Utf32LE:
        return "UTF-32LE";
    case TUnicodeForm::Utf32BE:
        return "UTF-32BE";
    }
    return {};
}

TGelesenerText LiesUtf8(std::string_view s)
{
    TGelesenerText aus;
    aus.Text.reserve(s.size());
    std::size_t i = s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const auto ersatz = [&] {
        AppendUtf8(aus.Text, Ersatz);
        aus.Fehler = true;
        // Moving on by one byte only lets the bytes after a bad lead byte be read on their own.
        ++i;
    };
    while (i < s.size()) {
        const unsigned char b = byte(s, i);
        if (b < 0x80) {
            aus.Text += static_cast<char>(b);
            ++i;
            continue;
        }
        // 80 to BF can only continue a sequence, C0 and C1 could only begin overlong forms, and F5
        // upwards would lie beyond U+10FFFF.
        if (b < 0xC2 || b > 0xF4) {
            ersatz();
            continue;
        }
        const std::size_t n = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::size_t da = s.size() - i - 1;
        if (da < n - 1) {
            // Cut off at the end, unless a byte that is there already breaks it.
            bool bricht = false;
            for (std::size_t k = 1; k <= da; ++k)
                bricht = bricht || !folgebyte(byte(s, i + k));
            // With E2 82 at the end the rest is dropped without a fault; with E2 41 the E2 becomes
            // U+FFFD and the "A" is kept.
            if (!bricht)
                break;
            ersatz();
            continue;
        }
        char32_t c = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
        bool gut = true;
        for (std::size_t k = 1; k < n && gut; ++k) {
            // After a byte that is no continuation, c is meaningless; the check below therefore
            // looks at gut first.
            gut = folgebyte(byte(s, i + k));
            c = (c << 6) | (byte(s, i + k) & 0x3F);
        }
        const char32_t kleinster = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        if (!gut || c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            ersatz();
            continue;
        }
        // The sequence has been checked and is already UTF-8, so its bytes are copied as they are.
        aus.Text.append(s.substr(i, n));
        i += n;
    }
    return aus;
}

TGelesenerText LiesDatei(std::string_view Bytes, TUnicodeForm Form)
{
    switch (Form) {
    case TUnicodeForm::Utf8:
        // UTF-8 follows the stream's rules here too: a sequence cut off at the end is left out and
        // sets no fault.
        return LiesUtf8(Bytes);
    case TUnicodeForm::Utf16LE:
    case TUnicodeForm::Utf16BE:
        return einheiten(Bytes, 2, Form == TUnicodeForm::Utf16BE, true);
    case TUnicodeForm::Utf32LE:
    case TUnicodeForm::Utf32BE:
        return einheiten(Bytes, 4, Form == TUnicodeForm::Utf32BE, true);
    }
    return {};
}

std::optional<TGelesenerText> LiesZeichensatz(std::string_view Bytes, std::string_view Name)
{
    if (heisst(Name, "utf8"))
        return LiesUtf8(Bytes);
    for (const std::size_t breite : {std::size_t{2}, std::size_t{4}}) {
        const std::string_view form = breite == 2 ? "utf16" : "utf32";
        const std::string le = std::string(form) + "le", be = std::string(form) + "be";
        // The order of these tests does not matter, since heisst accepts whole names only and
        // "utf16le" never matches "utf16".
        if (heisst(Name, form))
            return einheiten(Bytes, breite, grossNachMarke(Bytes, breite), false);
        if (heisst(Name, le) || heisst(Name, be))
            return einheiten(Bytes, breite, heisst(Name, be), false);
    }
    const bool ascii = heisst(Name, "usascii") || heisst(Name, "ascii");
    const bool latin1 = heisst(Name, "iso88591") || heisst(Name, "latin1");
    const bool latin9 = heisst(Name, "iso885915");
    const bool windows = heisst(Name, "windows1252") || heisst(Name, "cp1252");
    // An unknown name gives no result at all, which the caller can tell from an empty text.
    if (!ascii && !latin1 && !latin9 && !windows)
        return std::nullopt;
    TGelesenerText aus;
    for (const char c : Bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The byte's own number already is the character for ISO-8859-1, for ASCII below 0x80 and
        // for windows-1252 outside 0x80 to 0x9F.
        char32_t z = b;
        if (ascii && b >= 0x80) {
            z = Ersatz;
            aus.Fehler = true;
        } else if (latin9) {
            z = iso885915(b);
        } else if (windows && b >= 0x80 && b < 0xA0) {
            // Byte 0x80 takes entry 0, U+20AC; the range test keeps the index within the 32
            // entries.
            z = Windows1252[b - 0x80];
        }
        AppendUtf8(aus.Text, z);
    }
    return aus;
}

} // namespace quotaro
