#include "Image.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quotaro {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    // Moves without a button are wanted too (the round start disc tests them).
    setMouseTracking(true);
}

void TImage::SetPicture(const QPixmap& p)
{
    FPicture = p;
    update();
}

void TImage::setHint(const QString& Hint)
{
    setToolTip(Hint);
    setAccessibleName(Hint);
}

QSize TImage::sizeHint() const
{
    return FPicture.isNull() ? QWidget::sizeHint() : FPicture.deviceIndependentSize().toSize();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), FPicture);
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

} // namespace quotaro
