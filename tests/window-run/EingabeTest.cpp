/*
 * Drives the trainer's real window with keys and mouse and checks the answer line, the buttons,
 * the layout, the time limit and the presses that reach the window's background. Tests begin on
 * the options page; strgEnter() starts a run, an answer moves it from Abfragezustand to
 * Auswertungszustand, and enter() leads on to the next exercise. Time comes from the fixture's
 * manual clock uhr, and advancing it has no effect until a timer ticks, so tests call tick() or
 * wait with warteBis(). Keys go to the widget that has the focus, so the order of clicks and keys
 * matters.
 */
#include "tests/common/FensterFixture.h"

#include "widgets/Bildknopf.h"
#include "window/Diagramme.h"

#include <QProgressBar>

using namespace quotaro;
using namespace quotaro::test;

namespace {

using EingabeTest = FensterFixture;

TEST_F(EingabeTest, CtrlThreeAndSixAppendAtTheEndWithTheCaretThere)
{
    strgEnter();
    tippe(QStringLiteral("12"));
    // With the caret at the front, an insertion at the caret would give "33 1/3 %12"; only a real
    // append gives the expected text.
    eingabe()->setCursorPosition(0);
    taste(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(eingabe()->text(), QStringLiteral("1233 1/3 %"));
    EXPECT_EQ(eingabe()->cursorPosition(), eingabe()->text().size());
    eingabe()->setCursorPosition(1);
    taste(Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(eingabe()->text(), QStringLiteral("1233 1/3 %66 2/3 %"));
    EXPECT_EQ(eingabe()->cursorPosition(), eingabe()->text().size());
}

TEST_F(EingabeTest, AltGrAndKeypadNeverMakeACtrlBinding)
{
    strgEnter();
    // AltGr reaches Qt as Ctrl+Alt on some platforms and as the group switch modifier on others,
    // so both forms are tried.
    taste(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
    taste(Qt::Key_3, Qt::GroupSwitchModifier);
    taste(Qt::Key_6, Qt::ControlModifier | Qt::KeypadModifier);
    // Only the fractions are ruled out. Whether one of these keys types a plain digit is left
    // open.
    EXPECT_FALSE(eingabe()->text().contains(QStringLiteral("1/3")));
    EXPECT_FALSE(eingabe()->text().contains(QStringLiteral("2/3")));
}

TEST_F(EingabeTest, InsertButtonsAndAltBackspaceOnlyDuringAnExercise)
{
    strgEnter();
    const std::pair<QString, QString> knoepfe[] = {
        {QStringLiteral("Hochzahl 2 anhängen"), QStringLiteral("²")},
        {QStringLiteral("Hochzahl 3 anhängen"), QStringLiteral("³")},
        {QStringLiteral("Eurozeichen anhängen"), QStringLiteral("€")},
        {QStringLiteral("33 ein Drittel Prozent anhängen"), QStringLiteral("33 1/3 %")},
        {QStringLiteral("66 zwei Drittel Prozent anhängen"), QStringLiteral("66 2/3 %")},
    };
    QString erwartet = QStringLiteral("5");
    tippe(erwartet);
    // The expected text grows with each button: "5", "5²", "5²³", "5²³€" and so on. A button that
    // replaced the text, or put its own in front, would fail at its own step.
    for (const auto& [name, text] : knoepfe) {
        klick(knopf(name));
        erwartet += text;
        EXPECT_EQ(eingabe()->text(), erwartet);
    }
    // The clicks must not take the focus from the line, because tippe() sends its keys to the
    // focused widget.
    EXPECT_TRUE(eingabe()->hasFocus());
    klick(knopf(QStringLiteral("Antwort löschen")));
    EXPECT_EQ(eingabe()->text(), QString());
    tippe(QStringLiteral("7 m"));
    taste(Qt::Key_Backspace);
    EXPECT_EQ(eingabe()->text(), QStringLiteral("7 "));
    taste(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(eingabe()->text(), QString());

    falscheAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    // Whatever the line holds once the answer is judged is the reference; the four attempts below
    // must leave it alone.
    const QString gesperrt = eingabe()->text();
    // click() works without a mouse position or a visible button, so the slot is tried even if the
    // page has hidden the button.
    knopf(QStringLiteral("Eurozeichen anhängen"))->click();
    taste(Qt::Key_Backspace, Qt::AltModifier);
    knopf(QStringLiteral("Antwort löschen"))->click();
    taste(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(eingabe()->text(), gesperrt);
}

TEST_F(EingabeTest, TabReturnAndDelNeverReachTheAnswerLine)
{
    strgEnter();
    // tippe() sends each character as the text of a key press, so the tab and the delete character
    // arrive as text and must be dropped, leaving "42".
    tippe(QStringLiteral("4\t2\x7f"));
    EXPECT_EQ(eingabe()->text(), QStringLiteral("42"));
    // Tab moves on to the next control and back, leaving the text as it was.
    taste(Qt::Key_Tab);
    EXPECT_FALSE(eingabe()->hasFocus());
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(eingabe()->hasFocus());
    EXPECT_EQ(eingabe()->text(), QStringLiteral("42"));
    // In a plain QLineEdit Ctrl+Backspace deletes the word before the caret, which would empty the
    // line here.
    taste(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(eingabe()->text(), QStringLiteral("42"));
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
}

TEST_F(EingabeTest, OnlyTheRoundDiscReactsToTheMouse)
{
    QAbstractButton* start = knopf(QStringLiteral("Übung starten"));
    const QPoint ecke(2, 2), mitte = start->rect().center();
    QTest::mouseMove(start, ecke);
    // Taken with the pointer in the corner, outside the disc, this picture is the reference for
    // the unlit button in the comparisons below.
    const QImage schlicht = start->grab().toImage();
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, ecke);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);

    QTest::mouseMove(start, mitte);
    EXPECT_NE(start->grab().toImage(), schlicht);
    EXPECT_EQ(start->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(start->toolTip(), QStringLiteral("Übung starten\n(Strg+Enter)"));
    // Leaving the circle inside the square puts the plain disc back.
    QTest::mouseMove(start, QPoint(start->width() - 2, 2));
    EXPECT_EQ(start->grab().toImage(), schlicht);
    QTest::mouseMove(start, mitte);
    rechtsklick(start);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, mitte);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_FALSE(start->isVisible());
}

// What a pupil sees and uses, not the containers nor the parts of a formula view.
std::vector<QWidget*> sichtbareSteuerelemente(const QWidget* Fenster)
{
    std::vector<QWidget*> liste;
    for (QWidget* w : Fenster->findChildren<QWidget*>()) {
        const bool steuerelement = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                                   || qobject_cast<QLabel*>(w) || qobject_cast<TTexScrollBox*>(w)
                                   || qobject_cast<QProgressBar*>(w) || qobject_cast<TDiagramm*>(w);
        bool teil = false;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            teil = teil || qobject_cast<const TTexScrollBox*>(p);
        // isVisible() is true only if the ancestors are shown too, so controls on the stack's
        // hidden pages drop out.
        if (steuerelement && !teil && w->isVisible())
            liste.push_back(w);
    }
    return liste;
}

// At the size it opens at, every control of each page shows whole, without
// scrolling, and none covers another.
TEST_F(EingabeTest, EveryControlShowsWholeAndApart)
{
    // Checks the page now on screen. Wo names it in the failure message, since the same lines run
    // for four pages.
    const auto pruefe = [this](const char* Wo) {
        SCOPED_TRACE(Wo);
        const std::vector<QWidget*> liste = sichtbareSteuerelemente(f.get());
        const auto name = [](const QWidget* w) {
            return std::string(w->metaObject()->className()) + " " + w->accessibleName().toStdString();
        };
        for (std::size_t i = 0; i < liste.size(); ++i) {
            EXPECT_TRUE(ganzZuSehen(liste[i])) << name(liste[i]);
            // Controls have different parents, so their rectangles are compared in window
            // coordinates.
            const QRect r(liste[i]->mapTo(f.get(), QPoint(0, 0)), liste[i]->size());
            // Starting at i + 1 compares each pair once and no control with itself. Controls that
            // merely touch pass: with a width of 10, one at x = 0 ends at 9 and one at x = 10 does
            // not intersect it.
            for (std::size_t j = i + 1; j < liste.size(); ++j)
                EXPECT_FALSE(r.intersects(QRect(liste[j]->mapTo(f.get(), QPoint(0, 0)), liste[j]->size())))
                    << name(liste[i]) << " / " << name(liste[j]);
        }
    };
    ASSERT_EQ(f->size(), QSize(TTrainerfenster::Grundbreite, TTrainerfenster::Grundhoehe));
    waehle(true, true, true);
    pruefe("options");
    strgEnter();
    // Goes on until an exercise with a tip comes up, so that the layout is checked with one. The
    // answers must be right: after a wrong one enter() would do nothing until the 400 ms had
    // passed.
    while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
        richtigeAntwort();
        enter();
    }
    pruefe("problem");
    falscheAntwort();
    pruefe("verdict");
    taste(Qt::Key_Escape);
    klick(knopf(QStringLiteral("Fortschritt")));
    ASSERT_TRUE(seite(QStringLiteral("Fortschritt")));
    pruefe("progress");
    EXPECT_EQ(knopf(QStringLiteral("33 ein Drittel Prozent anhängen"))->toolTip(), QStringLiteral("Strg + 3"));
    EXPECT_EQ(knopf(QStringLiteral("Antwort löschen"))->toolTip(), QStringLiteral("Alt + Rücktaste"));
}

TEST_F(EingabeTest, TimeLimitExpiresIntoTimeOverWithAnEmptyLine)
{
    klick(knopf(QStringLiteral("Zeitlimit")));
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
    EXPECT_EQ(knopf(QStringLiteral("Zeitlimit"))->toolTip(), QStringLiteral("30 s pro Aufgabe\n(Strg+L)"));
    // Switched before the run starts, the limit leaves no mark; 0 means that no exercise saw a
    // change.
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 0);
    strgEnter();
    ASSERT_TRUE(f->Zeitlimit().IsRunning());
    EXPECT_EQ(zeitbalken(), 0);
    uhr.advance(15000);
    // The bar runs from 0 to 1000 over the span: 15 of 30 seconds give 500. The wait lets the
    // window's own timer notice the advanced clock.
    ASSERT_TRUE(warteBis([&] { return zeitbalken() == 500; }));
    // A short span, so that the real timer ends it.
    f->Zeitlimit().SetTimeSpan(20000);
    // The new span keeps the time already used: 15 s and these 5 s make the full 20 s.
    uhr.advance(5000);
    ASSERT_TRUE(warteBis([&] { return f->Lauf().Zustand() == Auswertungszustand; }));
    EXPECT_EQ(f->Lauf().Gestellt()->Bewertung, LsgZeitAbgelaufen);
    EXPECT_TRUE(bild(QStringLiteral("Zeit abgelaufen"))->isVisible());
    EXPECT_FALSE(bild(QStringLiteral("Leider falsch"))->isVisible());
    EXPECT_EQ(zeitbalken(), 1000);
    EXPECT_FALSE(f->Zeitlimit().IsRunning());
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 1);
    // The timed-out answer is wrong: the next exercise waits 400 ms.
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    // Advances the clock by 400 ms and ticks the countdown; without it the next enter() would be
    // ignored like the one above.
    sperreAbwarten();
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_TRUE(f->Zeitlimit().IsRunning());
    EXPECT_EQ(zeitbalken(), 0);

    // Typed text is judged like a checked answer when the time is over.
    tippe(QString::fromStdString(richtig()));
    f->Zeitlimit().SetTimeSpan(100);
    // The clock has stood still since this exercise began, so 100 ms use up the new span exactly.
    uhr.advance(100);
    ASSERT_TRUE(warteBis([&] { return f->Lauf().Zustand() == Auswertungszustand; }));
    EXPECT_EQ(f->Lauf().Gestellt()->Bewertung, LsgRichtig);
    EXPECT_TRUE(bild(QStringLiteral("Richtig"))->isVisible());
    EXPECT_FALSE(bild(QStringLiteral("Zeit abgelaufen"))->isVisible());
}

TEST_F(EingabeTest, TimeLimitSwitchedDuringTheRun)
{
    QAbstractButton* zeit = knopf(QStringLiteral("Zeitlimit"));
    strgEnter();
    // These three seconds pass before the limit is on and must not count towards it.
    uhr.advance(3000);
    klick(zeit);
    // The exercise on screen gets the whole span from now.
    EXPECT_TRUE(f->Zeitlimit().IsRunning());
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 1);
    EXPECT_TRUE(eingabe()->hasFocus());
    uhr.advance(6000);
    f->Zeitlimit().tick();
    // 6 of 30 seconds give 200. Counted from the start of the exercise it would be 9 seconds and
    // 300.
    EXPECT_EQ(zeitbalken(), 200);
    klick(zeit);
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());
    EXPECT_FALSE(f->Zeitlimit().IsRunning());
    EXPECT_EQ(zeitbalken(), 0);
    EXPECT_EQ(zeit->toolTip(), QStringLiteral("keine Zeitbeschränkung\n(Strg+L)"));
    uhr.advance(60000);
    // Twice the span has passed on the clock; running the event loop gives a timer left on by
    // mistake the chance to end the exercise.
    QTest::qWait(60);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);

    // Switched on while a solution is shown: nothing runs until the next exercise.
    richtigeAntwort();
    klick(zeit);
    EXPECT_FALSE(f->Zeitlimit().IsRunning());
    // The mark is 1 again because the run is still at its first exercise, answered but not yet
    // left.
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 1);
    enter();
    EXPECT_TRUE(f->Zeitlimit().IsRunning());
    // The options page clears the mark and stops the countdown; the limit stays on.
    klick(knopf(QStringLiteral("Einstellungen")));
    EXPECT_EQ(f->Lauf().ZeitlimitGeaendertBei(), 0);
    EXPECT_FALSE(f->Zeitlimit().IsRunning());
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
    EXPECT_EQ(zeitbalken(), 0);
}

