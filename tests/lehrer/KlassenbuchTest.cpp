#include "lehrer/modell/Klassenbuch.h"
#include "live/LiveSchueler.h"
#include "platform/Zeitzonen.h"
#include "pruefung/ErgebnisPruefung.h"
#include "tests/common/Datenordner.h"
#include "tests/common/Klasse.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

using namespace quotaro;

namespace {

QString Datei(const QTemporaryDir& Ordner) { return Ordner.filePath(QStringLiteral("klassenbuch.sqlite")); }

// Ben's exam as the desk received it live: every answer right but the second.
TLiveSchueler BenLive()
{
    TLiveSchueler s;
    s.Name = QStringLiteral("Ben Schulz");
    s.Schluessel = NormalisierterName("Ben Schulz");
    s.Code = klasse::CodeText();
    s.Pruefung = klasse::CodeText();
    s.Sitzung = QStringLiteral("sitzung-ben");
    s.Login = QStringLiteral("ben.s");
    s.Version = QStringLiteral("2.1");
    s.Stand = TLiveSchueler::TStand::Fertig;
    s.Anzahl = klasse::Code().Anzahl;
    s.Beginn = QDateTime(QDate(2026, 3, 7), QTime(9, 0, 5));
    s.BeginnMs = 1000;
    for (int i = 0; i < s.Anzahl; ++i)
        s.Antworten.push_back({QStringLiteral("Antwort %1").arg(i + 1), i != 1, qint64{30000} * (i + 1)});
    s.EndeMs = s.BeginnMs + qint64{30000} * s.Anzahl + 500;
    return s;
}

// Runs an SQL script on a file of the test's own making.
void Schreibe(const QString& Pfad, const QStringList& Anweisungen)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        db.setDatabaseName(Pfad);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& a : Anweisungen)
            ASSERT_TRUE(q.exec(a)) << a.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
}

QByteArray Inhalt(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The layout of version 1 as it shipped; a file of it must open in every later version.
const QStringList Version1 = {
    QStringLiteral("CREATE TABLE klassen (id INTEGER PRIMARY KEY, name TEXT NOT NULL, schluessel TEXT NOT NULL "
                   "UNIQUE)"),
    QStringLiteral("CREATE TABLE schueler (id INTEGER PRIMARY KEY, klasse INTEGER NOT NULL REFERENCES klassen(id), "
                   "name TEXT NOT NULL, schluessel TEXT NOT NULL, UNIQUE (klasse, schluessel))"),
    QStringLiteral("CREATE TABLE pruefungen (id INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE, titel TEXT NOT NULL, "
                   "klasse INTEGER REFERENCES klassen(id), tag TEXT NOT NULL, note1 INTEGER NOT NULL, note2 INTEGER "
                   "NOT NULL, note3 INTEGER NOT NULL, note4 INTEGER NOT NULL, note5 INTEGER NOT NULL, angelegt TEXT "
                   "NOT NULL)"),
    QStringLiteral("CREATE TABLE texte (id INTEGER PRIMARY KEY, text TEXT NOT NULL, hinzugefuegt TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE ergebnisse (id INTEGER PRIMARY KEY, pruefung INTEGER REFERENCES pruefungen(id), "
                   "herkunft TEXT NOT NULL, hinzugefuegt TEXT NOT NULL, text INTEGER REFERENCES texte(id), stelle "
                   "INTEGER NOT NULL, name TEXT, login TEXT, code TEXT, version TEXT, anzahl INTEGER, sitzung TEXT "
                   "UNIQUE, beginn TEXT, ende TEXT)"),
    QStringLiteral("CREATE TABLE live_antworten (ergebnis INTEGER NOT NULL REFERENCES ergebnisse(id), nummer INTEGER "
                   "NOT NULL, text TEXT NOT NULL, richtig INTEGER NOT NULL, nach_ms INTEGER NOT NULL, PRIMARY KEY "
                   "(ergebnis, nummer))"),
    QStringLiteral("CREATE TABLE korrekturen (ergebnis INTEGER NOT NULL REFERENCES ergebnisse(id), nummer INTEGER NOT "
                   "NULL, halbe_punkte INTEGER NOT NULL, grund TEXT NOT NULL, zeit TEXT NOT NULL, PRIMARY KEY "
                   "(ergebnis, nummer))"),
    QStringLiteral("PRAGMA user_version = 1"),
};

} // namespace

