/*
 * Limits the scale of large print, works out the pixel size a scaled picture needs and paints it
 * at that scale.
 */
#include "widgets/Bildmassstab.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quotaro {

double GueltigerMassstab(double Massstab)
{
    // Negated on purpose: every comparison with NaN is false, so NaN ends here too instead of
    // reaching std::min.
    if (!(Massstab >= 1.0))
        return 1.0;
    return std::min(Massstab, 2.0);
}

namespace {

int Skaliert(int Laenge, double Massstab)
{
    // 50 × 1.1 is 55.00000000000001 in doubles; that is 55 pixels, not 56.
    return static_cast<int>(std::ceil(Laenge * Massstab - 1e-6));
}

} // namespace

QSize SkalierteGroesse(QSize Groesse, double Massstab)
{
    return {Skaliert(Groesse.width(), Massstab), Skaliert(Groesse.height(), Massstab)};
}

void MaleSkaliert(QPainter& p, const TSpaetesBild& Bild, double Massstab)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(Massstab, Massstab);
    Bild.Male(p);
    p.restore();
}

} // namespace quotaro
