/*
 * Checks how TToggleImage changes state and picture under clicks, hovering, keys and group rules.
 * The fixture builds three toggles that share a parent and group index 1, all off and with the
 * pointer parked away from them. Tests set a start state with setStates(), act through simulated
 * input or direct calls, and compare the result with expectStates() and the colour of the shown
 * picture. Group type, loading flag and click actions are varied from test to test, and the last
 * test counts how often each look is painted.
 */
#include "Errors.h"
#include "UToggleImage.h"
#include "WidgetFixture.h"

#include <QPainter>
#include <QTest>

#include <array>
#include <vector>

using namespace quotaro;

namespace {

// Three toggles of group 1 side by side, like the option toggles.
class ToggleImageTest : public WidgetFixture {
protected:
    // Null until SetUp fills it; the toggles belong to parentWindow.
    std::array<TToggleImage*, 3> t{};

    void SetUp() override
    {
        WidgetFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Left edges at 10, 70 and 130. With a width of 52 this leaves a gap of 8, so a point
            // in one toggle never falls into its neighbour.
            t[i] = make(&parentWindow, 10 + 60 * i);
            t[i]->SetGroupIndex(1);
        }
        QTest::mouseMove(&parentWindow, QPoint(300, 150));
    }

    // Off red, off with hover yellow, on green, no picture for on with hover.
    TToggleImage* make(QWidget* parent, int left)
    {
        auto* toggle = new TToggleImage(parent);
        toggle->setGeometry(left, 10, 52, 52);
        toggle->SetPictureByIndex(1, red);
        toggle->SetPictureByIndex(101, yellow);
        toggle->SetPictureByIndex(201, green);
        // Giving a picture does not by itself change what is on screen; this call makes the toggle
        // pick up the ones just set.
        toggle->ShowPicture();
        toggle->show();
        return toggle;
    }

    void setStates(bool a, bool b, bool c)
    {
        t[0]->SetOn(a);
        t[1]->SetOn(b);
        t[2]->SetOn(c);
    }
    void expectStates(bool a, bool b, bool c)
    {
        EXPECT_EQ(t[0]->On(), a);
        EXPECT_EQ(t[1]->On(), b);
        EXPECT_EQ(t[2]->On(), c);
    }
    static void click(TToggleImage* toggle, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(toggle, button, {}, QPoint(20, 20));
    }
    // (300, 150) is below and to the right of the toggles the fixture and the tests create.
    void leaveAll() { QTest::mouseMove(&parentWindow, QPoint(300, 150)); }
};

} // namespace

TEST_F(ToggleImageTest, HoverLookFallsBackToThePlainPictureAndAClickDropsIt)
{
    TToggleImage* x = t[0];
    QTest::mouseMove(x, QPoint(20, 20));
    EXPECT_TRUE(x->Hovered());
    EXPECT_TRUE(shows(x->Picture(), yellow));

    click(x);
    EXPECT_TRUE(x->On());
    // The click drops the hover look although the pointer is still on the toggle; it takes a leave
    // and a new enter to bring it back.
    EXPECT_FALSE(x->Hovered());
    EXPECT_TRUE(shows(x->Picture(), green));

    leaveAll();
    QTest::mouseMove(x, QPoint(20, 20));
    EXPECT_TRUE(x->Hovered());
    // On with hover has no picture of its own here, so the plain on picture stands in.
    EXPECT_TRUE(shows(x->Picture(), green));

    // With this switched off the hover survives the click, so the toggle goes from green to
    // yellow, the look for off with hover, and not to red.
    x->DoUnhoverAfterClick = false;
    click(x);
    EXPECT_FALSE(x->On());
    EXPECT_TRUE(x->Hovered());
    EXPECT_TRUE(shows(x->Picture(), yellow));

    leaveAll();
    EXPECT_FALSE(x->Hovered());
    EXPECT_TRUE(shows(x->Picture(), red));

    x->DoHoverOnMouseOver = false;
    QTest::mouseMove(x, QPoint(20, 20));
    EXPECT_FALSE(x->Hovered());
    EXPECT_TRUE(shows(x->Picture(), red));
}