TEST(Klassenbuch, KeepsClassesExamsResultsAndCorrectionsAcrossClosingAndReopening)
{
    const QTemporaryDir ordner;
    const QString text = klasse::Text();
    const QString code = klasse::CodeText();
    qint64 klasse = 0, pruefung = 0, live = 0;
    TNotenschluessel streng;
    streng.Schwellen = {95, 85, 70, 55, 35};
    {
        TKlassenbuch buch(Datei(ordner));
        ASSERT_TRUE(buch.Offen()) << buch.Meldung().toStdString();
        const auto k = buch.NeueKlasse(QStringLiteral(" 7b "));
        ASSERT_TRUE(k.Ok()) << k.Fehler.toStdString();
        klasse = k.Id;
        ASSERT_TRUE(buch.FuegeSchuelerHinzu(klasse, QStringLiteral("Anna  Müller")).Ok());
        const TKlassenbuch::TImport import =
            buch.ImportiereSchueler(klasse, QStringLiteral("Schulz;Ben\nmüller;ANNA\nYılmaz;Cem\n"));
        EXPECT_EQ(import.Hinzugefuegt, 2);
        ASSERT_EQ(import.Abgelehnt.size(), 1u);
        EXPECT_EQ(import.Abgelehnt[0].Zeile, 2);
        EXPECT_EQ(import.Abgelehnt[0].Grund, QStringLiteral("„ANNA müller“ steht schon in der Klasse."));

        const auto p = buch.NeuePruefung(code.toLower(), QStringLiteral("Klassenarbeit Prozente"), klasse, streng);
        ASSERT_TRUE(p.Ok()) << p.Fehler.toStdString();
        pruefung = p.Id;
        ASSERT_TRUE(buch.FuegeTextHinzu(text).Ok());
        const auto l = buch.FuegeLiveHinzu(BenLive());
        ASSERT_TRUE(l.Ok()) << l.Fehler.toStdString();
        live = l.Id;
        EXPECT_EQ(buch.FuegeLiveHinzu(BenLive()).Id, live);
        EXPECT_EQ(buch.SetzeKorrektur(live, 2, 1, QStringLiteral("Rechenweg richtig")), QString());
        EXPECT_EQ(buch.SetzeKorrektur(live, 2, 2, QStringLiteral("  nur Tippfehler ")), QString());
        EXPECT_EQ(buch.SetzeKorrektur(live, 3, 0, QStringLiteral("abgeschrieben")), QString());
        EXPECT_EQ(buch.HebeKorrekturAuf(live, 3), QString());
    }

    TKlassenbuch buch(Datei(ordner));
    ASSERT_TRUE(buch.Offen()) << buch.Meldung().toStdString();
    const std::vector<TKlasse> klassen = buch.Klassen();
    ASSERT_EQ(klassen.size(), 1u);
    EXPECT_EQ(klassen[0].Name, QStringLiteral("7b"));
    QStringList namen;
    for (const TSchuelereintrag& s : klassen[0].Schueler)
        namen << s.Name;
    EXPECT_EQ(namen, (QStringList{"Anna Müller", "Ben Schulz", "Cem Yılmaz"}));

    const std::vector<TPruefungseintrag> pruefungen = buch.Pruefungen();
    ASSERT_EQ(pruefungen.size(), 1u);
    const TPruefungseintrag& p = pruefungen[0];
    EXPECT_EQ(p.Id, pruefung);
    EXPECT_EQ(p.Code, code);
    EXPECT_EQ(p.Titel, QStringLiteral("Klassenarbeit Prozente"));
    EXPECT_EQ(p.Klasse, klasse);
    EXPECT_EQ(p.Tag, QDate(2026, 3, 7));
    EXPECT_EQ(p.Notenschluessel, streng);
    EXPECT_EQ(p.Pruefungscode(), klasse::Code());
    EXPECT_EQ(p.Formfehler(), klasse::Code().Formfehler);

    const std::vector<TEingefuegterText> texte = buch.Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text, text);

    // Each result found in the text is kept at its place, with its exam
    // where it names the code; the practice result has none.
    const std::vector<TGeprueftesErgebnis> geprueft = PruefeErgebnisTexte(text.toStdString(), ZurueckgestellteUhren);
    const std::vector<TBuchergebnis> ergebnisse = buch.Ergebnisse();
    ASSERT_EQ(ergebnisse.size(), geprueft.size() + 1);
    for (std::size_t i = 0; i < geprueft.size(); ++i) {
        SCOPED_TRACE(i);
        const TBuchergebnis& e = ergebnisse[i];
        EXPECT_EQ(e.Herkunft, TErgebnisherkunft::Eingefuegt);
        EXPECT_EQ(e.Text, texte[0].Id);
        EXPECT_EQ(e.Stelle, static_cast<int>(i));
        EXPECT_EQ(e.Pruefung, geprueft[i].pruefung ? std::optional<qint64>(pruefung) : std::nullopt);
        EXPECT_FALSE(e.Live);
        EXPECT_TRUE(e.Hinzugefuegt.isValid());
    }
    EXPECT_FALSE(ergebnisse[2].Pruefung) << "Emil's practice";

    const TBuchergebnis& ben = ergebnisse.back();
    EXPECT_EQ(ben.Id, live);
    EXPECT_EQ(ben.Herkunft, TErgebnisherkunft::LiveEmpfangen);
    EXPECT_EQ(HerkunftText(ben.Herkunft), QStringLiteral("live empfangen"));
    EXPECT_EQ(ben.Pruefung, pruefung);
    ASSERT_TRUE(ben.Live);
    const TLiveSchueler vorbild = BenLive();
    EXPECT_EQ(ben.Live->Name, vorbild.Name);
    EXPECT_EQ(ben.Live->Login, vorbild.Login);
    EXPECT_EQ(ben.Live->Code, vorbild.Code);
    EXPECT_EQ(ben.Live->Sitzung, vorbild.Sitzung);
    EXPECT_EQ(ben.Live->Version, vorbild.Version);
    EXPECT_EQ(ben.Live->Anzahl, vorbild.Anzahl);
    EXPECT_EQ(ben.Live->Beginn, vorbild.Beginn);
    EXPECT_EQ(ben.Live->Ende, vorbild.Beginn.addMSecs(30000 * 8 + 500));
    ASSERT_EQ(ben.Live->Antworten.size(), vorbild.Antworten.size());
    for (std::size_t i = 0; i < vorbild.Antworten.size(); ++i) {
        EXPECT_EQ(ben.Live->Antworten[i].Text, vorbild.Antworten[i].Text);
        EXPECT_EQ(ben.Live->Antworten[i].Richtig, vorbild.Antworten[i].Richtig);
        EXPECT_EQ(ben.Live->Antworten[i].NachMs, vorbild.Antworten[i].NachMs);
    }
    ASSERT_EQ(ben.Korrekturen.size(), 1u);
    EXPECT_EQ(ben.Korrekturen[0].Nummer, 2);
    EXPECT_EQ(ben.Korrekturen[0].HalbePunkte, 2);
    EXPECT_EQ(ben.Korrekturen[0].Grund, QStringLiteral("nur Tippfehler"));
    EXPECT_TRUE(ben.Korrekturen[0].Zeit.isValid());
}

