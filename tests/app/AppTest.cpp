#include "tests/common/Datenordner.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <tuple>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct Lauf {
    int status; // -1 when the trainer did not finish within a minute
    QString out, err;
};

// The trainer with a clean environment: no display unless the platform is
// given, so that any attempt to open a window where none is wanted fails;
// folders of its own for history and settings.
Lauf Starte(const QStringList& args, const QString& platform, bool ersterFrame = false)
{
    const quotaro::test::TDatenordner ordner;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QUOTARO_FIRST_PAINT_REPORT"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (ersterFrame)
        env.insert(QStringLiteral("QUOTARO_FIRST_PAINT_REPORT"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUOTARO_APP), args);
    if (!p.waitForFinished(60000))
        return {-1, {}, {}};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// With the xcb platform and no display, Qt would abort: help and version
// must be answered before it starts.
TEST(AppCommandLine, HelpAndVersionNeedNoDisplay)
{
    const QString version = QStringLiteral("Quotaro " QUOTARO_EXPECTED_VERSION "\n");
    const std::pair<QStringList, bool> cases[] = {
        {{"--version"}, false},
        {{"-platform", "offscreen", "--version"}, false},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--version", "--help"}, false},
    };
    for (const auto& [args, hilfe] : cases) {
        const auto r = Starte(args, QStringLiteral("xcb"));
        const std::string was = args.join(' ').toStdString();
        EXPECT_EQ(r.status, 0) << was << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << was << "\n" << r.err.toStdString();
        if (hilfe) {
            EXPECT_TRUE(r.out.startsWith(QStringLiteral("Aufruf: quotaro"))) << was;
            EXPECT_TRUE(r.out.contains(QStringLiteral("Prozentsatz bestimmen üben"))) << was;
            EXPECT_TRUE(r.out.contains(QStringLiteral("--version"))) << was;
            EXPECT_TRUE(r.out.contains(QStringLiteral("--exam CODE")) && r.out.contains(QStringLiteral("--name NAME")))
                << was;
        } else {
            EXPECT_EQ(r.out, version) << was;
        }
    }
}

// A help that cannot be written is a failure the caller sees, with the
// status quotaro-cli gives for it: on a full disk and to a reader that has
// gone, which must not end the program by its signal.
TEST(AppCommandLine, HelpOnAFullDiskFailsWithAMessage)
{
    int leser[2];
    ASSERT_EQ(::pipe(leser), 0);
    ::close(leser[0]);
    const std::pair<const char*, QString> programme[] = {{QUOTARO_APP, "quotaro"}, {QUOTARO_LEHRER, "quotaro-lehrer"}};
    for (const auto& [programm, name] : programme)
        for (const char* arg : {"--help", "--version"})
            for (const bool voll : {true, false}) {
                const std::string was = name.toStdString() + " " + arg + (voll ? " >/dev/full" : " | (gone)");
                QProcess p;
                if (voll)
                    p.setStandardOutputFile(QStringLiteral("/dev/full"));
                else
                    p.setChildProcessModifier([&leser] { ::dup2(leser[1], STDOUT_FILENO); });
                p.start(QString::fromUtf8(programm), {QString::fromUtf8(arg)});
                ASSERT_TRUE(p.waitForFinished(60000)) << was;
                EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << was;
                EXPECT_EQ(p.exitCode(), 3) << was;
                EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
                          name + QStringLiteral(": Die Ausgabe kann nicht geschrieben werden. ")
                              + (voll ? QStringLiteral("Der Datenträger ist voll.\n")
                                      : QStringLiteral("Der Empfänger hat sie geschlossen.\n")))
                    << was;
            }
    ::close(leser[1]);
}

TEST(AppCommandLine, UnknownArgumentsAreRejectedWithStatusTwo)
{
    const QStringList cases[] = {{"foo"}, {"--versions"}, {"-platform", "offscreen", "aufgaben.txt"}, {"-help"}};
    for (const auto& args : cases) {
        const auto r = Starte(args, QStringLiteral("offscreen"));
        const std::string was = args.join(' ').toStdString();
        EXPECT_EQ(r.status, 2) << was;
        EXPECT_TRUE(r.out.isEmpty()) << was;
        EXPECT_TRUE(r.err.contains(QStringLiteral("unbekanntes Argument „") + args.last() + QStringLiteral("“")))
            << was << "\n"
            << r.err.toStdString();
    }
}

// The exam's options are the trainer's own: a missing value or a name
// without a code is told before any window opens.
TEST(AppCommandLine, ExamOptionsAreCheckedBeforeAWindowOpens)
{
    // Without a display (xcb) the check must come before Qt starts; an
    // unknown argument is found once Qt has taken its own (offscreen).
    const std::tuple<QStringList, const char*, const char*> cases[] = {
        {{"--exam"}, "xcb", "nach „--exam“ fehlt der Wert"},
        {{"--exam", "ABCD-EFGH-JKMN-PQRS", "--name"}, "xcb", "nach „--name“ fehlt der Wert"},
        {{"--name", "Anna"}, "xcb", "--name gilt nur zusammen mit --exam"},
        {{"-name=Anna"}, "xcb", "--name gilt nur zusammen mit --exam"},
        {{"--exam=ABCD-EFGH-JKMN-PQRS", "aufgaben.txt"}, "offscreen", "unbekanntes Argument „aufgaben.txt“"},
    };
    for (const auto& [args, platform, meldung] : cases) {
        const auto r = Starte(args, QString::fromLatin1(platform));
        const std::string was = args.join(' ').toStdString();
        EXPECT_EQ(r.status, 2) << was << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(meldung))) << was << "\n" << r.err.toStdString();
    }
}

// The start-up harness and the package check rely on this line.
TEST(AppCommandLine, FirstPaintReportGivesTimeAndResidentMemory)
{
    const auto r = Starte({}, QStringLiteral("offscreen"), true);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    static const QRegularExpression zeile(QStringLiteral("^first-paint [1-9][0-9]* ([0-9]+)$"),
                                          QRegularExpression::MultilineOption);
    const auto treffer = zeile.match(r.err);
    ASSERT_TRUE(treffer.hasMatch()) << r.err.toStdString();
    EXPECT_GT(treffer.captured(1).toLongLong(), 1000) << "resident KiB";
}
