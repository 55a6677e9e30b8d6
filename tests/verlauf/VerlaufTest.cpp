/*
 * Checks the history TVerlauf against real SQLite files: what is written comes back unchanged,
 * unusable files are refused without a changed byte, and answers wait while another program locks
 * the file. Beispiel makes an answer from a number, and ErwarteGleich compares it with what a
 * TVerlauf reads back. Inhalt, Schreibe and Sql prepare and inspect the file from outside the
 * history, and Sperre plays the other program. Many tests keep a TVerlauf in an inner block,
 * because closing it writes what still waits and the next step then works on the finished file.
 */
#include "verlauf/Verlauf.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/ProzentPools.h"
#include "support/Zahltext.h"
#include "tests/common/Datenordner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace quotaro;

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// must tell the two apart has to ask QFile::exists as well.
QByteArray Inhalt(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file and makes its folder first. Fewer bytes written than given count as a
// failure. Empty Daten leave a file of length 0, which the tests for the empty file and for the
// link target need.
bool Schreibe(const QString& Pfad, const QByteArray& Daten)
{
    QDir().mkpath(QFileInfo(Pfad).absolutePath());
    QFile f(Pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Daten) == Daten.size();
}

// Runs statements on the file through a connection of its own.
void Sql(const QString& Pfad, const std::vector<QString>& Anweisungen)
{
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(Pfad).absolutePath());
    {
        // The handle and the query live in this inner block so that both are gone when
        // removeDatabase runs; Qt complains about a connection that is still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(Pfad);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& a : Anweisungen)
            ASSERT_TRUE(q.exec(a)) << a.toStdString();
    }
    // Frees the name, so that the next call can register "test" again, perhaps for another file.
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
}

// Gives the same answer for the same i, so a test may compare a row with a fresh Beispiel(i). The
// fields change with different periods, so neighbouring rows differ and a wrong order shows. For i
// = 1 the time is 2026-12-08 16:05:10 at +02:00, with LsgFalsch, 8.25 seconds, Tipp set,
// Wiederholung not set and the unit m².
TAntwort Beispiel(int i)
{
    TAntwort a;
    // A winter and a summer offset: the stored time keeps its own.
    a.Zeit =
        QDateTime(QDate(2026, 12, 7).addDays(i), QTime(16, 5, 9).addSecs(i), Qt::OffsetFromUTC, i % 2 ? 7200 : 3600);
    // Right for i = 0, 3, 6 and wrong in between, while Tipp alternates with 2, so a mix-up of the
    // two columns shows within a few rows.
    a.Ergebnis = i % 3 ? LsgFalsch : LsgRichtig;
    a.Sekunden = 7.25 + i;
    a.Tipp = i % 2 == 1;
    a.Wiederholung = i == 2;
    // 0.1 + 0.2 is no short decimal: the factor must come back to the bit.
    a.Aufgabe.Vorgabe = {static_cast<TAufgabenartProzent>(i % 18), 3, 4, 0.1 + 0.2 + i, i % 2 ? "m²" : "€", 1 + i % 7};
    // The backslash, the umlauts, the dash and the German quotes must come back unchanged, so both
    // escaping and the text encoding are put to the test.
    a.Aufgabe.Aufgabenstellung = "\\text{Größe " + GanzzahlText(i) + " – „Ä“}";
    a.Eingabe = i % 2 ? "33 1/3 %" : "0,75 €";
    return a;
}

// Uses EXPECT and not ASSERT, so one call reports each field that differs instead of stopping at
// the first.
void ErwarteGleich(const TAntwort& a, const TAntwort& b)
{
    EXPECT_EQ(a.Zeit, b.Zeit);
    // QDateTime compares instants: 16:05 at +01:00 equals 17:05 at +02:00. The offset needs a
    // check of its own, or a time converted to UTC would pass.
    EXPECT_EQ(a.Zeit.offsetFromUtc(), b.Zeit.offsetFromUtc());
    EXPECT_EQ(a.Ergebnis, b.Ergebnis);
    // No tolerance is needed: 7.25 + i has an exact binary form, so a column that keeps doubles
    // gives back the same value.
    EXPECT_EQ(a.Sekunden, b.Sekunden);
    EXPECT_EQ(a.Tipp, b.Tipp);
    EXPECT_EQ(a.Wiederholung, b.Wiederholung);
    EXPECT_TRUE(GleicheVorgabe(a.Aufgabe.Vorgabe, b.Aufgabe.Vorgabe));
    EXPECT_EQ(a.Aufgabe.Aufgabenstellung, b.Aufgabe.Aufgabenstellung);
    EXPECT_EQ(a.Eingabe, b.Eingabe);
}

