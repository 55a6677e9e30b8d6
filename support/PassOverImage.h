#pragma once

#include "Image.h"
#include "SpaetesBild.h"

namespace quotaro {

// A picture that changes while the mouse is over it or it has the keyboard's
// focus. Without hover pictures (the logo) it never changes; until the mouse
// first enters or leaves or the focus comes or goes, it shows the picture
// given to it with SetPicture.
class TPassOverImage : public TImage {
    Q_OBJECT
public:
    std::function<void()> OnMouseOver;
    std::function<void()> OnMouseOut;

    explicit TPassOverImage(QWidget* parent = nullptr);

    // Index 1: the picture while the mouse is over the control; 2: while not.
    // Given as a way to paint it, a picture is painted only when shown.
    void SetByIndex(int Index, const QPixmap& Bitmap) { SetByIndex(Index, TSpaetesBild(Bitmap)); }
    void SetByIndex(int Index, const TSpaetesBild& Bild);
    void SetPictureIn(const QPixmap& Bitmap) { SetByIndex(1, Bitmap); }
    void SetPictureOut(const QPixmap& Bitmap) { SetByIndex(2, Bitmap); }
    void SetPictureIn(const TSpaetesBild& Bild) { SetByIndex(1, Bild); }
    void SetPictureOut(const TSpaetesBild& Bild) { SetByIndex(2, Bild); }
    const TSpaetesBild& PictureIn() const { return FPictureIn; }
    const TSpaetesBild& PictureOut() const { return FPictureOut; }
    bool MouseInPos() const { return FMouseInPos; }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void UpdatePicture();
    TSpaetesBild& Platz(int Index);

    bool FMouseInPos = false;
    TSpaetesBild FPictureIn;
    TSpaetesBild FPictureOut;
};

} // namespace quotaro
