/*
 * Drives the picture button TBildknopf and the still picture TStandbild through real Qt events and
 * checks signals, accessibility data and the pixels on screen. Flaeche gives each look its own
 * colour, so Mitte can tell from one pixel which look is shown. The fixture supplies an active
 * window, a neighbour to take the focus and TDruckzeuge, which notes presses that reach the
 * window. THalbbild and the table Massstaebe serve the last two tests, which check size and
 * painting at several scales for both classes. The mouse rests away from the buttons between
 * steps, because hovering alone changes the look.
 */
#include "widgets/Bildknopf.h"
#include "WidgetFixture.h"
#include "widgets/Standbild.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <functional>
#include <memory>

using namespace quotaro;

namespace {

// A picture painted in one colour over its whole size.
TSpaetesBild Flaeche(QColor Farbe, QSize Groesse = {52, 52})
{
    // The colour and the size are captured by value, since the painting happens later, when this
    // call has long returned.
    return {[Farbe, Groesse](QPainter& p) { p.fillRect(QRect(QPoint(0, 0), Groesse), Farbe); }, Groesse};
}

// Through the window, which makes a context menu event of the right press
// as on the desktop; QTest hands a widget only the mouse event.
void Rechtsklick(QWidget* w, QPoint p)
{
    // Since the event enters at the window, Qt picks the widget under the point itself. The button
    // must therefore be visible and on top there, which a mouse event handed straight to the
    // widget does not need.
    QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {}, w->mapTo(w->window(), p));
}

// The colour at a logical pixel, on a screen of any density.
QColor Farbe(QWidget* w, QPoint p)
{
    // grab paints the widget anew into a pixmap of physical pixels. At a density of 2, the logical
    // point 20, 20 is read at pixel 40, 40.
    const QImage bild = w->grab().toImage();
    return bild.pixelColor(p * bild.devicePixelRatio());
}
QColor Mitte(QWidget* w) { return Farbe(w, w->rect().center()); }

// Whether a mouse press went on to the parent, as one that moves the window would.
class TDruckzeuge : public QObject {
public:
    // Stays true once set; a test that looks twice has to set it back itself.
    bool Gedrueckt = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            Gedrueckt = true;
        // False lets the event go on, so watching does not change what the window does.
        return false;
    }
};

class BildknopfTest : public WidgetFixture {
protected:
    TDruckzeuge zeuge;
    // Where the focus goes from, and back to.
    TBildknopf* nachbar = nullptr;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        parentWindow.installEventFilter(&zeuge);
        parentWindow.activateWindow();
        // Keyboard focus works only in an active window, and activation may take a moment on the
        // desktop.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&parentWindow));
        nachbar = neuerKnopf(false);
        // Buttons from neuerKnopf stay at the window's origin and are 52 wide, so at x = 100 the
        // neighbour covers none of them.
        nachbar->move(100, 20);
        // Parks the mouse away from the buttons, so that a new button starts without its
        // highlighted look.
        QTest::mouseMove(&parentWindow, QPoint(390, 190));
    }

    // A plain button red, highlighted yellow; a toggle red, yellow, green
    // and blue for off, off highlighted, on, on highlighted.
    TBildknopf* neuerKnopf(bool Schalter)
    {
        // The window is the parent and deletes the button; tests do not. Buttons made in a loop
        // pile up at the origin, with the newest on top, which is the one that events through the
        // window reach.
        auto* k = new TBildknopf(&parentWindow);
        if (Schalter)
            k->SetzeSchaltbilder(Flaeche(Qt::red), Flaeche(Qt::yellow), Flaeche(Qt::green), Flaeche(Qt::blue));
        else
            k->SetzeBilder(Flaeche(Qt::red), Flaeche(Qt::yellow));
        k->resize(k->sizeHint());
        // A child added to a window that is already visible stays hidden until it is shown.
        k->show();
        return k;
    }
};

} // namespace

