#include "tests/common/FensterFixture.h"

#include "tests/common/Kontrast.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QToolTip>

#include <memory>

using namespace quotaro;
using namespace quotaro::test;

namespace {

double Kontrast(const QColor& a, const QColor& b)
{
    return Kontrastverhaeltnis(a.red(), a.green(), a.blue(), b.red(), b.green(), b.blue());
}

} // namespace

// Menus Qt makes itself, the stopwatch's menu, message boxes, tooltips and
// scroll bars take the trainer's dark look, with text that reads on it.
TEST_F(FensterFixture, MenusBoxesTooltipsAndScrollBarsFollowTheDarkWindow)
{
    QLineEdit zeile;
    const std::unique_ptr<QMenu> kontext(zeile.createStandardContextMenu());
    QMessageBox meldung;
    QScrollBar leiste;
    // Qt gives a control the palette of its kind as it polishes it for showing.
    for (QWidget* w : {static_cast<QWidget*>(kontext.get()), static_cast<QWidget*>(zeitlimitMenue()),
                       static_cast<QWidget*>(&meldung), static_cast<QWidget*>(&leiste)})
        w->ensurePolished();
    const std::pair<const char*, QPalette> paletten[] = {{"context menu", kontext->palette()},
                                                         {"stopwatch menu", zeitlimitMenue()->palette()},
                                                         {"message box", meldung.palette()},
                                                         {"scroll bar", leiste.palette()},
                                                         {"tooltip", QToolTip::palette()}};
    const QColor fenster = f->palette().color(QPalette::Window);
    for (const auto& [name, p] : paletten) {
        SCOPED_TRACE(name);
        const QColor flaeche = p.color(QPalette::Window);
        EXPECT_LE(flaeche.lightness(), fenster.lightness());
        EXPECT_GE(Kontrast(p.color(QPalette::WindowText), flaeche), 7.0);
        EXPECT_GE(Kontrast(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)), 4.5);
        // The chosen entry stands out from the others.
        EXPECT_GE(Kontrast(p.color(QPalette::Highlight), flaeche), 3.0);
        EXPECT_GE(Kontrast(p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase)), 7.0);
    }
}
