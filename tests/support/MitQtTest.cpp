// The plain C++ of the core reads and classifies text exactly as Qt 6.4 did
// when the trainer and the checks of results used it, so no name, answer
// or mail reads differently now.

#include "support/Base64.h"
#include "support/Unicode.h"
#include "support/Utf8.h"
#include "support/Zeichensatz.h"

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace quotaro;

namespace {

TZeichenklasse klasseBeiQt(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return TZeichenklasse::Trennraum;
    case QChar::Other_Control:
        return TZeichenklasse::Steuerzeichen;
    case QChar::Other_Format:
        return TZeichenklasse::Formatzeichen;
    case QChar::Other_Surrogate:
        return TZeichenklasse::Surrogat;
    case QChar::Other_PrivateUse:
        return TZeichenklasse::Privat;
    case QChar::Other_NotAssigned:
        return TZeichenklasse::Unbelegt;
    default:
        return TZeichenklasse::Sonstiges;
    }
}

std::u32string u32(const QString& s) { return s.toStdU32String(); }

TEST(UnicodeQt, JedesZeichen)
{
    ASSERT_EQ(QChar::currentUnicodeVersion(), QChar::Unicode_14_0);
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        ASSERT_EQ(Zeichenklasse(c), klasseBeiQt(c)) << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(IstLeerraum(c), QChar::isSpace(c)) << std::hex << static_cast<unsigned>(c);
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QChar paar[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
        const QString s = c < 0x10000 ? QString(QChar(static_cast<char16_t>(c))) : QString(paar, 2);
        ASSERT_EQ(std::u32string(1, Gefaltet(c)), u32(s.toCaseFolded())) << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(NormalformC(std::u32string(1, c)), u32(s.normalized(QString::NormalizationForm_C)))
            << std::hex << static_cast<unsigned>(c);
    }
}

// Letters, composites, marks of several classes, Hangul jamo and syllables
// in random order, so marks are reordered, blocked and composed.
TEST(UnicodeQt, NormalformCZufaelligerTexte)
{
    const std::u32string teile = U"aAeEoOuUsSnNcC\u00E4\u00C5\u1EA0\u0300\u0301\u0302\u0308\u0323\u0327\u0328"
                                 U"\u0345\u093C\u0915\u0958\u05B0\u05B7\u1100\u1161\u11A8\u11A7\uAC00\uAC01\u0F71"
                                 U"\u0F72\u0F80\u0B47\u0B3E\u0B57\u1026\u102E\u3099\u304B\U0001D15E\U0001D165";
    std::mt19937 zufall(7);
    for (int n = 0; n < 20000; ++n) {
        std::u32string s;
        const auto laenge = std::uniform_int_distribution<int>(1, 8)(zufall);
        for (int i = 0; i < laenge; ++i)
            s += teile[std::uniform_int_distribution<std::size_t>(0, teile.size() - 1)(zufall)];
        const QString q = QString::fromStdU32String(s);
        ASSERT_EQ(NormalformC(s), u32(q.normalized(QString::NormalizationForm_C))) << EncodeUtf8(s);
    }
}

// Qt's UTF-16 text as UTF-8, an unpaired surrogate as U+FFFD.
std::string alsUtf8(const QString& s)
{
    std::string aus;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            AppendUtf8(aus, QChar::surrogateToUcs4(s[i], s[i + 1]));
            ++i;
        } else {
            AppendUtf8(aus, s[i].isSurrogate() ? 0xFFFD : s[i].unicode());
        }
    }
    return aus;
}

// Whether the bytes hold a UTF-32 value beyond U+10FFFF, in the order the
// name or the mark gives.
bool jenseitsVon10FFFF(std::string_view b, std::string_view name)
{
    const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(b[i])}; };
    const bool gross = name == "UTF-32BE" || (name == "UTF-32" && b.starts_with(std::string_view("\0\0\xFE\xFF", 4)));
    for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k)
            v |= byte(i + k) << (8 * (gross ? 3 - k : k));
        if (v > 0x10FFFF)
            return true;
    }
    return false;
}

std::string zufallsbytes(std::mt19937& zufall, std::string_view haeufig)
{
    std::string s;
    const auto laenge = std::uniform_int_distribution<int>(0, 12)(zufall);
    for (int i = 0; i < laenge; ++i) {
        const bool oft = std::uniform_int_distribution<int>(0, 2)(zufall) > 0;
        s += oft ? haeufig[std::uniform_int_distribution<std::size_t>(0, haeufig.size() - 1)(zufall)]
                 : static_cast<char>(std::uniform_int_distribution<int>(0, 255)(zufall));
    }
    return s;
}

