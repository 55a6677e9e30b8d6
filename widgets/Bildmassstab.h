#pragma once

#include "widgets/SpaetesBild.h"

#include <QSize>

class QPainter;

namespace quotaro {

// Large print shows the pictures at 100 % to 200 %; anything else (NaN too)
// is taken as the nearest end.
double GueltigerMassstab(double Massstab);

// Groesse times Massstab in whole pixels that hold all of the picture; a
// product that is whole up to rounding noise stays that whole number.
QSize SkalierteGroesse(QSize Groesse, double Massstab);

// Paints Bild at Massstab times its size onto p at (0, 0). A painter draws
// through the scaled QPainter, so its lines stay sharp at any scale; a
// pixmap is drawn smooth. The painter's state is the same afterwards.
void MaleSkaliert(QPainter& p, const TSpaetesBild& Bild, double Massstab);

} // namespace quotaro
