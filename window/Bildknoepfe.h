#pragma once

#include "bilder/Bilder.h"

#include <QString>

class QWidget;

namespace quotaro {

class TBildknopf;
class TStandbild;

// The window's pictures as controls, each named for screen readers.

// A button that lights up under the mouse or with the focus; the hint is
// its tooltip and description.
TBildknopf* Bildknopf(QWidget* parent, TBild Bild, const QString& Name, const QString& Hinweis);
// A toggle with its four looks: off, on, each also lit.
TBildknopf* Bildschalter(QWidget* parent, TBild Bild, const QString& Name);
void SetzeSchaltbilder(TBildknopf* Schalter, TBild Bild);
// A still picture; a press on it moves the window.
TStandbild* Standbild(QWidget* parent, TBild Bild, const QString& Name);

} // namespace quotaro
