/*
 * Runs quotaro-cli with arguments, standard input or a shell pipeline and checks exit status,
 * stdout and stderr, mostly against exact texts. The status tells the kinds of failure apart: 1
 * for a formula that does not parse, 2 for bad arguments or input, 3 for output that cannot be
 * written. RunCli serves the runs with fixed input; the local shell helper serves those that need
 * a pipe closed early or an endless input. judge is tested in both its forms: an answer as an
 * argument gives plain lines, answers on stdin give one JSON object each.
 */
#include "tests/common/CliLauf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using quotaro::test::RunCli;

TEST(CliFormat, PrintsTheNumberWithItsUnit)
{
    // The input has a decimal point or is a fraction, while the output is a formula with a decimal
    // comma. 100/3 ends after ten decimals. A unit follows behind a \: space; without one nothing
    // is appended.
    const std::pair<QStringList, QString> cases[] = {
        {{"format", "100/3", "%"}, "33,3333333333\\:\\text{%}\n"},
        {{"format", "15", "€"}, "15\\:\\text{€}\n"},
        {{"format", "-7.25"}, "-7,25\n"},
    };
    for (const auto& [args, expected] : cases) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 0) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, expected);
    }
}

TEST(CliFormat, BadArgumentsGiveUsageAndStatusTwo)
{
    // Numbers beyond double: a quotient that overflows, and 400 digits.
    const QString riesig = QString(300, '9') + "/0.0000000001";
    // The quotient above is about 1e300 / 1e-10 = 1e310, beyond the largest double of about
    // 1.8e308, although both of its parts are in range. 400 digits are beyond it without any
    // division.
    const QString stellen400 = QString(400, '9');
    // A lone "--" leaves no operand, and behind it "--kind" counts as an operand, not as an
    // option. "1,5" is refused because the input needs a decimal point. The last row has no
    // command at all.
    const QStringList cases[] = {{"format"},
                                 {"format", "1,5"},
                                 {"format", "1/0"},
                                 {"format", "abc"},
                                 {"format", "1", "kg", "x"},
                                 {"format", riesig},
                                 {"format", stellen400},
                                 {"format", "-" + riesig},
                                 {"judge", "--expect", riesig, "5"},
                                 {"format", "--"},
                                 {"atoms", "--"},
                                 {"generate", "--", "--kind", "0"},
                                 {"judge", "--expect", "1", "--", "a", "b"},
                                 {"render", "--", "a", "b"},
                                 {"verify", "a", "b"},
                                 {"verify", "--bogus"},
                                 {"exam"},
                                 {"exam", "bogus"},
                                 {"exam", "new"},
                                 {"exam", "new", "--kinds", "W"},
                                 {"exam", "new", "--count", "5"},
                                 {"exam", "new", "--kinds", "W", "--count", "5", "--bogus"},
                                 {"exam", "key"},
                                 {"exam", "key", "A", "B"},
                                 {"exam", "key", "--name"},
                                 {"nosuch"},
                                 {"--bogus"},
                                 {}};
    for (const auto& args : cases) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("usage: quotaro-cli"));
        EXPECT_EQ(r.err.count('\n'), 1);
    }
}

