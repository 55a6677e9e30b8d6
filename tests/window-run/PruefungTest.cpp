/*
 * Checks the exam mode and the result text that a pupil shares after a run. A right click on the
 * exit button asks first, then freezes the settings, restarts a run in progress and refuses every
 * close request. Sharing puts a text into ablage, whose lines are compared one by one and then
 * handed to the teacher's check, both in the process and through quotaro-cli. Where a run may not
 * be shared, because of a tip, a changed time limit or a changed counter, ablage has to stay
 * empty. Tests that expect fixed dates set uhr.wall before they start the run.
 */
#include "tests/common/FensterFixture.h"

#include "platform/Benutzer.h"
#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/ErgebnisText.h"
#include "tests/common/CliLauf.h"

#include <QCloseEvent>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using PruefungTest = FensterFixture;

const QString FrageText = QStringLiteral(
    "Im Prüfungsmodus werden deine aktuellen Einstellungen\reingefroren und das Schließen des Programms "
    "verhindert.\rDas Beenden ist nur noch über die Systemüberwachung möglich.\r\rSoll wirklich der Prüfungsmodus "
    "gestartet werden?");

// A close request as a window manager or Alt+F4 sends it.
bool schliessenAngenommen(QWidget* w)
{
    // A QCloseEvent starts out accepted, so false means that the window has refused it.
    QCloseEvent e;
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// The exit status of quotaro-cli verify for a text on its standard input.
int verify(const QString& text) { return quotaro::test::RunCli({QStringLiteral("verify")}, text.toUtf8()).status; }

// The shared text separates its lines with \r\n, unlike the box texts with their bare \r. By
// index: 0 program, 1 user, 2 options and time limit, 3 start and end, 4 counts, 5 checksum.
QStringList zeilen(const QString& text) { return text.split(QStringLiteral("\r\n")); }

TEST_F(PruefungTest, ExamModeFreezesTheSettingsAndRefusesToClose)
{
    strgEnter();
    rechtsklick(knopf(QStringLiteral("Programm beenden")));
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text, FrageText);
    EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Prüfungsmodus"));
    EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Warnung);
    EXPECT_EQ(box.Boxen[0].Knoepfe, TBoxKnoepfe::JaNein);
    ASSERT_TRUE(f->Lauf().Pruefungsmodus());
    // The fresh run's first exercise is what the window shows.
    EXPECT_EQ(ansichten[TFormelRolle::Aufgabenstellung].Gezeigt.back(), f->Lauf().Aufgabenstellung());
    EXPECT_FALSE(knopf(QStringLiteral("Programm beenden"))->isVisible()
                 || knopf(QStringLiteral("Einstellungen"))->isVisible());
    // The logo, hidden during an ordinary exercise, is shown here together with the exam picture.
    EXPECT_TRUE(bild(QStringLiteral("Prüfungsmodus"))->isVisible() && bild(QStringLiteral("Quotaro"))->isVisible());
    EXPECT_TRUE(
        bild(QStringLiteral("Prüfungsmodus"))->toolTip().startsWith(QStringLiteral("Der Prüfungsmodus läuft.")));
    EXPECT_FALSE(knopf(QStringLiteral("Zeitlimit"))->isEnabled());
    EXPECT_FALSE(Seite(f.get(), QStringLiteral("Einstellungen"))->isEnabled());
    EXPECT_TRUE(eingabe()->hasFocus());

    // Tried both ways, as an event from outside and as close() from within the program.
    EXPECT_FALSE(schliessenAngenommen(f.get()));
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    // The button is disabled, so the click must leave the time limit off.
    klick(knopf(QStringLiteral("Zeitlimit")));
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());

    // No way back, no tips; a new run from the frozen options still starts.
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    richtigeAntwort();
    enter();
    // Hidden and disabled are checked separately: a button that was only hidden could still be set
    // off by click() or a shortcut of its own.
    EXPECT_FALSE(knopf(QStringLiteral("Tipp"))->isVisible());
    EXPECT_FALSE(knopf(QStringLiteral("Tipp"))->isEnabled());
    rechtsklick(knopf(QStringLiteral("Programm beenden")));
    rechtsklick(bild(QStringLiteral("Prüfungsmodus")));
    // Still the one box from the start: once the mode is on, a right click on either control asks
    // nothing more.
    EXPECT_EQ(box.Boxen.size(), 1u);
}

