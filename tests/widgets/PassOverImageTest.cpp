/*
 * Feeds a TPassOverImage simulated mouse, key and context-menu events and checks which picture it
 * shows and which callbacks it raises. The fixture places one control in a shown window and gives
 * it gray as its start picture, green for hover and red for leave, so the colour tells which look
 * is on. Tests move the pointer through hover() and leave(), then compare cache keys, or grab the
 * widget where the painted pixels count. The callbacks installed in SetUp feed two counters, which
 * are cleared once the control is shown and the pointer is parked.
 */
#include "PassOverImage.h"
#include "Errors.h"
#include "WidgetFixture.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QTest>

using namespace quotaro;

namespace {

class PassOverImageTest : public WidgetFixture {
protected:
    // Owned by parentWindow through Qt's parent link, so no test deletes it.
    TPassOverImage* image = nullptr;
    int overs = 0, outs = 0;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        image = new TPassOverImage(&parentWindow);
        image->setGeometry(10, 10, 52, 52);
        image->SetPicture(gray);
        image->SetPictureIn(green);
        image->SetPictureOut(red);
        image->OnMouseOver = [this] { ++overs; };
        image->OnMouseOut = [this] { ++outs; };
        // The parent is already on screen by now, and Qt does not show a child added to a visible
        // parent by itself.
        image->show();
        // The control covers 10 to 61 both ways, so (300, 150) is clear of it. The counters are
        // cleared after this move, as showing and moving may already have raised a callback.
        QTest::mouseMove(&parentWindow, QPoint(300, 150));
        overs = outs = 0;
    }
    // The point is relative to the control: (20, 20) here is (30, 30) in the window.
    void hover() { QTest::mouseMove(image, QPoint(20, 20)); }
    void leave() { QTest::mouseMove(&parentWindow, QPoint(300, 150)); }
};

} // namespace

TEST_F(PassOverImageTest, LightsUpWhileTheMouseIsOver)
{
    hover();
    EXPECT_TRUE(image->MouseInPos());
    EXPECT_TRUE(shows(image->Picture(), green));
    leave();
    EXPECT_FALSE(image->MouseInPos());
    // Leaving brings the red out picture, not the gray one the control started with.
    EXPECT_TRUE(shows(image->Picture(), red));
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(outs, 1);
}

TEST_F(PassOverImageTest, DisabledKeepsItsNormalPicture)
{
    hover();
    leave();
    image->setEnabled(false);
    hover();
    EXPECT_TRUE(shows(image->Picture(), red));
    // Also when the platform reports the enter of a disabled control.
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    // Sent straight to the control, so the check does not hang on how simulated mouse moves treat
    // a disabled widget.
    QCoreApplication::sendEvent(image, &enter);
    EXPECT_TRUE(shows(image->Picture(), red));
}

TEST_F(PassOverImageTest, WithoutHoverPicturesKeepsThePictureOfTheLayout)
{
    auto* logo = new TPassOverImage(&parentWindow);
    logo->setGeometry(100, 10, 52, 52);
    logo->SetPicture(blue);
    logo->show();
    // With neither an in nor an out picture set, enter and leave have nothing to switch to.
    QTest::mouseMove(logo, QPoint(5, 5));
    EXPECT_TRUE(shows(logo->Picture(), blue));
    leave();
    EXPECT_TRUE(shows(logo->Picture(), blue));
}

TEST_F(PassOverImageTest, ClickNeedsPressAndReleaseInsideAndRightClickAsksForTheMenu)
{
    int clicks = 0, ups = 0, popups = 0;
    image->OnClick = [&] { ++clicks; };
    image->OnMouseUp = [&](Qt::MouseButton, QPoint) { ++ups; };
    image->OnContextPopup = [&] { ++popups; };

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);

    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(20, 20));
    // x = 80 is outside the 52 wide control. Qt still sends the release to the widget that took
    // the press, so OnMouseUp counts 2 while OnClick stays at 1.
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(80, 20));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2);

    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 20), QPoint(30, 30));
    QCoreApplication::sendEvent(image, &menu);
    // One popup in all: the right click above raised none, the menu event did.
    EXPECT_EQ(popups, 1);
}

