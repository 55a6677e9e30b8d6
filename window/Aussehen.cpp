#include "window/Aussehen.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QToolTip>

namespace quotaro {

namespace {

// A shade darker than the window's grey, so that a menu or box stands out
// from it; white text, and the chosen entry in the trainer's orange with dark
// text, which stands out from the grey as white on it could not.
QPalette DunklePalette()
{
    const QColor flaeche(60, 60, 60);
    const QColor text(255, 255, 255);
    const QColor leise(135, 135, 135);
    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, flaeche);
        p.setColor(g, QPalette::Base, flaeche);
        p.setColor(g, QPalette::AlternateBase, QColor(75, 75, 75));
        p.setColor(g, QPalette::Button, QColor(90, 90, 90));
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::ToolTipBase, flaeche);
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::Highlight, QColor(244, 138, 28));
        p.setColor(g, QPalette::HighlightedText, QColor(25, 25, 25));
        p.setColor(g, QPalette::Light, QColor(130, 130, 130));
        p.setColor(g, QPalette::Midlight, QColor(110, 110, 110));
        p.setColor(g, QPalette::Mid, QColor(80, 80, 80));
        p.setColor(g, QPalette::Dark, QColor(40, 40, 40));
        p.setColor(g, QPalette::Shadow, QColor(20, 20, 20));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, flaeche);
    p.setColor(QPalette::Disabled, QPalette::Base, flaeche);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(90, 90, 90));
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, leise);
    return p;
}

} // namespace

void SetzeDunklesAussehen()
{
    const QPalette dunkel = DunklePalette();
    for (const char* art : {"QMenu", "QMessageBox", "QScrollBar"})
        QApplication::setPalette(dunkel, art);
    QToolTip::setPalette(dunkel);
}

} // namespace quotaro