TEST_F(PruefungTest, AnswerNoLeavesExamModeOff)
{
    // Set before the right click, because the box answers as soon as the window asks.
    box.Antwort = TBoxAntwort::Nein;
    rechtsklick(knopf(QStringLiteral("Programm beenden")));
    EXPECT_EQ(box.Boxen.size(), 1u);
    EXPECT_FALSE(f->Lauf().Pruefungsmodus());
    EXPECT_TRUE(knopf(QStringLiteral("Programm beenden"))->isVisible());
    EXPECT_TRUE(schliessenAngenommen(f.get()));
}

// Without a quantity there is nothing to freeze, so a warning with a single Ok takes the place of
// the yes or no question.
TEST_F(PruefungTest, ExamModeNeedsAQuantity)
{
    waehle(false, false, false);
    rechtsklick(knopf(QStringLiteral("Programm beenden")));
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text,
              QStringLiteral("Bitte wähle zunächst eine Übungsart,\rbevor du den Prüfungsmodus startest!"));
    EXPECT_EQ(box.Boxen[0].Knoepfe, TBoxKnoepfe::Ok);
    EXPECT_FALSE(f->Lauf().Pruefungsmodus());
}

// Here the mode is entered before any run. The options page is frozen at once, yet Ctrl+Enter
// still starts a run from the settings as they stand.
TEST_F(PruefungTest, ExamModeOnTheOptionsPageKeepsItDisabledOnReturn)
{
    rechtsklick(knopf(QStringLiteral("Programm beenden")));
    ASSERT_TRUE(f->Lauf().Pruefungsmodus());
    EXPECT_FALSE(Seite(f.get(), QStringLiteral("Einstellungen"))->isEnabled());
    strgEnter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_FALSE(knopf(QStringLiteral("Einstellungen"))->isVisible());
    EXPECT_TRUE(bild(QStringLiteral("Quotaro"))->isVisible());
}

// Entering exam mode during a run starts it afresh: the window shows the new
// run's first exercise, and neither a used tip nor practice answers carry over.
TEST_F(PruefungTest, EnteringExamModeShowsAFreshRun)
{
    // Once with the tip used and once without, since the fresh run must look the same after both.
    for (bool benutzt : {true, false}) {
        auto fenster = std::make_unique<TTrainerfenster>(
            [](TTexScrollBox*, TFormelRolle) -> std::unique_ptr<TFormelAnsicht> {
                // These views record into a list of their own, which leaves the fixture's
                // ansichten untouched. Being static, it outlives every window that writes to it.
                static TAufzeichnung leer;
                return std::make_unique<TAufzeichnendeAnsicht>(leer);
            },
            Fensterzufall());
        // The helpers act on f, so the new window takes its place, and the fixture's own waits in
        // fenster until the end of the pass.
        std::swap(fenster, f);
        zeige();
        strgEnter();
        // Goes on to an exercise with a tip; the right answers given on the way are practice that
        // must not carry over into the exam.
        while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
            richtigeAntwort();
            enter();
        }
        if (benutzt)
            klick(knopf(QStringLiteral("Tipp")));
        rechtsklick(knopf(QStringLiteral("Programm beenden")));
        ASSERT_TRUE(f->Lauf().Pruefungsmodus());
        EXPECT_EQ(f->Lauf().AufgabenGesamt(), 0);
        EXPECT_EQ(f->Lauf().AnzahlTippsBenutzt(), 0);
        EXPECT_FALSE(knopf(QStringLiteral("Tipp"))->isVisible());
        EXPECT_FALSE(knopf(QStringLiteral("Tipp"))->isEnabled());
        EXPECT_TRUE(eingabe()->isEnabled() && eingabe()->text().isEmpty());
        // Nothing of the practice run is left to share.
        EXPECT_FALSE(knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
        // The extra window is destroyed before the fixture's returns to f, where the next pass and
        // TearDown() expect it.
        f.reset();
        std::swap(fenster, f);
    }
}

