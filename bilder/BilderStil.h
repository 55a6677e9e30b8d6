#pragma once

#include "bilder/Bilder.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>

namespace quotaro::bilder {

// Colours shared by all pictures: light symbols on the window's grey, one
// warm accent for chosen options, blue for the running clock.
namespace stil {
inline const QColor Hintergrund{105, 105, 105};
inline const QColor Streifen{88, 88, 88};
inline const QColor SymbolRuhe{196, 196, 196};
inline const QColor SymbolHover{255, 255, 255};
inline const QColor HoverFlaeche{255, 255, 255, 38};
inline const QColor Scheibe{208, 208, 208};
inline const QColor ScheibeHover{255, 255, 255};
inline const QColor SchriftDunkel{84, 84, 84};
inline const QColor Orange{244, 138, 28};
inline const QColor OrangeHover{255, 166, 66};
// The desk's mark: a blue far from the trainer's orange, for every eye.
inline const QColor LehrerBlau{30, 110, 190};
inline const QColor LehrerBlauHell{70, 150, 225};
inline const QColor Blau{58, 150, 240};
inline const QColor BlauHover{104, 180, 255};
inline const QColor Gelb{255, 212, 38};
inline const QColor GelbHover{255, 232, 110};
inline const QColor Gruen{167, 222, 0};
inline const QColor GruenDunkel{74, 112, 0};
inline const QColor Sand{238, 186, 80};
} // namespace stil

// Carlito, the one face of all picture texts, by pixel size.
QFont Carlito(int pixelSize, bool bold);

// A pen with round caps and joins, the stroke of every symbol.
QPen Strich(const QColor& farbe, qreal breite);

// True for the looks under the mouse.
bool IstHover(TAnsicht ansicht);

// Text with periods: a digit followed by U+0305 (combining overline) is drawn
// with a bar above it, since the face has no such combined glyph.
qreal PeriodenBreite(const QFont& font, const QString& text);
void ZeichnePeriodenText(QPainter& p, QPointF grundlinie, const QString& text);

// The largest pixel size up to `groesse` at which `text` fits into `breite`.
QFont PassendeSchrift(const QString& text, int groesse, bool bold, qreal breite);

// Painters of each role, in logical pixels on a cleared, antialiased painter.
void ZeichneKopfBild(QPainter& p, TBild bild, TAnsicht ansicht);
void ZeichneSymbol(QPainter& p, TBild bild, TAnsicht ansicht);
void ZeichneErgebnisBild(QPainter& p, TBild bild);
void ZeichneEinfuegeBild(QPainter& p, TBild bild, TAnsicht ansicht);
void ZeichneOptionsBild(QPainter& p, TBild bild, TAnsicht ansicht);

} // namespace quotaro::bilder
