#pragma once

#include <QColor>
#include <QImage>
#include <QScrollArea>

#include <functional>

namespace quotaro {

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

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TFormelBild* FImage;
    QString FVorlesetext;
    // The keyboard's focus mark, over the picture and the scroll bars.
    QWidget* FFokusrahmen;
};

} // namespace quotaro
