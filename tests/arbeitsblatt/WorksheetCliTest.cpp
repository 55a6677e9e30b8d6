/*
 * Runs the worksheet command of quotaro-cli and checks the PDF it writes, the JSON on stdout, the
 * exit status and the German messages. The fixture's Erstelle runs the command into a temporary
 * directory and takes the page numbers from the JSON; the tests then read ranges of pages back as
 * text. The expected problems and answers come from ArbeitsblattAufgaben, called in the test with
 * the same options, so the tests rest on equal options giving equal problems. Refused runs end
 * with status 2 for bad arguments or input and 3 for an unusable target.
 */
#include "pruefung/Pruefungsaufgaben.h"
#include "tests/common/CliLauf.h"
#include "tests/common/PdfWerkzeuge.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quotaro::test {
namespace {

// One run and the two numbers from its JSON. Pages count from 1, so on a sheet with a key the
// problems fill pages 1 to loesungenAb - 1 and the key runs from loesungenAb to seiten. Both stay
// 0 if stdout holds no JSON object, so check the status before using them as page numbers.
struct Blattlauf {
    CliLauf lauf;
    int seiten = 0, loesungenAb = 0;
};

// GoogleTest builds a new fixture for each test, so each test starts with an empty directory of
// its own, which QTemporaryDir removes at the end.
class WorksheetCli : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pdf(const char* name = "blatt.pdf") const { return dir.filePath(QString::fromLatin1(name)); }

    // Adds the subcommand in front and the output path behind, so a test lists only the options it
    // is about. Two runs in one test whose PDFs are both needed must have different names, or the
    // second replaces the first.
    Blattlauf Erstelle(QStringList args, const char* name = "blatt.pdf")
    {
        args.prepend(QStringLiteral("worksheet"));
        args << QStringLiteral("-o") << pdf(name);
        Blattlauf b{RunCli(args)};
        const QJsonObject j = QJsonDocument::fromJson(b.lauf.out.toUtf8()).object();
        b.seiten = j.value(QStringLiteral("pages")).toInt();
        b.loesungenAb = j.value(QStringLiteral("keyFrom")).toInt();
        return b;
    }

    // Every word and number of each formula stands in the text, in order of
    // the formulas.
    static void EnthaeltAlle(const QString& text, const std::vector<std::string>& formeln)
    {
        // ab keeps the place of the last formula's first word, and the next search starts at that
        // place, not behind it. So the first words must come in order, but two formulas with the
        // same first word may match at one place. The other words are looked for in the whole
        // text.
        qsizetype ab = 0;
        for (const std::string& f : formeln) {
            const QStringList woerter = Woerter(f);
            // The ASSERT macros return from this helper only: after a fatal failure here the
            // calling test counts as failed but runs on.
            ASSERT_FALSE(woerter.isEmpty()) << f;
            ab = text.indexOf(woerter.first(), ab);
            ASSERT_GE(ab, 0) << woerter.first().toStdString() << " of " << f;
            for (const QString& w : woerter)
                EXPECT_TRUE(text.contains(w)) << w.toStdString() << " of " << f;
        }
    }
};

