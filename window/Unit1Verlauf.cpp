/*
 * Keeps the pupil's answers in a history, shows them on the progress page and starts a run from
 * the mistakes found there. The history is opened through Verlauf(), which turns a failure into
 * one message and a null pointer from then on. Each answer passes through NotiereAntwort into the
 * history, and NachVerlaufsversuch then decides whether a timer must go on trying to write. That
 * timer is created along with the history, so Verlauf() has to run before anything touches it.
 */
#include "Unit1.h"

#include "Clock.h"
#include "Fortschrittsseite.h"
#include "MessageBox.h"
#include "UAufgabenProzent.h"
#include "Verlauf.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace quotaro {

void TForm1::ErzeugeFortschrittsseite()
{
    // Below the three pairs of options, in their grid.
    KnopfFortschritt = new TFortschrittKnopf(TabOptions);
    KnopfFortschritt->setGeometry(50, 486, 377, 65);
    // Made without a parent; addWidget hands it to PageControl1, which then owns it.
    TabFortschritt = new TFortschrittsseite;
    PageControl1->addWidget(TabFortschritt);
    connect(KnopfFortschritt, &QAbstractButton::clicked, this, [this] { ZeigeFortschritt(); });
    connect(TabFortschritt->KnopfZurueck, &QPushButton::clicked, this, [this] { ZeigeOptionenseite(); });
    connect(TabFortschritt->KnopfFehlerUeben, &QPushButton::clicked, this, [this] { StarteFehleruebung(); });
}

// Call it again after any step that may have closed the history, rather than keep an older
// pointer: the reset here destroys the object.
TVerlauf* TForm1::Verlauf()
{
    if (!FVerlaufGeoeffnet) {
        // Stays true after a failure too, so a history that was dropped is not opened again by
        // this window.
        FVerlaufGeoeffnet = true;
        FVerlauf = std::make_unique<TVerlauf>(StandardVerlaufPfad());
        FVerlaufNachholen = new QTimer(this);
        FVerlaufNachholen->setInterval(2000);
        connect(FVerlaufNachholen, &QTimer::timeout, this, [this] {
            if (FVerlauf)
                FVerlauf->SchreibeWartende();
            NachVerlaufsversuch();
        });
    }
    if (FVerlauf && !FVerlauf->Offen()) {
        // Closed before the box, so that nothing asks again while it is open.
        const QString meldung =
            VerlaufMeldung(FVerlauf->Fehler(), FVerlauf->Pfad()) + VerlorenMeldung(FVerlauf->Verloren());
        FVerlauf.reset();
        FVerlaufNachholen->stop();
        Meldung(this, meldung, QStringLiteral("Lernverlauf"), TBoxIcon::Warnung);
    }
    return FVerlauf.get();
}

void TForm1::NachVerlaufsversuch()
{
    TVerlauf* verlauf = Verlauf();
    if (!verlauf || verlauf->Wartende() == 0) {
        FVerlaufNachholen->stop();
        return;
    }
    // start() on a running timer would begin its 2000 ms anew, so answers given every 1.5 s would
    // put the retry off again and again.
    if (!FVerlaufNachholen->isActive())
        FVerlaufNachholen->start();
    if (!FStauGemeldet && verlauf->Stau() != TVerlaufStau::Keiner) {
        // Set before the box opens, so that a timer tick meanwhile does not bring up a second one.
        FStauGemeldet = true;
        Meldung(this, VerlaufMeldung(verlauf->Stau(), verlauf->Pfad()), QStringLiteral("Lernverlauf"),
                TBoxIcon::Information);
    }
}

