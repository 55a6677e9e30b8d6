/*
 * Opens the real window, brings it to one state after another and measures in each whether its
 * controls can be seen whole. PruefeTrainer() and PruefePult() do the walking by clicking and
 * switching tabs; Pruefe() does the measuring on whatever is visible at that moment and returns
 * its number of faults. The counts are summed up into the exit status, while Melde() writes the
 * details to standard error for the parent process.
 */
#include "Probe.h"

#include "exercises/ProzentPools.h"
#include "lehrer/pult/LehrerPult.h"
#include "lehrer/pult/PultSeite.h"
#include "tests/common/Datenordner.h"
#include "tests/common/Fensterzugriff.h"
#include "window/Grossschrift.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace quotaro::test {

namespace {

void Melde(const QString& Zeile)
{
    // UTF-8, as the parent decodes it.
    const QByteArray z = Zeile.toUtf8() + '\n';
    std::fwrite(z.data(), 1, static_cast<std::size_t>(z.size()), stderr);
}

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Buttons and line edits count whatever their focus policy, other widgets only if Tab reaches
// them; one that takes focus by click alone is left out.
bool Bedienbar(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Every control of the window on show must lie on the screen's free area,
// once the scroll area it sits in (if any) has scrolled to it.
int Pruefe(QWidget* Fenster, const QString& Zustand)
{
    // Lets pending layout and show events run, so that the positions read below are the final
    // ones.
    QApplication::processEvents();
    const QRect frei = Fenster->screen()->availableGeometry();
    int fehler = 0;
    if (!frei.contains(Fenster->frameGeometry())) {
        Melde(Zustand + QStringLiteral(": Fenster ") + Text(Fenster->frameGeometry()) + QStringLiteral(" nicht in ")
              + Text(frei));
        ++fehler;
    }
    for (QWidget* w : Fenster->findChildren<QWidget*>()) {
        // findChildren() also reaches into dialogs that belong to the window; their controls are
        // measured when the dialog itself is passed in.
        if (!w->isVisible() || w->window() != Fenster || !Bedienbar(w))
            continue;
        // The whole control, not only a line edit's cursor, which is what
        // ensureWidgetVisible shows.
        QRect bereich(Fenster->mapToGlobal(QPoint(0, 0)), Fenster->size());
        bool inRolle = false;
        // Goes through all scroll areas around the control, from the inside out, as each may have
        // to scroll. An area's own scroll bars are no descendants of its widget() and do not move
        // it.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* rolle = qobject_cast<QScrollArea*>(p);
                rolle && rolle->widget() && rolle->widget()->isAncestorOf(w)) {
                const QPoint mitte = w->mapTo(rolle->widget(), w->rect().center());
                // The margins reach from the centre past both edges: a control 100 wide asks for
                // 51 on either side.
                rolle->ensureVisible(mitte.x(), mitte.y(), w->width() / 2 + 1, w->height() / 2 + 1);
                // One larger than the view shows from its top left.
                const QPoint ecke = w->mapTo(rolle->widget(), QPoint(0, 0));
                if (w->width() > rolle->viewport()->width())
                    rolle->horizontalScrollBar()->setValue(ecke.x());
                if (w->height() > rolle->viewport()->height())
                    rolle->verticalScrollBar()->setValue(ecke.y());
                // Only the innermost view limits how much of the control can show at once.
                if (!inRolle)
                    bereich = QRect(rolle->viewport()->mapToGlobal(QPoint(0, 0)), rolle->viewport()->size());
                inRolle = true;
            }
        // Scrolling moves the page's widgets; the position is read after that has settled.
        QApplication::processEvents();
        const QRect ort(w->mapToGlobal(QPoint(0, 0)), w->size());
        // Fully shown: no part of it clipped by a scroll area or the window;
        // one larger than its page's view fills the view.
        QRect sichtbar = ort;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            sichtbar &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        // Width and height are judged apart: a control 900 wide in a view of 800 passes when 800
        // of it show, yet must still show its full height if that fits.
        const bool breit = ort.width() > bereich.width(), hoch = ort.height() > bereich.height();
        const bool ganz = (breit ? sichtbar.width() == bereich.width() : sichtbar.width() == ort.width())
                          && (hoch ? sichtbar.height() == bereich.height() : sichtbar.height() == ort.height());
        // Set by hand, this variable adds the place of the control and of each ancestor, which
        // tells where it is cut off.
        if (qEnvironmentVariableIsSet("QUOTARO_PROBE_KETTE") && !ganz)
            for (const QWidget* p = w; p; p = p->parentWidget())
                Melde(QStringLiteral("   ") + QString::fromUtf8(p->metaObject()->className()) + QLatin1Char(' ')
                      + p->accessibleName() + QLatin1Char(' ') + Text(QRect(p->mapToGlobal(QPoint(0, 0)), p->size())));
        if (!frei.contains(sichtbar) || !ganz) {
            Melde(Zustand + QStringLiteral(": „")
                  + (w->accessibleName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                                   : w->accessibleName())
                  + QStringLiteral("“ ") + Text(ort) + (ganz ? QString() : QStringLiteral(" (abgeschnitten)"))
                  + QStringLiteral(" nicht ganz in ") + Text(frei));
            ++fehler;
        }
    }
    return fehler;
}

int PruefeTrainer()
{
    TTrainerfenster f(TexFormelAnsichten(), TAufgabenzufall(1));
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return 1;
    QApplication::setActiveWindow(&f);
    int fehler = 0;
    for (int stufe : Schriftstufen) {
        // Each click goes one step on, so this relies on the button coming round to every value in
        // Schriftstufen. The button sits on the options page, where each round has to end.
        while (f.Schriftprozent() != stufe)
            Knopf(&f, QStringLiteral("Große Schrift"))->click();
        const QString bei = QString::number(stufe) + QStringLiteral(" %, ");
        fehler += Pruefe(&f, bei + QStringLiteral("Einstellungen"));
        Knopf(&f, QStringLiteral("Übung starten"))->click();
        fehler += Pruefe(&f, bei + QStringLiteral("Aufgabe"));
        // An answer has to stand in the line before the check, which brings up the solution for
        // the next measurement.
        Antwortzeile(&f)->setText(QStringLiteral("0,0001"));
        Knopf(&f, QStringLiteral("Kontrolle"))->click();
        fehler += Pruefe(&f, bei + QStringLiteral("Lösungsweg"));
        Knopf(&f, QStringLiteral("Einstellungen"))->click();
        Knopf(&f, QStringLiteral("Fortschritt"))->click();
        fehler += Pruefe(&f, bei + QStringLiteral("Fortschritt"));
        Knopf(&f, QStringLiteral("Zurück"))->click();
        Knopf(&f, QStringLiteral("Prüfung mit Code"))->click();
        auto* dialog = f.findChild<QDialog*>();
        // Without the dialog the walk cannot go on; the faults found so far are kept and one is
        // added.
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return fehler + 1;
        fehler += Pruefe(dialog, bei + QStringLiteral("Prüfung mit Code"));
        dialog->reject();
    }
    return fehler;
}

int PruefePult()
{
    TLehrerPult pult(1);
    pult.show();
    if (!QTest::qWaitForWindowExposed(&pult))
        return 1;
    int fehler = 0;
    for (int i = 0; i < pult.Seiten()->count(); ++i) {
        // Controls on a tab that is not current are hidden, and Pruefe() would pass over them.
        pult.Seiten()->setCurrentIndex(i);
        fehler += Pruefe(&pult, pult.Seiten()->tabText(i));
    }
    return fehler;
}

} // namespace

int Probe(int argc, char** argv, const char* Was)
{
    // Comes before the application and the window, so that both find the data folder in place.
    const TDatenordner datenordner;
    QApplication app(argc, argv);
    // Compared as text, not as pointers; anything but "pult" checks the trainer.
    const int fehler = QByteArray(Was) == "pult" ? PruefePult() : PruefeTrainer();
    // Not the count itself: an exit status keeps only eight bits, and 256 faults would read as 0.
    return fehler == 0 ? 0 : 1;
}

} // namespace quotaro::test
