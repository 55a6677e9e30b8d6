#pragma once

#include "darstellung/Farben.h"
#include "exercises/AufgabeProzent.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "tests/common/Datenordner.h"
#include "tests/common/Fensterzugriff.h"
#include "tests/common/LaufEingriff.h"
#include "tests/common/SchuelerAntwort.h"
#include "tex/view/TexScrollBox.h"
#include "widgets/Countdown.h"
#include "widgets/Standbild.h"
#include "window/Pruefungsdialog.h"
#include "window/Trainerfenster.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quotaro::test {

// A formula view that remembers what it was told.
struct TAufzeichnung {
    std::vector<std::string> Gezeigt;
    TFormelAusrichtung Ausrichtung = TFormelAusrichtung::Links;
    std::string Letztes() const { return Gezeigt.empty() ? std::string() : Gezeigt.back(); }
};

class TAufzeichnendeAnsicht : public TFormelAnsicht {
public:
    explicit TAufzeichnendeAnsicht(TAufzeichnung& a)
        : FA(a)
    {
    }
    void SetAlignment(TFormelAusrichtung a) override { FA.Ausrichtung = a; }
    void show(std::string_view s) override { FA.Gezeigt.emplace_back(s); }
    void resetAndShow() override { FA.Gezeigt.emplace_back(); }
    bool canShow(std::string_view) override { return true; }

private:
    TAufzeichnung& FA;
};

struct TBoxEintrag {
    QString Text, Titel;
    TBoxIcon Icon;
    TBoxKnoepfe Knoepfe;
};

// Records every box and answers with a preset button.
class TFakeBox : public TMessageBox {
public:
    std::vector<TBoxEintrag> Boxen;
    TBoxAntwort Antwort = TBoxAntwort::Ja;
    TBoxAntwort zeige(QWidget*, const QString& text, const QString& titel, TBoxIcon icon, TBoxKnoepfe knoepfe) override
    {
        Boxen.push_back({text, titel, icon, knoepfe});
        return knoepfe == TBoxKnoepfe::Ok ? TBoxAntwort::Ok : Antwort;
    }
};

class TFakeClipboard : public TClipboard {
public:
    std::vector<QString> Texte;
    void setText(const QString& text) override { Texte.push_back(text); }
};

// The six kinds of the options page, as a screen reader names them.
inline const QString Artnamen[] = {
    QStringLiteral("Prozentwert bestimmen"),         QStringLiteral("Grundwert bestimmen"),
    QStringLiteral("Prozentsatz bestimmen"),         QStringLiteral("Prozentsätze unter 100 Prozent"),
    QStringLiteral("Prozentsätze über 100 Prozent"), QStringLiteral("prozentuale Änderungen"),
};

// The generator and pools of a window under test: the pools built from one
// seed, as the trainer's start-up built them, and the praise shuffled from
// another, so that a window replays.
inline TAufgabenzufall Fensterzufall()
{
    TAufgabenzufall z(7);
    z.Zufall = TZufall(20260102);
    return z;
}

// Seeds the run of the window anew, so that what it draws from now on replays.
inline void SaeeLauf(const TTrainerfenster& f, std::uint64_t Saat)
{
    TLaufEingriff::Saeen(const_cast<TUebungslauf&>(f.Lauf()), Saat);
}

// The real window on the offscreen platform with a manual clock, recorded
// boxes, clipboard and formula views, a seeded generator and a data folder
// of its own. The tests reach its controls as a screen reader does, by name.
class FensterFixture : public ::testing::Test {
protected:
    TDatenordner datenordner;
    TManualClock uhr;
    TFakeBox box;
    TFakeClipboard ablage;
    std::map<TFormelRolle, TAufzeichnung> ansichten;
    std::unique_ptr<TTrainerfenster> f;

