#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

namespace quotaro::test {

// Points the user's data folder (XDG_DATA_HOME) at a fresh temporary folder
// for as long as it lives, so no test reads or writes the real history.
// Child processes inherit it. The folder lies in memory where it can: the
// history syncs every answer to the disk, which would slow the long window
// runs by minutes.
class TDatenordner {
public:
    TDatenordner()
        : FOrdner(Vorlage()),
          FAlt(qgetenv("XDG_DATA_HOME")),
          FHatteAlt(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        // An empty XDG_DATA_HOME would mean the real folder.
        if (!FOrdner.isValid())
            qFatal("TDatenordner: no temporary folder");
        qputenv("XDG_DATA_HOME", FOrdner.path().toUtf8());
    }
    ~TDatenordner()
    {
        if (FHatteAlt)
            qputenv("XDG_DATA_HOME", FAlt);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    TDatenordner(const TDatenordner&) = delete;
    TDatenordner& operator=(const TDatenordner&) = delete;

    QString Pfad() const { return FOrdner.path(); }
    QString Verlaufsdatei() const { return FOrdner.path() + QStringLiteral("/quotaro/verlauf.sqlite"); }

private:
    static QString Vorlage()
    {
        const QFileInfo speicher(QStringLiteral("/dev/shm"));
        const QString ort = speicher.isDir() && speicher.isWritable() ? speicher.filePath() : QDir::tempPath();
        return ort + QStringLiteral("/quotaro-test-XXXXXX");
    }

    QTemporaryDir FOrdner;
    QByteArray FAlt;
    bool FHatteAlt;
};

} // namespace quotaro::test