TEST(CliJudge, OneAnswerGivesVerdictAndSolution)
{
    // The number is right but the % is missing, which has a verdict of its own. The first line of
    // the output is the verdict, the second the solution as a formula.
    const auto r = RunCli({"judge", "--expect", "25", "--unit", "%", "--prescribed", "25"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "LsgEinheitFehlt\n\\text{Hinter der }25\\text{ muss das }{\\color[RGB]{90,255,0}\\text{Zeichen %}}"
                     "\\text{ stehen.}\n");
}

TEST(CliJudge, AnswersFromStandardInputAsJsonLines)
{
    QProcess p;
    p.start(QStringLiteral(QUOTARO_CLI), {"judge", "--expect", "5", "--unit", "kg", "--solution", "L"});
    p.write("5 kg\r\n50 g\n");
    // judge reads until the end of its input; without this it would wait for more lines until
    // waitForFinished gives up after 60 seconds.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0);
    // The \r of the first line is not part of the echoed answer. The second answer is in g, so the
    // expected 5 kg are added to the solution as 5000 g. JSON doubles each backslash of the
    // formula and the C++ literal doubles it again, hence four.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              "{\"answer\":\"5 kg\",\"verdict\":\"LsgRichtig\",\"solution\":\"\"}\n"
              "{\"answer\":\"50 g\",\"verdict\":\"LsgFalsch\",\"solution\":"
              "\"L\\\\qquad{ \\\\color[RGB]{195,195,195}(=5000\\\\:\\\\text{g})}\"}\n");
}

TEST(CliJudge, BlanksAndControlCharactersAroundTheAnswerDoNotCount)
{
    // Besides spaces and tabs these are a no-break space (U+00A0), an em space (U+2003) and the
    // control characters U+0001 and U+007F. The escape takes exactly four digits, so the last text
    // is U+0001 followed by "25 %".
    const QString antworten[] = {" 25 %", "25 % ", "\t25 %\t", "\u00a025 %\u2003", "\u000125 %\u007f"};
    for (const QString& antwort : antworten) {
        const auto r = RunCli({"judge", "--expect", "25", "--unit", "%", antwort});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "LsgRichtig\n\n") << antwort.toStdString();
    }
    const auto r = RunCli({"judge", "--expect", "25", "--unit", "%"}, " 25 %\r\n\t25 % \n");
    EXPECT_EQ(r.status, 0);
    // The echoed answer keeps its blanks; only the line end, \r\n or \n, is taken off.
    EXPECT_EQ(r.out, "{\"answer\":\" 25 %\",\"verdict\":\"LsgRichtig\",\"solution\":\"\"}\n"
                     "{\"answer\":\"\\t25 % \",\"verdict\":\"LsgRichtig\",\"solution\":\"\"}\n");
}

