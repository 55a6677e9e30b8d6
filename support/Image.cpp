#include "Image.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quotaro {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    // Moves without a button are wanted too (the round start disc tests them).
    setMouseTracking(true);
}

void TImage::SetPicture(const TSpaetesBild& p)
{
    FPicture = p;
    update();
}

void TImage::setHint(const QString& Hint)
{
    setToolTip(Hint);
    setAccessibleDescription(Hint);
}

void TImage::Activate()
{
    if (!isEnabled())
        return;
    if (OnActivate)
        OnActivate();
    else if (OnClick)
        OnClick();
}

QSize TImage::sizeHint() const { return FPicture.Leer() ? QWidget::sizeHint() : FPicture.Groesse(); }

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FPicture.Male(painter);
    // The keyboard's focus: a white ring, round on the round buttons, that
    // stands out 5:1 from the window's grey.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (width() == height())
            painter.drawEllipse(r);
        else
            painter.drawRoundedRect(r, 10, 10);
    }
}

void TImage::mousePressEvent(QMouseEvent* e)
{
    // Accepted, so a press on a picture never reaches the window behind it.
    e->accept();
    if (e->button() == Qt::LeftButton)
        FLeftPressed = true;
    if (OnMouseDown)
        OnMouseDown(e->button(), e->position().toPoint());
}

void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        const bool click = FLeftPressed && MouseIsInClientRect(pos);
        FLeftPressed = false;
        if (click && OnClick)
            OnClick();
    }
    if (OnMouseUp)
        OnMouseUp(e->button(), pos);
}

void TImage::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (OnMouseMove)
        OnMouseMove(e->position().toPoint());
}

void TImage::enterEvent(QEnterEvent*)
{
    if (OnMouseEnter)
        OnMouseEnter();
}

void TImage::leaveEvent(QEvent*)
{
    if (OnMouseLeave)
        OnMouseLeave();
}

void TImage::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    if (OnContextPopup)
        OnContextPopup();
}

void TImage::keyPressEvent(QKeyEvent* e)
{
    // The menu key arrives as a context menu event; Shift+F10 does not.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier && OnContextPopup) {
        OnContextPopup();
    } else if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && Activatable()) {
        // Holding the key down must not toggle on and off.
        if (!e->isAutoRepeat())
            Activate();
    } else {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

} // namespace quotaro
