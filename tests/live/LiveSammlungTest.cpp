/*
 * Feeds messages straight into the collection, without sockets, and checks its rulings. Nimm takes
 * one message and returns a reply, a reason and whether to close the connection; the rows then
 * show what was kept. Within a session the start has number 1, answer n has n + 1, and the end
 * follows the last answer. Helpers assert the two usual outcomes, acknowledged or refused, while
 * breaches of order get no reply at all. Time moves only when a test moves the manual clock.
 */
#include "live/LiveSammlung.h"
#include "platform/Clock.h"
#include "tests/live/Livecode.h"

#include <gtest/gtest.h>

using namespace quotaro;
using namespace livecode;

namespace {

using TArt = TLiveNachricht::TArt;
using TStand = TLiveSchueler::TStand;

class LiveSammlungTest : public ::testing::Test {
protected:
    // The exam is valid on this day only, so without the fixed clock the starts would be refused
    // on whatever day the tests run.
    void SetUp() override
    {
        // The code's day, by the desk's clock.
        uhr.wall = QDateTime(QDate(2026, 3, 7), QTime(9, 0));
        TClock::install(&uhr);
        ASSERT_EQ(sammlung.OeffnePruefung(code), QString());
    }
    void TearDown() override { TClock::install(nullptr); }

    // The reply is an acknowledgement of Folge and the connection stays.
    static void Quittiert(const TLiveErwiderung& e, qint64 Folge)
    {
        ASSERT_TRUE(e.Antwort) << e.Grund.toStdString();
        EXPECT_EQ(e.Antwort->Art, TArt::Quittung);
        EXPECT_EQ(e.Antwort->Folge, Folge);
        EXPECT_FALSE(e.Schliessen);
    }
    // The pupil is told why, and the connection ends.
    static QString Abgelehnt(const TLiveErwiderung& e)
    {
        EXPECT_TRUE(e.Schliessen);
        if (!e.Antwort || e.Antwort->Art != TArt::Abgelehnt) {
            ADD_FAILURE() << "keine Ablehnung: " << e.Grund.toStdString();
            return {};
        }
        return e.Antwort->Grund;
    }
    // Rows stand in the order in which their sessions were first taken, refused repeats included.
    const TLiveSchueler& Zeile(int i) const { return sammlung.Schueler()[static_cast<std::size_t>(i)]; }

    TManualClock uhr;
    TPruefungscode code = Code();
    TLiveSammlung sammlung;
};

} // namespace

