/*
 * Exercises the teacher's side without a window: the result table, the grade key, exam codes,
 * printed slips and the Moodle exports. Most table tests start from the same five class results,
 * which the fixture pastes in before each test, so row numbers in the expectations refer to that
 * order. Operations that can fail return their message as a string, and an empty string means
 * success. PDFs are checked by turning them back into text with the external program pdftotext.
 * Expected texts are compared in full, so a changed wording or rounding shows up here.
 */
#include "lehrer/modell/Ergebnistabelle.h"
#include "lehrer/modell/MoodleExport.h"
#include "lehrer/modell/Notenschluessel.h"
#include "lehrer/modell/Pruefungsentwurf.h"
#include "moodle/MoodleXml.h"
#include "support/Random.h"
#include "tests/common/Klasse.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quotaro;
using S = TErgebnistabelle::Spalte;

namespace {

// Runs pdftotext on the file and returns what it prints; the last argument "-" sends the text to
// standard output, and -layout keeps columns side by side. A failure comes back as a hint in the
// text itself, so the caller's search fails and prints the reason.
QString Pdftext(const QString& datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started, so the exit code is
    // read only after a real finish.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: install poppler-utils)");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test gets its own table, so rows added or a key changed in one test do not reach the next.
class Klasse : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can count on rows 0 to 4
    // being there.
    void SetUp() override { ASSERT_EQ(Tabelle.FuegeTextHinzu(klasse::Text()), QString()); }
    TErgebnistabelle Tabelle;
};

} // namespace

// Pins every column of the five rows, in the order of the pasted text. The grades follow the
// standard key: 7/8 is 87,5 %, below the 92 % for a 1, so it is a 2. A second attempt under the
// same name is still graded, while a changed text and an exact copy get an empty grade.
TEST_F(Klasse, EachResultIsARowWithItsVerdict)
{
    ASSERT_EQ(Tabelle.Anzahl(), 5);
    ASSERT_EQ(Tabelle.rowCount(), 5);
    // The fields are UTF-8 literals, which is why each comparison goes through QString::fromUtf8.
    struct Zeile {
        const char *name, *benutzer, *pruefung, *start, *dauer, *richtig, *prozent, *note, *status;
    };
    const QString code = klasse::CodeText();
    // In the exam column "code" is a placeholder for the real code text, which is only known at
    // run time and is put in during the comparison.
    const Zeile erwartet[] = {
        {"Anna Müller", "anna.m", "code", "07.03.2026 09:00", "14:05 min", "7/8", "87,5 %", "2",
         "eingefügt: Prüfsumme"},
        {"Ben Schulz", "ben.s", "code", "07.03.2026 09:02", "11:05 min", "8/8", "100,0 %", "",
         "nicht echt: Die Prüfsumme passt nicht zum Text, er wurde verändert."},
        // Practice is no exam: it gets no grade.
        {"", "emil.k", "Übung", "06.03.2026 16:00", "25:30 min", "17/20", "85,0 %", "", "eingefügt: Prüfsumme"},
        {"ANNA MÜLLER", "anna.m", "code", "07.03.2026 10:30", "9:05 min", "8/8", "100,0 %", "1",
         "doppelt: derselbe Name in derselben Prüfung wie Nr. 1"},
        {"Anna Müller", "anna.m", "code", "07.03.2026 09:00", "14:05 min", "7/8", "87,5 %", "",
         "doppelt: derselbe Text wie Nr. 1"},
    };
    // Rows count from 0 in the model but from 1 in the Nr column, and messages such as "wie Nr. 1"
    // use the second count.
    for (int z = 0; z < 5; ++z) {
        SCOPED_TRACE(z + 1);
        const Zeile& e = erwartet[z];
        EXPECT_EQ(Tabelle.Zelle(z, S::Nr), QString::number(z + 1));
        EXPECT_EQ(Tabelle.Zelle(z, S::Name), QString::fromUtf8(e.name));
        EXPECT_EQ(Tabelle.Zelle(z, S::Benutzer), QString::fromUtf8(e.benutzer));
        EXPECT_EQ(Tabelle.Zelle(z, S::Pruefung),
                  QString::fromUtf8(e.pruefung) == "code" ? code : QString::fromUtf8(e.pruefung));
        EXPECT_EQ(Tabelle.Zelle(z, S::Start), QString::fromUtf8(e.start));
        EXPECT_EQ(Tabelle.Zelle(z, S::Dauer), QString::fromUtf8(e.dauer));
        EXPECT_EQ(Tabelle.Zelle(z, S::Richtig), QString::fromUtf8(e.richtig));
        EXPECT_EQ(Tabelle.Zelle(z, S::Prozent), QString::fromUtf8(e.prozent));
        EXPECT_EQ(Tabelle.Zelle(z, S::Note), QString::fromUtf8(e.note));
        EXPECT_EQ(Tabelle.Zelle(z, S::Status), QString::fromUtf8(e.status));
        // A view reads through data(), so it has to give the same text as Zelle().
        EXPECT_EQ(Tabelle.data(Tabelle.index(z, S::Status)).toString(), QString::fromUtf8(e.status));
    }
}

