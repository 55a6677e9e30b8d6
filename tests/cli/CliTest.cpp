#include "CliLauf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quotaro::test::RunCli;

TEST(CliFormat, PrintsTheNumberWithItsUnit)
{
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
    const QStringList cases[] = {
        {"format"}, {"format", "1,5"}, {"format", "1/0"}, {"format", "abc"}, {"format", "1", "kg", "x"}, {"nosuch"},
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
    p.closeWriteChannel();
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              "{\"answer\":\"5 kg\",\"verdict\":\"LsgRichtig\",\"solution\":\"\"}\n"
              "{\"answer\":\"50 g\",\"verdict\":\"LsgFalsch\",\"solution\":"
              "\"L\\\\qquad{ \\\\color[RGB]{180,180,180}(=5000\\\\:\\\\text{g})}\"}\n");
}

TEST(CliJudge, BadArguments)
{
    const QStringList cases[] = {{"judge"},
                                 {"judge", "--unit", "kg"},
                                 {"judge", "--expect", "x"},
                                 {"judge", "--expect", "1", "a", "b"},
                                 {"judge", "--expect", "1", "--bogus"}};
    for (const auto& args : cases) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("usage: quotaro-cli judge"));
    }
}

// A formula nested more deeply than the layout takes is a parse error like
// any other, at the first level too deep: 100000 braces, and the inputs
// that once overflowed the stack in the layout, as far as a command line
// holds them.
TEST(CliRender, NestingTooDeepIsAParseError)
{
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
        EXPECT_FALSE(QFile::exists(bild));
    }
}