// GoogleTest builds a new fixture for each test, so each one starts with its own ordner, and
// pfad() names a file that does not exist until the test or a TVerlauf makes it.
class VerlaufTest : public ::testing::Test {
protected:
    test::TDatenordner ordner;
    QString pfad() const { return ordner.Verlaufsdatei(); }
};

TEST_F(VerlaufTest, LivesInTheUsersDataFolder)
{
    EXPECT_EQ(StandardVerlaufPfad(), ordner.Pfad() + QStringLiteral("/quotaro/verlauf.sqlite"));
    // The XDG rule: without XDG_DATA_HOME the folder is ~/.local/share.
    qunsetenv("XDG_DATA_HOME");
    // Taken while the variable is unset but compared after it is set back, since the environment
    // belongs to the whole process and must not stay changed.
    const QString ohne = StandardVerlaufPfad();
    qputenv("XDG_DATA_HOME", ordner.Pfad().toUtf8());
    EXPECT_EQ(ohne, QDir::homePath() + QStringLiteral("/.local/share/quotaro/verlauf.sqlite"));
}

TEST_F(VerlaufTest, IsCreatedOnFirstUseAndReadsBackWhatWasWritten)
{
    // Without this the test could pass on a file left by something else, and creation on first use
    // would not be shown.
    ASSERT_FALSE(QFile::exists(pfad()));
    std::vector<TAntwort> geschrieben;
    {
        TVerlauf v(pfad());
        ASSERT_TRUE(v.Offen());
        EXPECT_TRUE(QFile::exists(pfad()));
        // Only the pupil reads the history.
        EXPECT_EQ(QFile::permissions(pfad()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
        for (int i = 0; i < 5; ++i) {
            geschrieben.push_back(Beispiel(i));
            ASSERT_TRUE(v.Speichere(geschrieben.back()));
        }
    }
    // A second object on the same path: the first is closed, so the answers can come only from the
    // file.
    TVerlauf v(pfad());
    ASSERT_TRUE(v.Offen());
    // Antworten gives an optional. A failed read becomes an empty list here and is then reported
    // by the size check, which must stay an ASSERT because the loop below indexes both lists.
    const std::vector<TAntwort> gelesen = v.Antworten().value_or(std::vector<TAntwort>{});
    ASSERT_EQ(gelesen.size(), geschrieben.size());
    for (std::size_t i = 0; i < gelesen.size(); ++i)
        ErwarteGleich(gelesen[i], geschrieben[i]);
}

// Reads the file with plain SQL instead of TVerlauf, so a change of column names or value formats
// shows even if writing and reading were changed together. Such a change would affect the files
// pupils already have.
TEST_F(VerlaufTest, StoresTheColumnsByName)
{
    {
        TVerlauf v(pfad());
        ASSERT_TRUE(v.Speichere(Beispiel(1)));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spalten"));
    db.setDatabaseName(pfad());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        // The format number lies in SQLite's own user_version field; the case NeuereVersion below
        // depends on it.
        EXPECT_EQ(q.value(0).toInt(), TVerlauf::Version);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT zeit, art, ergebnis, sekunden, tipp, wiederholung, einheit, "
                                          "vorlage FROM antworten"))
                    && q.next());
        // The seventh of December plus one day, 16:05:09 plus one second, with the offset for odd
        // i. The text keeps milliseconds and the local offset and is not converted to UTC.
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-12-08T16:05:10.000+02:00"));
        // Kind and verdict are stored as names and not as numbers; the cast of 1 in Beispiel(1)
        // gives the kind with this name.
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("aaFindeW1"));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("LsgFalsch"));
        EXPECT_EQ(q.value(3).toDouble(), 8.25);
        EXPECT_EQ(q.value(4).toInt(), 1);
        EXPECT_EQ(q.value(5).toInt(), 0);
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("m²"));
        EXPECT_EQ(q.value(7).toInt(), 2);
    }
    db.close();
    // Lets go of the last handle; the query went with its block. Only then may the connection be
    // removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("spalten"));
}

