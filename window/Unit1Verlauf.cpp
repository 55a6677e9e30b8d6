/*
 * Connects the window to the stored history of answers and to the progress page that shows it.
 * Verlauf opens the history on first use and is the one way to reach it; it may return null, and
 * every caller has to allow for that. Answers are written by NotiereAntwort and read by
 * ZeigeFortschritt, whose page can start a run of the mistakes.
 */
#include "Unit1.h"

#include "Clock.h"
#include "Fortschrittsseite.h"
#include "MessageBox.h"
#include "Verlauf.h"

#include <QPushButton>
#include <QStackedWidget>

namespace quotaro {

void TForm1::ErzeugeFortschrittsseite()
{
    // Below the three pairs of options, in their grid.
    KnopfFortschritt = new TFortschrittKnopf(TabOptions);
    KnopfFortschritt->setGeometry(50, 486, 377, 65);
    // Has no parent here; addWidget makes the stack its owner.
    TabFortschritt = new TFortschrittsseite;
    PageControl1->addWidget(TabFortschritt);
    connect(KnopfFortschritt, &QAbstractButton::clicked, this, [this] { ZeigeFortschritt(); });
    connect(TabFortschritt->KnopfZurueck, &QPushButton::clicked, this, [this] { ZeigeOptionenseite(); });
    connect(TabFortschritt->KnopfFehlerUeben, &QPushButton::clicked, this, [this] { StarteFehleruebung(); });
}

// The flag stays set after a failure, so the history is not opened a second time and the message
// comes once. A pointer returned earlier is dangling once a later call has dropped the history.
TVerlauf* TForm1::Verlauf()
{
    if (!FVerlaufGeoeffnet) {
        FVerlaufGeoeffnet = true;
        FVerlauf = std::make_unique<TVerlauf>(StandardVerlaufPfad());
    }
    if (FVerlauf && !FVerlauf->Offen()) {
        // Closed before the box, so that nothing asks again while it is open.
        const QString meldung = VerlaufMeldung(FVerlauf->Fehler(), FVerlauf->Pfad());
        FVerlauf.reset();
        Meldung(this, meldung, QStringLiteral("Lernverlauf"), TBoxIcon::Warnung);
    }
    return FVerlauf.get();
}

void TForm1::NotiereAntwort(const std::string& Antwort, const QDateTime& Jetzt)
{
    const TAufgabeProzent* aufgabe = FLauf->AktuelleAufgabe();
    TVerlauf* verlauf = Verlauf();
    if (!aufgabe || !verlauf)
        return;
    // The monotonic clock keeps a change of the system time out of the result. The cast comes
    // before the division, so 12500 ms give 12.5 s and not 12.
    const double sekunden = static_cast<double>(TClock::current().monotonicMs() - FGestelltMs) / 1000;
    // Called for its side effect: if the failed write has closed the history, this drops it and
    // tells the user.
    if (!verlauf->Speichere(AntwortVon(*aufgabe, Antwort, Jetzt, sekunden, FLauf->Fehleruebung())))
        Verlauf();
}

void TForm1::ZeigeFortschritt()
{
    if (FLauf->Zustand() != Optionenzustand)
        return;
    std::vector<TAntwort> antworten;
    if (TVerlauf* verlauf = Verlauf())
        antworten = verlauf->Antworten();
    // Reading may find the file damaged; then there is no history any more.
    const bool mitVerlauf = Verlauf() != nullptr;
    // Null stands for no history, an empty list for one without answers. The pointer leads to a
    // local list and is good only during this call.
    TabFortschritt->Zeige(mitVerlauf ? &antworten : nullptr, TClock::current().now().date());
    PageControl1->setCurrentWidget(TabFortschritt);
}

void TForm1::StarteFehleruebung()
{
    // The run decides whether it can start; on refusal the window stays as it is and the box names
    // the reason.
    if (FLauf->StarteFehleruebung(TabFortschritt->Fehler(), TClock::current().now())) {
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
