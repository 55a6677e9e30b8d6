/*
 * Plays practice runs in the trainer's window, from the options page through answers and tips and
 * back, and checks after each move that the run's state and the visible controls agree. Input goes
 * through the fixture's helpers: waehle() sets the toggles, strgEnter() starts, richtigeAntwort()
 * and falscheAntwort() answer, enter() moves on. Results are read from f->Lauf() and from the
 * formulas last handed to the views, such as statistik().Letztes(). A right answer lets enter()
 * move on at once, while a wrong one needs sperreAbwarten() first. Going back to the options and
 * starting again gives a run with fresh counters.
 */
#include "tests/common/FensterFixture.h"

#include "darstellung/Formeln.h"
#include "lauf/Lobsprueche.h"
#include "lauf/Statistik.h"

#include <QLabel>
#include <QPointer>

#include <set>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using LaufTest = FensterFixture;

// Looks at an untouched window, so these are the defaults that the other tests start from when
// they call strgEnter() without choosing anything.
TEST_F(LaufTest, StartsOnTheOptionsPageWithOnlyW)
{
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
    // Artnamen follows the order of waehle()'s arguments: 0 to 2 are the quantities, 3 to 5 the
    // variants.
    EXPECT_TRUE(an(Artnamen[0]));
    for (const QString& art : {Artnamen[1], Artnamen[2], Artnamen[3], Artnamen[4], Artnamen[5]})
        EXPECT_FALSE(an(art)) << art.toStdString();
    EXPECT_TRUE(knopf(QStringLiteral("Übung starten"))->isVisible());
    EXPECT_TRUE(bild(QStringLiteral("Quotaro"))->isVisible());
    EXPECT_FALSE(knopf(QStringLiteral("Einstellungen"))->isVisible()
                 || knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
    EXPECT_EQ(rahmenfarbe(), Hintergrundfarbe);
    EXPECT_EQ(f->size(), QSize(TTrainerfenster::Grundbreite, TTrainerfenster::Grundhoehe));
    EXPECT_TRUE(ZeigtText(f.get(), QStringLiteral("Quotaro-Team  ·  Version 2.1")));
}

TEST_F(LaufTest, CtrlEnterStartsOnlyWithAQuantityChosen)
{
    // Plain Enter does nothing on the options page; starting takes Ctrl+Enter.
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);

    klick(knopf(Artnamen[0]));
    EXPECT_FALSE(an(Artnamen[0]));
    // Switching off the last quantity hides the start button and the three variants with it.
    EXPECT_FALSE(knopf(QStringLiteral("Übung starten"))->isVisible());
    EXPECT_FALSE(knopf(Artnamen[3])->isVisible() || knopf(Artnamen[4])->isVisible() || knopf(Artnamen[5])->isVisible());
    strgEnter();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    // The shortcut is ignored silently here, whereas a click on the start button itself brings a
    // warning, as the next test shows.
    EXPECT_TRUE(box.Boxen.empty());

    // A right click selects G alone; the variants come back as they were.
    rechtsklick(knopf(Artnamen[1]));
    EXPECT_TRUE(an(Artnamen[1]));
    EXPECT_TRUE(knopf(Artnamen[3])->isVisible() && knopf(QStringLiteral("Übung starten"))->isVisible());
    strgEnter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_TRUE(seite(QStringLiteral("Übung")));
    // With G alone and no variant on, only one kind can be drawn, so the exercise's kind is
    // certain whatever the random numbers are.
    EXPECT_EQ(f->Lauf().AktuelleAufgabe()->Aufgabenart(), aaFindeG0);
    EXPECT_TRUE(eingabe()->hasFocus());
    EXPECT_TRUE(knopf(QStringLiteral("Einstellungen"))->isVisible());
    EXPECT_FALSE(bild(QStringLiteral("Quotaro"))->isVisible());
    EXPECT_TRUE(eingabehilfen()->isVisible() && knopf(QStringLiteral("Kontrolle"))->isVisible());
    EXPECT_FALSE(knopf(QStringLiteral("Nächste Aufgabe"))->isVisible());
    // The first exercise shows an empty statistics line and no frame.
    EXPECT_EQ(statistik().Letztes(), "");
    EXPECT_EQ(rahmenfarbe(), Hintergrundfarbe);
}