// A wrong answer that shows a typical mistake: two more lines, the mistake's
// name and its sentence; in JSON the field "diagnosis".
TEST(CliJudge, NamesARecognisedMistake)
{
    const QString satz = "\\text{Im Deutschen schreibt man ein Komma: }{\\color[RGB]{90,255,0}\\text{16,0 ml}}";
    const auto r = RunCli({"judge", "--expect", "16", "--unit", "ml", "16.0 ml"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "LsgFalsch\n\ndezimalpunkt\n" + satz + "\n");
    const auto j = RunCli({"judge", "--expect", "16", "--unit", "ml"}, "16.0 ml\n17 ml\n");
    EXPECT_EQ(j.status, 0);
    // replace works in place, so the const satz is copied first; JSON doubles its backslashes. 17
    // ml shows no known mistake, and its object has no diagnosis field at all rather than an empty
    // one.
    EXPECT_EQ(j.out, "{\"answer\":\"16.0 ml\",\"verdict\":\"LsgFalsch\",\"solution\":\"\",\"diagnosis\":{\"key\":"
                     "\"dezimalpunkt\",\"sentence\":\""
                         + QString(satz).replace("\\", "\\\\")
                         + "\"}}\n{\"answer\":\"17 ml\",\"verdict\":\"LsgFalsch\",\"solution\":\"\"}\n");
}

// --kind and --seed judge against the first exercise generate prints for
// them: its answer, its solution path and its typical mistakes.
TEST(CliJudge, KindAndSeedJudgeAgainstTheFirstGeneratedExercise)
{
    const auto g = RunCli({"generate", "--kind", "aaFindeW0", "--seed", "7", "--count", "2"});
    ASSERT_EQ(g.status, 0);
    const QJsonObject a = QJsonDocument::fromJson(g.out.section('\n', 0, 0).toUtf8()).object();
    const QString einheit = a["unit"].toString();
    const QString loesung = a["solution"].toString();
    // Percentage values and base values are whole numbers.
    const QString richtig = QString::number(qRound64(a["answer"].toObject()["number"].toDouble())) + " " + einheit;
    // The given base value divided by the rate: G * nenner / zaehler.
    const QString grundwert = QString::number(qRound64(a["G"].toDouble()) * a["nenner"].toInt()) + "/"
                              + QString::number(a["zaehler"].toInt()) + " " + einheit;

    EXPECT_EQ(RunCli({"judge", "--kind", "aaFindeW0", "--seed", "7", richtig}).out, "LsgRichtig\n\n");
    // With G = 200 and a rate of 25/100 this answer is "20000/25" and the unit, that is 800: the
    // base value one gets by taking the given 200 for the percentage value. Passing it as a
    // fraction avoids rounding. The kind is given as 0 here and by name above; both must lead to
    // the same exercise.
    const auto r = RunCli({"judge", "--kind", "0", "--seed", "7", grundwert});
    EXPECT_EQ(r.status, 0);
    const QStringList zeilen = r.out.split('\n');
    // Verdict, solution, mistake and sentence are four lines; the empty piece behind the last line
    // end is the fifth.
    ASSERT_EQ(zeilen.size(), 5) << r.out.toStdString();
    EXPECT_EQ(zeilen[0], "LsgFalsch");
    EXPECT_EQ(zeilen[1], loesung);
    EXPECT_EQ(zeilen[2], "grundwert-statt-prozentwert");
    EXPECT_TRUE(zeilen[3].startsWith("\\text{Du hast einen }")) << zeilen[3].toStdString();

    // The same answers through stdin must give the same solution, mistake and sentence as the
    // argument did.
    const auto j = RunCli({"judge", "--kind", "0", "--seed", "7"}, (grundwert + "\n" + richtig + "\n").toUtf8());
    const QStringList json = j.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(json.size(), 2);
    const QJsonObject falsch = QJsonDocument::fromJson(json[0].toUtf8()).object();
    EXPECT_EQ(falsch["solution"].toString(), loesung);
    EXPECT_EQ(falsch["diagnosis"].toObject()["key"].toString(), "grundwert-statt-prozentwert");
    EXPECT_EQ(falsch["diagnosis"].toObject()["sentence"].toString(), zeilen[3]);
    const QJsonObject recht = QJsonDocument::fromJson(json[1].toUtf8()).object();
    EXPECT_EQ(recht["verdict"].toString(), "LsgRichtig");
    EXPECT_FALSE(recht.contains("diagnosis"));
}

TEST(CliJudge, BadArguments)
{
    // --kind and --seed need each other. Together they already fix the number, unit and solution,
    // so --expect, --unit, --prescribed and --solution are refused beside them. A second --kind is
    // refused even if both values are valid.
    const QStringList cases[] = {{"judge"},
                                 {"judge", "--unit", "kg"},
                                 {"judge", "--expect", "x"},
                                 {"judge", "--expect", "1", "a", "b"},
                                 {"judge", "--expect", "1", "--bogus"},
                                 {"judge", "--kind", "0"},
                                 {"judge", "--seed", "1"},
                                 {"judge", "--seed", "1", "--expect", "5"},
                                 {"judge", "--kind", "0", "--seed", "1", "--expect", "5"},
                                 {"judge", "--kind", "0", "--seed", "1", "--unit", "kg"},
                                 {"judge", "--kind", "0", "--seed", "1", "--prescribed"},
                                 {"judge", "--kind", "0", "--seed", "1", "--solution", "L"},
                                 {"judge", "--kind", "0", "--kind", "1", "--seed", "1"},
                                 {"judge", "--kind", "aaFindeX", "--seed", "1"},
                                 {"judge", "--kind", "36", "--seed", "1"},
                                 {"judge", "--kind", "0", "--seed", "-1"},
                                 {"judge", "--kind", "0", "--seed", "x"}};
    for (const auto& args : cases) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("usage: quotaro-cli judge"));
    }
}

