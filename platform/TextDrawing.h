#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace quotaro {

// Text output as the typesetter does it: the left end of the baseline at
// (x, y), no background, in one colour. The glyph tables are scanned from
// exactly this output.
void DrawTextAtBaseline(QPainter& painter, const QFont& font, const QColor& color, int x, int y, const QString& text);

} // namespace quotaro
