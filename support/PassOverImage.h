#pragma once

#include "Image.h"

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
    void SetByIndex(int Index, const QPixmap& Bitmap);
    void SetPictureIn(const QPixmap& Bitmap) { SetByIndex(1, Bitmap); }
    void SetPictureOut(const QPixmap& Bitmap) { SetByIndex(2, Bitmap); }
    const QPixmap& PictureIn() const { return FPictureIn; }
    const QPixmap& PictureOut() const { return FPictureOut; }
    bool MouseInPos() const { return FMouseInPos; }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void UpdatePicture();

    bool FMouseInPos = false;
    QPixmap FPictureIn;
    QPixmap FPictureOut;
};

} // namespace quotaro
