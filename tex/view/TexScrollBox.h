#pragma once

#include <QColor>
#include <QImage>
#include <QScrollArea>

#include <functional>

namespace quotaro {

class TTexFormel;

// The formula's picture on the box. It paints the typesetter's buffer itself
// and shares it, so putting a picture on screen copies no pixels.
class TFormelBild : public QWidget {
public:
    explicit TFormelBild(QWidget* parent = nullptr);
    const QImage& image() const { return FImage; }
    void setImage(const QImage& image);
    // Lets go of the buffer without repainting, so that the typesetter can
    // draw the next picture into it instead of into a copy.
    void releaseImage() { FImage = QImage(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage FImage;
};

// The scroll box a formula is drawn into: it gives the base font size (in
// points), the text colour and the background, and shows the picture.
class TTexScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TTexScrollBox(QWidget* parent = nullptr);

    int FontPointSize = 16;
    QColor FontColor = Qt::white;
    QColor Color = QColor(105, 105, 105);
    // A box that never scrolls keeps both scroll bars off whatever it shows.
    bool NoScrolling = false;
    // A box whose formula breaks its lines (TTexFormel::FBreakLines) may
    // tell a Qt layout the height they need at a width, so that it is as
    // tall as its text rather than scrolling it; the layout takes that
    // height as the box's least.
    bool SizeByContent = false;

    // Called for a mouse press on the box or the formula picture on it.
    std::function<void(QMouseEvent*)> OnMouseDown;

    TFormelBild* picture() const { return FImage; }
    // Puts a finished buffer on screen in one step, sharing it.
    void setPicture(const QImage& image);
    // Lets go of the buffer on screen until the next setPicture, which must
    // follow before the box is painted again.
    void releasePicture() { FImage->releaseImage(); }

    // What a screen reader says of the formula on show (see Vorlesetext.h);
    // a change is announced to it.
    const QString& Vorlesetext() const { return FVorlesetext; }
    void SetVorlesetext(const QString& Text);

    // With SizeByContent, the height of the formula's lines at width w
    // (TTexFormel::heightForWidth).
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TTexFormel;
    // The formula bound to the box, which it lays out again when its size
    // changes and asks for its height; null when there is none.
    TTexFormel* FFormel = nullptr;
    TFormelBild* FImage;
    QString FVorlesetext;
    // The keyboard's focus mark, over the picture and the scroll bars.
    QWidget* FFokusrahmen;
};

} // namespace quotaro