TEST(ZeichensatzQt, ZufaelligeBytes)
{
    using namespace std::string_literals;
    // Bytes that begin, continue and break sequences, and the marks' bytes.
    const std::string haeufig = "a\x80\xBF\xC2\xC3\xE0\xE2\xED\xEF\xBB\xBF\xF0\xF4\x9F\x00\xD8\xDC\xFE\xFF\x01\x11"s;
    std::mt19937 zufall(11);
    for (int n = 0; n < 50000; ++n) {
        const std::string b = zufallsbytes(zufall, haeufig);
        const QByteArray q = QByteArray::fromStdString(b);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(q);
        const TGelesenerText t = LiesUtf8(b);
        ASSERT_EQ(t.Text, alsUtf8(text)) << QByteArray(q.toHex()).toStdString();
        ASSERT_EQ(t.Fehler, utf8.hasError()) << QByteArray(q.toHex()).toStdString();
        for (const char* name : {"UTF-16LE", "UTF-16BE", "UTF-16", "UTF-32LE", "UTF-32BE", "UTF-32", "ISO-8859-1",
                                 "ISO-8859-15", "windows-1252", "US-ASCII"}) {
            QStringDecoder d(name);
            const QString s = d.decode(q);
            // Qt makes garbage of a UTF-32 value beyond U+10FFFF; such a value
            // is no character at all, and is one U+FFFD here.
            if (std::string_view(name).starts_with("UTF-32") && jenseitsVon10FFFF(b, name))
                continue;
            const auto l = LiesZeichensatz(b, name);
            ASSERT_TRUE(l) << name;
            ASSERT_EQ(l->Text, alsUtf8(s)) << name << " " << QByteArray(q.toHex()).toStdString();
            ASSERT_EQ(l->Fehler, d.hasError()) << name << " " << QByteArray(q.toHex()).toStdString();
        }
        ASSERT_EQ(LiesBase64(b), QByteArray::fromBase64(q).toStdString());
    }
}

// A file with a mark, decoded whole: Qt's text with every unpaired surrogate
// as U+FFFD, and a fault where Qt's text held one or the bytes end inside a unit.
TEST(ZeichensatzQt, DateiMitBom)
{
    using namespace std::string_literals;
    const std::pair<TUnicodeForm, QStringConverter::Encoding> formen[] = {
        {TUnicodeForm::Utf16LE, QStringConverter::Utf16LE},
        {TUnicodeForm::Utf16BE, QStringConverter::Utf16BE},
        {TUnicodeForm::Utf32LE, QStringConverter::Utf32LE},
        {TUnicodeForm::Utf32BE, QStringConverter::Utf32BE},
    };
    const std::string haeufig = "a\0\xD8\xDC\x3D\xFE\xFF\x10\x01"s;
    std::mt19937 zufall(13);
    for (int n = 0; n < 50000; ++n) {
        const std::string rest = zufallsbytes(zufall, haeufig);
        for (const auto& [form, kodierung] : formen) {
            const bool breit = kodierung == QStringConverter::Utf32LE || kodierung == QStringConverter::Utf32BE;
            const bool gross = kodierung == QStringConverter::Utf16BE || kodierung == QStringConverter::Utf32BE;
            const std::string bom = breit   ? (gross ? "\0\0\xFE\xFF"s : "\xFF\xFE\0\0"s)
                                    : gross ? "\xFE\xFF"
                                            : "\xFF\xFE";
            const std::string b = bom + rest;
            const QByteArray q = QByteArray::fromStdString(b);
            // A UTF-16LE mark before two zero bytes is a UTF-32LE mark.
            if (FormNachBom(b) != form)
                continue;
            QStringDecoder d(kodierung, QStringDecoder::Flag::Stateless);
            const QString s = d.decode(q);
            if (breit && jenseitsVon10FFFF(b, gross ? "UTF-32BE" : "UTF-32LE"))
                continue;
            const TGelesenerText t = LiesDatei(b, form);
            const bool fehler = d.hasError() || !s.isValidUtf16() || q.size() % (breit ? 4 : 2) != 0;
            ASSERT_EQ(t.Text, alsUtf8(s)) << QByteArray(q.toHex()).toStdString();
            ASSERT_EQ(t.Fehler, fehler) << QByteArray(q.toHex()).toStdString();
        }
    }
}

} // namespace

// The committed table of name characters is what its generator makes of Qt's
// database.
TEST(UnicodeQt, NamenszeichenSindDieDesGenerators)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString neu = ordner.filePath(QStringLiteral("Namenszeichen.generated.cpp"));
    QProcess werkzeug;
    werkzeug.start(QStringLiteral(QUOTARO_UNICODEGEN), {neu});
    ASSERT_TRUE(werkzeug.waitForFinished(60000));
    ASSERT_EQ(werkzeug.exitCode(), 0) << werkzeug.readAllStandardError().toStdString();
    QFile a(neu), b(QStringLiteral(QUOTARO_NAMENSZEICHEN));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll()) << "regenerate with quotaro-unicodegen support/Namenszeichen.generated.cpp";
}
