#include "Mailtext.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <optional>
#include <utility>
#include <vector>

namespace quotaro {
namespace {

// The lines of a text, without their line ends (LF or CR LF).
std::vector<QByteArrayView> Zeilen(const QByteArray& text)
{
    std::vector<QByteArrayView> zeilen;
    const QByteArrayView alles(text);
    qsizetype anfang = 0;
    while (anfang < alles.size()) {
        qsizetype ende = alles.indexOf('\n', anfang);
        if (ende < 0)
            ende = alles.size();
        QByteArrayView zeile = alles.sliced(anfang, ende - anfang);
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    return zeilen;
}

constexpr char QuotedPrintable[] = "quoted-printable";
constexpr char Base64[] = "base64";

bool IstLeer(char c) { return c == ' ' || c == '\t'; }

QByteArrayView OhneRand(QByteArrayView s)
{
    while (!s.isEmpty() && IstLeer(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && IstLeer(s.back()))
        s.chop(1);
    return s;
}

// "Name: value" with a name of printable characters and no blanks.
bool IstKopfzeile(QByteArrayView zeile)
{
    const qsizetype doppelpunkt = zeile.indexOf(':');
    if (doppelpunkt <= 0)
        return false;
    for (const char c : zeile.first(doppelpunkt))
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

// What a part's header says about its body.
struct TKopf {
    QByteArray typ;         // media type in lower case; empty when none is given
    QByteArray kodierung;   // transfer encoding in lower case
    QByteArray grenze;      // a multipart's boundary
    QByteArray zeichensatz; // the text's charset, as given
};

// A parameter of a header value ("charset", "boundary"), unquoted.
QByteArray Parameter(QByteArrayView wert, QByteArrayView name)
{
    const QByteArray klein = wert.toByteArray().toLower();
    qsizetype pos = 0;
    while ((pos = klein.indexOf(';', pos)) >= 0) {
        ++pos;
        QByteArrayView rest = OhneRand(wert.sliced(pos));
        if (!rest.toByteArray().toLower().startsWith(name.toByteArray() + '='))
            continue;
        rest = rest.sliced(name.size() + 1);
        if (rest.startsWith('"')) {
            const qsizetype ende = rest.indexOf('"', 1);
            return rest.sliced(1, (ende < 0 ? rest.size() : ende) - 1).toByteArray();
        }
        qsizetype ende = 0;
        while (ende < rest.size() && rest[ende] != ';' && !IstLeer(rest[ende]))
            ++ende;
        return rest.first(ende).toByteArray();
    }
    return {};
}

TKopf LiesKopf(const std::vector<std::pair<QByteArray, QByteArray>>& felder)
{
    TKopf kopf;
    for (const auto& [name, wert] : felder) {
        if (name == "content-type") {
            const qsizetype ende = wert.indexOf(';');
            kopf.typ = OhneRand(QByteArrayView(wert).first(ende < 0 ? wert.size() : ende)).toByteArray().toLower();
            kopf.grenze = Parameter(wert, "boundary");
            kopf.zeichensatz = Parameter(wert, "charset");
        } else if (name == "content-transfer-encoding") {
            kopf.kodierung = OhneRand(wert).toByteArray().toLower();
        }
    }
    return kopf;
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

QString AlsText(const QByteArray& bytes, const QByteArray& zeichensatz)
{
    if (!zeichensatz.isEmpty()) {
        QStringDecoder decoder(zeichensatz.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

// Walks a mail or mailbox part by part and keeps the decoded text parts.
class TMailleser {
public:
    explicit TMailleser(const QByteArray& inhalt)
        : FZeilen(Zeilen(inhalt))
    {
    }

    // The text of the mail's plain-text parts; none when the text is no mail.
    std::optional<QString> Text()
    {
        if (FZeilen.empty())
            return std::nullopt;
        FMailbox = FZeilen.front().startsWith("From ");
        if (!FMailbox && !BeginntMitMailkopf())
            return std::nullopt;
        FImKopf = !FMailbox;
        for (const QByteArrayView zeile : FZeilen)
            Lies(zeile);
        SchliesseTeil();
        return FText;
    }

private:
    // Header lines up to a blank line, among them one every mail has.
    bool BeginntMitMailkopf() const
    {
        bool mailfeld = false;
        for (const QByteArrayView zeile : FZeilen) {
            if (zeile.isEmpty())
                return mailfeld;
            if (IstLeer(zeile.front()))
                continue;
            if (!IstKopfzeile(zeile))
                return false;
            const QByteArray name = zeile.first(zeile.indexOf(':')).toByteArray().toLower();
            for (const char* feld : {"from", "date", "subject", "mime-version", "content-type", "received"})
                mailfeld = mailfeld || name == feld;
        }
        return false;
    }

    void Lies(QByteArrayView zeile)
    {
        if (FMailbox && zeile.startsWith("From ")) {
            SchliesseTeil();
            FGrenzen.clear();
            BeginneKopf();
            return;
        }
        if (FImKopf) {
            LiesKopfzeile(zeile);
            return;
        }
        if (const int grenze = Grenze(zeile); grenze != 0) {
            SchliesseTeil();
            if (grenze > 0)
                BeginneKopf();
            return;
        }
        if (FSammeln)
            FRumpf.push_back(zeile);
    }

    void BeginneKopf()
    {
        FImKopf = true;
        FFelder.clear();
    }

    void LiesKopfzeile(QByteArrayView zeile)
    {
        if (!zeile.isEmpty() && IstLeer(zeile.front())) {
            // A folded header goes on.
            if (!FFelder.empty())
                FFelder.back().second += ' ' + OhneRand(zeile).toByteArray();
            return;
        }
        if (!zeile.isEmpty()) {
            const qsizetype doppelpunkt = zeile.indexOf(':');
            if (doppelpunkt > 0)
                FFelder.emplace_back(zeile.first(doppelpunkt).toByteArray().toLower(),
                                     OhneRand(zeile.sliced(doppelpunkt + 1)).toByteArray());
            return;
        }
        // The blank line ends the header; what it says decides the body.
        FImKopf = false;
        FKopf = LiesKopf(FFelder);
        if (FKopf.typ.startsWith("multipart/") && !FKopf.grenze.isEmpty()) {
            FGrenzen.push_back("--" + FKopf.grenze);
            FSammeln = false;
        } else if (FKopf.typ == "message/rfc822") {
            // A forwarded mail: its own header follows.
            BeginneKopf();
        } else {
            FSammeln = FKopf.typ.isEmpty() || FKopf.typ == "text/plain";
        }
    }

    // 1 for a line that starts a part, -1 for one that closes a multipart,
    // 0 for any other.
    int Grenze(QByteArrayView zeile) const
    {
        for (const QByteArray& grenze : FGrenzen) {
            if (!zeile.startsWith(grenze))
                continue;
            const QByteArrayView rest = OhneRand(zeile.sliced(grenze.size()));
            if (rest.isEmpty())
                return 1;
            if (rest == "--")
                return -1;
        }
        return 0;
    }

    void SchliesseTeil()
    {
        if (FSammeln && !FRumpf.empty()) {
            const bool base64 = FKopf.kodierung == Base64;
            QByteArray rumpf;
            for (const QByteArrayView zeile : FRumpf) {
                rumpf += zeile;
                if (!base64)
                    rumpf += '\n';
            }
            if (base64)
                rumpf = QByteArray::fromBase64(rumpf);
            else if (FKopf.kodierung == QuotedPrintable)
                rumpf = DecodiereQuotedPrintable(rumpf);
            if (!FText.isEmpty())
                FText += u'\n';
            FText += AlsText(rumpf, FKopf.zeichensatz);
        }
        FRumpf.clear();
        FSammeln = false;
    }

    const std::vector<QByteArrayView> FZeilen;
    bool FMailbox = false;
    bool FImKopf = false;
    bool FSammeln = false;
    std::vector<std::pair<QByteArray, QByteArray>> FFelder;
    TKopf FKopf;
    std::vector<QByteArray> FGrenzen; // "--" and each open multipart's boundary
    std::vector<QByteArrayView> FRumpf;
    QString FText;
};

} // namespace

QByteArray DecodiereQuotedPrintable(const QByteArray& Text)
{
    QByteArray aus;
    aus.reserve(Text.size());
    const std::vector<QByteArrayView> zeilen = Zeilen(Text);
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        QByteArrayView zeile = zeilen[z];
        while (!zeile.isEmpty() && IstLeer(zeile.back()))
            zeile.chop(1);
        bool weiche = false;
        for (qsizetype i = 0; i < zeile.size(); ++i) {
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
        if (!weiche && z + 1 < zeilen.size())
            aus += '\n';
    }
    return aus;
}

QString DateiText(const QByteArray& Inhalt) { return TMailleser(Inhalt).Text().value_or(QString::fromUtf8(Inhalt)); }

} // namespace quotaro
