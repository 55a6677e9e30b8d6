/*
 * Builds the look and the shared parts of the desk's pages from Qt widgets. WendePultStilAn sets
 * one font for the whole application and one style sheet on the window, which reaches the widgets
 * inside it. The remaining functions hand a page its font, labels and columns. A message label is
 * made once by Meldungsfeld and then filled through ZeigeMeldung, which also reports the change to
 * screen readers.
 */
#include "lehrer/pult/PultStil.h"

#include "platform/FaceRegistry.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace quotaro {

// The pixel size is set last and replaces whatever size the registry's font came with. Pixel must
// be above zero, as QFont ignores other values.
QFont PultSchrift(int Pixel, bool Fett, const char* Name)
{
    QFont f = TFaceRegistry::instance().font(Name, Fett, false, 12, true);
    f.setPixelSize(Pixel);
    return f;
}

// The buddy lets Alt and the letter after & in Text jump to Feld. Feld's accessible name is
// replaced by the same text without & and colon: "D&auer der Stunde:" is read out as "Dauer der
// Stunde". The caller still has to put the label into a layout.
QLabel* Beschriftung(const QString& Text, QWidget* Feld, QWidget* parent)
{
    auto* l = new QLabel(Text, parent);
    l->setBuddy(Feld);
    Feld->setAccessibleName(QString(Text).remove(u'&').remove(u':'));
    return l;
}

// Seite must not have a layout yet, since a widget takes only one. Of 1000 pixels left beside gap
// and margins, the columns get 400 and 600, unless their contents need more.
TPultSpalten ZweiSpalten(QWidget* Seite)
{
    auto* spalten = new QHBoxLayout(Seite);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(links, 2);
    spalten->addSpacing(24);
    spalten->addLayout(rechts, 3);
    return {links, rechts};
}

// Between style rules of equal weight the later one wins, so their order matters: :disabled stands
// after :default to grey out a disabled default button. The default button is already orange, so
// its focus ring is white.
void WendePultStilAn(QWidget* Fenster)
{
    // The application's font, since the style sheet would not hand a
    // window's font on to pages added later.
    QApplication::setFont(PultSchrift(17));
    // The colours of the trainer's pictures (bilder/BilderStil.h).
    Fenster->setStyleSheet(QStringLiteral(R"(
QWidget { background: rgb(105,105,105); color: white; }
QToolTip { background: rgb(255,255,225); color: black; }
QLineEdit, QSpinBox, QDateEdit, QTableView, QTableWidget, QListView {
  background: rgb(88,88,88); color: white; border: 1px solid rgb(196,196,196); border-radius: 4px; padding: 3px;
  selection-background-color: rgb(244,138,28); selection-color: black; }
QLineEdit:focus, QSpinBox:focus, QDateEdit:focus, QTableView:focus, QTableWidget:focus, QListView:focus {
  border: 2px solid white; }
QSpinBox:disabled { color: rgb(160,160,160); border-color: rgb(140,140,140); }
QHeaderView::section { background: rgb(88,88,88); color: white; border: none; border-right: 1px solid rgb(105,105,105);
  padding: 4px; font-weight: bold; }
QTableCornerButton::section { background: rgb(88,88,88); border: none; }
QPushButton { background: rgb(208,208,208); color: rgb(40,40,40); border: 2px solid rgb(208,208,208);
  border-radius: 6px; padding: 6px 16px; }
QPushButton:hover { background: white; border-color: white; }
QPushButton:focus { border: 2px solid rgb(244,138,28); }
QPushButton:default { background: rgb(244,138,28); border-color: rgb(244,138,28); }
QPushButton:default:hover { background: rgb(255,166,66); }
QPushButton:default:focus { border-color: white; }
QPushButton:disabled { background: rgb(140,140,140); color: rgb(90,90,90); border-color: rgb(140,140,140); }
QCheckBox, QRadioButton { spacing: 8px; padding: 2px; }
QCheckBox:focus, QRadioButton:focus { color: rgb(255,212,38); }
QGroupBox { border: 1px solid rgb(196,196,196); border-radius: 6px; margin-top: 14px; padding: 10px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QTabWidget::pane { border: none; border-top: 2px solid rgb(88,88,88); }
QTabBar::tab { background: rgb(88,88,88); color: rgb(196,196,196); padding: 8px 22px; margin-right: 4px;
  border-top-left-radius: 6px; border-top-right-radius: 6px; }
QTabBar::tab:selected { background: rgb(105,105,105); color: white; border-bottom: 3px solid rgb(244,138,28); }
QTabBar::tab:focus { color: rgb(255,212,38); }
)"));
}

QLabel* Meldungsfeld(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    // Plain text shows a < in a message as it stands instead of reading it as markup.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setAccessibleName(QStringLiteral("Meldung"));
    return l;
}

void ZeigeMeldung(QLabel* Feld, const QString& Text, bool Fehler)
{
    // A light yellow for what went wrong still stands out 4.5:1 from the grey.
    Feld->setStyleSheet(Fehler ? QStringLiteral("color: rgb(255,236,150); font-weight: bold;")
                               : QStringLiteral("color: white;"));
    // Text and description are set before the event goes out, so a screen reader that asks back
    // finds the new words. The accessible name stays "Meldung".
    Feld->setText(Text);
    Feld->setAccessibleDescription(Text);
    QAccessibleEvent e(Feld, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

} // namespace quotaro
