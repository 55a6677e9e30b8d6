#pragma once

#include "Clipboard.h"
#include "Clock.h"
#include "Countdown.h"
#include "Datenordner.h"
#include "LaufEingriff.h"
#include "MessageBox.h"
#include "OptionsKnopf.h"
#include "PassOverImage.h"
#include "Pruefungsdialog.h"
#include "Random.h"
#include "SchuelerAntwort.h"
#include "TexScrollBox.h"
#include "UAufgabenProzent.h"
#include "UToggleImage.h"
#include "Unit1.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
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

// The real window on the offscreen platform with a manual clock, recorded
// boxes, clipboard and formula views, a seeded generator and a data folder
// of its own.
class FensterFixture : public ::testing::Test {
protected:
    TDatenordner datenordner;
    TManualClock uhr;
    TFakeBox box;
    TFakeClipboard ablage;
    std::map<TFormelRolle, TAufzeichnung> ansichten;
    std::unique_ptr<TForm1> f;

    void SetUp() override
    {
        TClock::install(&uhr);
        TMessageBox::install(&box);
        TClipboard::install(&ablage);
        baueFenster();
        rnd::seed(20260101);
        f->show();
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    // A new window whose formula views record what they are given.
    void baueFenster()
    {
        f = std::make_unique<TForm1>([this](TTexScrollBox*, TFormelRolle r) -> std::unique_ptr<TFormelAnsicht> {
            return std::make_unique<TAufzeichnendeAnsicht>(ansichten[r]);
        });
    }
    void TearDown() override
    {
        // A refused close must not keep the window: it is destroyed directly.
        f.reset();
        TClipboard::install(nullptr);
        TMessageBox::install(nullptr);
        TClock::install(nullptr);
    }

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
    static void klick(QWidget* w, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(w, b, Qt::NoModifier, w->rect().center());
    }
    static void rechtsklickMenue(QWidget* w)
    {
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, w->rect().center());
        QContextMenuEvent menue(QContextMenuEvent::Mouse, w->rect().center(), w->mapToGlobal(w->rect().center()));
        QApplication::sendEvent(w, &menue);
    }
    // Only the chosen toggles on, as the options page would leave them.
    void waehle(bool W, bool G, bool P, bool Down = false, bool Up = false, bool Um = false)
    {
        const std::pair<TToggleImage*, bool> s[] = {{f->ToggleW, W},       {f->ToggleG, G},   {f->ToggleP, P},
                                                    {f->ToggleDown, Down}, {f->ToggleUp, Up}, {f->ToggleUm, Um}};
        for (auto [t, an] : s)
            if (t->On() != an)
                klick(t);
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
        f->NeueAufgabeCountdown->tick();
    }
    // A memory editor changes the count of right answers; the window does not ask.
    void zaehlerVerfaelschen(int Richtig)
    {
        TLaufEingriff::SetzeRichtig(const_cast<TUebungslauf&>(f->Lauf()), Richtig);
    }
    const TAufzeichnung& loesungsweg() { return ansichten[TFormelRolle::Loesungsweg]; }
    const TAufzeichnung& statistik() { return ansichten[TFormelRolle::StatistikLinks]; }
    TRGB rahmenfarbe() const
    {
        const QColor c = f->RahmenOben->palette().color(QPalette::Window);
        return {c.red(), c.green(), c.blue()};
    }
    // Waits for the window's own timers, at most a few seconds.
    template <typename F> bool warteBis(F bedingung)
    {
        for (int i = 0; i < 200 && !bedingung(); ++i)
            QTest::qWait(20);
        return bedingung();
    }
};

} // namespace quotaro::test
