/*
 * Checks the printed output, error text and exit status of the command line tool's atoms command.
 * A helper puts the command in front of the given arguments and cuts the output into lines, so the
 * tests can compare whole JSON lines by atom index. A valid formula, one that does not parse and a
 * wrong number of arguments are told apart by the statuses 0, 1 and 2.
 */
#include "tests/common/CliLauf.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Result {
    int status;
    QStringList lines;
    QString err;
};

Result atoms(const QStringList& args)
{
    auto r = quotaro::test::RunCli(QStringList{"atoms"} + args);
    // Drops one final newline, since split would turn it into an empty last line; a second one
    // would still show up.
    if (r.out.endsWith('\n'))
        r.out.chop(1);
    // Splitting an empty string gives a list with one empty entry, so no output is mapped to an
    // empty list here.
    return {r.status, r.out.isEmpty() ? QStringList() : r.out.split('\n'), r.err};
}

} // namespace

TEST(CliAtoms, PrintsOneJsonObjectPerAtom)
{
    const auto r = atoms({"\\sqrt[3]{8}"});
    EXPECT_EQ(r.status, 0);
    const QStringList expected = {
        R"({"i": 0, "kind": "ttBegin", "str": "", "pos": 0, "link": 8, "dist": null, "next": 8, "cursor": false, "editable": false})",
        R"({"i": 1, "kind": "ttSqrt", "str": "\\sqrt", "pos": 1, "link": 5, "cursor": true})",
        R"({"i": 2, "kind": "ttBegin", "str": "[", "pos": 6, "link": 4, "dist": null, "next": 4, "cursor": false, "editable": false})",
        R"({"i": 3, "kind": "ttNumber", "str": "3", "pos": 7, "link": -1, "cursor": true})",
        R"({"i": 4, "kind": "ttEnd", "str": "]", "pos": 8, "link": 2, "cursor": true})",
        R"({"i": 5, "kind": "ttBegin", "str": "{", "pos": 9, "link": 7, "dist": null, "next": 7, "cursor": false, "editable": false})",
        R"({"i": 6, "kind": "ttNumber", "str": "8", "pos": 10, "link": -1, "cursor": true})",
        R"({"i": 7, "kind": "ttEnd", "str": "}", "pos": 11, "link": 5, "cursor": true})",
        R"({"i": 8, "kind": "ttEnd", "str": "", "pos": 0, "link": 0, "cursor": true})",
    };
    EXPECT_EQ(r.lines, expected);
}

TEST(CliAtoms, ShowsWhatEachAtomClassAdds)
{
    // Positions count characters, not bytes: \text starts at 29 and, with € as one character, the
    // line break follows at 37. Its [1.5em] is printed as 1500, and the added \right takes
    // position 59 of the closing brace it stands before.
    const auto r = atoms({"\\color{red}\\fontsize{12}{14}\\text{€}\\\\[1.5em]\\edit{\\left(x}"});
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 11);
    // The exact comparisons below cover some of the lines; this holds the others to valid JSON
    // too.
    for (const auto& line : r.lines)
        EXPECT_TRUE(QJsonDocument::fromJson(line.toUtf8()).isObject()) << line.toStdString();
    EXPECT_EQ(
        r.lines[1],
        R"({"i": 1, "kind": "ttColor", "str": "\\color", "pos": 1, "link": -1, "rgb": [255,0,0], "name": "red", "cursor": false})");
    EXPECT_EQ(
        r.lines[2],
        R"({"i": 2, "kind": "ttFontsize", "str": "\\fontsize", "pos": 12, "link": -1, "size": 12, "skip": 14, "cursor": false})");
    EXPECT_EQ(r.lines[3],
              R"({"i": 3, "kind": "ttText", "str": "\\text", "pos": 29, "link": -1, "text": "€", "cursor": true})");
    EXPECT_EQ(
        r.lines[4],
        R"({"i": 4, "kind": "ttNewLine", "str": "\\\\", "pos": 37, "link": -1, "dist": 1500, "next": 10, "cursor": true, "editable": false})");
    EXPECT_EQ(
        r.lines[5],
        R"({"i": 5, "kind": "ttBegin", "str": "{", "pos": 51, "link": 9, "dist": null, "next": 9, "cursor": false, "editable": true})");
    EXPECT_EQ(
        r.lines[8],
        R"({"i": 8, "kind": "ttRight", "str": "\\right", "pos": 59, "link": 6, "bracket": "tbPar", "temp": true, "cursor": true})");
}

TEST(CliAtoms, ParseErrorIsOneLineAndStatusOne)
{
    const auto r = atoms({"\\frac{1}"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.lines,
        QStringList{
            R"({"error": "Error in TTexFormel.parseString: Second {...} expected after '\\frac{...}'", "pos": 9, "showFromPos": 0})"});
    // The formula has 8 characters, so position 9 lies just past its end, where the second group
    // is missing.
    const auto json = QJsonDocument::fromJson(r.lines.value(0).toUtf8()).object();
    EXPECT_EQ(json.value("pos").toInt(), 9);
}

TEST(CliAtoms, BadArgumentsGiveUsageAndStatusTwo)
{
    for (const auto& args : {QStringList{}, QStringList{"a", "b"}}) {
        const auto r = atoms(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.lines.isEmpty());
        EXPECT_EQ(r.err, "usage: quotaro-cli atoms FORMULA\n");
    }
}
