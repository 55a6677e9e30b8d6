#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <stdexcept>

namespace quotaro::test {

// A control of a window as a screen reader finds it: by its accessible name
// (or, for the formula views, whose names tell the verdict, by their object
// name) and its kind. Of several, the one on screen. A control that is not
// there is a fault of the window, not of the test.
template <typename T = QWidget> T* Steuerelement(const QWidget* Fenster, const QString& Name)
{
    T* gefunden = nullptr;
    for (T* w : Fenster->findChildren<T*>()) {
        if (w->accessibleName() != Name && w->objectName() != Name)
            continue;
        if (w->isVisible())
            return w;
        if (!gefunden)
            gefunden = w;
    }
    if (!gefunden)
        throw std::logic_error("no control named " + Name.toStdString());
    return gefunden;
}

inline QAbstractButton* Knopf(const QWidget* Fenster, const QString& Name)
{
    return Steuerelement<QAbstractButton>(Fenster, Name);
}

inline QLineEdit* Antwortzeile(const QWidget* Fenster) { return Steuerelement<QLineEdit>(Fenster, "Antwort"); }

// Whether the page of that name ("Einstellungen", "Übung", "Fortschritt") is the one on show.
inline bool SeiteSichtbar(const QWidget* Fenster, const QString& Name)
{
    for (QWidget* w : Fenster->findChildren<QWidget*>())
        if (w->accessibleName() == Name && !qobject_cast<QAbstractButton*>(w) && w->isVisible())
            return true;
    return false;
}

// The page of that name itself, not the button of the same name that leads to it.
inline QWidget* Seite(const QWidget* Fenster, const QString& Name)
{
    for (QWidget* w : Fenster->findChildren<QWidget*>())
        if (w->accessibleName() == Name && !qobject_cast<QAbstractButton*>(w))
            return w;
    throw std::logic_error("no page named " + Name.toStdString());
}

// A button by the text it shows ("Zurück", "Prüfung beginnen"), its mnemonic
// left out; of several, the one on screen.
inline QAbstractButton* KnopfMitText(const QWidget* Fenster, const QString& Text)
{
    QAbstractButton* gefunden = nullptr;
    for (QAbstractButton* k : Fenster->findChildren<QAbstractButton*>()) {
        if (QString(k->text()).remove(QLatin1Char('&')) != Text)
            continue;
        if (k->isVisible())
            return k;
        if (!gefunden)
            gefunden = k;
    }
    if (!gefunden)
        throw std::logic_error("no button reading " + Text.toStdString());
    return gefunden;
}

// Whether a label on screen shows exactly this text.
inline bool ZeigtText(const QWidget* Fenster, const QString& Text)
{
    for (const QLabel* l : Fenster->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == Text)
            return true;
    return false;
}

// A menu of the window by its title ("Zeitlimit").
inline QMenu* Menue(const QWidget* Fenster, const QString& Titel)
{
    for (QMenu* m : Fenster->findChildren<QMenu*>())
        if (m->title() == Titel)
            return m;
    throw std::logic_error("no menu titled " + Titel.toStdString());
}

} // namespace quotaro::test
