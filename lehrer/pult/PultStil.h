#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace quotaro {

// The trainer's faces for the desk's controls: Calibri (drawn by Carlito) or
// Arial (drawn by Liberation Sans) at a pixel size.
QFont PultSchrift(int Pixel, bool Fett = false, const char* Name = "Calibri");

// Gives the desk the trainer's look: its grey, light text, the orange accent
// and a white focus ring.
void WendePultStilAn(QWidget* Fenster);

// A form label with a mnemonic for Feld; the field is read out under the
// label's words.
QLabel* Beschriftung(const QString& Text, QWidget* Feld, QWidget* parent);

// The two columns of a desk page: the choices on the left, the result on the
// right, taking two and three fifths of the width.
struct TPultSpalten {
    QVBoxLayout* links;
    QVBoxLayout* rechts;
};
TPultSpalten ZweiSpalten(QWidget* Seite);

// A label for messages to the teacher, read out by screen readers as it changes.
QLabel* Meldungsfeld(QWidget* parent);
void ZeigeMeldung(QLabel* Feld, const QString& Text, bool Fehler);

} // namespace quotaro
