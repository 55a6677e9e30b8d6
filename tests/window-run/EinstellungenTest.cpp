#include "tests/common/FensterFixture.h"

#include "window/Einstellungen.h"
#include "window/Grossschrift.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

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
        zeige();
    }
    static void schreibe(const QString& Datei, const QByteArray& Inhalt)
    {
        QDir().mkpath(QFileInfo(Datei).absolutePath());
        QFile datei(Datei);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(Inhalt), Inhalt.size());
    }
    QString vorgabeDatei() const { return datenordner.SystemKonfiguration() + QStringLiteral("/quotaro/quotaro.conf"); }
    // What the window shows of the settings.
    TEinstellungen gezeigt() const
    {
        TEinstellungen e;
        e.Optionen = {an(Artnamen[0]), an(Artnamen[1]), an(Artnamen[2]),
                      an(Artnamen[3]), an(Artnamen[4]), an(Artnamen[5])};
        e.Zeitlimit = an(QStringLiteral("Zeitlimit"));
        e.Sekunden = f->Lauf().SekundenProAufgabe();
        const QString schrift = knopf(QStringLiteral("Große Schrift"))->accessibleDescription();
        e.Schriftprozent = 0;
        for (int stufe : Schriftstufen)
            if (schrift
                == (stufe == 100 ? QStringLiteral("Alles in normaler Größe")
                                 : QStringLiteral("Alles in %1 Prozent").arg(stufe)))
                e.Schriftprozent = stufe;
        return e;
    }
};

TEST_F(EinstellungenTest, WhatThePupilChoseIsBackAfterARestart)
{
    EXPECT_EQ(gezeigt(), TEinstellungen());
    waehle(false, true, true, false, true, true);
    waehleZeitlimit(45);
    klick(knopf(QStringLiteral("Große Schrift")));
    klick(knopf(QStringLiteral("Große Schrift")));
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

// Without a place of its own the window opens at its size, centred on the
// primary screen; a kept place on no screen that is there counts as none.
TEST_F(EinstellungenTest, TheWindowOpensCentredAtItsSize)
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize groesse(TTrainerfenster::Grundbreite, TTrainerfenster::Grundhoehe);
    ASSERT_TRUE(frei.width() >= groesse.width() && frei.height() >= groesse.height());
    for (const QByteArray& inhalt : {QByteArray(), QByteArray("[Fenster]\nLinks=5000\nOben=5000\n")}) {
        SCOPED_TRACE(inhalt.toStdString());
        schreibe(datenordner.Einstellungsdatei(), inhalt);
        neuStarten();
        EXPECT_EQ(
            f->geometry(),
            QRect(frei.topLeft() + QPoint((frei.width() - groesse.width()) / 2, (frei.height() - groesse.height()) / 2),
                  groesse));
    }
}

// On a screen with less room the window is no larger than the screen's free
// area and lies on it whole, whatever size was kept; on a screen with room
// the kept size is back as far as it fits.
TEST_F(EinstellungenTest, TheWindowIsNeverLargerThanItsScreen)
{
    const QScreen* klein = nullptr;
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().width() < TTrainerfenster::Grundbreite)
            klein = s;
    ASSERT_NE(klein, nullptr);
    const QRect frei = klein->availableGeometry();
    const QRect breit = QGuiApplication::primaryScreen()->availableGeometry();
    struct TFall {
        QPoint Ort;
        QSize Groesse;
        QRect Bereich;
    };
    const TFall faelle[] = {
        {frei.topLeft() + QPoint(20, 10), QSize(TTrainerfenster::Grundbreite, TTrainerfenster::Grundhoehe), frei},
        {frei.topLeft() + QPoint(10, 5), QSize(700, 400), frei},
        {breit.topLeft(), QSize(3000, 2000), breit},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Bereich.width());
        schreibe(datenordner.Einstellungsdatei(), QStringLiteral("[Fenster]\nLinks=%1\nOben=%2\nBreite=%3\nHoehe=%4\n")
                                                      .arg(fall.Ort.x())
                                                      .arg(fall.Ort.y())
                                                      .arg(fall.Groesse.width())
                                                      .arg(fall.Groesse.height())
                                                      .toUtf8());
        neuStarten();
        EXPECT_EQ(f->size(), fall.Groesse.boundedTo(fall.Bereich.size()));
        EXPECT_TRUE(fall.Bereich.contains(f->geometry())) << f->geometry().x() << "," << f->geometry().y();
    }
}

// Where the pupil moved the window and how large she made it is where and
// how it opens the next time.
TEST_F(EinstellungenTest, ThePlaceAndSizeTheWindowWasLeftAtAreKept)
{
    const QRect ort(QPoint(40, 30), QSize(700, 500));
    f->move(ort.topLeft());
    f->resize(ort.size());
    neuStarten();
    EXPECT_EQ(f->geometry(), ort);
    QFile datei(datenordner.Einstellungsdatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("[Fenster]\nLinks=40\nOben=30\nBreite=700\nHoehe=500\n"));
    // Half a second after the last change it is kept even if the trainer never closes.
    f->resize(KleinsteFensterbreite, KleinsteFensterhoehe);
    ASSERT_TRUE(warteBis([&] {
        QFile d(datenordner.Einstellungsdatei());
        return d.open(QIODevice::ReadOnly) && d.readAll().contains("Breite=480\nHoehe=360\n");
    }));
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
    klick(knopf(Artnamen[2]));
    f->close();
    schreibe(vorgabeDatei(), "[Trainer]\nArten=W\nZeitlimit=true\nSekunden=90\nGrosseSchrift=125\n");
    neuStarten();
    vorgabe.Optionen.P = true;
    vorgabe.Zeitlimit = true;
    vorgabe.Sekunden = 90;
    EXPECT_EQ(gezeigt(), vorgabe);
}

// A school presets the plain praise for all; the trainer's run takes it.
TEST_F(EinstellungenTest, ASchoolPresetsThePlainPraise)
{
    EXPECT_EQ(f->Lauf().Lobart(), TLobart::Alle);
    schreibe(vorgabeDatei(), "[Trainer]\nLob=schlicht\n");
    neuStarten();
    EXPECT_EQ(f->Lauf().Lobart(), TLobart::Schlicht);
    schreibe(vorgabeDatei(), "[Trainer]\nLob=derb\n");
    neuStarten();
    EXPECT_EQ(f->Lauf().Lobart(), TLobart::Alle);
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
