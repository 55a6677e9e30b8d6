/*
 * Keeps the judged answers in an SQLite file and reads them back. The constructor checks driver,
 * folder and file, opens a connection under a name of its own and lets Migriere check the content
 * and bring the layout up to date. After that Speichere appends one answer per transaction and
 * Antworten reads the rows back in the order they were written. The methods share FFehler: once
 * one of them sets it, Offen() is false and both reading and writing stop. The caller shows the
 * reason through VerlaufMeldung.
 */
#include "Verlauf.h"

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
const std::initializer_list<std::initializer_list<const char*>> Migrationen = {
    {
        "CREATE TABLE antworten ("
        " id INTEGER PRIMARY KEY,"
        " zeit TEXT NOT NULL,"            // ISO 8601 with milliseconds and the local offset
        " art TEXT NOT NULL,"             // the kind's name, aaFindeW0 ...
        " ergebnis TEXT NOT NULL,"        // the verdict's name, LsgRichtig ...
        " sekunden REAL NOT NULL,"        // from posing to judging
        " tipp INTEGER NOT NULL,"         // 0 or 1
        " wiederholung INTEGER NOT NULL," // 1 in a run that practises mistakes
        " zaehler INTEGER NOT NULL,"      // with nenner the row of the fraction table
        " nenner INTEGER NOT NULL,"
        " faktor REAL NOT NULL,"
        " einheit TEXT NOT NULL,"
        " vorlage INTEGER NOT NULL," // the problem template
        " aufgabe TEXT NOT NULL,"    // the problem as shown, a formula text
        " eingabe TEXT NOT NULL)",   // what the pupil typed
    },
};

// Speichere binds its values in this order and AntwortAusZeile reads them by position, 0 for zeit
// to 12 for eingabe. A change here has to be made in both, and in the number of placeholders.
const QString Spalten = QStringLiteral(
    "zeit, art, ergebnis, sekunden, tipp, wiederholung, zaehler, nenner, faktor, einheit, vorlage, aufgabe, eingabe");

// Makes the connection names unique within the process, since adding a connection under a name in
// use would replace the existing one.
std::atomic<int> Verbindungszahl{0};

// SQLite's primary result codes that mean the file cannot be written or
// reached; every other failure means its content is not what it should be.
TVerlaufFehler FehlerVon(const QSqlError& e)
{
    bool ok = false;
    // The low byte is the primary code; extended codes carry details above it. For example 266 &
    // 0xff = 10, an I/O error.
    const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return TVerlaufFehler::NichtSchreibbar;
    switch (code) {
    case 3:  // SQLITE_PERM
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
    case 8:  // SQLITE_READONLY
    case 10: // SQLITE_IOERR
    case 13: // SQLITE_FULL
    case 14: // SQLITE_CANTOPEN
    case 23: // SQLITE_AUTH
        return TVerlaufFehler::NichtSchreibbar;
    default:
        return TVerlaufFehler::Beschaedigt;
    }
}

// Tries the values from 0 upwards until the name function answers "?", so it finds a verdict only
// if the values before it have names without a gap.
std::optional<TLoesungsbewertung> BewertungVonName(const QString& Name)
{
    const std::string n = Name.toStdString();
    for (int i = 0; i <= 0xff; ++i) {
        const auto b = static_cast<TLoesungsbewertung>(i);
        const std::string_view bn = LoesungsbewertungName(b);
        if (bn == "?")
            break;
        if (bn == n)
            return b;
    }
    return std::nullopt;
}

// Converts to a fixed offset first, because Qt's ISO text of a plain local time carries none. A
// time two hours ahead of UTC then ends in +02:00.
QString IsoZeit(const QDateTime& t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODateWithMs); }

std::optional<TAntwort> AntwortAusZeile(const QSqlQuery& q)
{
    TAntwort a;
    // The offset in the text stays with the value, so its date() is the day where the answer was
    // given, even if the computer's time zone has changed since.
    a.Zeit = QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
    const std::optional<TAufgabenartProzent> art = AufgabenartVonText(q.value(1).toString().toStdString());
    const std::optional<TLoesungsbewertung> ergebnis = BewertungVonName(q.value(2).toString());
    bool ok[6] = {};
    a.Sekunden = q.value(3).toDouble(&ok[0]);
    const int tipp = q.value(4).toInt(&ok[1]);
    const int wiederholung = q.value(5).toInt(&ok[2]);
    TProzentVorgabe& v = a.Aufgabe.Vorgabe;
    v.Zaehler = q.value(6).toInt(&ok[3]);
    v.Nenner = q.value(7).toInt(&ok[4]);
    v.Faktor = q.value(8).toDouble(&ok[5]);
    // An unknown kind or verdict drops just this row; the caller goes on with the next one.
    if (!a.Zeit.isValid() || !art || !IstKonkret(*art) || !ergebnis)
        return std::nullopt;
    for (bool b : ok)
        if (!b)
            return std::nullopt;
    bool vorlageOk = false;
    v.Vorlage = q.value(10).toInt(&vorlageOk);
    if (!vorlageOk)
        return std::nullopt;
    v.Aufgabenart = *art;
    v.Einheit = q.value(9).toString().toStdString();
    a.Ergebnis = *ergebnis;
    a.Tipp = tipp != 0;
    a.Wiederholung = wiederholung != 0;
    a.Aufgabe.Aufgabenstellung = q.value(11).toString().toStdString();
    a.Eingabe = q.value(12).toString().toStdString();
    return a;
}

} // namespace

