/*
 * Paints one of up to four looks and lets Qt's button base class do the clicking, toggling and
 * focus. The setters store looks, scale and shape and ask for a repaint; the paint handler then
 * picks the look from the checked, enabled, hover and focus state. One hit test decides what
 * counts as the button for hover, presses and mouse context menus, so all three agree on a round
 * button's edge.
 */
#include "widgets/Bildknopf.h"

#include "widgets/Bildmassstab.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quotaro {

TBildknopf::TBildknopf(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Hover events carry the position, which the round area needs; not every
    // style asks for them.
    setAttribute(Qt::WA_Hover);
    // A layout must not stretch the picture's place beyond the picture.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TBildknopf::SetzeBilder(const TSpaetesBild& Bild, const TSpaetesBild& Hervorgehoben)
{
    FBilder = {{{Bild, Hervorgehoben}, {}}};
    // Qt drops the checked state together with checkability, so GezeigtesBild falls back to the
    // off row, the only one filled here.
    setCheckable(false);
    updateGeometry();
    update();
}

void TBildknopf::SetzeSchaltbilder(const TSpaetesBild& Aus, const TSpaetesBild& AusHervorgehoben,
                                   const TSpaetesBild& An, const TSpaetesBild& AnHervorgehoben)
{
    FBilder = {{{Aus, AusHervorgehoben}, {An, AnHervorgehoben}}};
    setCheckable(true);
    updateGeometry();
    update();
}

void TBildknopf::SetzeHinweis(const QString& Hinweis)
{
    setToolTip(Hinweis);
    setAccessibleDescription(Hinweis);
}

void TBildknopf::SetzeRund(bool Rund)
{
    FRund = Rund;
    update();
}

void TBildknopf::SetzeMassstab(double Massstab)
{
    FMassstab = GueltigerMassstab(Massstab);
    updateGeometry();
    update();
}

// Only the plain off look sets the size. The other looks are painted from the same corner without
// being fitted to it.
QSize TBildknopf::sizeHint() const { return SkalierteGroesse(FBilder[0][0].Groesse(), FMassstab); }

QSize TBildknopf::minimumSizeHint() const { return sizeHint(); }

const TSpaetesBild& TBildknopf::GezeigtesBild() const
{
    const auto& zustand = FBilder[isChecked() ? 1 : 0];
    const bool hervorgehoben = isEnabled() && (FMausDrin || hasFocus());
    return hervorgehoben && !zustand[1].Leer() ? zustand[1] : zustand[0];
}

void TBildknopf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    MaleSkaliert(p, GezeigtesBild(), FMassstab);
}

bool TBildknopf::hitButton(const QPoint& pos) const
{
    if (!FRund)
        return QAbstractButton::hitButton(pos);
    // The disc of the picture as painted, which may be smaller than the control.
    const QSize groesse = sizeHint();
    // Distances run from the middle of the pixel, hence the 0.5. At 40 × 40, r is 20: the pixel
    // (0, 0) gives 2 × 19.5² = 760.5 > 400 and is outside, (20, 0) gives 380.5 and is inside.
    const double r = std::min(groesse.width(), groesse.height()) / 2.0;
    const double dx = pos.x() + 0.5 - groesse.width() / 2.0, dy = pos.y() + 0.5 - groesse.height() / 2.0;
    return dx * dx + dy * dy <= r * r;
}

void TBildknopf::SetzeMausDrin(bool Drin)
{
    // Hover moves arrive for every step of the mouse; only crossing the edge costs a repaint.
    if (Drin == FMausDrin)
        return;
    FMausDrin = Drin;
    update();
}

bool TBildknopf::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        SetzeMausDrin(hitButton(static_cast<QHoverEvent*>(e)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        SetzeMausDrin(false);
        break;
    default:
        break;
    }
    // The hover cases only take note. Every event still goes to the base class, which passes it to
    // the handlers below.
    return QAbstractButton::event(e);
}

void TBildknopf::mousePressEvent(QMouseEvent* e)
{
    // Qt's button ignores presses of other mouse buttons, which would hand them to the parent even
    // inside the area.
    if (e->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(e);
    else
        e->setAccepted(hitButton(e->position().toPoint()));
}

void TBildknopf::keyPressEvent(QKeyEvent* e)
{
    // The menu key comes from the platform as a context menu event already;
    // Shift+F10 is turned into one here.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        const QPoint mitte = rect().center();
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, mitte, mapToGlobal(mitte), e->modifiers());
        QCoreApplication::sendEvent(this, &menue);
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void TBildknopf::contextMenuEvent(QContextMenuEvent* e)
{
    // A menu asked for by keyboard has no meaningful mouse position, so only the mouse is held to
    // the area.
    if (e->reason() == QContextMenuEvent::Mouse && !hitButton(e->pos())) {
        e->ignore();
        return;
    }
    e->accept();
    emit Rechtsklick();
}

} // namespace quotaro