// Eight answers in five seconds: the checksum holds, no pupil did it.
TEST_F(Klasse, AnImpossiblyFastExamIsShownAndNotGraded)
{
    // The fourth argument is the duration in minutes, to which the helper adds five seconds: 14
    // gives Anna's 14:05, and 0 gives the 5 s in the message below.
    ASSERT_EQ(Tabelle.FuegeTextHinzu(QString::fromStdString(
                  ErgebnisText(klasse::Examen(QStringLiteral("Jana Ost"), 8, QTime(9, 0), 0, QStringLiteral("jana"))))),
              QString());
    ASSERT_EQ(Tabelle.Anzahl(), 6);
    // Eight problems at 2 s each would need 16 s. The note on plausibility is added to the
    // checksum verdict and does not replace it.
    EXPECT_EQ(Tabelle.Zelle(5, S::Status),
              QStringLiteral("eingefügt: Prüfsumme, nicht plausibel: 8 Aufgaben in 5 s: weniger als 2 s je Aufgabe."));
    EXPECT_EQ(Tabelle.Zelle(5, S::Note), QString());
}

// A code that gives a form slip half a point: the desk counts and grades the points.
TEST_F(Klasse, AMissingUnitAtHalfAPointIsScoredAsHalf)
{
    // The rules are set before the problems are made and before the code is printed into the
    // result, so both use the same code.
    TPruefungscode c = klasse::Code();
    c.Format = 1;
    c.Saat = 12345;
    c.Formfehler = TFormfehlerPunkte::Halber;
    TErgebnis e = klasse::Examen(QStringLiteral("Jana Ost"), 8, QTime(9, 0), 10, QStringLiteral("jana"));
    // The problems depend on the code and the name together. The name here must match the one put
    // into the result below, or the answers would belong to other problems.
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, "Jana Ost");
    std::vector<std::string> antworten;
    for (const TAufgabeProzent& a : aufgaben)
        antworten.push_back(GetippteLoesung(a));
    // Cuts the first answer at its last space and so drops the unit, as in "12 kg" becoming "12".
    // Without a space the answer would stay whole and the test would lose its point.
    antworten[0] = antworten[0].substr(0, antworten[0].rfind(' '));
    e.Pruefung = TPruefungsangaben{PruefungscodeText(c), "Jana Ost", antworten};
    // Only fully right answers count here; the answer without its unit is not among them.
    e.AufgabenRichtig = 7;
    ASSERT_EQ(Tabelle.FuegeTextHinzu(QString::fromStdString(ErgebnisText(e))), QString());
    ASSERT_EQ(Tabelle.Anzahl(), 6);
    EXPECT_EQ(Tabelle.Zelle(5, S::Status), QStringLiteral("eingefügt: Prüfsumme"));
    // Seven full points and one half give 7,5 of 8, which is 93,75 % and is shown as 93,8 %. That
    // is above 92 %, so the grade is 1.
    EXPECT_EQ(Tabelle.Zelle(5, S::Richtig), QStringLiteral("7,5/8"));
    EXPECT_EQ(Tabelle.Zelle(5, S::Prozent), QStringLiteral("93,8 %"));
    EXPECT_EQ(Tabelle.Zelle(5, S::Note), QStringLiteral("1"));
    EXPECT_EQ(Antwortzeilen(Tabelle.Ergebnis(5))[0].Urteil, QStringLiteral("Formfehler: Einheit fehlt"));
}

