#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <array>
#include <utility>

namespace quotaro::test {

// Points the user's data folder (XDG_DATA_HOME) and config folder
// (XDG_CONFIG_HOME) at a fresh temporary folder for as long as it lives, and
// the system's config folders (XDG_CONFIG_DIRS) at an empty one in it, so no
// test reads or writes the real history or settings, nor meets a school's
// presets. Child processes inherit it. The folder lies in memory where it
// can: the history syncs every answer to the disk, which would slow the long
// window runs by minutes.
class TDatenordner {
public:
    TDatenordner()
        : FOrdner(Vorlage())
    {
        // An empty XDG_DATA_HOME would mean the real folder.
        if (!FOrdner.isValid())
            qFatal("TDatenordner: no temporary folder");
        const std::array<std::pair<const char*, QString>, 3> ziele = {{
            {"XDG_DATA_HOME", FOrdner.path()},
            {"XDG_CONFIG_HOME", FOrdner.path() + QStringLiteral("/config")},
            {"XDG_CONFIG_DIRS", SystemKonfiguration()},
        }};
        for (std::size_t i = 0; i < ziele.size(); ++i) {
            FAlt[i] = {ziele[i].first, qgetenv(ziele[i].first), qEnvironmentVariableIsSet(ziele[i].first)};
            qputenv(ziele[i].first, ziele[i].second.toUtf8());
        }
    }
    ~TDatenordner()
    {
        for (const TAlt& a : FAlt) {
            if (a.Gesetzt)
                qputenv(a.Name, a.Wert);
            else
                qunsetenv(a.Name);
        }
    }
    TDatenordner(const TDatenordner&) = delete;
    TDatenordner& operator=(const TDatenordner&) = delete;

    QString Pfad() const { return FOrdner.path(); }
    QString Verlaufsdatei() const { return FOrdner.path() + QStringLiteral("/quotaro/verlauf.sqlite"); }
    QString Einstellungsdatei() const { return FOrdner.path() + QStringLiteral("/config/quotaro/quotaro.conf"); }
    // Where a school's presets lie in this folder, as /etc/xdg does for all.
    QString SystemKonfiguration() const { return FOrdner.path() + QStringLiteral("/xdg"); }

private:
    static QString Vorlage()
    {
        const QFileInfo speicher(QStringLiteral("/dev/shm"));
        const QString ort = speicher.isDir() && speicher.isWritable() ? speicher.filePath() : QDir::tempPath();
        return ort + QStringLiteral("/quotaro-test-XXXXXX");
    }

    struct TAlt {
        const char* Name = nullptr;
        QByteArray Wert;
        bool Gesetzt = false;
    };
    QTemporaryDir FOrdner;
    std::array<TAlt, 3> FAlt;
};

} // namespace quotaro::test