TEST_F(ToggleImageTest, DisabledIgnoresClicksAndTakesNoHoverLook)
{
    int overs = 0, clicks = 0;
    TToggleImage* x = t[0];
    x->OnMouseOver = [&] { ++overs; };
    x->OnClick = [&] { ++clicks; };
    x->setEnabled(false);

    QTest::mouseMove(x, QPoint(20, 20));
    EXPECT_FALSE(x->Hovered());
    EXPECT_TRUE(shows(x->Picture(), red));
    // Both buttons are tried, since left and right clicks take separate actions.
    click(x);
    click(x, Qt::RightButton);
    EXPECT_FALSE(x->On());
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(clicks, 0);

    // Also when the platform reports the enter of a disabled control.
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QCoreApplication::sendEvent(x, &enter);
    EXPECT_FALSE(x->Hovered());
    EXPECT_EQ(overs, 0);
}

TEST_F(ToggleImageTest, MultipleChoiceGroupRightClickSelectsOnlyThatOne)
{
    for (TToggleImage* x : t)
        x->DoOnRightClick = oiOnAndSwitchOffRestGroup;
    // Same group index, other parent: not a sibling. Other group index: not in the group.
    QWidget otherParent(&parentWindow);
    // The stranger shares the index 1 but not the parent, so it shows that a group is made of
    // both.
    TToggleImage* stranger = make(&otherParent, 0);
    stranger->SetGroupIndex(1);
    stranger->SetOn(true);
    TToggleImage* otherGroup = make(&parentWindow, 200);
    otherGroup->SetGroupIndex(2);
    otherGroup->SetOn(true);

    setStates(true, false, true);
    // From on, off, on a right click on the middle one gives off, on, off; the click also redraws
    // the siblings it switches off.
    click(t[1], Qt::RightButton);
    expectStates(false, true, false);
    EXPECT_TRUE(shows(t[0]->Picture(), red));
    EXPECT_TRUE(shows(t[2]->Picture(), red));
    EXPECT_TRUE(stranger->On());
    EXPECT_TRUE(otherGroup->On());

    setStates(true, true, true);
    // A left click in a multiple-choice group changes the clicked toggle alone: three on become
    // off, on, on.
    click(t[0]);
    expectStates(false, true, true);
}

TEST_F(ToggleImageTest, SingleChoiceKeepsItsLastOneOn)
{
    // Set on one member, the type reaches the whole group.
    t[2]->SetGroupType(gtSingleChoice);
    for (TToggleImage* x : t)
        EXPECT_EQ(x->GroupType(), gtSingleChoice);

    click(t[0]);
    expectStates(true, false, false);
    // A second click on the one that is on would leave none on, so the state stays as it is.
    click(t[0]);
    expectStates(true, false, false);
    EXPECT_TRUE(shows(t[0]->Picture(), green));
    click(t[1]);
    expectStates(false, true, false);

    // A newcomer to the group takes over its type.
    TToggleImage* newcomer = make(&parentWindow, 200);
    // A toggle outside the group starts as multiple choice; the type changes when it gets the
    // group's index, not with the first click.
    EXPECT_EQ(newcomer->GroupType(), gtMultipleChoice);
    newcomer->SetGroupIndex(1);
    EXPECT_EQ(newcomer->GroupType(), gtSingleChoice);
    click(newcomer);
    EXPECT_TRUE(newcomer->On());
    // The newcomer counts as a full member: its click switches off t[1], which was on until then.
    expectStates(false, false, false);
}

TEST_F(ToggleImageTest, SingleOrNoneLetsTheLastOneGoOff)
{
    t[0]->SetGroupType(gtSingleOrNone);
    click(t[0]);
    click(t[2]);
    expectStates(false, false, true);
    // The same second click that single choice ignores empties the group here.
    click(t[2]);
    expectStates(false, false, false);
}