// Duplicates are looked for across all texts added so far, not only within one paste.
TEST_F(Klasse, ALaterTextIsCheckedTogetherWithTheEarlierOnes)
{
    // Ben's forged text sent again in a second mail is found as a copy.
    ASSERT_EQ(Tabelle.FuegeTextHinzu(QStringLiteral("Nochmal:\n") + klasse::Gefaelscht()), QString());
    // A copy still gets a row of its own, so the teacher sees that it arrived.
    ASSERT_EQ(Tabelle.Anzahl(), 6);
    // Ben's first text is the second row. The copy is reported as a duplicate and not as changed
    // once more.
    EXPECT_EQ(Tabelle.Zelle(5, S::Status), QStringLiteral("doppelt: derselbe Text wie Nr. 2"));

    // A text without any result adds nothing and says why.
    EXPECT_EQ(Tabelle.FuegeTextHinzu(QStringLiteral("Liebe Klasse, bis morgen!")),
              QStringLiteral("Der Text enthält kein Ergebnis (es fehlt $app=)."));
    // The refused text leaves the six rows as they were.
    EXPECT_EQ(Tabelle.Anzahl(), 6);
    Tabelle.Leere();
    EXPECT_EQ(Tabelle.Anzahl(), 0);
}

// Covers a plain text file, a mail with an encoded body and a path that does not exist, all added
// to the same table.
TEST_F(Klasse, FilesAreReadAndAnUnreadableOneIsNamed)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("ben.txt");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(klasse::AlsText(klasse::Examen("Ben Schulz", 5, QTime(9, 1, 0), 12, "ben.s")).toUtf8());
    // Closing writes out what QFile still buffers; the table opens the file by its path and would
    // otherwise find it incomplete.
    f.close();
    EXPECT_EQ(Tabelle.FuegeDateiHinzu(pfad), QString());
    ASSERT_EQ(Tabelle.Anzahl(), 6);
    EXPECT_EQ(Tabelle.Zelle(5, S::Status), QStringLiteral("eingefügt: Prüfsumme"));
    // Five of eight are 62,5 %, which the standard key puts at 4.
    EXPECT_EQ(Tabelle.Zelle(5, S::Note), QStringLiteral("4"));
    // A saved mail whose program sent the text as base64.
    QFile mail(ordner.filePath("carla.eml"));
    ASSERT_TRUE(mail.open(QIODevice::WriteOnly));
    // Only the body is encoded. The empty line after the headers separates the two, and the
    // transfer encoding header tells the reader to decode before looking for a result.
    mail.write("From: Carla <carla@example.org>\r\nSubject: Ergebnis\r\nMIME-Version: 1.0\r\n"
               "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
               + klasse::AlsText(klasse::Examen("Carla Jäger", 4, QTime(9, 2, 0), 12, "carla.j")).toUtf8().toBase64());
    mail.close();
    EXPECT_EQ(Tabelle.FuegeDateiHinzu(mail.fileName()), QString());
    ASSERT_EQ(Tabelle.Anzahl(), 7);
    EXPECT_EQ(Tabelle.Zelle(6, S::Status), QStringLiteral("eingefügt: Prüfsumme"));
    // The message carries the bare file name and not the whole path, and the failed read adds no
    // row.
    EXPECT_EQ(Tabelle.FuegeDateiHinzu(ordner.filePath("fehlt.txt")),
              QStringLiteral("fehlt.txt: Die Datei kann nicht gelesen werden."));
    EXPECT_EQ(Tabelle.Anzahl(), 7);
}

