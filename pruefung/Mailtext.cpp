#include "Mailtext.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace quotaro {
namespace {

constexpr char QuotedPrintable[] = "quoted-printable";
constexpr char Base64[] = "base64";
// No mail program nests multiparts this deep; the parts of a deeper one are
// left out.
constexpr std::size_t MaxVerschachtelung = 16;

// A text line by line, without line ends (LF or CR LF).
class TZeilen {
public:
    explicit TZeilen(QByteArrayView text)
        : FText(text)
    {
    }

    bool Naechste(QByteArrayView& zeile)
    {
        if (FPos >= FText.size())
            return false;
        zeile = Zeile(FPos);
        FPos = Ende(FPos) + 1;
        return true;
    }

    // Where the line Naechste gives next begins.
    qsizetype Position() const { return std::min(FPos, FText.size()); }

private:
    qsizetype Ende(qsizetype anfang) const
    {
        const qsizetype ende = FText.indexOf('\n', anfang);
        return ende < 0 ? FText.size() : ende;
    }

    QByteArrayView Zeile(qsizetype anfang) const
    {
        QByteArrayView zeile = FText.sliced(anfang, Ende(anfang) - anfang);
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        return zeile;
    }

    QByteArrayView FText;
    qsizetype FPos = 0;
};

bool IstLeer(char c) { return c == ' ' || c == '\t'; }

// "Name: value" with a header name of letters, digits and hyphens; a
// result's "$start=...@09:05:02" is none.
bool IstKopfzeile(QByteArrayView zeile)
{
    const qsizetype doppelpunkt = zeile.indexOf(':');
    if (doppelpunkt <= 0)
        return false;
    for (const char c : zeile.first(doppelpunkt))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

bool IstFeld(QByteArrayView zeile, QByteArrayView name)
{
    return zeile.size() > name.size() && zeile[name.size()] == ':'
           && zeile.first(name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

// The line that starts a mail in a mailbox: "From " and the sender.
bool IstMboxTrenner(QByteArrayView zeile) { return zeile.startsWith("From ") && zeile.size() > 5 && zeile[5] != ' '; }

// Header lines up to a blank line, among them one every mail has.
bool BeginntMitMailkopf(QByteArrayView text)
{
    TZeilen zeilen(text);
    QByteArrayView zeile;
    bool mailfeld = false;
    bool erste = true;
    while (zeilen.Naechste(zeile)) {
        if (zeile.isEmpty())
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
QByteArray Parameter(const QByteArray& wert, QByteArrayView name)
{
    const QByteArray klein = wert.toLower();
    const auto blanksAb = [&](qsizetype i) {
        while (i < klein.size() && IstLeer(klein[i]))
            ++i;
        return i;
    };
    bool zitat = false;
    for (qsizetype pos = 0; pos < klein.size(); ++pos) {
        // A ";" inside quotes belongs to a value.
        if (klein[pos] == '"')
            zitat = !zitat;
        if (zitat || klein[pos] != ';')
            continue;
        qsizetype a = blanksAb(pos + 1);
        if (!QByteArrayView(klein).sliced(a).startsWith(name))
            continue;
        a = blanksAb(a + name.size());
        if (a >= klein.size() || klein[a] != '=')
            continue;
        const QByteArrayView rest = QByteArrayView(wert).sliced(blanksAb(a + 1));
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

// Text that could not be read, as far as it could, marked with the reason
// (see DateiText).
QString Unlesbar(const QString& grund, QString text)
{
    // Marks inside belong to the same stretch.
    text.remove(QChar(UnlesbarAnfang));
    text.remove(QChar(UnlesbarEnde));
    return QChar(UnlesbarAnfang) + grund + u'\n' + text + u'\n' + QChar(UnlesbarEnde);
}

// Decoded text in which the marks of what cannot be read stand for nothing
// but themselves: a pupil who typed them marks nothing.
QString OhneFremdeMarken(QString text)
{
    for (QChar& c : text)
        if (c == UnlesbarAnfang || c == UnlesbarEnde)
            c = QChar::ReplacementCharacter;
    return text;
}

// Bytes as UTF-8; marked unreadable for the reason where they are none.
QString AlsUtf8(QByteArrayView bytes, const QString& grund)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = OhneFremdeMarken(utf8.decode(bytes));
    return utf8.hasError() ? Unlesbar(grund, text) : text;
}

// A charset's name as a mail gives it, for the teacher to read: the letters,
// digits and signs that such names use, the first 40.
QString Zeichensatzname(QByteArrayView name)
{
    QString s;
    for (const char c : name.first(std::min<qsizetype>(name.size(), 40))) {
        const bool zeichen = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                             || c == '_' || c == '.' || c == ':' || c == '+';
        s += zeichen ? QLatin1Char(c) : QLatin1Char('?');
    }
    return s;
}

// Mail programs sometimes label UTF-8 as another charset, so bytes that are
// UTF-8 are read as such, unless they hold a NUL and the part names a charset
// (UTF-16 is full of them); others in the charset the part names.
QString AlsText(const QByteArray& bytes, const QByteArray& zeichensatz)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = OhneFremdeMarken(utf8.decode(bytes));
    const bool istUtf8 = !utf8.hasError();
    if (istUtf8 && (zeichensatz.isEmpty() || !bytes.contains('\0')))
        return text;
    if (zeichensatz.isEmpty())
        return Unlesbar(QStringLiteral("Die Mail nennt keinen Zeichensatz, und ihr Text ist kein UTF-8."), text);
    QStringDecoder decoder(zeichensatz.constData());
    if (!decoder.isValid())
        return istUtf8
                   ? text
                   : Unlesbar(
                       QStringLiteral("Der Zeichensatz „%1“ der Mail ist unbekannt.").arg(Zeichensatzname(zeichensatz)),
                       text);
    const QString gelesen = OhneFremdeMarken(decoder.decode(bytes));
    if (decoder.hasError())
        return Unlesbar(QStringLiteral("Der Text der Mail ist im Zeichensatz „%1“, den sie nennt, nicht gültig.")
                            .arg(Zeichensatzname(zeichensatz)),
                        gelesen);
    return gelesen;
}

// Walks a mail or mailbox part by part and keeps the text of the plain-text
// parts.
class TMailleser {
public:
    explicit TMailleser(const QByteArray& inhalt)
        : FInhalt(inhalt)
    {
    }

    TMailleser(const TMailleser&) = delete;
    TMailleser& operator=(const TMailleser&) = delete;

    // The text of the plain-text parts; none when the text is no mail.
    std::optional<QString> Text()
    {
        TZeilen zeilen(FInhalt);
        QByteArrayView zeile;
        if (!zeilen.Naechste(zeile))
            return std::nullopt;
        const bool mailbox = IstTrenner(zeile, zeilen.Position());
        if (!mailbox && !BeginntMitMailkopf(FInhalt))
            return std::nullopt;
        zeilen = TZeilen(FInhalt);
        BeginneMail(0);
        for (qsizetype anfang = 0; zeilen.Naechste(zeile); anfang = zeilen.Position()) {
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
    bool IstTrenner(QByteArrayView zeile, qsizetype danach) const
    {
        return IstMboxTrenner(zeile) && BeginntMitMailkopf(QByteArrayView(FInhalt).sliced(danach));
    }

    void BeginneMail(qsizetype anfang)
    {
        FGrenzen.clear();
        BeginneKopf();
        FMailAnfang = anfang;
        FMailText = FText.size();
    }

    // Whatever the reading of a mail misses, a result the mail shows as it
    // stands is not lost.
    void BeendeMail(qsizetype ende)
    {
        SchliesseTeil();
        const QByteArrayView roh = QByteArrayView(FInhalt).sliced(FMailAnfang, ende - FMailAnfang);
        if (QStringView(FText).sliced(FMailText).contains(u"$app=") || !roh.contains("$app="))
            return;
        FText.truncate(FMailText);
        if (!FText.isEmpty())
            FText += u'\n';
        FText += AlsUtf8(roh, QStringLiteral("Die Mail lässt sich weder nach ihren Teilen noch als UTF-8 lesen."));
    }

    void Lies(QByteArrayView zeile)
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

    void LiesKopfzeile(QByteArrayView zeile)
    {
        if (!zeile.isEmpty() && IstLeer(zeile.front())) {
            // A folded header goes on.
            if (FFortsetzung)
                FFortsetzung->append(' ').append(zeile.trimmed());
            return;
        }
        if (zeile.isEmpty()) {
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
            *FFortsetzung = zeile.sliced(zeile.indexOf(':') + 1).trimmed().toByteArray();
    }

    // What the header says decides the body.
    void BeendeKopf()
    {
        FImKopf = false;
        const qsizetype semikolon = FTypFeld.indexOf(';');
        FTyp = QByteArrayView(FTypFeld)
                   .first(semikolon < 0 ? FTypFeld.size() : semikolon)
                   .trimmed()
                   .toByteArray()
                   .toLower();
        FKodierung = FKodierungFeld.trimmed().toLower();
        FZeichensatz = Parameter(FTypFeld, "charset");
        if (FTyp.startsWith("multipart/")) {
            const QByteArray grenze = "--" + Parameter(FTypFeld, "boundary");
            if (grenze.size() > 2 && FGrenzen.size() < MaxVerschachtelung
                && std::find(FGrenzen.begin(), FGrenzen.end(), grenze) == FGrenzen.end())
                FGrenzen.push_back(grenze);
            FSammeln = false;
        } else if (FTyp == "message/rfc822") {
            // A forwarded mail: its own header follows.
            BeginneKopf();
        } else {
            FSammeln = FTyp.isEmpty() || FTyp == "text/plain";
        }
    }

    // 1 for a line that starts a part, -1 for one that closes a multipart,
    // 0 for any other. A boundary closes the parts nested inside it.
    int Grenze(QByteArrayView zeile)
    {
        if (!zeile.startsWith("--"))
            return 0;
        for (std::size_t k = FGrenzen.size(); k-- > 0;) {
            if (!zeile.startsWith(FGrenzen[k]))
                continue;
            const QByteArrayView rest = zeile.sliced(FGrenzen[k].size()).trimmed();
            if (rest.isEmpty()) {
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

    void Sammle(QByteArrayView zeile)
    {
        if (FKodierung != Base64) {
            FRumpf.append(zeile).append('\n');
            return;
        }
        // Padding ends a chunk; some programs write several one after another.
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            FRumpf += zeile[i];
            if (zeile[i] == '=' && (i + 1 == zeile.size() || zeile[i + 1] != '=')) {
                FBytes += QByteArray::fromBase64(FRumpf);
                FRumpf.clear();
            }
        }
    }

    void SchliesseTeil()
    {
        if (FSammeln) {
            if (FKodierung == Base64)
                FBytes += QByteArray::fromBase64(FRumpf);
            else if (FKodierung == QuotedPrintable)
                FBytes = DecodiereQuotedPrintable(FRumpf);
            else
                FBytes = FRumpf;
            if (!FText.isEmpty())
                FText += u'\n';
            FText += AlsText(FBytes, FZeichensatz);
        }
        FRumpf.clear();
        FBytes.clear();
        FSammeln = false;
    }

    const QByteArray& FInhalt;
    bool FImKopf = false;
    bool FSammeln = false;
    // The header being read: its type and transfer encoding as they stand,
    // and the one a folded line continues.
    QByteArray FTypFeld;
    QByteArray FKodierungFeld;
    QByteArray* FFortsetzung = nullptr;
    // What the header of the current part said.
    QByteArray FTyp;
    QByteArray FKodierung;
    QByteArray FZeichensatz;
    std::vector<QByteArray> FGrenzen; // "--" and the boundary of each open multipart, innermost last
    qsizetype FMailAnfang = 0;        // where the current mail begins in FInhalt
    qsizetype FMailText = 0;          // and where its text begins in FText
    QByteArray FRumpf;                // the part's body as far as read
    QByteArray FBytes;                // its decoded bytes
    QString FText;
};

} // namespace

QByteArray DecodiereQuotedPrintable(const QByteArray& Text)
{
    QByteArray aus;
    aus.reserve(Text.size());
    TZeilen zeilen(Text);
    QByteArrayView zeile;
    bool erste = true;
    bool weiche = false;
    while (zeilen.Naechste(zeile)) {
        if (!erste && !weiche)
            aus += '\n';
        erste = false;
        weiche = false;
        while (!zeile.isEmpty() && IstLeer(zeile.back()))
            zeile.chop(1);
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
    }
    return aus;
}

namespace {

QString OhneMarkeGelesen(const QByteArray& inhalt)
{
    if (std::optional<QString> mail = TMailleser(inhalt).Text())
        return *std::move(mail);
    return AlsUtf8(inhalt, QStringLiteral("Die Datei ist nicht in UTF-8 geschrieben."));
}

} // namespace

QString DateiText(const QByteArray& Inhalt)
{
    const std::optional<QStringConverter::Encoding> kodierung = QStringConverter::encodingForData(Inhalt);
    if (!kodierung)
        return OhneMarkeGelesen(Inhalt);
    // Bytes after a UTF-8 mark may still be a mail with parts in other charsets.
    if (*kodierung == QStringConverter::Utf8)
        return OhneMarkeGelesen(Inhalt.sliced(3));
    // UTF-16 or UTF-32: decoded whole, a mail in it is then read as UTF-8.
    QStringDecoder decoder(*kodierung, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(Inhalt);
    const qsizetype einheit =
        *kodierung == QStringConverter::Utf32LE || *kodierung == QStringConverter::Utf32BE ? 4 : 2;
    const bool gueltig = text.isValidUtf16();
    // An unpaired surrogate is a character that could not be read, as the
    // check of results knows them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    const QString gelesen = OhneMarkeGelesen(text.toUtf8());
    if (decoder.hasError() || Inhalt.size() % einheit != 0 || !gueltig)
        return Unlesbar(QStringLiteral("Die Datei ist als %1 gekennzeichnet, ihr Inhalt ist darin aber nicht gültig.")
                            .arg(QString::fromLatin1(QStringConverter::nameForEncoding(*kodierung))),
                        gelesen);
    return gelesen;
}

} // namespace quotaro
