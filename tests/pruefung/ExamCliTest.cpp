/*
 * Drives the command line tool through RunCli and compares exit status, output and error text with
 * what a teacher should see. pruefung() fixes one exam code, and examen() turns it into a result
 * text by way of the same problem generator, so that a result made in the test can be fed to
 * "verify" and a key printed by "exam key" can be checked against the generated problems. Expected
 * German sentences, scores and times are written out in full, so a change to the fixed code or to
 * the times in examen() has to be carried into them. In the cases where the status is checked, 0
 * means success, 1 a refused result and 2 input that cannot be used.
 */
#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisText.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "tests/common/CliLauf.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace quotaro;
using quotaro::test::RunCli;

namespace {

// The functions under test, on the texts the test builds with Qt.
QString codeText(const TPruefungscode& c) { return QString::fromStdString(PruefungscodeText(c)); }
// Signs a text the test has altered. The input is everything before the $checksum= marker, line
// ends included.
QString summe(const QString& zeilen) { return QString::fromStdString(Pruefsumme(zeilen.toStdString())); }
TCodeLesung lies(const QString& text) { return LiesPruefungscode(text.toStdString()); }

// The fixed exam behind nearly all tests here. Its values reappear in the expected texts as WPLHU,
// 12 Aufgaben, 45 s and 07.03.2026.
TPruefungscode pruefung()
{
    TPruefungscode c;
    // The flags stand in the order W, G, P, L, H, U, so G alone is off and the letters read WPLHU.
    c.Optionen = {true, false, true, true, true, true};
    c.Anzahl = 12;
    c.Sekunden = 45;
    // Each name gets problems of its own, which is why "exam key" asks for a name with this code.
    c.Varianten = true;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    // A fixed seed makes code and name give the same problems in each run.
    c.Saat = 4242424242ull;
    return c;
}

// A genuine exam result: the key's answers to the first `richtig` problems.
QString examen(const QString& name, int richtig, QTime start = QTime(9, 5, 2))
{
    const TPruefungscode c = pruefung();
    // The problems follow from code and name together, so the answers below fit this name and no
    // other can be put in afterwards.
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, name.toStdString());
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = "schueler12";
    // Has to spell the same kinds as c.Optionen, since the check compares the options of the text
    // with those of the code.
    e.Optionen = "WPLHU";
    e.ZeitlimitAktiv = true;
    e.SekundenProAufgabe = 45;
    e.StartZeit = Wandzeit(QDateTime(AlsQDate(c.Tag), start));
    // 754 s are 12 min 34 s: a start at 09:05:02 ends at 09:17:36, one at 11:00:00 at 11:12:34.
    e.EndZeit = e.StartZeit + std::chrono::seconds(754);
    TPruefungsangaben p{PruefungscodeText(c), name.toStdString(), {}};
    for (int i = 0; i < c.Anzahl; ++i)
        p.Antworten.push_back(i < richtig ? GetippteLoesung(aufgaben[static_cast<std::size_t>(i)]) : "7 kg");
    // The score is claimed here and not judged. It holds as long as "7 kg" solves none of the
    // problems after the first `richtig`; otherwise the recount in "verify" would come out higher
    // than the claim.
    e.AufgabenRichtig = richtig;
    e.AufgabenGesamt = c.Anzahl;
    e.Pruefung = p;
    return QString::fromStdString(ErgebnisText(e));
}

} // namespace

