/*
 * Builds one class book with a class, an exam and results as pasted texts and live data, then
 * checks what TPruefungsauswertung makes of it. The fixture's constructor fills the book, SetUp()
 * loads the evaluation from it, and the tests read it as table cells, class figures, CSV and PDF.
 * The expected numbers follow from the answers given in that constructor, so a changed answer
 * there can move points, grades, shares and the list of typical mistakes. The tests that change
 * the book call Lade() again before they read the evaluation.
 */
#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"
#include "lehrer/modell/Klassenbuch.h"
#include "lehrer/modell/Pruefungsauswertung.h"
#include "live/LiveSchueler.h"
#include "pruefung/ErgebnisText.h"
#include "tests/common/Klasse.h"
#include "tests/common/PdfWerkzeuge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// Every pupil gets the same problems, so one mistake can be the class's.
TPruefungscode Code()
{
    TPruefungscode c = klasse::Code();
    c.Varianten = false;
    c.Saat = 987654321;
    return c;
}

// A code the teacher never gave the class: a pupil's own, or mistyped.
TPruefungscode FremderCode()
{
    TPruefungscode c = Code();
    c.Saat = 55555;
    return c;
}

QString Codetext(const TPruefungscode& c) { return QString::fromStdString(PruefungscodeText(c)); }

// Builds the result of one pupil's run. The problems are generated again from the code and the
// name, and the right answers counted by the real evaluation, so count and answers agree.
// Antworten needs an entry for each problem; a shorter list would be read past its end.
TErgebnis Ergebnis(const TPruefungscode& c, const QString& Name, const std::vector<std::string>& Antworten, QTime Start)
{
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, Name.toStdString());
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = Name.section(u' ', 0, 0).toLower().toStdString();
    e.Optionen = "WGP";
    e.ZeitlimitAktiv = true;
    e.SekundenProAufgabe = c.Sekunden;
    e.StartZeit = Wandzeit(QDateTime(AlsQDate(c.Tag), Start));
    e.EndZeit = e.StartZeit + std::chrono::minutes(6);
    e.AufgabenGesamt = c.Anzahl;
    for (std::size_t i = 0; i < aufgaben.size(); ++i)
        e.AufgabenRichtig += aufgaben[i].Bewerte(Antworten[i]).Bewertung == LsgRichtig;
    e.Pruefung = TPruefungsangaben{PruefungscodeText(c), Name.toStdString(), Antworten};
    return e;
}

QString AlsText(const TErgebnis& e) { return QString::fromStdString(ErgebnisText(e)); }

// The class 7b and its exam, with what a teacher meets: Anna pasted, one
// typical mistake, one wrong answer the teacher gave half a point; Ben live,
// with the same mistake, and his text sent too; Cem twice, right at first;
// Dora missing, with a result of another code in Anna's mail; Emil's text
// forged; Fritz, who is not in the class.
struct TKlassenarbeit {
    // Declared before the book: members are destroyed in reverse order, so the book goes before
    // the folder that holds its file.
    QTemporaryDir Ordner;
    TKlassenbuch Buch{Ordner.filePath(QStringLiteral("klassenbuch.sqlite"))};
    qint64 Klasse = 0, Pruefung = 0;
    // An empty name is enough here, because the code gives each pupil the same problems.
    TPruefungsaufgaben Aufgaben = ErzeugePruefungsaufgaben(Code(), "");
    std::size_t FehlerAufgabe = 0; // the problem the class's mistake is made on
    TFehler Fehler{};
    // Stays empty if no problem yields a diagnosed mistake; SetUp() then fails the test.
    std::string Fehlantwort;

    // The right answers as a pupil would type them, with those named in Anders put in their place
    // by index from 0.
    std::vector<std::string> Antworten(std::initializer_list<std::pair<std::size_t, std::string>> Anders) const
    {
        std::vector<std::string> a;
        for (const TAufgabeProzent& x : Aufgaben)
            a.push_back(GetippteLoesung(x));
        for (const auto& [i, t] : Anders)
            a[i] = t;
        return a;
    }
    // A problem other than the one with the class's mistake; the remainder wraps from the last to
    // the first, with 8 problems from index 7 to 0.
    std::size_t Andere() const { return (FehlerAufgabe + 1) % Aufgaben.size(); }

