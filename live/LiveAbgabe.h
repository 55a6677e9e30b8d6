#pragma once

#include "live/Liveprotokoll.h"
#include "live/Suchziele.h"
#include "live/Zeilenpuffer.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <string>
#include <vector>

class QSslSocket;

namespace quotaro {

class TPultsuche;

// What a live exam starts with.
struct TLiveStart {
    QString Code; // as the trainer shows it
    QString Name;
    QString Login;
    QString Version;
};

// The trainer's side of the live collection: it finds the desk that has the
// exam's code open, connects by TLS only to a desk whose certificate has the
// Pult-Kennung the pupil was given, and sends the start, every answer and
// the end. What the desk has not acknowledged stays queued and is sent again
// on the next connection, after a pause that grows with every failed try;
// so a dropped connection loses nothing.
class TLiveAbgabe : public QObject {
    Q_OBJECT
public:
    enum class TZustand { Bereit, Sendet, Wartet, Fertig, Abgelehnt, FalscherPult, Aufgegeben };

    // Failed tries in a row before the trainer stops until the next answer;
    // the pause between them doubles from ErstePauseMs to LetztePauseMs.
    static constexpr int MaxVersuche = 12;
    static constexpr int ErstePauseMs = 250;
    static constexpr int LetztePauseMs = 16000;
    // A desk that acknowledges nothing for this long is given up on and
    // connected to anew.
    static constexpr int QuittungMs = 10000;

    TLiveAbgabe(const QString& Pultkennung, std::vector<TSuchziel> Ziele, QObject* parent = nullptr);
    ~TLiveAbgabe() override;

    // A new session with a random id; the start is the first message.
    void Beginne(const TLiveStart& Start);
    // Sends the answers it has not sent yet, and the end once the exam has
    // ended: the run's answers in order, as many as are given so far.
    void Gleiche(const std::vector<std::string>& Antworten, bool Beendet);
    // Drops the connection as a lost network would; what is unacknowledged
    // goes again on the next.
    void Unterbrich();

    TZustand Zustand() const { return FZustand; }
    // Messages the desk has not acknowledged yet.
    int Offen() const { return static_cast<int>(FOffen.size()); }
    // For the pupil, in German: whether the desk has the result, or what is
    // still being sent, or why nothing is.
    QString Stand() const;

signals:
    void StandGeaendert();

private:
    void Reihe(TLiveNachricht Nachricht);
    void Verbinde();
    void Gefunden(const QHostAddress& Adresse, quint16 Port);
    void Verschluesselt();
    void Lies();
    void Verloren();
    void Versuche();
    bool KennungPasst();
    void Schreibe(const TLiveNachricht& Nachricht);
    void Setze(TZustand Zustand);

    QString FKennung;
    TPultsuche* FSuche;
    QPointer<QSslSocket> FSocket;
    TZeilenpuffer FPuffer;
    QTimer FPause;
    QTimer FQuittung;
    TLiveNachricht FStart;
    std::deque<TLiveNachricht> FOffen;
    qint64 FFolge = 0;
    int FAntworten = 0; // answers queued so far
    bool FEnde = false;
    int FVersuche = 0;
    TZustand FZustand = TZustand::Bereit;
    QString FGrund;         // the desk's refusal
    QString FFremdeKennung; // the Pult-Kennung of the desk that was not the pupil's
};

} // namespace quotaro
