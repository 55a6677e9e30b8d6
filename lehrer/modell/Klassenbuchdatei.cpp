#include "lehrer/modell/Klassenbuchdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>
#include <initializer_list>

namespace quotaro {

namespace {

const QString Treiber = QStringLiteral("QSQLITE");

// The statements that bring the layout from version i to i + 1, in order.
// Times are ISO 8601 with milliseconds and the local offset.
const std::initializer_list<std::initializer_list<const char*>> Migrationen = {
    {
        "CREATE TABLE klassen ("
        " id INTEGER PRIMARY KEY,"
        " name TEXT NOT NULL,"
        " schluessel TEXT NOT NULL UNIQUE)", // the name case-folded: "7B" is "7b"
        "CREATE TABLE schueler ("
        " id INTEGER PRIMARY KEY,"
        " klasse INTEGER NOT NULL REFERENCES klassen(id),"
        " name TEXT NOT NULL,"
        " schluessel TEXT NOT NULL," // NormalisierterName
        " UNIQUE (klasse, schluessel))",
        "CREATE TABLE pruefungen ("
        " id INTEGER PRIMARY KEY,"
        " code TEXT NOT NULL UNIQUE," // as written on the board
        " titel TEXT NOT NULL,"
        " klasse INTEGER REFERENCES klassen(id),"
        " tag TEXT NOT NULL," // the code's day, yyyy-MM-dd
        " note1 INTEGER NOT NULL, note2 INTEGER NOT NULL, note3 INTEGER NOT NULL,"
        " note4 INTEGER NOT NULL, note5 INTEGER NOT NULL," // the grade key's thresholds in percent
        " angelegt TEXT NOT NULL)",
        "CREATE TABLE texte ("
        " id INTEGER PRIMARY KEY,"
        " text TEXT NOT NULL," // verbatim
        " hinzugefuegt TEXT NOT NULL)",
        "CREATE TABLE ergebnisse ("
        " id INTEGER PRIMARY KEY,"
        " pruefung INTEGER REFERENCES pruefungen(id),"
        " herkunft TEXT NOT NULL," // "eingefügt" or "live empfangen"
        " hinzugefuegt TEXT NOT NULL,"
        " text INTEGER REFERENCES texte(id)," // a pasted result's text
        " stelle INTEGER NOT NULL,"           // and its place among the results found there
        " name TEXT, login TEXT, code TEXT, version TEXT, anzahl INTEGER," // a live record
        " sitzung TEXT UNIQUE, beginn TEXT, ende TEXT)",
        "CREATE TABLE live_antworten ("
        " ergebnis INTEGER NOT NULL REFERENCES ergebnisse(id),"
        " nummer INTEGER NOT NULL," // from 1
        " text TEXT NOT NULL,"
        " richtig INTEGER NOT NULL,"
        " nach_ms INTEGER NOT NULL," // the desk's monotonic time since the start
        " PRIMARY KEY (ergebnis, nummer))",
        "CREATE TABLE korrekturen ("
        " ergebnis INTEGER NOT NULL REFERENCES ergebnisse(id),"
        " nummer INTEGER NOT NULL,"
        " halbe_punkte INTEGER NOT NULL,"
        " grund TEXT NOT NULL,"
        " zeit TEXT NOT NULL,"
        " PRIMARY KEY (ergebnis, nummer))",
    },
    {
        // A key of any kind: its scale, its tendencies and as many thresholds
        // as the scale has, in the place of the five fixed ones.
        "ALTER TABLE pruefungen ADD COLUMN notenart TEXT NOT NULL DEFAULT 'noten'", // "noten", "ihk", "punkte"
        "ALTER TABLE pruefungen ADD COLUMN tendenzen INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE pruefungen ADD COLUMN schwellen TEXT NOT NULL DEFAULT ''", // in percent, best first: "92 81 67"
        "UPDATE pruefungen SET schwellen = note1 || ' ' || note2 || ' ' || note3 || ' ' || note4 || ' ' || note5",
        "ALTER TABLE pruefungen DROP COLUMN note1",
        "ALTER TABLE pruefungen DROP COLUMN note2",
        "ALTER TABLE pruefungen DROP COLUMN note3",
        "ALTER TABLE pruefungen DROP COLUMN note4",
        "ALTER TABLE pruefungen DROP COLUMN note5",
    },
};

// For each version, each table with the columns it has, to tell its own
// layout from another program's that happens to carry a version.
const std::initializer_list<std::initializer_list<const char*>> Pruefabfragen = {
    {
        "SELECT id, name, schluessel FROM klassen",
        "SELECT id, klasse, name, schluessel FROM schueler",
        "SELECT id, code, titel, klasse, tag, note1, note2, note3, note4, note5, angelegt FROM pruefungen",
        "SELECT id, text, hinzugefuegt FROM texte",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one statement in two literals
        "SELECT id, pruefung, herkunft, hinzugefuegt, text, stelle, name, login, code, version, anzahl, sitzung, "
        "beginn, ende FROM ergebnisse",
        "SELECT ergebnis, nummer, text, richtig, nach_ms FROM live_antworten",
        "SELECT ergebnis, nummer, halbe_punkte, grund, zeit FROM korrekturen",
    },
    {
        "SELECT id, name, schluessel FROM klassen",
        "SELECT id, klasse, name, schluessel FROM schueler",
        "SELECT id, code, titel, klasse, tag, notenart, tendenzen, schwellen, angelegt FROM pruefungen",
        "SELECT id, text, hinzugefuegt FROM texte",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one statement in two literals
        "SELECT id, pruefung, herkunft, hinzugefuegt, text, stelle, name, login, code, version, anzahl, sitzung, "
        "beginn, ende FROM ergebnisse",
        "SELECT ergebnis, nummer, text, richtig, nach_ms FROM live_antworten",
        "SELECT ergebnis, nummer, halbe_punkte, grund, zeit FROM korrekturen",
    },
};

std::atomic<int> Verbindungszahl{0};

// SQLite's primary result code of a failure, -1 when there is none.
int Ergebniscode(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool Belegt(const QSqlError& e)
{
    const int c = Ergebniscode(e);
    return c == 5 || c == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

bool NichtSchreibbar(const QSqlError& e)
{
    switch (Ergebniscode(e)) {
    case -1:
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 10: // SQLITE_IOERR
    case 14: // SQLITE_CANTOPEN
    case 23: // SQLITE_AUTH
        return true;
    default:
        return false;
    }
}

TKlassenbuchFehler FehlerVon(const QSqlError& e)
{
    return NichtSchreibbar(e) || Belegt(e) ? TKlassenbuchFehler::NichtSchreibbar : TKlassenbuchFehler::Beschaedigt;
}

QString Dateiname(const QString& Pfad)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(Pfad) + QStringLiteral("“");
}

} // namespace

QString KlassenbuchMeldung(TKlassenbuchFehler Fehler, const QString& Pfad)
{
    const QString datei = Dateiname(Pfad);
    const QString ohne = QStringLiteral(" Der Pult arbeitet ohne Klassenbuch weiter und behält nichts über das "
                                        "Schließen hinaus.");
    const QString unveraendert = QStringLiteral(" Die Datei bleibt unverändert.");
    switch (Fehler) {
    case TKlassenbuchFehler::Keiner:
        return {};
    case TKlassenbuchFehler::TreiberFehlt:
        return QStringLiteral("Das Klassenbuch kann nicht geöffnet werden: der SQLite-Treiber von Qt fehlt (Paket "
                              "libqt6sql6-sqlite).")
               + ohne;
    case TKlassenbuchFehler::NichtSchreibbar:
        return QStringLiteral("Das Klassenbuch %1 kann nicht geöffnet oder beschrieben werden.").arg(datei) + ohne;
    case TKlassenbuchFehler::Beschaedigt:
        return QStringLiteral("Das Klassenbuch %1 ist beschädigt oder keine Klassenbuchdatei von Quotaro.").arg(datei)
               + ohne + unveraendert;
    case TKlassenbuchFehler::NeuereVersion:
        return QStringLiteral("Das Klassenbuch %1 stammt von einer neueren Version von Quotaro.").arg(datei) + ohne
               + unveraendert;
    case TKlassenbuchFehler::Verknuepfung:
        return QStringLiteral("Das Klassenbuch %1 ist eine Verknüpfung auf eine andere Datei; der Pult folgt ihr "
                              "nicht.")
                   .arg(datei)
               + ohne + unveraendert;
    }
    return {};
}

QString StandardKlassenbuchPfad()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/klassenbuch.sqlite");
}

TKlassenbuchdatei::TKlassenbuchdatei(const QString& Pfad)
    : FPfad(Pfad),
      FVerbindung(QStringLiteral("quotaro-klassenbuch-") + QString::number(++Verbindungszahl))
{
    if (!QSqlDatabase::isDriverAvailable(Treiber)) {
        FFehler = TKlassenbuchFehler::TreiberFehlt;
        return;
    }
    const QFileInfo datei(Pfad);
    if (Pfad.isEmpty() || !QDir().mkpath(datei.absolutePath())) {
        FFehler = TKlassenbuchFehler::NichtSchreibbar;
        return;
    }
    // A link in the file's place would make any file a class book.
    if (datei.isSymLink()) {
        FFehler = TKlassenbuchFehler::Verknuepfung;
        return;
    }
    // SQLite writes its journal next to the file.
    if (!QFileInfo(datei.absolutePath()).isWritable() || (datei.exists() && !datei.isWritable())) {
        FFehler = TKlassenbuchFehler::NichtSchreibbar;
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(Treiber, FVerbindung);
    db.setDatabaseName(Pfad);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(Wartezeit));
    if (!db.open()) {
        FFehler = TKlassenbuchFehler::NichtSchreibbar;
        return;
    }
    Migriere();
    if (!Offen())
        return;
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Pupils' names and grades are for the teacher alone.
    const QFileDevice::Permissions nurBesitzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if ((QFile::permissions(FPfad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != nurBesitzer)
        QFile::setPermissions(FPfad, nurBesitzer);
}

TKlassenbuchdatei::~TKlassenbuchdatei()
{
    if (QSqlDatabase::contains(FVerbindung)) {
        QSqlDatabase::database(FVerbindung, false).close();
        QSqlDatabase::removeDatabase(FVerbindung);
    }
}

QSqlDatabase TKlassenbuchdatei::Datenbank() const { return QSqlDatabase::database(FVerbindung, false); }

void TKlassenbuchdatei::Migriere()
{
    QSqlDatabase db = Datenbank();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        FFehler = FehlerVon(q.lastError());
        return;
    }
    const int version = q.value(0).toInt();
    q.finish();
    if (version > Version) {
        FFehler = TKlassenbuchFehler::NeuereVersion;
        return;
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != u"ok") {
        FFehler = q.lastError().isValid() ? FehlerVon(q.lastError()) : TKlassenbuchFehler::Beschaedigt;
        return;
    }
    q.finish();
    // A file without a version that holds tables is some other program's.
    if (version == 0) {
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
            FFehler = FehlerVon(q.lastError());
            return;
        }
        if (q.value(0).toInt() != 0) {
            FFehler = TKlassenbuchFehler::Beschaedigt;
            return;
        }
        q.finish();
    }
    // The layout of the version found must be this program's before any
    // step changes it.
    const auto eigen = [&] {
        int v = 0;
        for (const auto& abfragen : Pruefabfragen) {
            if (++v != version)
                continue;
            for (const char* abfrage : abfragen)
                if (!q.exec(QString::fromUtf8(abfrage) + QStringLiteral(" LIMIT 0")))
                    return false;
        }
        return true;
    };
    if (version > 0 && !eigen()) {
        FFehler = FehlerVon(q.lastError());
        return;
    }
    int v = 0;
    for (const auto& schritt : Migrationen) {
        if (v++ < version)
            continue;
        const QString fehler = Aendere([&](QSqlQuery& t, QString&) {
            for (const char* anweisung : schritt)
                if (!t.exec(QString::fromUtf8(anweisung)))
                    return false;
            return t.exec(QStringLiteral("PRAGMA user_version = ") + QString::number(v));
        });
        if (!fehler.isEmpty()) {
            FFehler = TKlassenbuchFehler::NichtSchreibbar;
            return;
        }
    }
}

QString TKlassenbuchdatei::Aendere(const std::function<bool(QSqlQuery&, QString& Ablehnung)>& Schritte)
{
    const QSqlDatabase db = Datenbank();
    QSqlQuery q(db);
    // IMMEDIATE takes the file for writing at once, so a second desk on the
    // same file waits here and not halfway through.
    QSqlError fehler;
    QString ablehnung;
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        fehler = q.lastError();
    else {
        if (!Schritte(q, ablehnung))
            fehler = q.lastError();
        q.finish();
        if (!fehler.isValid() && ablehnung.isEmpty() && !q.exec(QStringLiteral("COMMIT")))
            fehler = q.lastError();
        if (fehler.isValid() || !ablehnung.isEmpty())
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    if (!ablehnung.isEmpty())
        return ablehnung;
    if (!fehler.isValid())
        return {};
    const QString datei = Dateiname(FPfad);
    if (Belegt(fehler))
        return QStringLiteral("Das Klassenbuch %1 ist gerade von einem anderen Programm belegt; die Änderung ist "
                              "nicht gespeichert.")
            .arg(datei);
    if (Ergebniscode(fehler) == 13) // SQLITE_FULL
        return QStringLiteral("Der Datenträger mit dem Klassenbuch %1 ist voll; die Änderung ist nicht gespeichert.")
            .arg(datei);
    return QStringLiteral("Das Klassenbuch %1 kann die Änderung nicht speichern (%2).")
        .arg(datei, fehler.databaseText());
}

} // namespace quotaro