// Asks for the same exam that pruefung() describes, with the kinds in small letters, and reads the
// printed code back instead of comparing it with a fixed string, because the seed is new on each
// call.
TEST(ExamCli, NewPrintsACodeWithEveryFieldAsAsked)
{
    const auto r = RunCli(
        {"exam", "new", "--kinds", "wplhu", "--count", "12", "--time", "45", "--variants", "--day", "2026-03-07"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "");
    ASSERT_TRUE(r.out.endsWith('\n'));
    // Cuts off exactly one character, the line end, so that stray blanks or further lines would
    // stay in the text and show up in the comparison with the code written anew.
    const TCodeLesung l = lies(r.out.chopped(1));
    ASSERT_TRUE(l.Code) << l.Fehler;
    TPruefungscode erwartet = pruefung();
    // The seed cannot be foretold, so it is taken over from the code read; the comparison then
    // covers all the other fields.
    erwartet.Saat = l.Code->Saat;
    EXPECT_EQ(*l.Code, erwartet);
    EXPECT_EQ(codeText(*l.Code) + "\n", r.out);

    // Without the options: no time limit, one set of problems, today.
    const auto schlicht = RunCli({"exam", "new", "--kinds", "G", "--count", "1", "--time", "no"});
    // 0 seconds stands for "no time limit", which is what "--time no" has to arrive as.
    const TCodeLesung s = lies(schlicht.out.trimmed());
    ASSERT_TRUE(s.Code);
    EXPECT_EQ(s.Code->Sekunden, 0);
    EXPECT_FALSE(s.Code->Varianten);
    EXPECT_EQ(AlsQDate(s.Code->Tag), QDate::currentDate());
    // The seed differs from code to code.
    EXPECT_NE(RunCli({"exam", "new", "--kinds", "G", "--count", "1"}).out, schlicht.out);
}

// Wrong values must end with status 2 and exactly one message on the error output, headed by the
// subcommand that refused them.
TEST(ExamCli, ValuesThatMakeNoExamAreExplained)
{
    // The rows cover an unknown letter, a letter given twice, numbers just outside their range (0
    // for 1 to 50, 9 and 301 for 10 to 300), text in place of a number, and a day in the wrong
    // form or before the first one allowed. LH consists of permitted letters but is refused all
    // the same, because neither of them names a quantity to look for.
    const std::pair<QStringList, QString> faelle[] = {
        {{"--kinds", "WX", "--count", "5"},
         "quotaro-cli exam new: --kinds nimmt die Buchstaben W, G, P, L, H und U, jeden höchstens einmal, nicht „WX“."},
        {{"--kinds", "WW", "--count", "5"},
         "quotaro-cli exam new: --kinds nimmt die Buchstaben W, G, P, L, H und U, jeden höchstens einmal, nicht „WW“."},
        {{"--kinds", "LH", "--count", "5"}, "quotaro-cli exam new: Es ist keine gesuchte Größe gewählt (W, G oder P)."},
        {{"--kinds", "W", "--count", "0"},
         "quotaro-cli exam new: --count braucht eine ganze Zahl von 1 bis 50, nicht „0“."},
        {{"--kinds", "W", "--count", "fünf"},
         "quotaro-cli exam new: --count braucht eine ganze Zahl von 1 bis 50, nicht „fünf“."},
        {{"--kinds", "W", "--count", "5", "--time", "9"},
         "quotaro-cli exam new: --time braucht eine ganze Zahl von 10 bis 300 Sekunden oder no, nicht „9“."},
        {{"--kinds", "W", "--count", "5", "--time", "301"},
         "quotaro-cli exam new: --time braucht eine ganze Zahl von 10 bis 300 Sekunden oder no, nicht „301“."},
        {{"--kinds", "W", "--count", "5", "--day", "7.3.2026"},
         "quotaro-cli exam new: --day braucht einen Tag in der Form JJJJ-MM-TT, etwa 2024-03-07, nicht „7.3.2026“."},
        {{"--kinds", "W", "--count", "5", "--day", "2023-12-31"},
         "quotaro-cli exam new: Der Tag muss zwischen dem 01.01.2024 und dem 08.11.2068 liegen."},
    };
    for (const auto& [args, meldung] : faelle) {
        const auto r = RunCli(QStringList{"exam", "new"} + args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        // Nothing may reach the standard output, or a script that stores the printed code would
        // store something else in its place.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, meldung + "\n");
    }
    const QString code = codeText(pruefung());
    // The row with the typo swaps the first character for Z, or for Y if it already is Z, so the
    // code is certain to differ. UUUU is too short as well as misspelt; the message expected is
    // the one about the letter, so that test has to come before the one for length.
    const std::pair<QStringList, QString> key[] = {
        {{code},
         "quotaro-cli exam key: Dieser Code gibt jedem Namen eigene Aufgaben; bitte den Namen mit --name "
         "angeben."},
        {{code, "--name", " "}, "quotaro-cli exam key: Bitte gib deinen Namen ein."},
        {{QString(code).replace(0, 1, code[0] == u'Z' ? "Y" : "Z"), "--name", "Anna"},
         "quotaro-cli exam key: Der Prüfungscode enthält einen Tippfehler. Bitte vergleiche ihn Zeichen für Zeichen "
         "mit der Vorlage."},
        {{"--", "UUUU"}, "quotaro-cli exam key: Das Zeichen „U“ kommt in einem Prüfungscode nicht vor."},
    };
    for (const auto& [args, meldung] : key) {
        const auto r = RunCli(QStringList{"exam", "key"} + args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, meldung + "\n");
    }
}

// The teacher's key is the pupil's exam: the same problems in the same
// order as the trainer draws them, and answers that are judged right.
TEST(ExamCli, TheKeyListsTheProblemsOfCodeAndNameWithTypeableAnswers)
{
    // The code is passed in small letters and the name in mixed case, while the expected problems
    // below are made for "anna müller": neither difference may change the exam.
    const auto r = RunCli({"exam", "key", codeText(pruefung()).toLower(), "--name", "Anna Müller"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList zeilen = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 12);
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(pruefung(), "anna müller");
    for (int i = 0; i < 12; ++i) {
        // Every line of the key is a JSON object of its own, so the output is parsed line by line
        // and not as one document.
        const QJsonObject o = QJsonDocument::fromJson(zeilen[i].toUtf8()).object();
        const TAufgabeProzent& a = aufgaben[static_cast<std::size_t>(i)];
        // QJsonObject returns its keys sorted, hence the alphabetical list. A key added to the
        // output or missing from it fails here.
        EXPECT_EQ(o.keys(), (QStringList{"answer", "n", "problem", "typed"}));
        EXPECT_EQ(o["n"].toInt(), i + 1);
        EXPECT_EQ(o["problem"].toString().toStdString(), a.Aufgabenstellung());
        const QJsonObject antwort = o["answer"].toObject();
        // Compared for exact equality: the number has to come through its JSON text without losing
        // digits.
        EXPECT_EQ(antwort["number"].toDouble(), a.LoesungZahl());
        EXPECT_EQ(antwort["unit"].toString().toStdString(), a.LoesungEinheit());
        EXPECT_EQ(antwort["tex"].toString().toStdString(), a.LoesungTex());
        // "typed" is what a pupil would enter, so it is put before the judge the trainer uses and
        // not compared with a string.
        EXPECT_EQ(a.Bewerte(o["typed"].toString().toStdString()).Bewertung, LsgRichtig) << zeilen[i].toStdString();
    }
}

// Ten right answers and two wrong ones, checked against the whole output, so that a changed line,
// blank or order shows up.
TEST(ExamCli, VerifyReportsTheScoreItCountedAndEachAnswer)
{
    const QString text = examen("Anna Müller", 10);
    const auto r = RunCli({"verify"}, text.toUtf8());
    EXPECT_EQ(r.status, 0);
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(pruefung(), "Anna Müller");
    // The expected list of answers is built from the generated problems: 1 to 10 are "richtig", 11
    // and 12 show "7 kg" followed by the solution that would have been right.
    QString antworten;
    for (int i = 0; i < 12; ++i)
        antworten +=
            QStringLiteral("    %1. „%2“: %3\n")
                .arg(i + 1)
                .arg(i < 10 ? QString::fromStdString(GetippteLoesung(aufgaben[static_cast<std::size_t>(i)]))
                            : QStringLiteral("7 kg"))
                .arg(i < 10
                         ? QStringLiteral("richtig")
                         : "falsch, richtig wäre „"
                               + QString::fromStdString(GetippteLoesung(aufgaben[static_cast<std::size_t>(i)])) + "“");
    // The percentage is rounded to a whole number: 10 of 12 is 83.3, shown as 83 %. The kind G is
    // missing from the list because the code leaves it out.
    EXPECT_EQ(r.out, "Ergebnis 1: eingefügt: Prüfsumme stimmt, die Antworten sind nachgeprüft\n"
                     "  Benutzer: schueler12\n  Name: Anna Müller\n  Prüfung: "
                         + codeText(pruefung())
                         + " (Optionen WPLHU, 12 Aufgaben, für jeden Namen eigene, 45 s pro Aufgabe, gültig am "
                           "07.03.2026)\n"
                           "  Optionen: WPLHU\n    W: Prozentwert bestimmen\n    P: Prozentsatz bestimmen\n"
                           "    L: Prozentsätze unter 100 %\n    H: Prozentsätze über 100 %\n"
                           "    U: prozentuale Änderungen\n  Zeitlimit: 45 s pro Aufgabe\n"
                           "  Start: 07.03.2026, 09:05:02 Uhr\n  Ende: 07.03.2026, 09:17:36 Uhr\n  Richtig: 10\n"
                           "  Gesamt: 12\n  Prozent: 83 %\n  Nachgeprüft: 10 von 12 richtig\n"
                         + antworten);

    // A raised score is named with both numbers.
    const QString zeilen =
        text.left(text.indexOf("$checksum=")).replace("$correct=10$total=12$perc=83%", "$correct=11$total=12$perc=92%");
    // The altered lines get a fitting checksum, and 92 % is what 11 of 12 rounds to, so neither of
    // these gives the change away. What remains is the recount of the answers, which finds 10.
    const auto gefaelscht = RunCli({"verify"}, (zeilen + "$checksum=" + summe(zeilen)).toUtf8());
    EXPECT_EQ(gefaelscht.status, 1);
    EXPECT_TRUE(gefaelscht.out.startsWith(
        "Ergebnis 1: NICHT echt: die Prüfsumme stimmt, aber so einen Inhalt schreibt das Programm nicht: Angegeben "
        "sind 11 richtige Antworten, die Nachprüfung der Antworten ergibt 10.\n"))
        << gefaelscht.out.toStdString();
}

// With --code a genuine result counts when its exam is among the codes named. The same text is
// checked several times, with the list of codes as the difference.
TEST(ExamCli, VerifyWithTheTeachersCodeRefusesOtherExams)
{
    const QString code = codeText(pruefung());
    const QByteArray text = examen("Anna Müller", 10).toUtf8();
    auto r = RunCli({"verify", "--code", code.toLower()}, text);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: eingefügt: Prüfsumme stimmt, ")) << r.out.toStdString();

    TPruefungscode andere = pruefung();
    // A changed seed is enough for another code, even though day, kinds, count and time limit stay
    // the same.
    andere.Saat = 1;
    const QString andererCode = codeText(andere);
    r = RunCli({"verify", "--code", andererCode}, text);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: NICHT echt: nicht die erwartete Prüfung: Der Code " + code
                                 + " ist keiner der erwarteten.\n  Benutzer: schueler12\n"))
        << r.out.toStdString();
    // --code may be repeated, before and after other options, and one match among the codes is
    // enough.
    r = RunCli({"verify", "--code", andererCode, "--csv", "--code", code}, text);
    EXPECT_EQ(r.status, 0);
    r = RunCli({"verify", "--csv", "--code", andererCode}, text);
    EXPECT_EQ(r.status, 1);
    // The CSV carries the same reason as the plain report, but in its own column and therefore
    // starting with a capital.
    EXPECT_TRUE(r.out.contains("\n1;nicht echt;Nicht die erwartete Prüfung: Der Code " + code
                               + " ist keiner der erwarteten.;;schueler12;"))
        << r.out.toStdString();

    // ABCD fails on its length of 4. A bad --code is an error of the call, so status 2 comes
    // without any report, although the result text itself is in order.
    r = RunCli({"verify", "--code", "ABCD"}, text);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quotaro-cli verify: --code ABCD: Ein Prüfungscode hat 16 Zeichen (ohne Bindestriche), "
                     "eingegeben wurden 4.\n");
}