// An exam comes into the book as its code: made at the desk, or with the
// first result of a code the book does not know, titled by its day.
TEST(Klassenbuch, AResultOfAnUnknownCodeMakesItsExam)
{
    const QTemporaryDir ordner;
    TKlassenbuch buch(Datei(ordner));
    ASSERT_TRUE(buch.FuegeLiveHinzu(BenLive()).Ok());
    ASSERT_TRUE(buch.FuegeTextHinzu(klasse::Text()).Ok());
    const std::vector<TPruefungseintrag> pruefungen = buch.Pruefungen();
    ASSERT_EQ(pruefungen.size(), 1u);
    EXPECT_EQ(pruefungen[0].Code, klasse::CodeText());
    EXPECT_EQ(pruefungen[0].Titel, QStringLiteral("Prüfung vom 07.03.2026"));
    EXPECT_FALSE(pruefungen[0].Klasse);
    EXPECT_EQ(pruefungen[0].Notenschluessel, TNotenschluessel{});
}

TEST(Klassenbuch, RefusesWhatItCannotKeepWithAGermanReasonAndChangesNothing)
{
    const QTemporaryDir ordner;
    TKlassenbuch buch(Datei(ordner));
    const qint64 klasse = buch.NeueKlasse(QStringLiteral("7b")).Id;
    ASSERT_TRUE(buch.FuegeSchuelerHinzu(klasse, QStringLiteral("Anna Müller")).Ok());
    const qint64 pruefung = buch.NeuePruefung(klasse::CodeText()).Id;
    const qint64 live = buch.FuegeLiveHinzu(BenLive()).Id;
    ASSERT_GT(pruefung, 0);
    ASSERT_GT(live, 0);
    TNotenschluessel verdreht;
    verdreht.Schwellen = {50, 60, 40, 30, 20};
    TLiveSchueler laeuft = BenLive();
    laeuft.Stand = TLiveSchueler::TStand::Laeuft;
    laeuft.Sitzung = QStringLiteral("andere");

    struct TFall {
        const char* Was;
        std::function<QString()> Aenderung;
        const char* Grund;
    };
    const TFall faelle[] = {
        {"a class without name", [&] { return buch.NeueKlasse(QStringLiteral("  ")).Fehler; }, "Namen"},
        {"a class twice, in another case", [&] { return buch.NeueKlasse(QStringLiteral("7B")).Fehler; },
         "gibt es schon"},
        {"a class name too long", [&] { return buch.NeueKlasse(QString(21, u'x')).Fehler; }, "zu lang"},
        {"a pupil without name", [&] { return buch.FuegeSchuelerHinzu(klasse, QStringLiteral(" ")).Fehler; },
         "Namen eingeben"},
        {"a name NamensFehler refuses",
         [&] { return buch.FuegeSchuelerHinzu(klasse, QStringLiteral("Anna;7b")).Fehler; }, "Zeichen"},
        {"a pupil twice", [&] { return buch.FuegeSchuelerHinzu(klasse, QStringLiteral("anna müller")).Fehler; },
         "steht schon"},
        {"a pupil of no class", [&] { return buch.FuegeSchuelerHinzu(klasse + 7, QStringLiteral("Ben")).Fehler; },
         "gibt es im Klassenbuch nicht"},
        {"an import into no class", [&] { return buch.ImportiereSchueler(klasse + 7, QStringLiteral("Ben")).Fehler; },
         "gibt es im Klassenbuch nicht"},
        {"an exam of no code", [&] { return buch.NeuePruefung(QStringLiteral("ABCD")).Fehler; }, "Prüfungscode"},
        {"an exam twice", [&] { return buch.NeuePruefung(klasse::CodeText()).Fehler; }, "schon im Klassenbuch"},
        {"an exam of no class", [&] { return buch.NeuePruefung(klasse::CodeText(), {}, klasse + 7).Fehler; }, "Klasse"},
        {"a grade key that falls the wrong way", [&] { return buch.SetzeNotenschluessel(pruefung, verdreht); }, "Note"},
        {"a grade key for no exam", [&] { return buch.SetzeNotenschluessel(pruefung + 7, {}); }, "gibt es"},
        {"a text without results", [&] { return buch.FuegeTextHinzu(QStringLiteral("Hallo")).Fehler; },
         "kein Ergebnis"},
        {"a live exam not finished", [&] { return buch.FuegeLiveHinzu(laeuft).Fehler; }, "fertige"},
        {"a correction of no answer", [&] { return buch.SetzeKorrektur(live, 9, 1, QStringLiteral("x")); }, "1 bis 8"},
        {"a correction without a reason", [&] { return buch.SetzeKorrektur(live, 1, 1, QStringLiteral(" ")); },
         "Grund"},
        {"a correction beyond a point", [&] { return buch.SetzeKorrektur(live, 1, 3, QStringLiteral("x")); }, "Punkt"},
        {"a correction of no result", [&] { return buch.SetzeKorrektur(live + 7, 1, 1, QStringLiteral("x")); },
         "gibt es"},
        {"taking back no correction", [&] { return buch.HebeKorrekturAuf(live, 1); }, "keine Punkte"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Was);
        const QString grund = f.Aenderung();
        EXPECT_TRUE(grund.contains(QString::fromUtf8(f.Grund))) << grund.toStdString();
    }
    EXPECT_EQ(buch.Klassen().size(), 1u);
    EXPECT_EQ(buch.Klassen()[0].Schueler.size(), 1u);
    EXPECT_EQ(buch.Pruefungen().size(), 1u);
    EXPECT_EQ(buch.Pruefungen()[0].Notenschluessel, TNotenschluessel{});
    EXPECT_EQ(buch.Texte().size(), 0u);
    EXPECT_EQ(buch.Ergebnisse().size(), 1u);
    EXPECT_TRUE(buch.Ergebnisse()[0].Korrekturen.empty());
}