TEST_F(WorksheetCli, ASeededSheetHoldsEveryProblemAndItsAnswerOnTheKeyPages)
{
    const Blattlauf b = Erstelle({"--kinds", "WP", "--count", "9", "--seed", "2024", "--title", "Klasse 7b: Prozente"});
    ASSERT_EQ(b.lauf.status, 0) << b.lauf.err.toStdString();
    ASSERT_EQ(PdfSeiten(pdf()), b.seiten);
    // At least one problem page must come before the key; with loesungenAb = 1 the range 1 to
    // loesungenAb - 1 read below would be empty.
    ASSERT_GT(b.loesungenAb, 1);
    ASSERT_LE(b.loesungenAb, b.seiten);

    // The same kinds, count and seed as on the command line above; change both sides together, or
    // the two sets of problems differ.
    TArbeitsblattOptionen o;
    o.Arten = *OptionenAusBuchstaben("WP");
    o.Anzahl = 9;
    o.Saat = 2024;
    std::vector<std::string> aufgaben, loesungen, wege;
    for (const TBlattaufgabe& a : ArbeitsblattAufgaben(o)) {
        aufgaben.push_back(a.Aufgabe);
        loesungen.push_back(a.Loesung);
        wege.push_back(a.Loesungsweg);
    }
    const QString vorn = PdfText(pdf(), 1, b.loesungenAb - 1);
    const QString hinten = PdfText(pdf(), b.loesungenAb, b.seiten);
    for (const char* feld : {"Klasse 7b: Prozente", "Name:", "Datum:", "Klasse:", "1.", "9.", "Antwort:"})
        EXPECT_TRUE(vorn.contains(QString::fromUtf8(feld))) << feld;
    EXPECT_FALSE(vorn.contains(QStringLiteral("Lösung")));
    EnthaeltAlle(vorn, aufgaben);
    EXPECT_TRUE(hinten.startsWith(QStringLiteral("Klasse 7b: Prozente – Lösungen"))) << hinten.toStdString();
    EnthaeltAlle(hinten, loesungen);
    EnthaeltAlle(hinten, wege);
    // arg replaces both %1 by the same number, so the last of 4 pages must end with "Seite 4 von
    // 4".
    EXPECT_TRUE(PdfText(pdf(), b.seiten, b.seiten).endsWith(QStringLiteral("Seite %1 von %1").arg(b.seiten)));

    // The same seed, the same sheet; without the key, only its problem pages.
    const Blattlauf wieder =
        Erstelle({"--kinds", "WP", "--count", "9", "--seed", "2024", "--title", "Klasse 7b: Prozente", "--no-key"},
                 "wieder.pdf");
    ASSERT_EQ(wieder.lauf.status, 0);
    EXPECT_EQ(wieder.seiten, b.loesungenAb - 1);
    // The footer names the total number of pages, which is smaller without the key, so "von N" is
    // taken out of both texts. remove works in place, hence the copy of the const vorn.
    EXPECT_EQ(PdfText(pdf("wieder.pdf"), 1, wieder.seiten).remove(QRegularExpression(QStringLiteral("von \\d+"))),
              QString(vorn).remove(QRegularExpression(QStringLiteral("von \\d+"))));
}

// Packed, thirty problems take four pages instead of six; a chosen count
// gives as many pages as that count needs, the first page with its header
// included.
TEST_F(WorksheetCli, ThirtyProblemsFitAsManyPagesAsTheCountPerPageNeeds)
{
    struct Fall {
        QStringList args;
        int seiten;
    };
    // A chosen count fills the pages evenly: 30 problems at 6 a page make 30 / 6 = 5 pages, at 10
    // a page 3. Without the option the packing decides, which gives 4 for these kinds and this
    // seed.
    const Fall faelle[] = {{{}, 4},
                           {{"--per-page", "1"}, 30},
                           {{"--per-page", "3"}, 10},
                           {{"--per-page", "6"}, 5},
                           {{"--per-page", "10"}, 3}};
    for (const Fall& f : faelle) {
        // Each run overwrites blatt.pdf, so its pages are counted before the next round. --no-key
        // keeps key pages out of the count.
        const Blattlauf b =
            Erstelle(QStringList{"--kinds", "WGP", "--count", "30", "--seed", "1", "--no-key"} + f.args);
        ASSERT_EQ(b.lauf.status, 0) << b.lauf.err.toStdString();
        EXPECT_EQ(PdfSeiten(pdf()), f.seiten) << f.args.join(u' ').toStdString();
        EXPECT_EQ(b.seiten, f.seiten);
    }
    // 0 and 11 lie just outside the range 1 to 10, and "viele" is no number at all.
    for (const char* falsch : {"0", "11", "viele"}) {
        const Blattlauf b = Erstelle({"--kinds", "W", "--count", "3", "--seed", "1", "--per-page", falsch}, "x.pdf");
        EXPECT_EQ(b.lauf.status, 2);
        EXPECT_EQ(b.lauf.err, QStringLiteral("quotaro-cli worksheet: --per-page braucht eine ganze Zahl von 1 bis 10, "
                                             "nicht „%1“.\n")
                                  .arg(QString::fromLatin1(falsch)));
    }
}

