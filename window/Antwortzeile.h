#pragma once

#include <QLineEdit>

namespace quotaro {

// The line the pupil types her answer into. Ctrl+3 and Ctrl+6 append the
// two periodic percentages and Alt+Backspace clears the line; AltGr and the
// keypad never make those bindings, so "³" and the keypad's digits type as
// they should. Ctrl+Backspace (DEL) does nothing: the line never deletes
// more than the pupil sees go.
class TAntwortzeile : public QLineEdit {
    Q_OBJECT
public:
    explicit TAntwortzeile(QWidget* parent = nullptr);

    // Appends at the end, with the caret there, while the line takes input.
    void Anhaengen(const QString& Text);
    // Empties the line while it takes input.
    void Leeren();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace quotaro
