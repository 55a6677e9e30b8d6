// fortschritt-bild FILE.png: writes the trainer's window on its progress page
// after a scripted week of practice. The week is drawn from a fixed seed into
// a history in a temporary data folder, so the picture is the same each time
// and the user's own history is never touched.

#include "exercises/AufgabeProzent.h"
#include "exercises/ProzentPools.h"
#include "platform/Clock.h"
#include "platform/Datei.h"
#include "support/Random.h"
#include "tools/common/Bildschirm.h"
#include "verlauf/Verlauf.h"
#include "window/Fortschrittsseite.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include <iostream>

namespace {

using namespace quotaro;

// Monday to Sunday; today is the Sunday.
const QDate Montag(2026, 12, 7);
const QDate Heute = Montag.addDays(6);

// What the pupil practises each day: the kinds, how many answers, and how
// likely an answer is right. She begins with W, adds G and then p, and gets
// better through the week; changes by a rate stay harder.
struct TTag {
    std::vector<TAufgabenartProzent> Arten;
    int Antworten;
    double Trefferquote;
};

std::vector<TTag> Woche()
{
    const std::vector<TAufgabenartProzent> w = {aaFindeW0, aaFindeW1, aaFindeW0a, aaFindeW0u, aaFindeW1a, aaFindeW1u};
    const std::vector<TAufgabenartProzent> g = {aaFindeG0, aaFindeG1, aaFindeG0a, aaFindeG0u, aaFindeG1a, aaFindeG1u};
    const std::vector<TAufgabenartProzent> p = {aaFindeP0, aaFindeP1, aaFindeP0u, aaFindeP1a};
    std::vector<TAufgabenartProzent> wg = w;
    wg.insert(wg.end(), g.begin(), g.end());
    std::vector<TAufgabenartProzent> alle = wg;
    alle.insert(alle.end(), p.begin(), p.end());
    return {
        {w, 18, 0.55}, {w, 24, 0.66}, {wg, 20, 0.7}, {wg, 26, 0.78}, {}, {alle, 30, 0.84}, {alle, 28, 0.93},
    };
}

// The kinds, verdicts and times are drawn from the same generator as the
// exercises, so that the week stays the one in docs/fortschritt.png.
bool SchreibeWoche(TAufgabenzufall& Zufall, TVerlauf& Verlauf)
{
    const std::vector<TTag> woche = Woche();
    for (int tag = 0; tag < static_cast<int>(woche.size()); ++tag) {
        const TTag& t = woche[static_cast<std::size_t>(tag)];
        QDateTime zeit(Montag.addDays(tag), QTime(16, 0));
        for (int i = 0; i < t.Antworten; ++i) {
            const TAufgabenartProzent art =
                t.Arten[static_cast<std::size_t>(Zufall.Zufall.Unter(static_cast<int>(t.Arten.size())))];
            const TAufgabeImLauf gestellt{TAufgabeProzent(Zufall, art)};
            const double schwer = IstUmArt(art) ? 0.1 : 0;
            const bool richtig = Zufall.Zufall.Anteil() < t.Trefferquote - schwer;
            const double sekunden = 15 + Zufall.Zufall.Unter(40);
            zeit = zeit.addSecs(static_cast<qint64>(sekunden) + 5);
            TAntwort a = AntwortVon(gestellt, richtig ? gestellt.Aufgabe.LoesungTex() : "", zeit, sekunden, false);
            a.Ergebnis = richtig ? LsgRichtig : LsgFalsch;
            if (!Verlauf.Speichere(a))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: fortschritt-bild FILE.png\n";
        return 2;
    }
    QTemporaryDir daten;
    if (!daten.isValid()) {
        std::cerr << "fortschritt-bild: no temporary folder\n";
        return 1;
    }
    werkzeug::LaptopBildschirm(daten.path());
    qputenv("XDG_DATA_HOME", daten.path().toUtf8());
    QApplication app(argc, argv);
    TAufgabenzufall zufall(20261213);
    {
        TVerlauf verlauf(StandardVerlaufPfad());
        if (!verlauf.Offen() || !SchreibeWoche(zufall, verlauf)) {
            std::cerr << "fortschritt-bild: cannot write the history\n";
            return 1;
        }
    }
    TManualClock uhr;
    uhr.wall = QDateTime(Heute, QTime(18, 30));
    TClock::install(&uhr);
    int fehler = 0;
    {
        // The window's draws start afresh from the same seed.
        zufall.Zufall = TZufall(20261213);
        TTrainerfenster fenster(TexFormelAnsichten(), std::move(zufall));
        fenster.show();
        for (QAbstractButton* k : fenster.findChildren<QAbstractButton*>())
            if (k->accessibleName() == QStringLiteral("Fortschritt"))
                k->click();
        // The page lays itself out before it is drawn.
        QApplication::processEvents();
        const QImage bild = fenster.grab().toImage();
        const QString grund = SchreibePng(QString::fromLocal8Bit(argv[1]), bild);
        if (!grund.isEmpty()) {
            std::cerr << "fortschritt-bild: " << grund.toStdString() << "\n";
            fehler = 1;
        }
    }
    TClock::install(nullptr);
    return fehler;
}
