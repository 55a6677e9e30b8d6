#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdlib>

namespace quotaro::werkzeug {

// The pictures of the documentation show the window as on a laptop of
// 1366 × 768, not on the offscreen platform's screen of 800 × 600, which is
// smaller than the window. Unless a platform is asked for, the offscreen one
// gets that screen, described in a file in Ordner.
inline void LaptopBildschirm(const QString& Ordner)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const QString datei = Ordner + QStringLiteral("/bildschirm.json");
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(
               R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "dpr": 1}]})")
               < 0)
        qFatal("no screen for the offscreen platform");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(datei));
}

} // namespace quotaro::werkzeug
