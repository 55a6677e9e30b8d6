#include "platform/Anwendung.h"
#include "tests/common/Datenordner.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Instead of the offscreen platform's one screen of 800 × 600, smaller than
// the window: a laptop's, with room for it, and beside it a small one. The
// platform orders its screens by name; the first is the primary one.
QByteArray Bildschirme(const QString& Ordner)
{
    const QString datei = Ordner + QStringLiteral("/bildschirme.json");
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [
            {"name": "Breit", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "dpr": 1},
            {"name": "Klein", "x": 1280, "y": 0, "width": 640, "height": 480, "logicalDpi": 96, "dpr": 1}]})")
               < 0)
        qFatal("no screens for the offscreen platform");
    return "offscreen:configfile=" + QFile::encodeName(datei);
}

} // namespace

// The window needs the trainer's application object, which also catches what
// reaches the event loop.
int main(int argc, char* argv[])
{
    const quotaro::test::TDatenordner datenordner;
    // A live hand-in looks for its desk on the loopback address only.
    qputenv("QUOTARO_PULTSUCHE", "127.0.0.1:9");
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", Bildschirme(datenordner.Pfad()));
    ::testing::InitGoogleTest(&argc, argv);
    quotaro::TAnwendung app(argc, argv);
    return RUN_ALL_TESTS();
}