    TKlassenarbeit()
    {
        // The first problem with a typical mistake the diagnosis tells.
        for (std::size_t i = 0; i < Aufgaben.size() && Fehlantwort.empty(); ++i)
            for (const TFehlerwert& w : Fehlerwerte(Aufgaben[i])) {
                const std::string einheit = Aufgaben[i].LoesungEinheit();
                const std::string text = Allgemein(w.Wert) + (einheit.empty() ? "" : " " + einheit);
                // The answer is run through the diagnosis and taken only if that names the same
                // mistake the value was made for, since one value could fit another mistake.
                const auto d = Diagnostiziere(Aufgaben[i], text);
                if (d && d->Fehler == w.Fehler) {
                    FehlerAufgabe = i;
                    Fehler = w.Fehler;
                    Fehlantwort = text;
                    // Leaves only the inner loop; the outer one stops because Fehlantwort is no
                    // longer empty.
                    break;
                }
            }
        Klasse = Buch.NeueKlasse(QStringLiteral("7b")).Id;
        Buch.ImportiereSchueler(Klasse, QStringLiteral("Anna Müller\nBen Schulz\nCem Yılmaz\nDora Weiß\nEmil Ng\n"));
        Pruefung =
            Buch.NeuePruefung(Codetext(Code()), QStringLiteral("Klassenarbeit Prozente"), Klasse, IhkSchluessel(true))
                .Id;

        const std::string falsch = "0,0001";
        // Two wrong answers leave Anna 6 of 8; the half point comes at the end of the constructor.
        const QString anna =
            AlsText(Ergebnis(Code(), QStringLiteral("Anna Müller"),
                             Antworten({{FehlerAufgabe, Fehlantwort}, {Andere(), falsch}}), QTime(9, 0, 0)));
        const QString dora = AlsText(
            Ergebnis(FremderCode(), QStringLiteral("Dora Weiß"), std::vector<std::string>(8, falsch), QTime(9, 1, 0)));
        std::vector<std::string> fritz = Antworten({});
        std::fill(fritz.begin() + 4, fritz.end(), falsch);
        const QString fritzText = AlsText(Ergebnis(Code(), QStringLiteral("Fritz Neu"), fritz, QTime(9, 2, 0)));
        // One pasted mail with words around three results; Anna's must stay first, as the
        // correction below looks for position 0 in the first text.
        Buch.FuegeTextHinzu(QStringLiteral("Hallo Frau Weber,\r\nanbei die Ergebnisse.\r\n\r\n") + anna
                            + QStringLiteral("\r\n") + dora + QStringLiteral("\r\n") + fritzText);

        const std::vector<std::string> ben = Antworten({{FehlerAufgabe, Fehlantwort}});
        const TErgebnis emilEcht =
            Ergebnis(Code(), QStringLiteral("Emil Ng"), Antworten({{0, falsch}}), QTime(9, 3, 0));
        // The lines claim 8 right answers while the checksum is made from the genuine lines with
        // 7, so the two do not match.
        TErgebnis emilFalsch = emilEcht;
        emilFalsch.AufgabenRichtig = 8;
        // Cem's flawless attempt at 09:00:30 comes before the one at 11:00 with a mistake. Ben's
        // text carries the same answers as his live data below.
        Buch.FuegeTextHinzu(
            AlsText(Ergebnis(Code(), QStringLiteral("Cem Yılmaz"), Antworten({}), QTime(9, 0, 30)))
            + QStringLiteral("\n")
            + AlsText(Ergebnis(Code(), QStringLiteral("Cem Yılmaz"), Antworten({{FehlerAufgabe, Fehlantwort}}),
                               QTime(11, 0, 0)))
            + QStringLiteral("\n") + AlsText(Ergebnis(Code(), QStringLiteral("Ben Schulz"), ben, QTime(9, 0, 10)))
            + QStringLiteral("\n")
            + QString::fromStdString(ErgebnisZeilen(emilFalsch) + "$checksum=" + Pruefsumme(ErgebnisZeilen(emilEcht))));

        TLiveSchueler s;
        s.Name = QStringLiteral("Ben Schulz");
        s.Schluessel = NormalisierterName("Ben Schulz");
        s.Code = s.Pruefung = Codetext(Code());
        s.Sitzung = QStringLiteral("sitzung-ben");
        s.Login = QStringLiteral("ben.s");
        s.Version = QStringLiteral("2.1");
        s.Stand = TLiveSchueler::TStand::Fertig;
        s.Anzahl = Code().Anzahl;
        // Five seconds before the start in Ben's pasted text, yet both have to be taken as one
        // attempt.
        s.Beginn = QDateTime(QDate(2026, 3, 7), QTime(9, 0, 5));
        // Times count on from the start: 30000 ms for the first answer, 240000 for the eighth, and
        // the end half a second later.
        for (std::size_t i = 0; i < ben.size(); ++i)
            s.Antworten.push_back(
                {QString::fromStdString(ben[i]), i != FehlerAufgabe, qint64{30000} * (static_cast<qint64>(i) + 1)});
        s.EndeMs = qint64{30000} * s.Anzahl + 500;
        Buch.FuegeLiveHinzu(s);

        // Anna's is the first result of the first text.
        const qint64 annasText = Buch.Texte().front().Id;
        // Problems are numbered from 1 here and points given in halves, so 1 means half a point.
        // Anna goes from 6 to 6.5.
        for (const TBuchergebnis& e : Buch.Ergebnisse())
            if (e.Text == annasText && e.Stelle == 0)
                Buch.SetzeKorrektur(e.Id, static_cast<int>(Andere()) + 1, 1, QStringLiteral("Rechenweg richtig"));
    }
};

