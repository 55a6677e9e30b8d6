/*
 * Checks that SichtbarerText puts U+FFFD in place of control characters, direction and zero-width
 * characters, lone surrogates and unassigned code points, and leaves other text as it is, emoji
 * beyond the BMP included.
 */
#include "ErgebnisPruefung.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

struct Fall {
    const char* was;
    QString text;
    QString erwartet;
};

const QString Ersatz(QChar(0xFFFD));

TEST(SichtbarerText, ErsetztNurWasVerbirgtOderSteuert)
{
    // Replacement is one for one: CR LF gives two marks, and of an escape sequence only the ESC
    // goes while its printable rest [31m stays.
    const Fall faelle[] = {
        {"Text bleibt, auch jenseits der BMP", QStringLiteral("Jörg Ünal 12,5 % 😀"),
         QStringLiteral("Jörg Ünal 12,5 % 😀")},
        {"Steuerzeichen", QStringLiteral("a\u0007b\u001b[31m\u007f"), "a" + Ersatz + "b" + Ersatz + "[31m" + Ersatz},
        {"Zeilenende", QStringLiteral("Anna\r\nBerta"), "Anna" + Ersatz + Ersatz + "Berta"},
        {"Richtungswechsel und Nullbreite", QStringLiteral("ab\u202Edc\u200B\u2066"),
         "ab" + Ersatz + "dc" + Ersatz + Ersatz},
        {"einzelnes Surrogat", QString(QChar(0xD800)) + u'x' + QChar(0xDC00), Ersatz + "x" + Ersatz},
        {"nicht vergeben", QString(QChar(0x0378)) + u'z', Ersatz + "z"},
        {"leer", QString(), QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(SichtbarerText(f.text), f.erwartet);
    }
}

} // namespace
