/*
 * Drives the real window with key and mouse events and checks the answer line, the round start
 * button, the layout, the time limit and the dragging of the window. A test begins on the options
 * page; strgEnter() leads to Abfragezustand, and a judged answer or an expired limit leads to
 * Auswertungszustand. Time comes from the manual clock uhr, so a test advances it first and then
 * either calls tick() or lets warteBis() spin the event loop until the window's own timer has
 * noticed. Handlers are called directly where a hidden or disabled control would not pass the
 * event on.
 */
#include "FensterFixture.h"

using namespace quotaro;
using namespace quotaro::test;

namespace {

using EingabeTest = FensterFixture;

// The caret is moved away before each shortcut, so an insertion at the caret would show: with the
// caret at 0, Ctrl+3 must still turn "12" into "1233 1/3 %" and not put the text in front.
TEST_F(EingabeTest, CtrlThreeAndSixAppendAtTheEndWithTheCaretThere)
{
    strgEnter();
    tippe(QStringLiteral("12"));
    f->Edit1->setCursorPosition(0);
    taste(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("1233 1/3 %"));
    EXPECT_EQ(f->Edit1->cursorPosition(), f->Edit1->text().size());
    f->Edit1->setCursorPosition(1);
    taste(Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("1233 1/3 %66 2/3 %"));
    EXPECT_EQ(f->Edit1->cursorPosition(), f->Edit1->text().size());
}

// Keyboard layouts report AltGr either as Ctrl+Alt or as the group switch modifier, so a shortcut
// that merely tests for Ctrl would fire while a user types a special character. The keypad digit
// carries its own modifier and must not match either.
TEST_F(EingabeTest, AltGrAndKeypadNeverMakeACtrlBinding)
{
    strgEnter();
    taste(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
    taste(Qt::Key_3, Qt::GroupSwitchModifier);
    taste(Qt::Key_6, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_FALSE(f->Edit1->text().contains(QStringLiteral("1/3")));
    EXPECT_FALSE(f->Edit1->text().contains(QStringLiteral("2/3")));
}

TEST_F(EingabeTest, InsertButtonsAndAltBackspaceOnlyDuringAnExercise)
{
    strgEnter();
    // Pairs each button with the exact text it adds. The loop compares the whole line after each
    // click, so it also proves that earlier insertions survive: "5", "5²", "5²³" and so on.
    const std::pair<TPassOverImage*, QString> knoepfe[] = {
        {f->ImageInsert2, QStringLiteral("²")},
        {f->ImageInsert3, QStringLiteral("³")},
        {f->ImageInsertEuro, QStringLiteral("€")},
        {f->ImageInsertPeriod3, QStringLiteral("33 1/3 %")},
        {f->ImageInsertPeriod6, QStringLiteral("66 2/3 %")},
    };
    QString erwartet = QStringLiteral("5");
    tippe(erwartet);
    for (auto [knopf, text] : knoepfe) {
        klick(knopf);
        erwartet += text;
        EXPECT_EQ(f->Edit1->text(), erwartet);
    }
    // Clicking the buttons must leave the focus in the answer line, otherwise the next typed
    // character would go elsewhere.
    EXPECT_TRUE(f->Edit1->hasFocus());
    klick(f->ImageTrash);
    EXPECT_EQ(f->Edit1->text(), QString());
    tippe(QStringLiteral("7 m"));
    taste(Qt::Key_Backspace);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("7 "));
    taste(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(f->Edit1->text(), QString());

    // From here the answer has been judged and the line is locked. FuegeEin() and
    // ImageTrashClick() are called directly because the input panel is hidden in this state; the
    // handlers themselves have to refuse the change.
    falscheAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    const QString gesperrt = f->Edit1->text();
    f->FuegeEin(QStringLiteral("€"));
    taste(Qt::Key_Backspace, Qt::AltModifier);
    f->ImageTrashClick();
    taste(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(f->Edit1->text(), gesperrt);
}

TEST_F(EingabeTest, TabReturnAndDelNeverReachTheAnswerLine)
{
    strgEnter();
    // tippe() sends each character with Qt::Key_unknown, so the tab and the DEL character can be
    // recognised by their text alone, not by a key code. Both must be dropped while 4 and 2 pass.
    tippe(QStringLiteral("4\t2\x7f"));
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("42"));
    // Tab moves on to the next control and back, leaving the text as it was.
    taste(Qt::Key_Tab);
    EXPECT_FALSE(f->Edit1->hasFocus());
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f->Edit1->hasFocus());
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("42"));
    // Ctrl+Backspace would normally delete a word in a QLineEdit; here it must leave "42"
    // untouched.
    taste(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("42"));
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
}

// The start button is a square of 78 pixels with its centre at 39,39. The point 2,2 is about 52
// pixels from the centre, beyond the radius of 39, so it lies in a corner outside the disc and
// must neither light up nor start anything.
TEST_F(EingabeTest, OnlyTheRoundDiscReactsToTheMouse)
{
    TImage* start = f->ImageStart;
    QTest::mouseMove(start, QPoint(2, 2));
    // The handler is called as well as the simulated move, so the result does not depend on the
    // platform delivering the move event.
    start->OnMouseMove(QPoint(2, 2));
    EXPECT_FALSE(f->ImageStartHover->isVisible());
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);