class Auswertung : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp() keeps the test body from running on a half-filled book.
        // Lade() returns an empty text on success.
        ASSERT_FALSE(Arbeit.Fehlantwort.empty()) << "no problem of the code shows a typical mistake";
        ASSERT_EQ(Werte.Lade(Arbeit.Buch, Arbeit.Pruefung), QString());
    }
    // The row of a name, and which of the rows it is.
    const TAuswertungszeile& Zeile(const QString& Name, TAbgabestand Stand) const
    {
        // The name alone is not enough, as Dora has one row for her missing result and one for the
        // other code. After a failure the first row is returned, only so that there is something
        // to refer to.
        for (const TAuswertungszeile& z : Werte.Zeilen())
            if (z.Name == Name && z.Stand == Stand)
                return z;
        ADD_FAILURE() << Name.toStdString() << " has no such row";
        return Werte.Zeilen().front();
    }

    // Each test gets its own book, so it may change the key or add pupils without touching the
    // others.
    TKlassenarbeit Arbeit;
    TPruefungsauswertung Werte;
};

QStringList Spalte(const TPruefungsauswertung& w, int s)
{
    QStringList werte;
    for (int z = 0; z < w.rowCount(); ++z)
        werte << w.Zelle(z, s);
    return werte;
}

} // namespace

