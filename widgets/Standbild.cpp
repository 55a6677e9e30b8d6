#include "widgets/Standbild.h"

#include "widgets/Bildmassstab.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace quotaro {

TStandbild::TStandbild(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TStandbild::SetzeBild(const TSpaetesBild& Bild)
{
    FBild = Bild;
    Zeichne();
}

void TStandbild::SetzeHinweis(const QString& Hinweis)
{
    setToolTip(Hinweis);
    setAccessibleDescription(Hinweis);
}

void TStandbild::SetzeMassstab(double Massstab)
{
    FMassstab = GueltigerMassstab(Massstab);
    Zeichne();
}

QSize TStandbild::sizeHint() const { return SkalierteGroesse(FBild.Groesse(), FMassstab); }

QSize TStandbild::minimumSizeHint() const { return sizeHint(); }

// Drawn once per picture, scale and screen rather than in every paint: a
// label shows a pixmap, and only then reads as a graphic.
void TStandbild::Zeichne()
{
    const QSize groesse = sizeHint();
    if (FBild.Leer() || groesse.isEmpty()) {
        clear();
        return;
    }
    const qreal dichte = devicePixelRatioF();
    QPixmap bild(static_cast<int>(std::ceil(groesse.width() * dichte)),
                 static_cast<int>(std::ceil(groesse.height() * dichte)));
    bild.setDevicePixelRatio(dichte);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    MaleSkaliert(p, FBild, FMassstab);
    p.end();
    setPixmap(bild);
}

// A window moved to a screen of another pixel density repaints; the
// picture follows it there.
void TStandbild::paintEvent(QPaintEvent* e)
{
    if (!FBild.Leer() && pixmap().devicePixelRatio() != devicePixelRatioF())
        Zeichne();
    QLabel::paintEvent(e);
}

void TStandbild::mousePressEvent(QMouseEvent* e) { e->ignore(); }

} // namespace quotaro