// The answer list: each number with its answer on one line, the columns of
// one page; with both, the worked key follows on pages of its own.
TEST_F(WorksheetCli, TheAnswerListGivesEachNumberItsAnswerOnOnePage)
{
    TArbeitsblattOptionen o;
    o.Arten = *OptionenAusBuchstaben("WGPLHU");
    o.Anzahl = 30;
    o.Saat = 12;
    const std::vector<TBlattaufgabe> aufgaben = ArbeitsblattAufgaben(o);
    const QStringList args{"--kinds", "WGPLHU", "--count", "30", "--seed", "12"};

    const Blattlauf liste = Erstelle(args + QStringList{"--key", "list"});
    ASSERT_EQ(liste.lauf.status, 0) << liste.lauf.err.toStdString();
    EXPECT_EQ(liste.loesungenAb, liste.seiten);
    QString text = PdfText(pdf(), liste.seiten, liste.seiten);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Prozentrechnung – Antworten"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Lösung")));
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const QStringList woerter = Woerter(aufgaben[i].Loesung);
        ASSERT_FALSE(woerter.isEmpty());
        // For a first answer that begins with 12 this looks for "1. 12", so the number and its
        // answer must stand side by side.
        const QString zeile = QStringLiteral("%1. %2").arg(i + 1).arg(woerter.first());
        EXPECT_TRUE(text.contains(zeile)) << zeile.toStdString() << " in " << text.toStdString();
    }

    const Blattlauf beides = Erstelle(args + QStringList{"--key", "both"}, "beides.pdf");
    ASSERT_EQ(beides.lauf.status, 0);
    const Blattlauf weg = Erstelle(args, "weg.pdf");
    EXPECT_EQ(beides.seiten, weg.seiten + 1);
    // The list page has the same page number in both files, as it follows the same problem pages;
    // only the total in the footer differs. text therefore gets the total of the longer file
    // before the comparison.
    EXPECT_EQ(
        PdfText(pdf("beides.pdf"), beides.loesungenAb, beides.loesungenAb),
        text.replace(QRegularExpression(QStringLiteral("von \\d+")), QStringLiteral("von %1").arg(beides.seiten)));
    EXPECT_TRUE(PdfText(pdf("beides.pdf"), beides.loesungenAb + 1, beides.loesungenAb + 1)
                    .startsWith(QStringLiteral("Prozentrechnung – Lösungen")));

    // --key asks for a key and --no-key forbids it, so the pair is refused with the usage line.
    const Blattlauf doppelt = Erstelle(args + QStringList{"--key", "list", "--no-key"}, "doppelt.pdf");
    EXPECT_TRUE(doppelt.lauf.err.startsWith("usage: quotaro-cli worksheet")) << doppelt.lauf.err.toStdString();
}

TEST_F(WorksheetCli, AnExamCodeGivesTheProblemsOfExamKey)
{
    const CliLauf neu = RunCli({"exam", "new", "--kinds", "GU", "--count", "4", "--variants"});
    ASSERT_EQ(neu.status, 0) << neu.err.toStdString();
    const QString code = neu.out.trimmed();
    const CliLauf key = RunCli({"exam", "key", code, "--name", "Ben"});
    ASSERT_EQ(key.status, 0);
    std::vector<std::string> aufgaben;
    for (const QString& zeile : key.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject j = QJsonDocument::fromJson(zeile.toUtf8()).object();
        aufgaben.push_back(j.value(QStringLiteral("problem")).toString().toStdString());
    }
    ASSERT_EQ(aufgaben.size(), 4u);

    // The code goes in with small letters and the name as "ben" instead of "Ben"; neither may
    // change the problems.
    const Blattlauf b = Erstelle({"--code", code.toLower(), "--name", "ben"});
    ASSERT_EQ(b.lauf.status, 0) << b.lauf.err.toStdString();
    EnthaeltAlle(PdfText(pdf(), 1, b.loesungenAb - 1), aufgaben);
    TArbeitsblattOptionen o;
    o.Code = LiesPruefungscode(code.toStdString()).Code;
    o.Name = QStringLiteral("Ben");
    std::vector<std::string> loesungen;
    for (const TBlattaufgabe& a : ArbeitsblattAufgaben(o))
        loesungen.push_back(a.Loesung);
    EnthaeltAlle(PdfText(pdf(), b.loesungenAb, b.seiten), loesungen);

    // A code made with --variants has no problems without a name, so the run must stop before a
    // file is made.
    const Blattlauf ohneName = Erstelle({"--code", code}, "ohne.pdf");
    EXPECT_EQ(ohneName.lauf.status, 2);
    EXPECT_EQ(ohneName.lauf.err, "quotaro-cli worksheet: Dieser Code gibt jedem Namen eigene Aufgaben; bitte einen "
                                 "Namen angeben.\n");
    EXPECT_FALSE(QFile::exists(pdf("ohne.pdf")));
}

