/*
 * Runs the real trainer as a separate process and checks it from outside, over D-Bus, through the
 * AT-SPI interfaces a screen reader uses. SetUp builds the chain in a fixed order: private session
 * bus, accessibility bus, event registration, then the trainer itself. The tests find controls by
 * walking the accessible tree, trigger them through their actions and poll with warte, which also
 * runs the event loop that carries signals into the listener. Each test gets its own buses and its
 * own trainer process, and TearDown takes them down in reverse.
 */
#include "platform/Zeitwandel.h"
#include "pruefung/Pruefungscode.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Names the interface in method calls and is also the first argument of Properties.Get in
// eigenschaft.
const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");

// The AT-SPI states these tests read: bits of the two state words.
enum TZustand : int { Checked = 4, Sensitive = 24, Showing = 25 };

// One accessible object as a screen reader reads it.
struct TKnoten {
    // Bus name and object path together address the object; the remaining fields are a copy from
    // the moment of reading and do not follow later changes.
    QString bus, pfad, rolle, name, beschreibung;
    // State n is bit n, with the first word of the reply in bits 0 to 31 and the second in bits 32
    // to 63. Sensitive = 24 is therefore tested by shifting right by 24 and masking the lowest
    // bit.
    quint64 zustaende = 0;
    bool hat(TZustand z) const { return (zustaende >> z) & 1u; }
};

// The events of the trainer a screen reader listens to.
class THoerer : public QObject {
    Q_OBJECT
public:
    // One signal: the path of the object that sent it, the signal's name, and its first two
    // arguments. A checked toggle arrives as StateChanged with the detail "checked".
    struct TEreignis {
        QString pfad, art, detail;
        int wert;
    };
    // Grows for the whole test and is not emptied between steps, so a search also finds events
    // from earlier steps.
    std::vector<TEreignis> ereignisse;

public slots:
    // Taking the raw message lets one slot serve signals of different signatures. An argument that
    // is absent becomes an empty string or 0 through value(), instead of an out-of-range access.
    void empfange(const QDBusMessage& m)
    {
        ereignisse.push_back({m.path(), m.member(), m.arguments().value(0).toString(), m.arguments().value(1).toInt()});
    }
};

// A private session bus with the accessibility bus on it, switched on as a
// screen reader switches it on, and the trainer started there under the
// X server of the test run.
class AtspiTest : public ::testing::Test {
protected:
    QProcess sitzungsbus;
    QProcess trainer;
    // Empty until SetUp reaches the accessibility bus. A skipped test may never get that far, so
    // TearDown asks before using it.
    std::optional<QDBusConnection> a11y;
    THoerer hoerer;
    // Filled in by findeTrainer; baum starts its walk from this pair.
    QString trainerBus, trainerPfad;

