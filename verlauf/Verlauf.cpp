/*
 * Keeps the pupil's answers in an SQLite file and lets the program go on when the file cannot be
 * used. An answer enters the queue FWartend first and leaves it once its own transaction is
 * committed, so a busy file or a full disk only delays it. Failures are sorted into stalls, held
 * in FStau and cleared at the next attempt, and errors, held in FFehler, which end the writing for
 * good. Opening comes in two parts: the constructor checks the path and connects, and Bereit
 * checks and migrates the content, at once or at a later access.
 */
#include "verlauf/Verlauf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>
#include <functional>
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

// The order is shared: SchreibeEine binds its 13 values in it and AntwortAusZeile reads columns 0
// to 12 by number, so a change here must reach both.
const QString Spalten = QStringLiteral(
    "zeit, art, ergebnis, sekunden, tipp, wiederholung, zaehler, nenner, faktor, einheit, vorlage, aufgabe, eingabe");

// Qt knows connections by name throughout the process, so each TVerlauf needs a name of its own.
std::atomic<int> Verbindungszahl{0};

// What a failure of SQLite means for the history, by its primary result
// code: a file that another program holds or a full disk only delays the
// writing; a file that cannot be written or reached closes the history; every
// other failure means its content is not what it should be.
struct TFolge {
    TVerlaufFehler Fehler = TVerlaufFehler::Keiner;
    TVerlaufStau Stau = TVerlaufStau::Keiner;
};

TFolge FolgeVon(const QSqlError& e)
{
    bool ok = false;
    // SQLite may report an extended code, whose low byte is the primary one: 261, a special case
    // of busy, becomes 5.
    const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return {TVerlaufFehler::NichtSchreibbar};
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return {TVerlaufFehler::Keiner, TVerlaufStau::Belegt};
    case 13: // SQLITE_FULL
        return {TVerlaufFehler::Keiner, TVerlaufStau::Voll};
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 10: // SQLITE_IOERR
    case 14: // SQLITE_CANTOPEN
    case 23: // SQLITE_AUTH
        return {TVerlaufFehler::NichtSchreibbar};
    default:
        return {TVerlaufFehler::Beschaedigt};
    }
}

// Runs Schritte in a transaction of its own. BEGIN, COMMIT and ROLLBACK go
// through queries, whose errors carry SQLite's code (those of
// QSqlDatabase::commit do not): a COMMIT that finds the file held or the disk
// full must only delay, not close. Any failure rolls back; returns it, or an
// invalid error when all was written.
QSqlError Transaktion(const QSqlDatabase& Db, const std::function<bool(QSqlQuery&)>& Schritte)
{
    QSqlQuery q(Db);
    if (!q.exec(QStringLiteral("BEGIN")))
        return q.lastError();
    QSqlError fehler;
    if (!Schritte(q))
        fehler = q.lastError();
    q.finish();
    if (!fehler.isValid() && !q.exec(QStringLiteral("COMMIT")))
        fehler = q.lastError();
    // A COMMIT refused as busy leaves the transaction open, and without the rollback the next
    // BEGIN would fail. It runs in a query of its own and its result is ignored, because the first
    // error is the one to return.
    if (fehler.isValid())
        QSqlQuery(Db).exec(QStringLiteral("ROLLBACK"));
    return fehler;
}

std::optional<TLoesungsbewertung> BewertungVonName(const QString& Name)
{
    const std::string n = Name.toStdString();
    // Tries the values from 0 upward until LoesungsbewertungName answers "?", so the verdicts have
    // to be numbered without gaps; one behind a gap would not be found and its rows would be left
    // out.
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

// Qt writes no offset for a plain local time, so the time is first converted to one with a fixed
// offset and then ends in, say, +02:00.
QString IsoZeit(const QDateTime& t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODateWithMs); }