// Shows that Speichere has put the answer into the file by the time it returns. The child prints
// its line after a successful Speichere and then sleeps, so the kill comes after the write but
// before any destructor could add to it.
TEST_F(VerlaufTest, AnAnswerSurvivesAKillRightAfterIt)
{
    QProcess kind;
    kind.start(QStringLiteral(QUOTARO_VERLAUF_KIND), {pfad()});
    ASSERT_TRUE(kind.waitForStarted(10000));
    // The line doubles as the signal that the answer is stored. Killing earlier would race with
    // the child's write.
    ASSERT_TRUE(kind.waitForReadyRead(10000));
    EXPECT_EQ(kind.readLine().trimmed(), QByteArray("gespeichert"));
    // SIGKILL cannot be caught, so the child gets no chance to close its history.
    ASSERT_EQ(::kill(static_cast<pid_t>(kind.processId()), SIGKILL), 0);
    ASSERT_TRUE(kind.waitForFinished(10000));
    // Tells death by the signal from a child that ended by itself with code 1 or 2.
    EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);

    TVerlauf v(pfad());
    ASSERT_TRUE(v.Offen());
    const std::vector<TAntwort> gelesen = v.Antworten().value_or(std::vector<TAntwort>{});
    ASSERT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(gelesen[0].Art(), aaFindeG1u);
    EXPECT_EQ(gelesen[0].Eingabe, "17 kg");
    EXPECT_EQ(gelesen[0].Aufgabe.Aufgabenstellung, "\\text{Vor dem Abbruch}");
}

// Files the trainer must not touch: it reports them and leaves them as they are.
struct TFremdeDatei {
    const char* Name;
    TVerlaufFehler Fehler;
    std::vector<QString> Sql; // run on a fresh SQLite file; empty: Daten is the file
    QByteArray Daten;
};

// GoogleTest finds this by overload and prints the name of a case in its messages instead of the
// raw bytes of the struct.
void PrintTo(const TFremdeDatei& f, std::ostream* os) { *os << f.Name; }

class UnbrauchbareDatei : public VerlaufTest, public ::testing::WithParamInterface<TFremdeDatei> {};

TEST_P(UnbrauchbareDatei, IsReportedAndLeftAlone)
{
    const TFremdeDatei& f = GetParam();
    if (f.Sql.empty())
        ASSERT_TRUE(Schreibe(pfad(), f.Daten));
    else
        Sql(pfad(), f.Sql);
    // Taken after the preparation and compared after the block below has closed the history, so a
    // write during opening, saving, reading or closing would show.
    const QByteArray vorher = Inhalt(pfad());
    {
        TVerlauf v(pfad());
        EXPECT_EQ(v.Fehler(), f.Fehler);
        EXPECT_FALSE(v.Speichere(Beispiel(0)));
        EXPECT_FALSE(v.Antworten());
    }
    EXPECT_EQ(Inhalt(pfad()), vorher);
}