bool TForm1::VerlaufErlaubtSchliessen()
{
    // Asks FVerlauf directly, since Verlauf() would open a history just to close the window.
    if (!FVerlauf || FVerlauf->Wartende() == 0 || FVerlauf->SchreibeWartende(TVerlauf::Schlusswartezeit))
        return true;
    // The last try may itself have closed the history; Verlauf() then tells why, and no waiting
    // answers are left to ask about.
    if (!Verlauf())
        return true;
    return Meldung(this, WartendeFrage(FVerlauf->Wartende(), FVerlauf->Stau()), QStringLiteral("Lernverlauf"),
                   TBoxIcon::Warnung, TBoxKnoepfe::JaNein)
           == TBoxAntwort::Ja;
}

// Must run while the answered exercise is still the current one, because both the exercise and
// FGestelltMs are read here.
void TForm1::NotiereAntwort(const std::string& Antwort, const QDateTime& Jetzt)
{
    const TAufgabeProzent* aufgabe = FLauf->AktuelleAufgabe();
    TVerlauf* verlauf = Verlauf();
    if (!aufgabe || !verlauf)
        return;
    // Converted before dividing to keep the fraction: shown at 4000 ms and answered at 12500 ms
    // gives 8.5 s.
    const double sekunden = static_cast<double>(TClock::current().monotonicMs() - FGestelltMs) / 1000;
    verlauf->Speichere(AntwortVon(*aufgabe, Antwort, Jetzt, sekunden, FLauf->Fehleruebung()));
    NachVerlaufsversuch();
}

void TForm1::ZeigeFortschritt()
{
    if (FLauf->Zustand() != Optionenzustand)
        return;
    std::optional<std::vector<TAntwort>> antworten;
    if (TVerlauf* verlauf = Verlauf())
        antworten = verlauf->Antworten();
    // Reading may find the file damaged; then there is no history any more.
    const bool mitVerlauf = Verlauf() != nullptr;
    if (mitVerlauf && !antworten) {
        Meldung(this,
                (FVerlauf->Stau() == TVerlaufStau::Voll
                     ? QStringLiteral("Der Datenträger mit dem Lernverlauf ist voll.")
                     : QStringLiteral("Der Lernverlauf ist gerade von einem anderen Programm belegt."))
                    + QStringLiteral("\rVersuche es gleich noch einmal."),
                QStringLiteral("Fortschritt"), TBoxIcon::Information);
        // Told just now: waiting answers need no second box.
        FStauGemeldet = true;
        NachVerlaufsversuch();
        return;
    }
    // A null pointer stands for no history, an empty list for one without answers. The dereference
    // holds because a history without a result has returned above.
    TabFortschritt->Zeige(mitVerlauf ? &*antworten : nullptr, TClock::current().now().date());
    PageControl1->setCurrentWidget(TabFortschritt);
}

void TForm1::StarteFehleruebung()
{
    // The words come from the history: each text must typeset in the view that shows it.
    const TDarstellbar darstellbar = [this](const TAufgabeProzent& a) {
        // The tip and the solution path share one view, so both are tried there.
        return TexAufgabenstellung->canShow(a.FAufgabenstellung) && TexLoesungsweg->canShow(a.FTipp)
               && TexLoesungsweg->canShow(a.FLoesungsweg);
    };
    if (FLauf->StarteFehleruebung(TabFortschritt->Fehler(), darstellbar, TClock::current().now())) {
        // Told before the first problem, so that its time does not run behind the box.
        const QString hinweis = FLauf->FehleruebungHinweis();
        if (!hinweis.isEmpty())
            Meldung(this, hinweis, QStringLiteral("Fehler üben"), TBoxIcon::Information);
        ZeigeLaufbeginn();
        return;
    }
    Meldung(this,
            FLauf->Pruefungsmodus()
                ? QStringLiteral("Im Prüfungsmodus können keine Fehler geübt werden.")
                : QStringLiteral("Die falsch beantworteten Aufgaben lassen sich nicht noch einmal stellen:\rihre "
                                 "Zahlen im Lernverlauf passen zu keiner Aufgabe von Quotaro."),
            QStringLiteral("Fehler üben"), TBoxIcon::Information);
}

} // namespace quotaro