// A names file and two groups: the pupils in turn to A and B, each name and
// group in its sheet's header, the two keys at the end; a code's groups are
// the problems it gives the names "Gruppe A" and "Gruppe B".
TEST_F(WorksheetCli, ANamesFileAndGroupsMakeAClassSetInOnePdf)
{
    const QString namen = dir.filePath(QStringLiteral("klasse.txt"));
    QFile liste(namen);
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write("Anna M\xC3\xBCller\nBen Schulz\n\nCem Y\xC4\xB1lmaz\n");
    // Closing flushes QFile's buffer; without it the command could find an empty or partial file.
    liste.close();
    const Blattlauf b = Erstelle({"--kinds", "WG", "--count", "4", "--seed", "5", "--names", namen, "--groups", "2"});
    ASSERT_EQ(b.lauf.status, 0) << b.lauf.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(b.lauf.out.toUtf8()).object().value(QStringLiteral("sheets")).toInt(), 3);
    // Three sheets of one page and one key page for each of the two groups make 5 pages, with the
    // keys from page 4. The empty line in the names file makes no sheet.
    ASSERT_EQ(PdfSeiten(pdf()), 5);
    EXPECT_EQ(b.loesungenAb, 4);
    const char* koepfe[] = {"Prozentrechnung – Gruppe A Name: Anna Müller",
                            "Prozentrechnung – Gruppe B Name: Ben Schulz",
                            "Prozentrechnung – Gruppe A Name: Cem Yılmaz", "Prozentrechnung – Lösungen – Gruppe A",
                            "Prozentrechnung – Lösungen – Gruppe B"};
    for (int s = 0; s < 5; ++s)
        EXPECT_TRUE(PdfText(pdf(), s + 1, s + 1).startsWith(QString::fromUtf8(koepfe[s])))
            << PdfText(pdf(), s + 1, s + 1).toStdString();
    // Drops everything up to the first "Name: " and then two words, first name and surname, so
    // that the rest can be compared between pupils. It works only for names of two words.
    const auto ohneKopf = [this](int seite) {
        return PdfText(pdf(), seite, seite).section(QStringLiteral("Name: "), 1).section(u' ', 2);
    };
    EXPECT_EQ(ohneKopf(1), ohneKopf(3));
    EXPECT_NE(ohneKopf(1), ohneKopf(2));

    const CliLauf neu = RunCli({"exam", "new", "--kinds", "WP", "--count", "3", "--variants"});
    ASSERT_EQ(neu.status, 0);
    // The code was made with --variants, yet no --name is given: the groups serve as the names.
    const Blattlauf gruppen = Erstelle({"--code", neu.out.trimmed(), "--groups", "2", "--no-key"}, "code.pdf");
    ASSERT_EQ(gruppen.lauf.status, 0) << gruppen.lauf.err.toStdString();
    ASSERT_EQ(gruppen.seiten, 2);
    TArbeitsblattOptionen o;
    o.Code = LiesPruefungscode(neu.out.trimmed().toStdString()).Code;
    std::vector<std::string> aufgaben[2];
    for (int g = 0; g < 2; ++g) {
        o.Name = QStringLiteral("Gruppe ") + QChar(u'A' + g);
        for (const TBlattaufgabe& a : ArbeitsblattAufgaben(o))
            aufgaben[g].push_back(a.Aufgabe);
        const QString text = PdfText(pdf("code.pdf"), g + 1, g + 1);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Prozentrechnung – ") + o.Name)) << text.toStdString();
        EnthaeltAlle(text, aufgaben[g]);
    }
    EXPECT_NE(aufgaben[0], aufgaben[1]);
}

TEST_F(WorksheetCli, EachBadLineOfTheNamesFileIsReportedAndNothingIsWritten)
{
    const QString namen = dir.filePath(QStringLiteral("klasse.txt"));
    QFile liste(namen);
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write("Anna\nB<n\nanna\n\nDora\n");
    liste.close();
    const QStringList basis{"--kinds", "W", "--count", "3", "--seed", "1"};
    const Blattlauf b = Erstelle(basis + QStringList{"--names", namen});
    EXPECT_EQ(b.lauf.status, 2);
    const QString vorn = "quotaro-cli worksheet: --names " + namen + ": ";
    EXPECT_EQ(b.lauf.err, vorn + "Zeile 2: " + QString::fromStdString(NamensFehler("B<n")) + "\n" + vorn
                              + "Zeile 3: „anna“ steht schon in Zeile 1.\n");
    EXPECT_FALSE(QFile::exists(pdf()));

    struct Fall {
        QStringList args;
        QString fehler; // empty: the usage
    };
    const std::vector<Fall> faelle = {
        {{"--names", dir.filePath(QStringLiteral("fehlt.txt"))},
         "--names " + dir.filePath(QStringLiteral("fehlt.txt")) + ": Die Datei lässt sich nicht lesen."},
        {{"--groups", "1"}, QStringLiteral("--groups braucht eine ganze Zahl von 2 bis 4, nicht „1“.")},
        {{"--groups", "5"}, QStringLiteral("--groups braucht eine ganze Zahl von 2 bis 4, nicht „5“.")},
    };
    for (const Fall& f : faelle) {
        const Blattlauf l = Erstelle(basis + f.args);
        EXPECT_EQ(l.lauf.status, 2);
        EXPECT_EQ(l.lauf.err, "quotaro-cli worksheet: " + f.fehler + "\n");
        EXPECT_FALSE(QFile::exists(pdf()));
    }
    // --name and --names exclude each other. "ABCD" is also too short for a code, but the usage
    // line appears, so the clash is found before the code is read.
    const Blattlauf beide = Erstelle({"--code", "ABCD", "--name", "Anna", "--names", namen});
    EXPECT_TRUE(beide.lauf.err.startsWith("usage: quotaro-cli worksheet")) << beide.lauf.err.toStdString();
}