TEST_F(PruefungTest, SharedResultWithWAndDownAtFiveOfEight)
{
    waehle(true, false, false, true);
    uhr.wall = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2));
    strgEnter();
    // A first run with the same five of eight. If its counts carried over, the shared text would
    // speak of 16 exercises instead of 8.
    for (int i = 0; i < 8; ++i) {
        if (i < 5)
            richtigeAntwort();
        else
            falscheAntwort();
        uhr.advance(10000);
        sperreAbwarten();
        enter();
    }
    klick(knopf(QStringLiteral("Einstellungen")));
    EXPECT_FALSE(knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
    strgEnter();
    // The last judged answer of the run sets the end time.
    for (int i = 0; i < 8; ++i) {
        uhr.advance(1000);
        if (i < 5)
            richtigeAntwort();
        else
            falscheAntwort();
        // After the eighth answer the run stays where it is, so that the result is shared from the
        // judged exercise.
        if (i < 7) {
            sperreAbwarten();
            enter();
        }
    }
    const QDateTime ende = AlsQDateTime(f->Lauf().EndZeit());
    // A minute passes between the last answer and the sharing. The end time in the text must not
    // move with it.
    uhr.advance(60000);
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    ASSERT_EQ(ablage.Texte.size(), 1u);
    const QStringList z = zeilen(ablage.Texte[0]);
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0], QStringLiteral("$app=Quotaro2.1"));
    // The name depends on the machine, so the expected line is built from the login name in the
    // same way, with an empty name where there is none.
    EXPECT_EQ(z[1],
              QStringLiteral("$user=")
                  + QString::fromStdString(BenutzernameBereinigen(LoginName().value_or(QString()).toStdString())));
    // W is the quantity and L the variant switched on above; a run with W alone writes only W, as
    // a test below shows.
    EXPECT_EQ(z[2], QStringLiteral("$options=WL$timelimit=no"));
    EXPECT_EQ(z[3], QStringLiteral("$start=")
                        + AlsQDateTime(f->Lauf().StartZeit()).toString(QStringLiteral("yyyy-MM-dd@HH:mm:ss"))
                        + QStringLiteral("$end=") + ende.toString(QStringLiteral("HH:mm:ss")));
    // 5 / 8 is 62.5 percent, rounded up to 63.
    EXPECT_EQ(z[4], QStringLiteral("$correct=5$total=8$perc=63%"));
    EXPECT_TRUE(z[5].startsWith(QStringLiteral("$checksum=")));
    // The label "$checksum=" takes 10 characters and the checksum 32.
    EXPECT_EQ(z[5].size(), 10 + 32);
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Prüfungsergebnis teilen"));
    EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Information);

    // The teacher's check takes it as genuine, and not after a count was changed.
    const auto echt = PruefeErgebnisTexte(ablage.Texte[0].toStdString(), {});
    ASSERT_EQ(echt.size(), 1u);
    EXPECT_EQ(echt[0].urteil, TGeprueftesErgebnis::Echt);
    QString geaendert = ablage.Texte[0];
    // Only the count is altered and the checksum is left as it was, so the two no longer belong
    // together. The command line tool reports the same by its status: 0 for the genuine text, 1
    // for the changed one.
    geaendert.replace(QStringLiteral("$correct=5"), QStringLiteral("$correct=6"));
    EXPECT_EQ(PruefeErgebnisTexte(geaendert.toStdString(), {})[0].urteil, TGeprueftesErgebnis::Veraendert);
    EXPECT_EQ(verify(ablage.Texte[0]), 0);
    EXPECT_EQ(verify(geaendert), 1);
}

