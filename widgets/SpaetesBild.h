#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>
#include <utility>

class QPainter;

namespace quotaro {

// A picture given either drawn or as the way to paint it. A way to paint it
// paints straight onto the control whenever the control is painted, so a
// control with several looks keeps no picture of any of them; only who asks
// for the picture itself gets one drawn (and kept).
class TSpaetesBild {
public:
    // Paints the picture with its top-left corner at (0, 0), in the logical
    // pixels of the given size.
    using TMaler = std::function<void(QPainter&)>;

    TSpaetesBild() = default;
    explicit TSpaetesBild(const QPixmap& Bild)
        : FBild(Bild)
    {
    }
    TSpaetesBild(TMaler Maler, QSize Groesse)
        : FMaler(std::move(Maler)),
          FGroesse(Groesse)
    {
    }

    // Whether there is no picture, drawn or to paint.
    bool Leer() const { return FBild.isNull() && !FMaler; }
    // The size in logical pixels.
    QSize Groesse() const;
    // Paints onto p at (0, 0); the painter's state is the same afterwards.
    void Male(QPainter& p) const;
    // The picture itself: one to paint is drawn at the application's device
    // pixel ratio the first time it is asked for.
    const QPixmap& Bild() const;

private:
    mutable QPixmap FBild;
    TMaler FMaler;
    QSize FGroesse;
};

} // namespace quotaro
