/*
 * Turns a few key chords into edits of the answer line and leaves other keys to QLineEdit. Both
 * edits are skipped while the line is disabled or read-only.
 */
#include "window/Antwortzeile.h"

#include <QKeyEvent>

namespace quotaro {

TAntwortzeile::TAntwortzeile(QWidget* parent)
    : QLineEdit(parent)
{
    setAccessibleName(QStringLiteral("Antwort"));
}

void TAntwortzeile::Anhaengen(const QString& Text)
{
    if (!isEnabled() || isReadOnly())
        return;
    // setText also drops the selection and the undo history, so an appended text cannot be taken
    // back with Ctrl+Z.
    setText(text() + Text);
    end(false);
}

void TAntwortzeile::Leeren()
{
    if (isEnabled() && !isReadOnly())
        clear();
}

void TAntwortzeile::keyPressEvent(QKeyEvent* e)
{
    // AltGr counts as Ctrl and Alt together, so it never makes a Ctrl binding.
    const Qt::KeyboardModifiers m = e->modifiers();
    const bool altGr = m.testFlag(Qt::GroupSwitchModifier);
    const bool ctrl = m.testFlag(Qt::ControlModifier) || altGr;
    const bool alt = m.testFlag(Qt::AltModifier) || altGr;
    const bool hauptreihe = !m.testFlag(Qt::KeypadModifier);
    switch (e->key()) {
    case Qt::Key_Backspace:
        if (alt) {
            Leeren();
            return;
        }
        // Returning here keeps the key from QLineEdit, which would delete back to the start of the
        // word.
        if (ctrl)
            return;
        break;
    case Qt::Key_3:
    case Qt::Key_6:
        if (ctrl && !alt && hauptreihe) {
            Anhaengen(e->key() == Qt::Key_3 ? QStringLiteral("33 1/3 %") : QStringLiteral("66 2/3 %"));
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace quotaro