// The roster in its order, then the names not on it, then what came of other
// codes; each pupil with the result that counts.
TEST_F(Auswertung, EachPupilOfTheRosterWithTheResultThatCountsAndTheRestApart)
{
    EXPECT_EQ(Werte.Klassenname(), QStringLiteral("7b"));
    EXPECT_EQ(Werte.Aufgabenzahl(), 8);
    // Column 0 is the name, 1 the state, 2 to 9 the eight problems, 10 the points, 11 the
    // percentage and 12 the grade.
    EXPECT_EQ(Spalte(Werte, 0), (QStringList{"Anna Müller", "Ben Schulz", "Cem Yılmaz", "Dora Weiß", "Emil Ng",
                                             "Fritz Neu", "Dora Weiß"}));
    EXPECT_EQ(Spalte(Werte, 1), (QStringList{"abgegeben", "abgegeben", "zweimal abgegeben", "fehlt", "ungültig",
                                             "nicht in der Klasse", "anderer Code"}));
    // 6 of 8 and half a point: 81,25 %, the lower third of the 2.
    EXPECT_EQ(Spalte(Werte, 10), (QStringList{"6,5 von 8", "7 von 8", "8 von 8", "", "", "4 von 8", ""}));
    // Fritz has figures though he is not in the class, while a missing, forged or foreign result
    // stays blank.
    EXPECT_EQ(Spalte(Werte, 11), (QStringList{"81,3 %", "87,5 %", "100,0 %", "", "", "50,0 %", ""}));
    EXPECT_EQ(Spalte(Werte, 12), (QStringList{"2-", "2", "1+", "", "", "4-", ""}));

    const TAuswertungszeile& ben = Zeile(QStringLiteral("Ben Schulz"), TAbgabestand::Abgegeben);
    EXPECT_EQ(ben.Herkunft, TErgebnisherkunft::LiveEmpfangen) << "live before pasted, his text is the same attempt";
    EXPECT_EQ(ben.Hinweis, QStringLiteral("live empfangen"));
    const TAuswertungszeile& cem = Zeile(QStringLiteral("Cem Yılmaz"), TAbgabestand::Zweimal);
    // The first attempt counts with 8 of 8; the later one appears only in the remark.
    EXPECT_EQ(cem.Hinweis, QStringLiteral("eingefügt; weiterer Versuch (eingefügt): 7 von 8 Punkten"));
    EXPECT_TRUE(
        Zeile(QStringLiteral("Emil Ng"), TAbgabestand::Ungueltig).Hinweis.contains(QStringLiteral("nicht echt")));
    EXPECT_FALSE(Zeile(QStringLiteral("Emil Ng"), TAbgabestand::Ungueltig).Note);
    const TAuswertungszeile& fremd = Zeile(QStringLiteral("Dora Weiß"), TAbgabestand::FremderCode);
    EXPECT_EQ(
        fremd.Hinweis,
        QStringLiteral("eingefügt, Code %1, keine Prüfung einer Klasse im Klassenbuch").arg(Codetext(FremderCode())));
    EXPECT_FALSE(fremd.Note);
    EXPECT_FALSE(Zeile(QStringLiteral("Dora Weiß"), TAbgabestand::Fehlt).Ergebnis);
}

TEST_F(Auswertung, TheTeachersPointsReplaceTheJudgedOnesAndAreMarked)
{
    const TAuswertungszeile& anna = Zeile(QStringLiteral("Anna Müller"), TAbgabestand::Abgegeben);
    ASSERT_EQ(anna.Antworten.size(), 8u);
    const TAusgewerteteAntwort& a = anna.Antworten[Arbeit.Andere()];
    EXPECT_FALSE(a.Richtig);
    EXPECT_EQ(a.BewerteteHalbePunkte, 0);
    EXPECT_EQ(a.HalbePunkte, 1);
    EXPECT_TRUE(a.Geaendert);
    EXPECT_EQ(a.Grund, QStringLiteral("Rechenweg richtig"));
    // Name and state come before the problems, so index 3 sits in column 5 and is headed A4.
    const int spalte = static_cast<int>(Arbeit.Andere()) + 2;
    EXPECT_EQ(Werte.Zelle(0, spalte), QStringLiteral("0,5*"));
    EXPECT_EQ(Werte.data(Werte.index(0, spalte), Qt::ToolTipRole).toString(),
              QStringLiteral("Eingabe: 0,0001\nGeändert von 0 auf 0,5 Punkte: Rechenweg richtig"));
    EXPECT_EQ(Werte.Zelle(0, Werte.Spaltenzahl() - 1),
              QStringLiteral("Aufgabe %1: 0,5 statt 0 Punkte, Rechenweg richtig").arg(Arbeit.Andere() + 1));
    EXPECT_EQ(Werte.headerData(spalte, Qt::Horizontal).toString(), QStringLiteral("A%1").arg(Arbeit.Andere() + 1));
}