TEST_F(LaufTest, StartWithoutQuantityWarns)
{
    QLabel* hinweis = Steuerelement<QLabel>(f.get(), QStringLiteral("Hinweis"));
    EXPECT_FALSE(hinweis->isVisible());
    waehle(false, false, false);
    // The page says why the rates and the start are gone.
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().startsWith(QStringLiteral("Wähle zuerst, was gesucht ist")))
        << hinweis->text().toStdString();
    // The button is hidden while nothing is chosen, so click() is called on it directly; that
    // fires on a hidden button as long as it is enabled.
    knopf(QStringLiteral("Übung starten"))->click();
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text, QStringLiteral("Bitte wähle zunächst eine Übungsart aus!"));
    EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Fehlende Auswahl"));
    EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Warnung);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
}

// An answer of nothing but blanks is cleared and the field keeps the focus. The exercise stays
// open and no counter moves, so pressing Enter too early costs the pupil nothing.
TEST_F(LaufTest, BlankAnswerIsNotJudged)
{
    strgEnter();
    tippe(QStringLiteral("   "));
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(eingabe()->text(), QString());
    EXPECT_TRUE(eingabe()->hasFocus());
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 0);
}

TEST_F(LaufTest, RightAnswerShowsPraiseAndEnterMovesOnAtOnce)
{
    strgEnter();
    // Kept to read the judgement afterwards; after enter() only the address is compared, to show
    // that another exercise has been set.
    const TAufgabeImLauf* erste = f->Lauf().Gestellt();
    richtigeAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(erste->Bewertung, LsgRichtig);
    EXPECT_TRUE(bild(QStringLiteral("Richtig"))->isVisible());
    EXPECT_EQ(loesungsweg().Ausrichtung, TFormelAusrichtung::Mitte);
    // rfind() from position 0 that returns 0 means "starts with". The phrase behind the prefix
    // changes from answer to answer, so only colour and size are compared.
    EXPECT_EQ(loesungsweg().Letztes().rfind("\\color[RGB]{167,222,0}\\fontsize{26}{0}\\text{", 0), 0u);
    EXPECT_FALSE(eingabe()->isEnabled());
    EXPECT_EQ(eingabe()->text().toStdString(), richtig());
    EXPECT_FALSE(eingabehilfen()->isVisible() || knopf(QStringLiteral("Kontrolle"))->isVisible());
    EXPECT_TRUE(knopf(QStringLiteral("Nächste Aufgabe"))->isVisible()
                && knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
    // One right answer out of one is a quota of 1, shown as pure green.
    EXPECT_EQ(rahmenfarbe(), (TRGB{0, 255, 0}));
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_NE(f->Lauf().Gestellt(), erste);
    // AnzahlAufgaben() includes the exercise that is still open: one judged and one newly set make
    // 2. AufgabenGesamt() counts only the judged ones.
    EXPECT_EQ(f->Lauf().AnzahlAufgaben(), 2);
    EXPECT_FALSE(bild(QStringLiteral("Richtig"))->isVisible());
    // The button for sharing stays during the second exercise, because the run already has a
    // judged answer.
    EXPECT_TRUE(knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
}

TEST_F(LaufTest, AfterAWrongAnswerEnterWaits400Ms)
{
    strgEnter();
    const TAufgabeImLauf* erste = f->Lauf().Gestellt();
    falscheAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_NE(erste->Bewertung, LsgRichtig);
    EXPECT_TRUE(bild(QStringLiteral("Leider falsch"))->isVisible());
    EXPECT_EQ(loesungsweg().Ausrichtung, TFormelAusrichtung::Links);
    EXPECT_EQ(loesungsweg().Letztes(), erste->Aufgabe.Loesungsweg());
    // Both ways onward, the key and the button, are refused while the lock runs, so a second Enter
    // pressed in haste cannot skip the solution path.
    enter();
    klick(knopf(QStringLiteral("Nächste Aufgabe")));
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    uhr.advance(200);
    // Ticking at 200 ms makes the lock look at the clock halfway through its span; it has to hold
    // on.
    f->Sperre().tick();
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    sperreAbwarten();
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_NE(f->Lauf().Gestellt(), erste);
}

TEST_F(LaufTest, TipIsCountedOnceAndStaysLit)
{
    strgEnter();
    // Not every exercise has a tip. Right answers are used to get to one that does, because they
    // bring no lock before the next exercise.
    while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
        richtigeAntwort();
        enter();
    }
    QAbstractButton* tipp = knopf(QStringLiteral("Tipp"));
    ASSERT_TRUE(tipp->isVisible());
    EXPECT_FALSE(tipp->isChecked());
    klick(tipp);
    EXPECT_EQ(f->Lauf().AnzahlTippsBenutzt(), 1);
    EXPECT_TRUE(tipp->isChecked());
    EXPECT_FALSE(tipp->isEnabled());
    EXPECT_EQ(tipp->toolTip(), QStringLiteral("Tipp wurde benutzt"));
    EXPECT_EQ(loesungsweg().Letztes(), f->Lauf().AktuelleAufgabe()->Tipp());
    EXPECT_TRUE(formel(QStringLiteral("Lösungsweg"))->isVisible());
    // Neither a second click nor the shortcut may count the same tip again.
    klick(tipp);
    taste(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(f->Lauf().AnzahlTippsBenutzt(), 1);
    falscheAntwort();
    EXPECT_TRUE(tipp->isVisible() && tipp->isChecked());
    EXPECT_FALSE(tipp->isEnabled());
    // The statistics line shows the tip only now, since it stays empty until an answer has been
    // judged.
    EXPECT_NE(statistik().Letztes().find("\\text{Tipps:}}\\quad1"), std::string::npos);
    // The next exercise offers its tip afresh.
    sperreAbwarten();
    enter();
    EXPECT_FALSE(tipp->isChecked());
    // The new exercise may have no tip at all, so the button's visibility is compared with the
    // exercise, while its unlit and enabled state holds either way.
    EXPECT_EQ(tipp->isVisible(), !f->Lauf().AktuelleAufgabe()->Tipp().empty());
    EXPECT_TRUE(tipp->isEnabled());
    EXPECT_EQ(tipp->toolTip(), QStringLiteral("Tipp\n(Strg+T)"));
}

TEST_F(LaufTest, HintsOfCheckAndNextSwitchOffAfterFirstUse)
{
    const QString kontrolle = QStringLiteral("Kontrolle\n(Enter)");
    const QString naechste = QStringLiteral("Nächste Aufgabe\n(Enter)");
    QAbstractButton* pruefen = knopf(QStringLiteral("Kontrolle"));
    QAbstractButton* weiter = knopf(QStringLiteral("Nächste Aufgabe"));
    strgEnter();
    EXPECT_EQ(pruefen->toolTip(), kontrolle);
    richtigeAntwort();
    EXPECT_EQ(pruefen->toolTip(), QString());
    // Only the tool tip goes away after the first use. Name and description stay, so a screen
    // reader can still announce the button and its key.
    EXPECT_EQ(pruefen->accessibleName(), QStringLiteral("Kontrolle"));
    EXPECT_EQ(pruefen->accessibleDescription(), kontrolle);
    enter();
    // Moving on with Enter leaves this button's hint in place; it goes once the button itself has
    // been clicked.
    EXPECT_EQ(weiter->toolTip(), naechste);
    tippe(QString::fromStdString(richtig()));
    klick(pruefen);
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    klick(weiter);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(weiter->toolTip(), QString());
    klick(knopf(QStringLiteral("Einstellungen")));
    strgEnter();
    // A new run brings both hints back, so they are switched off per run and not for good.
    EXPECT_EQ(pruefen->toolTip(), kontrolle);
    EXPECT_EQ(weiter->toolTip(), naechste);
}

TEST_F(LaufTest, BackButtonReturnsToOptionsAndKeepsToggles)
{
    // In the order of Artnamen this turns on 0, 2, 4 and 5, the set that must still be on after
    // the run.
    waehle(true, false, true, false, true, true);
    strgEnter();
    richtigeAntwort();
    klick(knopf(QStringLiteral("Einstellungen")));
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
    EXPECT_TRUE(an(Artnamen[0]) && an(Artnamen[2]) && an(Artnamen[4]) && an(Artnamen[5]));
    EXPECT_FALSE(an(Artnamen[1]) || an(Artnamen[3]));
    EXPECT_FALSE(knopf(QStringLiteral("Einstellungen"))->isVisible()
                 || knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
    EXPECT_EQ(rahmenfarbe(), Hintergrundfarbe);
    EXPECT_TRUE(bild(QStringLiteral("Quotaro"))->isVisible() && knopf(QStringLiteral("Übung starten"))->isVisible());
    // The run's counters stay until the next start clears them.
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 1);
    strgEnter();
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 0);
    // The new run has already set its first exercise, hence 1 here beside 0 judged ones.
    EXPECT_EQ(f->Lauf().AnzahlAufgaben(), 1);
}

// One setting of the three variant toggles with the kinds a run may then draw while all three
// quantities are on.
struct TRingFall {
    bool Down, Up, Um;
    std::set<TAufgabenartProzent> Arten;
};

TEST_F(LaufTest, KindRingFollowsTheOptionKey)
{
    // All eight combinations of the variants. The first two rows expect the same kinds: with no
    // variant on, the run behaves as if Down were on. Once the third toggle is on the two cases
    // part, as rows five and six show.
    const TRingFall faelle[] = {
        {false, false, false, {aaFindeW0, aaFindeG0, aaFindeP0}},
        {true, false, false, {aaFindeW0, aaFindeG0, aaFindeP0}},
        {false, true, false, {aaFindeW1, aaFindeG1, aaFindeP1}},
        {true, true, false, {aaFindeW01, aaFindeG01, aaFindeP01}},
        {false, false, true, {aaFindeW0au, aaFindeG0au, aaFindeP0au}},
        {true, false, true, {aaFindeW0dau, aaFindeG0dau, aaFindeP0dau}},
        {false, true, true, {aaFindeW1dau, aaFindeG1dau, aaFindeP1dau}},
        {true, true, true, {aaFindeW01dau, aaFindeG01dau, aaFindeP01dau}},
    };
    for (const TRingFall& fall : faelle) {
        waehle(true, true, true, fall.Down, fall.Up, fall.Um);
        strgEnter();
        ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
        const auto& ring = f->Lauf().Aufgabenarten();
        // Only the first Count() entries of FList are compared. A set drops duplicates, so Count()
        // is checked on its own as well: three entries and three different kinds mean that each
        // occurs once.
        std::set<TAufgabenartProzent> arten(ring.FList.begin(), ring.FList.begin() + ring.Count());
        EXPECT_EQ(ring.Count(), 3);
        EXPECT_EQ(arten, fall.Arten) << fall.Down << fall.Up << fall.Um;
        klick(knopf(QStringLiteral("Einstellungen")));
    }
}

TEST_F(LaufTest, StatisticsLineAndFrameFollowTheCounters)
{
    strgEnter();
    // Restarts the run until an exercise has a tip instead of answering up to one, because the
    // next check needs a tip used before anything has been judged.
    while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
        klick(knopf(QStringLiteral("Einstellungen")));
        strgEnter();
    }
    klick(knopf(QStringLiteral("Tipp")));
    // Before the first judgement the tip changes nothing visible.
    EXPECT_EQ(statistik().Letztes(), "");
    richtigeAntwort();
    enter();
    falscheAntwort();
    sperreAbwarten();
    enter();
    richtigeAntwort();
    enter();
    richtigeAntwort();
    // Right, wrong, right, right makes 3 of 4, with one tip and a series of 2 at the end.
    EXPECT_EQ(statistik().Letztes(), StatistikFormel(Statistik({3, 4, 1, 2, 2}, false)));
    EXPECT_NE(statistik().Letztes().find("Punkte:}}\\quad3{"), std::string::npos);
    // The longest series is left out while the current one equals it. Further down, seven wrong
    // answers have ended a series of 1, and there the line names it.
    EXPECT_EQ(statistik().Letztes().find("Längste Serie"), std::string::npos);
    // The frame shows the quota of 3 / 4 = 0.75 as a yellow.
    EXPECT_EQ(rahmenfarbe(), (TRGB{255, 229, 0}));

    klick(knopf(QStringLiteral("Einstellungen")));
    strgEnter();
    richtigeAntwort();
    for (int i = 0; i < 7; ++i) {
        enter();
        falscheAntwort();
        // The lock is waited out at the end of each pass, so that enter() at the top of the next
        // one gets through. The first pass follows a right answer and needs no wait.
        sperreAbwarten();
    }
    // One right of eight is 12.5 percent, which the line rounds up to 13, while the frame's colour
    // is taken from the exact 0.125.
    EXPECT_NE(statistik().Letztes().find("\\text{Quote:}}\\quad13\\;%"), std::string::npos);
    EXPECT_NE(statistik().Letztes().find("\\text{Längste Serie:}}\\quad1"), std::string::npos);
    EXPECT_EQ(rahmenfarbe(), QuotenFarbe(0.125));
    EXPECT_EQ(rahmenfarbe(), (TRGB{255, 0, 0}));
}