TEST(Klassenbuch, ImportsAFileInUtf8OrWindows1252AndReportsTheLinesItRefuses)
{
    const QTemporaryDir ordner;
    TKlassenbuch buch(Datei(ordner));
    const qint64 klasse = buch.NeueKlasse(QStringLiteral("7b")).Id;
    const struct {
        const char* Datei;
        QByteArray Inhalt;
    } dateien[] = {
        {"utf8.csv", QByteArray("\xEF\xBB\xBFNachname;Vorname\r\nM\xC3\xBCller;Anna\r\nR2;D2\r\n")},
        {"ansi.csv", QByteArray("Nachname;Vorname\r\nGr\xFC\xDF;J\xF6rg\r\nM\xFCller;Anna\r\n")},
    };
    for (const auto& d : dateien) {
        QFile f(ordner.filePath(QString::fromUtf8(d.Datei)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.Inhalt);
    }
    const TKlassenbuch::TImport utf8 = buch.ImportiereSchuelerdatei(klasse, ordner.filePath("utf8.csv"));
    EXPECT_EQ(utf8.Hinzugefuegt, 1);
    ASSERT_EQ(utf8.Abgelehnt.size(), 1u);
    EXPECT_EQ(utf8.Abgelehnt[0].Zeile, 3);
    const TKlassenbuch::TImport ansi = buch.ImportiereSchuelerdatei(klasse, ordner.filePath("ansi.csv"));
    EXPECT_EQ(ansi.Hinzugefuegt, 1);
    ASSERT_EQ(ansi.Abgelehnt.size(), 1u);
    EXPECT_EQ(ansi.Abgelehnt[0].Zeile, 3);
    EXPECT_TRUE(ansi.Abgelehnt[0].Grund.contains(QStringLiteral("Anna Müller")));
    const std::vector<TKlasse> klassen = buch.Klassen();
    ASSERT_EQ(klassen.size(), 1u);
    QStringList namen;
    for (const TSchuelereintrag& s : klassen[0].Schueler)
        namen << s.Name;
    EXPECT_EQ(namen, (QStringList{"Anna Müller", "Jörg Grüß"}));

    const TKlassenbuch::TImport fehlt = buch.ImportiereSchuelerdatei(klasse, ordner.filePath("fehlt.csv"));
    EXPECT_EQ(fehlt.Fehler, QStringLiteral("fehlt.csv: Die Datei kann nicht gelesen werden."));
}

// A file the desk did not write, or a newer desk did, is reported with its
// name and never changed; the desk then keeps nothing.
TEST(Klassenbuch, ADamagedForeignOrNewerFileIsReportedAndLeftByteForByte)
{
    struct TFall {
        const char* Was;
        std::function<void(const QString&)> Mache;
        TKlassenbuchFehler Fehler;
    };
    const TFall faelle[] = {
        {"no SQLite at all",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("Das ist kein Klassenbuch.\n").repeated(200));
         },
         TKlassenbuchFehler::Beschaedigt},
        {"an SQLite file cut short",
         [](const QString& p) {
             Schreibe(p, Version1);
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             const QByteArray kopf = f.read(100);
             f.resize(0);
             f.write(kopf + QByteArray(700, '\x5a'));
         },
         TKlassenbuchFehler::Beschaedigt},
        {"another program's SQLite",
         [](const QString& p) { Schreibe(p, {QStringLiteral("CREATE TABLE kunden (id INTEGER, name TEXT)")}); },
         TKlassenbuchFehler::Beschaedigt},
        {"another program's SQLite at version 1",
         [](const QString& p) {
             Schreibe(p,
                      {QStringLiteral("CREATE TABLE klassen (id INTEGER)"), QStringLiteral("PRAGMA user_version = 1")});
         },
         TKlassenbuchFehler::Beschaedigt},
        {"another program's SQLite at this version",
         [](const QString& p) {
             Schreibe(p, {QStringLiteral("CREATE TABLE klassen (id INTEGER)"),
                          QStringLiteral("PRAGMA user_version = %1").arg(TKlassenbuchdatei::Version)});
         },
         TKlassenbuchFehler::Beschaedigt},
        {"a newer version's",
         [](const QString& p) {
             QStringList neuer = Version1;
             neuer << QStringLiteral("ALTER TABLE klassen ADD COLUMN schuljahr TEXT")
                   << QStringLiteral("PRAGMA user_version = %1").arg(TKlassenbuchdatei::Version + 1);
             Schreibe(p, neuer);
         },
         TKlassenbuchFehler::NeuereVersion},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Was);
        const QTemporaryDir ordner;
        const QString pfad = Datei(ordner);
        f.Mache(pfad);
        const QByteArray vorher = Inhalt(pfad);
        ASSERT_FALSE(vorher.isEmpty());
        {
            TKlassenbuch buch(pfad);
            EXPECT_FALSE(buch.Offen());
            EXPECT_EQ(buch.Fehler(), f.Fehler);
            EXPECT_TRUE(buch.Meldung().contains(pfad)) << buch.Meldung().toStdString();
            EXPECT_TRUE(buch.Meldung().contains(QStringLiteral("ohne Klassenbuch"))) << buch.Meldung().toStdString();
            EXPECT_TRUE(buch.Meldung().contains(QStringLiteral("unverändert"))) << buch.Meldung().toStdString();
            EXPECT_EQ(buch.NeueKlasse(QStringLiteral("7b")).Fehler, buch.Meldung());
            EXPECT_EQ(buch.FuegeTextHinzu(klasse::Text()).Fehler, buch.Meldung());
            EXPECT_EQ(buch.FuegeLiveHinzu(BenLive()).Fehler, buch.Meldung());
            EXPECT_TRUE(buch.Ergebnisse().empty());
        }
        EXPECT_EQ(Inhalt(pfad), vorher);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("klassenbuch.sqlite")});
    }
}

