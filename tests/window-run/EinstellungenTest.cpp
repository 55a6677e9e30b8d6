#include "FensterFixture.h"

#include "Einstellungen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <QMenu>
#include <algorithm>

using namespace quotaro;
using namespace quotaro::test;

namespace {

class EinstellungenTest : public FensterFixture {
protected:
    // The trainer closed and started again, as a pupil does the next day.
    void neuStarten()
    {
        f.reset();
        baueFenster();
        f->show();
    }
    static void schreibe(const QString& Datei, const QByteArray& Inhalt)
    {
        QDir().mkpath(QFileInfo(Datei).absolutePath());
        QFile datei(Datei);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(Inhalt), Inhalt.size());
    }
    QString vorgabeDatei() const { return datenordner.SystemKonfiguration() + QStringLiteral("/quotaro/quotaro.conf"); }
    void waehleZeitlimit(int Sekunden)
    {
        for (QAction* a : f->MenueZeitlimit->actions())
            if (a->isCheckable() && a->data().toInt() == Sekunden)
                a->trigger();
    }
    // What the window shows of the settings.
    TEinstellungen gezeigt() const
    {
        TEinstellungen e;
        e.Optionen = {f->ToggleW->On(),    f->ToggleG->On(),  f->ToggleP->On(),
                      f->ToggleDown->On(), f->ToggleUp->On(), f->ToggleUm->On()};
        e.Zeitlimit = f->ToggleImageZeit->On();
        e.Sekunden = f->Lauf().SekundenProAufgabe();
        const QString schrift = f->ToggleGrosseSchrift->accessibleDescription();
        e.Schriftprozent = schrift.contains(QStringLiteral("150"))   ? 150
                           : schrift.contains(QStringLiteral("125")) ? 125
                                                                     : 100;
        return e;
    }
};

TEST_F(EinstellungenTest, WhatThePupilChoseIsBackAfterARestart)
{
    EXPECT_EQ(gezeigt(), TEinstellungen());
    waehle(false, true, true, false, true, true);
    waehleZeitlimit(45);
    klick(f->ToggleGrosseSchrift);
    klick(f->ToggleGrosseSchrift);
    neuStarten();
    TEinstellungen erwartet;
    erwartet.Optionen = {false, true, true, false, true, true};
    erwartet.Zeitlimit = true;
    erwartet.Sekunden = 45;
    erwartet.Schriftprozent = 150;
    EXPECT_EQ(gezeigt(), erwartet);
    EXPECT_EQ(f->Lauf().ZeitlimitAktiv(), true);
    // Switched off, the span stays for the next time it is on.
    waehleZeitlimit(0);
    neuStarten();
    erwartet.Zeitlimit = false;
    EXPECT_EQ(gezeigt(), erwartet);
}

// Without a place of its own the window opens centred on the screen, and on
// one smaller than itself (the offscreen screen is 800 x 600) at its top
// left, so that the header's way back is on the screen rather than above
// it; a kept place on no screen that is there counts as none.
TEST_F(EinstellungenTest, TheWindowOpensWithItsHeaderOnTheScreen)
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QByteArray& inhalt : {QByteArray(), QByteArray("[Fenster]\nLinks=5000\nOben=5000\n")}) {
        schreibe(datenordner.Einstellungsdatei(), inhalt);
        neuStarten();
        EXPECT_EQ(f->pos(), QPoint(frei.left() + std::max(0, (frei.width() - f->width()) / 2),
                                   frei.top() + std::max(0, (frei.height() - f->height()) / 2)));
        EXPECT_TRUE(frei.contains(f->mapToGlobal(f->ImageBack->geometry().center()))) << inhalt.toStdString();
    }
}

TEST_F(EinstellungenTest, ASchoolsPresetsHoldUntilThePupilChangesOne)
{
    // As the manual page shows it, comments included.
    schreibe(vorgabeDatei(), "[Trainer]\nArten=GL        ; the option letters\nZeitlimit=true  ; true or false\n"
                             "Sekunden=60     ; 10 to 120\nGrosseSchrift=125 ; 100, 125 or 150\n");
    neuStarten();
    TEinstellungen vorgabe;
    vorgabe.Optionen = {false, true, false, true, false, false};
    vorgabe.Zeitlimit = true;
    vorgabe.Sekunden = 60;
    vorgabe.Schriftprozent = 125;
    EXPECT_EQ(gezeigt(), vorgabe);
    // Started and closed as it is, the trainer keeps nothing of the presets
    // as the pupil's: the school's next change reaches her.
    f->close();
    schreibe(vorgabeDatei(), "[Trainer]\nArten=GL\nZeitlimit=false\nSekunden=60\nGrosseSchrift=125\n");
    neuStarten();
    vorgabe.Zeitlimit = false;
    EXPECT_EQ(gezeigt(), vorgabe);
    // What she changes is hers, the rest still the school's.
    klick(f->ToggleP);
    f->close();
    schreibe(vorgabeDatei(), "[Trainer]\nArten=W\nZeitlimit=true\nSekunden=90\nGrosseSchrift=125\n");
    neuStarten();
    vorgabe.Optionen.P = true;
    vorgabe.Zeitlimit = true;
    vorgabe.Sekunden = 90;
    EXPECT_EQ(gezeigt(), vorgabe);
}

// A damaged file, values the trainer does not offer, garbage: each value
// that does not hold keeps the preset, or the default where there is none.
TEST_F(EinstellungenTest, ADamagedFileGivesThePresetsOrTheDefaults)
{
    const QByteArray kaputt[] = {
        QByteArray("\x00\xff\xfe[Trainer\n=\n\x01", 12),
        "[Trainer]\nArten=WXQ\nZeitlimit=vielleicht\nSekunden=7\nGrosseSchrift=999\n[Fenster]\nLinks=a\nOben=1\n",
        "[Trainer]\nSekunden=33\nGrosseSchrift=\n",
        QByteArray(70000, '['),
        "[Trainer]\nArten=W,G\n",
        "[Trainer]\nArten=@Invalid()\n[Fenster]\nLinks=2147483647\nOben=2147483647\n",
    };
    for (const QByteArray& inhalt : kaputt) {
        schreibe(datenordner.Einstellungsdatei(), inhalt);
        QFile::remove(vorgabeDatei());
        neuStarten();
        EXPECT_EQ(gezeigt(), TEinstellungen()) << inhalt.left(40).toStdString();
        schreibe(vorgabeDatei(), "[Trainer]\nSekunden=90\n");
        neuStarten();
        TEinstellungen vorgabe;
        vorgabe.Sekunden = 90;
        EXPECT_EQ(gezeigt(), vorgabe) << inhalt.left(40).toStdString();
    }
}

} // namespace
