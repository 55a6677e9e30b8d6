#pragma once

#include <QString>

#include <functional>

class QSqlDatabase;
class QSqlQuery;

namespace quotaro {

// Why the class book cannot be used; the desk then works without keeping.
enum class TKlassenbuchFehler { Keiner, TreiberFehlt, NichtSchreibbar, Beschaedigt, NeuereVersion, Verknuepfung };

// The German message for the teacher, naming the file; empty for Keiner.
QString KlassenbuchMeldung(TKlassenbuchFehler Fehler, const QString& Pfad);

// The class book in the desk's data folder:
// $XDG_DATA_HOME/quotaro-lehrer/klassenbuch.sqlite (~/.local/share/… when
// XDG_DATA_HOME is unset), beside the desk's key.
QString StandardKlassenbuchPfad();

// The SQLite file of the class book, its layout versioned by PRAGMA
// user_version and brought up to date by steps that never change once
// shipped. A file that is no SQLite, another program's, a newer version's,
// a link or not writable is never changed: the file reports why and stays
// closed. Each change runs in a transaction of its own.
class TKlassenbuchdatei {
public:
    // The version of the layout this desk writes.
    static constexpr int Version = 2;
    // How long a change waits for a file that another desk holds, in ms.
    static constexpr int Wartezeit = 2000;

    explicit TKlassenbuchdatei(const QString& Pfad);
    ~TKlassenbuchdatei();
    TKlassenbuchdatei(const TKlassenbuchdatei&) = delete;
    TKlassenbuchdatei& operator=(const TKlassenbuchdatei&) = delete;

    bool Offen() const { return FFehler == TKlassenbuchFehler::Keiner; }
    TKlassenbuchFehler Fehler() const { return FFehler; }
    const QString& Pfad() const { return FPfad; }
    QString Meldung() const { return KlassenbuchMeldung(FFehler, FPfad); }

    // The connection, for reading; only while open.
    QSqlDatabase Datenbank() const;

    // Runs Schritte in one transaction. They return false when a query failed
    // (its error is read from the query) and may set Ablehnung to refuse the
    // change; either rolls everything back. Returns the refusal or why the
    // file did not take the change (German, naming the file); empty when it
    // is on disk.
    QString Aendere(const std::function<bool(QSqlQuery&, QString& Ablehnung)>& Schritte);

private:
    void Migriere();

    QString FPfad;
    QString FVerbindung;
    TKlassenbuchFehler FFehler = TKlassenbuchFehler::Keiner;
};

} // namespace quotaro
