#include "Unit1.h"

#include "OptionsKnopf.h"
#include "PassOverImage.h"
#include "Pruefungsdialog.h"
#include "TexScrollBox.h"
#include "UToggleImage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QWindow>

namespace quotaro {

void TForm1::VerbindeEreignisse()
{
    // Keyboard preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);

    // Presses on pictures of the background move the window; every other
    // background control leaves the press to the window behind it.
    for (TImage* i : {ImageUeberschriftStreifen, static_cast<TImage*>(ImageLogo), ImageSmileyPositiv,
                      ImageSmileyNegativ, ImageZeitAbgelaufen})
        i->OnMouseDown = [this](Qt::MouseButton, QPoint) { FensterVerschieben(); };

    ImageStart->OnMouseMove = [this](QPoint p) { ImageStartMouseMove(p); };
    ImageStartHover->OnMouseMove = [this](QPoint p) { ImageStartHoverMouseMove(p); };
    ImageStartHover->OnMouseLeave = [this] { ImageStartHoverMouseLeave(); };
    ImageStartHover->OnMouseUp = [this](Qt::MouseButton b, QPoint p) { ImageStartHoverMouseUp(b, p); };
    // The disc's square corners do not start a run for the mouse; the
    // keyboard and a screen reader have no corners.
    ImageStart->OnActivate = [this] { StarteUebung(); };

    ImageExit->OnClick = [this] { ImageExitClick(); };
    ImageExit->OnContextPopup = [this] { ImageExitContextPopup(); };
    ImageBack->OnClick = [this] { ImageBackClick(); };
    ImageShare->OnClick = [this] { ImageShareClick(); };
    ImageCheck->OnClick = [this] { ImageCheckClick(); };
    ImageNext->OnClick = [this] { ImageNextClick(); };
    ToggleTipp->OnClick = [this] { ToggleTippClick(); };
    ToggleImageZeit->OnClick = [this] { ToggleImageZeitClick(); };
    ToggleGrosseSchrift->OnClick = [this] { ToggleGrosseSchriftClick(); };
    for (TToggleImage* t : {ToggleW, ToggleG, ToggleP, ToggleDown, ToggleUp, ToggleUm})
        t->OnMouseUp = [this](Qt::MouseButton, QPoint) {
            AktualisiereOptionen();
            MerkeEinstellungen();
        };

    ImageInsert2->OnClick = [this] { FuegeEin(QStringLiteral("²")); };
    ImageInsert3->OnClick = [this] { FuegeEin(QStringLiteral("³")); };
    ImageInsertEuro->OnClick = [this] { FuegeEin(QStringLiteral("€")); };
    ImageInsertPeriod3->OnClick = [this] { FuegeEin(QStringLiteral("33 1/3 %")); };
    ImageInsertPeriod6->OnClick = [this] { FuegeEin(QStringLiteral("66 2/3 %")); };
    ImageTrash->OnClick = [this] { ImageTrashClick(); };

    connect(KnopfPruefung, &QAbstractButton::clicked, this, [this] { ZeigePruefungsdialog(); });
    connect(DialogPruefung, &TPruefungsdialog::Bestaetigt, this, [this] { PruefungsdialogBestaetigt(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (FormKeyDown(k) || FormKeyPress(k))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::FormKeyDown(QKeyEvent* e)
{
    if (Tastenkuerzel(e))
        return true;
    // AltGr counts as Ctrl and Alt together, so it never makes a Ctrl binding.
    const Qt::KeyboardModifiers m = e->modifiers();
    const bool altGr = m.testFlag(Qt::GroupSwitchModifier);
    const bool ctrl = m.testFlag(Qt::ControlModifier) || altGr;
    const bool alt = m.testFlag(Qt::AltModifier) || altGr;
    // A pending accent followed by a key it does not combine with.
    if (e->text().size() > 1)
        return false;
    const bool hauptreihe = !m.testFlag(Qt::KeypadModifier);
    switch (e->key()) {
    case Qt::Key_Backspace:
        if (!alt)
            return false;
        ImageTrashClick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl)
            StarteUebungPerTaste();
        else
            EingabetasteGedrueckt();
        return true;
    case Qt::Key_Escape:
        if (FLauf->Zustand() != Optionenzustand)
            ImageBackClick();
        else if (PageControl1->currentWidget() != TabOptions)
            ZeigeOptionenseite();
        return true;
    case Qt::Key_3:
        if (!ctrl || alt || !hauptreihe)
            return false;
        FuegeEin(QStringLiteral("33 1/3 %"));
        return true;
    case Qt::Key_6:
        if (!ctrl || alt || !hauptreihe)
            return false;
        FuegeEin(QStringLiteral("66 2/3 %"));
        return true;
    default:
        return false;
    }
}

bool TForm1::FormKeyPress(QKeyEvent* e)
{
    // Tab, carriage return and DEL (Ctrl+Backspace) never reach the answer
    // line; Tab and Shift+Tab move the focus instead.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        const bool vorwaerts = e->key() == Qt::Key_Tab && !e->modifiers().testFlag(Qt::ShiftModifier);
        // From the window itself the first step goes to the page's first control.
        QWidget* erstes = PageControl1->currentWidget() == TabOptions ? static_cast<QWidget*>(KnopfPruefung) : Edit1;
        if (vorwaerts && focusWidget() == this && erstes->isVisible() && erstes->isEnabled())
            erstes->setFocus(Qt::TabFocusReason);
        else
            focusNextPrevChild(vorwaerts);
        return true;
    }
    if (e->key() == Qt::Key_Backspace && e->modifiers().testFlag(Qt::ControlModifier))
        return true;
    const QString t = e->text();
    if (t == QStringLiteral("\t") || t == QStringLiteral("\r") || t == QStringLiteral("\x7f"))
        return true;
    // Typing while a formula view has the focus goes to the answer line.
    if (qobject_cast<TTexScrollBox*>(QApplication::focusWidget()) && FLauf->EingabeOffen() && !t.isEmpty()
        && t.at(0).isPrint()) {
        Edit1->setFocus(Qt::OtherFocusReason);
        QApplication::sendEvent(Edit1, e);
        return true;
    }
    return false;
}

// Ctrl with a letter, never AltGr: the tip, sharing and the time limit act as
// if clicked, when their control is on screen and enabled.
bool TForm1::Tastenkuerzel(QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    if (!m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::AltModifier) || m.testFlag(Qt::GroupSwitchModifier)
        || m.testFlag(Qt::ShiftModifier))
        return false;
    TImage* ziel = e->key() == TippTaste        ? static_cast<TImage*>(ToggleTipp)
                   : e->key() == TeilenTaste    ? static_cast<TImage*>(ImageShare)
                   : e->key() == ZeitlimitTaste ? static_cast<TImage*>(ToggleImageZeit)
                                                : nullptr;
    if (!ziel)
        return false;
    if (ziel->isVisible() && ziel->isEnabled() && !e->isAutoRepeat())
        ziel->Activate();
    return true;
}

void TForm1::StarteUebungPerTaste()
{
    if (FLauf->Zustand() == Optionenzustand && UebungsartGewaehlt())
        StarteUebung();
}

void TForm1::EingabetasteGedrueckt()
{
    if (FLauf->Zustand() == Abfragezustand)
        ImageCheckClick();
    else if (FLauf->Zustand() == Auswertungszustand)
        NaechsteAufgabeAnfordern(this);
    else if (auto* bild = qobject_cast<TImage*>(QApplication::focusWidget()); bild && bild->window() == this)
        bild->Activate();
    else if (auto* knopf = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
             knopf && knopf->window() == this)
        knopf->click();
}

void TForm1::mousePressEvent(QMouseEvent*) { FensterVerschieben(); }

void TForm1::FensterVerschieben()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWindow* w = windowHandle())
        w->startSystemMove();
}

