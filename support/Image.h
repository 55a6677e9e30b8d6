#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace quotaro {

// The plain picture control: shows one picture at its top-left corner (as
// many device pixels as the pixmap's ratio asks for) and reports the mouse.
// The picture buttons build on it; the window uses it for its still pictures.
class TImage : public QWidget {
    Q_OBJECT
public:
    using TMouseButtonEvent = std::function<void(Qt::MouseButton Button, QPoint Pos)>;

    // Left button pressed and released inside the control.
    std::function<void()> OnClick;
    // Right click or the keyboard's menu key.
    std::function<void()> OnContextPopup;
    TMouseButtonEvent OnMouseDown;
    // Raised for every release, also one outside the control after a drag.
    TMouseButtonEvent OnMouseUp;
    std::function<void(QPoint Pos)> OnMouseMove;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

    explicit TImage(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return FPicture; }
    void SetPicture(const QPixmap& p);

    // The hint is both the tooltip and the name a screen reader announces.
    void setHint(const QString& Hint);
    QString Hint() const { return toolTip(); }

    QSize sizeHint() const override;

protected:
    // The hit test of a button release: a press dragged out and released
    // elsewhere must not count as a click.
    bool MouseIsInClientRect(QPoint Pos) const { return rect().contains(Pos); }

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QPixmap FPicture;
    bool FLeftPressed = false;
};

} // namespace quotaro
