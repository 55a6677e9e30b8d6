#include "pruefung/Mailtext.h"

#include "support/Base64.h"
#include "support/Zeichensatz.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quotaro {
namespace {

constexpr std::string_view QuotedPrintable = "quoted-printable";
constexpr std::string_view Base64 = "base64";
constexpr std::string_view Ersatz = "\xEF\xBF\xBD";
// No mail program nests multiparts this deep; the parts of a deeper one are
// left out.
constexpr std::size_t MaxVerschachtelung = 16;

// A text line by line, without line ends (LF or CR LF).
class TZeilen {
public:
    explicit TZeilen(std::string_view text)
        : FText(text)
    {
    }

    bool Naechste(std::string_view& zeile)
    {
        if (FPos >= FText.size())
            return false;
        zeile = Zeile(FPos);
        FPos = Ende(FPos) + 1;
        return true;
    }

    // Where the line Naechste gives next begins.
    std::size_t Position() const { return std::min(FPos, FText.size()); }

private:
    std::size_t Ende(std::size_t anfang) const
    {
        const std::size_t ende = FText.find('\n', anfang);
        return ende == std::string_view::npos ? FText.size() : ende;
    }

    std::string_view Zeile(std::size_t anfang) const
    {
        std::string_view zeile = FText.substr(anfang, Ende(anfang) - anfang);
        if (zeile.ends_with('\r'))
            zeile.remove_suffix(1);
        return zeile;
    }

