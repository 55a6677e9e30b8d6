/*
 * Swaps between two stored pictures as the mouse or the keyboard's focus comes and goes. Each of
 * the four events first lets TImage do its part and then has UpdatePicture choose from the current
 * state, so a focused control stays lit when the mouse leaves it.
 */
#include "PassOverImage.h"
#include "Zahltext.h"

#include "Errors.h"

#include <string>

namespace quotaro {

TPassOverImage::TPassOverImage(QWidget* parent)
    : TImage(parent)
{
}

TSpaetesBild& TPassOverImage::Platz(int Index)
{
    switch (Index) {
    case 1:
        return FPictureIn;
    case 2:
        return FPictureOut;
    default:
        throw Exception("Error in TPassOverImage.SetByIndex: unknown picture index " + GanzzahlText(Index));
    }
}

void TPassOverImage::SetByIndex(int Index, const TSpaetesBild& Bild)
{
    // Only stored: the picture on show changes at the next mouse or focus event.
    Platz(Index) = Bild;
    update();
}

void TPassOverImage::enterEvent(QEnterEvent* e)
{
    TImage::enterEvent(e);
    // Called before the state changes, so the callback still finds MouseInPos false, and a picture
    // it sets with SetByIndex is used at once.
    if (OnMouseOver)
        OnMouseOver();
    FMouseInPos = true;
    UpdatePicture();
}

void TPassOverImage::leaveEvent(QEvent* e)
{
    TImage::leaveEvent(e);
    if (OnMouseOut)
        OnMouseOut();
    FMouseInPos = false;
    UpdatePicture();
}

void TPassOverImage::focusInEvent(QFocusEvent* e)
{
    TImage::focusInEvent(e);
    UpdatePicture();
}

void TPassOverImage::focusOutEvent(QFocusEvent* e)
{
    TImage::focusOutEvent(e);
    UpdatePicture();
}

// A disabled control does not light up; an empty picture leaves the shown one.
void TPassOverImage::UpdatePicture()
{
    if (FMouseInPos || hasFocus()) {
        if (!FPictureIn.Leer() && isEnabled())
            SetPicture(FPictureIn);
    } else if (!FPictureOut.Leer()) {
        SetPicture(FPictureOut);
    }
}

} // namespace quotaro
