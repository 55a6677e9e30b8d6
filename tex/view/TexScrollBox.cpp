#include "TexScrollBox.h"

#include "TexFormel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace quotaro {

namespace {

// A white rounded ring, as the picture buttons show it, that lets the mouse
// through.
class TFokusrahmen : public QWidget {
public:
    explicit TFokusrahmen(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

} // namespace

TFormelBild::TFormelBild(QWidget* parent)
    : QWidget(parent)
{
}

void TFormelBild::setImage(const QImage& image)
{
    FImage = image;
    // A picture covers the widget wholly; nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, !image.isNull());
    resize(image.deviceIndependentSize().toSize());
    update();
}

void TFormelBild::paintEvent(QPaintEvent* e)
{
    if (FImage.isNull())
        return;
    QPainter p(this);
    const qreal r = FImage.devicePixelRatio();
    const QRect teil = e->rect();
    p.drawImage(teil, FImage, QRectF(teil.x() * r, teil.y() * r, teil.width() * r, teil.height() * r));
}

TTexScrollBox::TTexScrollBox(QWidget* parent)
    : QScrollArea(parent),
      FImage(new TFormelBild),
      FFokusrahmen(new TFokusrahmen(this))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    FImage->installEventFilter(this);
    setWidget(FImage);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Color);
    setPalette(pal);
    // The picture ends at the formula's borders; the box shows its colour
    // around it.
    viewport()->setAutoFillBackground(true);
}

void TTexScrollBox::setPicture(const QImage& image)
{
    if (viewport()->palette().color(QPalette::Window) != Color) {
        QPalette pal = viewport()->palette();
        pal.setColor(QPalette::Window, Color);
        viewport()->setPalette(pal);
    }
    FImage->setImage(image);
}

void TTexScrollBox::SetVorlesetext(const QString& Text)
{
    if (Text == FVorlesetext)
        return;
    const QString vorher = FVorlesetext;
    FVorlesetext = Text;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleTextUpdateEvent text(this, 0, vorher, Text);
    QAccessible::updateAccessibility(&text);
}

// The ring only for a focus the keyboard moved here: a view the program
// focuses for a screen reader stays unmarked for the eye.
void TTexScrollBox::focusInEvent(QFocusEvent* e)
{
    QScrollArea::focusInEvent(e);
    const Qt::FocusReason r = e->reason();
    if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::ShortcutFocusReason)
        return;
    FFokusrahmen->setGeometry(rect());
    FFokusrahmen->raise();
    FFokusrahmen->show();
}

void TTexScrollBox::focusOutEvent(QFocusEvent* e)
{
    QScrollArea::focusOutEvent(e);
    FFokusrahmen->hide();
}

void TTexScrollBox::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    FFokusrahmen->setGeometry(rect());
    // The lines break to the new width, the scroll bars follow the new size.
    if (FFormel && FFormel->FBreakLines && e->size() != e->oldSize())
        FFormel->relayout();
}

bool TTexScrollBox::hasHeightForWidth() const { return SizeByContent && FFormel && FFormel->FBreakLines; }

int TTexScrollBox::heightForWidth(int w) const
{
    return hasHeightForWidth() ? FFormel->heightForWidth(w) : QScrollArea::heightForWidth(w);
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
