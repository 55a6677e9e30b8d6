/*
 * Paints the large buttons that look like options and supplies flat push buttons, label colours
 * and late style sheets. TOptionsKnopf draws in units of 377 × 65 and lets the painter enlarge
 * them, so a symbol's drawing function needs to know nothing of large print. FlacherKnopf passes
 * its style sheet to StilBeimErstenZeigen, which sets it at once on a visible control and
 * otherwise leaves an event filter waiting for the first Show.
 */
#include "window/OptionsKnopf.h"

#include "bilder/BilderStil.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace quotaro {

TOptionsKnopf::TOptionsKnopf(const QString& Titel, const QString& Zeile, TSymbol Symbol, QWidget* parent)
    : QAbstractButton(parent),
      FZeile(Zeile),
      FSymbol(std::move(Symbol))
{
    setText(Titel);
    setCursor(Qt::PointingHandCursor);
}

QSize TOptionsKnopf::sizeHint() const
{
    return {static_cast<int>(std::lround(377 * FMassstab)), static_cast<int>(std::lround(65 * FMassstab))};
}

void TOptionsKnopf::SetzeMassstab(double Massstab)
{
    FMassstab = Massstab;
    // The layout has to ask for the new size hint; the repaint is needed even where the widget's
    // size stays the same.
    updateGeometry();
    update();
}

void TOptionsKnopf::enterEvent(QEnterEvent* e)
{
    FUeber = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TOptionsKnopf::leaveEvent(QEvent* e)
{
    FUeber = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void TOptionsKnopf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(FMassstab, FMassstab);
    // The button's area in the painter's scaled units: 754 pixels at 200 % are 377 here.
    const QRectF flaeche(0, 0, width() / FMassstab, height() / FMassstab);
    const QColor quadrat = FUeber ? QColor(150, 150, 150) : QColor(128, 128, 128);
    const QColor symbol = FUeber ? QColor(240, 240, 240) : QColor(204, 204, 204);
    // The example line as the options' own: at least 3:1 on the window's grey.
    const QColor beispiel = FUeber ? QColor(204, 204, 204) : QColor(195, 195, 195);
    if (FUeber || hasFocus()) {
        // The ring's line is 2 wide and runs 1 inside the edge, so it just fits. Hovering alone
        // gives a faint fill without a ring, focus alone a ring without a fill.
        p.setPen(hasFocus() ? QPen(Qt::white, 2) : Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, FUeber ? 22 : 0));
        p.drawRoundedRect(flaeche.adjusted(1, 1, -1, -1), 10, 10);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(quadrat);
    p.drawRoundedRect(QRectF(0, 0, 65, 65), 10, 10);
    // The symbol starts without a pen and with the square's brush, so it sets what it needs;
    // restore keeps its changes away from the texts.
    p.save();
    FSymbol(p, symbol);
    p.restore();
    p.setPen(symbol);
    p.setFont(bilder::PassendeSchrift(text(), 24, true, 287));
    // The point is where the baseline starts, not the text's top left corner.
    p.drawText(QPointF(82, 29), text());
    p.setPen(beispiel);
    p.setFont(bilder::PassendeSchrift(FZeile, 17, false, 287));
    p.drawText(QPointF(82, 53), FZeile);
}

namespace {

// The style sheet's padding and border around the text, on each side.
constexpr int FlacherRand = 18 + 2;

// The style sheet's size for a push button leaves less room than its padding
// takes from the text, so the text is measured here.
class TFlacherKnopf : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override
    {
        const QSize s = QPushButton::sizeHint();
        // A text 100 wide needs at least 100 + 2 · 20 + 8 = 148; the style's own width counts
        // where it is larger.
        return {std::max(s.width(), fontMetrics().horizontalAdvance(text()) + 2 * FlacherRand + 8), s.height()};
    }
    // With the hint as minimum a layout cannot squeeze the button until its text is cut.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QPushButton* FlacherKnopf(QWidget* parent, const QString& Text, bool Haupt)
{
    auto* k = new TFlacherKnopf(Text, parent);
    k->setFont(bilder::Carlito(19, true));
    k->setCursor(Qt::PointingHandCursor);
    const QString grund = Haupt ? QStringLiteral("rgb(244,138,28)") : QStringLiteral("rgb(128,128,128)");
    const QString ueber = Haupt ? QStringLiteral("rgb(255,166,66)") : QStringLiteral("rgb(150,150,150)");
    // The border is there all the time, only transparent, so focus changes its colour and does not
    // move the text.
    StilBeimErstenZeigen(
        k, QStringLiteral("QPushButton { color: white; background: ") + grund
               + QStringLiteral("; border: 2px solid transparent; border-radius: 8px; padding: 8px 18px; }"
                                "QPushButton:hover { background: ")
               + ueber
               + QStringLiteral("; }"
                                "QPushButton:focus { border-color: white; }"
                                "QPushButton:disabled { color: rgb(160,160,160); background: rgb(118,118,118); }"));
    return k;
}

void Textfarbe(QWidget* Beschriftung, const QColor& Farbe)
{
    QPalette pal = Beschriftung->palette();
    pal.setColor(QPalette::WindowText, Farbe);
    pal.setColor(QPalette::Text, Farbe);
    Beschriftung->setPalette(pal);
}

namespace {

class TStilBeimErstenZeigen : public QObject {
public:
    // The control is the parent, so a filter whose control is never shown goes away with it.
    TStilBeimErstenZeigen(QWidget* Steuerelement, const QString& Stil)
        : QObject(Steuerelement),
          FStil(Stil)
    {
        Steuerelement->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o == parent()) {
            // Removed before the style sheet is set, so that events this causes do not come
            // through here again.
            o->removeEventFilter(this);
            auto* w = static_cast<QWidget*>(o);
            w->setStyleSheet(FStil);
            // The style's padding changes the size the layout gave before.
            w->updateGeometry();
            // Not deleted at once, because this object's own method is still running.
            deleteLater();
        }
        // The event goes on to the control, which still has to handle being shown.
        return false;
    }

private:
    QString FStil;
};

} // namespace

void StilBeimErstenZeigen(QWidget* Steuerelement, const QString& Stil)
{
    // A control in a hidden parent is not visible either, so it waits until it really appears.
    if (Steuerelement->isVisible())
        Steuerelement->setStyleSheet(Stil);
    else
        new TStilBeimErstenZeigen(Steuerelement, Stil);
}

} // namespace quotaro