TEST(ExamCli, VerifyAsCsvGivesOneLinePerResult)
{
    const QString anna = examen("Anna Müller", 10);
    // The same pupil in other letters, starting later and with all 12 right: a second attempt that
    // should be pointed out to the teacher.
    const QString annaNochmal = examen("anna müller", 12, QTime(11, 0, 0));
    // The name holds what a CSV field must guard against: a leading =, which a spreadsheet takes
    // for a formula, the separator and quotes.
    const QString ben = examen("=Ben;\"B\"", 3);
    // Changed without a new checksum, so the text itself gives it away.
    const QString veraendert = QString(anna).replace("$correct=10$total=12$perc=83%", "$correct=12$total=12$perc=100%");
    // The order decides the numbers in the expected table: Anna 1, Ben 2, Anna's second attempt 3,
    // the copy of the first text 4, the altered text 5. The greeting at the end must not be read
    // as part of a result.
    const QString mail = anna + "\n" + ben + "\n" + annaNochmal + "\n" + anna + "\n" + veraendert + "\nGrüße\n";
    const auto r = RunCli({"verify", "--csv"}, mail.toUtf8());
    // One refused result is enough for status 1, even with genuine ones beside it.
    EXPECT_EQ(r.status, 1);
    const QString code = codeText(pruefung());
    // Rows 2 and 5 are refused and leave the last two columns empty, since no recount is reported
    // for them. Row 4 repeats both the name and the text of row 1, and the hint given is the one
    // about the text.
    EXPECT_EQ(r.out.toStdString(),
              QString("Nr;Urteil;Grund;Hinweis;Benutzer;Name;Code;Optionen;Zeitlimit (s);Start;Ende;Richtig;Gesamt;"
                      "Prozent;Nachgeprüft;Punkte\n"
                      "1;eingefügt: Prüfsumme;;;schueler12;Anna Müller;"
                      + code
                      + ";WPLHU;45;2026-03-07 09:05:02;2026-03-07 09:17:36;10;12;83;10;10\n"
                        // A name no trainer takes, quoted and defused for the spreadsheet.
                        "2;nicht echt;\"Den Namen „=Ben;\"\"B\"\"“ nimmt das Programm so nicht an.\";;schueler12;"
                        "\"'=Ben;\"\"B\"\"\";"
                      + code
                      + ";WPLHU;45;2026-03-07 09:05:02;2026-03-07 09:17:36;3;12;25;;\n"
                        "3;eingefügt: Prüfsumme;;derselbe Name wie in Ergebnis 1;schueler12;anna müller;"
                      + code
                      + ";WPLHU;45;2026-03-07 11:00:00;2026-03-07 11:12:34;12;12;100;12;12\n"
                        "4;eingefügt: Prüfsumme;;derselbe Ergebnistext wie Ergebnis 1;schueler12;Anna Müller;"
                      + code
                      + ";WPLHU;45;2026-03-07 09:05:02;2026-03-07 09:17:36;10;12;83;10;10\n"
                        "5;nicht echt;Die Prüfsumme passt nicht zum Text, er wurde verändert.;;schueler12;Anna "
                        "Müller;"
                      + code + ";WPLHU;45;2026-03-07 09:05:02;2026-03-07 09:17:36;12;12;100;;\n")
                  .toStdString());

    // The same result in a mail sent as quoted-printable: every "=" as "=3D".
    const QByteArray qp = "Subject: Ergebnis\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                          + anna.toUtf8().replace("=", "=3D").replace("\xC3\xBC", "=C3=BC");
    // The mail above encodes = before ü. The other way round, the = signs of =C3=BC would be
    // encoded once more and the name could not be restored.
    const auto ausMail = RunCli({"verify", "--csv"}, qp);
    EXPECT_EQ(ausMail.status, 0);
    EXPECT_TRUE(ausMail.out.contains("\n1;eingefügt: Prüfsumme;;;schueler12;Anna Müller;"))
        << ausMail.out.toStdString();

    // Text without a result gives status 2 as a wrong option does, but here the table is still
    // printed, with one row that gives the reason and leaves the other fields empty.
    const auto leer = RunCli({"verify", "--csv"}, "Guten Tag\n");
    EXPECT_EQ(leer.status, 2);
    EXPECT_TRUE(
        leer.out.endsWith("\n1;kein Ergebnistext;Der Text enthält kein Ergebnis (es fehlt $app=).;;;;;;;;;;;;;\n"))
        << leer.out.toStdString();
}

