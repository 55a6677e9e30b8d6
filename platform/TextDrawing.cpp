/*
 * Sets font, pen, brush and background mode on the caller's painter and leaves them changed after
 * drawing the text.
 */
#include "platform/TextDrawing.h"

#include <QPoint>

namespace quotaro {

void DrawTextAtBaseline(QPainter& painter, const QFont& font, const QColor& color, int x, int y, const QString& text)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QPoint(x, y), text);
}

} // namespace quotaro