// Rebuilds an answer from the current row. SQLite does not enforce the declared column types, so
// each number is checked as it is converted; a row with an unusable number, time, kind or verdict
// yields nullopt, and Antworten leaves it out.
std::optional<TAntwort> AntwortAusZeile(const QSqlQuery& q)
{
    TAntwort a;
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

// Gathers the record of one answer from the run. The verdict and the use of the hint are taken
// from Gestellt as they stand, so the call belongs after the judging.
TAntwort AntwortVon(const TAufgabeImLauf& Gestellt, const std::string& Eingabe, const QDateTime& Zeit, double Sekunden,
                    bool Wiederholung)
{
    TAntwort a;
    a.Zeit = Zeit;
    a.Ergebnis = Gestellt.Bewertung;
    a.Sekunden = Sekunden;
    a.Tipp = Gestellt.TippBenutzt;
    a.Wiederholung = Wiederholung;
    a.Aufgabe = {Gestellt.Aufgabe.Vorgabe(), Gestellt.Aufgabe.Aufgabenstellung()};
    a.Eingabe = Eingabe;
    return a;
}

namespace {
// The file on a line of its own, as the messages name it.
QString Dateizeile(const QString& Pfad)
{
    return QStringLiteral("\r„") + QDir::toNativeSeparators(Pfad) + QStringLiteral("“\r");
}
} // namespace

// Words an error that closed the history, with \r as the line break. The empty text after the
// switch serves a value outside the enumeration; as there is no default case, a compiler can warn
// when a new enumerator is not handled.
QString VerlaufMeldung(TVerlaufFehler Fehler, const QString& Pfad)
{
    const QString weiter = QStringLiteral("\rQuotaro läuft ohne Verlauf weiter");
    const QString datei = Dateizeile(Pfad);
    switch (Fehler) {
    case TVerlaufFehler::Keiner:
        return {};
    case TVerlaufFehler::TreiberFehlt:
        return QStringLiteral("Der Lernverlauf kann nicht gespeichert werden:\rder SQLite-Treiber von Qt fehlt "
                              "(Paket libqt6sql6-sqlite).")
               + weiter + QLatin1Char('.');
    case TVerlaufFehler::NichtSchreibbar:
        return QStringLiteral("Der Lernverlauf kann nicht in") + datei
               + QStringLiteral("gespeichert werden. Der Ordner oder die Datei ist nicht beschreibbar.") + weiter
               + QLatin1Char('.');
    case TVerlaufFehler::Beschaedigt:
        return QStringLiteral("Der Lernverlauf in") + datei
               + QStringLiteral("ist beschädigt oder keine Verlaufsdatei von Quotaro.") + weiter
               + QStringLiteral(" und lässt die Datei unverändert.");
    case TVerlaufFehler::NeuereVersion:
        return QStringLiteral("Der Lernverlauf in") + datei
               + QStringLiteral("stammt von einer neueren Version von Quotaro.") + weiter
               + QStringLiteral(" und lässt die Datei unverändert.");
    case TVerlaufFehler::Verknuepfung:
        return QStringLiteral("Der Lernverlauf in") + datei
               + QStringLiteral("ist eine Verknüpfung auf eine andere Datei; Quotaro folgt ihr nicht.") + weiter
               + QStringLiteral(" und lässt die Verknüpfung unverändert.");
    }
    return {};
}

QString VerlaufMeldung(TVerlaufStau Stau, const QString& Pfad)
{
    const QString datei = Dateizeile(Pfad);
    switch (Stau) {
    case TVerlaufStau::Keiner:
        return {};
    case TVerlaufStau::Belegt:
        return QStringLiteral("Der Lernverlauf in") + datei
               + QStringLiteral("ist gerade von einem anderen Programm belegt.\rQuotaro behält deine Antworten und "
                                "speichert sie, sobald die Datei frei ist.");
    case TVerlaufStau::Voll:
        return QStringLiteral("Der Datenträger mit dem Lernverlauf") + datei
               + QStringLiteral("ist voll.\rQuotaro behält deine Antworten und speichert sie, sobald wieder Platz "
                                "ist.");
    }
    return {};
}

// The text begins with a line break, so it can be appended to another message; with nothing lost
// it is empty and changes nothing there.
QString VerlorenMeldung(int Verloren)
{
    if (Verloren <= 0)
        return {};
    return Verloren == 1
               ? QStringLiteral("\rEine Antwort, die noch auf die Datei wartete, ist verloren.")
               : QStringLiteral("\r%1 Antworten, die noch auf die Datei warteten, sind verloren.").arg(Verloren);
}

QString WartendeFrage(int Wartende, TVerlaufStau Stau)
{
    const QString grund = Stau == TVerlaufStau::Voll ? QStringLiteral("der Datenträger ist voll")
                                                     : QStringLiteral("ein anderes Programm belegt die Datei");
    const QString anzahl = Wartende == 1 ? QStringLiteral("Eine Antwort ist noch nicht im Lernverlauf")
                                         : QStringLiteral("%1 Antworten sind noch nicht im Lernverlauf").arg(Wartende);
    return anzahl + QStringLiteral(": ") + grund
           + QStringLiteral(".\rBeim Beenden gehen sie verloren. Trotzdem beenden?");
}

QString StandardVerlaufPfad()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/quotaro/verlauf.sqlite");
}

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
    // A link in the file's place would make any file a history, or create
    // one where it points.
    if (datei.isSymLink()) {
        FFehler = TVerlaufFehler::Verknuepfung;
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
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(Wartezeit));
    if (!db.open()) {
        const TFolge f = FolgeVon(db.lastError());
        // A stall is turned into an error here, because without an open connection no later write
        // could try again.
        FFehler = f.Fehler == TVerlaufFehler::Keiner ? TVerlaufFehler::NichtSchreibbar : f.Fehler;
        return;
    }
    Bereit();
}

