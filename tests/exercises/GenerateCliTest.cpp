/*
 * Runs the generate command through RunCli and checks its exit status, output and error text.
 * Successful runs are parsed line by line as JSON, and bad arguments must produce nothing but a
 * usage line.
 */
#include "tests/common/CliLauf.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using quotaro::test::RunCli;

namespace {

TEST(CliGenerate, PrintsOneJsonObjectPerExercise)
{
    // The fixed seed lets the same arguments be run again at the end and compared.
    const QStringList args = {"generate", "--kind", "aaFindeP01dau", "--count", "3", "--seed", "1"};
    const auto r = RunCli(args);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const auto zeilen = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3);
    // Each line must parse on its own. The kind is checked by prefix and by the code range 12 to
    // 17, not for equality with the requested name.
    for (const auto& zeile : zeilen) {
        QJsonParseError fehler;
        const auto doc = QJsonDocument::fromJson(zeile.toUtf8(), &fehler);
        ASSERT_EQ(fehler.error, QJsonParseError::NoError) << zeile.toStdString();
        const auto o = doc.object();
        EXPECT_TRUE(o["kind"].toString().startsWith("aaFindeP")) << zeile.toStdString();
        EXPECT_GE(o["code"].toInt(), 12);
        EXPECT_LE(o["code"].toInt(), 17);
        // A missing key yields an undefined value, for which isDouble() is false, so this also
        // proves that the fields exist.
        for (const char* feld : {"template", "zaehler", "nenner", "faktor", "G", "W", "p"})
            EXPECT_TRUE(o[feld].isDouble()) << feld;
        for (const char* feld : {"unit", "problem", "tip", "solution"})
            EXPECT_FALSE(o[feld].toString().isEmpty()) << feld;
        const auto antwort = o["answer"].toObject();
        EXPECT_EQ(antwort["unit"].toString(), "%");
        EXPECT_TRUE(antwort["prescribed"].toBool());
        EXPECT_TRUE(antwort["fractionAllowed"].toBool());
        EXPECT_TRUE(antwort["tex"].toString().endsWith("\\:\\text{%}"));
        EXPECT_TRUE(antwort["number"].isDouble());
    }
    // Equal arguments with an equal seed must reproduce the output exactly.
    EXPECT_EQ(RunCli(args).out, r.out);
}

TEST(CliGenerate, KindByCodeAndDefaultCount)
{
    // Here --seed precedes --kind, so the options are not tied to one order. Without --count, a
    // single exercise is printed.
    const auto r = RunCli({"generate", "--seed", "5", "--kind", "7"});
    ASSERT_EQ(r.status, 0);
    const auto zeilen = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 1);
    const auto o = QJsonDocument::fromJson(zeilen[0].toUtf8()).object();
    EXPECT_EQ(o["kind"].toString(), "aaFindeG1");
    EXPECT_EQ(o["code"].toInt(), 7);
    EXPECT_FALSE(o["answer"].toObject()["prescribed"].toBool());
    // This kind asks for G, so the expected answer must equal the G of the same exercise. Its unit
    // is not prescribed, unlike that of the rates above.
    EXPECT_DOUBLE_EQ(o["answer"].toObject()["number"].toDouble(), o["G"].toDouble());
}

TEST(CliGenerate, BadArgumentsGiveUsageAndStatusTwo)
{
    // The cases cover missing values, an unknown name, a code just past the highest kind 35, a
    // zero or non-numeric count, a negative seed, a repeated option, an unknown option and a
    // missing --kind.
    const QStringList faelle[] = {
        {"generate"},
        {"generate", "--kind"},
        {"generate", "--kind", "36"},
        {"generate", "--kind", "aaFindeX"},
        {"generate", "--kind", "0", "--count", "0"},
        {"generate", "--kind", "0", "--count", "x"},
        {"generate", "--kind", "0", "--seed", "-1"},
        {"generate", "--kind", "0", "--seed"},
        {"generate", "--kind", "0", "--kind", "1"},
        {"generate", "--kind", "0", "--colour", "red"},
        {"generate", "--count", "3"},
    };
    for (const auto& args : faelle) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        // Standard output stays empty, so a script reading it never takes the usage text for an
        // exercise.
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("usage: quotaro-cli generate")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1);
    }
}

} // namespace
