#pragma once

#include "SpaetesBild.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace quotaro {

// The plain picture control: shows one picture at its top-left corner (a
// pixmap with as many device pixels as its ratio asks for, or painted
// straight onto the control) and reports the mouse.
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
    // What the keyboard (Space on the focused control) and a screen reader's
    // press do; without it they do what a left click does.
    std::function<void()> OnActivate;

    explicit TImage(QWidget* parent = nullptr);

    // The picture shown; one that is painted is drawn when asked for.
    const QPixmap& Picture() const { return FPicture.Bild(); }
    void SetPicture(const QPixmap& p) { SetPicture(TSpaetesBild(p)); }
    void SetPicture(const TSpaetesBild& p);

    // The hint is both the tooltip and the description a screen reader
    // reads after the control's name.
    void setHint(const QString& Hint);
    QString Hint() const { return toolTip(); }

    // The click without a mouse; nothing while the control is disabled.
    virtual void Activate();
    // Whether the control is a button (Activate does something) rather than
    // a still picture.
    virtual bool Activatable() const { return OnActivate || OnClick; }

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
    // Space activates; Shift+F10 opens the context popup like the menu key.
    void keyPressEvent(QKeyEvent* e) override;

private:
    TSpaetesBild FPicture;
    bool FLeftPressed = false;
};

} // namespace quotaro