// Two cases are raw bytes and three are valid SQLite files. FremdeTabellen leaves user_version at
// SQLite's default of 0. AndereSpalten and NeuereVersion hold the same one-column table and differ
// only in the number: with 1 the wrong columns make the file damaged, with 2 the version decides
// before the columns are judged. The lambda turns Name into the test name, so Name may hold
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Verlauf, UnbrauchbareDatei,
    ::testing::Values(
        TFremdeDatei{"Text", TVerlaufFehler::Beschaedigt, {}, QByteArray("Das ist keine Datenbank.\n").repeated(200)},
        // A file whose header survived and whose pages are gone.
        TFremdeDatei{"AbgeschnittenerKopf",
                     TVerlaufFehler::Beschaedigt,
                     {},
                     QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(4000, '\x5a')},
        TFremdeDatei{
            "FremdeTabellen", TVerlaufFehler::Beschaedigt, {QStringLiteral("CREATE TABLE kunden (name TEXT)")}, {}},
        TFremdeDatei{"AndereSpalten",
                     TVerlaufFehler::Beschaedigt,
                     {QStringLiteral("CREATE TABLE antworten (zeit TEXT)"), QStringLiteral("PRAGMA user_version = 1")},
                     {}},
        TFremdeDatei{"NeuereVersion",
                     TVerlaufFehler::NeuereVersion,
                     {QStringLiteral("CREATE TABLE antworten (zeit TEXT)"), QStringLiteral("PRAGMA user_version = 2")},
                     {}}),
    [](const ::testing::TestParamInfo<TFremdeDatei>& i) { return std::string(i.param.Name); });

// The header stays intact here, so a look at the first bytes is not enough: opening has to check
// the inner pages too.
TEST_F(VerlaufTest, APageDamagedInsideIsFoundOnOpening)
{
    {
        TVerlauf v(pfad());
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(v.Speichere(Beispiel(i)));
    }
    QByteArray daten = Inhalt(pfad());
    // Makes sure that the loop from byte 4096 has enough to damage. It changes each 97th byte, and
    // XOR with a value other than zero is certain to change a byte.
    ASSERT_GT(daten.size(), 8192);
    // The second page onwards: table pages, not the header.
    for (qsizetype i = 4096; i < daten.size() - 100; i += 97)
        daten[i] = static_cast<char>(daten[i] ^ 0x5a);
    ASSERT_TRUE(Schreibe(pfad(), daten));
    TVerlauf v(pfad());
    EXPECT_EQ(v.Fehler(), TVerlaufFehler::Beschaedigt);
    // Compares with the damaged bytes, not the original ones: the history must not try to repair
    // the file either.
    EXPECT_EQ(Inhalt(pfad()), daten);
}

// A file of length 0 counts as a new history and not as a damaged one. It exists already, with the
// rights someone else gave it, so opening has to narrow them and cannot rely on those set at
// creation.
TEST_F(VerlaufTest, AnEmptyFileBecomesAHistoryForItsOwnerOnly)
{
    ASSERT_TRUE(Schreibe(pfad(), QByteArray()));
    ASSERT_TRUE(QFile::setPermissions(pfad(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther));
    TVerlauf v(pfad());
    ASSERT_TRUE(v.Offen());
    EXPECT_TRUE(v.Speichere(Beispiel(3)));
    EXPECT_EQ(v.Antworten().value().size(), 1u);
    EXPECT_EQ(QFile::permissions(pfad()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

// Covers both kinds of target that would otherwise be taken: an empty file, which as a plain file
// becomes a history, and a missing one, which would be created through the link.
TEST_F(VerlaufTest, ALinkInTheFilesPlaceIsNotFollowed)
{
    const QString anderswo = ordner.Pfad() + QStringLiteral("/brief.txt");
    ASSERT_TRUE(Schreibe(anderswo, QByteArray()));
    const QString fehlt = ordner.Pfad() + QStringLiteral("/fehlt.sqlite");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad()).absolutePath()));
    for (const QString& ziel : {anderswo, fehlt}) {
        SCOPED_TRACE(ziel.toStdString());
        // Removes the link of the round before and not its target. In the first round there is
        // nothing to remove, so the result is not checked.
        QFile::remove(pfad());
        ASSERT_TRUE(QFile::link(ziel, pfad()));
        {
            TVerlauf v(pfad());
            EXPECT_EQ(v.Fehler(), TVerlaufFehler::Verknuepfung);
            EXPECT_FALSE(v.Speichere(Beispiel(0)));
        }
        // The link itself must still be there, not replaced by a new file. isSymLink is also true
        // for a link whose target is missing.
        EXPECT_TRUE(QFileInfo(pfad()).isSymLink());
    }
    EXPECT_EQ(Inhalt(anderswo), QByteArray());
    EXPECT_FALSE(QFile::exists(fehlt));
}

// Another program that holds the file: an open write transaction of its own
// connection, as sqlite3 or a second trainer in the middle of a write, or a
// read that is not finished, as a database browser leaves it, which lets a
// write begin and makes its commit wait.
class Sperre {
public:
    // Takes the lock and returns; the connection stays registered under its name after the local
    // handle is gone, and the open transaction stays with it. The fixed name means that only one
    // lock can be held at a time.
    explicit Sperre(const QString& Pfad, bool NurLesend = false)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sperre"));
        db.setDatabaseName(Pfad);
        // Fails at once if the file is already locked, instead of waiting and hiding a mistake in
        // the test.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        if (NurLesend) {
            // A plain BEGIN locks nothing yet. The first row of the SELECT takes the shared lock,
            // and the open transaction keeps it after the query is gone.
            EXPECT_TRUE(q.exec(QStringLiteral("BEGIN")));
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM antworten")) && q.next());
        } else {
            // Shuts out readers as well as writers, so Antworten fails during this lock, too.
            EXPECT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }
    }
    ~Sperre() { Loese(); }
    // May be called more than once: the destructor calls it again after a test has released the
    // lock early, and the check of the name makes the second call do nothing.
    void Loese()
    {
        if (!QSqlDatabase::contains(QStringLiteral("sperre")))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("sperre"));
            // Ends either kind of transaction. The temporary query is gone at the end of the
            // statement, before the connection is closed and removed.
            QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("sperre"));
    }
};

