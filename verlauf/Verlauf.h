#pragma once

#include "Fehleruebung.h"
#include "UAufgaben.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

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

// What an exercise and its verdict make of an answer.
TAntwort AntwortVon(const TAufgabeProzent& Aufgabe, const std::string& Eingabe, const QDateTime& Zeit, double Sekunden,
                    bool Wiederholung);

// Why the history cannot be used; the trainer then goes on without it.
enum class TVerlaufFehler { Keiner, TreiberFehlt, NichtSchreibbar, Beschaedigt, NeuereVersion };

// The German message for the pupil, naming the file.
QString VerlaufMeldung(TVerlaufFehler Fehler, const QString& Pfad);

// The history file in the user's data folder: $XDG_DATA_HOME/quotaro/verlauf.sqlite
// (~/.local/share/quotaro/ when XDG_DATA_HOME is unset).
QString StandardVerlaufPfad();

// The history of every judged answer in an SQLite file, table `antworten`.
// Each answer is written in a transaction of its own, so a crash or a kill
// right after an answer keeps it. A file that cannot be read or written is
// never changed: the history reports why and stays closed.
class TVerlauf {
public:
    // The version of the table layout, kept in PRAGMA user_version.
    static constexpr int Version = 1;

    // Opens the file, creating it and its folder on first use and bringing
    // an older layout up to date.
    explicit TVerlauf(const QString& Pfad);
    ~TVerlauf();
    TVerlauf(const TVerlauf&) = delete;
    TVerlauf& operator=(const TVerlauf&) = delete;

    bool Offen() const { return FFehler == TVerlaufFehler::Keiner; }
    TVerlaufFehler Fehler() const { return FFehler; }
    const QString& Pfad() const { return FPfad; }

    // False, and closed from then on, when the answer could not be written.
    bool Speichere(const TAntwort& Antwort);
    // Every answer that can be read, oldest first; a row the trainer cannot
    // understand is skipped and stays in the file.
    std::vector<TAntwort> Antworten();

private:
    void Migriere();

    QString FPfad;
    QString FVerbindung; // the name of the Qt SQL connection
    TVerlaufFehler FFehler = TVerlaufFehler::Keiner;
};

} // namespace quotaro
