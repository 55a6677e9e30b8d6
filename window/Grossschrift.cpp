/*
 * Scales explicitly set fonts from a first font remembered on each widget, and steps through the
 * sizes of large print.
 */
#include "window/Grossschrift.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quotaro {

namespace {

const char* const Grundschrift = "quotaroGrundschrift";

void Skaliere(QWidget* w, double Massstab)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    // The first font stays on the widget as a dynamic property, so a font set later by other code
    // gives way to it at the next scaling.
    QVariant grund = w->property(Grundschrift);
    if (!grund.isValid()) {
        grund = w->font();
        w->setProperty(Grundschrift, grund);
    }
    QFont f = grund.value<QFont>();
    // A font sized in points has the pixel size -1.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * Massstab))));
    else
        f.setPointSizeF(f.pointSizeF() * Massstab);
    w->setFont(f);
}

} // namespace

bool IstSchriftstufe(int Prozent) { return std::ranges::find(Schriftstufen, Prozent) != Schriftstufen.end(); }

int NaechsteSchriftstufe(int Prozent)
{
    const auto* i = std::ranges::find(Schriftstufen, Prozent);
    // A percentage that is no step leads to 100, as the last step does.
    return i == Schriftstufen.end() || i + 1 == Schriftstufen.end() ? Schriftstufen.front() : *(i + 1);
}

void SkaliereSchriften(QWidget* Wurzel, double Massstab)
{
    Skaliere(Wurzel, Massstab);
    for (QWidget* w : Wurzel->findChildren<QWidget*>())
        Skaliere(w, Massstab);
}

} // namespace quotaro