TEST_F(WorksheetCli, BadArgumentsAreExplainedAndWriteNothing)
{
    struct Fall {
        QStringList args;
        const char* fehler; // empty: the usage
    };
    // The first five rows have a missing, contradictory or unknown option and get the usage line;
    // the others have a bad value and get a sentence about it. The count of 101 and the title of
    // 81 characters are each one above the limit.
    const std::vector<Fall> faelle = {
        {{"--kinds", "W", "--count", "3"}, ""},
        {{"--kinds", "W", "--count", "3", "--seed", "1", "--code", "ABCD"}, ""},
        {{"--count", "3", "--seed", "1"}, ""},
        {{"--kinds", "W", "--count", "3", "--seed", "1", "--name", "Ben"}, ""},
        {{"--kinds", "W", "--count", "3", "--seed", "1", "--colour"}, ""},
        {{"--kinds", "WX", "--count", "3", "--seed", "1"},
         "--kinds nimmt die Buchstaben W, G, P, L, H und U, jeden höchstens einmal, nicht „WX“."},
        {{"--kinds", "L", "--count", "3", "--seed", "1"},
         "Bitte mindestens eine der Aufgabenarten W, G oder P wählen."},
        {{"--kinds", "W", "--count", "101", "--seed", "1"},
         "--count braucht eine ganze Zahl von 1 bis 100, nicht „101“."},
        {{"--kinds", "W", "--count", "3", "--seed", "-1"},
         "--seed braucht eine ganze Zahl ab 0 ohne Vorzeichen, nicht „-1“."},
        {{"--kinds", "W", "--count", "3", "--seed", "1", "--title", QString(81, u'T')},
         "Der Titel ist zu lang: höchstens 80 Zeichen."},
        {{"--code", "ABCD"}, "--code ABCD: Ein Prüfungscode hat 16 Zeichen (ohne Bindestriche), eingegeben wurden 4."},
    };
    for (const Fall& f : faelle) {
        const Blattlauf b = Erstelle(f.args);
        EXPECT_EQ(b.lauf.status, 2) << f.args.join(u' ').toStdString();
        // An empty string begins with its terminating zero, so this is false for the rows that
        // expect the usage line.
        if (*f.fehler)
            EXPECT_EQ(b.lauf.err, "quotaro-cli worksheet: " + QString::fromUtf8(f.fehler) + "\n");
        else
            EXPECT_TRUE(b.lauf.err.startsWith("usage: quotaro-cli worksheet")) << b.lauf.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf())) << f.args.join(u' ').toStdString();
    }
    // Run directly, since Erstelle would add an output path of its own. The arguments are valid
    // and only the target is bad, which gives status 3 instead of 2.
    const CliLauf ohneOrdner = RunCli({"worksheet", "--kinds", "W", "--count", "1", "--seed", "1", "-o",
                                       dir.filePath(QStringLiteral("fehlt/blatt.pdf"))});
    EXPECT_EQ(ohneOrdner.status, 3);
    EXPECT_TRUE(ohneOrdner.err.contains("quotaro-cli worksheet: Die Datei „")) << ohneOrdner.err.toStdString();
    EXPECT_TRUE(ohneOrdner.err.endsWith(": Den Ordner gibt es nicht.\n")) << ohneOrdner.err.toStdString();
    // A device or a file of the kernel is no place for a worksheet.
    for (const char* ziel : {"/dev/full", "/proc/version"}) {
        const CliLauf geraet = RunCli({"worksheet", "--kinds", "W", "--count", "1", "--seed", "1", "-o", ziel});
        EXPECT_EQ(geraet.status, 3) << ziel;
        EXPECT_TRUE(geraet.err.contains("keine gewöhnliche Datei")) << geraet.err.toStdString();
    }
}

} // namespace
} // namespace quotaro::test