TEST(Klassenbuch, AFileOfVersion1Opens)
{
    const QTemporaryDir ordner;
    QStringList v1 = Version1;
    v1 << QStringLiteral("INSERT INTO klassen (name, schluessel) VALUES ('7b', '7b')")
       << QStringLiteral("INSERT INTO schueler (klasse, name, schluessel) VALUES (1, 'Anna Müller', 'anna müller')");
    Schreibe(Datei(ordner), v1);
    TKlassenbuch buch(Datei(ordner));
    ASSERT_TRUE(buch.Offen()) << buch.Meldung().toStdString();
    ASSERT_EQ(buch.Klassen().size(), 1u);
    ASSERT_EQ(buch.Klassen()[0].Schueler.size(), 1u);
    EXPECT_EQ(buch.Klassen()[0].Schueler[0].Name, QStringLiteral("Anna Müller"));
    EXPECT_TRUE(buch.FuegeSchuelerHinzu(1, QStringLiteral("Ben Schulz")).Ok());
}

// Version 2 keeps a key of any scale in the place of version 1's five
// thresholds; a file of version 1 keeps each exam's thresholds and grades as before.
TEST(Klassenbuch, AFileOfVersion1KeepsEachExamsKeyInTheNewLayout)
{
    const QTemporaryDir ordner;
    QStringList v1 = Version1;
    v1 << QStringLiteral("INSERT INTO pruefungen (code, titel, tag, note1, note2, note3, note4, note5, angelegt) "
                         "VALUES ('%1', 'Klassenarbeit', '2026-03-07', 95, 85, 70, 55, 35, "
                         "'2026-03-01T08:00:00.000+01:00')")
              .arg(klasse::CodeText());
    Schreibe(Datei(ordner), v1);
    {
        TKlassenbuch buch(Datei(ordner));
        ASSERT_TRUE(buch.Offen()) << buch.Meldung().toStdString();
        const std::vector<TPruefungseintrag> pruefungen = buch.Pruefungen();
        ASSERT_EQ(pruefungen.size(), 1u);
        EXPECT_EQ(pruefungen[0].Notenschluessel, (TNotenschluessel{{95, 85, 70, 55, 35}, TNotenart::Noten, false}));
        EXPECT_EQ(buch.SetzeNotenschluessel(pruefungen[0].Id, IhkSchluessel(true)), QString());
    }
    {
        QSqlDatabase lesen = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lesen"));
        lesen.setDatabaseName(Datei(ordner));
        ASSERT_TRUE(lesen.open());
        QSqlQuery q(lesen);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), TKlassenbuchdatei::Version);
        EXPECT_FALSE(q.exec(QStringLiteral("SELECT note1 FROM pruefungen"))) << "the old columns are gone";
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT notenart, tendenzen, schwellen FROM pruefungen")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ihk"));
        EXPECT_EQ(q.value(1).toInt(), 1);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("92 81 67 50 30"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lesen"));
    TKlassenbuch buch(Datei(ordner));
    ASSERT_TRUE(buch.Offen()) << buch.Meldung().toStdString();
    EXPECT_EQ(buch.Pruefungen()[0].Notenschluessel, IhkSchluessel(true));
}

