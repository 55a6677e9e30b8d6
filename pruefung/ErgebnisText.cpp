#include "ErgebnisText.h"

#include "Utf8.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#ifndef QUOTARO_CHECKSUM_PREFIX
#error "QUOTARO_CHECKSUM_PREFIX is set by the build (CMake cache variable)"
#endif

namespace quotaro {
namespace {

QString zeitpunkt(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd@HH:mm:ss")); }

constexpr char Hex[] = "0123456789ABCDEF";

// What stands in a field as it is: visible, and neither a marker, the blank's
// stand-in nor the escape.
bool unmaskiert(char32_t c)
{
    if (c < 0x80)
        return c > 0x20 && c < 0x7F && c != U'$' && c != U'_' && c != U'~';
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

// The length of the UTF-8 sequence its first byte announces; 1 for a byte
// that begins none.
std::size_t sequenzlaenge(unsigned char b)
{
    return b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
}

int hexwert(QChar c)
{
    const char16_t z = c.unicode();
    return z >= u'0' && z <= u'9' ? z - u'0' : z >= u'A' && z <= u'F' ? z - u'A' + 10 : -1;
}

} // namespace

QString BenutzernameBereinigen(const QString& login)
{
    QString s = login.left(256);
    // Any blank, not just ASCII's: the check trims Unicode's blanks at line
    // ends, where the name stands.
    s.removeIf([](QChar c) { return c.isSpace(); });
    s.remove(QLatin1Char('$'));
    s.remove(QLatin1Char('@'));
    return s;
}

int Prozent(int richtig, int gesamt)
{
    if (gesamt <= 0 || richtig <= 0)
        return 0;
    return static_cast<int>((200LL * richtig + gesamt) / (2LL * gesamt));
}

namespace {

QString PruefungsZeilen(const TPruefungsangaben& p)
{
    const QString crlf = QStringLiteral("\r\n");
    QString z =
        QStringLiteral("$exam=") + p.Code + QStringLiteral("$name=") + FeldMaskieren(p.Name.toStdString()) + crlf;
    for (std::size_t i = 0; i < p.Antworten.size(); ++i)
        z += QStringLiteral("$answer") + QString::number(i + 1) + u'=' + FeldMaskieren(p.Antworten[i]) + crlf;
    return z;
}

} // namespace

QString FeldMaskieren(std::string_view Utf8)
{
    QString aus;
    std::size_t i = 0;
    while (i < Utf8.size()) {
        const std::size_t n = std::min(sequenzlaenge(static_cast<unsigned char>(Utf8[i])), Utf8.size() - i);
        std::u32string zeichen;
        if (DecodeUtf8(Utf8.substr(i, n), zeichen) && zeichen.size() == 1) {
            if (zeichen[0] == U' ') {
                aus += u'_';
            } else if (unmaskiert(zeichen[0])) {
                aus += QString::fromUcs4(zeichen.data(), 1);
            } else {
                for (std::size_t k = i; k < i + n; ++k) {
                    const auto b = static_cast<unsigned char>(Utf8[k]);
                    aus += u'~';
                    aus += QLatin1Char(Hex[b >> 4]);
                    aus += QLatin1Char(Hex[b & 15]);
                }
            }
            i += n;
        } else {
            const auto b = static_cast<unsigned char>(Utf8[i]);
            aus += u'~';
            aus += QLatin1Char(Hex[b >> 4]);
            aus += QLatin1Char(Hex[b & 15]);
            ++i;
        }
    }
    return aus;
}

std::optional<std::string> FeldDemaskieren(const QString& Feld)
{
    std::string wert;
    for (qsizetype i = 0; i < Feld.size(); ++i) {
        if (Feld[i] == u'_') {
            wert += ' ';
        } else if (Feld[i] == u'~') {
            const int hoch = i + 2 < Feld.size() ? hexwert(Feld[i + 1]) : -1;
            const int tief = hoch >= 0 ? hexwert(Feld[i + 2]) : -1;
            if (tief < 0)
                return std::nullopt;
            wert += static_cast<char>(hoch * 16 + tief);
            i += 2;
        } else {
            wert += QStringView(Feld).mid(i, Feld[i].isHighSurrogate() ? 2 : 1).toUtf8().toStdString();
            if (Feld[i].isHighSurrogate())
                ++i;
        }
    }
    // Only the one way the program writes a value counts: "~41" for "A" or a
    // raw "$" is no text of the program.
    if (FeldMaskieren(wert) != Feld)
        return std::nullopt;
    return wert;
}

QString ErgebnisZeilen(const TErgebnis& e)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString ende =
        e.EndZeit.date() != e.StartZeit.date() ? zeitpunkt(e.EndZeit) : e.EndZeit.toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral("$app=Quotaro") + e.Version + crlf + QStringLiteral("$user=") + e.Benutzer + crlf
           + QStringLiteral("$options=") + e.Optionen + QStringLiteral("$timelimit=")
           + (e.ZeitlimitAktiv ? QString::number(e.SekundenProAufgabe) + QLatin1Char('s') : QStringLiteral("no")) + crlf
           + QStringLiteral("$start=") + zeitpunkt(e.StartZeit) + QStringLiteral("$end=") + ende + crlf
           + QStringLiteral("$correct=") + QString::number(e.AufgabenRichtig) + QStringLiteral("$total=")
           + QString::number(e.AufgabenGesamt) + QStringLiteral("$perc=")
           + QString::number(Prozent(e.AufgabenRichtig, e.AufgabenGesamt)) + QLatin1Char('%') + crlf
           + (e.Pruefung ? PruefungsZeilen(*e.Pruefung) : QString());
}

QString Pruefsumme(const QString& zeilen)
{
    static const QRegularExpression blanksVorMarke(QStringLiteral(" *\\$"));
    QString eingabe = zeilen;
    eingabe.remove(QLatin1Char('\r'));
    eingabe.remove(QLatin1Char('\n'));
    eingabe.replace(blanksVorMarke, QStringLiteral("$"));
    eingabe.prepend(QStringLiteral(QUOTARO_CHECKSUM_PREFIX));
    return QString::fromLatin1(QCryptographicHash::hash(eingabe.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString ErgebnisText(const TErgebnis& e)
{
    const QString zeilen = ErgebnisZeilen(e);
    return zeilen + QStringLiteral("$checksum=") + Pruefsumme(zeilen);
}

} // namespace quotaro
