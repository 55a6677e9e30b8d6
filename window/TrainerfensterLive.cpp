#include "window/Trainerfenster.h"

#include "live/LiveAbgabe.h"
#include "live/Suchziele.h"
#include "platform/Benutzer.h"
#include "window/Pruefungsende.h"
#include "window/Uebungsseite.h"

namespace quotaro {

void TTrainerfenster::BeginneLiveAbgabe(const QString& Kennung)
{
    const std::optional<TCodePruefung>& pruefung = FLauf->CodePruefung();
    if (!pruefung)
        return;
    delete FLive;
    FLive = new TLiveAbgabe(Kennung, Suchziele(), this);
    connect(FLive, &TLiveAbgabe::StandGeaendert, this, &TTrainerfenster::ZeigeLiveStand);
    FLive->Beginne({QString::fromStdString(PruefungscodeText(pruefung->Code)), QString::fromStdString(pruefung->Name),
                    LoginName().value_or(QString()), QString::fromStdString(TUebungslauf::Version())});
}

void TTrainerfenster::MeldeLive()
{
    if (FLive && FLauf->CodePruefung())
        FLive->Gleiche(FLauf->CodePruefung()->Antworten, FLauf->PruefungBeendet());
    ZeigeLiveStand();
}

void TTrainerfenster::ZeigeLiveStand()
{
    // After the last problem the score and what became of the hand-in stand together.
    if (!FLive || !FLauf->PruefungBeendet())
        return;
    FUebung->ZeigePruefungsende(QString::fromStdString(FLauf->PruefungZusammenfassung()) + QStringLiteral(". ")
                                + FLive->Stand());
    // The desk has the whole result: it is handed in, copying or saving is only for the pupil.
    if (FLive->Zustand() == TLiveAbgabe::TZustand::Fertig) {
        FErgebnisAbgegeben = true;
        FUebung->Pruefungsende()->MeldeAbgabe(FLive->Stand());
    }
}

} // namespace quotaro