// Call this after judging: the verdict and the use of the hint are copied from the exercise as it
// stands now.
TAntwort AntwortVon(const TAufgabeProzent& Aufgabe, const std::string& Eingabe, const QDateTime& Zeit, double Sekunden,
                    bool Wiederholung)
{
    TAntwort a;
    a.Zeit = Zeit;
    a.Ergebnis = Aufgabe.FBewertung;
    a.Sekunden = Sekunden;
    a.Tipp = Aufgabe.FTippWurdeBenutzt;
    a.Wiederholung = Wiederholung;
    a.Aufgabe = {Aufgabe.FVorgabe, Aufgabe.Aufgabenstellung()};
    a.Eingabe = Eingabe;
    return a;
}

QString VerlaufMeldung(TVerlaufFehler Fehler, const QString& Pfad)
{
    // Has no full stop, so that a case can end the sentence or go on with the file being left
    // unchanged.
    const QString weiter = QStringLiteral("\rQuotaro läuft ohne Verlauf weiter");
    const QString datei = QStringLiteral("\r„") + QDir::toNativeSeparators(Pfad) + QStringLiteral("“\r");
    switch (Fehler) {
    case TVerlaufFehler::Keiner:
        return {};
    case TVerlaufFehler::TreiberFehlt:
        return QStringLiteral("Der Lernverlauf kann nicht gespeichert werden:\rder SQLite-Treiber von Qt fehlt "
                              "(Paket libqt6sql6-sqlite).")
               + weiter + QLatin1Char('.');
    case TVerlaufFehler::NichtSchreibbar:
        return QStringLiteral("Der Lernverlauf kann nicht in") + datei
               + QStringLiteral("gespeichert werden. Der Ordner oder die Datei ist nicht\rbeschreibbar, oder der "
                                "Datenträger ist voll.")
               + weiter + QLatin1Char('.');
    case TVerlaufFehler::Beschaedigt:
        return QStringLiteral("Der Lernverlauf in") + datei
               + QStringLiteral("ist beschädigt oder keine Verlaufsdatei von Quotaro.") + weiter
               + QStringLiteral(" und lässt die Datei unverändert.");
    case TVerlaufFehler::NeuereVersion:
        return QStringLiteral("Der Lernverlauf in") + datei
               + QStringLiteral("stammt von einer neueren Version von Quotaro.") + weiter
               + QStringLiteral(" und lässt die Datei unverändert.");
    }
    return {};
}

QString StandardVerlaufPfad()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/quotaro/verlauf.sqlite");
}