TEST_F(VerlaufTest, AnswersWaitInOrderWhileAnotherProgramHoldsTheFile)
{
    std::vector<TAntwort> geschrieben{Beispiel(0)};
    {
        TVerlauf v(pfad());
        ASSERT_TRUE(v.Speichere(geschrieben[0]));
        Sperre sperre(pfad());
        for (int i = 1; i <= 6; ++i) {
            geschrieben.push_back(Beispiel(i));
            // True although nothing has reached the file: the answer is accepted and waits. Stau
            // and Wartende tell the difference.
            EXPECT_TRUE(v.Speichere(geschrieben.back()));
            EXPECT_TRUE(v.Offen());
            EXPECT_EQ(v.Stau(), TVerlaufStau::Belegt);
            EXPECT_EQ(v.Wartende(), i);
        }
        // No value, rather than a list without the waiting answers; a lock is not an error that
        // closes the history.
        EXPECT_FALSE(v.Antworten());
        EXPECT_TRUE(v.Offen());
        sperre.Loese();
        // The next try writes what waited, before anything newer.
        const std::optional<std::vector<TAntwort>> gelesen = v.Antworten();
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->size(), 7u);
        EXPECT_EQ(v.Stau(), TVerlaufStau::Keiner);
        EXPECT_EQ(v.Wartende(), 0);
        // Answers still waiting when the history closes are written then.
        Sperre nochmal(pfad());
        // Locals die in reverse order: nochmal frees the file, sperre then finds its connection
        // name gone and does nothing, and v, declared first, closes last and can write
        // Beispiel(7). Declaring v after nochmal would close it while the file is still locked.
        geschrieben.push_back(Beispiel(7));
        EXPECT_TRUE(v.Speichere(geschrieben.back()));
        EXPECT_EQ(v.Wartende(), 1);
    }
    TVerlauf v(pfad());
    const std::vector<TAntwort> gelesen = v.Antworten().value_or(std::vector<TAntwort>{});
    ASSERT_EQ(gelesen.size(), geschrieben.size());
    for (std::size_t i = 0; i < gelesen.size(); ++i)
        ErwarteGleich(gelesen[i], geschrieben[i]);
}

