/*
 * Checks the worksheet built by ArbeitsblattAufgaben and TArbeitsblatt, from the choice of
 * problems to the drawn pages. The first tests compare problems, answers and solution paths as TeX
 * strings, and ArbeitsblattFehler's messages with the exceptions thrown for the same options. The
 * later ones lay out whole sheets, collect the problem indices that AufgabenAufSeite gives for
 * each page, and draw the pages on a white canvas, where Leer looks for ink in the margins.
 * Everything runs on fixed seeds, so a failure can be repeated.
 */
#include "arbeitsblatt/Arbeitsblatt.h"
#include "exercises/ProzentPools.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "tex/render-qt/QtTexCanvas.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quotaro::test {
namespace {

// The result of OptionenAusBuchstaben is dereferenced unchecked, so a test may pass only letters
// which that function accepts. Count and seed go in as given, even out of range, which the tests
// of refused options rely on.
TArbeitsblattOptionen Arten(const char* buchstaben, int anzahl, std::uint64_t saat)
{
    TArbeitsblattOptionen o;
    o.Arten = *OptionenAusBuchstaben(buchstaben);
    o.Anzahl = anzahl;
    o.Saat = saat;
    return o;
}

std::vector<std::string> Aufgabentexte(const std::vector<TBlattaufgabe>& aufgaben)
{
    std::vector<std::string> texte;
    for (const TBlattaufgabe& a : aufgaben)
        texte.push_back(a.Aufgabe);
    return texte;
}

// Rows of a drawn page that hold anything but paper, within columns von..bis.
bool Leer(const TQtTexCanvas& c, int x1, int y1, int x2, int y2)
{
    // The corner pixel stands for the paper, so a page must leave (0, 0) blank for this to work.
    // x2 and y2 are exclusive, and an empty range counts as blank.
    const TTexRGB papier = c.pixel(0, 0);
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (c.pixel(x, y) != papier)
                return false;
    return true;
}

TEST(Arbeitsblatt, TheSameSeedGivesTheSameProblemsAnotherSeedOthers)
{
    // Two separate calls with equal options must agree, so the problems may depend on nothing but
    // the options. Seed 6 differs from seed 5 by one only, so neighbouring seeds have to part as
    // well.
    const auto a = ArbeitsblattAufgaben(Arten("WP", 12, 5));
    const auto b = ArbeitsblattAufgaben(Arten("WP", 12, 5));
    const auto c = ArbeitsblattAufgaben(Arten("WP", 12, 6));
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(Aufgabentexte(a), Aufgabentexte(b));
    EXPECT_NE(Aufgabentexte(a), Aufgabentexte(c));
    for (const TBlattaufgabe& x : a) {
        EXPECT_FALSE(x.Loesung.empty());
        EXPECT_FALSE(x.Loesungsweg.empty());
    }
}

TEST(Arbeitsblatt, ACodeGivesExactlyTheProblemsOfItsExam)
{
    // The sheet is made for "Anna Müller" and the exam for "  anna  MÜLLER". Equal problems
    // therefore also show that case and extra blanks in a name do not change what is posed.
    TPruefungscode code;
    code.Optionen = *OptionenAusBuchstaben("GPU");
    code.Anzahl = 7;
    code.Varianten = true;
    code.Tag = std::chrono::sys_days(PruefungErsterTag()) + std::chrono::days(100);
    code.Saat = 123456789;
    TArbeitsblattOptionen o;
    o.Code = code;
    o.Name = QStringLiteral("Anna Müller");
    const auto blatt = ArbeitsblattAufgaben(o);
    const TPruefungsaufgaben pruefung = ErzeugePruefungsaufgaben(code, "  anna  MÜLLER");
    // Fatal on purpose: the loop below indexes both lists with the same i, so unequal lengths
    // would read past the end of one.
    ASSERT_EQ(blatt.size(), pruefung.size());
    for (std::size_t i = 0; i < blatt.size(); ++i) {
        EXPECT_EQ(blatt[i].Aufgabe, pruefung[i].Aufgabenstellung()) << i;
        EXPECT_EQ(blatt[i].Loesung, Antwortformel(pruefung[i])) << i;
        EXPECT_EQ(blatt[i].Loesungsweg, LoesungswegAufPapier(pruefung[i])) << i;
    }
}

// The key writes a rate as the solution path does, with its repeating digit
// under a bar rather than rounded; every other answer as the evaluation's
// own formula.
TEST(Arbeitsblatt, TheAnswerIsWrittenAsTheSolutionPathWritesIt)
{
    struct Fall {
        TProzentVorgabe vorgabe;
        const char* antwort;
    };
    // In the rate rows the first two numbers form the fraction asked for: 1/3 is 33,3… %, 5/3 is
    // 166,6… %, and 2/5 is 40 % with no repeating digit and hence no bar. In the last row the
    // answer is the third number with its unit, 110 dm².
    const Fall faelle[] = {
        {{aaFindeP0, 1, 3, 110, "dm²", 2}, "33,\\overline{3}\\:\\%"},
        {{aaFindeP1, 5, 3, 8, "dm²", 2}, "166,\\overline{6}\\:\\%"},
        {{aaFindeP0, 2, 5, 600, "l", 4}, "40\\:\\%"},
        {{aaFindeW0, 1, 3, 110, "dm²", 5}, "110\\:\\text{dm²}"},
    };
    // One generator serves all rows in turn, so adding or moving a row can change what the later
    // rows draw from it.
    TAufgabenzufall zufall(1);
    for (const Fall& f : faelle) {
        const TAufgabeProzent a(zufall, f.vorgabe);
        EXPECT_EQ(Antwortformel(a), f.antwort) << a.LoesungTex();
    }
}

// The trainer closes a repeating rate's solution with how to type it into
// the answer line; the key on paper ends before that, and keeps everything
// else.
TEST(Arbeitsblatt, TheKeyLeavesOutTheHintOnTypingTheAnswer)
{
    struct Fall {
        TProzentVorgabe vorgabe;
        const char* hinweis; // a word of the trainer's hint; none for an empty one
    };
    // The first three rows have the repeating rates 1/3 and 4/3, the last has 2/5, which ends at
    // 40 % and so needs no hint.
    const Fall faelle[] = {
        {{aaFindeP0, 1, 3, 110, "dm²", 2}, "Eingabefeld"},
        {{aaFindeP0u, 1, 3, 3, "m", 1}, "klicke rechts"},
        {{aaFindeP1u, 4, 3, 3, "m", 1}, "Eingabefeld"},
        {{aaFindeP0, 2, 5, 600, "l", 4}, nullptr},
    };
    TAufgabenzufall zufall(1);
    for (const Fall& f : faelle) {
        const TAufgabeProzent a(zufall, f.vorgabe);
        const std::string papier = LoesungswegAufPapier(a);
        // Paper path plus hint must give the trainer's path character for character. This proves
        // that the hint stands at the very end and that nothing else was dropped; where the hint
        // is empty, both paths are the same.
        EXPECT_EQ(papier + a.Werttexte().EingabeHinweis, a.Loesungsweg());
        // The null pointer has to be sorted out first, because find must not be given one.
        if (f.hinweis)
            EXPECT_NE(a.Werttexte().EingabeHinweis.find(f.hinweis), std::string::npos) << a.Werttexte().EingabeHinweis;
        else
            EXPECT_EQ(a.Werttexte().EingabeHinweis, "");
        // The words are searched for in every row, also where the expected hint names only one of
        // them, so no part of a hint can stay behind in the path.
        EXPECT_EQ(papier.find("Eingabefeld"), std::string::npos) << papier;
        EXPECT_EQ(papier.find("klicke"), std::string::npos) << papier;
    }
}

TEST(Arbeitsblatt, OptionsThatMakeNoSheetAreExplained)
{
    // A code with variants but no name: the problems depend on the name, so the options are
    // refused until one is given.
    TPruefungscode varianten;
    varianten.Optionen = *OptionenAusBuchstaben("W");
    varianten.Varianten = true;
    varianten.Tag = std::chrono::sys_days(PruefungErsterTag()) + std::chrono::days(10);
    struct Fall {
        TArbeitsblattOptionen o;
        const char* fehler;
    };
    std::vector<Fall> faelle;
    // The letter L is accepted by OptionenAusBuchstaben but names no kind of problem by itself, so
    // the refusal comes from the sheet and not from reading the letters.
    faelle.push_back({Arten("L", 5, 1), "Bitte mindestens eine der Aufgabenarten W, G oder P wählen."});
    // 0 and 101 lie just outside the range of 1 to 100 on either side.
    faelle.push_back({Arten("W", 0, 1), "Ein Arbeitsblatt hat 1 bis 100 Aufgaben."});
    faelle.push_back({Arten("W", 101, 1), "Ein Arbeitsblatt hat 1 bis 100 Aufgaben."});
    TArbeitsblattOptionen lang = Arten("W", 3, 1);
    // 81 characters are one more than allowed; the same options with 80 are accepted at the end of
    // the test.
    lang.Titel = QString(81, u'x');
    faelle.push_back({lang, "Der Titel ist zu lang: höchstens 80 Zeichen."});
    TArbeitsblattOptionen ohneName;
    ohneName.Code = varianten;
    faelle.push_back({ohneName, "Dieser Code gibt jedem Namen eigene Aufgaben; bitte einen Namen angeben."});
    for (const Fall& f : faelle) {
        // Message and exception belong together: whatever ArbeitsblattFehler explains,
        // ArbeitsblattAufgaben must refuse by throwing.
        EXPECT_EQ(ArbeitsblattFehler(f.o).toStdString(), f.fehler);
        EXPECT_THROW(ArbeitsblattAufgaben(f.o), std::exception) << f.fehler;
    }
    lang.Titel = QString(80, u'x');
    // An empty string means that the options make a sheet.
    EXPECT_EQ(ArbeitsblattFehler(lang), QString());
}

// Every problem once on the problem pages and once on the key pages, in
// order; the key starts on a page of its own; nothing reaches the foot.
TEST(Arbeitsblatt, ProblemsFillPagesInOrderAndNeverRunIntoTheFoot)
{
    // A single problem, a few, and the upper limit of 100, each with and without the key.
    for (const int anzahl : {1, 9, 100}) {
        for (const bool mitLoesungen : {true, false}) {
            TArbeitsblattOptionen o = Arten("WGPLHU", anzahl, 77);
            o.MitLoesungen = mitLoesungen;
            const TArbeitsblatt blatt(o);
            // Indices are collected page by page: those before ErsteLoesungsseite go to aufgaben,
            // those from it on to loesungen. Since they are appended in page order, the vectors
            // also record the order.
            std::vector<int> aufgaben, loesungen;
            for (int s = 0; s < blatt.Seitenzahl(); ++s) {
                const auto& auf = blatt.AufgabenAufSeite(s);
                EXPECT_FALSE(auf.empty()) << s;
                (s < blatt.ErsteLoesungsseite() ? aufgaben : loesungen)
                    .insert((s < blatt.ErsteLoesungsseite() ? aufgaben : loesungen).end(), auf.begin(), auf.end());
                TQtTexCanvas c;
                // Each page gets a fresh white canvas of the full page size, so ink from one page
                // cannot be taken for ink on the next.
                c.resize(TArbeitsblatt::SeitenBreite, TArbeitsblatt::SeitenHoehe, texRgb(255, 255, 255));
                blatt.ZeichneSeite(s, c);
                // Only the 16 rows from the edge of the bottom margin are looked at, over the full
                // width. A problem running over would leave ink there, while anything drawn lower
                // in the margin is not covered.
                const int fuss = TArbeitsblatt::SeitenHoehe - TArbeitsblatt::Rand;
                EXPECT_TRUE(Leer(c, 0, fuss, TArbeitsblatt::SeitenBreite, fuss + 16)) << anzahl << " page " << s;
                // The right margin is checked over the full height; ink may reach up to two pixels
                // into it.
                EXPECT_TRUE(Leer(c, TArbeitsblatt::SeitenBreite - TArbeitsblatt::Rand + 2, 0,
                                 TArbeitsblatt::SeitenBreite, TArbeitsblatt::SeitenHoehe))
                    << anzahl << " page " << s;
            }
            std::vector<int> alle(static_cast<std::size_t>(anzahl));
            // alle is 0, 1, … anzahl - 1. Comparing whole vectors catches a problem that is
            // missing, doubled or out of order.
            std::iota(alle.begin(), alle.end(), 0);
            EXPECT_EQ(aufgaben, alle);
            EXPECT_EQ(loesungen, mitLoesungen ? alle : std::vector<int>{});
            // Without a key, ErsteLoesungsseite must not be less than Seitenzahl, so the test s <
            // ErsteLoesungsseite() above sorts every page as a problem page.
            EXPECT_EQ(blatt.ErsteLoesungsseite() < blatt.Seitenzahl(), mitLoesungen);
        }
    }
}

// However many a page is to hold: never more, each problem with at least the
// least room to work, nothing cut at the foot, and the answer list in order
// between the problems and the worked key.
TEST(Arbeitsblatt, AChosenCountPerPageIsAMostAndNoProblemIsCut)
{
    // 0 stands for no chosen count, as many as fit, and so has no upper bound to check below; 10
    // is the largest count allowed.
    for (const int proSeite : {0, 1, 4, 10}) {
        TArbeitsblattOptionen o = Arten("WGPLHU", 30, 9);
        o.AufgabenProSeite = proSeite;
        o.MitAntwortliste = true;
        const TArbeitsblatt blatt(o);
        // The same problems without answer list and chosen count, to compare the length of the key
        // with.
        const int loesungsseiten = TArbeitsblatt(Arten("WGPLHU", 30, 9)).Seitenzahl();
        std::vector<int> aufgaben, antworten;
        for (int s = 0; s < blatt.Seitenzahl(); ++s) {
            const auto& auf = blatt.AufgabenAufSeite(s);
            ASSERT_FALSE(auf.empty()) << proSeite << " page " << s;
            if (s < blatt.ErsteLoesungsseite()) {
                if (proSeite > 0) {
                    EXPECT_LE(static_cast<int>(auf.size()), proSeite) << s;
                }
                EXPECT_GE(blatt.SchreibraumAufSeite(s), TArbeitsblatt::MinSchreibraum) << s;
                aufgaben.insert(aufgaben.end(), auf.begin(), auf.end());
            } else if (s == blatt.ErsteLoesungsseite()) {
                // Only the first page after the problems is kept, which must be the answer list.
                // The worked key after it is not collected, just counted at the end.
                antworten = auf;
            }
            TQtTexCanvas c;
            c.resize(TArbeitsblatt::SeitenBreite, TArbeitsblatt::SeitenHoehe, texRgb(255, 255, 255));
            blatt.ZeichneSeite(s, c);
            const int fuss = TArbeitsblatt::SeitenHoehe - TArbeitsblatt::Rand;
            EXPECT_TRUE(Leer(c, 0, fuss, TArbeitsblatt::SeitenBreite, fuss + 16)) << proSeite << " page " << s;
            EXPECT_TRUE(Leer(c, TArbeitsblatt::SeitenBreite - TArbeitsblatt::Rand + 2, 0, TArbeitsblatt::SeitenBreite,
                             TArbeitsblatt::SeitenHoehe))
                << proSeite << " page " << s;
        }
        std::vector<int> alle(30);
        std::iota(alle.begin(), alle.end(), 0);
        EXPECT_EQ(aufgaben, alle) << proSeite;
        // Thirty answers on one page, then the key as long as it is alone.
        EXPECT_EQ(antworten, alle) << proSeite;
        // The 1 taken off is the page of the answer list. What remains are the pages of the worked
        // key, and neither the list nor the number of problems per page may change how many there
        // are.
        EXPECT_EQ(blatt.Seitenzahl() - blatt.ErsteLoesungsseite() - 1,
                  loesungsseiten - TArbeitsblatt(Arten("WGPLHU", 30, 9)).ErsteLoesungsseite());
    }
    TArbeitsblattOptionen zuViele = Arten("W", 3, 1);
    // One more than the largest count allowed.
    zuViele.AufgabenProSeite = 11;
    EXPECT_EQ(ArbeitsblattFehler(zuViele).toStdString(),
              "Auf einer Seite stehen 1 bis 10 Aufgaben oder so viele, wie passen.");
}

TEST(Arbeitsblatt, ATallProblemStandsAloneAndAWideOneIsSetSmaller)
{
    // 70 lines and a last one make 71, too tall to share a page with another problem.
    std::string hoch;
    for (int i = 0; i < 70; ++i)
        hoch += "\\text{Zeile}\\\\";
    hoch += "\\text{Ende}";
    // 60 wide letters inside one \text, more than the line holds at normal size.
    const std::string breit = "\\text{" + std::string(60, 'M') + "}";
    const std::vector<TBlattaufgabe> aufgaben = {
        {"\\text{Erste}", "1", "\\text{Weg}"}, {hoch, "2", "\\text{Weg}"}, {breit, "3", "\\text{Weg}"}};
    // The problems are handed in directly, so the options only steer the layout; without the key,
    // the page count is that of the problems alone.
    TArbeitsblattOptionen o;
    o.MitLoesungen = false;
    const TArbeitsblatt blatt(aufgaben, o);
    // Order is kept around the tall problem: it cannot join the first on page 0, and the wide one
    // cannot join it on page 1, so three problems need three pages.
    ASSERT_EQ(blatt.Seitenzahl(), 3);
    EXPECT_EQ(blatt.AufgabenAufSeite(0), std::vector<int>{0});
    EXPECT_EQ(blatt.AufgabenAufSeite(1), std::vector<int>{1});
    EXPECT_EQ(blatt.AufgabenAufSeite(2), std::vector<int>{2});
    TQtTexCanvas c;
    c.resize(TArbeitsblatt::SeitenBreite, TArbeitsblatt::SeitenHoehe, texRgb(255, 255, 255));
    blatt.ZeichneSeite(2, c);
    // Two checks on the wide line: no ink in the right margin, so it was made to fit, but ink in
    // the right half of the text area, so it was not shrunk further than half the page.
    EXPECT_TRUE(Leer(c, TArbeitsblatt::SeitenBreite - TArbeitsblatt::Rand + 2, 0, TArbeitsblatt::SeitenBreite,
                     TArbeitsblatt::SeitenHoehe));
    EXPECT_FALSE(Leer(c, TArbeitsblatt::SeitenBreite / 2, 0, TArbeitsblatt::SeitenBreite - TArbeitsblatt::Rand,
                      TArbeitsblatt::SeitenHoehe / 3));
}

TEST(Arbeitsblatt, ThePreviewIsThePageScaledDown)
{
    const TArbeitsblatt blatt(Arten("W", 3, 1));
    const QImage bild = blatt.Vorschau(0, 397);
    // The height follows from the width by the page's proportions, 1 to about 1.414: 397 gives
    // 561, and 100 below gives 141.
    ASSERT_EQ(bild.size(), QSize(397, 561));
    // The title's ink at the top left; white below the foot.
    bool tinte = false;
    // One dark pixel is enough, and both loops stop as soon as it is found. The threshold of 100
    // passes over pale smoothed edges.
    for (int y = 34; y < 48 && !tinte; ++y)
        for (int x = 34; x < 120 && !tinte; ++x)
            tinte = qGray(bild.pixel(x, y)) < 100;
    EXPECT_TRUE(tinte);
    for (int x = 0; x < bild.width(); ++x)
        ASSERT_EQ(bild.pixel(x, bild.height() - 3), qRgb(255, 255, 255)) << x;
    // A page number far past the end still gives a picture of the requested width in the page's
    // proportions.
    EXPECT_EQ(blatt.Vorschau(99, 100).size(), QSize(100, 141));
}

} // namespace
} // namespace quotaro::test