TEST_F(LaufTest, NoPraisePhraseRepeatsWithin241RightAnswers)
{
    strgEnter();
    std::set<std::string> lob;
    for (int i = 0; i < AnzahlLobsprueche; ++i) {
        richtigeAntwort();
        ASSERT_EQ(f->Lauf().Gestellt()->Bewertung, LsgRichtig) << richtig();
        // The formula's prefix is the same for each praise, so two entries differ only if their
        // phrases do. A repeated phrase would leave the set smaller than the number of answers.
        lob.insert(loesungsweg().Letztes());
        enter();
    }
    EXPECT_EQ(lob.size(), static_cast<std::size_t>(AnzahlLobsprueche));
    EXPECT_EQ(f->Lauf().BesteSerie(), AnzahlLobsprueche);
}

TEST_F(LaufTest, ChangedCounterAbandonsTheRun)
{
    strgEnter();
    richtigeAntwort();
    enter();
    // Changes a counter behind the run's back. The next answer is then not judged as usual: the
    // run is given up and the window returns to the options page.
    zaehlerVerfaelschen(40);
    richtigeAntwort();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
}

TEST_F(LaufTest, DestroyingTheWindowMidRunFreesEverything)
{
    strgEnter();
    klick(knopf(QStringLiteral("Zeitlimit")));
    // A QPointer turns null when its object is destroyed, so these three show after f.reset()
    // whether the timers and the input field went with the window.
    const QPointer<TCountdown> countdown = &f->Zeitlimit();
    const QPointer<TCountdown> sperre = &f->Sperre();
    const QPointer<QLineEdit> zeile = eingabe();
    ASSERT_TRUE(countdown->IsRunning());
    f.reset();
    EXPECT_TRUE(countdown.isNull());
    EXPECT_TRUE(sperre.isNull());
    EXPECT_TRUE(zeile.isNull());
    // The span runs out after the end: no timer is left to judge anything.
    uhr.advance(60000);
    // Runs the event loop for 100 ms of real time, so that a timer which had survived would get
    // the chance to fire.
    QTest::qWait(100);
    EXPECT_TRUE(box.Boxen.empty());
}

} // namespace