    void SetUp() override
    {
        // The trainer is started with the xcb platform below, which cannot run without an X
        // server. A missing prerequisite of the machine skips the test, while a failure of the
        // trainer itself fails it.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X server: the suite runs these tests under xvfb-run";
        // Private, so that switching the screen reader on touches no desktop.
        sitzungsbus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                          QStringLiteral("--print-address=1")});
        if (!sitzungsbus.waitForStarted(10000))
            GTEST_SKIP() << "dbus-daemon does not start (package dbus-daemon): "
                         << sitzungsbus.errorString().toStdString();
        QString adresse;
        QElapsedTimer uhr;
        uhr.start();
        // The daemon writes its address as one line to standard output. The loop ends when the
        // line is there, after 10 seconds, or as soon as the daemon exits. canReadLine covers a
        // line that is already buffered when no new data arrives.
        while (adresse.isEmpty() && uhr.elapsed() < 10000 && sitzungsbus.state() == QProcess::Running)
            if (sitzungsbus.waitForReadyRead(200) || sitzungsbus.canReadLine())
                adresse = QString::fromUtf8(sitzungsbus.readLine()).trimmed();
        if (adresse.isEmpty())
            GTEST_SKIP() << "dbus-daemon gives no address: "
                         << QString::fromUtf8(sitzungsbus.readAllStandardError()).toStdString();
        // Qt keeps connections by name for the whole process. TearDown releases this same name, so
        // the next test connects to its own new bus.
        QDBusConnection sitzung = QDBusConnection::connectToBus(adresse, QStringLiteral("quotaro-sitzung"));
        ASSERT_TRUE(sitzung.isConnected()) << sitzung.lastError().message().toStdString();

        // The accessibility bus starts on demand, as on a desktop.
        const QDBusReply<QString> a11yAdresse =
            sitzung.call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                         QDBus::Block, 20000);
        if (!a11yAdresse.isValid())
            GTEST_SKIP() << "the accessibility bus does not start (package at-spi2-core): "
                         << a11yAdresse.error().message().toStdString();
        // Both properties are set before the trainer starts, so it finds a screen reader already
        // switched on. Properties.Set expects a D-Bus variant, hence the QDBusVariant wrapped
        // inside the QVariant.
        for (const char* schalter : {"IsEnabled", "ScreenReaderEnabled"}) {
            QDBusMessage setze = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
            setze.setArguments({QStringLiteral("org.a11y.Status"), QString::fromLatin1(schalter),
                                QVariant::fromValue(QDBusVariant(true))});
            sitzung.call(setze, QDBus::Block, 5000);
        }
        // A second connection, since accessibility traffic runs on a bus of its own, apart from
        // the session bus.
        a11y = QDBusConnection::connectToBus(a11yAdresse.value(), QStringLiteral("quotaro-a11y"));
        ASSERT_TRUE(a11y->isConnected()) << a11y->lastError().message().toStdString();

        // Listen as a screen reader listens, before the trainer asks who does.
        for (const char* ereignis : {"object:property-change:accessible-name", "object:state-changed:"}) {
            QDBusMessage melde = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
            melde.setArguments({QString::fromLatin1(ereignis), QStringList(), QString()});
            a11y->call(melde, QDBus::Block, 5000);
        }
        // Sender and path are left open because the trainer's bus name is not known yet. Signals
        // from any object land in the listener and are told apart later by their path.
        for (const char* art : {"PropertyChange", "StateChanged"})
            a11y->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QString::fromLatin1(art),
                          &hoerer, SLOT(empfange(QDBusMessage)));

        // The child inherits the environment of the test run, except that it must use the private
        // bus and a real X window. The last variable makes Qt turn its accessibility bridge on
        // without waiting to be asked.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adresse);
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        umgebung.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        trainer.setProcessEnvironment(umgebung);
        // The trainer's error output appears in the test log, which helps when it dies during
        // start-up.
        trainer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        trainer.start(QStringLiteral(QUOTARO_APP), Argumente());
        ASSERT_TRUE(trainer.waitForStarted(10000)) << trainer.errorString().toStdString();
        // Two stages: first the application registers with the accessibility registry, then its
        // controls appear in the tree. Waiting for one known control keeps the tests from reading
        // a window that is still being built.
        ASSERT_TRUE(warte([this] { return findeTrainer(); }, 20000)) << "the trainer never appears on the bus";
        ASSERT_TRUE(warte([this] { return knoten(QStringLiteral("Prozentwert bestimmen")).has_value(); }, 20000));
    }
    // What the trainer is started with.
    virtual QStringList Argumente() const { return {}; }

    // Runs after a skip or a failed SetUp as well, so each part is checked before it is stopped.
    // The trainer goes first, while its buses still exist, and the session bus goes last.
    void TearDown() override
    {
        if (trainer.state() != QProcess::NotRunning) {
            trainer.kill();
            trainer.waitForFinished(5000);
        }
        if (a11y)
            QDBusConnection::disconnectFromBus(a11y->name());
        QDBusConnection::disconnectFromBus(QStringLiteral("quotaro-sitzung"));
        if (sitzungsbus.state() != QProcess::NotRunning) {
            // Asks the daemon to end and kills it only if it is still there after 5 seconds.
            sitzungsbus.terminate();
            if (!sitzungsbus.waitForFinished(5000))
                sitzungsbus.kill();
        }
    }

    // Polls until the condition holds or the time is up. The condition is tried before the clock
    // is read, so it runs at least once, and a slow one can overrun ms.
    template <typename F> static bool warte(F bedingung, int ms = 10000)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung()) {
            if (uhr.elapsed() > ms)
                return false;
            // Signals reach the listener through this event loop; without it a condition that
            // waits for an event would not come true.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        return true;
    }

    // Blocks for up to 5 seconds. A failed call does not throw but returns an error message, so
    // callers that care compare the type with ReplyMessage. It needs the connection made in SetUp.
    QDBusMessage ruf(const QString& bus, const QString& pfad, const QString& schnittstelle, const QString& methode,
                     const QVariantList& argumente = {}) const
    {
        QDBusMessage m = QDBusMessage::createMethodCall(bus, pfad, schnittstelle, methode);
        m.setArguments(argumente);
        return a11y->call(m, QDBus::Block, 5000);
    }
    // The reply holds a variant within a variant, which is unwrapped here. A property that cannot
    // be read comes back as an empty string.
    QString eigenschaft(const QString& bus, const QString& pfad, const QString& name) const
    {
        const QDBusMessage m = ruf(bus, pfad, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                   {Accessible, name});
        return m.arguments().value(0).value<QDBusVariant>().variant().toString();
    }
    // Bus name and path of the direct children. An object that does not answer counts as
    // childless, so a walk continues when a control disappears underway.
    std::vector<std::pair<QString, QString>> kinder(const QString& bus, const QString& pfad) const
    {
        std::vector<std::pair<QString, QString>> k;
        const QDBusMessage m = ruf(bus, pfad, Accessible, QStringLiteral("GetChildren"));
        if (m.type() != QDBusMessage::ReplyMessage || m.arguments().isEmpty())
            return k;
        // Must stay const: it selects the reading overloads of beginStructure and endStructure,
        // whereas the non-const ones are for writing.
        const QDBusArgument liste = m.arguments().value(0).value<QDBusArgument>();
        liste.beginArray();
        while (!liste.atEnd()) {
            QString b;
            QDBusObjectPath p;
            liste.beginStructure();
            liste >> b >> p;
            liste.endStructure();
            k.emplace_back(b, p.path());
        }
        liste.endArray();
        return k;
    }
    // Takes four separate calls, so the fields can stem from slightly different moments if the
    // trainer is changing meanwhile.
    TKnoten lies(const QString& bus, const QString& pfad) const
    {
        TKnoten k{bus, pfad, {}, {}, {}};
        k.rolle = ruf(bus, pfad, Accessible, QStringLiteral("GetRoleName")).arguments().value(0).toString();
        k.name = eigenschaft(bus, pfad, QStringLiteral("Name"));
        k.beschreibung = eigenschaft(bus, pfad, QStringLiteral("Description"));
        const QDBusMessage z = ruf(bus, pfad, Accessible, QStringLiteral("GetState"));
        const QList<uint> woerter = qdbus_cast<QList<uint>>(z.arguments().value(0));
        // Widened to 64 bits before the shift, so bit 3 of the second word lands at 32 + 3 = 35.
        // The limit of two words keeps the shift below 64, and a missing word leaves its states
        // unset.
        for (int i = 0; i < woerter.size() && i < 2; ++i)
            k.zustaende |= quint64(woerter[i]) << (32 * i);
        return k;
    }
    // The children of the registry's root are the running applications. Returns false until the
    // trainer is among them, which lets warte repeat it.
    bool findeTrainer()
    {
        for (const auto& [bus, pfad] :
             kinder(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")))
            if (eigenschaft(bus, pfad, QStringLiteral("Name")) == QStringLiteral("quotaro")) {
                trainerBus = bus;
                trainerPfad = pfad;
                return true;
            }
        return false;
    }
    // The trainer's whole tree, walked as a screen reader's review does.
    std::vector<TKnoten> baum() const
    {
        std::vector<TKnoten> alle;
        // Used as a stack, so the walk goes into depth, each parent before its children and the
        // last child first.
        std::vector<std::pair<QString, QString>> offen{{trainerBus, trainerPfad}};
        while (!offen.empty()) {
            // A copy, not a reference, because pop_back destroys the element in the next step.
            const auto [bus, pfad] = offen.back();
            offen.pop_back();
            alle.push_back(lies(bus, pfad));
            for (const auto& kind : kinder(bus, pfad))
                offen.push_back(kind);
        }
        return alle;
    }
    // Matches the bare name or the name followed by a colon and its content: "Aufgabe" also finds
    // "Aufgabe: ..." once a problem is shown, but "Zeit" does not find "Zeitlimit". Every call
    // walks the tree afresh, so the state is current and the call is comparatively slow. Hidden
    // controls are found too; showing has to be asked separately.
    std::optional<TKnoten> knoten(const QString& name) const
    {
        for (const TKnoten& k : baum())
            if (k.name == name || k.name.startsWith(name + QStringLiteral(": ")))
                return k;
        return std::nullopt;
    }
    // Action 0 is the first one the object offers. The reply only confirms the call, so tests wait
    // for the effect with warte.
    void drueckeErsteAktion(const TKnoten& k) const
    {
        const QDBusMessage m = ruf(k.bus, k.pfad, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"),
                                   {QVariant::fromValue(0)});
        EXPECT_EQ(m.type(), QDBusMessage::ReplyMessage) << m.errorMessage().toStdString();
    }
    // How many actions a screen reader is offered on it.
    int aktionen(const TKnoten& k) const
    {
        const QDBusMessage m =
            ruf(k.bus, k.pfad, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("NActions")});
        // An object without the Action interface answers with an error, which counts as no
        // actions.
        return m.type() == QDBusMessage::ReplyMessage ? m.arguments().value(0).value<QDBusVariant>().variant().toInt()
                                                      : 0;
    }
    // Searches all events so far and ignores their value, so "checked" matches switching on as
    // well as off. The direction has to be read from the state.
    bool gemeldet(const QString& pfad, const QString& art, const QString& detail) const
    {
        for (const auto& e : hoerer.ereignisse)
            if (e.pfad == pfad && e.art == art && e.detail == detail)
                return true;
        return false;
    }
};

