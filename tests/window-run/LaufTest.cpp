/*
 * Follows a practice run through the real window, from choosing toggles on the options page to
 * exercises, judgement, statistics and the way back. An answer is typed and confirmed with Enter;
 * the test then compares the state of Lauf() with the visible controls and with the last text
 * given to the recorded formula views. After a right answer Enter moves on at once, but after a
 * wrong one sperreAbwarten() has to come first, or the next Enter is ignored and the test stays on
 * the old exercise. The generator is seeded, yet the tests loop until an exercise fits instead of
 * relying on its sequence.
 */
#include "FensterFixture.h"

#include "Statistik.h"
#include "ULobsprueche.h"

#include <QLabel>
#include <QPointer>

#include <set>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using LaufTest = FensterFixture;

TEST_F(LaufTest, StartsOnTheOptionsPageWithOnlyW)
{
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabOptions);
    EXPECT_TRUE(f->ToggleW->On());
    EXPECT_FALSE(f->ToggleG->On() || f->ToggleP->On() || f->ToggleDown->On() || f->ToggleUp->On() || f->ToggleUm->On());
    EXPECT_TRUE(f->ImageStart->isVisible());
    EXPECT_TRUE(f->ImageLogo->isVisible());
    EXPECT_FALSE(f->ImageBack->isVisible() || f->ImageShare->isVisible() || f->RahmenOben->isVisible());
    EXPECT_EQ(f->width(), 975);
    EXPECT_EQ(f->height(), 715);
    EXPECT_TRUE(f->LabelAbout->text().endsWith(QStringLiteral("  ·  Version 2.1")));
}

// W is the only quantity chosen at the start, so switching it off leaves none. The start disc and
// the variant toggles then vanish, and Ctrl+Enter does nothing, without even a message.
TEST_F(LaufTest, CtrlEnterStartsOnlyWithAQuantityChosen)
{
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);

    klick(f->ToggleW);
    EXPECT_FALSE(f->ToggleW->On());
    EXPECT_FALSE(f->ImageStart->isVisible());
    EXPECT_FALSE(f->ToggleDown->isVisible() || f->ToggleUp->isVisible() || f->ToggleUm->isVisible());
    strgEnter();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_TRUE(box.Boxen.empty());

    // A right click selects G alone; the variants come back as they were.
    klick(f->ToggleG, Qt::RightButton);
    EXPECT_TRUE(f->ToggleG->On());
    EXPECT_TRUE(f->ToggleDown->isVisible() && f->ImageStart->isVisible());
    strgEnter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabExercise);
    // Quantity G with no variant chosen yields the plain kind aaFindeG0.
    EXPECT_EQ(f->Lauf().AktuelleAufgabe()->Aufgabenart(), aaFindeG0);
    EXPECT_TRUE(f->Edit1->hasFocus());
    EXPECT_TRUE(f->ImageBack->isVisible());
    EXPECT_FALSE(f->ImageLogo->isVisible());
    EXPECT_TRUE(f->PanelInputHelper->isVisible() && f->ImageCheck->isVisible());
    EXPECT_FALSE(f->ImageNext->isVisible());
    // The first exercise shows an empty statistics line and no frame.
    EXPECT_EQ(statistik().Letztes(), "");
    EXPECT_FALSE(f->RahmenOben->isVisible());
}

// StarteUebung() is called directly because the disc is hidden and Ctrl+Enter is ignored without a
// quantity; the warning guards the method itself.
TEST_F(LaufTest, StartWithoutQuantityWarns)
{
    waehle(false, false, false);
    f->StarteUebung();
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text, QStringLiteral("Bitte wähle zunächst eine Übungsart aus!"));
    EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Fehlende Auswahl"));
    EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Warnung);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
}

// An answer of spaces is cleared and the exercise stays open. It must not count as wrong, so the
// total remains 0.
TEST_F(LaufTest, BlankAnswerIsNotJudged)
{
    strgEnter();
    tippe(QStringLiteral("   "));
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(f->Edit1->text(), QString());
    EXPECT_TRUE(f->Edit1->hasFocus());
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 0);
}

