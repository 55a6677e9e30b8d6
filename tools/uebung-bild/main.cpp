// uebung-bild [--schrift PROZENT] [--bildschirm] FILE.png: writes the
// trainer's exercise page after a wrong answer to a seeded problem, at a step
// of large print; with --bildschirm the whole screen the window opens on
// (run it under an X server of the size wanted). Settings and history go to
// a temporary folder, so the user's own are never touched.

#include "exercises/ProzentPools.h"
#include "platform/Clock.h"
#include "platform/Datei.h"
#include "support/Random.h"
#include "tools/common/Bildschirm.h"
#include "window/Grossschrift.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <iostream>
#include <string_view>

namespace {

using namespace quotaro;

QAbstractButton* Knopf(const QWidget& Fenster, const QString& Name)
{
    for (QAbstractButton* k : Fenster.findChildren<QAbstractButton*>())
        if (k->accessibleName() == Name)
            return k;
    return nullptr;
}

// Lets the window lay itself out and paint, as it would on screen.
void Warte()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

int Fehler(std::string_view Text)
{
    std::cerr << "uebung-bild: " << Text << "\n";
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    int schrift = 100;
    bool bildschirm = false;
    const char* datei = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--schrift" && i + 1 < argc)
            schrift = QByteArray(argv[++i]).toInt();
        else if (a == "--bildschirm")
            bildschirm = true;
        else if (!datei && !a.starts_with("-"))
            datei = argv[i];
        else
            datei = nullptr, i = argc;
    }
    if (!datei || !IstSchriftstufe(schrift)) {
        std::cerr << "usage: uebung-bild [--schrift 100|125|150|175|200] [--bildschirm] FILE.png\n";
        return 2;
    }
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return Fehler("no temporary folder");
    if (!bildschirm)
        werkzeug::LaptopBildschirm(ordner.path());
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        qputenv(v, (ordner.path() + QLatin1Char('/') + QLatin1String(v)).toUtf8());
    QApplication app(argc, argv);
    // The pools are built from the seed, and the window's draws start afresh
    // from it: the exercise in the pictures of docs/.
    TAufgabenzufall zufall(20270103);
    zufall.Zufall = TZufall(20270103);
    TManualClock uhr;
    TClock::install(&uhr);
    int fehler = 0;
    {
        TTrainerfenster fenster(TexFormelAnsichten(), std::move(zufall));
        fenster.show();
        Warte();
        while (fenster.Schriftprozent() != schrift)
            Knopf(fenster, QStringLiteral("Große Schrift"))->click();
        for (const char* art : {"Grundwert bestimmen", "prozentuale Änderungen"})
            Knopf(fenster, QString::fromUtf8(art))->click();
        Knopf(fenster, QStringLiteral("Übung starten"))->click();
        for (QLineEdit* e : fenster.findChildren<QLineEdit*>())
            if (e->accessibleName() == QStringLiteral("Antwort"))
                e->setText(QStringLiteral("12 m"));
        Knopf(fenster, QStringLiteral("Kontrolle"))->click();
        Warte();
        const QImage bild = bildschirm ? fenster.screen()->grabWindow(0).toImage() : fenster.grab().toImage();
        const QString grund = SchreibePng(QString::fromLocal8Bit(datei), bild);
        if (!grund.isEmpty())
            fehler = Fehler(grund.toStdString());
    }
    TClock::install(nullptr);
    return fehler;
}