TEST_F(EingabeTest, JudgedAnswerUnderTheLimitKeepsTheBarWhereItStood)
{
    klick(knopf(QStringLiteral("Zeitlimit")));
    strgEnter();
    uhr.advance(7500);
    f->Zeitlimit().tick();
    richtigeAntwort();
    EXPECT_FALSE(f->Zeitlimit().IsRunning());
    EXPECT_TRUE(knopf(QStringLiteral("Zeitlimit"))->isEnabled());
    // 7.5 of 30 seconds give 250. Judging the answer stops the countdown but does not set the bar
    // back to 0.
    EXPECT_EQ(zeitbalken(), 250);
}

// Counts the presses that reach the window itself: there the window hands
// itself to the platform's move, which the offscreen platform cannot show.
class TDruckzaehler : public QObject {
public:
    // Watches the window without owning it. Qt passes a mouse press that a child does not accept
    // on to its parent, so a press on a label can arrive here, while one that a button accepts
    // does not.
    explicit TDruckzaehler(QWidget* Fenster)
        : FFenster(Fenster)
    {
        Fenster->installEventFilter(this);
    }
    int Druecke = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == FFenster && e->type() == QEvent::MouseButtonPress)
            ++Druecke;
        // False lets the event go on to the window; true would swallow the press and change the
        // behaviour under test.
        return false;
    }

