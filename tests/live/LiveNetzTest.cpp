/*
 * Runs a real desk and real trainers against each other over loopback sockets, with only the clock
 * faked. The fixture opens one exam in the collection, starts the receiver on it with a fresh key,
 * and hands its search port to the trainers as their sole target. A trainer searches there for its
 * exam code, checks the desk's identity, then sends start, answers and end, and the tests read the
 * outcome from the collection's rows and the trainer's own status. Because everything is
 * asynchronous, each step has to be waited for before the next is judged.
 */
#include "live/LiveAbgabe.h"
#include "live/LiveEmpfang.h"
#include "live/LiveSammlung.h"
#include "live/LiveVerbindung.h"
#include "live/Pultkennung.h"
#include "platform/Clock.h"
#include "tests/live/Livecode.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

using namespace quotaro;
using namespace livecode;

namespace {

using TZustand = TLiveAbgabe::TZustand;
using TStand = TLiveSchueler::TStand;

// Upper limit in milliseconds for one wait. The waits end as soon as their condition holds, so a
// generous value only costs time when a test fails.
constexpr int Frist = 15000;

// A desk with its own key on the loopback address, and trainers that look
// for it there alone.
class LiveNetzTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The code's day, by the desk's clock.
        uhr.wall = QDateTime(QDate(2026, 3, 7), QTime(9, 0));
        // The clock has to be in place before anything is opened or received, since the desk reads
        // the day and the answer times from it.
        TClock::install(&uhr);
        ASSERT_EQ(sammlung.OeffnePruefung(code), QString());
        const std::optional<TPultschluessel> s = ErzeugePultschluessel();
        ASSERT_TRUE(s);
        empfang = std::make_unique<TLiveEmpfang>(sammlung, *s);
        // Port 0 lets the system pick a free port, so parallel test runs do not collide. The
        // search port is therefore read only after the start has succeeded.
        ASSERT_EQ(empfang->Starte(QHostAddress(QHostAddress::LocalHost), 0), QString());
        ziele = {{QHostAddress(QHostAddress::LocalHost), empfang->SuchPort()}};
    }
    void TearDown() override { TClock::install(nullptr); }

    std::unique_ptr<TLiveAbgabe> Trainer(const QString& Kennung) const
    {
        return std::make_unique<TLiveAbgabe>(Kennung, ziele);
    }
    static TLiveStart Start(const QString& Code, const QString& Name)
    {
        return {Code, Name, QStringLiteral("schueler"), QStringLiteral("2.1")};
    }
    // Keeps the event loop running while it polls, which lets sockets and timers make progress. It
    // returns false once Frist has passed, hence the ASSERT_TRUE around the calls.
    static bool Warte(const std::function<bool()>& Bedingung) { return QTest::qWaitFor(Bedingung, Frist); }
    // Finds a row by its exact name and skips rows in the state Ohne, by default refused second
    // attempts, so a repeat cannot be mistaken for the counted exam. Gives nullptr if there is
    // none; callers assert that first.
    const TLiveSchueler* Schueler(const QString& Name, TStand Ohne = TStand::ZweiterVersuch) const
    {
        for (const TLiveSchueler& s : sammlung.Schueler())
            if (s.Name == Name && s.Stand != Ohne)
                return &s;
        return nullptr;
    }

    TManualClock uhr;
    TPruefungscode code = Code();
    TLiveSammlung sammlung;
    // Declared after sammlung and so destroyed before it: the receiver was built on that
    // collection.
    std::unique_ptr<TLiveEmpfang> empfang;
    std::vector<TSuchziel> ziele;
};

// A peer that speaks TLS to the desk but not the protocol.
class Rohling {
public:
    explicit Rohling(quint16 Port)
    {
        // The desk's certificate comes from a key made in SetUp that no authority vouches for, so
        // ordinary verification would end the handshake.
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), Port);
    }
    // The handshake may have finished before this is called. Its signal would then not come again,
    // so the state is asked first and the spy waits only if needed.
    bool Verschluesselt() { return socket.isEncrypted() || QSignalSpy(&socket, &QSslSocket::encrypted).wait(Frist); }
    // Sends and waits until the desk closes the connection.
    bool Geschlossen(const QByteArray& Daten)
    {
        // The spy has to exist before the write, or a quick close could go unnoticed.
        QSignalSpy zu(&socket, &QSslSocket::disconnected);
        socket.write(Daten);
        return zu.wait(Frist);
    }
    QSslSocket socket;
};

} // namespace

