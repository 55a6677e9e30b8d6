/*
 * Gives Qt's accessibility layer its own interfaces for the trainer's window, its pictures and its
 * formula views. Qt hands an object to Fabrik, where the class of the object decides which
 * interface is made. The interfaces keep no state of their own: role, check state, actions and
 * spoken text are read from the widget at each query, so there is no copy to keep in step. Actions
 * run the other way, from doAction through the event loop to the picture.
 */
#include "Zugaenglichkeit.h"

#include "Image.h"
#include "TexScrollBox.h"
#include "UToggleImage.h"
#include "Unit1.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>

namespace quotaro {

namespace {

class TBildZugang : public QAccessibleWidget {
public:
    explicit TBildZugang(TImage* b)
        : QAccessibleWidget(b)
    {
    }

    // The toggle is asked for first because it is a TImage too and would otherwise be reported as
    // a button or a graphic.
    QAccessible::Role role() const override
    {
        if (schalter())
            return QAccessible::CheckBox;
        return bild()->Activatable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        // The base class supplies the general flags, such as focus and visibility; only the check
        // flags are added here.
        QAccessible::State s = QAccessibleWidget::state();
        if (const TToggleImage* t = schalter()) {
            s.checkable = true;
            s.checked = t->On();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // The picture's own actions come before the inherited ones. The menu is tested apart from
        // the rest, so a toggle with a popup handler offers both toggling and the menu.
        QStringList namen;
        if (schalter())
            namen << toggleAction();
        else if (bild()->Activatable())
            namen << pressAction();
        if (bild()->OnContextPopup)
            namen << showMenuAction();
        return namen + QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == toggleAction() || action == pressAction())
            return {QStringLiteral("Space")};
        if (action == showMenuAction())
            return {QStringLiteral("Shift+F10")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // Queued, so that a box the action opens does not hold up the screen
    // reader's call.
    void doAction(const QString& action) override
    {
        // The picture may be destroyed while the call waits in the queue. It is also the context
        // object of the call, so Qt then drops the call instead of running it.
        QPointer<TImage> b = bild();
        if (action == toggleAction() || action == pressAction()) {
            QMetaObject::invokeMethod(
                b, [b] { b->Activate(); }, Qt::QueuedConnection);
        } else if (action == showMenuAction()) {
            QMetaObject::invokeMethod(
                b,
                [b] {
                    // Asked when the call runs, not when it is queued, since the handler may have
                    // been cleared in between.
                    if (b->OnContextPopup)
                        b->OnContextPopup();
                },
                Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    // The static cast holds because Fabrik makes this interface for a TImage only.
    TImage* bild() const { return static_cast<TImage*>(widget()); }
    const TToggleImage* schalter() const { return qobject_cast<const TToggleImage*>(widget()); }
};

// A formula view reads as one static text: what it holds, then what the
// formula says; its picture and scroll bars are no children of their own.
class TFormelZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TFormelZugang(TTexScrollBox* b)
        : QAccessibleWidget(b, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The text interface is a second base with an address of its own, and the result travels
        // as a bare void pointer. The cast must therefore come before the conversion, or Qt would
        // call through the wrong base.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString was = widget()->accessibleName();
        const QString& gesagt = formel()->Vorlesetext();
        // The colon only joins two parts that are both there: "Aufgabe" and "x plus 1" give
        // "Aufgabe: x plus 1", while either part alone stands without it.
        if (was.isEmpty() || gesagt.isEmpty())
            return was + gesagt;
        return was + QStringLiteral(": ") + gesagt;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The text interface gives what the formula says, without a caret or a
    // selection.
    void selection(int, int* start, int* ende) const override { *start = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int ende) const override
    {
        const QString& s = formel()->Vorlesetext();
        // Both ends are clamped to the text, and a negative end means up to its end. With ten
        // characters, 3 and -1 give the last seven; 8 and 4 give an empty string, because the end
        // is raised to the start.
        start = qBound(0, start, static_cast<int>(s.size()));
        ende = ende < 0 ? static_cast<int>(s.size()) : qBound(start, ende, static_cast<int>(s.size()));
        return s.mid(start, ende - start);
    }
    int characterCount() const override { return static_cast<int>(formel()->Vorlesetext().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* ende) const override
    {
        *start = *ende = offset;
        return {};
    }

private:
    const TTexScrollBox* formel() const { return static_cast<const TTexScrollBox*>(widget()); }
};

// The class name is ignored, since the casts also recognise derived classes; that is how a toggle
// picture gets its TBildZugang. Null leaves the object to Qt's other factories.
QAccessibleInterface* Fabrik(const QString&, QObject* o)
{
    // The frameless trainer is a window to a screen reader, not a filler.
    if (auto* f = qobject_cast<TForm1*>(o))
        return new QAccessibleWidget(f, QAccessible::Window);
    if (auto* b = qobject_cast<TImage*>(o))
        return new TBildZugang(b);
    if (auto* s = qobject_cast<TTexScrollBox*>(o))
        return new TFormelZugang(s);
    return nullptr;
}

} // namespace

void InstalliereZugaenglichkeit()
{
    // The initialiser of a local static runs once, even if several threads arrive together, so
    // later calls skip the installation.
    static const bool installiert = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installiert;
}

} // namespace quotaro