TEST_F(LaufTest, RightAnswerShowsPraiseAndEnterMovesOnAtOnce)
{
    strgEnter();
    const TAufgabeProzent* erste = f->Lauf().AktuelleAufgabe();
    richtigeAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(erste->FBewertung, LsgRichtig);
    EXPECT_TRUE(f->ImageSmileyPositiv->isVisible());
    EXPECT_EQ(loesungsweg().Ausrichtung, TFormelAusrichtung::Mitte);
    // rfind() with start position 0 can match at the very beginning alone, so this tests the
    // prefix; the praise phrase after it varies.
    EXPECT_EQ(loesungsweg().Letztes().rfind("\\color[RGB]{167,222,0}\\fontsize{26}{0}\\text{", 0), 0u);
    EXPECT_FALSE(f->Edit1->isEnabled());
    EXPECT_EQ(f->Edit1->text().toStdString(), richtig());
    EXPECT_FALSE(f->PanelInputHelper->isVisible() || f->ImageCheck->isVisible());
    EXPECT_TRUE(f->ImageNext->isVisible() && f->ImageShare->isVisible() && f->RahmenOben->isVisible());
    // One right answer out of one gives the pure green end of the frame colours.
    EXPECT_EQ(rahmenfarbe(), (TRGB{0, 255, 0}));
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    // Comparing addresses is meaningful as long as the first exercise still exists, since a freed
    // address could be used again for the next one.
    EXPECT_NE(f->Lauf().AktuelleAufgabe(), erste);
    EXPECT_EQ(f->Lauf().AnzahlAufgaben(), 2);
    EXPECT_FALSE(f->ImageSmileyPositiv->isVisible());
    EXPECT_TRUE(f->ImageShare->isVisible());
}

// The lock must hold against the key and the button alike, so that a second Enter pressed in haste
// does not skip the solution.
TEST_F(LaufTest, AfterAWrongAnswerEnterWaits400Ms)
{
    strgEnter();
    const TAufgabeProzent* erste = f->Lauf().AktuelleAufgabe();
    falscheAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_NE(erste->FBewertung, LsgRichtig);
    EXPECT_TRUE(f->ImageSmileyNegativ->isVisible());
    EXPECT_EQ(loesungsweg().Ausrichtung, TFormelAusrichtung::Links);
    EXPECT_EQ(loesungsweg().Letztes(), erste->FLoesungsweg);
    enter();
    klick(f->ImageNext);
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    // After 200 ms the lock still holds. sperreAbwarten() adds 400 ms, which makes 600 in total
    // and is past the limit.
    uhr.advance(200);
    f->NeueAufgabeCountdown->tick();
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    sperreAbwarten();
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_NE(f->Lauf().AktuelleAufgabe(), erste);
}

TEST_F(LaufTest, TipIsCountedOnceAndStaysLit)
{
    strgEnter();
    // Not every exercise has a tip. Right answers are used to move on because they cause no
    // waiting time.
    while (f->Lauf().AktuelleAufgabe()->FTipp.empty()) {
        richtigeAntwort();
        enter();
    }
    ASSERT_TRUE(f->ToggleTipp->isVisible());
    EXPECT_FALSE(f->ToggleTipp->On());
    klick(f->ToggleTipp);
    EXPECT_EQ(f->Lauf().AnzahlTippsBenutzt(), 1);
    EXPECT_TRUE(f->ToggleTipp->On());
    EXPECT_FALSE(f->ToggleTipp->isEnabled());
    EXPECT_EQ(f->ToggleTipp->Hint(), QStringLiteral("Tipp wurde benutzt"));
    EXPECT_EQ(loesungsweg().Letztes(), f->Lauf().AktuelleAufgabe()->FTipp);
    EXPECT_TRUE(f->ScrollBoxLoesungsweg->isVisible());
    klick(f->ToggleTipp);
    // The click before this line cannot reach a disabled toggle, so the handler is also called
    // directly; it has to refuse a second count on its own.
    f->ToggleTippClick();
    EXPECT_EQ(f->Lauf().AnzahlTippsBenutzt(), 1);
    falscheAntwort();
    EXPECT_TRUE(f->ToggleTipp->isVisible() && f->ToggleTipp->On());
    EXPECT_FALSE(f->ToggleTipp->isEnabled());
    EXPECT_NE(statistik().Letztes().find("\\text{Tipps:}}\\quad1"), std::string::npos);
    // The next exercise offers its tip afresh.
    sperreAbwarten();
    enter();
    EXPECT_FALSE(f->ToggleTipp->On());
    EXPECT_EQ(f->ToggleTipp->isVisible(), !f->Lauf().AktuelleAufgabe()->FTipp.empty());
    EXPECT_TRUE(f->ToggleTipp->isEnabled());
    EXPECT_EQ(f->ToggleTipp->Hint(), QStringLiteral("Tipp\n(Strg+T)"));
}

