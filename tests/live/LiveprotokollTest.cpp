/*
 * Checks the text form of the protocol on its own, without desk or trainer. Messages are written
 * to a line and read back, then faulty lines and datagrams are read to see that they yield an
 * error or nothing instead of a half-filled message. The search questions and answers, which
 * travel as datagrams, get the same treatment.
 */
#include "live/Liveprotokoll.h"
#include "tests/live/Livecode.h"

#include <gtest/gtest.h>

using namespace quotaro;
using namespace livecode;

namespace {

using TArt = TLiveNachricht::TArt;

// Compares all fields for every kind, also those the kind does not use: these must come back at
// their defaults. EXPECT rather than ASSERT lets one run show each field that differs.
void GleicheNachricht(const TLiveNachricht& a, const TLiveNachricht& b)
{
    EXPECT_EQ(a.Art, b.Art);
    EXPECT_EQ(a.Folge, b.Folge);
    EXPECT_EQ(a.Sitzung, b.Sitzung);
    EXPECT_EQ(a.Code, b.Code);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Login, b.Login);
    EXPECT_EQ(a.Version, b.Version);
    EXPECT_EQ(a.Nummer, b.Nummer);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Grund, b.Grund);
}

} // namespace

TEST(Liveprotokoll, EveryKindOfMessageIsOneLineThatReadsBackAsItWas)
{
    TLiveNachricht quittung;
    quittung.Art = TArt::Quittung;
    quittung.Folge = 7;
    TLiveNachricht abgelehnt;
    abgelehnt.Art = TArt::Abgelehnt;
    abgelehnt.Folge = 1;
    abgelehnt.Grund = QStringLiteral("Es gilt nur ein Versuch.\nWirklich.");
    // The texts hold what could break a line format: line breaks, quotes, a backslash and letters
    // outside ASCII.
    const TLiveNachricht faelle[] = {
        Start(Sitzung('a'), Text(Code()), QStringLiteral("Zoë O’Brien-Åström")),
        Antwort(Sitzung('b'), 3, "33 1/3 % \"\\\n"),
        Ende(Sitzung('c'), 6),
        quittung,
        abgelehnt,
    };
    for (const TLiveNachricht& n : faelle) {
        const QByteArray zeile = AlsZeile(n);
        ASSERT_TRUE(zeile.endsWith('\n'));
        // A line break inside a text has to be escaped, because the receiver splits the stream at
        // each newline.
        EXPECT_EQ(zeile.count('\n'), 1) << zeile.constData();
        // The reader takes the line without its newline, so that is cut off first.
        const TLiveLesung l = LiesZeile(zeile.chopped(1));
        ASSERT_TRUE(l.Nachricht) << l.Fehler.toStdString();
        GleicheNachricht(*l.Nachricht, n);
    }
}

TEST(Liveprotokoll, WhatIsNoMessageOfTheProtocolIsNamedNotTaken)
{
    // A valid session for the cases that test something else, so that just one field is wrong in
    // each.
    const QByteArray s = QByteArray(32, 'a');
    // The sequence number has to be a whole JSON number from 1 up that fits the range: 0, 1.5,
    // 1e300 and the string "2" all fail. A session of 32 times G has the right length but the
    // wrong characters. The last line is blank and thus no JSON object either, yet the error names
    // its length, so that is checked before parsing.
    const std::pair<QByteArray, const char*> faelle[] = {
        {"", "kein JSON-Objekt"},
        {"\xff\xfe{", "kein JSON-Objekt"},
        {"[1,2]", "kein JSON-Objekt"},
        {"{\"art\":\"start\"", "kein JSON-Objekt"},
        {"{\"art\":\"weg\",\"folge\":1}", "unbekannte Art"},
        {"{\"art\":\"ende\",\"folge\":0,\"sitzung\":\"" + s + "\"}", "Folgenummer"},
        {"{\"art\":\"ende\",\"folge\":1.5,\"sitzung\":\"" + s + "\"}", "Folgenummer"},
        {"{\"art\":\"ende\",\"folge\":1e300,\"sitzung\":\"" + s + "\"}", "Folgenummer"},
        {"{\"art\":\"ende\",\"folge\":\"2\",\"sitzung\":\"" + s + "\"}", "Folgenummer"},
        {"{\"art\":\"ende\",\"folge\":2,\"sitzung\":\"ABC\"}", "Sitzung"},
        {"{\"art\":\"ende\",\"folge\":2,\"sitzung\":\"" + QByteArray(32, 'G') + "\"}", "Sitzung"},
        {"{\"art\":\"antwort\",\"folge\":2,\"sitzung\":\"" + s + "\",\"nummer\":51,\"text\":\"1\"}", "Nummer"},
        {"{\"art\":\"antwort\",\"folge\":2,\"sitzung\":\"" + s + "\",\"nummer\":1,\"text\":\"" + QByteArray(201, '1')
             + "\"}",
         "Nummer"},
        {"{\"art\":\"start\",\"folge\":1,\"sitzung\":\"" + s + "\",\"code\":\"X\",\"name\":7}", "Start"},
        {QByteArray(LiveZeileMax + 1, ' '), "zu lang"},
    };
    for (const auto& [zeile, fehler] : faelle) {
        const TLiveLesung l = LiesZeile(zeile);
        // Only the first 80 bytes are printed, as the overlong case would flood the output.
        EXPECT_FALSE(l.Nachricht) << zeile.left(80).constData();
        EXPECT_TRUE(l.Fehler.contains(QString::fromUtf8(fehler))) << l.Fehler.toStdString();
    }
}

TEST(Liveprotokoll, TheSearchAsksForACodeAndTheAnswerNamesItsPort)
{
    const QString code = Text(Code());
    EXPECT_EQ(LiesSuchanfrage(Suchanfrage(code)), code);
    const std::optional<TSuchantwort> a = LiesSuchantwort(Suchantwort(code, 40123));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Code, code);
    EXPECT_EQ(a->Port, 40123);
    // A desk's answer must not pass for a question, nor a question for an answer, as checked
    // below; otherwise one side could react to its own kind of datagram.
    for (const QByteArray& fremd : {QByteArray("garbage"), Suchantwort(code, 1), QByteArray(600, '{'),
                                    QByteArray("{\"art\":\"pult\",\"code\":\"X\",\"port\":70000}")})
        EXPECT_FALSE(LiesSuchanfrage(fremd)) << fremd.left(40).constData();
    EXPECT_FALSE(LiesSuchantwort(Suchanfrage(code)));
    // 70000 is above 65535, the highest port, and must be refused, not cut down to 16 bits, which
    // would give 4464.
    EXPECT_FALSE(LiesSuchantwort("{\"art\":\"pult\",\"code\":\"X\",\"port\":70000}"));
}
