/*
 * Checks that the trainer and the desk fit on screens of several sizes and scales, by running this
 * test program again as a child on an X server started for the case. Probe() passes the screen to
 * the child through environment variables; QUOTARO_PROBE among them makes its main() walk the
 * pages instead of running tests. The child's exit status decides, and its standard error becomes
 * the failure text. No value means that no server came up, an empty string that all is well.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TBildschirm {
    // Width and height in device pixels; "1366x768" goes to Xvfb as "1366x768x24" and is split at
    // the x for the panel.
    const char* Groesse;
    // The text for QT_SCALE_FACTOR: "1.5" leaves 1280x720 logical pixels of a 1920x1080 screen.
    const char* Massstab;
    // The height of a panel at the screen's foot, 0 for none.
    int Leiste;
};

// An X server of its own on a free display, gone with the object.
class TXServer {
public:
    explicit TXServer(const QString& Groesse)
    {
        // The server picks a free display and writes its number on its
        // standard output once it takes clients.
        FServer.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), Groesse + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        // Up to 100 waits of 100 ms, so about ten seconds. The number may arrive in pieces, and
        // only the line's end proves it whole: "1" could still become "12".
        for (int i = 0; i < 100 && !FAnzeige.endsWith(QLatin1Char('\n')); ++i) {
            FServer.waitForReadyRead(100);
            FAnzeige += QString::fromLatin1(FServer.readAllStandardOutput());
        }
        FAnzeige = FAnzeige.endsWith(QLatin1Char('\n')) ? FAnzeige.trimmed() : QString();
    }
    ~TXServer()
    {
        // The wait lets the server end before the QProcess is destroyed, which would kill it.
        FServer.terminate();
        FServer.waitForFinished(5000);
    }
    // ":N", empty when the server did not start.
    QString Anzeige() const { return FAnzeige.isEmpty() ? QString() : QStringLiteral(":") + FAnzeige; }

private:
    QProcess FServer;
    QString FAnzeige;
};

class Bildschirme : public ::testing::TestWithParam<TBildschirm> {};

// Runs the probe for the trainer or the desk on the screen; its complaints.
std::optional<QString> Probe(const TBildschirm& b, const char* Was)
{
    // Declared first and so destroyed last: the screen outlives the child processes that draw on
    // it.
    TXServer server(QString::fromLatin1(b.Groesse));
    if (server.Anzeige().isEmpty())
        return std::nullopt;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.Anzeige());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(b.Massstab));
    env.insert(QStringLiteral("QUOTARO_PROBE"), QString::fromLatin1(Was));
    if (b.Leiste > 0) {
        // A panel as a desktop announces it: the work area leaves it free.
        const QStringList masse = QString::fromLatin1(b.Groesse).split(QLatin1Char('x'));
        QProcess xprop;
        xprop.setProcessEnvironment(env);
        // For "1366x768" and a panel of 32 this sets "0, 0, 1366, 736": left, top, width and
        // height of the free area.
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                     QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                     QStringLiteral("0, 0, %1, %2").arg(masse[0]).arg(masse[1].toInt() - b.Leiste)});
        if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0)
            return QStringLiteral("xprop failed");
    }
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {});
    if (!probe.waitForFinished(300000)) {
        probe.kill();
        return QStringLiteral("probe timed out");
    }
    const QString klagen = QString::fromUtf8(probe.readAllStandardError());
    // Qt may write warnings to standard error in a good run too, so the text counts only when the
    // child failed.
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return klagen.isEmpty() ? QStringLiteral("probe failed") : klagen;
    return QString();
}

TEST_P(Bildschirme, EveryControlOfTheTrainerLiesOnScreen)
{
    // A missing program skips the test, but an installed one that does not start fails it below.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is missing: scripts/setup.sh installs it";
    const std::optional<QString> klagen = Probe(GetParam(), "trainer");
    ASSERT_TRUE(klagen) << "no X server";
    EXPECT_EQ(*klagen, QString()) << klagen->toStdString();
}

TEST_P(Bildschirme, EveryControlOfTheDeskLiesOnScreen)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is missing: scripts/setup.sh installs it";
    const std::optional<QString> klagen = Probe(GetParam(), "pult");
    ASSERT_TRUE(klagen) << "no X server";
    EXPECT_EQ(*klagen, QString()) << klagen->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Groessen, Bildschirme,
    ::testing::Values(TBildschirm{"1366x768", "1", 32}, TBildschirm{"1920x1080", "1.5", 0},
                      TBildschirm{"1920x1080", "2", 0}, TBildschirm{"3840x2160", "1", 0},
                      TBildschirm{"3840x2160", "2", 0}),
    [](const ::testing::TestParamInfo<TBildschirm>& Fall) {
        // Test names may hold only letters, digits and underscores: "1920x1080" at "1.5" becomes
        // "1920_1080_1_5".
        return QString::fromLatin1(Fall.param.Groesse).replace(QLatin1Char('x'), QLatin1Char('_')).toStdString() + "_"
               + QString::fromLatin1(Fall.param.Massstab).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
    });

} // namespace