// Only the pupils of the roster with a graded result count: Anna, Ben, Cem.
TEST_F(Auswertung, TheClassFiguresCountTheGradedPupilsOfTheRoster)
{
    QStringList spiegel;
    for (const TNotenspiegeleintrag& e : Werte.Notenspiegel())
        spiegel << NotenText(e.Note) + u':' + QString::number(e.Anzahl);
    // Grades nobody has are listed too, with 0; Anna's 2-, Ben's 2 and Cem's 1+ are the three
    // counted.
    EXPECT_EQ(spiegel.join(u' '),
              QStringLiteral("1+:1 1:0 1-:0 2+:0 2:1 2-:1 3+:0 3:0 3-:0 4+:0 4:0 4-:0 5+:0 5:0 5-:0 6:0"));
    // 1 2/3, 2 and 2 1/3.
    EXPECT_EQ(Werte.Durchschnitt(), QStringLiteral("1,7"));
    // With three graded pupils, the shared mistake leaves only Cem right on its problem, and
    // Anna's half point leaves two on hers; the others are 3 of 3.
    for (const TAufgabenanteil& a : Werte.Aufgabenanteile()) {
        SCOPED_TRACE(a.Nummer);
        const auto i = static_cast<std::size_t>(a.Nummer - 1);
        EXPECT_EQ(a.Von, 3);
        // Half a point is not right.
        EXPECT_EQ(a.Richtig, i == Arbeit.FehlerAufgabe ? 1 : i == Arbeit.Andere() ? 2 : 3);
    }

    // The same results on the upper school's points: 12, 13 and 15.
    ASSERT_EQ(Arbeit.Buch.SetzeNotenschluessel(Arbeit.Pruefung, Punkteschluessel()), QString());
    ASSERT_EQ(Werte.Lade(Arbeit.Buch, Arbeit.Pruefung), QString());
    EXPECT_EQ(Spalte(Werte, 12), (QStringList{"12", "13", "15", "", "", "6", ""}));
    // 12, 13 and 15 make 40, and 40 / 3 is 13.3; Fritz's 6 is left out.
    EXPECT_EQ(Werte.Durchschnitt(), QStringLiteral("13,3"));
    EXPECT_EQ(Werte.Notenspiegel().size(), 16u);
}

// Cem made the mistake too, but in his second attempt, which is not graded.
TEST_F(Auswertung, TheTypicalMistakesNameThePupilsWhoMadeThem)
{
    const std::vector<TKlassenfehler> fehler = Werte.Klassenfehler();
    // One entry only: Anna's other wrong answer, 0,0001, is no typical mistake.
    ASSERT_EQ(fehler.size(), 1u);
    const TKlassenfehler& f = fehler[0];
    EXPECT_EQ(f.Fehler, Arbeit.Fehler);
    EXPECT_EQ(f.Namen, (QStringList{"Anna Müller", "Ben Schulz"}));
    EXPECT_EQ(f.Text(), QStringLiteral("2 von 3: %1 (Anna Müller, Ben Schulz)")
                            .arg(QString::fromUtf8(FehlerTitel(Arbeit.Fehler).data(),
                                                   static_cast<qsizetype>(FehlerTitel(Arbeit.Fehler).size()))));
    EXPECT_TRUE(f.Beispiel.startsWith(QStringLiteral("Anna Müller, Aufgabe %1: Du ").arg(Arbeit.FehlerAufgabe + 1)))
        << f.Beispiel.toStdString();
    EXPECT_FALSE(f.Beispiel.contains(u'\\')) << "plain text, not the formula language";
}