private:
    QWidget* FFenster;
};

TEST_F(EingabeTest, BackgroundMovesTheWindowButtonsAndTheAnswerLineDoNot)
{
    TDruckzaehler zaehler(f.get());
    // Returns how many presses reached the window for one click at p: 1 if the widgets above it
    // let it through, 0 if one of them kept it. The release follows so that no button stays held
    // down for the next call.
    auto druecke = [&](QWidget* w, QPoint p) {
        const int vorher = zaehler.Druecke;
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
        return zaehler.Druecke - vorher;
    };
    QWidget* kopf = bild(QStringLiteral("Quotaro"))->parentWidget();
    QLabel* titel = nullptr;
    // The logo and the title share the name "Quotaro": bild() finds the picture, while the title
    // is the label whose text reads so.
    for (QLabel* l : kopf->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Quotaro"))
            titel = l;
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(druecke(f.get(), QPoint(20, 300)), 1);
    EXPECT_EQ(druecke(kopf, QPoint(kopf->width() / 3, kopf->height() / 2)), 1);
    EXPECT_EQ(druecke(titel, QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(bild(QStringLiteral("Quotaro")), QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(Seite(f.get(), QStringLiteral("Einstellungen")), QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(knopf(Artnamen[1]), QPoint(5, 5)), 0);
    strgEnter();
    tippe(QStringLiteral("1"));
    QWidget* uebung = Seite(f.get(), QStringLiteral("Übung"));
    EXPECT_EQ(druecke(formel(QStringLiteral("Aufgabe")), QPoint(formel(QStringLiteral("Aufgabe"))->width() - 20, 30)),
              1);
    EXPECT_EQ(druecke(formel(QStringLiteral("Statistik")), QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(Steuerelement<QProgressBar>(f.get(), QStringLiteral("Zeit")), QPoint(5, 1)), 1);
    // The point lies at the height of the answer line but at the page's left edge, so it hits the
    // background beside the line.
    EXPECT_EQ(druecke(uebung, QPoint(5, eingabe()->mapTo(uebung, QPoint(0, 0)).y())), 1);
    // Moving the window leaves the answer line its focus.
    EXPECT_TRUE(eingabe()->hasFocus());
    EXPECT_EQ(druecke(eingabe(), QPoint(5, 5)), 0);
    EXPECT_EQ(druecke(knopf(QStringLiteral("Hochzahl 2 anhängen")), QPoint(5, 5)), 0);
    // Press and release on a button make a whole click, so this one also checks the typed "1" and
    // brings up the verdict needed below.
    EXPECT_EQ(druecke(knopf(QStringLiteral("Kontrolle")), QPoint(5, 5)), 0);
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(druecke(f.get(), QPoint(300, 9)), 1);
    ASSERT_TRUE(bild(QStringLiteral("Leider falsch"))->isVisible());
    EXPECT_EQ(druecke(bild(QStringLiteral("Leider falsch")), QPoint(5, 5)), 1);
    EXPECT_EQ(druecke(formel(QStringLiteral("Lösungsweg")), QPoint(5, 5)), 1);
    // The clock has not moved since the wrong answer, so the 400 ms wait still holds and this
    // click leaves the verdict on screen.
    EXPECT_EQ(druecke(knopf(QStringLiteral("Nächste Aufgabe")), QPoint(5, 5)), 0);
    // No press took the focus from the verdict.
    EXPECT_EQ(QApplication::focusWidget(), formel(QStringLiteral("Lösungsweg")));
}

} // namespace