TEST(Cli, DoubleDashEndsTheOptionsOfEveryCommand)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString bild = ordner.filePath("f.png");
    const QString datei = ordner.filePath("-ergebnis.txt");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Ergebnis\n");
    f.close();
    // Each row holds the arguments, the status and a piece of stdout. Behind "--" a leading dash
    // makes no option: "-1" is a number, and "--help" an answer that is judged wrong, with status
    // 0. In the last row status 2 is verify's finding about the file, printed on stdout, not a
    // usage error.
    const std::tuple<QStringList, int, QString> cases[] = {
        {{"format", "--", "-1"}, 0, "-1\n"},
        {{"format", "--", "-1", "%"}, 0, "-1\\:\\text{%}\n"},
        {{"atoms", "--", "-1"}, 0, "{\"i\": 1, \"kind\": \"ttChar\", \"str\": \"-\""},
        {{"judge", "--expect", "-1", "--", "-1"}, 0, "LsgRichtig\n\n"},
        {{"judge", "--expect", "1", "--", "--help"}, 0, "LsgFalsch\n"},
        {{"generate", "--kind", "0", "--seed", "1", "--"}, 0, "{\"kind\":\"aaFindeW0\""},
        {{"render", "-o", bild, "--", "-1"}, 0, "{\"width\":"},
        {{"verify", "--", datei}, 2, "Ergebnis 1: kein Ergebnistext: "},
    };
    for (const auto& [args, status, out] : cases) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, status) << args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(out)) << args.join(' ').toStdString() << r.out.toStdString();
    }
}