TEST_F(ToggleImageTest, WhileLoadingTheStateIsStoredWithoutGroupRules)
{
    t[0]->SetGroupType(gtSingleChoice);
    for (TToggleImage* x : t)
        x->SetLoading(true);
    // Two on at once, and later none, are states that clicks in a single-choice group do not lead
    // to; while loading they are stored as given.
    setStates(true, true, false);
    t[0]->SetOn(false);
    expectStates(false, true, false);
    t[1]->SetOn(false);
    expectStates(false, false, false);
    // Loading suspends the group rules, not the picture: it follows the state.
    EXPECT_TRUE(shows(t[1]->Picture(), red));
}

TEST_F(ToggleImageTest, ReleaseAfterDraggingOutChangesNothing)
{
    int clicks = 0, ups = 0;
    t[0]->OnClick = [&] { ++clicks; };
    t[0]->OnMouseUp = [&](Qt::MouseButton, QPoint) { ++ups; };
    t[0]->DoOnRightClick = oiOn;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(t[0], button, {}, QPoint(20, 20));
        // x = 70 in t[0] is x = 80 in the window, which lies on t[1]. That is why t[1] is checked
        // too: a release over a neighbour must not switch it.
        QTest::mouseMove(t[0], QPoint(70, 20));
        QTest::mouseRelease(t[0], button, {}, QPoint(70, 20));
    }
    EXPECT_FALSE(t[0]->On());
    EXPECT_FALSE(t[1]->On());
    EXPECT_EQ(clicks, 0);
    // OnMouseUp is raised for both buttons even though neither release counted as a click.
    EXPECT_EQ(ups, 2);
}

TEST_F(ToggleImageTest, HandlersSeeTheNewState)
{
    std::vector<bool> seenByClick, seenByMouseUp;
    int shown = 0;
    TToggleImage* x = t[0];
    x->OnClick = [&] { seenByClick.push_back(x->On()); };
    x->OnMouseUp = [&](Qt::MouseButton, QPoint) { seenByMouseUp.push_back(x->On()); };
    x->OnShowPicture = [&] { ++shown; };
    x->DoOnRightClick = oiToggle;

    click(x);
    click(x, Qt::RightButton);
    // OnClick answers to the left button alone, OnMouseUp to both. The left click turns the toggle
    // on and the right one off again, so the second handler records true, then false.
    EXPECT_EQ(seenByClick, std::vector<bool>({true}));
    EXPECT_EQ(seenByMouseUp, std::vector<bool>({true, false}));
    // A lower bound, one for each change of state, as hovering may show a picture as well.
    EXPECT_GE(shown, 2);
}

TEST_F(ToggleImageTest, EveryClickActionFromOffAndFromOn)
{
    // The two flags are the states expected after the action, starting from off and from on.
    struct Case {
        TToggleImageDoOnClick action;
        bool fromOff, fromOn;
    };
    // With a single option there is nothing to step to: oiNext leaves off as off and on as on,
    // while oiOnThenNext switches on from either state.
    const Case cases[] = {
        {oiOff, false, false},      {oiOn, true, true},
        {oiToggle, true, false},    {oiOnAndSwitchOffRestGroup, true, true},
        {oiNext, false, true},      {oiNextCycle, false, true},
        {oiPrev, false, true},      {oiPrevCycle, false, true},
        {oiMax, false, true},       {oiMin, false, true},
        {oiOnThenNext, true, true}, {oiOnThenNextCycle, true, true},
        {oiOnThenPrev, true, true}, {oiOnThenPrevCycle, true, true},
        {oiIgnore, false, true},
    };
    for (const Case& c : cases) {
        // Names the action in a failure message, which would otherwise not tell the rows apart.
        SCOPED_TRACE(static_cast<int>(c.action));
        for (bool from : {false, true}) {
            // Sets the start state anew, so no row depends on the result of the one before.
            t[0]->SetOn(from);
            t[0]->ProcessClick(c.action);
            EXPECT_EQ(t[0]->On(), from ? c.fromOn : c.fromOff);
            // A toggle picture has one option; no action moves it elsewhere.
            EXPECT_EQ(t[0]->Option(), 1);
        }
    }
}