    QTest::mouseMove(start, QPoint(39, 39));
    start->OnMouseMove(QPoint(39, 39));
    ASSERT_TRUE(f->ImageStartHover->isVisible());
    EXPECT_EQ(f->ImageStartHover->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f->ImageStartHover->toolTip(), QStringLiteral("Übung starten\n(Strg+Enter)"));
    // Leaving the circle inside the square puts the plain disc back.
    f->ImageStartHover->OnMouseMove(QPoint(76, 2));
    EXPECT_FALSE(f->ImageStartHover->isVisible());
    // The lit disc has the same rectangle as the plain one and takes the clicks once it is shown,
    // which is why the clicks below go to ImageStartHover. A right click on it must not start the
    // exercise.
    start->OnMouseMove(QPoint(39, 39));
    QTest::mouseClick(f->ImageStartHover, Qt::RightButton, Qt::NoModifier, QPoint(39, 39));
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    QTest::mouseClick(f->ImageStartHover, Qt::LeftButton, Qt::NoModifier, QPoint(39, 39));
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_FALSE(f->ImageStart->isVisible() || f->ImageStartHover->isVisible());
}

// Geometry is relative to the parent widget, so equal numbers under different parents are
// different places on screen. No exercise is started here, so controls that are still hidden must
// already have their final place.
TEST_F(EingabeTest, ControlsStandAtTheirPlaces)
{
    struct TOrt {
        QWidget* w;
        QRect r;
    };
    // ImageLogo and ImageBack share one rectangle, as do ImageExit and ImageExam, so visibility
    // decides which of them the user sees. Moving one of a pair means moving the other.
    const TOrt orte[] = {
        {f->ImageUeberschriftStreifen, {39, 39, 897, 52}},
        {f->LabelUeberschrift, {130, 44, 225, 44}},
        {f->ImageStart, {448, 26, 78, 78}},
        {f->ImageStartHover, {448, 26, 78, 78}},
        {f->ImageLogo, {39, 39, 52, 52}},
        {f->ImageBack, {39, 39, 52, 52}},
        {f->ImageShare, {754, 39, 52, 52}},
        {f->ToggleImageZeit, {819, 39, 52, 52}},
        {f->ImageExit, {884, 39, 52, 52}},
        {f->ImageExam, {884, 39, 52, 52}},
        {f->PageControl1, {29, 97, 932, 604}},
        {f->ToggleW, {50, 96, 377, 65}},
        {f->ToggleUm, {489, 356, 377, 65}},
        {f->LabelAbout, {716, 575, 192, 14}},
        {f->ToggleGrosseSchrift, {489, 486, 377, 65}},
        {f->KnopfPruefung, {489, 13, 377, 65}},
        {f->ScrollBoxAufgabenstellung, {13, 0, 920, 66}},
        {f->Edit1, {13, 86, 179, 34}},
        {f->ImageZeitAbgelaufen, {208, 77, 52, 52}},
        {f->ToggleTipp, {305, 65, 52, 65}},
        {f->ImageCheck, {361, 78, 52, 52}},
        {f->LabelPruefungsergebnis, {361, 78, 544, 52}},
        {f->PanelInputHelper, {517, 74, 403, 58}},
        {f->ImageTrash, {338, 3, 52, 52}},
        {f->ScrollBoxLoesungsweg, {13, 147, 892, 350}},
        {f->ZeitbalkenHinten, {13, 521, 895, 2}},
        {f->ScrollBoxStatistikLinks, {13, 537, 897, 36}},
        {f->RahmenRechts, {964, 0, 12, 715}},
        {f->RahmenUnten, {0, 704, 975, 12}},
    };
    // The class name and the expected corner are printed on failure, because the loop gives no
    // other clue to the entry concerned.
    for (const TOrt& o : orte)
        EXPECT_EQ(o.w->geometry(), o.r) << o.w->metaObject()->className() << " " << o.r.x() << "," << o.r.y();
    EXPECT_EQ(f->ImageExit->accessibleName(), QStringLiteral("Programm beenden"));
    EXPECT_EQ(f->ImageInsertPeriod3->toolTip(), QStringLiteral("Strg + 3"));
    EXPECT_EQ(f->ImageTrash->toolTip(), QStringLiteral("Alt + Rücktaste"));
}