TEST(Cli, HelpAndVersion)
{
    auto r = RunCli({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "quotaro-cli " QUOTARO_VERSION "\n");

    r = RunCli({"format", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "usage: quotaro-cli format NUMBER [UNIT]  (NUMBER: 2.5 oder 100/3)\n"
                     "Schreibt eine Zahl so, wie der Trainer sie in einer Formel setzt.\n\n"
                     "  NUMBER  eine Dezimalzahl mit Punkt (2.5, -7.25) oder ein Bruch a/b (100/3)\n"
                     "  UNIT    die Einheit hinter der Zahl, etwa % oder kg\n"
                     "  --      beendet die Optionen (format -- -1)\n"
                     "  --help  zeigt diese Hilfe\n");

    // Each command's help begins with the usage line its bad arguments print,
    // and explains its options in German.
    const auto ueberblick = RunCli({"--help"});
    EXPECT_EQ(ueberblick.status, 0);
    EXPECT_TRUE(ueberblick.out.startsWith("usage: quotaro-cli COMMAND [ARGS]\n"));
    // Each entry holds arguments the command must refuse, so that its usage line can be taken from
    // stderr, and the start of its description. verify gets two operands for this, since on its
    // own it reads stdin.
    const std::pair<QStringList, QString> befehle[] = {
        {{"atoms"}, "Zerlegt eine Formel"},   {{"format"}, "Schreibt eine Zahl"},
        {{"generate"}, "Erzeugt Aufgaben"},   {{"judge"}, "Bewertet Antworten"},
        {{"render"}, "Setzt eine Formel"},    {{"verify", "a", "b"}, "Prüft geteilte Ergebnistexte"},
        {{"exam"}, "Erstellt Prüfungscodes"}, {{"worksheet"}, "Setzt ein Arbeitsblatt"},
    };
    for (const auto& [falsch, beschreibung] : befehle) {
        const QString name = falsch[0];
        const auto usage = RunCli(falsch);
        EXPECT_EQ(usage.status, 2) << name.toStdString();
        // --help wins over what stands before it: format has no --seed, and the run still ends
        // with 0.
        for (const QStringList& args : {QStringList{name, "--help"}, QStringList{name, "--seed", "1", "--help"}}) {
            r = RunCli(args);
            EXPECT_EQ(r.status, 0) << args.join(' ').toStdString();
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out.section('\n', 0, 0) + "\n", usage.err) << name.toStdString();
            EXPECT_TRUE(r.out.section('\n', 1, 1).startsWith(beschreibung)) << r.out.toStdString();
            EXPECT_TRUE(r.out.contains("\n  --help") && r.out.contains("beendet die Optionen"));
        }
        EXPECT_TRUE(ueberblick.out.contains("\n  " + name + " ")) << name.toStdString();
    }
}

namespace {

// A pipeline in bash: "$0" is the tool; its status is that of the last
// command that failed.
quotaro::test::CliLauf shell(const QString& befehl)
{
    QProcess p;
    p.start("bash", {"-o", "pipefail", "-c", befehl, QStringLiteral(QUOTARO_CLI)});
    // False on a timeout or when bash does not start. No command can exit with -1, so the caller's
    // check of the status then fails.
    if (!p.waitForFinished(60000))
        return {-1, {}, {}};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(Cli, AFailedWriteEndsEveryCommandWithAMessage)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString voll = ": Die Ausgabe kann nicht geschrieben werden. Der Datenträger ist voll.\n";
    // verify and the second judge row read the "1\n2\n" passed below as their input. render can
    // write its picture and fails only at the JSON it prints afterwards, so its own output path is
    // not what is tested here.
    const std::pair<QStringList, QString> cases[] = {
        {{"format", "5"}, "quotaro-cli format"},
        {{"atoms", "x"}, "quotaro-cli atoms"},
        {{"generate", "--kind", "0", "--seed", "1"}, "quotaro-cli generate"},
        {{"render", "-o", ordner.filePath("f.png"), "x"}, "quotaro-cli render"},
        {{"judge", "--expect", "1", "1"}, "quotaro-cli judge"},
        {{"judge", "--expect", "1"}, "quotaro-cli judge"},
        {{"verify"}, "quotaro-cli verify"},
        {{"verify", "--help"}, "quotaro-cli verify"},
        {{"exam", "new", "--kinds", "W", "--count", "5"}, "quotaro-cli exam"},
        {{"exam", "key", "CX0G-6XTC-4HMA-SW9T", "--name", "Anna"}, "quotaro-cli exam"},
        {{"--help"}, "quotaro-cli"},
        {{"--version"}, "quotaro-cli"},
    };
    for (const auto& [args, wer] : cases) {
        const auto r = RunCli(args, "1\n2\n", "/dev/full");
        EXPECT_EQ(r.status, 3) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.endsWith(wer + voll)) << r.err.toStdString();
    }

    // A reader that stops early: the next write fails with EPIPE, not with
    // a death by SIGPIPE (status 141).
    const QString zu = ": Die Ausgabe kann nicht geschrieben werden. Der Empfänger hat sie geschlossen.\n";
    // The output must be far larger than a pipe's buffer, 64 KiB by default on Linux, or the tool
    // could finish before head has gone. The inputs stay below judge's limit of 4 MiB = 4194304
    // bytes: 300000 lines of "5" are 600000 bytes. yes may die of SIGPIPE further left, but
    // pipefail reports the rightmost failure, which is the tool's.
    const std::pair<QString, QString> pipes[] = {
        {"\"$0\" generate --kind 0 --seed 1 --count 100000 | head -c1 >/dev/null", "quotaro-cli generate"},
        {"yes 5 | head -n 300000 | \"$0\" judge --expect 5 | head -c1 >/dev/null", "quotaro-cli judge"},
        {"yes '$app=' | head -c 4000000 | \"$0\" verify | head -c1 >/dev/null", "quotaro-cli verify"},
    };
    for (const auto& [befehl, wer] : pipes) {
        const auto r = shell(befehl);
        EXPECT_EQ(r.status, 3) << befehl.toStdString();
        EXPECT_EQ(r.err, wer + zu);
    }
}

// judge holds one line at a time: a line longer than any answer, or more
// input than verify takes, ends it with status 2 after the verdicts before.
// /dev/zero has no line end at all.
TEST(CliJudge, ALongLineOrAHugeInputEndsWithStatusTwo)
{
    const QString zuLang = "quotaro-cli judge: Zeile %1 ist länger als 64 KiB und wird nicht bewertet; eine Antwort "
                           "ist nur wenige Zeichen lang.\n";
    // Each line is 65535 characters and a line end, so 65536 bytes; 64 of them make exactly 4 MiB
    // without a line that is too long.
    const QByteArray vierMiB = (QByteArray(64 * 1024 - 1, 'x') + '\n').repeated(64);
    // Each limit is tested at the last size allowed and the first one refused. A line of 65536
    // characters still gets a verdict; 65537 end the run, so the 5 behind it is not judged and one
    // verdict remains. One byte more than 4 MiB keeps the 64 verdicts already given but ends with
    // status 2.
    const struct {
        const char* name;
        QByteArray eingabe;
        int status;
        qsizetype urteile;
        QString err;
    } faelle[] = {
        {"a line of 64 KiB", "5\n" + QByteArray(qsizetype{64} * 1024, 'x') + "\n", 0, 2, ""},
        {"a longer line", "5\n" + QByteArray(64 * 1024 + 1, 'x') + "\n5\n", 2, 1, zuLang.arg(2)},
        {"4 MiB", vierMiB, 0, 64, ""},
        {"more than 4 MiB", vierMiB + "5", 2, 64,
         "quotaro-cli judge: Die Eingabe ist größer als 4 MiB; die Antworten danach werden nicht bewertet.\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto r = RunCli({"judge", "--expect", "5"}, fall.eingabe);
        EXPECT_EQ(r.status, fall.status);
        EXPECT_EQ(r.out.count(QStringLiteral("{\"answer\":")), fall.urteile);
        EXPECT_EQ(r.err, fall.err);
    }
    // judge must give up by itself here, or the helper would time out and return -1. The line too
    // long is the first one, so no verdict comes before the message.
    const auto r = shell("\"$0\" judge --expect 5 </dev/zero");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, zuLang.arg(1));
}

// A formula nested more deeply than the layout takes is a parse error like
// any other, at the first level too deep: 100000 braces, and the inputs
// that once overflowed the stack in the layout, as far as a command line
// holds them.
TEST(CliRender, NestingTooDeepIsAParseError)
{
    // Positions count from 1 and point at the opening brace of level 101. A level takes one
    // character as "{", which gives 101, six as "\sqrt{", which gives 101 * 6 = 606, and three as
    // "x^{", which gives 101 * 3 = 303.
    const std::pair<QString, int> cases[] = {
        {QString(100000, '{'), 101},
        {QString(17911, '{') + "x" + QString(17911, '}'), 101},
        {QString("\\sqrt{").repeated(13938) + "x" + QString(13938, '}'), 606},
        {QString("x^{").repeated(17311) + "x" + QString(17311, '}'), 303},
    };
    QTemporaryDir dir;
    const QString bild = dir.filePath("formula.png");
    for (const auto& [formel, pos] : cases) {
        const auto r = RunCli({"render", "-o", bild, formel});
        EXPECT_EQ(r.status, 1) << formel.left(10).toStdString();
        EXPECT_EQ(r.out, QString("{\"error\": \"Error in TTexFormel.parseString: Nesting deeper than 100 levels\", "
                                 "\"pos\": %1, \"showFromPos\": 1}\n")
                             .arg(pos));
        // The cases share one path, so a picture left by an earlier one would show up here too.
        EXPECT_FALSE(QFile::exists(bild));
    }
}
