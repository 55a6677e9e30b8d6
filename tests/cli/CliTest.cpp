#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct Result {
    int status;
    QString out, err;
};

Result cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(QUOTARO_CLI), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(CliFormat, PrintsTheNumberWithItsUnit)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"format", "100/3", "%"}, "33,3333333333\\:\\text{%}\n"},
        {{"format", "15", "€"}, "15\\:\\text{€}\n"},
        {{"format", "-7.25"}, "-7,25\n"},
    };
    for (const auto& [args, expected] : cases) {
        const auto r = cli(args);
        EXPECT_EQ(r.status, 0) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, expected);
    }
}

TEST(CliFormat, BadArgumentsGiveUsageAndStatusTwo)
{
    const QStringList cases[] = {{"format"}, {"format", "1,5"}, {"format", "1/0"}, {"format", "abc"},
                                 {"format", "1", "kg", "x"}, {"nosuch"}, {}};
    for (const auto& args : cases) {
        const auto r = cli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("usage: quotaro-cli"));
        EXPECT_EQ(r.err.count('\n'), 1);
    }
}