namespace {

// The squared distance of a point from the disc's centre.
int Abstand2(const TImage* Scheibe, QPoint p)
{
    const int r = Scheibe->width() / 2, c = Scheibe->height() / 2;
    return (p.x() - r) * (p.x() - r) + (p.y() - c) * (p.y() - c);
}

int Radius2(const TImage* Scheibe) { return (Scheibe->width() / 2) * (Scheibe->width() / 2); }

} // namespace

void TForm1::ImageStartMouseMove(QPoint Pos)
{
    if (Abstand2(ImageStartHover, Pos) <= Radius2(ImageStartHover)) {
        ImageStartHover->show();
        ImageStartHover->raise();
    }
}

void TForm1::ImageStartHoverMouseMove(QPoint Pos)
{
    if (Abstand2(ImageStartHover, Pos) > Radius2(ImageStartHover) + 2)
        ImageStartHoverMouseLeave();
}

void TForm1::ImageStartHoverMouseLeave() { ImageStartHover->hide(); }

void TForm1::ImageStartHoverMouseUp(Qt::MouseButton Button, QPoint Pos)
{
    if (Button == Qt::LeftButton && Abstand2(ImageStartHover, Pos) <= Radius2(ImageStartHover) + 2)
        StarteUebung();
}

void TForm1::FuegeEin(const QString& Text)
{
    if (!FLauf->EingabeOffen())
        return;
    Edit1->setText(Edit1->text() + Text);
    Edit1->end(false);
}

void TForm1::ImageTrashClick()
{
    if (FLauf->EingabeOffen())
        Edit1->clear();
}

} // namespace quotaro
