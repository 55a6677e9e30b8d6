#pragma once

#include "exercises/Aufgabe.h"
#include "lauf/AufgabeImLauf.h"
#include "lauf/Fehleruebung.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <optional>
#include <string>
#include <vector>

class QSqlError;

namespace quotaro {

// One judged answer as the history keeps it.
struct TAntwort {
    QDateTime Zeit; // when it was judged, in local time with its offset
    TLoesungsbewertung Ergebnis = LsgNochNichtBewertet;
    double Sekunden = 0; // from posing to judging
    bool Tipp = false;
    bool Wiederholung = false; // answered in a run that practises mistakes
    TGestellteAufgabe Aufgabe;
    std::string Eingabe; // the trimmed answer line

    TAufgabenartProzent Art() const { return Aufgabe.Vorgabe.Aufgabenart; }
    bool Richtig() const { return Ergebnis == LsgRichtig; }
};

// What a posed exercise and its verdict make of an answer.
TAntwort AntwortVon(const TAufgabeImLauf& Gestellt, const std::string& Eingabe, const QDateTime& Zeit, double Sekunden,
                    bool Wiederholung);

// Why the history cannot be used; the trainer then goes on without it.
enum class TVerlaufFehler { Keiner, TreiberFehlt, NichtSchreibbar, Beschaedigt, NeuereVersion, Verknuepfung };

// Why answers wait in memory while the history stays on: another program
// holds the file, or its disk is full. Both may pass within the session.
enum class TVerlaufStau { Keiner, Belegt, Voll };

// The German message for the pupil, naming the file.
QString VerlaufMeldung(TVerlaufFehler Fehler, const QString& Pfad);
QString VerlaufMeldung(TVerlaufStau Stau, const QString& Pfad);
// What the pupil is told of answers lost when the history closed while they
// waited, after its message; empty for none.
QString VerlorenMeldung(int Verloren);
// The question before the program ends while answers still wait.
QString WartendeFrage(int Wartende, TVerlaufStau Stau);

// The history file in the user's data folder: $XDG_DATA_HOME/quotaro/verlauf.sqlite
// (~/.local/share/quotaro/ when XDG_DATA_HOME is unset).
QString StandardVerlaufPfad();

// The history of every judged answer in an SQLite file, table `antworten`.
// Each answer is written in a transaction of its own, so a crash or a kill
// right after an answer keeps it. A file that cannot be read or written, is
// damaged, another program's or a newer version's, or a link, is never
// changed: the history reports why and stays closed. A file that another
// program holds or a full disk only delays the writing: the answers wait in
// memory, in order, and are written with the next answer or the next try.
// No call waits longer than Wartezeit for the file, so the window never
// freezes.
class TVerlauf {
public:
    // The version of the table layout, kept in PRAGMA user_version.
    static constexpr int Version = 1;
    // How long a call waits for a file that another program holds, in ms:
    // below one frame of the window.
    static constexpr int Wartezeit = 10;
    // How long the last try on closing waits, in ms: the window is gone.
    static constexpr int Schlusswartezeit = 2000;

    // Opens the file, creating it and its folder on first use and bringing
    // an older layout up to date. The file is readable by its owner only.
    explicit TVerlauf(const QString& Pfad);
    // Writes what still waits, if the file lets it within Schlusswartezeit.
    ~TVerlauf();
    TVerlauf(const TVerlauf&) = delete;
    TVerlauf& operator=(const TVerlauf&) = delete;

    bool Offen() const { return FFehler == TVerlaufFehler::Keiner; }
    TVerlaufFehler Fehler() const { return FFehler; }
    // Why answers wait, after the last try.
    TVerlaufStau Stau() const { return FStau; }
    int Wartende() const { return static_cast<int>(FWartend.size()); }
    // Answers that were waiting when the history closed: nowhere to go.
    int Verloren() const { return FVerloren; }
    const QString& Pfad() const { return FPfad; }

    // Writes the answer after those that wait; false, and closed from then
    // on, only when the history cannot be used any more. An answer the file
    // cannot take yet waits (Stau tells why).
    bool Speichere(const TAntwort& Antwort);
    // Tries again to write the answers that wait, waiting for a held file up
    // to Warten ms; true when none waits.
    bool SchreibeWartende(int Warten = Wartezeit);
    // Every answer that can be read, oldest first, those that wait last; a
    // row the trainer cannot understand is skipped and stays in the file.
    // Nothing while the history is closed or another program holds the file.
    std::optional<std::vector<TAntwort>> Antworten();

private:
    // Checks the layout and brings it up to date, once; false while the file
    // is held, or when it cannot be used (then closed).
    bool Bereit();
    void Migriere();
    // Sets Stau for a failure that only delays, or closes the history.
    void Scheitert(const QSqlError& Fehler);
    bool SchreibeEine(const TAntwort& Antwort);

    QString FPfad;
    QString FVerbindung; // the name of the Qt SQL connection
    TVerlaufFehler FFehler = TVerlaufFehler::Keiner;
    TVerlaufStau FStau = TVerlaufStau::Keiner;
    bool FBereit = false;
    std::deque<TAntwort> FWartend;
    int FVerloren = 0;
};

} // namespace quotaro
