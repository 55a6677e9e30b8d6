/*
 * Builds the picture controls from painted views. Each new widget is a child of the given parent,
 * which then owns it, and gets its accessible name here because a picture has no text to read.
 */
#include "window/Bildknoepfe.h"

#include "widgets/Bildknopf.h"
#include "widgets/Standbild.h"

namespace quotaro {

TBildknopf* Bildknopf(QWidget* parent, TBild Bild, const QString& Name, const QString& Hinweis)
{
    auto* k = new TBildknopf(parent);
    k->SetzeBilder(GemaltesBild(Bild, TAnsicht::Out), GemaltesBild(Bild, TAnsicht::In));
    k->setAccessibleName(Name);
    k->SetzeHinweis(Hinweis);
    // A click leaves the focus where it is, so the answer line keeps it.
    k->setFocusPolicy(Qt::TabFocus);
    k->setCursor(Qt::PointingHandCursor);
    return k;
}

// Also works on a toggle already in use: only its four pictures change, while name, focus policy
// and cursor stay.
void SetzeSchaltbilder(TBildknopf* Schalter, TBild Bild)
{
    Schalter->SetzeSchaltbilder(GemaltesBild(Bild, TAnsicht::Off), GemaltesBild(Bild, TAnsicht::OffOver),
                                GemaltesBild(Bild, TAnsicht::On), GemaltesBild(Bild, TAnsicht::OnOver));
}

TBildknopf* Bildschalter(QWidget* parent, TBild Bild, const QString& Name)
{
    auto* k = new TBildknopf(parent);
    SetzeSchaltbilder(k, Bild);
    k->setAccessibleName(Name);
    // Tab only, as in Bildknopf, so that a click does not take the focus.
    k->setFocusPolicy(Qt::TabFocus);
    k->setCursor(Qt::PointingHandCursor);
    return k;
}

TStandbild* Standbild(QWidget* parent, TBild Bild, const QString& Name)
{
    auto* s = new TStandbild(parent);
    s->SetzeBild(GemaltesBild(Bild, TAnsicht::Plain));
    s->setAccessibleName(Name);
    return s;
}

} // namespace quotaro