// With a shared lock the write can begin, and only its commit is refused. The three answers must
// still count as waiting, and must not appear twice once they are written again.
TEST_F(VerlaufTest, AReadThatHoldsTheFileDelaysTheCommitOnly)
{
    TVerlauf v(pfad());
    ASSERT_TRUE(v.Speichere(Beispiel(0)));
    {
        Sperre leser(pfad(), true);
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(v.Speichere(Beispiel(i)));
        EXPECT_TRUE(v.Offen());
        EXPECT_EQ(v.Stau(), TVerlaufStau::Belegt);
        EXPECT_EQ(v.Wartende(), 3);
    }
    // The lock ended with the block. This call writes the three waiting answers before its own, so
    // the order 0 to 4 below holds.
    EXPECT_TRUE(v.Speichere(Beispiel(4)));
    EXPECT_EQ(v.Wartende(), 0);
    const std::vector<TAntwort> gelesen = v.Antworten().value_or(std::vector<TAntwort>{});
    ASSERT_EQ(gelesen.size(), 5u);
    for (int i = 0; i < 5; ++i)
        ErwarteGleich(gelesen[static_cast<std::size_t>(i)], Beispiel(i));
}

// A lock during opening is a delay and not an error: Offen is true before the file could be
// examined.
TEST_F(VerlaufTest, AFileHeldWhileOpeningIsTakenUpLater)
{
    {
        TVerlauf v(pfad());
        ASSERT_TRUE(v.Speichere(Beispiel(0)));
    }
    Sperre sperre(pfad());
    TVerlauf v(pfad());
    EXPECT_TRUE(v.Offen());
    EXPECT_TRUE(v.Speichere(Beispiel(1)));
    EXPECT_EQ(v.Stau(), TVerlaufStau::Belegt);
    sperre.Loese();
    // Catches up without a new answer and without a read. The file then holds the row from before
    // the lock and the one that waited.
    EXPECT_TRUE(v.SchreibeWartende());
    EXPECT_EQ(v.Antworten().value().size(), 2u);
}

TEST_F(VerlaufTest, AFolderThatCannotBeMadeIsReported)
{
    // A file where the folder should be: not even root can write into it.
    ASSERT_TRUE(Schreibe(ordner.Pfad() + QStringLiteral("/quotaro"), "kein Ordner"));
    TVerlauf v(pfad());
    EXPECT_EQ(v.Fehler(), TVerlaufFehler::NichtSchreibbar);
    EXPECT_FALSE(v.Speichere(Beispiel(0)));
    EXPECT_EQ(Inhalt(ordner.Pfad() + QStringLiteral("/quotaro")), QByteArray("kein Ordner"));
}

TEST_F(VerlaufTest, RowsTheTrainerCannotReadAreSkippedAndKept)
{
    {
        TVerlauf v(pfad());
        ASSERT_TRUE(v.Speichere(Beispiel(0)));
    }
    // A row with the given time, kind and verdict, everything else readable.
    const auto zeile = [](const char* zeit, const char* art, const char* ergebnis) {
        // Fills a complete row, so that in each of the four uses below exactly one field is
        // unreadable: the time, the kind twice and the verdict. The name aaFindeW01 begins with a
        // valid kind, so a comparison of the beginning alone would accept it.
        return QStringLiteral("INSERT INTO antworten (zeit, art, ergebnis, sekunden, tipp, wiederholung, zaehler, "
                              "nenner, faktor, einheit, vorlage, aufgabe, eingabe) VALUES ('%1', '%2', '%3', "
                              "1, 0, 0, 3, 4, 0.5, 'kg', 1, '', '')")
            .arg(QLatin1String(zeit), QLatin1String(art), QLatin1String(ergebnis));
    };
    Sql(pfad(), {
                    zeile("gestern", "aaFindeW0", "LsgRichtig"),
                    zeile("2026-12-07T10:00:00Z", "aaFindeX9", "LsgRichtig"),
                    zeile("2026-12-07T10:00:00Z", "aaFindeW01", "LsgRichtig"),
                    zeile("2026-12-07T10:00:00Z", "aaFindeW0", "LsgBeinahe"),
                });
    TVerlauf v(pfad());
    ASSERT_TRUE(v.Offen());
    // One of five rows is readable. The others neither make the file count as damaged nor hinder
    // the next Speichere.
    EXPECT_EQ(v.Antworten().value().size(), 1u);
    ASSERT_TRUE(v.Speichere(Beispiel(1)));
    EXPECT_EQ(v.Antworten().value().size(), 2u);
}