TVerlauf::~TVerlauf()
{
    if (!FWartend.empty() && Offen())
        SchreibeWartende(Schlusswartezeit);
    // The early returns of the constructor register no connection. No QSqlDatabase handle may be
    // alive when removeDatabase runs, so the one used for closing is a temporary that ends with
    // its statement; false keeps the lookup from opening the file again.
    if (QSqlDatabase::contains(FVerbindung)) {
        QSqlDatabase::database(FVerbindung, false).close();
        QSqlDatabase::removeDatabase(FVerbindung);
    }
}

void TVerlauf::Scheitert(const QSqlError& Fehler)
{
    const TFolge f = FolgeVon(Fehler);
    if (f.Stau != TVerlaufStau::Keiner)
        FStau = f.Stau;
    else
        FFehler = f.Fehler;
}

// Migrates until it has succeeded once, then answers from FBereit. After a stall FBereit stays
// false and the next call starts over. Permissions are touched only after the content has been
// accepted, so a file refused as foreign keeps its own.
bool TVerlauf::Bereit()
{
    if (!Offen())
        return false;
    if (FBereit)
        return true;
    Migriere();
    if (!Offen() || FStau != TVerlaufStau::Keiner)
        return false;
    FBereit = true;
    // The answers are the pupil's own: a file made by hand or adopted from
    // an older version is closed to others too.
    const QFileDevice::Permissions nurBesitzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Unix reports the rights of the current user beside those of the owner; the User bits are
    // masked out, or a file with the right permissions would not compare equal.
    if ((QFile::permissions(FPfad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != nurBesitzer)
        QFile::setPermissions(FPfad, nurBesitzer);
    return true;
}

void TVerlauf::Migriere()
{
    QSqlDatabase db = QSqlDatabase::database(FVerbindung, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        Scheitert(q.lastError());
        return;
    }
    const int version = q.value(0).toInt();
    q.finish();
    if (version > Version) {
        FFehler = TVerlaufFehler::NeuereVersion;
        return;
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok")) {
        // Two outcomes meet here: the query itself failed, which may be a mere stall, or it ran
        // and reported something other than ok, which is damage.
        if (q.lastError().isValid())
            Scheitert(q.lastError());
        else
            FFehler = TVerlaufFehler::Beschaedigt;
        return;
    }
    q.finish();
    // A file without a version that holds tables is some other program's.
    if (version == 0) {
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
            Scheitert(q.lastError());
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
        // The comparison uses the old v and leaves the step's target version behind: at version 0
        // the first step runs with v = 1, at version 1 it is skipped.
        if (v++ < version)
            continue;
        const QSqlError fehler = Transaktion(db, [&](QSqlQuery& t) {
            for (const char* anweisung : schritt)
                if (!t.exec(QString::fromUtf8(anweisung)))
                    return false;
            // The version is written in the same transaction as the step, so an interruption
            // leaves both or neither, and a finished step is not run twice.
            return t.exec(QStringLiteral("PRAGMA user_version = ") + QString::number(v));
        });
        if (fehler.isValid()) {
            Scheitert(fehler);
            return;
        }
    }
    // The layout must be the one this version writes.
    if (!q.exec(QStringLiteral("SELECT ") + Spalten + QStringLiteral(" FROM antworten LIMIT 0"))) {
        // LIMIT 0 reads no rows but fails on a missing table or column. Only a stall goes to
        // Scheitert, so that it is tried again; other failures count as a wrong layout.
        if (FolgeVon(q.lastError()).Stau != TVerlaufStau::Keiner)
            Scheitert(q.lastError());
        else
            FFehler = TVerlaufFehler::Beschaedigt;
    }
}

// True means that the history is still open, not that the answer is in the file: it may be waiting
// in the queue. On a history already closed the answer is neither queued nor counted in FVerloren.
bool TVerlauf::Speichere(const TAntwort& a)
{
    if (!Offen())
        return false;
    FWartend.push_back(a);
    SchreibeWartende();
    return Offen();
}

bool TVerlauf::SchreibeWartende(int Warten)
{
    const auto warte = [this](int ms) {
        QSqlQuery(QSqlDatabase::database(FVerbindung, false))
            .exec(QStringLiteral("PRAGMA busy_timeout = ") + QString::number(ms));
    };
    // For another waiting time the connection is switched over, the method calls itself without
    // the argument to do the writing, and the usual time is restored if the history is still open.
    if (Warten != Wartezeit && Offen() && !FWartend.empty()) {
        warte(Warten);
        const bool fertig = SchreibeWartende();
        if (Offen())
            warte(Wartezeit);
        return fertig;
    }
    // Has to be cleared before Bereit is asked, which would take a stall left from earlier for a
    // new one.
    FStau = TVerlaufStau::Keiner;
    // Writes the oldest first and removes it only after the commit. If of three answers the second
    // meets a full disk, one is gone from the queue, two stay and the result is false.
    while (!FWartend.empty() && Bereit() && SchreibeEine(FWartend.front()))
        FWartend.pop_front();
    if (!Offen()) {
        FVerloren += static_cast<int>(FWartend.size());
        FWartend.clear();
    }
    return FWartend.empty();
}

bool TVerlauf::SchreibeEine(const TAntwort& a)
{
    const QSqlError fehler = Transaktion(QSqlDatabase::database(FVerbindung, false), [&](QSqlQuery& q) {
        const TProzentVorgabe& v = a.Aufgabe.Vorgabe;
        q.prepare(QStringLiteral("INSERT INTO antworten (") + Spalten
                  + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // One value for each question mark, in the order of Spalten; binding them also keeps
        // quotes in the pupil's text from being read as SQL.
        for (const QVariant& wert :
             {QVariant(IsoZeit(a.Zeit)), QVariant(QString::fromUtf8(AufgabenartName(a.Art()))),
              QVariant(QString::fromUtf8(LoesungsbewertungName(a.Ergebnis))), QVariant(a.Sekunden),
              QVariant(a.Tipp ? 1 : 0), QVariant(a.Wiederholung ? 1 : 0), QVariant(v.Zaehler), QVariant(v.Nenner),
              QVariant(v.Faktor), QVariant(QString::fromStdString(v.Einheit)), QVariant(v.Vorlage),
              QVariant(QString::fromStdString(a.Aufgabe.Aufgabenstellung)),
              QVariant(QString::fromStdString(a.Eingabe))})
            q.addBindValue(wert);
        return q.exec();
    });
    if (!fehler.isValid())
        return true;
    Scheitert(fehler);
    return false;
}

std::optional<std::vector<TAntwort>> TVerlauf::Antworten()
{
    SchreibeWartende();
    // SchreibeWartende does not ask Bereit when the queue is empty, so the layout is ensured here
    // before the query.
    if (!Bereit())
        return std::nullopt;
    std::vector<TAntwort> alle;
    QSqlQuery q(QSqlDatabase::database(FVerbindung, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ") + Spalten + QStringLiteral(" FROM antworten ORDER BY id"))) {
        Scheitert(q.lastError());
        return std::nullopt;
    }
    while (q.next())
        if (std::optional<TAntwort> a = AntwortAusZeile(q))
            alle.push_back(std::move(*a));
    // A read that stopped early met a damaged page, or a file held meanwhile.
    if (q.lastError().isValid()) {
        Scheitert(q.lastError());
        return std::nullopt;
    }
    // Answers still waiting are newer than the stored ones, so appending them keeps the order
    // oldest first that AnteileJeArt and OffeneFehler rely on.
    alle.insert(alle.end(), FWartend.begin(), FWartend.end());
    return alle;
}

} // namespace quotaro