// The tooltip disappears once the user knows the button, but the accessible name and description
// must stay for screen readers.
TEST_F(LaufTest, HintsOfCheckAndNextSwitchOffAfterFirstUse)
{
    const QString kontrolle = QStringLiteral("Kontrolle\n(Enter)");
    const QString naechste = QStringLiteral("Nächste Aufgabe\n(Enter)");
    strgEnter();
    EXPECT_EQ(f->ImageCheck->toolTip(), kontrolle);
    richtigeAntwort();
    EXPECT_EQ(f->ImageCheck->toolTip(), QString());
    EXPECT_EQ(f->ImageCheck->accessibleName(), QStringLiteral("Kontrolle"));
    EXPECT_EQ(f->ImageCheck->accessibleDescription(), kontrolle);
    enter();
    // The first move to the next exercise was made with Enter and leaves this hint in place; it is
    // gone after the second move, made by clicking.
    EXPECT_EQ(f->ImageNext->toolTip(), naechste);
    tippe(QString::fromStdString(richtig()));
    klick(f->ImageCheck);
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    klick(f->ImageNext);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(f->ImageNext->toolTip(), QString());
    klick(f->ImageBack);
    // A new start from the options page brings both hints back.
    strgEnter();
    EXPECT_EQ(f->ImageCheck->toolTip(), kontrolle);
    EXPECT_EQ(f->ImageNext->toolTip(), naechste);
}

// Uses a mixture of set and unset toggles, so that a return which resets them to the initial W
// alone, or sets them all, would be noticed.
TEST_F(LaufTest, BackButtonReturnsToOptionsAndKeepsToggles)
{
    waehle(true, false, true, false, true, true);
    strgEnter();
    richtigeAntwort();
    klick(f->ImageBack);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabOptions);
    EXPECT_TRUE(f->ToggleW->On() && f->ToggleP->On() && f->ToggleUp->On() && f->ToggleUm->On());
    EXPECT_FALSE(f->ToggleG->On() || f->ToggleDown->On());
    EXPECT_FALSE(f->ImageBack->isVisible() || f->ImageShare->isVisible() || f->RahmenOben->isVisible());
    EXPECT_TRUE(f->ImageLogo->isVisible() && f->ImageStart->isVisible());
    // The run's counters stay until the next start clears them.
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 1);
    strgEnter();
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 0);
    EXPECT_EQ(f->Lauf().AnzahlAufgaben(), 1);
}

// One combination of the variant toggles with the exercise kinds it must produce when W, G and P
// are all chosen.
struct TRingFall {
    bool Down, Up, Um;
    std::set<TAufgabenartProzent> Arten;
};

// Covers all eight combinations. Down alone gives the same kinds as no variant at all, so Down
// acts as the default. Um alone gives the au kinds, and Um together with Down or Up gives the dau
// kinds.
TEST_F(LaufTest, KindRingFollowsTheOptionKey)
{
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
        // waehle() clicks just the toggles that differ, so it relies on ImageBack having kept the
        // previous choice and on the options page being shown. W stays on throughout, which keeps
        // the variant toggles visible.
        waehle(true, true, true, fall.Down, fall.Up, fall.Um);
        strgEnter();
        ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
        const auto& ring = f->Lauf().Aufgabenarten();
        // FList can be longer than the part in use, so no more than Count() entries are read.
        // Three entries that form a set of three also prove that no kind occurs twice.
        std::set<TAufgabenartProzent> arten(ring.FList.begin(), ring.FList.begin() + ring.Count());
        EXPECT_EQ(ring.Count(), 3);
        EXPECT_EQ(arten, fall.Arten) << fall.Down << fall.Up << fall.Um;
        klick(f->ImageBack);
    }
}