TEST_F(ToggleImageTest, UnknownPictureIndexIsRefused)
{
    EXPECT_THROW(t[0]->SetPictureByIndex(2, blue), Exception);
    t[0]->SetOn(true);
    // The refused index left the known pictures as they were.
    EXPECT_TRUE(shows(t[0]->Picture(), green));
}

// Space on a focused toggle is a left click: the state changes by the group's
// rules first, then OnClick and OnMouseUp are raised.
TEST_F(ToggleImageTest, SpaceIsALeftClick)
{
    for (TToggleImage* x : t)
        x->SetGroupType(gtSingleChoice);
    setStates(true, false, false);
    int clicks = 0;
    std::vector<bool> beimLoslassen;
    t[1]->OnClick = [&] { ++clicks; };
    // Checks inside the handler that the key press arrives as a left button with the new state
    // already in place.
    t[1]->OnMouseUp = [&](Qt::MouseButton b, QPoint) {
        EXPECT_EQ(b, Qt::LeftButton);
        beimLoslassen.push_back(t[1]->On());
    };
    t[1]->setFocusPolicy(Qt::TabFocus);
    parentWindow.activateWindow();
    t[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t[1], Qt::Key_Space);
    expectStates(false, true, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beimLoslassen, std::vector<bool>{true});
    // The last one on stays on.
    QTest::keyClick(t[1], Qt::Key_Space);
    expectStates(false, true, false);
    // The click is raised even though the group rule kept the state unchanged.
    EXPECT_EQ(clicks, 2);
    t[1]->setEnabled(false);
    t[1]->Activate();
    EXPECT_EQ(clicks, 2);
}

// The window gives its looks as ways to paint them: only the look on screen
// is ever painted, and a look given anew shows from the next change on.
TEST_F(ToggleImageTest, PaintsOnlyTheLookOnScreen)
{
    std::array<int, 4> painted{};
    // Entry i of this list, of the colours and of the counters belongs to the same look: off, off
    // with hover, on, on with hover.
    const std::array<int, 4> index{1, 101, 201, 301};
    const auto look = [&](std::size_t i, QColor colour) {
        // The painter runs long after look() has returned, so it keeps its own copies of i and
        // colour; the counters are shared by reference.
        return TSpaetesBild(
            [&painted, i, colour](QPainter& p) {
                ++painted[i];
                p.fillRect(0, 0, 52, 52, colour);
            },
            QSize(52, 52));
    };
    const std::array<QColor, 4> colours{Qt::red, Qt::yellow, Qt::green, Qt::blue};
    TToggleImage* x = t[0];
    for (std::size_t i = 0; i < 4; ++i)
        x->SetPictureByIndex(index[i], look(i, colours[i]));
    x->ShowPicture();
    const auto onScreen = [x] { return x->grab().toImage().pixelColor(26, 26); };

    EXPECT_EQ(onScreen(), QColor(Qt::red));
    QTest::mouseMove(x, QPoint(20, 20));
    EXPECT_EQ(onScreen(), QColor(Qt::yellow));
    leaveAll();
    EXPECT_EQ(onScreen(), QColor(Qt::red));
    // As long as the toggle is off, neither of the on looks has been painted.
    EXPECT_EQ(painted[2] + painted[3], 0);

    x->SetOn(true);
    EXPECT_EQ(onScreen(), QColor(Qt::green));
    // The pointer was moved away before switching on, so the hover variant is still not needed.
    EXPECT_EQ(painted[3], 0);
    EXPECT_EQ(x->sizeHint(), QSize(52, 52));
    // Who asks for the picture itself gets it drawn.
    EXPECT_EQ(x->Picture().toImage().pixelColor(26, 26), QColor(Qt::green));

    // Replaces the look that is on screen right now: green stays until ShowPicture() fetches the
    // gray one.
    x->SetPictureByIndex(201, look(2, Qt::gray));
    EXPECT_EQ(onScreen(), QColor(Qt::green));
    x->ShowPicture();
    EXPECT_EQ(onScreen(), QColor(Qt::gray));
    EXPECT_THROW(x->SetPictureByIndex(2, TSpaetesBild()), Exception);
}
