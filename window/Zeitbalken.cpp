/*
 * Keeps the share of time as the integer value of the progress bar, so that painting and a screen
 * reader work from the same number.
 */
#include "window/Zeitbalken.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quotaro {

TZeitbalken::TZeitbalken(QWidget* parent)
    : QProgressBar(parent)
{
    setRange(0, Schritte);
    setValue(0);
    setTextVisible(false);
    setAccessibleName(QStringLiteral("Zeit"));
    setFocusPolicy(Qt::NoFocus);
}

void TZeitbalken::SetzeAnteil(double Anteil)
{
    // Clamped before scaling: 1.2 is stored as 1000, and 0.2504 as 250, which Anteil() gives back
    // as 0.25.
    setValue(static_cast<int>(std::lround(std::clamp(Anteil, 0.0, 1.0) * Schritte)));
}

void TZeitbalken::paintEvent(QPaintEvent*)
{
    // Two flat strips in the window's greys, not the style's groove.
    QPainter p(this);
    p.fillRect(rect(), QColor(137, 137, 137));
    p.fillRect(QRectF(0, 0, width() * Anteil(), height()), QColor(192, 192, 192));
}

} // namespace quotaro