    void SetUp() override
    {
        TClock::install(&uhr);
        TMessageBox::install(&box);
        TClipboard::install(&ablage);
        baueFenster();
        SaeeLauf(*f, 20260101);
        zeige();
    }
    // A new window whose formula views record what they are given.
    void baueFenster()
    {
        f = std::make_unique<TTrainerfenster>(
            [this](TTexScrollBox*, TFormelRolle r) -> std::unique_ptr<TFormelAnsicht> {
                return std::make_unique<TAufzeichnendeAnsicht>(ansichten[r]);
            },
            Fensterzufall());
    }
    // On screen and active, so that the window's shortcuts reach it.
    void zeige()
    {
        f->show();
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override
    {
        // A refused close must not keep the window: it is destroyed directly.
        f.reset();
        TClipboard::install(nullptr);
        TMessageBox::install(nullptr);
        TClock::install(nullptr);
    }

    // The window's controls by the name a screen reader hears.
    QAbstractButton* knopf(const QString& Name) const { return Knopf(f.get(), Name); }
    TStandbild* bild(const QString& Name) const { return Steuerelement<TStandbild>(f.get(), Name); }
    // The formula views by what they hold: "Aufgabe", "Lösungsweg", "Statistik".
    TTexScrollBox* formel(const QString& Name) const { return Steuerelement<TTexScrollBox>(f.get(), Name); }
    QLineEdit* eingabe() const { return Antwortzeile(f.get()); }
    QWidget* eingabehilfen() const { return Steuerelement<QWidget>(f.get(), QStringLiteral("Eingabehilfen")); }
    bool seite(const QString& Name) const { return SeiteSichtbar(f.get(), Name); }
    bool an(const QString& Name) const { return knopf(Name)->isChecked(); }
    // The time bar's share of the time used, in thousandths.
    int zeitbalken() const { return Steuerelement<QProgressBar>(f.get(), QStringLiteral("Zeit"))->value(); }
    QMenu* zeitlimitMenue() const { return Menue(f.get(), QStringLiteral("Zeitlimit")); }

    QWidget* fokus() const
    {
        QWidget* w = QApplication::focusWidget();
        return w && w->window() == f.get() ? w : f.get();
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(fokus(), k, m); }
    void enter() { taste(Qt::Key_Return); }
    void strgEnter() { taste(Qt::Key_Return, Qt::ControlModifier); }
    // Types text as key presses carrying the characters, as a layout delivers them.
    void tippe(const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(fokus(), &druck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(fokus(), &los);
        }
    }
    static void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
    // Through the window, which makes a context menu event of the right
    // press as the desktop does; QTest hands a widget only the mouse event.
    static void rechtsklick(QWidget* w)
    {
        QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          w->mapTo(w->window(), w->rect().center()));
    }
    // A screen reader's action on a control; a press clicks it a moment later.
    static void drueckeFuerBildschirmleser(QWidget* w, const QString& aktion)
    {
        QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(aktion);
        QTest::qWait(0);
        if (auto* k = qobject_cast<QAbstractButton*>(w))
            warteBis([k] { return !k->isDown(); });
    }
    // Only the chosen kinds on, as the options page would leave them.
    void waehle(bool W, bool G, bool P, bool Down = false, bool Up = false, bool Um = false)
    {
        const bool soll[] = {W, G, P, Down, Up, Um};
        for (std::size_t i = 0; i < std::size(soll); ++i)
            if (an(Artnamen[i]) != soll[i])
                klick(knopf(Artnamen[i]));
    }
    // The stopwatch's menu opened with a right click and an entry chosen:
    // 0 for no limit, else the seconds per problem.
    void waehleZeitlimit(int Sekunden)
    {
        rechtsklick(knopf(QStringLiteral("Zeitlimit")));
        for (QAction* a : zeitlimitMenue()->actions())
            if (a->isCheckable() && a->data().toInt() == Sekunden)
                a->trigger();
        zeitlimitMenue()->hide();
    }

    std::string richtig() const { return SchuelerAntwort(*f->Lauf().AktuelleAufgabe()); }
    void antworte(const std::string& s)
    {
        tippe(QString::fromStdString(s));
        enter();
    }
    void richtigeAntwort() { antworte(richtig()); }
    // An answer that no exercise accepts.
    void falscheAntwort() { antworte("0,0001"); }
    // The 400 ms after a wrong answer pass.
    void sperreAbwarten()
    {
        uhr.advance(400);
        f->Sperre().tick();
    }
    // A memory editor changes the count of right answers; the window does not ask.
    void zaehlerVerfaelschen(int Richtig)
    {
        TLaufEingriff::SetzeRichtig(const_cast<TUebungslauf&>(f->Lauf()), Richtig);
    }
    const TAufzeichnung& loesungsweg() { return ansichten[TFormelRolle::Loesungsweg]; }
    const TAufzeichnung& statistik() { return ansichten[TFormelRolle::StatistikLinks]; }
    // The colour of the band along the window's edges, where the frame in the
    // statistics' colour is painted; the window's grey without a frame.
    TRGB rahmenfarbe() const
    {
        const QImage ecke = f->grab(QRect(0, 0, 12, 12)).toImage();
        const QColor c = ecke.pixelColor(static_cast<int>(6 * ecke.devicePixelRatio()),
                                         static_cast<int>(6 * ecke.devicePixelRatio()));
        return {c.red(), c.green(), c.blue()};
    }
    // The whole control shows: it lies inside each of its parents up to the
    // window, none of which cuts it off.
    static bool ganzZuSehen(const QWidget* w)
    {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!p->rect().contains(QRect(w->mapTo(p, QPoint(0, 0)), w->size())))
                return false;
            if (p->isWindow())
                break;
        }
        return true;
    }
    // Waits for the window's own timers, at most a few seconds.
    template <typename F> static bool warteBis(F bedingung)
    {
        for (int i = 0; i < 200 && !bedingung(); ++i)
            QTest::qWait(20);
        return bedingung();
    }
};

} // namespace quotaro::test
