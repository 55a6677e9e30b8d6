/*
 * Packs the first five bytes of a certificate's SHA-256 into eight symbols of five bits each, and
 * brings typed text to that same spelling, so that the two results can be compared as plain
 * strings.
 */
#include "live/Pultkennung.h"

#include <QCryptographicHash>

namespace quotaro {

namespace {

constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int Zeichen = 8;

// The value of a symbol as people type it, or -1.
int Wert(QChar z)
{
    // A character outside Latin-1 becomes 0, which matches nothing, as the search below stops
    // before the closing 0 of the array.
    const char c = z.toUpper().toLatin1();
    if (c == 'O')
        return 0;
    if (c == 'I' || c == 'L')
        return 1;
    for (int i = 0; i < 32; ++i)
        if (Alphabet[i] == c)
            return i;
    return -1;
}

QString MitStrich(const QString& Symbole) { return Symbole.left(4) + QLatin1Char('-') + Symbole.mid(4); }

} // namespace

QString Pultkennung(const QByteArray& ZertifikatDer)
{
    const QByteArray hash = QCryptographicHash::hash(ZertifikatDer, QCryptographicHash::Sha256);
    std::uint64_t bits = 0;
    for (int i = 0; i < 5; ++i)
        bits = (bits << 8) | static_cast<unsigned char>(hash[i]);
    QString symbole;
    // The highest five bits come first: a hash beginning with the byte 0x08 starts the name with
    // 1.
    for (int i = Zeichen - 1; i >= 0; --i)
        symbole += QLatin1Char(Alphabet[(bits >> (5 * i)) & 31]);
    return MitStrich(symbole);
}

std::optional<QString> LiesPultkennung(const QString& Text)
{
    QString symbole;
    for (const QChar z : Text) {
        if (z == QLatin1Char('-') || z.isSpace())
            continue;
        const int w = Wert(z);
        if (w < 0 || symbole.size() == Zeichen)
            return std::nullopt;
        symbole += QLatin1Char(Alphabet[w]);
    }
    if (symbole.size() != Zeichen)
        return std::nullopt;
    return MitStrich(symbole);
}

} // namespace quotaro