// Both kinds get the same steps. The plain button must not become checked by a click, while the
// toggle goes on and off again. The hint serves twice, as the tooltip and as the accessible
// description.
TEST_F(BildknopfTest, ScreenReaderHearsAPushButtonOrACheckBoxWithItsState)
{
    struct Fall {
        bool Schalter;
        QAccessible::Role Rolle;
        bool AnNachKlick;
    };
    for (const Fall& f : {Fall{false, QAccessible::Button, false}, Fall{true, QAccessible::CheckBox, true}}) {
        SCOPED_TRACE(f.Schalter);
        TBildknopf* k = neuerKnopf(f.Schalter);
        k->setAccessibleName(QStringLiteral("Zeitlimit"));
        k->SetzeHinweis(QStringLiteral("Kein Zeitlimit\n(Strg+L)"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(k);
        ASSERT_NE(zugang, nullptr);
        EXPECT_EQ(zugang->role(), f.Rolle);
        EXPECT_EQ(zugang->text(QAccessible::Name), QStringLiteral("Zeitlimit"));
        EXPECT_EQ(zugang->text(QAccessible::Description), QStringLiteral("Kein Zeitlimit\n(Strg+L)"));
        EXPECT_EQ(k->toolTip(), QStringLiteral("Kein Zeitlimit\n(Strg+L)"));
        EXPECT_EQ(zugang->state().checkable, f.Schalter);
        EXPECT_FALSE(zugang->state().checked);

        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(zugang->state().checked, f.AnNachKlick);
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_FALSE(zugang->state().checked);
    }

    // A toggle given the looks of a plain button is one.
    TBildknopf* k = neuerKnopf(true);
    // The call has to take back the toggle behaviour as well as the pictures, or a screen reader
    // would go on announcing a check box.
    k->SetzeBilder(Flaeche(Qt::red));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(k)->role(), QAccessible::Button);
}

// Runs the plain button and the toggle through the same keys: the expected checked state after an
// odd number of clicks is just schalter.
TEST_F(BildknopfTest, SpaceClicksAndToggles)
{
    for (bool schalter : {false, true}) {
        SCOPED_TRACE(schalter);
        TBildknopf* k = neuerKnopf(schalter);
        QSignalSpy klicks(k, &QAbstractButton::clicked);
        QSignalSpy umgeschaltet(k, &QAbstractButton::toggled);
        k->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(k->hasFocus());

        QTest::keyClick(k, Qt::Key_Space);
        EXPECT_EQ(klicks.size(), 1);
        EXPECT_EQ(k->isChecked(), schalter);
        QTest::keyClick(k, Qt::Key_Space);
        EXPECT_EQ(klicks.size(), 2);
        EXPECT_FALSE(k->isChecked());
        // A plain button emits clicked but no toggled.
        EXPECT_EQ(umgeschaltet.size(), schalter ? 2 : 0);
        // Whoever hears the click learns the new state with it.
        EXPECT_EQ(klicks[0][0].toBool(), schalter);
        EXPECT_FALSE(klicks[1][0].toBool());

        // A held Space clicks once: a toggle does not flicker.
        QTest::keyPress(k, Qt::Key_Space);
        // The last argument marks the event as an auto-repeat, as the platform sends it while the
        // key is held. Press, repeat and release together add one click, the third.
        QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QCoreApplication::sendEvent(k, &wiederholt);
        QTest::keyRelease(k, Qt::Key_Space);
        EXPECT_EQ(klicks.size(), 3);
        EXPECT_EQ(k->isChecked(), schalter);
    }
}

TEST_F(BildknopfTest, APressDraggedOutAndReleasedOutsideIsNoClick)
{
    TBildknopf* k = neuerKnopf(true);
    QSignalSpy klicks(k, &QAbstractButton::clicked);
    QTest::mousePress(k, Qt::LeftButton, {}, QPoint(20, 20));
    // At x = 80 the mouse is outside the button, which is 52 wide; the second drag, to 30, 30,
    // ends inside it and counts.
    QTest::mouseMove(k, QPoint(80, 20));
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(80, 20));
    EXPECT_EQ(klicks.size(), 0);
    EXPECT_FALSE(k->isChecked());

    QTest::mousePress(k, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(k, QPoint(30, 30));
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(klicks.size(), 1);
    EXPECT_TRUE(k->isChecked());
    // The button keeps its presses even when no click comes of them. One passed on to the window
    // could start moving it.
    EXPECT_FALSE(zeuge.Gedrueckt);
}

// Walks each state through mouse, focus and disabling, one at a time: the mouse is taken away
// before the focus comes, so each alone must bring the highlighted look, and its end must take it
// back.
TEST_F(BildknopfTest, TheMouseOverItOrTheFocusShowsTheHighlightedLookOfItsState)
{
    struct Fall {
        bool Schalter, An;
        QColor Schlicht, Hervorgehoben;
    };
    for (const Fall& f : {Fall{false, false, Qt::red, Qt::yellow}, Fall{true, false, Qt::red, Qt::yellow},
                          Fall{true, true, Qt::green, Qt::blue}}) {
        // The trace reads 0 for the plain button, 1 for the toggle that is off and 3 for the one
        // that is on.
        SCOPED_TRACE(f.Schalter + 2 * f.An);
        TBildknopf* k = neuerKnopf(f.Schalter);
        k->setChecked(f.An);
        EXPECT_EQ(Mitte(k), f.Schlicht);
        QTest::mouseMove(k, QPoint(20, 20));
        EXPECT_EQ(Mitte(k), f.Hervorgehoben);
        QTest::mouseMove(&parentWindow, QPoint(390, 190));
        EXPECT_EQ(Mitte(k), f.Schlicht);

        nachbar->setFocus();
        // Tab goes on in the order of creation. The buttons of earlier rounds were disabled at the
        // end of their round and are passed over, so the focus lands on the new one.
        QTest::keyClick(nachbar, Qt::Key_Tab);
        ASSERT_TRUE(k->hasFocus());
        EXPECT_EQ(Mitte(k), f.Hervorgehoben);
        nachbar->setFocus();
        EXPECT_EQ(Mitte(k), f.Schlicht);

        // A disabled button must not look as if it could be clicked. Disabling also takes the
        // earlier buttons out of the Tab order for the next round.
        k->setEnabled(false);
        QTest::mouseMove(k, QPoint(20, 20));
        EXPECT_EQ(Mitte(k), f.Schlicht);
        // Also when the platform tells a disabled control that the mouse came.
        QHoverEvent kam(QEvent::HoverEnter, QPointF(20, 20), k->mapToGlobal(QPointF(20, 20)), QPointF(-1, -1));
        QCoreApplication::sendEvent(k, &kam);
        EXPECT_EQ(Mitte(k), f.Schlicht);
        // The next button appears at the same place and is expected plain at first, so the mouse
        // has to leave before it is made.
        QTest::mouseMove(&parentWindow, QPoint(390, 190));
    }

    // The logo has no second look.
    TBildknopf logo(&parentWindow);
    logo.SetzeBilder(Flaeche(Qt::gray));
    logo.resize(logo.sizeHint());
    logo.show();
    QTest::mouseMove(&logo, QPoint(20, 20));
    logo.setFocus();
    // Under the mouse and with the focus asked for, the single picture stays.
    EXPECT_EQ(Mitte(&logo), QColor(Qt::gray));

    // A toggle without highlighted looks keeps the look of its state.
    TBildknopf schalter(&parentWindow);
    // Empty pictures stand for the missing highlighted looks. Hovering must fall back to the look
    // of the current state and not paint nothing.
    schalter.SetzeSchaltbilder(Flaeche(Qt::red), {}, Flaeche(Qt::green), {});
    schalter.resize(schalter.sizeHint());
    schalter.show();
    QTest::mouseMove(&schalter, QPoint(20, 20));
    EXPECT_EQ(Mitte(&schalter), QColor(Qt::red));
    QTest::mouseClick(&schalter, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Mitte(&schalter), QColor(Qt::green));
}

// The window gives its looks as ways to paint them, so that they cost
// nothing at start: only the look on screen is ever painted.
TEST_F(BildknopfTest, PaintsOnlyTheLookOnScreen)
{
    // One counter for each look, in the order of SetzeSchaltbilder: off, off highlighted, on, on
    // highlighted.
    std::array<int, 4> gemalt{};
    const auto look = [&gemalt](std::size_t i, QColor Farbe) {
        return TSpaetesBild(
            [&gemalt, i, Farbe](QPainter& p) {
                ++gemalt[i];
                p.fillRect(0, 0, 52, 52, Farbe);
            },
            QSize(52, 52));
    };
    auto* k = new TBildknopf(&parentWindow);
    k->SetzeSchaltbilder(look(0, Qt::red), look(1, Qt::yellow), look(2, Qt::green), look(3, Qt::blue));
    k->resize(k->sizeHint());
    k->show();
    EXPECT_EQ(Mitte(k), QColor(Qt::red));
    // Asking for the size and showing the button must not paint the other looks ahead of time.
    EXPECT_EQ(gemalt[1] + gemalt[2] + gemalt[3], 0);
    QTest::mouseMove(k, QPoint(20, 20));
    EXPECT_EQ(Mitte(k), QColor(Qt::yellow));
    QTest::mouseMove(&parentWindow, QPoint(390, 190));
    EXPECT_EQ(Mitte(k), QColor(Qt::red));
    // Hovering needs the second look only; those for the checked state stay unpainted until
    // setChecked.
    EXPECT_EQ(gemalt[2] + gemalt[3], 0);
    k->setChecked(true);
    EXPECT_EQ(Mitte(k), QColor(Qt::green));
    EXPECT_EQ(gemalt[3], 0);
}

TEST_F(BildknopfTest, ARoundButtonIsOnlyItsDiscForTheMouse)
{
    TBildknopf* k = neuerKnopf(false);
    k->SetzeRund(true);
    QSignalSpy klicks(k, &QAbstractButton::clicked);
    QSignalSpy rechts(k, &TBildknopf::Rechtsklick);
    // A disc that fills the 52 × 52 button has its centre at 26, 26 and a radius of 26. The point
    // 4, 4 is about 31 from the centre and so outside; 26, 8 is 18 away and inside.
    const QPoint ecke(4, 4), innen(26, 8);

    QTest::mouseMove(k, ecke);
    // Still the plain look, although the mouse is within the rectangle of the widget.
    EXPECT_EQ(Mitte(k), QColor(Qt::red));
    QTest::mouseClick(k, Qt::LeftButton, {}, ecke);
    Rechtsklick(k, ecke);
    EXPECT_EQ(klicks.size(), 0);
    EXPECT_EQ(rechts.size(), 0);
    // The corner is background: the press goes on to the window.
    EXPECT_TRUE(zeuge.Gedrueckt);

    // The presses on the corner have set this; without the reset the last check could not show
    // that presses on the disc stay with the button.
    zeuge.Gedrueckt = false;
    QTest::mouseMove(k, innen);
    EXPECT_EQ(Mitte(k), QColor(Qt::yellow));
    QTest::mouseClick(k, Qt::LeftButton, {}, innen);
    EXPECT_EQ(klicks.size(), 1);
    EXPECT_FALSE(zeuge.Gedrueckt);
}

TEST_F(BildknopfTest, ARightClickTheMenuKeyAndShiftF10AskForTheMenu)
{
    // Three ways to ask for the menu, each of which must emit the signal exactly once. The first
    // calls the helper Rechtsklick at the top, not the signal of the same name, and so goes
    // through the window like a press on the desktop.
    const std::function<void(TBildknopf*)> wege[] = {
        [](TBildknopf* k) { Rechtsklick(k, QPoint(20, 20)); },
        // What the platform sends for the menu key.
        [](TBildknopf* k) {
            QContextMenuEvent menue(QContextMenuEvent::Keyboard, QPoint(0, 0), k->mapToGlobal(QPoint(0, 0)));
            QCoreApplication::sendEvent(k, &menue);
        },
        [](TBildknopf* k) { QTest::keyClick(k, Qt::Key_F10, Qt::ShiftModifier); },
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(&weg - wege);
        TBildknopf* k = neuerKnopf(true);
        // The keyboard ways stand for keys pressed on the focused button.
        k->setFocus();
        QSignalSpy rechts(k, &TBildknopf::Rechtsklick);
        QSignalSpy klicks(k, &QAbstractButton::clicked);
        weg(k);
        EXPECT_EQ(rechts.size(), 1);
        // Asking for the menu must not count as a click, or a toggle would change its state
        // whenever its menu is opened.
        EXPECT_EQ(klicks.size(), 0);
        EXPECT_FALSE(k->isChecked());
    }
    // A right press on a button does not move the window.
    EXPECT_FALSE(zeuge.Gedrueckt);
}

// Tries left click, right click, Space, Shift+F10 and the menu event in turn. The right click goes
// through the window, while the menu event is sent straight to the button, which has to refuse it
// by itself.
TEST_F(BildknopfTest, ADisabledButtonDoesNothing)
{
    TBildknopf* k = neuerKnopf(true);
    k->setEnabled(false);
    QSignalSpy klicks(k, &QAbstractButton::clicked);
    QSignalSpy umgeschaltet(k, &QAbstractButton::toggled);
    QSignalSpy rechts(k, &TBildknopf::Rechtsklick);

    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(20, 20));
    Rechtsklick(k, QPoint(20, 20));
    QTest::keyClick(k, Qt::Key_Space);
    QTest::keyClick(k, Qt::Key_F10, Qt::ShiftModifier);
    QContextMenuEvent menue(QContextMenuEvent::Keyboard, QPoint(0, 0), k->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(k, &menue);

    // Sizes cannot be negative, so a sum of 0 means that none of the three signals came.
    EXPECT_EQ(klicks.size() + umgeschaltet.size() + rechts.size(), 0);
    EXPECT_FALSE(k->isChecked());
    EXPECT_FALSE(k->hasFocus());
}

namespace {

// A picture of 50 × 20: its left half red, its right half green, painted
// or given as a pixmap; the painter notes the scale it was given.
struct THalbbild {
    // Stays 0 until the picture is painted through the function, so it also shows whether that
    // happened at all.
    double GemalterMassstab = 0;
    // The painted form keeps a pointer to this object, so the THalbbild has to outlive the widget
    // that shows it. The tests declare it before the widget for that reason.
    TSpaetesBild Bild(bool Gemalt)
    {
        auto male = [](QPainter& p) {
            p.fillRect(0, 0, 25, 20, Qt::red);
            p.fillRect(25, 0, 25, 20, Qt::green);
        };
        if (Gemalt)
            return {[this, male](QPainter& p) {
                        // The horizontal scale of the painter. It shows that the drawing itself is
                        // scaled, and not a finished pixmap enlarged afterwards.
                        GemalterMassstab = p.worldTransform().m11();
                        male(p);
                    },
                    QSize(50, 20)};
        QPixmap bild(50, 20);
        QPainter p(&bild);
        male(p);
        // The painter has to let go of the pixmap before it is copied into the result.
        p.end();
        return TSpaetesBild(bild);
    }
};

struct TMassstabFall {
    // Massstab is what the test asks for, Gilt what the widget makes of it, and Groesse the size
    // of the 50 × 20 picture at that scale.
    double Massstab, Gilt;
    QSize Groesse;
};
// The scale is held between 1 and 2: 0.5 becomes 1 and 3 becomes 2. Sizes are rounded to whole
// pixels: 50 × 1.25 = 62.5 gives 63, and 50 × 1.75 = 87.5 gives 88.
constexpr TMassstabFall Massstaebe[] = {
    {1.0, 1.0, {50, 20}},  {1.25, 1.25, {63, 25}}, {1.1, 1.1, {55, 22}},  {1.75, 1.75, {88, 35}},
    {2.0, 2.0, {100, 40}}, {0.5, 1.0, {50, 20}},   {3.0, 2.0, {100, 40}},
};

// The picture reaches Massstab times its size, split in its middle; the
// pixels checked lie clear of the edges that smoothing blends.
void PruefeGemaltesBild(QWidget* w, double Massstab)
{
    // The casts round down, which keeps the points inside the picture. At 1.25 mitte is 31, rechts
    // 61 and unten 24, so red is expected at 29, 24 and green at 33, 0 and 61, 24. The real border
    // lies at 31.25, and column 62 is only half covered.
    const int mitte = static_cast<int>(25 * Massstab), rechts = static_cast<int>(50 * Massstab) - 1,
              unten = static_cast<int>(20 * Massstab) - 1;
    EXPECT_EQ(Farbe(w, {mitte - 2, unten}), QColor(Qt::red));
    EXPECT_EQ(Farbe(w, {mitte + 2, 0}), QColor(Qt::green));
    EXPECT_EQ(Farbe(w, {rechts, unten}), QColor(Qt::green));
}

} // namespace

// The button sits in a layout and is never resized by the test. It gets its new size only if
// SetzeMassstab tells the layout that the size hint has changed.
TEST_F(BildknopfTest, TheScaleSizesAndPaintsThePictureAndTellsTheLayout)
{
    QWidget platz(&parentWindow);
    platz.setGeometry(0, 60, 200, 100);
    auto* reihe = new QHBoxLayout(&platz);
    reihe->setContentsMargins(0, 0, 0, 0);
    platz.show();
    for (bool gemalt : {true, false})
        for (const TMassstabFall& f : Massstaebe) {
            SCOPED_TRACE(testing::Message() << gemalt << " " << f.Massstab);
            THalbbild halb;
            // Deleted at the end of each round, which also takes it out of the layout and its
            // parent, so the next button has the row to itself.
            auto k = std::make_unique<TBildknopf>();
            k->SetzeBilder(halb.Bild(gemalt));
            reihe->addWidget(k.get());
            // Layouts do their work in posted events. Without this the size below would be the one
            // from before the button was added.
            QCoreApplication::sendPostedEvents();
            ASSERT_EQ(k->size(), QSize(50, 20));

            k->SetzeMassstab(f.Massstab);
            EXPECT_EQ(k->Massstab(), f.Gilt);
            EXPECT_EQ(k->sizeHint(), f.Groesse);
            EXPECT_EQ(k->minimumSizeHint(), f.Groesse);
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(k->size(), f.Groesse);
            PruefeGemaltesBild(k.get(), f.Gilt);
            if (gemalt) {
                // Checked after the pixels, since reading them paints the button. The pixmap form
                // has no function to run, so GemalterMassstab says nothing there.
                EXPECT_EQ(halb.GemalterMassstab, f.Gilt);
            }
        }
}

TEST_F(BildknopfTest, AStillPictureIsAGraphicDrawnForTheScreenAtItsScale)
{
    for (bool gemalt : {true, false})
        for (const TMassstabFall& f : Massstaebe) {
            SCOPED_TRACE(testing::Message() << gemalt << " " << f.Massstab);
            THalbbild halb;
            TStandbild bild(&parentWindow);
            bild.SetzeBild(halb.Bild(gemalt));
            bild.SetzeMassstab(f.Massstab);
            bild.resize(bild.sizeHint());
            bild.show();
            EXPECT_EQ(bild.sizeHint(), f.Groesse);
            const qreal dichte = bild.devicePixelRatioF();
            EXPECT_EQ(bild.pixmap().devicePixelRatio(), dichte);
            // The pixmap holds physical pixels: at scale 1.1 on a screen of density 2, the 55 × 22
            // picture needs 110 × 44. A smaller one would be stretched and blurred.
            EXPECT_EQ(bild.pixmap().size(), f.Groesse * dichte);
            PruefeGemaltesBild(&bild, f.Gilt);
        }

    TStandbild bild(&parentWindow);
    bild.SetzeBild(Flaeche(Qt::red));
    bild.setAccessibleName(QStringLiteral("Zeit abgelaufen"));
    bild.SetzeHinweis(QStringLiteral("Die Zeit ist um"));
    // Beside the neighbour, which ends before x = 152, so the two do not overlap.
    bild.move(200, 20);
    bild.resize(bild.sizeHint());
    bild.show();
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&bild);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::Graphic);
    EXPECT_EQ(zugang->text(QAccessible::Name), QStringLiteral("Zeit abgelaufen"));
    EXPECT_EQ(zugang->text(QAccessible::Description), QStringLiteral("Die Zeit ist um"));
    EXPECT_EQ(bild.toolTip(), QStringLiteral("Die Zeit ist um"));

    // The press goes on to the window, which may move itself.
    QTest::mousePress(&bild, Qt::LeftButton, {}, QPoint(20, 20));
    // The picture leaves the press unhandled and Qt hands it to the parent, unlike a press on a
    // button, which stays with the button.
    EXPECT_TRUE(zeuge.Gedrueckt);
    QTest::mouseRelease(&bild, Qt::LeftButton, {}, QPoint(20, 20));
}