// A mail in a charset that cannot be read gives a row that accuses nobody
// and is not graded; a file saved as UTF-16 is read like any other.
TEST_F(Klasse, AnUndecodableMailIsUnreadableAndUtf16IsRead)
{
    QTemporaryDir ordner;
    QFile mail(ordner.filePath("carla.eml"));
    ASSERT_TRUE(mail.open(QIODevice::WriteOnly));
    // In Latin-1 the "ä" of Jäger is a single byte that is not valid UTF-8 at this place, so the
    // body really cannot be read without knowing the charset.
    QStringEncoder latin1(QStringEncoder::Latin1);
    mail.write(
        "From: Carla <carla@example.org>\r\nContent-Type: text/plain; charset=x-unknown\r\n\r\n"
        + QByteArray(latin1.encode(klasse::AlsText(klasse::Examen("Carla Jäger", 4, QTime(9, 2, 0), 12, "carla.j")))));
    mail.close();
    // The file itself could be read, so the call succeeds; the trouble with the charset shows in
    // the row's status instead.
    EXPECT_EQ(Tabelle.FuegeDateiHinzu(mail.fileName()), QString());
    ASSERT_EQ(Tabelle.Anzahl(), 6);
    EXPECT_EQ(Tabelle.Zelle(5, S::Status),
              QStringLiteral("nicht lesbar: Der Zeichensatz „x-unknown“ der Mail ist unbekannt. Ob das Ergebnis "
                             "verändert wurde, lässt sich so nicht prüfen."));
    EXPECT_EQ(Tabelle.Zelle(5, S::Note), QString());

    QFile datei(ordner.filePath("ben.txt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The byte order mark at the start identifies the file as UTF-16, since a plain text file has
    // no header that could name its encoding.
    QStringEncoder utf16(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    datei.write(utf16.encode(klasse::AlsText(klasse::Examen("Ben Schulz", 5, QTime(9, 1, 0), 12, "ben.s"))));
    datei.close();
    EXPECT_EQ(Tabelle.FuegeDateiHinzu(datei.fileName()), QString());
    ASSERT_EQ(Tabelle.Anzahl(), 7);
    EXPECT_EQ(Tabelle.Zelle(6, S::Status), QStringLiteral("eingefügt: Prüfsumme"));
    EXPECT_EQ(Tabelle.Zelle(6, S::Note), QStringLiteral("4"));
}

// Compares the whole export with a stored file, so separators, quoting, line ends and column order
// are all fixed.
TEST_F(Klasse, TheCsvIsPinnedByteForByte)
{
    // A login that a spreadsheet would take for a formula, with a separator and quotes.
    TErgebnis trick = klasse::Uebung();
    trick.Benutzer = "=A1;\"x\"";
    ASSERT_EQ(Tabelle.FuegeTextHinzu(klasse::AlsText(trick)), QString());
    const QByteArray csv = Tabelle.Csv();
    // The UTF-8 byte order mark has to come first in the file.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    QFile golden(QStringLiteral(QUOTARO_LEHRER_DATEN "/ergebnisse.csv"));
    // With this variable set the test rewrites the stored file and returns without comparing, so a
    // run in this mode proves nothing about the contents.
    if (qEnvironmentVariableIsSet("QUOTARO_GOLDEN_UPDATE")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(csv);
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(csv.toStdString(), golden.readAll().toStdString());
}

// A new key takes effect on rows that are already in the table; a refused one changes neither the
// key nor the grades.
TEST_F(Klasse, AnEditedKeyGradesAgainAndABadOneIsRefused)
{
    EXPECT_EQ(Tabelle.SetzeNotenschluessel({{95, 90, 85, 80, 70}}), QString());
    // Anna's 87,5 % lies below the new 90 % for a 2 and above the 85 % for a 3, so her 2 becomes a
    // 3.
    EXPECT_EQ(Tabelle.Zelle(0, S::Note), QStringLiteral("3"));
    EXPECT_EQ(Tabelle.Zelle(2, S::Note), QString()) << "practice";
    // The threshold for a 2 must be below 95, and 96 is not. The message names the grade whose
    // threshold breaks the order.
    EXPECT_EQ(Tabelle.SetzeNotenschluessel({{95, 96, 85, 80, 70}}),
              QStringLiteral("Die Grenze für die Note 2 muss unter der für die Note 1 liegen (95 %)."));
    EXPECT_EQ(Tabelle.Notenschluessel(), (TNotenschluessel{{95, 90, 85, 80, 70}}));
    EXPECT_EQ(Tabelle.Zelle(0, S::Note), QStringLiteral("3"));
}

// Anna has seven right answers and a wrong eighth, so index 7 is the one where the answer and the
// solution differ.
TEST_F(Klasse, TheAnswersStandBesideTheRightOnes)
{
    const auto zeilen = Antwortzeilen(Tabelle.Ergebnis(0));
    ASSERT_EQ(zeilen.size(), 8u);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zeilen[i].Richtig, i < 7);
        EXPECT_EQ(zeilen[i].Eingabe == zeilen[i].Loesung, i < 7);
        // The problem reads as text, not as the formula language.
        EXPECT_FALSE(zeilen[i].Aufgabe.isEmpty());
        EXPECT_FALSE(zeilen[i].Aufgabe.contains(u'\\')) << zeilen[i].Aufgabe.toStdString();
    }
    EXPECT_EQ(zeilen[7].Eingabe, QStringLiteral("0,0001"));
    // Practice and a text whose checksum fails both give an empty list, so callers have to cope
    // with no lines at all.
    EXPECT_TRUE(Antwortzeilen(Tabelle.Ergebnis(2)).empty());
    EXPECT_TRUE(Antwortzeilen(Tabelle.Ergebnis(1)).empty());
}

// Looks for a name, a percentage and the grade key in the finished page, then tries a folder that
// does not exist.
TEST_F(Klasse, TheTableGoesIntoAPdf)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("ergebnisse.pdf");
    ASSERT_EQ(Tabelle.SpeicherePdf(datei), QString());
    const QString text = Pdftext(datei);
    EXPECT_TRUE(text.contains("Ben Schulz")) << text.toStdString();
    EXPECT_TRUE(text.contains("87,5 %")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Notenschlüssel: 1 ab 92 %"))) << text.toStdString();
    // The missing folder is not created; the message contains the full path as it was passed in.
    EXPECT_EQ(Tabelle.SpeicherePdf(ordner.filePath("fehlt/ergebnisse.pdf")),
              QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Den Ordner gibt es nicht.")
                  .arg(ordner.filePath("fehlt/ergebnisse.pdf")));
}

// Grades come from the exact fraction, not from the rounded percentage that is shown.
TEST(Notenschluessel, GradesCompareTheExactShare)
{
    const TNotenschluessel standard;
    const TNotenschluessel streng{{95, 85, 70, 55, 35}};
    struct Fall {
        int richtig, gesamt, note, strengeNote;
    };
    // Each row gives right answers, total, the grade by the standard key and the grade by the
    // strict one. 1149 of 1250 is 91,92 %: rounded to 92 it would be a 1, but it stays a 2. In the
    // same way 2 of 3 misses the 67 % for a 3.
    const Fall faelle[] = {
        {23, 25, 1, 2},                                    // 92 % exactly
        {1149, 1250, 2, 2},                                // 91,92 %, which rounds to 92
        {81, 100, 2, 3},    {67, 100, 3, 4}, {2, 3, 4, 4}, // 66,67 %
        {1, 2, 4, 5},       {3, 10, 5, 6},   {29, 100, 6, 6}, {0, 7, 6, 6}, {7, 7, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(f.richtig).arg(f.gesamt).toStdString());
        EXPECT_EQ(Note(standard, f.richtig, f.gesamt), f.note);
        EXPECT_EQ(Note(streng, f.richtig, f.gesamt), f.strengeNote);
    }
    // With no problems there is no share to compare, and 0 stands for no grade.
    EXPECT_EQ(Note(standard, 0, 0), 0);
}

// The five thresholds must fall strictly and lie from 0 to 100, both ends included. An empty
// initialiser means the standard key, which has to pass as well.
TEST(Notenschluessel, AKeyNeedsFallingThresholdsFrom0To100)
{
    EXPECT_EQ(NotenschluesselFehler({}), QString());
    EXPECT_EQ(NotenschluesselFehler({{100, 80, 60, 40, 0}}), QString());
    EXPECT_EQ(NotenschluesselFehler({{101, 80, 60, 40, 0}}),
              QStringLiteral("Die Grenze für die Note 1 muss zwischen 0 und 100 % liegen."));
    EXPECT_EQ(NotenschluesselFehler({{90, 80, 60, 40, -1}}),
              QStringLiteral("Die Grenze für die Note 5 muss zwischen 0 und 100 % liegen."));
    // Equal thresholds are refused too: with 80 for both, no share could ever earn a 3.
    EXPECT_EQ(NotenschluesselFehler({{90, 80, 80, 40, 20}}),
              QStringLiteral("Die Grenze für die Note 3 muss unter der für die Note 2 liegen (80 %)."));
}

// One decimal is always shown, even for 0,0 and 100,0, and a half rounds up.
TEST(Notenschluessel, PercentagesHaveOneDecimalAfterAComma)
{
    EXPECT_EQ(ProzentMitKomma(6, 7), QStringLiteral("85,7"));
    EXPECT_EQ(ProzentMitKomma(1, 3), QStringLiteral("33,3"));
    EXPECT_EQ(ProzentMitKomma(2, 3), QStringLiteral("66,7"));
    EXPECT_EQ(ProzentMitKomma(1, 16), QStringLiteral("6,3")); // 6,25 rounds up
    EXPECT_EQ(ProzentMitKomma(0, 9), QStringLiteral("0,0"));
    EXPECT_EQ(ProzentMitKomma(50, 50), QStringLiteral("100,0"));
    // A total of zero gives an empty text instead of a division by zero.
    EXPECT_EQ(ProzentMitKomma(1, 0), QString());
}

// A code made from the teacher's choices must give the same settings when its text is read back.
TEST(Pruefungsentwurf, ChoicesBecomeACodeThatReadsBack)
{
    TZufall zufall(42);
    // The six switches stand for W, G, P, L, H and U in this order, so the first, third, fifth and
    // sixth give "WPHU" below.
    const TNeuePruefung p =
        ErstellePruefung(zufall, {true, false, true, false, true, true}, 25, 45, true, QDate(2026, 5, 4));
    ASSERT_EQ(p.Fehler, QString());
    const TCodeLesung l = LiesPruefungscode(p.Text.toStdString());
    ASSERT_TRUE(l.Code) << l.Fehler;
    EXPECT_EQ(*l.Code, p.Code);
    EXPECT_EQ(OptionenBuchstaben(l.Code->Optionen), "WPHU");
    // The seed has only a fixed number of bits in the code; a larger one could not be read back
    // unchanged.
    EXPECT_LT(p.Code.Saat, std::uint64_t{1} << PruefungSaatBits);

    // Only L is switched on, and L names no quantity to look for, so no code is made.
    const TNeuePruefung ohneGroesse =
        ErstellePruefung(zufall, {false, false, false, true, false, false}, 10, 0, false, QDate(2026, 5, 4));
    EXPECT_TRUE(ohneGroesse.Text.isEmpty());
    EXPECT_EQ(ohneGroesse.Fehler, QStringLiteral("Es ist keine gesuchte Größe gewählt (W, G oder P)."));
    // 51 problems are too many, and in the next call 5 seconds per problem are too few.
    EXPECT_FALSE(ErstellePruefung(zufall, {true}, 51, 0, false, QDate(2026, 5, 4)).Fehler.isEmpty());
    EXPECT_FALSE(ErstellePruefung(zufall, {true}, 10, 5, false, QDate(2026, 5, 4)).Fehler.isEmpty());
}

TEST(Pruefungsentwurf, TheSlipShowsTheCodeAndHowToStart)
{
    // Kept in the build folder for a look at it.
    const QString datei = QStringLiteral("lehrer-zettel.pdf");
    // The name has no folder, so the PDF lands in the directory the test runs in and stays there
    // afterwards.
    ASSERT_EQ(SpeichereZettel(klasse::Code(), datei), QString());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    const QString text = Pdftext(datei);
    EXPECT_TRUE(text.contains(klasse::CodeText())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Prüfung mit Code"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("07.03.2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("60 Sekunden"))) << text.toStdString();
    // Words whose "ti" and "ft" a shaping face would join into one glyph
    // that the text layer cannot map back.
    for (const char* wort : {"Lehrkraft", "gültig", "Optionen", "tippe"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort << " in " << text.toStdString();
}

// Eight strips to a page, each with its pupil's name, the code and the steps,
// in the order of the list; without names, one page with lines for them.
TEST(Pruefungsentwurf, TheSlipsAsStripsAreEightToAPageEachWithItsName)
{
    // Ten names fill one page of eight and leave two for the next. The last one has two spaces
    // inside, which the slip must reduce to one.
    QStringList namen;
    for (const char* n : {"Anna Müller", "Ben Schulz", "Cem Yılmaz", "Dora Weiß", "Emil Ng", "Fatma Öztürk",
                          "Greta Lind", "Hannes Voß", "Ida Berg", "Jonas  Kühn"})
        namen << QString::fromUtf8(n);
    const QString datei = QStringLiteral("lehrer-streifen.pdf");
    ASSERT_EQ(SpeichereZettelstreifen(klasse::Code(), namen, datei), QString());
    // pdftotext ends each page with a form feed, so splitting there gives one text per page; the
    // empty piece after the last one is dropped.
    const QStringList seiten = Pdftext(datei).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(seiten.size(), 2);
    for (int s = 0; s < 2; ++s) {
        const QString& text = seiten[s];
        // The first page holds names 0 to 7, the second 8 and 9, so the code is expected eight
        // times and then twice.
        const int von = s * 8, bis = std::min<int>(von + 8, static_cast<int>(namen.size()));
        EXPECT_EQ(text.count(klasse::CodeText()), bis - von) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Prüfung mit Code")), bis - von) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("07.03.2026")), bis - von);
        qsizetype ab = 0;
        for (int i = von; i < bis; ++i) {
            const QString name = namen[i].simplified();
            // Each search starts where the previous name was found, so a name that is present but
            // out of order fails as well.
            ab = text.indexOf(name, ab);
            EXPECT_GE(ab, 0) << name.toStdString() << " in " << text.toStdString();
        }
    }
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Tippe den Code links ein"))) << seiten[0].toStdString();
    EXPECT_FALSE(seiten[1].contains(namen[0]));

    const QString leer = QStringLiteral("lehrer-streifen-leer.pdf");
    ASSERT_EQ(SpeichereZettelstreifen(klasse::Code(), {}, leer), QString());
    const QStringList ohneNamen = Pdftext(leer).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(ohneNamen.size(), 1);
    // Without a list the page still has all eight strips, each with a line to write the name on.
    EXPECT_EQ(ohneNamen[0].count(QStringLiteral("Name:")), 8);
    EXPECT_EQ(ohneNamen[0].count(klasse::CodeText()), 8);
}

int main(int argc, char** argv)
{
    // The PDF pages need the faces, and so a QGuiApplication.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests register themselves before main starts, so those defined further down run too.
    return RUN_ALL_TESTS();
}

// Only results that count, of an exam, with a login: Ben's text was changed,
// Emil practised, Anna's second attempt and the copy of her text do not
// replace her first.
TEST_F(Klasse, TheGradesForMoodleAreThoseThatCount)
{
    // Carla is the second pupil in the file beside Anna, which shows that a valid exam added later
    // is exported.
    ASSERT_EQ(Tabelle.FuegeTextHinzu(klasse::AlsText(
                  klasse::Examen(QStringLiteral("Carla Neu"), 5, QTime(9, 1, 0), 12, QStringLiteral("carla.n")))),
              QString());
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("noten.csv"));
    ASSERT_EQ(SpeichereMoodleNoten(Tabelle, datei), QString());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The column under the code holds points and not grades: Anna's 7 and Carla's 5 of eight.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("Benutzername,%1\nanna.m,7\ncarla.n,5\n").arg(klasse::CodeText()));
}

// Each pupil has problems of their own, so the export needs the names. It reads them from a file
// and reports a bad one by its line.
TEST(MoodleExport, TheProblemsOfTheClassListGoIntoTheFileAndABadNameIsNamedByItsLine)
{
    QTemporaryDir dir;
    // Writes a small file and returns its full path. The file closes when the lambda returns, so
    // its contents are on disk before anyone reads them. It uses EXPECT because ASSERT cannot
    // stand in a function that returns a value.
    const auto schreibe = [&](const QString& name, const QByteArray& inhalt) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    };
    const QString gut = schreibe(QStringLiteral("klasse.txt"), "Anna Müller\nBen Schulz\n");
    const QString schlecht = schreibe(QStringLiteral("tippfehler.txt"), "Anna Müller\nB3n\n");
    const QString ziel = dir.filePath(QStringLiteral("fragen.xml"));

    ASSERT_EQ(SpeichereMoodleXml(klasse::Code(), gut, ziel), QString());
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved file must equal, byte for byte, what the generator makes for the same two names.
    EXPECT_EQ(f.readAll().toStdString(), MoodleXml(TMoodleAuftrag{klasse::Code(), {"Anna Müller", "Ben Schulz"}, {}}));

    EXPECT_TRUE(SpeichereMoodleXml(klasse::Code(), schlecht, ziel).contains(QStringLiteral("Zeile 2: Das Zeichen")));
    // An empty path means that no list was given. The code alone does not settle the problems, so
    // this is refused as well.
    EXPECT_TRUE(SpeichereMoodleXml(klasse::Code(), {}, ziel).startsWith(QStringLiteral("Dieser Code gibt")));
    EXPECT_TRUE(SpeichereMoodleXml(klasse::Code(), dir.filePath(QStringLiteral("fehlt.txt")), ziel)
                    .contains(QStringLiteral("kann nicht gelesen werden")));
}
