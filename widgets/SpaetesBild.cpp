/*
 * Serves a stored pixmap and a paint function alike: painting calls the function directly, and
 * only Bild() renders it into a pixmap, which later calls reuse.
 */
#include "widgets/SpaetesBild.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace quotaro {

QSize TSpaetesBild::Groesse() const { return FMaler ? FGroesse : FBild.deviceIndependentSize().toSize(); }

void TSpaetesBild::Male(QPainter& p) const
{
    if (FMaler) {
        p.save();
        FMaler(p);
        p.restore();
    } else if (!FBild.isNull()) {
        p.drawPixmap(QPoint(0, 0), FBild);
    }
}

const QPixmap& TSpaetesBild::Bild() const
{
    if (FMaler && FBild.isNull() && !FGroesse.isEmpty()) {
        const qreal dichte = qApp ? qApp->devicePixelRatio() : 1.0;
        // Rounded up so that no edge is cut: 33 logical pixels at a ratio of 1.5 are 49.5, so 50.
        QPixmap bild(static_cast<int>(std::ceil(FGroesse.width() * dichte)),
                     static_cast<int>(std::ceil(FGroesse.height() * dichte)));
        bild.setDevicePixelRatio(dichte);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        FMaler(p);
        p.end();
        FBild = bild;
    }
    return FBild;
}

} // namespace quotaro