TEST_F(LiveSammlungTest, TheDeskJudgesEveryAnswerItselfAndTimesItByItsOwnClock)
{
    const QString s = Sitzung('1');
    const std::vector<std::string> a = Antworten(code, "Anna Müller", {2});
    // Spaces around the name are dropped and runs of them inside become one, as the row's name
    // shows below.
    Quittiert(sammlung.Nimm(Start(s, Text(code), QStringLiteral("  Anna   Müller "))), 1);
    for (int i = 0; i < 4; ++i) {
        uhr.advance(12000);
        // The answer to problem i + 1 carries number i + 2, and the acknowledgement has to name
        // the same number.
        Quittiert(sammlung.Nimm(Antwort(s, i + 1, a[static_cast<std::size_t>(i)])), i + 2);
        EXPECT_EQ(Zeile(0).StandText(), QStringLiteral("%1 von 4 beantwortet").arg(i + 1));
    }
    uhr.advance(1000);
    Quittiert(sammlung.Nimm(Ende(s, 6)), 6);

    const TLiveSchueler& anna = Zeile(0);
    EXPECT_EQ(anna.Name, QStringLiteral("Anna Müller"));
    EXPECT_EQ(anna.Richtig(), 3);
    EXPECT_FALSE(anna.Antworten[1].Richtig);
    // Four steps of 12000 ms lie between the start and the fourth answer. The end follows 1000 ms
    // later.
    EXPECT_EQ(anna.Antworten[3].NachMs, 48000);
    // A time a minute later is passed in, yet the duration stays at 49000: it is fixed once the
    // end has arrived.
    EXPECT_EQ(anna.DauerMs(uhr.mono + 60000), 49000);
    EXPECT_EQ(anna.Beginn, QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    EXPECT_EQ(anna.StandText(), QStringLiteral("fertig, live empfangen"));
}

TEST_F(LiveSammlungTest, AMessageSentAgainIsAcknowledgedAndCountsOnce)
{
    const QString s = Sitzung('2');
    const std::vector<std::string> a = Antworten(code, "Ben");
    Quittiert(sammlung.Nimm(Start(s, Text(code), QStringLiteral("Ben"))), 1);
    Quittiert(sammlung.Nimm(Antwort(s, 1, a[0])), 2);
    // After a lost connection the trainer sends from its start on.
    Quittiert(sammlung.Nimm(Start(s, Text(code), QStringLiteral("Ben"))), 1);
    // Number 2 is already taken, so the differing text is acknowledged but dropped, and the first
    // answer stands. Without the acknowledgement the trainer could not get past it.
    Quittiert(sammlung.Nimm(Antwort(s, 1, "anders")), 2);
    Quittiert(sammlung.Nimm(Antwort(s, 2, a[1])), 3);
    ASSERT_EQ(sammlung.Schueler().size(), 1u);
    ASSERT_EQ(Zeile(0).Antworten.size(), 2u);
    EXPECT_EQ(Zeile(0).Antworten[0].Text, QString::fromStdString(a[0]));
    // Both answers count as right, which also shows that "anders" replaced nothing.
    EXPECT_EQ(Zeile(0).Richtig(), 2);
}

// The desk keeps a result once it is whole: told once, at its end, also
// when the trainer sends the end again after a lost connection.
TEST_F(LiveSammlungTest, AFinishedExamIsToldOnceAtItsEnd)
{
    std::vector<int> fertig;
    QObject::connect(&sammlung, &TLiveSammlung::ZeileFertig, [&](int z) { fertig.push_back(z); });
    const QString erste = Sitzung('3'), zweite = Sitzung('4');
    // Cem gets row 0 and never finishes. Dora gets row 1, the only index the signal may report.
    Quittiert(sammlung.Nimm(Start(erste, Text(code), QStringLiteral("Cem"))), 1);
    Quittiert(sammlung.Nimm(Start(zweite, Text(code), QStringLiteral("Dora"))), 1);
    const std::vector<std::string> a = Antworten(code, "Dora");
    for (int i = 0; i < code.Anzahl; ++i)
        Quittiert(sammlung.Nimm(Antwort(zweite, i + 1, a[static_cast<std::size_t>(i)])), i + 2);
    // All four answers are in, but a result is whole only with the end message.
    EXPECT_TRUE(fertig.empty());
    // One start and four answers use the numbers 1 to 5, so the end has 6.
    const qint64 ende = code.Anzahl + 2;
    Quittiert(sammlung.Nimm(Ende(zweite, ende)), ende);
    sammlung.Getrennt(zweite);
    Quittiert(sammlung.Nimm(Start(zweite, Text(code), QStringLiteral("Dora"))), 1);
    // The end may follow the repeated start directly, without the answers between them, because
    // its number was taken before. It is acknowledged again, but the signal is not sent a second
    // time.
    Quittiert(sammlung.Nimm(Ende(zweite, ende)), ende);
    EXPECT_EQ(fertig, std::vector<int>{1});
}

TEST_F(LiveSammlungTest, MessagesOutOfOrderEndTheConnectionAndChangeNothing)
{
    const QString s = Sitzung('3');
    Quittiert(sammlung.Nimm(Start(s, Text(code), QStringLiteral("Cem"))), 1);
    Quittiert(sammlung.Nimm(Antwort(s, 1, "5")), 2);
    // Start and first answer used 1 and 2, so 3 is due. Antwort would give problem 3 the number 4;
    // setting it to 3 leaves the problem as the only mistake, since problem 2 is next.
    TLiveNachricht nummerFalsch = Antwort(s, 3, "5");
    nummerFalsch.Folge = 3;
    TLiveNachricht zweiterStart = Start(s, Text(code), QStringLiteral("Cem"));
    zweiterStart.Folge = 3;
    TLiveNachricht quittung;
    quittung.Art = TArt::Quittung;
    quittung.Folge = 3;
    quittung.Sitzung = s;
    // A new session has to begin with number 1, so this start is turned away although its session
    // is unused.
    TLiveNachricht startSpaet = Start(Sitzung('4'), Text(code), QStringLiteral("Dana"));
    startSpaet.Folge = 2;
    const TLiveNachricht faelle[] = {
        Antwort(s, 3, "5"),            // a number skipped
        nummerFalsch,                  // the right number for the wrong problem
        Ende(s, 3),                    // the end before the last answer
        zweiterStart,                  // a session starts only once
        quittung,                      // the desk's own kind of message
        Antwort(Sitzung('5'), 1, "5"), // a session that never started
        startSpaet,
    };
    for (const TLiveNachricht& n : faelle) {
        const TLiveErwiderung e = sammlung.Nimm(n);
        EXPECT_TRUE(e.Schliessen) << AlsZeile(n).constData();
        // Unlike a refused start, a breach of order is not answered. The reason is there for the
        // desk alone.
        EXPECT_FALSE(e.Antwort);
        EXPECT_FALSE(e.Grund.isEmpty());
    }
    ASSERT_EQ(sammlung.Schueler().size(), 1u);
    EXPECT_EQ(Zeile(0).Antworten.size(), 1u);
    // The rightful next message is still taken, so none of the cases moved the expected number on.
    Quittiert(sammlung.Nimm(Antwort(s, 2, "5")), 3);
}

TEST_F(LiveSammlungTest, OneAttemptPerNameAndExamWhicheverCodeAndSpelling)
{
    const TLiveSammlung::TGeschwister mehrZeit =
        sammlung.OeffneGeschwistercode(code, 90, QStringLiteral("Anna Müller"));
    ASSERT_EQ(mehrZeit.Fehler, QString());
    Quittiert(sammlung.Nimm(Start(Sitzung('a'), Text(code), QStringLiteral("Anna Müller"))), 1);
    // The first repeat differs in upper and lower case, the second comes through the sibling code
    // and with a doubled space. Both count as the same name in the same exam.
    for (const auto& [sitzung, codeText, name] :
         {std::tuple{Sitzung('b'), Text(code), QStringLiteral("anna MÜLLER")},
          std::tuple{Sitzung('c'), mehrZeit.Code, QStringLiteral("Anna  Müller")}}) {
        const QString grund = Abgelehnt(sammlung.Nimm(Start(sitzung, codeText, name)));
        EXPECT_TRUE(grund.contains(QStringLiteral("nur ein Versuch"))) << grund.toStdString();
        // Sent again, it stays refused.
        EXPECT_FALSE(Abgelehnt(sammlung.Nimm(Start(sitzung, codeText, name))).isEmpty());
    }
    // Each refused session has one row, although its start was sent twice.
    ASSERT_EQ(sammlung.Schueler().size(), 3u);
    EXPECT_EQ(Zeile(0).StandText(), QStringLiteral("begonnen"));
    EXPECT_EQ(Zeile(1).StandText(), QStringLiteral("2. Versuch (abgelehnt)"));
    EXPECT_EQ(Zeile(2).StandText(), QStringLiteral("2. Versuch (abgelehnt)"));
    EXPECT_EQ(Zeile(2).Code, mehrZeit.Code);
}

TEST_F(LiveSammlungTest, StartsItCannotTakeAreRefusedWithTheReasonAndLeaveNoRow)
{
    const TLiveSammlung::TGeschwister mehrZeit = sammlung.OeffneGeschwistercode(code, 90, QStringLiteral("Ben"));
    ASSERT_EQ(mehrZeit.Fehler, QString());
    TPruefungscode fremd = code;
    fremd.Saat = 1;
    // Every start here is well formed but fails on one point: an exam not opened, a text that is
    // no code, a name with digits, an empty name, and a sibling code opened for Ben but used by
    // Cem. For the names the expected text comes from NamensFehler itself, so a new wording there
    // does not break the test.
    const std::pair<TLiveNachricht, QString> faelle[] = {
        {Start(Sitzung('1'), Text(fremd), QStringLiteral("Anna")), QStringLiteral("nicht live")},
        {Start(Sitzung('2'), QStringLiteral("kein Code"), QStringLiteral("Anna")), QStringLiteral("nicht live")},
        {Start(Sitzung('3'), Text(code), QStringLiteral("R2D2")), QString::fromStdString(NamensFehler("R2D2"))},
        {Start(Sitzung('4'), Text(code), QString()), QString::fromStdString(NamensFehler(""))},
        {Start(Sitzung('5'), mehrZeit.Code, QStringLiteral("Cem")), QStringLiteral("nicht für deinen Namen")},
    };
    for (const auto& [n, grund] : faelle) {
        const QString g = Abgelehnt(sammlung.Nimm(n));
        EXPECT_TRUE(g.contains(grund)) << g.toStdString() << " / " << grund.toStdString();
    }
    // The day and the lesson are the desk's, whatever the pupil's clock says.
    uhr.wall = QDateTime(QDate(2026, 3, 8), QTime(9, 0));
    EXPECT_EQ(Abgelehnt(sammlung.Nimm(Start(Sitzung('6'), Text(code), QStringLiteral("Anna")))),
              QStringLiteral("Dieser Prüfungscode gilt nur am 07.03.2026, heute ist der 08.03.2026."));
    // Format 1 adds a lesson. Its start is counted in minutes after midnight: 8 * 60 = 480 is
    // 08:00, and 45 minutes more end it at 08:45, so 09:00 on the right day is too late.
    TPruefungscode ersteStunde = code;
    ersteStunde.Format = 1;
    ersteStunde.Saat = 5;
    ersteStunde.StundeBeginn = 8 * 60;
    ersteStunde.StundeDauer = 45;
    // Opening succeeds while the clock still shows the day after the exam. The day is checked when
    // a pupil starts, not here.
    ASSERT_EQ(sammlung.OeffnePruefung(ersteStunde), QString());
    uhr.wall = QDateTime(QDate(2026, 3, 7), QTime(9, 0));
    EXPECT_EQ(Abgelehnt(sammlung.Nimm(Start(Sitzung('7'), Text(ersteStunde), QStringLiteral("Anna")))),
              QStringLiteral("Dieser Prüfungscode gilt nur in der Stunde von 08:00–08:45 Uhr."));
    // Second attempts leave a row for the teacher to see; these starts leave none.
    EXPECT_TRUE(sammlung.Schueler().empty());
}

TEST_F(LiveSammlungTest, ASiblingPosesTheSameProblemsWithMoreTimeForItsPupil)
{
    const TLiveSammlung::TGeschwister mehrZeit = sammlung.OeffneGeschwistercode(code, 90, QStringLiteral("Ben"));
    const std::optional<TPruefungscode> geschwister = LiesPruefungscode(mehrZeit.Code.toStdString()).Code;
    ASSERT_TRUE(geschwister);
    EXPECT_EQ(geschwister->Sekunden, 90);
    EXPECT_NE(mehrZeit.Code, Text(code));
    EXPECT_TRUE(sammlung.HatCode(mehrZeit.Code));
    // The sibling can be used for a start but is not listed as an exam of its own.
    EXPECT_EQ(sammlung.Pruefungen(), QStringList{Text(code)});
    // The name has to be the same on both sides, because the problems depend on it as well as on
    // the code.
    EXPECT_EQ(Antworten(*geschwister, "Ben"), Antworten(code, "Ben"));
    // The same sibling for a second pupil with as much time.
    EXPECT_EQ(sammlung.OeffneGeschwistercode(code, 90, QStringLiteral("Cem")).Code, mehrZeit.Code);
    // The main code allows 30 seconds, so 30 and 20 give no extra time. 9999 is too much, and in
    // the last pair the time is fine but the name is not.
    for (const auto& [sekunden, name] :
         {std::pair{30, "Ben"}, std::pair{20, "Ben"}, std::pair{9999, "Ben"}, std::pair{90, "R2D2"}})
        EXPECT_FALSE(sammlung.OeffneGeschwistercode(code, sekunden, QString::fromUtf8(name)).Fehler.isEmpty());
    // Never opened at this desk, so there is no exam to which a sibling could belong.
    TPruefungscode zu = code;
    zu.Saat = 2;
    EXPECT_FALSE(sammlung.OeffneGeschwistercode(zu, 90, QStringLiteral("Ben")).Fehler.isEmpty());
    // With 0 seconds the exam has no limit that could be extended. It opens normally, and only the
    // sibling is refused.
    TPruefungscode ohneLimit = code;
    ohneLimit.Sekunden = 0;
    ohneLimit.Saat = 3;
    ASSERT_EQ(sammlung.OeffnePruefung(ohneLimit), QString());
    EXPECT_FALSE(sammlung.OeffneGeschwistercode(ohneLimit, 90, QStringLiteral("Ben")).Fehler.isEmpty());
    // The exam from SetUp is still open, and opening it again is an error.
    EXPECT_FALSE(sammlung.OeffnePruefung(code).isEmpty());
}

TEST_F(LiveSammlungTest, APupilWithoutConnectionBeforeTheEndShowsItUntilReconnected)
{
    const QString s = Sitzung('6');
    Quittiert(sammlung.Nimm(Start(s, Text(code), QStringLiteral("Dana"))), 1);
    sammlung.Verbunden(s);
    Quittiert(sammlung.Nimm(Antwort(s, 1, "5")), 2);
    // The trainer's new connection can arrive before the desk notices that the old one is gone.
    // Connections are therefore counted, and the first Getrennt below leaves one standing.
    sammlung.Verbunden(s);
    sammlung.Getrennt(s);
    EXPECT_EQ(Zeile(0).StandText(), QStringLiteral("1 von 4 beantwortet"));
    sammlung.Getrennt(s);
    // Only with the last connection gone does the row show the loss, and it keeps the progress in
    // brackets.
    EXPECT_EQ(Zeile(0).StandText(), QStringLiteral("Verbindung verloren (1 von 4 beantwortet)"));
    sammlung.Verbunden(s);
    EXPECT_EQ(Zeile(0).StandText(), QStringLiteral("1 von 4 beantwortet"));
}