// Fixes the wording shown to the pupil, with \r as the line break around the path. The states
// without trouble, Keiner in both enums, give an empty text.
TEST_F(VerlaufTest, TheMessagesNameTheFileInGerman)
{
    const QString p = QStringLiteral("/home/paula/.local/share/quotaro/verlauf.sqlite");
    EXPECT_EQ(VerlaufMeldung(TVerlaufFehler::Beschaedigt, p),
              QStringLiteral("Der Lernverlauf in\r„/home/paula/.local/share/quotaro/verlauf.sqlite“\rist beschädigt "
                             "oder keine Verlaufsdatei von Quotaro.\rQuotaro läuft ohne Verlauf weiter und lässt die "
                             "Datei unverändert."));
    EXPECT_EQ(VerlaufMeldung(TVerlaufFehler::NichtSchreibbar, p),
              QStringLiteral("Der Lernverlauf kann nicht in\r„/home/paula/.local/share/quotaro/verlauf.sqlite“\r"
                             "gespeichert werden. Der Ordner oder die Datei ist nicht beschreibbar.\rQuotaro läuft "
                             "ohne Verlauf weiter."));
    // A file held by another program, or a full disk, only delays: the answers wait.
    EXPECT_EQ(VerlaufMeldung(TVerlaufStau::Belegt, p),
              QStringLiteral("Der Lernverlauf in\r„/home/paula/.local/share/quotaro/verlauf.sqlite“\rist gerade von "
                             "einem anderen Programm belegt.\rQuotaro behält deine Antworten und speichert sie, "
                             "sobald die Datei frei ist."));
    EXPECT_TRUE(VerlaufMeldung(TVerlaufStau::Voll, p).contains(QStringLiteral("ist voll.")));
    EXPECT_TRUE(VerlaufMeldung(TVerlaufStau::Keiner, p).isEmpty());
    EXPECT_TRUE(VerlaufMeldung(TVerlaufFehler::Verknuepfung, p).contains(QStringLiteral("Verknüpfung")));
    EXPECT_TRUE(VerlaufMeldung(TVerlaufFehler::NeuereVersion, p).contains(QStringLiteral("neueren Version")));
    EXPECT_TRUE(VerlaufMeldung(TVerlaufFehler::TreiberFehlt, p).contains(QStringLiteral("libqt6sql6-sqlite")));
    EXPECT_TRUE(VerlaufMeldung(TVerlaufFehler::Keiner, p).isEmpty());
}

TEST_F(VerlaufTest, AnAnswerCarriesWhatPosesItsProblemAgain)
{
    // A fixed seed, so the same problem is drawn in each run.
    TAufgabenzufall zufall(11);
    const TAufgabeImLauf gestellt{TAufgabeProzent(zufall, aaFindeP0u)};
    const TAufgabeProzent& aufgabe = gestellt.Aufgabe;
    const QDateTime zeit(QDate(2026, 12, 9), QTime(10, 0));
    const TAntwort a = AntwortVon(gestellt, "12 %", zeit, 4.5, true);
    EXPECT_EQ(a.Art(), aaFindeP0u);
    EXPECT_EQ(a.Zeit, zeit);
    EXPECT_EQ(a.Sekunden, 4.5);
    EXPECT_TRUE(a.Wiederholung);
    EXPECT_EQ(a.Eingabe, "12 %");
    EXPECT_EQ(a.Aufgabe.Aufgabenstellung, aufgabe.Aufgabenstellung());
    // The same zufall goes in again without being reset, so the problem has to come from what the
    // answer carries and not from repeating the draws. Equal solutions show that it is the same
    // problem.
    const std::optional<TAufgabeProzent> wieder = StelleErneut(zufall, a.Aufgabe);
    ASSERT_TRUE(wieder.has_value());
    EXPECT_EQ(wieder->LoesungTex(), aufgabe.LoesungTex());
}

} // namespace
