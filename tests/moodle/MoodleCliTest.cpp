#include "pruefung/Pruefungscode.h"
#include "tests/common/CliLauf.h"
#include "tests/golden/Golden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace quotaro;
using quotaro::test::RunCli;

namespace {

// Twelve problems over every kind, half a point for a slip of form.
QString OhneVarianten()
{
    TPruefungscode c;
    c.Optionen = {true, true, true, true, true, true};
    c.Anzahl = 12;
    c.Sekunden = 60;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 123456;
    c.Format = 1;
    c.Formfehler = TFormfehlerPunkte::Halber;
    return QString::fromStdString(PruefungscodeText(c));
}

QString MitVarianten()
{
    TPruefungscode c;
    c.Optionen = {true, true, true, true, false, true};
    c.Anzahl = 3;
    c.Varianten = true;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 654321;
    return QString::fromStdString(PruefungscodeText(c));
}

void Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

std::string Lies(const QString& pfad) { return test::LiesDatei(pfad.toStdString()); }

// xmllint against the schema of what the command writes; its report when it fails.
QString Schemafehler(const QString& pfad)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {"--noout", "--schema", QStringLiteral(QUOTARO_MOODLE_XSD), pfad});
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

} // namespace

TEST(MoodleCli, WritesTheProblemsOfACodeAsTheSchemaAndTheGoldenFileSay)
{
    QTemporaryDir dir;
    const QString ziel = dir.filePath("klasse.xml");
    const auto r =
        RunCli({"exam", "moodle", OhneVarianten().toLower(), "--title", "7b/Prozente & <Zinsen>", "-o", ziel});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(Schemafehler(ziel), QString());
    test::PruefeGolden("moodle/ohne-varianten.xml", Lies(ziel));
}

TEST(MoodleCli, WritesAVariantForEachNameOfTheFile)
{
    QTemporaryDir dir;
    Schreibe(dir.filePath("namen.txt"), "Anna Müller\r\n\r\nBen\n");
    const QString ziel = dir.filePath("varianten.xml");
    const auto r = RunCli({"exam", "moodle", "-o", ziel, "--names", dir.filePath("namen.txt"), "--", MitVarianten()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(Schemafehler(ziel), QString());
    test::PruefeGolden("moodle/varianten.xml", Lies(ziel));
}

TEST(MoodleCli, ExplainsEveryRefusalInGermanAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    Schreibe(dir.filePath("b3n.txt"), "Anna\n\nB3n\n");
    Schreibe(dir.filePath("doppelt.txt"), "Anna\nANNA \n");
    Schreibe(dir.filePath("alt.xml"), "alt");
    const QString alt = dir.filePath("alt.xml");
    const struct {
        QStringList args;
        int status;
        const char* meldung;
    } faelle[] = {
        {{"EBS5-CB8E-B4KN-NBT3", "-o", alt}, 2, "quotaro-cli exam moodle: "},
        {{MitVarianten(), "-o", alt},
         2,
         "quotaro-cli exam moodle: Dieser Code gibt jedem Namen eigene Aufgaben; "
         "bitte die Namen der Klasse mit --names angeben."},
        {{MitVarianten(), "--names", dir.filePath("fehlt.txt"), "-o", alt},
         2,
         "kann nicht gelesen werden. Die Datei gibt es nicht."},
        {{MitVarianten(), "--names", dir.path(), "-o", alt}, 2, "kann nicht gelesen werden. Das ist ein Ordner."},
        {{MitVarianten(), "--names", dir.filePath("b3n.txt"), "-o", alt}, 2, "b3n.txt“, Zeile 3: Das Zeichen"},
        {{MitVarianten(), "--names", dir.filePath("doppelt.txt"), "-o", alt},
         2,
         "Zeile 2: „ANNA“ steht schon in Zeile 1."},
        {{OhneVarianten(), "-o", dir.filePath("fehlt/neu.xml")}, 2, "Den Ordner gibt es nicht."},
        {{OhneVarianten()}, 2, "usage: quotaro-cli exam moodle CODE [--names FILE] [--title TEXT] -o FILE.xml"},
        {{OhneVarianten(), "-o", alt, "--color"}, 2, "usage: quotaro-cli exam moodle"},
    };
    for (const auto& f : faelle) {
        QStringList args{"exam", "moodle"};
        args += f.args;
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, f.status) << f.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.meldung))) << r.err.toStdString();
        EXPECT_EQ(Lies(alt), "alt");
    }
}

TEST(MoodleCli, HelpAndTheCommandListNameTheCommand)
{
    const auto hilfe = RunCli({"exam", "moodle", "--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.out.startsWith("usage: quotaro-cli exam moodle CODE")) << hilfe.out.toStdString();
    EXPECT_TRUE(hilfe.out.contains("--names FILE")) << hilfe.out.toStdString();
    const auto liste = RunCli({"--help"});
    EXPECT_TRUE(liste.out.contains("exam moodle  Schreibt die Aufgaben einer Prüfung als Moodle-XML"))
        << liste.out.toStdString();
    // The command of one word still takes its own subcommands.
    EXPECT_EQ(RunCli({"exam", "key", OhneVarianten()}).status, 0);
}
