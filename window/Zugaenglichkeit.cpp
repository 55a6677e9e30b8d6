/*
 * Supplies Qt with accessibility objects for the trainer window and the formula views.
 * InstalliereZugaenglichkeit registers Fabrik, which Qt then calls for an object that needs an
 * interface. A TFormelZugang asks its widget for name and spoken text at each query, so it holds
 * no copy that could go stale.
 */
#include "window/Zugaenglichkeit.h"

#include "tex/view/TexScrollBox.h"
#include "window/Trainerfenster.h"

#include <QAccessibleWidget>

namespace quotaro {

namespace {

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
        // The base class knows nothing of the added text interface, so without this branch a
        // client could not reach it. The cast matters too: as a void pointer, a bare this would
        // not point to the second base.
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
        // The colon only joins two parts that are both there: "Aufgabe" and "3 + 4" give "Aufgabe:
        // 3 + 4", while a view without a name gives just "3 + 4".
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
        start = qBound(0, start, static_cast<int>(s.size()));
        // A negative ende means up to the end of the text. start is bounded first because it is
        // the lower limit here: with 10 characters, 8 and 3 become 8 and 8, an empty string.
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
    // The unchecked cast holds because the constructor accepts nothing but a TTexScrollBox.
    const TTexScrollBox* formel() const { return static_cast<const TTexScrollBox*>(widget()); }
};

QAccessibleInterface* Fabrik(const QString&, QObject* o)
{
    // The frameless trainer is a window to a screen reader, not a filler.
    if (auto* f = qobject_cast<TTrainerfenster*>(o))
        return new QAccessibleWidget(f, QAccessible::Window);
    if (auto* s = qobject_cast<TTexScrollBox*>(o))
        return new TFormelZugang(s);
    // With nullptr Qt goes on to its other factories, so the remaining widgets keep their usual
    // interfaces.
    return nullptr;
}

} // namespace

void InstalliereZugaenglichkeit()
{
    // The initialiser of a local static runs once, which keeps a second call from installing the
    // factory again.
    static const bool installiert = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installiert;
}

} // namespace quotaro