    std::string_view FText;
    std::size_t FPos = 0;
};

bool IstLeer(char c) { return c == ' ' || c == '\t'; }

bool IstAsciiLeer(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Without ASCII blanks and line ends at either end.
std::string_view Beschnitten(std::string_view s)
{
    while (!s.empty() && IstAsciiLeer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IstAsciiLeer(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Klein(std::string_view s)
{
    std::string klein(s);
    for (char& c : klein)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return klein;
}

// "Name: value" with a header name of letters, digits and hyphens; a
// result's "$start=...@09:05:02" is none.
bool IstKopfzeile(std::string_view zeile)
{
    const std::size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == 0 || doppelpunkt == std::string_view::npos)
        return false;
    for (const char c : zeile.substr(0, doppelpunkt))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// The header field of this name (given in small letters), whatever its case.
bool IstFeld(std::string_view zeile, std::string_view name)
{
    return zeile.size() > name.size() && zeile[name.size()] == ':' && Klein(zeile.substr(0, name.size())) == name;
}

// The line that starts a mail in a mailbox: "From " and the sender.
bool IstMboxTrenner(std::string_view zeile)
{
    return zeile.starts_with("From ") && zeile.size() > 5 && zeile[5] != ' ';
}

// Header lines up to a blank line, among them one every mail has.
bool BeginntMitMailkopf(std::string_view text)
{
    TZeilen zeilen(text);
    std::string_view zeile;
    bool mailfeld = false;
    bool erste = true;
    while (zeilen.Naechste(zeile)) {
        if (zeile.empty())
            return mailfeld;
        const bool fortsetzung = IstLeer(zeile.front());
        if (fortsetzung ? erste : !IstKopfzeile(zeile))
            return false;
        for (const char* feld : {"from", "date", "subject", "mime-version", "content-type", "received"})
            mailfeld = mailfeld || IstFeld(zeile, feld);
        erste = false;
    }
    return false;
}

// A parameter of a header value ("charset", "boundary"), unquoted.
std::string Parameter(std::string_view wert, std::string_view name)
{
    const std::string klein = Klein(wert);
    const auto blanksAb = [&](std::size_t i) {
        while (i < klein.size() && IstLeer(klein[i]))
            ++i;
        return i;
    };
    bool zitat = false;
    for (std::size_t pos = 0; pos < klein.size(); ++pos) {
        // A ";" inside quotes belongs to a value.
        if (klein[pos] == '"')
            zitat = !zitat;
        if (zitat || klein[pos] != ';')
            continue;
        std::size_t a = blanksAb(pos + 1);
        if (!std::string_view(klein).substr(a).starts_with(name))
            continue;
        a = blanksAb(a + name.size());
        if (a >= klein.size() || klein[a] != '=')
            continue;
        const std::string_view rest = wert.substr(blanksAb(a + 1));
        if (rest.starts_with('"')) {
            const std::size_t ende = rest.find('"', 1);
            return std::string(rest.substr(1, (ende == std::string_view::npos ? rest.size() : ende) - 1));
        }
        std::size_t ende = 0;
        while (ende < rest.size() && rest[ende] != ';' && !IstLeer(rest[ende]))
            ++ende;
        return std::string(rest.substr(0, ende));
    }
    return {};
}

int Hexziffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

void Ersetze(std::string& text, std::string_view was, std::string_view durch)
{
    for (std::size_t pos = text.find(was); pos != std::string::npos; pos = text.find(was, pos + durch.size()))
        text.replace(pos, was.size(), durch);
}

// Text that could not be read, as far as it could, marked with the reason
// (see DateiText).
std::string Unlesbar(std::string_view grund, std::string text)
{
    // Marks inside belong to the same stretch.
    Ersetze(text, UnlesbarAnfang, "");
    Ersetze(text, UnlesbarEnde, "");
    return std::string(UnlesbarAnfang) + std::string(grund) + "\n" + text + "\n" + std::string(UnlesbarEnde);
}

// Decoded text in which the marks of what cannot be read stand for nothing
// but themselves: a pupil who typed them marks nothing.
std::string OhneFremdeMarken(std::string text)
{
    Ersetze(text, UnlesbarAnfang, Ersatz);
    Ersetze(text, UnlesbarEnde, Ersatz);
    return text;
}

// Bytes as UTF-8; marked unreadable for the reason where they are none.
std::string AlsUtf8(std::string_view bytes, std::string_view grund)
{
    TGelesenerText t = LiesUtf8(bytes);
    std::string text = OhneFremdeMarken(std::move(t.Text));
    return t.Fehler ? Unlesbar(grund, std::move(text)) : text;
}

// A charset's name as a mail gives it, for the teacher to read: the letters,
// digits and signs that such names use, the first 40.
std::string Zeichensatzname(std::string_view name)
{
    std::string s;
    for (const char c : name.substr(0, 40)) {
        const bool zeichen = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                             || c == '_' || c == '.' || c == ':' || c == '+';
        s += zeichen ? c : '?';
    }
    return s;
}

// Mail programs sometimes label UTF-8 as another charset, so bytes that are
// UTF-8 are read as such, unless they hold a NUL and the part names a charset
// (UTF-16 is full of them); others in the charset the part names.
std::string AlsText(std::string_view bytes, std::string_view zeichensatz, const TFremderZeichensatz& fremd)
{
    TGelesenerText utf8 = LiesUtf8(bytes);
    std::string text = OhneFremdeMarken(std::move(utf8.Text));
    const bool istUtf8 = !utf8.Fehler;
    if (istUtf8 && (zeichensatz.empty() || bytes.find('\0') == std::string_view::npos))
        return text;
    if (zeichensatz.empty())
        return Unlesbar("Die Mail nennt keinen Zeichensatz, und ihr Text ist kein UTF-8.", std::move(text));
    // A name ends at a NUL, as C strings do.
    const std::string_view name = zeichensatz.substr(0, zeichensatz.find('\0'));
    std::optional<TGelesenerText> gelesen = LiesZeichensatz(bytes, name);
    if (!gelesen && fremd)
        if (auto vomSystem = fremd(bytes, name))
            gelesen = TGelesenerText{std::move(vomSystem->first), vomSystem->second};
    if (!gelesen)
        return istUtf8 ? text
                       : Unlesbar("Der Zeichensatz „" + Zeichensatzname(zeichensatz) + "“ der Mail ist unbekannt.",
                                  std::move(text));
    std::string inhalt = OhneFremdeMarken(std::move(gelesen->Text));
    if (gelesen->Fehler)
        return Unlesbar("Der Text der Mail ist im Zeichensatz „" + Zeichensatzname(zeichensatz)
                            + "“, den sie nennt, nicht gültig.",
                        std::move(inhalt));
    return inhalt;
}

// Walks a mail or mailbox part by part and keeps the text of the plain-text
// parts.
class TMailleser {
public:
    TMailleser(std::string_view inhalt, const TFremderZeichensatz& fremd)
        : FInhalt(inhalt),
          FFremd(fremd)
    {
    }

    TMailleser(const TMailleser&) = delete;
    TMailleser& operator=(const TMailleser&) = delete;

    // The text of the plain-text parts; none when the text is no mail.
    std::optional<std::string> Text()
    {
        TZeilen zeilen(FInhalt);
        std::string_view zeile;
        if (!zeilen.Naechste(zeile))
            return std::nullopt;
        const bool mailbox = IstTrenner(zeile, zeilen.Position());
        if (!mailbox && !BeginntMitMailkopf(FInhalt))
            return std::nullopt;
        zeilen = TZeilen(FInhalt);
        BeginneMail(0);
        for (std::size_t anfang = 0; zeilen.Naechste(zeile); anfang = zeilen.Position()) {
            if (mailbox && IstTrenner(zeile, zeilen.Position())) {
                BeendeMail(anfang);
                BeginneMail(anfang);
                continue;
            }
            Lies(zeile);
        }
        BeendeMail(FInhalt.size());
        return FText;
    }

private:
    // In a mailbox a mail starts with "From " and its sender, then a header.
    bool IstTrenner(std::string_view zeile, std::size_t danach) const
    {
        return IstMboxTrenner(zeile) && BeginntMitMailkopf(FInhalt.substr(danach));
    }

    void BeginneMail(std::size_t anfang)
    {
        FGrenzen.clear();
        BeginneKopf();
        FMailAnfang = anfang;
        FMailText = FText.size();
    }

    // Whatever the reading of a mail misses, a result the mail shows as it
    // stands is not lost.
    void BeendeMail(std::size_t ende)
    {
        SchliesseTeil();
        const std::string_view roh = FInhalt.substr(FMailAnfang, ende - FMailAnfang);
        if (FText.find("$app=", FMailText) != std::string::npos || roh.find("$app=") == std::string_view::npos)
            return;
        FText.resize(FMailText);
        if (!FText.empty())
            FText += '\n';
        FText += AlsUtf8(roh, "Die Mail lässt sich weder nach ihren Teilen noch als UTF-8 lesen.");
    }

    void Lies(std::string_view zeile)
    {
        // No header line starts with "--", so a boundary ends a header too.
        if (const int grenze = Grenze(zeile); grenze != 0) {
            if (FImKopf)
                BeendeKopf();
            SchliesseTeil();
            if (grenze > 0)
                BeginneKopf();
            return;
        }
        if (FImKopf) {
            LiesKopfzeile(zeile);
            return;
        }
        if (FSammeln)
            Sammle(zeile);
    }

    void BeginneKopf()
    {
        FImKopf = true;
        FTypFeld.clear();
        FKodierungFeld.clear();
        FFortsetzung = nullptr;
    }

    void LiesKopfzeile(std::string_view zeile)
    {
        if (!zeile.empty() && IstLeer(zeile.front())) {
            // A folded header goes on.
            if (FFortsetzung)
                FFortsetzung->append(" ").append(Beschnitten(zeile));
            return;
        }
        if (zeile.empty()) {
            BeendeKopf();
            return;
        }
        if (!IstKopfzeile(zeile)) {
            // A header that ends without its blank line: the body begins.
            BeendeKopf();
            Lies(zeile);
            return;
        }
        // Only the type and the transfer encoding matter here.
        FFortsetzung = IstFeld(zeile, "content-type")                ? &FTypFeld
                       : IstFeld(zeile, "content-transfer-encoding") ? &FKodierungFeld
                                                                     : nullptr;
        if (FFortsetzung)
            *FFortsetzung = Beschnitten(zeile.substr(zeile.find(':') + 1));
    }

    // What the header says decides the body.
    void BeendeKopf()
    {
        FImKopf = false;
        FTyp = Klein(Beschnitten(std::string_view(FTypFeld).substr(0, FTypFeld.find(';'))));
        FKodierung = Klein(Beschnitten(FKodierungFeld));
        FZeichensatz = Parameter(FTypFeld, "charset");
        if (FTyp.starts_with("multipart/")) {
            const std::string grenze = "--" + Parameter(FTypFeld, "boundary");
            if (grenze.size() > 2 && FGrenzen.size() < MaxVerschachtelung
                && std::find(FGrenzen.begin(), FGrenzen.end(), grenze) == FGrenzen.end())
                FGrenzen.push_back(grenze);
            FSammeln = false;
        } else if (FTyp == "message/rfc822") {
            // A forwarded mail: its own header follows.
            BeginneKopf();
        } else {
            FSammeln = FTyp.empty() || FTyp == "text/plain";
        }
    }

    // 1 for a line that starts a part, -1 for one that closes a multipart,
    // 0 for any other. A boundary closes the parts nested inside it.
    int Grenze(std::string_view zeile)
    {
        if (!zeile.starts_with("--"))
            return 0;
        for (std::size_t k = FGrenzen.size(); k-- > 0;) {
            if (!zeile.starts_with(FGrenzen[k]))
                continue;
            const std::string_view rest = Beschnitten(zeile.substr(FGrenzen[k].size()));
            if (rest.empty()) {
                FGrenzen.resize(k + 1);
                return 1;
            }
            if (rest == "--") {
                FGrenzen.resize(k);
                return -1;
            }
        }
        return 0;
    }

    void Sammle(std::string_view zeile)
    {
        if (FKodierung != Base64) {
            FRumpf.append(zeile).append("\n");
            return;
        }
        // Padding ends a chunk; some programs write several one after another.
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            FRumpf += zeile[i];
            if (zeile[i] == '=' && (i + 1 == zeile.size() || zeile[i + 1] != '=')) {
                FBytes += LiesBase64(FRumpf);
                FRumpf.clear();
            }
        }
    }

    void SchliesseTeil()
    {
        if (FSammeln) {
            if (FKodierung == Base64)
                FBytes += LiesBase64(FRumpf);
            else if (FKodierung == QuotedPrintable)
                FBytes = DecodiereQuotedPrintable(FRumpf);
            else
                FBytes = FRumpf;
            if (!FText.empty())
                FText += '\n';
            FText += AlsText(FBytes, FZeichensatz, FFremd);
        }
        FRumpf.clear();
        FBytes.clear();
        FSammeln = false;
    }

    std::string_view FInhalt;
    const TFremderZeichensatz& FFremd;
    bool FImKopf = false;
    bool FSammeln = false;
    // The header being read: its type and transfer encoding as they stand,
    // and the one a folded line continues.
    std::string FTypFeld;
    std::string FKodierungFeld;
    std::string* FFortsetzung = nullptr;
    // What the header of the current part said.
    std::string FTyp;
    std::string FKodierung;
    std::string FZeichensatz;
    std::vector<std::string> FGrenzen; // "--" and the boundary of each open multipart, innermost last
    std::size_t FMailAnfang = 0;       // where the current mail begins in FInhalt
    std::size_t FMailText = 0;         // and where its text begins in FText
    std::string FRumpf;                // the part's body as far as read
    std::string FBytes;                // its decoded bytes
    std::string FText;
};

std::string OhneMarkeGelesen(std::string_view inhalt, const TFremderZeichensatz& fremd)
{
    if (std::optional<std::string> mail = TMailleser(inhalt, fremd).Text())
        return *std::move(mail);
    return AlsUtf8(inhalt, "Die Datei ist nicht in UTF-8 geschrieben.");
}

} // namespace

std::string DecodiereQuotedPrintable(std::string_view Text)
{
    std::string aus;
    aus.reserve(Text.size());
    TZeilen zeilen(Text);
    std::string_view zeile;
    bool erste = true;
    bool weiche = false;
    while (zeilen.Naechste(zeile)) {
        if (!erste && !weiche)
            aus += '\n';
        erste = false;
        weiche = false;
        while (!zeile.empty() && IstLeer(zeile.back()))
            zeile.remove_suffix(1);
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const char c = zeile[i];
            if (c != '=') {
                aus += c;
                continue;
            }
            if (i + 1 == zeile.size()) {
                weiche = true;
                break;
            }
            const int hoch = i + 2 < zeile.size() ? Hexziffer(zeile[i + 1]) : -1;
            const int tief = hoch >= 0 ? Hexziffer(zeile[i + 2]) : -1;
            if (tief < 0) {
                aus += c;
                continue;
            }
            aus += static_cast<char>(hoch * 16 + tief);
            i += 2;
        }
    }
    return aus;
}

std::string DateiText(std::string_view Inhalt, const TFremderZeichensatz& Fremd)
{
    const std::optional<TUnicodeForm> form = FormNachBom(Inhalt);
    if (!form)
        return OhneMarkeGelesen(Inhalt, Fremd);
    // Bytes after a UTF-8 mark may still be a mail with parts in other charsets.
    if (*form == TUnicodeForm::Utf8)
        return OhneMarkeGelesen(Inhalt.substr(3), Fremd);
    // UTF-16 or UTF-32: decoded whole, a mail in it is then read as UTF-8. An
    // unpaired surrogate is a character that could not be read, as the check
    // of results knows them.
    const TGelesenerText text = LiesDatei(Inhalt, *form);
    std::string gelesen = OhneMarkeGelesen(text.Text, Fremd);
    if (text.Fehler)
        return Unlesbar("Die Datei ist als " + std::string(FormName(*form))
                            + " gekennzeichnet, ihr Inhalt ist darin aber nicht gültig.",
                        std::move(gelesen));
    return gelesen;
}

} // namespace quotaro