TEST_F(LaufTest, StatisticsLineAndFrameFollowTheCounters)
{
    strgEnter();
    // Looks for a first exercise with a tip by starting again instead of answering, because
    // answers would change the counters checked below.
    while (f->Lauf().AktuelleAufgabe()->FTipp.empty()) {
        klick(f->ImageBack);
        strgEnter();
    }
    klick(f->ToggleTipp);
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
    // The answers were right, wrong, right, right: 3 of 4 right, 1 tip, and a running series of 2
    // that is also the best one. As both series are equal, the line leaves out the longest.
    EXPECT_EQ(statistik().Letztes(), Statistik({3, 4, 1, 2, 2}, false).Text);
    EXPECT_NE(statistik().Letztes().find("Punkte:}}\\quad3{"), std::string::npos);
    EXPECT_EQ(statistik().Letztes().find("Längste Serie"), std::string::npos);
    EXPECT_EQ(rahmenfarbe(), (TRGB{255, 229, 0}));

    klick(f->ImageBack);
    strgEnter();
    richtigeAntwort();
    // Enter comes first in each round to leave the previous solution; the lock is waited out at
    // the end so that the next round's Enter works.
    for (int i = 0; i < 7; ++i) {
        enter();
        falscheAntwort();
        sperreAbwarten();
    }
    // One right answer of eight is 12.5 %, shown rounded as 13 %. The running series is now 0 and
    // the best is 1, so the longest series appears.
    EXPECT_NE(statistik().Letztes().find("\\text{Quote:}}\\quad13\\;%"), std::string::npos);
    EXPECT_NE(statistik().Letztes().find("\\text{Längste Serie:}}\\quad1"), std::string::npos);
    EXPECT_EQ(rahmenfarbe(), QuotenFarbe(0.125));
    EXPECT_EQ(rahmenfarbe(), (TRGB{255, 0, 0}));
}

// Gives as many right answers in a row as there are phrases. The set drops duplicates, so it
// reaches full size only if each phrase came exactly once.
TEST_F(LaufTest, NoPraisePhraseRepeatsWithin241RightAnswers)
{
    strgEnter();
    std::set<std::string> lob;
    for (int i = 0; i < AnzahlLobsprueche; ++i) {
        richtigeAntwort();
        ASSERT_EQ(f->Lauf().AktuelleAufgabe()->FBewertung, LsgRichtig) << richtig();
        // The phrase has to be read before Enter, since the view belongs to the exercise still on
        // screen.
        lob.insert(loesungsweg().Letztes());
        enter();
    }
    EXPECT_EQ(lob.size(), static_cast<std::size_t>(AnzahlLobsprueche));
    EXPECT_EQ(f->Lauf().BesteSerie(), AnzahlLobsprueche);
}

// One answer has been given when the count is set to 40 behind the window's back. The run must
// notice the mismatch by the next judgement and go back to the options instead of showing
// statistics built on it.
TEST_F(LaufTest, ChangedCounterAbandonsTheRun)
{
    strgEnter();
    richtigeAntwort();
    enter();
    zaehlerVerfaelschen(40);
    richtigeAntwort();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabOptions);
}

// Destroys the window while the time limit is running. A QPointer turns null when its object is
// deleted, so the pointers show that the window owned both countdowns and the answer line.
TEST_F(LaufTest, DestroyingTheWindowMidRunFreesEverything)
{
    strgEnter();
    f->ToggleImageZeit->SetOn(true);
    f->ToggleImageZeitClick();
    const QPointer<TCountdown> countdown = f->Countdown;
    const QPointer<TCountdown> sperre = f->NeueAufgabeCountdown;
    const QPointer<QLineEdit> eingabe = f->Edit1;
    ASSERT_TRUE(countdown->IsRunning());
    // f is empty from here on, so helpers that use the window must not be called any more;
    // TearDown() copes with the empty pointer.
    f.reset();
    EXPECT_TRUE(countdown.isNull());
    EXPECT_TRUE(sperre.isNull());
    EXPECT_TRUE(eingabe.isNull());
    // The span runs out after the end: no timer is left to judge anything.
    uhr.advance(60000);
    // Spins the event loop so that a timer left behind would get the chance to fire.
    QTest::qWait(100);
    EXPECT_TRUE(box.Boxen.empty());
}

} // namespace
