#include "pruefung/ErgebnisText.h"

#include "support/Md5.h"
#include "support/Unicode.h"
#include "support/Utf8.h"
#include "support/Zahltext.h"

#ifndef QUOTARO_CHECKSUM_PREFIX
#error "QUOTARO_CHECKSUM_PREFIX is set by the build (CMake cache variable)"
#endif

namespace quotaro {
namespace {

constexpr char Hex[] = "0123456789ABCDEF";

// What stands in a field as it is: visible, and neither a marker, the blank's
// stand-in nor the escape.
bool unmaskiert(char32_t c)
{
    if (c < 0x80)
        return c > 0x20 && c < 0x7F && c != U'$' && c != U'_' && c != U'~';
    return Zeichenklasse(c) == TZeichenklasse::Sonstiges;
}

// The length of the UTF-8 sequence its first byte announces; 1 for a byte
// that begins none.
std::size_t sequenzlaenge(unsigned char b)
{
    return b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
}

int hexwert(char z) { return z >= '0' && z <= '9' ? z - '0' : z >= 'A' && z <= 'F' ? z - 'A' + 10 : -1; }

void maskiere(std::string& aus, unsigned char b)
{
    aus += '~';
    aus += Hex[b >> 4];
    aus += Hex[b & 15];
}

std::string pruefungsZeilen(const TPruefungsangaben& p)
{
    std::string z = "$exam=" + p.Code + "$name=" + FeldMaskieren(p.Name) + "\r\n";
    for (std::size_t i = 0; i < p.Antworten.size(); ++i)
        z += "$answer" + GanzzahlText(static_cast<long long>(i) + 1) + "=" + FeldMaskieren(p.Antworten[i]) + "\r\n";
    return z;
}

} // namespace

std::string BenutzernameBereinigen(std::string_view Login)
{
    std::string s;
    std::size_t einheiten = 0;
    for (const char32_t c : DecodeUtf8Replacing(Login)) {
        einheiten += c >= 0x10000 ? 2 : 1;
        if (einheiten > 256) {
            // A pair cut in half leaves its first half, which UTF-8 cannot hold.
            if (einheiten == 257 && c >= 0x10000)
                s += '?';
            break;
        }
        // Any blank, not just ASCII's: the check trims Unicode's blanks at
        // line ends, where the name stands.
        if (IstLeerraum(c) || c == U'$' || c == U'@')
            continue;
        AppendUtf8(s, c);
    }
    return s;
}

int Prozent(int richtig, int gesamt)
{
    if (gesamt <= 0 || richtig <= 0)
        return 0;
    // Adding half the divisor before dividing rounds halves up: 1 of 8 gives 208 / 16 = 13, 1 of 3
    // gives 203 / 6 = 33. The LL factors keep the product from overflowing int.
    return static_cast<int>((200LL * richtig + gesamt) / (2LL * gesamt));
}

std::string FeldMaskieren(std::string_view Utf8)
{
    std::string aus;
    std::size_t i = 0;
    while (i < Utf8.size()) {
        const std::size_t n = std::min(sequenzlaenge(static_cast<unsigned char>(Utf8[i])), Utf8.size() - i);
        std::u32string zeichen;
        if (DecodeUtf8(Utf8.substr(i, n), zeichen) && zeichen.size() == 1) {
            if (zeichen[0] == U' ') {
                aus += '_';
            } else if (unmaskiert(zeichen[0])) {
                aus.append(Utf8.substr(i, n));
            } else {
                for (std::size_t k = i; k < i + n; ++k)
                    maskiere(aus, static_cast<unsigned char>(Utf8[k]));
            }
            i += n;
        } else {
            maskiere(aus, static_cast<unsigned char>(Utf8[i]));
            ++i;
        }
    }
    return aus;
}

std::optional<std::string> FeldDemaskieren(std::string_view Feld)
{
    std::string wert;
    for (std::size_t i = 0; i < Feld.size(); ++i) {
        if (Feld[i] == '_') {
            wert += ' ';
        } else if (Feld[i] == '~') {
            const int hoch = i + 2 < Feld.size() ? hexwert(Feld[i + 1]) : -1;
            const int tief = hoch >= 0 ? hexwert(Feld[i + 2]) : -1;
            if (tief < 0)
                return std::nullopt;
            wert += static_cast<char>(hoch * 16 + tief);
            i += 2;
        } else {
            wert += Feld[i];
        }
    }
    // Only the one way the program writes a value counts: "~41" for "A" or a
    // raw "$" is no text of the program.
    if (FeldMaskieren(wert) != Feld)
        return std::nullopt;
    return wert;
}

std::string ErgebnisZeilen(const TErgebnis& e)
{
    const std::string ende = TagVon(e.EndZeit) != TagVon(e.StartZeit) ? IsoZeitpunkt(e.EndZeit) : Uhrzeit(e.EndZeit);
    return "$app=Quotaro" + e.Version + "\r\n" + "$user=" + e.Benutzer + "\r\n" + "$options=" + e.Optionen
           + "$timelimit=" + (e.ZeitlimitAktiv ? GanzzahlText(e.SekundenProAufgabe) + "s" : std::string("no")) + "\r\n"
           + "$start=" + IsoZeitpunkt(e.StartZeit) + "$end=" + ende + "\r\n"
           + "$correct=" + GanzzahlText(e.AufgabenRichtig) + "$total=" + GanzzahlText(e.AufgabenGesamt)
           + "$perc=" + GanzzahlText(Prozent(e.AufgabenRichtig, e.AufgabenGesamt)) + "%\r\n"
           + (e.Pruefung ? pruefungsZeilen(*e.Pruefung) : std::string());
}

std::string OhneUmbruch(std::string_view zeilen)
{
    std::string aus;
    std::size_t blanks = 0; // blanks not yet written: they go if a marker follows
    for (const char c : zeilen) {
        if (c == '\r' || c == '\n')
            continue;
        if (c == ' ') {
            ++blanks;
            continue;
        }
        if (c != '$')
            aus.append(blanks, ' ');
        blanks = 0;
        aus += c;
    }
    aus.append(blanks, ' ');
    return aus;
}

std::string Pruefsumme(std::string_view zeilen) { return Md5Hex(QUOTARO_CHECKSUM_PREFIX + OhneUmbruch(zeilen)); }

std::string ErgebnisText(const TErgebnis& e)
{
    const std::string zeilen = ErgebnisZeilen(e);
    return zeilen + "$checksum=" + Pruefsumme(zeilen);
}

} // namespace quotaro