// What a pupil can make with the shipped programs alone: the key from
// "exam key", a result text claiming every answer right in one second, and
// the checksum any copy of the program computes. The check can say no more
// than that the checksum fits, and that no one sits an exam that fast.
TEST(ExamCli, AForgedResultIsAtMostAPastedChecksumThatIsNotPlausible)
{
    TPruefungscode c = pruefung();
    // 50 is the largest count "exam new" accepts.
    c.Anzahl = 50;
    const QString code = codeText(c);
    const auto schluessel = RunCli({"exam", "key", code, "--name", "Max Muster"});
    ASSERT_EQ(schluessel.status, 0) << schluessel.err.toStdString();
    // Code, name and answers are put together from the printed key alone; no problem is generated
    // in this test.
    TPruefungsangaben p{code.toStdString(), "Max Muster", {}};
    for (const QString& zeile : schluessel.out.split(u'\n', Qt::SkipEmptyParts))
        p.Antworten.push_back(QJsonDocument::fromJson(zeile.toUtf8()).object()["typed"].toString().toStdString());
    ASSERT_EQ(p.Antworten.size(), 50u);
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = "max";
    e.Optionen = "WPLHU";
    e.ZeitlimitAktiv = true;
    e.SekundenProAufgabe = 45;
    e.StartZeit = Wandzeit(QDateTime(AlsQDate(c.Tag), QTime(9, 0, 0)));
    // The check wants at least 2 s for each problem, so 50 problems need 100 s and 1 s is far
    // below.
    e.EndZeit = e.StartZeit + std::chrono::seconds(1);
    e.AufgabenRichtig = 50;
    e.AufgabenGesamt = 50;
    e.Pruefung = p;

    // Naming the expected code does not help here, because the forged result carries that very
    // code.
    const auto r = RunCli({"verify", "--code", code}, QByteArray::fromStdString(ErgebnisText(e)));
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: eingefügt: Prüfsumme stimmt, die Antworten sind nachgeprüft\n"))
        << r.out.toStdString();
    // The speed leads to a warning below the verdict; the verdict itself stays that of a text
    // whose checksum fits.
    EXPECT_TRUE(r.out.contains("  Achtung: nicht plausibel: 50 Aufgaben in 1 s: weniger als 2 s je Aufgabe.\n"))
        << r.out.toStdString();
    // However well its content fits, a pasted text must not be reported with the word "live".
    EXPECT_FALSE(r.out.contains("live")) << r.out.toStdString();
}