TEST_F(Auswertung, TheCsvHasAColumnPerProblemAndTheReasonsLast)
{
    const QByteArray csv = Werte.Csv();
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    QFile golden(QStringLiteral(QUOTARO_LEHRER_DATEN "/auswertung.csv"));
    // With the variable set, the expected file is rewritten from the current output and nothing is
    // compared, so such a run passes whatever the content.
    if (qEnvironmentVariableIsSet("QUOTARO_GOLDEN_UPDATE")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(csv);
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(csv.toStdString(), golden.readAll().toStdString());
}

// What pdftotext reads is every word as it was set, none of its letters lost.
TEST_F(Auswertung, TheReportHoldsEveryPartWithAllItsLetters)
{
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("auswertung.pdf"));
    ASSERT_EQ(Werte.SpeicherePdf(datei), QString());
    const QString text = test::PdfText(datei, 1, 99);
    const TKlassenfehler f = Werte.Klassenfehler().front();
    for (const QString& teil : {
             QStringLiteral("Auswertung: Klassenarbeit Prozente"),
             QStringLiteral("Klasse 7b, 07.03.2026, Code ") + Codetext(Code()),
             QStringLiteral("Notenschlüssel: IHK-Schlüssel mit Tendenzen (jedes Band in Dritteln): 1+ ab 97 1/3 %"),
             QStringLiteral("Notenspiegel"),
             QStringLiteral("Durchschnitt: 1,7"),
             QStringLiteral("Richtig gelöst je Aufgabe"),
             QStringLiteral("Typische Fehler"),
             f.Text(),
             QStringLiteral("Zum Beispiel ") + f.Beispiel,
             QStringLiteral("Schülerinnen und Schüler"),
             QStringLiteral("Fritz Neu nicht in der Klasse"),
             QStringLiteral("geänderte Punkte (*): Aufgabe %1: 0,5 statt 0 Punkte, Rechenweg richtig")
                 .arg(Arbeit.Andere() + 1),
             QStringLiteral("0,5*"),
         })
        EXPECT_TRUE(text.contains(teil.simplified())) << teil.toStdString() << "\nin: " << text.toStdString();
}

// A long roster of long names goes on over pages, none of it cut off, and
// each page of the table starts with its head.
TEST_F(Auswertung, ALongClassContinuesOnNewPages)
{
    QStringList namen;
    // The two letters keep the names apart: Aa to Az for the first 26, then Ba to Bs, so that 45
    // different pupils are added.
    for (int i = 0; i < 45; ++i)
        namen << QStringLiteral("Maximiliane-Charlotte von Hohenstein-Wittgenberg ") + QChar(u'A' + i / 26)
                     + QChar(u'a' + i % 26);
    ASSERT_EQ(Arbeit.Buch.ImportiereSchueler(Arbeit.Klasse, namen.join(u'\n')).Hinzugefuegt, 45);
    ASSERT_EQ(Werte.Lade(Arbeit.Buch, Arbeit.Pruefung), QString());
    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("lang.pdf"));
    ASSERT_EQ(Werte.SpeicherePdf(datei), QString());
    const int seiten = test::PdfSeiten(datei);
    ASSERT_GE(seiten, 3);
    const QString text = test::PdfText(datei, 1, seiten);
    // None of them has a result, so each name must be followed by its state, which also shows that
    // a long name is not cut off.
    for (const QString& name : namen)
        EXPECT_TRUE(text.contains(name + QStringLiteral(" fehlt"))) << name.toStdString();
    EXPECT_TRUE(test::PdfText(datei, seiten, seiten).startsWith(QStringLiteral("Name Stand ")))
        << test::PdfText(datei, seiten, seiten).toStdString();
}

TEST(Pruefungsauswertung, AnExamTheBookDoesNotHaveIsRefused)
{
    const QTemporaryDir ordner;
    TKlassenbuch buch(ordner.filePath(QStringLiteral("klassenbuch.sqlite")));
    TPruefungsauswertung werte;
    // The book is new and has no exam, so the id 7 finds nothing; the message is returned and the
    // table stays empty.
    EXPECT_EQ(werte.Lade(buch, 7), QStringLiteral("Diese Prüfung gibt es im Klassenbuch nicht."));
    EXPECT_EQ(werte.rowCount(), 0);
}