// Each scale goes into the book and comes back as it was; a key that is none
// is refused.
TEST(Klassenbuch, KeepsAKeyOfEveryScale)
{
    const QTemporaryDir ordner;
    TKlassenbuch buch(Datei(ordner));
    const auto p = buch.NeuePruefung(klasse::CodeText(), {}, {}, Punkteschluessel());
    ASSERT_TRUE(p.Ok()) << p.Fehler.toStdString();
    TNotenschluessel eigene = Punkteschluessel();
    eigene.Schwellen.back() = 15;
    TNotenschluessel geaenderteIhk = IhkSchluessel();
    geaenderteIhk.Schwellen[0] = 90;
    for (const TNotenschluessel& s : {Punkteschluessel(), eigene, IhkSchluessel(false), IhkSchluessel(true),
                                      TNotenschluessel{{90, 80, 60, 45, 20}, TNotenart::Noten, true}}) {
        SCOPED_TRACE(NotenschluesselText(s).toStdString());
        ASSERT_EQ(buch.SetzeNotenschluessel(p.Id, s), QString());
        EXPECT_EQ(TKlassenbuch(Datei(ordner)).Pruefungen()[0].Notenschluessel, s);
    }
    EXPECT_TRUE(buch.SetzeNotenschluessel(p.Id, geaenderteIhk).contains(QStringLiteral("feste Grenzen")));
    EXPECT_EQ(buch.Pruefungen()[0].Notenschluessel, (TNotenschluessel{{90, 80, 60, 45, 20}, TNotenart::Noten, true}));
}

// A new file is made with its folder, in the desk's data folder, and is the teacher's alone.
TEST(Klassenbuch, LivesInTheDesksDataFolderReadableByTheTeacherAlone)
{
    const test::TDatenordner daten;
    QCoreApplication::setApplicationName(QStringLiteral("quotaro-lehrer"));
    EXPECT_EQ(StandardKlassenbuchPfad(), daten.Pfad() + QStringLiteral("/quotaro-lehrer/klassenbuch.sqlite"));
    TKlassenbuch buch;
    ASSERT_TRUE(buch.Offen()) << buch.Meldung().toStdString();
    EXPECT_EQ(QFile::permissions(buch.Pfad()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
