/*
 * Opens the history of answers on demand, passes answers to it and turns its failures into boxes.
 * Verlauf() is the gate: it drops a history that is no longer open, so a pointer fetched earlier
 * may dangle after another call. NachVersuch follows an attempt to write and keeps the FNachholen
 * timer running only while answers wait.
 */
#include "window/Verlaufsanschluss.h"

#include "platform/MessageBox.h"
#include "verlauf/Verlauf.h"

#include <QTimer>
#include <QWidget>

namespace quotaro {

TVerlaufsanschluss::TVerlaufsanschluss(QWidget* Fenster)
    : QObject(Fenster),
      FFenster(Fenster),
      FNachholen(new QTimer(this))
{
    FNachholen->setInterval(2000);
    connect(FNachholen, &QTimer::timeout, this, [this] {
        // The write comes first, so that NachVersuch judges what still waits afterwards and
        // notices a history the write has closed.
        if (FVerlauf)
            FVerlauf->SchreibeWartende();
        NachVersuch();
    });
}

// Defined here because destroying the unique_ptr needs the complete TVerlauf, which the header
// only declares.
TVerlaufsanschluss::~TVerlaufsanschluss() = default;

TVerlauf* TVerlaufsanschluss::Verlauf()
{
    if (!FGeoeffnet) {
        // Stays true after a failure, so later calls return nullptr without opening the file or
        // showing the box again.
        FGeoeffnet = true;
        FVerlauf = std::make_unique<TVerlauf>(StandardVerlaufPfad());
    }
    if (FVerlauf && !FVerlauf->Offen()) {
        // Closed before the box, so that nothing asks again while it is open.
        const QString meldung =
            VerlaufMeldung(FVerlauf->Fehler(), FVerlauf->Pfad()) + VerlorenMeldung(FVerlauf->Verloren());
        // The message has to be complete by now, as it is built from the object destroyed here.
        FVerlauf.reset();
        FNachholen->stop();
        Meldung(FFenster, meldung, QStringLiteral("Lernverlauf"), TBoxIcon::Warnung);
    }
    return FVerlauf.get();
}

void TVerlaufsanschluss::NachVersuch()
{
    TVerlauf* verlauf = Verlauf();
    if (!verlauf || verlauf->Wartende() == 0) {
        FNachholen->stop();
        return;
    }
    // Starting a running timer would reset its interval, and answers arriving faster than every
    // two seconds would keep putting the tick off.
    if (!FNachholen->isActive())
        FNachholen->start();
    if (!FStauGemeldet && verlauf->Stau() != TVerlaufStau::Keiner) {
        // Set before the box opens, since a timer tick during the box can lead back here.
        FStauGemeldet = true;
        Meldung(FFenster, VerlaufMeldung(verlauf->Stau(), verlauf->Pfad()), QStringLiteral("Lernverlauf"),
                TBoxIcon::Information);
    }
}

void TVerlaufsanschluss::Notiere(const TAntwort& Antwort)
{
    TVerlauf* verlauf = Verlauf();
    if (!verlauf)
        return;
    verlauf->Speichere(Antwort);
    NachVersuch();
}

std::optional<std::vector<TAntwort>> TVerlaufsanschluss::Antworten(bool& MitVerlauf)
{
    std::optional<std::vector<TAntwort>> antworten;
    if (TVerlauf* verlauf = Verlauf())
        antworten = verlauf->Antworten();
    // Reading may find the file damaged; then there is no history any more.
    MitVerlauf = Verlauf() != nullptr;
    if (!MitVerlauf)
        return std::vector<TAntwort>();
    if (!antworten) {
        Meldung(FFenster,
                (FVerlauf->Stau() == TVerlaufStau::Voll
                     ? QStringLiteral("Der Datenträger mit dem Lernverlauf ist voll.")
                     : QStringLiteral("Der Lernverlauf ist gerade von einem anderen Programm belegt."))
                    + QStringLiteral("\rVersuche es gleich noch einmal."),
                QStringLiteral("Fortschritt"), TBoxIcon::Information);
        // Told just now: waiting answers need no second box.
        FStauGemeldet = true;
        NachVersuch();
    }
    return antworten;
}

bool TVerlaufsanschluss::ErlaubtSchliessen()
{
    if (!FVerlauf || FVerlauf->Wartende() == 0 || FVerlauf->SchreibeWartende(TVerlauf::Schlusswartezeit))
        return true;
    // The last write may have closed the history; Verlauf() then reports that, and no question is
    // left to ask.
    if (!Verlauf())
        return true;
    return Meldung(FFenster, WartendeFrage(FVerlauf->Wartende(), FVerlauf->Stau()), QStringLiteral("Lernverlauf"),
                   TBoxIcon::Warnung, TBoxKnoepfe::JaNein)
           == TBoxAntwort::Ja;
}

} // namespace quotaro