TEST_F(PassOverImageTest, HintIsTooltipAndAccessibleDescription)
{
    image->setHint(QStringLiteral("Programm beenden"));
    EXPECT_EQ(image->toolTip(), QStringLiteral("Programm beenden"));
    EXPECT_EQ(image->accessibleDescription(), QStringLiteral("Programm beenden"));
}

TEST_F(PassOverImageTest, UnknownPictureIndexIsRefused)
{
    EXPECT_THROW(image->SetByIndex(3, blue), Exception);
    EXPECT_TRUE(shows(image->PictureIn().Bild(), green));
    EXPECT_TRUE(shows(image->PictureOut().Bild(), red));
}

// The keyboard's focus lights the button up as the mouse does and rings it;
// Space clicks it, Shift+F10 asks for its menu like the menu key.
TEST_F(PassOverImageTest, KeyboardFocusLightsUpRingsAndSpaceClicks)
{
    int clicks = 0, popups = 0;
    image->OnClick = [&] { ++clicks; };
    image->OnContextPopup = [&] { ++popups; };
    image->setFocusPolicy(Qt::TabFocus);
    parentWindow.activateWindow();
    image->setFocus(Qt::TabFocusReason);
    // Without the focus the key checks below would mean nothing, so the test stops here.
    ASSERT_TRUE(image->hasFocus());
    EXPECT_TRUE(shows(image->Picture(), green));
    // The ring: white on the edge of the round button, the picture inside.
    const QImage bild = image->grab().toImage();
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, 1), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() / 2), QColor(Qt::green));

    QTest::keyClick(image, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    // Neither Space with Ctrl nor an auto-repeated Space, marked by the last argument of the
    // event, may count as a click.
    QTest::keyClick(image, Qt::Key_Space, Qt::ControlModifier);
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(image, &wiederholt);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(image, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(popups, 1);

    image->setEnabled(false);
    image->Activate();
    EXPECT_EQ(clicks, 1);
    image->setEnabled(true);
    image->clearFocus();
    // Losing the focus ends in the out picture, just as the mouse leaving does.
    EXPECT_TRUE(shows(image->Picture(), red));
}

// The keyboard's and a screen reader's click calls OnActivate where it is
// set, instead of the left click.
TEST_F(PassOverImageTest, ActivateCallsOnActivateBeforeTheClick)
{
    int clicks = 0, activations = 0;
    // The hover callbacks from SetUp do not make the control activatable; a click handler does.
    EXPECT_FALSE(image->Activatable());
    image->OnClick = [&] { ++clicks; };
    EXPECT_TRUE(image->Activatable());
    image->Activate();
    image->OnActivate = [&] { ++activations; };
    image->Activate();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(activations, 1);
}

// A look given as a way to paint it is painted only while it shows.
TEST_F(PassOverImageTest, PaintsOnlyTheLookOnScreen)
{
    int ins = 0, outsPainted = 0;
    image->SetPictureIn(TSpaetesBild(
        [&](QPainter& p) {
            ++ins;
            p.fillRect(0, 0, 52, 52, Qt::green);
        },
        QSize(52, 52)));
    image->SetPictureOut(TSpaetesBild(
        [&](QPainter& p) {
            ++outsPainted;
            p.fillRect(0, 0, 52, 52, Qt::red);
        },
        QSize(52, 52)));
    // Puts the out look on screen first, so the first grab has to run the red painter and leave
    // the green one alone.
    image->SetPicture(image->PictureOut());
    const auto onScreen = [this] { return image->grab().toImage().pixelColor(26, 26); };
    EXPECT_EQ(onScreen(), QColor(Qt::red));
    EXPECT_EQ(ins, 0);
    hover();
    EXPECT_EQ(onScreen(), QColor(Qt::green));
    leave();
    EXPECT_EQ(onScreen(), QColor(Qt::red));
    // No exact count, since a look may be painted again with each grab or repaint.
    EXPECT_GT(ins, 0);
    EXPECT_GT(outsPainted, 0);
    EXPECT_THROW(image->SetByIndex(3, TSpaetesBild()), Exception);
}