TEST_F(AtspiTest, EveryControlHasItsRoleNameAndState)
{
    struct TErwartet {
        const char* rolle;
        const char* name;
    };
    const TErwartet erwartet[] = {
        {"frame", "Quotaro"},
        {"check box", "Prozentwert bestimmen"},
        {"check box", "Grundwert bestimmen"},
        {"check box", "Prozentsatz bestimmen"},
        {"check box", "Prozentsätze unter 100 Prozent"},
        {"check box", "Prozentsätze über 100 Prozent"},
        {"check box", "prozentuale Änderungen"},
        {"check box", "Große Schrift"},
        {"push button", "Prüfung mit Code"},
        {"push button", "Übung starten"},
        {"check box", "Zeitlimit"},
        {"push button", "Programm beenden"},
        {"push button", "Prüfungsergebnis teilen"},
        {"check box", "Tipp"},
        {"push button", "Kontrolle"},
        {"push button", "Nächste Aufgabe"},
        {"push button", "Antwort löschen"},
        {"text", "Antwort"},
        {"label", "Aufgabe"},
        {"label", "Lösungsweg"},
        {"label", "Statistik"},
        {"progress bar", "Zeit"},
    };
    // One walk serves the whole table. Names are compared exactly here, so the labels must still
    // carry their bare names, as they do before a run starts.
    const std::vector<TKnoten> alle = baum();
    for (const TErwartet& e : erwartet) {
        const auto k = std::find_if(alle.begin(), alle.end(),
                                    [&](const TKnoten& n) { return n.name == QString::fromUtf8(e.name); });
        // Stops the test at a missing control, since the next line dereferences the iterator.
        ASSERT_NE(k, alle.end()) << e.name;
        EXPECT_EQ(k->rolle.toStdString(), e.rolle) << e.name;
    }
    const TKnoten w = *knoten(QStringLiteral("Prozentwert bestimmen"));
    EXPECT_TRUE(w.hat(Checked));
    EXPECT_EQ(w.beschreibung, QStringLiteral("Wie viel sind 60 Prozent der Länge 45 Meter?"));
    EXPECT_FALSE(knoten(QStringLiteral("Grundwert bestimmen"))->hat(Checked));
    const TKnoten start = *knoten(QStringLiteral("Übung starten"));
    EXPECT_TRUE(start.hat(Showing) && start.hat(Sensitive));
    EXPECT_EQ(start.beschreibung, QStringLiteral("Übung starten\n(Strg+Enter)"));
    // Present in the tree but not on screen: being found and being shown are two separate checks.
    EXPECT_FALSE(knoten(QStringLiteral("Prüfungsergebnis teilen"))->hat(Showing));
    // The exam's picture only says that an exam runs: a graphic with nothing
    // to press, on screen only then.
    const TKnoten pruefung = *knoten(QStringLiteral("Prüfungsmodus"));
    EXPECT_EQ(pruefung.rolle, QStringLiteral("graphic"));
    EXPECT_FALSE(pruefung.hat(Showing));
    EXPECT_EQ(aktionen(pruefung), 0);
}