// Goes through two expiries, one with an empty line and one with the right answer typed but not
// confirmed.
TEST_F(EingabeTest, TimeLimitExpiresIntoTimeOverWithAnEmptyLine)
{
    klick(f->ToggleImageZeit);
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
    EXPECT_EQ(f->ToggleImageZeit->Hint(), QStringLiteral("30 s pro Aufgabe\n(Strg+L)"));
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 0);
    strgEnter();
    ASSERT_TRUE(f->Countdown->IsRunning());
    EXPECT_EQ(f->ZeitbalkenVorn->width(), 0);
    uhr.advance(15000);
    // Half of the 30 s has passed, so the bar of 895 pixels stands at 447.5, rounded to 448.
    ASSERT_TRUE(warteBis([&] { return f->ZeitbalkenVorn->width() == 448; }));
    // A short span, so that the real timer ends it.
    f->Countdown->SetTimeSpan(20000);
    // 15 s and 5 s together reach the new span of 20 s. This counts on SetTimeSpan() keeping the
    // time already elapsed instead of starting again.
    uhr.advance(5000);
    ASSERT_TRUE(warteBis([&] { return f->Lauf().Zustand() == Auswertungszustand; }));
    EXPECT_EQ(f->Lauf().AktuelleAufgabe()->FBewertung, LsgZeitAbgelaufen);
    EXPECT_TRUE(f->ImageZeitAbgelaufen->isVisible());
    EXPECT_FALSE(f->ImageSmileyNegativ->isVisible());
    EXPECT_EQ(f->ZeitbalkenVorn->width(), 895);
    EXPECT_FALSE(f->Countdown->IsRunning());
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 1);
    // The timed-out answer is wrong: the next exercise waits 400 ms.
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    // The manual clock stood still during the waits above, so the lock could not run out unnoticed
    // before the Enter that has to be ignored.
    sperreAbwarten();
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_TRUE(f->Countdown->IsRunning());
    EXPECT_EQ(f->ZeitbalkenVorn->width(), 0);

    // Typed text is judged like a checked answer when the time is over.
    tippe(QString::fromStdString(richtig()));
    f->Countdown->SetTimeSpan(100);
    uhr.advance(100);
    ASSERT_TRUE(warteBis([&] { return f->Lauf().Zustand() == Auswertungszustand; }));
    EXPECT_EQ(f->Lauf().AktuelleAufgabe()->FBewertung, LsgRichtig);
    EXPECT_TRUE(f->ImageSmileyPositiv->isVisible());
    EXPECT_FALSE(f->ImageZeitAbgelaufen->isVisible());
}

// Switches the limit on and off in each state and checks which exercise it takes effect on.
TEST_F(EingabeTest, TimeLimitSwitchedDuringTheRun)
{
    strgEnter();
    uhr.advance(3000);
    klick(f->ToggleImageZeit);
    // The exercise on screen gets the whole span from now.
    EXPECT_TRUE(f->Countdown->IsRunning());
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 1);
    EXPECT_TRUE(f->Edit1->hasFocus());
    uhr.advance(6000);
    f->Countdown->tick();
    // 6 s of 30 s give 895 * 6 / 30 = 179. Had the 3 s before the click counted too, the bar would
    // stand near 268.
    EXPECT_EQ(f->ZeitbalkenVorn->width(), 179);
    klick(f->ToggleImageZeit);
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());
    EXPECT_FALSE(f->Countdown->IsRunning());
    EXPECT_EQ(f->ZeitbalkenVorn->width(), 0);
    EXPECT_EQ(f->ToggleImageZeit->Hint(), QStringLiteral("keine Zeitbeschränkung\n(Strg+L)"));
    // Twice the span passes and real timers get a chance to fire; a countdown that was merely
    // hidden, not stopped, would end the exercise here.
    uhr.advance(60000);
    QTest::qWait(60);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);

    // Switched on while a solution is shown: nothing runs until the next exercise.
    richtigeAntwort();
    klick(f->ToggleImageZeit);
    EXPECT_FALSE(f->Countdown->IsRunning());
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 1);
    enter();
    EXPECT_TRUE(f->Countdown->IsRunning());
    // The options page clears the mark and stops the countdown; the limit stays on.
    klick(f->ImageBack);
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 0);
    EXPECT_FALSE(f->Countdown->IsRunning());
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
    EXPECT_EQ(f->ZeitbalkenVorn->width(), 0);
}

