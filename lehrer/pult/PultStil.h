#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace quotaro {

// The trainer's faces for the desk's controls: Calibri (drawn by Carlito) or
// Arial (drawn by Liberation Sans) at a pixel size.
QFont PultSchrift(int Pixel, bool Fett = false, const char* Name = "Calibri");

// Gives the desk the trainer's look: its grey, light text, the orange accent
// and a white focus ring.
void WendePultStilAn(QWidget* Fenster);

// A label for messages to the teacher, read out by screen readers as it changes.
QLabel* Meldungsfeld(QWidget* parent);
void ZeigeMeldung(QLabel* Feld, const QString& Text, bool Fehler);

} // namespace quotaro