// Each failure sets FFehler and returns, so the object exists either way and the caller has to ask
// Offen(). The checks before addDatabase leave no connection behind. Whether the file is new must
// be settled before open(), which creates it.
TVerlauf::TVerlauf(const QString& Pfad)
    : FPfad(Pfad),
      FVerbindung(QStringLiteral("quotaro-verlauf-") + QString::number(++Verbindungszahl))
{
    if (!QSqlDatabase::isDriverAvailable(Treiber)) {
        FFehler = TVerlaufFehler::TreiberFehlt;
        return;
    }
    const QFileInfo datei(Pfad);
    if (Pfad.isEmpty() || !QDir().mkpath(datei.absolutePath())) {
        FFehler = TVerlaufFehler::NichtSchreibbar;
        return;
    }
    // SQLite writes its journal next to the file.
    const bool neu = !datei.exists();
    if (!QFileInfo(datei.absolutePath()).isWritable() || (!neu && !datei.isWritable())) {
        FFehler = TVerlaufFehler::NichtSchreibbar;
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(Treiber, FVerbindung);
    db.setDatabaseName(Pfad);
    if (!db.open()) {
        FFehler = FehlerVon(db.lastError());
        return;
    }
    // The answers are personal, so a new file is readable for its owner alone; an existing file
    // keeps its permissions.
    if (neu)
        QFile::setPermissions(Pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Migriere();
}

TVerlauf::~TVerlauf()
{
    if (QSqlDatabase::contains(FVerbindung)) {
        // The temporary handle is gone at the end of this statement, as removeDatabase needs: Qt
        // warns about a connection still in use. The false keeps the lookup from opening the
        // database again.
        QSqlDatabase::database(FVerbindung, false).close();
        QSqlDatabase::removeDatabase(FVerbindung);
    }
}

void TVerlauf::Migriere()
{
    QSqlDatabase db = QSqlDatabase::database(FVerbindung, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        FFehler = FehlerVon(q.lastError());
        return;
    }
    const int version = q.value(0).toInt();
    q.finish();
    // Comes before any write, so a file with a newer layout is left as it is.
    if (version > Version) {
        FFehler = TVerlaufFehler::NeuereVersion;
        return;
    }
    // A sound file answers with the single row "ok". Other text without an SQL error describes
    // damage, hence the separate case below.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok")) {
        FFehler = q.lastError().isValid() ? FehlerVon(q.lastError()) : TVerlaufFehler::Beschaedigt;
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
            FFehler = TVerlaufFehler::Beschaedigt;
            return;
        }
        q.finish();
    }
    int v = 0;
    for (const auto& schritt : Migrationen) {
        // v counts the steps passed and, after the increment, is the version the step leads to.
        // With version 0 the first step runs and stores 1; with version 1 it is skipped. The
        // number of steps therefore has to equal Version.
        if (v++ < version)
            continue;
        if (!db.transaction()) {
            FFehler = FehlerVon(db.lastError());
            return;
        }
        bool ok = true;
        for (const char* anweisung : schritt)
            ok = ok && q.exec(QString::fromUtf8(anweisung));
        // Written in the same transaction as the tables, so after a rollback neither the new
        // layout nor its number remains.
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version = ") + QString::number(v));
        if (!ok) {
            // Taken first, because finish() and rollback() can replace the error.
            const TVerlaufFehler f = FehlerVon(q.lastError());
            q.finish();
            db.rollback();
            FFehler = f;
            return;
        }
        if (!db.commit()) {
            FFehler = FehlerVon(db.lastError());
            return;
        }
    }
    // The layout must be the one this version writes.
    if (!q.exec(QStringLiteral("SELECT ") + Spalten + QStringLiteral(" FROM antworten LIMIT 0")))
        FFehler = TVerlaufFehler::Beschaedigt;
}

bool TVerlauf::Speichere(const TAntwort& a)
{
    if (!Offen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(FVerbindung, false);
    if (!db.transaction()) {
        FFehler = FehlerVon(db.lastError());
        return false;
    }
    QSqlQuery q(db);
    const TProzentVorgabe& v = a.Aufgabe.Vorgabe;
    q.prepare(QStringLiteral("INSERT INTO antworten (") + Spalten
              + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Kind and verdict are stored by name, not by number, so rows stay readable if the enum values
    // shift; renaming one makes its old rows unreadable. The two flags become 1 or 0.
    for (const QVariant& wert :
         {QVariant(IsoZeit(a.Zeit)), QVariant(QString::fromUtf8(AufgabenartName(a.Art()))),
          QVariant(QString::fromUtf8(LoesungsbewertungName(a.Ergebnis))), QVariant(a.Sekunden),
          QVariant(a.Tipp ? 1 : 0), QVariant(a.Wiederholung ? 1 : 0), QVariant(v.Zaehler), QVariant(v.Nenner),
          QVariant(v.Faktor), QVariant(QString::fromStdString(v.Einheit)), QVariant(v.Vorlage),
          QVariant(QString::fromStdString(a.Aufgabe.Aufgabenstellung)), QVariant(QString::fromStdString(a.Eingabe))})
        q.addBindValue(wert);
    const bool ok = q.exec();
    if (!ok) {
        const TVerlaufFehler f = FehlerVon(q.lastError());
        q.finish();
        db.rollback();
        FFehler = f;
        return false;
    }
    if (!db.commit()) {
        FFehler = FehlerVon(db.lastError());
        return false;
    }
    return true;
}

std::vector<TAntwort> TVerlauf::Antworten()
{
    std::vector<TAntwort> alle;
    if (!Offen())
        return alle;
    QSqlQuery q(QSqlDatabase::database(FVerbindung, false));
    q.setForwardOnly(true);
    // The ids rise as rows are added, so this is the order of writing, even if the clock was set
    // back in between.
    if (!q.exec(QStringLiteral("SELECT ") + Spalten + QStringLiteral(" FROM antworten ORDER BY id"))) {
        FFehler = FehlerVon(q.lastError());
        return {};
    }
    while (q.next())
        if (std::optional<TAntwort> a = AntwortAusZeile(q))
            alle.push_back(std::move(*a));
    // A read that stopped early met a damaged page.
    if (q.lastError().isValid()) {
        FFehler = FehlerVon(q.lastError());
        // The rows read so far are dropped, so the caller gets no partial history; Fehler() tells
        // this apart from an empty one.
        return {};
    }
    return alle;
}

} // namespace quotaro