TEST_F(LiveNetzTest, AClassSendsLiveAndTheDeskKeepsEveryAnswerOnceWithItsOwnScore)
{
    // The sibling gives Ben 90 seconds per problem instead of the 30 in the main code.
    const TLiveSammlung::TGeschwister mehrZeit = sammlung.OeffneGeschwistercode(code, 90, QStringLiteral("Ben Schulz"));
    ASSERT_EQ(mehrZeit.Fehler, QString());
    const QString kennung = empfang->Kennung();
    const auto anna = Trainer(kennung);
    const auto ben = Trainer(kennung);
    const std::vector<std::string> annas = Antworten(code, "Anna Müller", {3});
    // Ben sits the sibling with extra time and answers from the main code's key:
    // the same problems.
    const std::vector<std::string> bens = Antworten(code, "Ben Schulz");
    anna->Beginne(Start(Text(code), QStringLiteral("Anna Müller")));
    ben->Beginne(Start(mehrZeit.Code, QStringLiteral("Ben Schulz")));
    ASSERT_TRUE(Warte([&] { return anna->Offen() == 0 && ben->Offen() == 0; }));

    for (std::size_t i = 1; i <= 4; ++i) {
        uhr.advance(20000);
        // Gleiche is given the whole list of answers so far, not just the newest one: one entry in
        // the first round, four in the last, where the flag also marks the end.
        const std::vector<std::string> bisher(bens.begin(), bens.begin() + static_cast<long>(i));
        ben->Gleiche(bisher, i == 4);
        if (i <= 2) {
            anna->Gleiche({annas.begin(), annas.begin() + static_cast<long>(i)}, false);
        } else if (i == 3) {
            // Her network drops with the third answer on its way.
            anna->Gleiche({annas.begin(), annas.begin() + 3}, false);
            // Everything after this is handed over while she is offline: the fourth answer and the
            // end join the third, and her status has to say that the result is still on its way.
            anna->Unterbrich();
            anna->Gleiche(annas, true);
            EXPECT_TRUE(anna->Stand().startsWith(QStringLiteral("Dein Ergebnis wird noch an den Pult gesendet")))
                << anna->Stand().toStdString();
        }
        // Ben's answer must be through before the clock moves on, or it would be stamped 20
        // seconds late. Anna is waited for in round 2 only, so that exactly her first two answers
        // are settled before the drop.
        ASSERT_TRUE(Warte([&] { return ben->Offen() == 0 && (i != 2 || anna->Offen() == 0); }));
    }
    ASSERT_TRUE(Warte([&] { return anna->Zustand() == TZustand::Fertig && ben->Zustand() == TZustand::Fertig; }));
    EXPECT_EQ(anna->Stand(), QStringLiteral("Der Pult hat dein Ergebnis."));

    // Her second attempt, spelt otherwise, is refused and shown.
    const auto nochmal = Trainer(kennung);
    nochmal->Beginne(Start(Text(code), QStringLiteral("anna MÜLLER")));
    ASSERT_TRUE(Warte([&] { return nochmal->Zustand() == TZustand::Abgelehnt; }));
    EXPECT_TRUE(nochmal->Stand().contains(QStringLiteral("nur ein Versuch"))) << nochmal->Stand().toStdString();

    // Two exams and the refused repeat, which gets a row of its own.
    ASSERT_EQ(sammlung.Schueler().size(), 3u);
    const TLiveSchueler* a = Schueler(QStringLiteral("Anna Müller"));
    const TLiveSchueler* b = Schueler(QStringLiteral("Ben Schulz"));
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->Antworten.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(a->Antworten[i].Text, QString::fromStdString(annas[i]));
    // Her third answer was made wrong on purpose, and the resending after the drop has neither
    // lost nor doubled one.
    EXPECT_EQ(a->Richtig(), 3);
    EXPECT_EQ(a->StandText(), QStringLiteral("fertig, live empfangen"));
    EXPECT_EQ(b->Richtig(), 4);
    EXPECT_EQ(b->Code, mehrZeit.Code);
    // The third answer came after three steps of 20000 ms, and the end came with the fourth, which
    // gives the 80000 below.
    EXPECT_EQ(b->Antworten[2].NachMs, 60000);
    EXPECT_EQ(b->DauerMs(uhr.mono), 80000);
    EXPECT_EQ(sammlung.Schueler()[2].StandText(), QStringLiteral("2. Versuch (abgelehnt)"));
}

TEST_F(LiveNetzTest, ATrainerRefusesADeskWithAnotherPultKennungAndSendsItNothing)
{
    const std::optional<TPultschluessel> anderer = ErzeugePultschluessel();
    ASSERT_TRUE(anderer);
    // The identifier is computed from the certificate, so a second key yields one that the running
    // desk cannot match.
    const QString falsch = Pultkennung(anderer->Zertifikat.toDer());
    const auto trainer = Trainer(falsch);
    trainer->Beginne(Start(Text(code), QStringLiteral("Anna Müller")));
    ASSERT_TRUE(Warte([&] { return trainer->Zustand() == TZustand::FalscherPult; }));
    EXPECT_TRUE(trainer->Stand().startsWith(QStringLiteral("Das ist nicht der Pult deiner Lehrkraft")));
    EXPECT_TRUE(trainer->Stand().contains(empfang->Kennung()));
    trainer->Gleiche({"5"}, false);
    // That nothing arrives cannot be polled for, so a fixed pause gives a stray message time to
    // reach the desk.
    QTest::qWait(300);
    EXPECT_TRUE(sammlung.Schueler().empty());
    EXPECT_EQ(trainer->Zustand(), TZustand::FalscherPult);
}

