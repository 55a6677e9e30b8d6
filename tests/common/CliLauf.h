// Runs the companion tool built beside the tests; the build passes its path
// as QUOTARO_CLI (quotaro_use_cli in tests/CMakeLists.txt).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace quotaro::test {

struct CliLauf {
    int status; // -1 when the tool did not finish within a minute
    QString out, err;
};

// With ausgabeDatei the tool writes its standard output there (such as
// /dev/full), and out stays empty.
inline CliLauf RunCli(const QStringList& args, const QByteArray& eingabe = {}, const QString& ausgabeDatei = {})
{
    QProcess p;
    if (!ausgabeDatei.isEmpty())
        p.setStandardOutputFile(ausgabeDatei);
    p.start(QStringLiteral(QUOTARO_CLI), args);
    p.write(eingabe);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {-1, {}, {}};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace quotaro::test
