#pragma once

#include "live/LiveSchueler.h"
#include "live/Liveprotokoll.h"
#include "pruefung/Pruefungscode.h"

#include <QObject>
#include <QString>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quotaro {

// What the desk answers a message: the reply to send, if any, and whether
// the connection ends, with the reason for the log.
struct TLiveErwiderung {
    std::optional<TLiveNachricht> Antwort;
    bool Schliessen = false;
    QString Grund;
};

// The desk's live collection of exams, below any network: the codes it has
// open (a main code and its siblings, which pose the same problems with
// more time for one named pupil) and every pupil who started one of them.
// It judges every answer again on the problems regenerated from code and
// name, times everything by the desk's clock (platform/Clock.h), ignores a
// message it already has and allows one attempt per name and exam.
class TLiveSammlung : public QObject {
    Q_OBJECT
public:
    // More pupils than any class has; beyond, a start is refused, so that a
    // flood of starts cannot fill the memory.
    static constexpr int MaxSchueler = 500;

    using QObject::QObject;

    // Opens a code for the collection; why it cannot be (German), or empty.
    QString OeffnePruefung(const TPruefungscode& Code);
    // A code with the open exam's problems and more time per problem, for
    // the one pupil of that name (more of the same time, the same code): its
    // text, or why there is none (German).
    struct TGeschwister {
        QString Code;
        QString Fehler;
    };
    TGeschwister OeffneGeschwistercode(const TPruefungscode& Haupt, int Sekunden, const QString& Name);
    // Whether a trainer asking for this code (its text) is answered.
    bool HatCode(const QString& CodeText) const;
    // The main codes open, in the order they were opened.
    QStringList Pruefungen() const;

    // A trainer's message. A session that starts binds its connection to it
    // (Verbunden); its other messages come in the session's order.
    TLiveErwiderung Nimm(const TLiveNachricht& Nachricht);
    // A connection of the session opened or closed; with none open before
    // the end, its pupil shows "Verbindung verloren".
    void Verbunden(const QString& Sitzung);
    void Getrennt(const QString& Sitzung);

    // Every pupil in the order they started, a refused attempt as a row too.
    const std::deque<TLiveSchueler>& Schueler() const { return FSchueler; }

signals:
    void ZeileKommt(int Zeile);
    void ZeileGekommen();
    void ZeileGeaendert(int Zeile);
    // The pupil of the row handed in the last answer's end: the result is whole.
    void ZeileFertig(int Zeile);

private:
    struct TGeschwistercode {
        TPruefungscode Code;
        QString Text;
        std::vector<std::string> Namen; // normalised
    };
    struct TOffen {
        TPruefungscode Code;
        QString Text;
        std::vector<TGeschwistercode> Geschwister;
    };
    // The exam a code belongs to and, for a sibling, the names it is for.
    struct TFund {
        const TOffen* Pruefung = nullptr;
        const TGeschwistercode* Geschwister = nullptr;
    };
    TFund Finde(const TPruefungscode& Code) const;
    TLiveErwiderung Beginne(const TLiveNachricht& Nachricht);
    TLiveErwiderung Weiter(TLiveSchueler& Schueler, int Zeile, const TLiveNachricht& Nachricht);
    int Zeile(const QString& Sitzung) const;
    void FuegeHinzu(TLiveSchueler Schueler);

    std::vector<TOffen> FOffen;
    std::deque<TLiveSchueler> FSchueler;
};

} // namespace quotaro
