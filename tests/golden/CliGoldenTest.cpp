#include "Golden.h"
#include "support/Zahltext.h"
#include "tests/common/CliLauf.h"

#include <QTemporaryDir>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quotaro;
using namespace quotaro::test;

namespace {

std::string Text(const QString& s) { return s.toStdString(); }

// The formulas of a corpus file: one per line, verbatim; blank lines and
// lines starting with "# " (a group's title) are skipped.
std::vector<std::string> Formeln(const std::string& datei)
{
    const std::string text = LiesDatei(GoldenPfad(datei));
    std::vector<std::string> formeln;
    std::size_t von = 0;
    while (von < text.size()) {
        const std::size_t bis = std::min(text.find('\n', von), text.size());
        const std::string zeile = text.substr(von, bis - von);
        if (!zeile.empty() && !zeile.starts_with("# "))
            formeln.push_back(zeile);
        von = bis + 1;
    }
    return formeln;
}

// One invocation in a transcript: the formula, what the tool printed on its
// standard output, and its exit status.
std::string Eintrag(const std::string& formel, const CliLauf& lauf)
{
    return "### " + formel + "\n" + Text(lauf.out) + "--> exit " + GanzzahlText(lauf.status) + "\n";
}

// The goldens are compared in the C and in a German locale; a locale that
// is not installed would silently fall back to C.
TEST(GoldenUmgebung, TheLocaleIsInstalled)
{
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale)
        GTEST_SKIP() << "LC_ALL not set";
    EXPECT_NE(std::setlocale(LC_ALL, locale), nullptr)
        << "locale " << locale << " missing; install package locales and run: localedef -i de_DE -f UTF-8 de_DE.UTF-8";
}

struct TErzeugung {
    int art, anzahl;
    std::uint64_t saat;
};

// Every kind once with a fixed seed. A fresh template ring keeps its last
// entries out of the first draws, so one plain and one changed kind per
// quantity draw a whole pass, and with it every template.
constexpr TErzeugung Erzeugungen[] = {
    {0, 12, 1},  {1, 1, 2},   {2, 8, 3},   {3, 1, 4},   {4, 1, 5},    {5, 1, 6},   {6, 13, 7},  {7, 1, 8},
    {8, 1, 9},   {9, 8, 10},  {10, 1, 11}, {11, 1, 12}, {12, 15, 13}, {13, 1, 14}, {14, 1, 15}, {15, 1, 16},
    {16, 7, 17}, {17, 1, 18}, {18, 1, 19}, {19, 1, 20}, {20, 1, 21},  {21, 1, 22}, {22, 1, 23}, {23, 1, 24},
    {24, 1, 25}, {25, 1, 26}, {26, 1, 27}, {27, 1, 28}, {28, 1, 29},  {29, 1, 30}, {30, 1, 31}, {31, 1, 32},
    {32, 1, 33}, {33, 1, 34}, {34, 1, 35}, {35, 1, 36},
};

TEST(GoldenCli, GenerateEveryKind)
{
    for (const TErzeugung& e : Erzeugungen) {
        const std::string art = GanzzahlText(e.art);
        const CliLauf lauf = RunCli({"generate", "--kind", QString::fromStdString(art), "--count",
                                     QString::fromStdString(GanzzahlText(e.anzahl)), "--seed",
                                     QString::fromStdString(GanzzahlText(static_cast<long long>(e.saat)))});
        ASSERT_EQ(lauf.status, 0) << "kind " << art << ": " << Text(lauf.err);
        PruefeGolden("generate/art-" + std::string(e.art < 10 ? "0" : "") + art + ".jsonl", Text(lauf.out));
    }
}

// The same code and name give the same problems on every machine and in
// every version: the keys of fixed codes, one for all pupils over every kind,
// one with a variant per name.
TEST(GoldenCli, ExamKeysOfFixedCodes)
{
    const std::pair<QStringList, std::string> faelle[] = {
        {{"exam", "key", "Z2ZF-B8RB-HPK0-YBB9"}, "exam/key-alle-arten.jsonl"},
        {{"exam", "key", "CX0G-6XTC-4HMA-SW9T", "--name", "Anna Müller"}, "exam/key-anna.jsonl"},
        {{"exam", "key", "CX0G-6XTC-4HMA-SW9T", "--name", "Ben"}, "exam/key-ben.jsonl"},
    };
    for (const auto& [args, datei] : faelle) {
        const CliLauf lauf = RunCli(args);
        ASSERT_EQ(lauf.status, 0) << datei << ": " << Text(lauf.err);
        PruefeGolden(datei, Text(lauf.out));
    }
}

// The atom list and the box of every formula in the corpus, errors included.
TEST(GoldenCli, AtomsAndRenderOfTheFormulaCorpus)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString bild = ordner.filePath(QStringLiteral("formel.png"));
    std::string atoms, render;
    for (const std::string& formel : Formeln("formeln.txt")) {
        const QString f = QString::fromStdString(formel);
        atoms += Eintrag(formel, RunCli({"atoms", f}));
        render += Eintrag(formel, RunCli({"render", "-o", bild, "--", f}));
    }
    PruefeGolden("formeln-atoms.golden", atoms);
    PruefeGolden("formeln-render.golden", render);
}

// The trainer's long texts, tips and solution paths, whose atom lists would
// be large: their boxes only.
TEST(GoldenCli, RenderOfTheTrainersTexts)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString bild = ordner.filePath(QStringLiteral("text.png"));
    std::string render;
    for (const std::string& formel : Formeln("trainertexte.txt"))
        render += Eintrag(formel, RunCli({"render", "-o", bild, "--", QString::fromStdString(formel)}));
    PruefeGolden("trainertexte-render.golden", render);
}

// What a screen reader hears of every formula of both corpora.
TEST(GoldenCli, SpeakOfBothCorpora)
{
    for (const std::string korpus : {"formeln", "trainertexte"}) {
        std::string speak;
        for (const std::string& formel : Formeln(korpus + ".txt"))
            speak += Eintrag(formel, RunCli({"speak", "--", QString::fromStdString(formel)}));
        PruefeGolden(korpus + "-speak.golden", speak);
    }
}

} // namespace
