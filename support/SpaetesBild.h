#pragma once

#include <QPixmap>

#include <functional>
#include <utility>

namespace quotaro {

// A picture given either drawn or as the way to draw it. The way is taken
// when the picture is first needed and the result kept, so a control with
// several looks draws only those it shows.
class TSpaetesBild {
public:
    using TErzeuger = std::function<QPixmap()>;

    void Setze(const QPixmap& Bild)
    {
        FBild = Bild;
        FErzeuger = nullptr;
    }
    void Setze(TErzeuger Erzeuger)
    {
        FBild = QPixmap();
        FErzeuger = std::move(Erzeuger);
    }

    // Whether there is no picture, drawn or still to draw.
    bool Leer() const { return FBild.isNull() && !FErzeuger; }

    const QPixmap& Bild() const
    {
        if (FErzeuger) {
            FBild = FErzeuger();
            FErzeuger = nullptr;
        }
        return FBild;
    }

private:
    mutable QPixmap FBild;
    mutable TErzeuger FErzeuger;
};

} // namespace quotaro
