#include "tex/view/TexScrollBox.h"

#include "platform/Anwendung.h"
#include "tex/formel/TexFormel.h"
#include "tex/render-qt/QtTexCanvas.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <exception>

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
      FFormel(std::make_unique<TTexFormel>()),
      FPuffer(std::make_unique<TQtTexCanvas>(devicePixelRatioF())),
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

TTexScrollBox::~TTexScrollBox() = default;

int TTexScrollBox::zeilenbreite(int breite) const
{
    // However narrow the box, the lines break as far as they can.
    return BreakLines ? std::max(1, breite - FFormel->FLeftBorder - FFormel->FRightBorder) : 0;
}

TTexFormel& TTexScrollBox::gesetzt(int breite) const
{
    TTexFormel& f = *FFormel;
    f.FFontSize = FontPointSize;
    f.FFontColor = fromQColor(FontColor);
    f.FColor = fromQColor(Color);
    f.FWidth = width();
    f.FHeight = height();
    f.FBreakWidth = zeilenbreite(breite);
    return f;
}

void TTexScrollBox::showFormula(std::string_view s)
{
    FFormel->parse(s);
    showFormula();
}

void TTexScrollBox::showFormula()
{
    const qreal ratio = devicePixelRatioF();
    if (FPuffer->devicePixelRatio() != ratio)
        FPuffer = std::make_unique<TQtTexCanvas>(ratio);
    const int boxW = width();
    const int boxH = height();
    TTexFormel& f = gesetzt(boxW);
    const QString vorlesetext = QString::fromStdString(f.Vorlesetext());
    TTexPlacement p = f.layout();

    // A scroll bar only where the formula itself does not fit: the empty
    // border behind it is nothing to scroll to. Each bar takes room from the
    // other direction, so the two are decided together; lines that break
    // break again to the room a vertical bar leaves.
    if (!f.isEmpty() && !NoScrolling) {
        const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const auto breit = [&] { return f.FLeftBorder + p.box.width; };
        const auto hoch = [&] { return f.FUpperBorder + p.box.exactAscent + p.box.exactDescent; };
        bool waagerecht = boxW < breit();
        const bool senkrecht = boxH - (waagerecht ? leiste : 0) < hoch();
        // Lines that fit the narrower room already break there as they are.
        if (senkrecht && BreakLines && p.box.width > zeilenbreite(boxW - leiste)) {
            f.FBreakWidth = zeilenbreite(boxW - leiste);
            p = f.layout();
        }
        waagerecht = boxW - (senkrecht ? leiste : 0) < breit();
        setHorizontalScrollBarPolicy(waagerecht ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(boxH - (waagerecht ? leiste : 0) < hoch() ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    }

    // The box lets go of the last picture, so the buffer is drawn in place
    // rather than copied first; whatever happens, the box gets it back.
    FImage->releaseImage();
    try {
        f.drawPicture(*FPuffer, p);
    } catch (...) {
        zeigeBild();
        throw;
    }
    zeigeBild();
    SetVorlesetext(vorlesetext);
    FGezeigt = true;
    // A Qt layout asks again how tall the box wants to be for its width.
    if (hasHeightForWidth())
        updateGeometry();
}

void TTexScrollBox::zeigeBild()
{
    if (viewport()->palette().color(QPalette::Window) != Color) {
        QPalette pal = viewport()->palette();
        pal.setColor(QPalette::Window, Color);
        viewport()->setPalette(pal);
    }
    FImage->setImage(FPuffer->image());
}

void TTexScrollBox::relayout()
{
    if (!FGezeigt)
        return;
    try {
        showFormula();
    } catch (const std::exception& e) {
        FFormel->reset();
        showFormula();
        TAnwendung::MeldeSpaeter(QString::fromUtf8(e.what()));
    }
}

bool TTexScrollBox::canShow(std::string_view s)
{
    try {
        const TTexPlacement p = gesetzt(width()).layoutOf(s);
        return TQtTexCanvas::fits(p.width, p.height, devicePixelRatioF());
    } catch (const std::exception&) {
        // Whatever keeps the text from being laid out keeps it from the screen.
        return false;
    }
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
    if (BreakLines && e->size() != e->oldSize())
        relayout();
}

bool TTexScrollBox::hasHeightForWidth() const { return SizeByContent && BreakLines; }

int TTexScrollBox::heightForWidth(int w) const
{
    if (!hasHeightForWidth())
        return QScrollArea::heightForWidth(w);
    TTexFormel& f = gesetzt(w);
    const TTexBox b = f.keptMeasure();
    int h = f.FUpperBorder + b.exactAscent + b.exactDescent + f.FLowerBorder;
    if (!f.isEmpty() && !NoScrolling && w < f.FLeftBorder + b.width)
        h += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return h;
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