TEST_F(PruefungTest, EndTimeAcrossMidnightCarriesItsDate)
{
    uhr.wall = QDateTime(QDate(2026, 5, 4), QTime(23, 50, 0));
    strgEnter();
    // 23:50 plus 20 minutes is 00:10 on the next day. Within a single day the end is written as a
    // bare time; here it needs its date, or it would seem to lie before the start.
    uhr.advance(qint64{20} * 60 * 1000);
    richtigeAntwort();
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    ASSERT_EQ(ablage.Texte.size(), 1u);
    EXPECT_EQ(zeilen(ablage.Texte[0])[3], QStringLiteral("$start=2026-05-04@23:50:00$end=2026-05-05@00:10:00"));
    EXPECT_EQ(zeilen(ablage.Texte[0])[4], QStringLiteral("$correct=1$total=1$perc=100%"));
}

TEST_F(PruefungTest, TimeLimitOnBeforeTheRunIsShared)
{
    // Switched on before the start, the limit belongs to the run's settings and is written into
    // the text instead of blocking it.
    klick(knopf(QStringLiteral("Zeitlimit")));
    strgEnter();
    richtigeAntwort();
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    ASSERT_EQ(ablage.Texte.size(), 1u);
    EXPECT_EQ(zeilen(ablage.Texte[0])[2], QStringLiteral("$options=W$timelimit=30s"));
}

TEST_F(PruefungTest, ChangeOfTheTimeLimitDuringTheRunIsRefused)
{
    strgEnter();
    richtigeAntwort();
    klick(knopf(QStringLiteral("Zeitlimit")));
    enter();
    // The second click puts the limit back to where it was at the start. Sharing is refused all
    // the same: what counts is that it was changed during the run, not how it ends up.
    klick(knopf(QStringLiteral("Zeitlimit")));
    richtigeAntwort();
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    EXPECT_TRUE(ablage.Texte.empty());
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text,
              QStringLiteral("Du hast die Einstellungen der Stoppuhr verändert.\rDie Ergebnisse können deshalb "
                             "nicht als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."));
    EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Ungültige Prüfung"));
    EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Fehler);
    // A new run shares again.
    klick(knopf(QStringLiteral("Einstellungen")));
    // Starting afresh clears the mark, so the pupil can share again without restarting the
    // program.
    strgEnter();
    richtigeAntwort();
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    EXPECT_EQ(ablage.Texte.size(), 1u);
}

TEST_F(PruefungTest, TipAnywhereInTheRunIsRefused)
{
    strgEnter();
    while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
        richtigeAntwort();
        enter();
    }
    klick(knopf(QStringLiteral("Tipp")));
    richtigeAntwort();
    // Three more right answers without a tip follow, to show that the refusal looks at the whole
    // run and not just at the last exercise.
    for (int i = 0; i < 3; ++i) {
        enter();
        richtigeAntwort();
    }
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    EXPECT_TRUE(ablage.Texte.empty());
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text,
              QStringLiteral("Du hast während deiner Übung Tipps verwendet.\rDie Ergebnisse können deshalb nicht "
                             "als Prüfung\rübermittelt werden. Bitte starte die Übung erneut."));
    // The refusal leaves the run as it is, on the judged exercise, and does not send the pupil
    // back to the options.
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
}

TEST_F(PruefungTest, ChangedCounterIsNotShared)
{
    strgEnter();
    falscheAntwort();
    // The counters are checked on sharing too, not only at the next answer. A changed one yields
    // no text and ends the run on the options page.
    zaehlerVerfaelschen(1);
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    EXPECT_TRUE(ablage.Texte.empty());
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
}

} // namespace
