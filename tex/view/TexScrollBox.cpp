#include "TexScrollBox.h"

#include <QMouseEvent>

namespace quotaro {

TTexScrollBox::TTexScrollBox(QWidget* parent)
    : QScrollArea(parent),
      FImage(new QLabel)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    FImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FImage->installEventFilter(this);
    setWidget(FImage);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Color);
    setPalette(pal);
    viewport()->setAutoFillBackground(false);
}

void TTexScrollBox::setPicture(const QImage& image)
{
    FImage->setPixmap(QPixmap::fromImage(image));
    FImage->resize(FImage->pixmap().deviceIndependentSize().toSize());
}

void TTexScrollBox::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e);
    QScrollArea::mousePressEvent(e);
}

bool TTexScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the formula acts as a press on the box.
    if (watched == FImage && event->type() == QEvent::MouseButtonPress && OnMouseDown)
        OnMouseDown(static_cast<QMouseEvent*>(event));
    return QScrollArea::eventFilter(watched, event);
}

} // namespace quotaro