TEST_F(LiveNetzTest, ATrainerThatFindsNoDeskWaitsToTryAgainAndSaysWhatIsOpen)
{
    // A code no desk has open: nobody answers the search.
    TPruefungscode fremd = code;
    fremd.Saat = 5;
    const auto trainer = Trainer(empfang->Kennung());
    trainer->Beginne(Start(Text(fremd), QStringLiteral("Anna Müller")));
    ASSERT_TRUE(Warte([&] { return trainer->Zustand() == TZustand::Wartet; }));
    // The start message itself is the one that is open; no answer has been given yet.
    EXPECT_TRUE(trainer->Stand().contains(QStringLiteral("1 Nachricht offen"))) << trainer->Stand().toStdString();
    EXPECT_TRUE(sammlung.Schueler().empty());
}

TEST_F(LiveNetzTest, GarbageOverlongLinesAndDisorderAreClosedAndTheDeskGoesOn)
{
    // Qualified because the fixture's own Start, which makes a TLiveStart, hides the one that
    // builds a protocol message.
    const QByteArray start = AlsZeile(livecode::Start(Sitzung('e'), Text(code), QStringLiteral("Rohling")));
    // Each case pairs the bytes sent with a part of the reason expected. The overlong line comes
    // with and without its newline, since the desk must not wait for an end that may never come.
    // In the case of the foreign session the sequence number 2 is right, so only the session can
    // be at fault.
    const std::pair<QByteArray, const char*> faelle[] = {
        {"Guten Tag\n", "kein JSON-Objekt"},
        {QByteArray(LiveZeileMax + 100, 'x'), "Zeile länger"},
        {QByteArray(LiveZeileMax + 100, 'x') + '\n', "Zeile länger"},
        {AlsZeile(Antwort(Sitzung('f'), 1, "5")), "vor dem Start"},
        {start + AlsZeile(Antwort(Sitzung('e'), 2, "5")), "Folgenummer"},
        {start + AlsZeile(Antwort(Sitzung('d'), 1, "5")), "anderen Sitzung"},
        {start.repeated(TLiveVerbindung::MaxNachrichten + 1), "mehr als"},
    };
    QSignalSpy beendet(empfang.get(), &TLiveEmpfang::Beendet);
    for (const auto& [daten, grund] : faelle) {
        Rohling r(empfang->Port());
        ASSERT_TRUE(r.Verschluesselt());
        // Emptied after the handshake, so that the first entry is the reason for this connection
        // and not left from the case before.
        beendet.clear();
        EXPECT_TRUE(r.Geschlossen(daten)) << grund;
        ASSERT_TRUE(Warte([&] { return !beendet.isEmpty(); })) << grund;
        EXPECT_TRUE(beendet.front().front().toString().contains(QString::fromUtf8(grund)))
            << beendet.front().front().toString().toStdString();
    }
    // A peer that does not speak TLS, and datagrams that are no question.
    QTcpSocket klartext;
    klartext.connectToHost(QHostAddress(QHostAddress::LocalHost), empfang->Port());
    ASSERT_TRUE(QSignalSpy(&klartext, &QTcpSocket::connected).wait(Frist));
    QSignalSpy zu(&klartext, &QTcpSocket::disconnected);
    klartext.write(QByteArray(20000, 'G'));
    EXPECT_TRUE(zu.wait(Frist));
    // The last datagram is a well-formed question, but for a code this desk has not opened. No
    // reply is checked; that the exam below still works is the proof.
    QUdpSocket udp;
    for (const QByteArray& d : {QByteArray("?"), QByteArray(1400, '{'), Suchanfrage(QStringLiteral("X"))})
        udp.writeDatagram(d, QHostAddress(QHostAddress::LocalHost), empfang->SuchPort());

    const auto trainer = Trainer(empfang->Kennung());
    trainer->Beginne(Start(Text(code), QStringLiteral("Eva")));
    trainer->Gleiche(Antworten(code, "Eva"), true);
    ASSERT_TRUE(Warte([&] { return trainer->Zustand() == TZustand::Fertig; }));
    // The cases with a valid start all used session e and so share the single row of Rohling.
    // Eva's is the second.
    ASSERT_EQ(sammlung.Schueler().size(), 2u);
    EXPECT_EQ(sammlung.Schueler()[1].Name, QStringLiteral("Eva"));
    EXPECT_EQ(sammlung.Schueler()[1].Richtig(), 4);
}