// The rules of an exam as the teacher gives them; a wrong value is named.
TEST(ExamCli, NewTakesFeedbackMarkingAndTheLesson)
{
    const auto r = RunCli({"exam", "new", "--kinds", "WG", "--count", "5", "--day", "2026-03-07", "--feedback", "ende",
                           "--slips", "halb", "--lesson", "08:00-08:45"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const TCodeLesung l = lies(r.out.trimmed());
    ASSERT_TRUE(l.Code) << l.Fehler;
    // Asking for feedback, marking or a lesson gives a code of format 1.
    EXPECT_EQ(l.Code->Format, 1);
    EXPECT_EQ(l.Code->Rueckmeldung, TRueckmeldung::ErstAmEnde);
    EXPECT_EQ(l.Code->Formfehler, TFormfehlerPunkte::Halber);
    // The lesson is kept as its start in minutes since midnight, 480 for 08:00, and its length in
    // minutes, 45 up to 08:45.
    EXPECT_EQ(l.Code->StundeBeginn, 8 * 60);
    EXPECT_EQ(l.Code->StundeDauer, 45);

    // 08:10-08:55 lasts three quarters of an hour, which is allowed, so it is the start off the
    // quarter that is refused. "0,5" is turned down too: half a point has to be written as "halb".
    const std::pair<QStringList, QString> falsch[] = {
        {{"--feedback", "alles"}, "--feedback nimmt voll, urteil oder ende, nicht „alles“."},
        {{"--slips", "0,5"}, "--slips nimmt 0, halb oder 1, nicht „0,5“."},
        {{"--lesson", "8-9"},
         "--lesson braucht Beginn und Ende in der Form HH:MM-HH:MM, etwa 08:00-08:45, nicht „8-9“."},
        {{"--lesson", "08:10-08:55"},
         "Die Stunde beginnt zu einer vollen Viertelstunde und dauert eine bis fünfzehn Viertelstunden."},
    };
    for (const auto& [optionen, grund] : falsch) {
        // The options in front are valid on their own, so the message can come from the added pair
        // alone.
        const auto f = RunCli(QStringList{"exam", "new", "--kinds", "W", "--count", "3"} + optionen);
        EXPECT_EQ(f.status, 2);
        EXPECT_EQ(f.err, "quotaro-cli exam new: " + grund + "\n");
    }
}

// A missing unit worth half a point, as verify counts it.
TEST(ExamCli, VerifyCountsAFormSlipAsTheCodeSays)
{
    TPruefungscode c = pruefung();
    // The rule for slips of form goes with format 1, the one "exam new" gives when --slips is
    // used.
    c.Format = 1;
    c.Saat = 4242;
    c.Formfehler = TFormfehlerPunkte::Halber;
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, "Anna Müller");
    TPruefungsangaben p{PruefungscodeText(c), "Anna Müller", {}};
    for (const TAufgabeProzent& a : aufgaben)
        p.Antworten.push_back(GetippteLoesung(a));
    // Cuts the answer at its last blank, so "12,5 kg" would become "12,5". The first problem for
    // this seed must have a unit set off by a blank; without one the answer would stay whole and
    // right, and the claimed score below would no longer fit.
    const std::string ohneEinheit = p.Antworten[0].substr(0, p.Antworten[0].rfind(' '));
    p.Antworten[0] = ohneEinheit;
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = "schueler12";
    e.Optionen = "WPLHU";
    e.ZeitlimitAktiv = true;
    e.SekundenProAufgabe = 45;
    e.StartZeit = Wandzeit(QDateTime(AlsQDate(c.Tag), QTime(9, 0, 0)));
    e.EndZeit = e.StartZeit + std::chrono::minutes(10);
    // The answer without its unit does not count as right, so the result claims 11. Its half point
    // appears in the points alone: 11 + 0.5 = 11,5.
    e.AufgabenRichtig = c.Anzahl - 1;
    e.AufgabenGesamt = c.Anzahl;
    e.Pruefung = p;
    const auto r = RunCli({"verify"}, QByteArray::fromStdString(ErgebnisText(e)));
    EXPECT_TRUE(r.out.contains("  Punkte: 11,5 von 12\n")) << r.out.toStdString();
    EXPECT_TRUE(
        r.out.contains(QString::fromStdString("    1. „" + ohneEinheit + "“: falsch (Formfehler: Einheit fehlt)")))
        << r.out.toStdString();
    const auto csv = RunCli({"verify", "--csv"}, QByteArray::fromStdString(ErgebnisText(e)));
    // The last five columns are the claimed 11 of 12, 92 percent, the 11 recounted and the 11,5
    // points.
    EXPECT_TRUE(csv.out.endsWith(";11;12;92;11;11,5\n")) << csv.out.toStdString();
}