TEST_F(AtspiTest, AScreenReaderStartsARunAndHearsTheProblem)
{
    // Its toggle switches G on, and it is told so.
    const TKnoten g = *knoten(QStringLiteral("Grundwert bestimmen"));
    drueckeErsteAktion(g);
    // The action takes effect in another process, so the state is read anew through the address in
    // g; g itself keeps the old bits.
    ASSERT_TRUE(warte([&] { return lies(g.bus, g.pfad).hat(Checked); }));
    EXPECT_TRUE(warte([&] { return gemeldet(g.pfad, QStringLiteral("StateChanged"), QStringLiteral("checked")); }));

    // Looked up before the run starts, because the path is needed to recognise the event that
    // announces the new name.
    const TKnoten aufgabe = *knoten(QStringLiteral("Aufgabe"));
    drueckeErsteAktion(*knoten(QStringLiteral("Übung starten")));
    ASSERT_TRUE(warte(
        [&] { return gemeldet(aufgabe.pfad, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name")); }));
    const QString gehoert = lies(aufgabe.bus, aufgabe.pfad).name;
    EXPECT_TRUE(gehoert.startsWith(QStringLiteral("Aufgabe: "))) << gehoert.toStdString();
    // "Aufgabe: " takes 9 characters, so more than 30 leaves at least 22 for the problem itself.
    EXPECT_GT(gehoert.size(), 30);
    EXPECT_FALSE(gehoert.contains(QLatin1Char('\\')) || gehoert.contains(QLatin1Char('{'))) << gehoert.toStdString();
    // The text interface gives the read-out alone.
    const QDBusMessage text = ruf(aufgabe.bus, aufgabe.pfad, QStringLiteral("org.a11y.atspi.Text"),
                                  QStringLiteral("GetText"), {QVariant::fromValue(0), QVariant::fromValue(-1)});
    // The range 0 to -1 asks for the whole text. Only the accessible name carries the prefix, so
    // it is added before comparing.
    EXPECT_EQ(QStringLiteral("Aufgabe: ") + text.arguments().value(0).toString(), gehoert);
    // The answer line is open and carries the problem, which the focus on it
    // reads out. (Without a window manager the window is never active, so
    // the focus itself does not show.)
    const TKnoten antwort = *knoten(QStringLiteral("Antwort"));
    EXPECT_TRUE(antwort.hat(Showing) && antwort.hat(Sensitive));
    EXPECT_EQ(antwort.beschreibung, gehoert);
}

// An exam whose code tells nothing until the end, in the real trainer as a
// screen reader meets it: after a wrong answer no verdict is shown or heard,
// the summary at the end lists each answer beside the right one.
class AtspiPruefungTest : public AtspiTest {
protected:
    // Called by SetUp on the finished object, so this override decides how the trainer starts. The
    // code is built at run time to carry today's date.
    QStringList Argumente() const override
    {
        quotaro::TPruefungscode c;
        c.Optionen = {true, false, false, false, false, false};
        // Matches the two answers the test gives; the summary is expected after the second.
        c.Anzahl = 2;
        c.Tag = quotaro::AlsTag(QDate::currentDate());
        c.Format = 1;
        c.Saat = 31;
        c.Rueckmeldung = quotaro::TRueckmeldung::ErstAmEnde;
        return {QStringLiteral("--exam"), QString::fromStdString(quotaro::PruefungscodeText(c)),
                QStringLiteral("--name"), QStringLiteral("Anna Müller")};
    }
    // Writes the answer through the text interface and presses Kontrolle. The ASSERT leaves only
    // this function: if the text is refused, nothing is pressed, but the calling test goes on.
    void antworte(const QString& Text)
    {
        const TKnoten antwort = *knoten(QStringLiteral("Antwort"));
        const QDBusMessage m = ruf(antwort.bus, antwort.pfad, QStringLiteral("org.a11y.atspi.EditableText"),
                                   QStringLiteral("SetTextContents"), {Text});
        ASSERT_EQ(m.type(), QDBusMessage::ReplyMessage) << m.errorMessage().toStdString();
        drueckeErsteAktion(*knoten(QStringLiteral("Kontrolle")));
    }
};

TEST_F(AtspiPruefungTest, NothingUntilTheEndIsNeitherShownNorHeard)
{
    antworte(QStringLiteral("0,0001"));
    // Waiting for the confirmation first makes the next check meaningful, as the trainer has then
    // dealt with the answer.
    ASSERT_TRUE(warte([&] {
        const auto weg = knoten(QStringLiteral("Antwort gespeichert"));
        return weg && weg->hat(Showing);
    })) << "the answer is not confirmed";
    for (const QString& bild : {QStringLiteral("Richtig"), QStringLiteral("Leider falsch")}) {
        const std::optional<TKnoten> k = knoten(bild);
        // A picture may be missing from the tree or be there unshown; both mean that no verdict is
        // visible.
        EXPECT_TRUE(!k || !k->hat(Showing)) << bild.toStdString();
    }
    drueckeErsteAktion(*knoten(QStringLiteral("Nächste Aufgabe")));
    // Kontrolle showing again is the sign that the next problem can be answered.
    ASSERT_TRUE(warte([&] {
        return knoten(QStringLiteral("Kontrolle")).has_value() && knoten(QStringLiteral("Kontrolle"))->hat(Showing);
    }));
    antworte(QStringLiteral("0,0001"));
    ASSERT_TRUE(warte([&] {
        const auto rueckblick = knoten(QStringLiteral("Deine Antworten"));
        return rueckblick && rueckblick->hat(Showing);
    })) << "no summary of the answers";
    const QString gelesen = knoten(QStringLiteral("Deine Antworten"))->beschreibung;
    // The comparison ends at the quotation mark that opens the right answer, so the test does not
    // depend on which problem was set.
    EXPECT_TRUE(gelesen.startsWith(QStringLiteral("1. „0,0001“: falsch, richtig wäre „"))) << gelesen.toStdString();
}

} // namespace

#include "AtspiTest.moc"