// After 7.5 s of 30 s the bar stands at 223.75, rounded to 224. Judging stops the countdown but
// must not reset the bar; it goes back to 0 when the next exercise starts.
TEST_F(EingabeTest, JudgedAnswerUnderTheLimitKeepsTheBarWhereItStood)
{
    klick(f->ToggleImageZeit);
    strgEnter();
    uhr.advance(7500);
    f->Countdown->tick();
    richtigeAntwort();
    EXPECT_FALSE(f->Countdown->IsRunning());
    EXPECT_TRUE(f->ToggleImageZeit->isEnabled());
    EXPECT_EQ(f->ZeitbalkenVorn->width(), 224);
}

} // namespace

namespace {

// Counts the window moves instead of asking the platform for them.
class TZaehlendesFenster : public TForm1 {
public:
    using TForm1::TForm1;
    int Verschiebungen = 0;
    // Does not call the base method, so no real move is requested from the platform and the press
    // is merely counted.
    void FensterVerschieben() override { ++Verschiebungen; }
};

// Each press on a passive surface must ask for exactly one window move, with the right button too,
// while controls that act on a click must ask for none.
TEST_F(EingabeTest, BackgroundMovesTheWindowButtonsAndTheAnswerLineDoNot)
{
    // z stays a plain pointer to the window that f owns after the reset, kept because f has the
    // base type and cannot reach the counter. The views share one static record, so loesungsweg()
    // and statistik() tell nothing in this test.
    auto* z = new TZaehlendesFenster([](TTexScrollBox*, TFormelRolle) -> std::unique_ptr<TFormelAnsicht> {
        static TAufzeichnung leer;
        return std::make_unique<TAufzeichnendeAnsicht>(leer);
    });
    f.reset(z);
    f->show();
    QApplication::setActiveWindow(f.get());
    // Returns the moves caused by this one press and release, so the checks do not depend on the
    // total so far.
    auto druecke = [&](QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        const int vorher = z->Verschiebungen;
        QTest::mousePress(w, b, Qt::NoModifier, p);
        QTest::mouseRelease(w, b, Qt::NoModifier, p);
        return z->Verschiebungen - vorher;
    };
    EXPECT_EQ(druecke(f.get(), QPoint(20, 300)), 1);
    EXPECT_EQ(druecke(f->ImageUeberschriftStreifen, QPoint(400, 10)), 1);
    EXPECT_EQ(druecke(f->LabelUeberschrift, QPoint(5, 5), Qt::RightButton), 1);
    EXPECT_EQ(druecke(f->ImageLogo, QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(f->TabOptions, QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(f->LabelAbout, QPoint(100, 5)), 1);
    EXPECT_EQ(druecke(f->ToggleG, QPoint(5, 5)), 0);
    strgEnter();
    tippe(QStringLiteral("1"));
    EXPECT_EQ(druecke(f->ScrollBoxAufgabenstellung, QPoint(800, 30)), 1);
    EXPECT_EQ(druecke(f->ScrollBoxStatistikLinks, QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(f->ZeitbalkenHinten, QPoint(5, 1)), 1);
    EXPECT_EQ(druecke(f->TabExercise, QPoint(450, 20 + 120)), 1);
    EXPECT_EQ(druecke(f->Edit1, QPoint(5, 5)), 0);
    EXPECT_EQ(druecke(f->ImageInsert2, QPoint(5, 5)), 0);
    // With "1" in the line this press also completes a click that judges the answer. The checks
    // after it need that state, since the frame and the smiley appear with the judgement.
    EXPECT_EQ(druecke(f->ImageCheck, QPoint(5, 5)), 0);
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(druecke(f->RahmenOben, QPoint(300, 5)), 1);
    ASSERT_TRUE(f->ImageSmileyNegativ->isVisible());
    EXPECT_EQ(druecke(f->ImageSmileyNegativ, QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(f->ScrollBoxLoesungsweg, QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(f->ImageNext, QPoint(5, 5)), 0);
}

} // namespace
