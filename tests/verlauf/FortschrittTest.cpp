/*
 * Checks the statistics drawn from a list of answers: the share right per kind of problem, the
 * quota per day, the mistakes still open, and the German texts for kinds and families. Each
 * statistics test builds its vector through one helper, oldest answer first, and compares the
 * results with counts worked out by hand. The day taken as today is passed in, so no result
 * depends on the clock of the machine.
 */
#include "verlauf/Fortschritt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quotaro;

namespace {

const QDate Heute(2026, 12, 13);

// An answer of the kind on the day at the local time (offset +01:00).
TAntwort Antwort(TAufgabenartProzent Art, bool Richtig, QDate Tag = Heute, QTime Zeit = QTime(10, 0), int Faktor = 2)
{
    TAntwort a;
    // The fixed offset keeps the local day the same in whatever time zone the test runs.
    a.Zeit = QDateTime(Tag, Zeit, Qt::OffsetFromUTC, 3600);
    a.Ergebnis = Richtig ? LsgRichtig : LsgFalsch;
    // The cast is needed: a non-constant int in braces does not convert to double implicitly.
    a.Aufgabe.Vorgabe = {Art, 1, 4, static_cast<double>(Faktor), "kg", 1};
    a.Aufgabe.Aufgabenstellung = "Aufgabe " + std::string(AufgabenartName(Art));
    return a;
}

TEST(Fortschritt, EachBarCountsTheLastTwentyAnswersOfItsKind)
{
    std::vector<TAntwort> v;
    // W0: five old mistakes, then twenty right answers, the other kinds between them.
    for (int i = 0; i < 5; ++i)
        v.push_back(Antwort(aaFindeW0, false));
    for (int i = 0; i < 20; ++i) {
        v.push_back(Antwort(aaFindeW0, true));
        // True for i = 0, 7 and 14, with the one at 7 wrong: 2 of 3 right.
        if (i % 7 == 0)
            v.push_back(Antwort(aaFindeG1, i != 7));
    }
    // P1u: thirty answers, the last twenty of them with 5 right.
    for (int i = 0; i < 30; ++i)
        v.push_back(Antwort(aaFindeP1u, i < 10 || i % 4 == 0));
    // The verdicts that are not "right" all count as wrong.
    v.push_back(Antwort(aaFindeW1a, true));
    v.push_back(Antwort(aaFindeW1a, false));
    // The verdict set by the helper is overwritten, so this answer and the next are wrong in other
    // ways than LsgFalsch.
    v.back().Ergebnis = LsgZeitAbgelaufen;
    v.push_back(Antwort(aaFindeW1a, false));
    v.back().Ergebnis = LsgEinheitFehlt;

    const auto anteile = AnteileJeArt(v);
    // The result is indexed by the kind's enum value, which the lookups below rely on.
    for (std::size_t i = 0; i < anteile.size(); ++i)
        EXPECT_EQ(anteile[i].Art, static_cast<TAufgabenartProzent>(i));
    EXPECT_EQ(anteile[aaFindeW0].Antworten, 20);
    EXPECT_EQ(anteile[aaFindeW0].Richtig, 20);
    EXPECT_DOUBLE_EQ(anteile[aaFindeW0].Anteil(), 1.0);
    EXPECT_EQ(anteile[aaFindeG1].Antworten, 3);
    EXPECT_EQ(anteile[aaFindeG1].Richtig, 2);
    EXPECT_DOUBLE_EQ(anteile[aaFindeG1].Anteil(), 2.0 / 3);
    // The ten right answers at the start fall out of the window. Of i = 10 to 29, the multiples of
    // 4 are right: 12, 16, 20, 24 and 28. The last four, 26 to 29, hold only 28.
    EXPECT_EQ(anteile[aaFindeP1u].Antworten, 20);
    EXPECT_EQ(anteile[aaFindeP1u].Richtig, 5);
    EXPECT_DOUBLE_EQ(anteile[aaFindeP1u].Anteil(), 0.25);
    EXPECT_EQ(anteile[aaFindeW1a].Antworten, 3);
    EXPECT_EQ(anteile[aaFindeW1a].Richtig, 1);
    // A kind never practised has no bar.
    EXPECT_EQ(anteile[aaFindeG0u].Antworten, 0);
    // No answers give a share of 0, not a division by zero.
    EXPECT_EQ(anteile[aaFindeG0u].Anteil(), 0.0);
    // A shorter window counts fewer.
    EXPECT_EQ(AnteileJeArt(v, 4)[aaFindeP1u].Richtig, 1);
}

TEST(Fortschritt, TheDailyQuotasSpanFourWeeksUpToToday)
{
    const std::vector<TAntwort> v = {
        Antwort(aaFindeW0, true, QDate(2026, 11, 15)), // a day before the first
        Antwort(aaFindeW0, false, QDate(2026, 11, 16)), Antwort(aaFindeW0, true, QDate(2026, 11, 16)),
        Antwort(aaFindeG0, true, QDate(2026, 12, 10)),
        // 00:30 local time is the evening before in UTC: the local day counts.
        Antwort(aaFindeG0, false, QDate(2026, 12, 12), QTime(0, 30)), Antwort(aaFindeP0, true, Heute),
        Antwort(aaFindeP0, true, Heute, QTime(23, 59)), Antwort(aaFindeP0, false, Heute),
        Antwort(aaFindeP0, true, Heute.addDays(1)), // a clock set wrong
    };
    // Both ends count: 15 days from 16 to 30 November and 13 in December make 28.
    const std::vector<TTagesQuote> tage = TagesQuoten(v, Heute);
    ASSERT_EQ(tage.size(), 28u);
    EXPECT_EQ(tage.front().Tag, QDate(2026, 11, 16));
    EXPECT_EQ(tage.back().Tag, Heute);
    struct Erwartet {
        QDate Tag;
        int Antworten, Richtig;
    };
    for (const Erwartet& e :
         {Erwartet{QDate(2026, 11, 16), 2, 1}, Erwartet{QDate(2026, 12, 10), 1, 1}, Erwartet{QDate(2026, 12, 11), 0, 0},
          Erwartet{QDate(2026, 12, 12), 1, 0}, Erwartet{Heute, 3, 2}}) {
        // Days without answers have their entry too, so the distance from the first day is the
        // index: 10 December is at 24.
        const TTagesQuote& t = tage[static_cast<std::size_t>(QDate(2026, 11, 16).daysTo(e.Tag))];
        EXPECT_EQ(t.Tag, e.Tag);
        EXPECT_EQ(t.Antworten, e.Antworten) << e.Tag.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(t.Richtig, e.Richtig) << e.Tag.toString(Qt::ISODate).toStdString();
    }
    EXPECT_DOUBLE_EQ(tage.back().Quote(), 2.0 / 3);
    int summe = 0;
    for (const TTagesQuote& t : tage)
        summe += t.Antworten;
    // Nine answers less the one before the span and the one after today.
    EXPECT_EQ(summe, 7);
    EXPECT_EQ(TagesQuoten(v, Heute, 1).size(), 1u);
    EXPECT_TRUE(TagesQuoten(v, Heute, 0).empty());
}

TEST(Fortschritt, OpenMistakesAreThoseNotAnsweredRightSinceOldestFirst)
{
    // Problems A to D differ in their factor only.
    const auto a = [](int Problem, bool Richtig) { return Antwort(aaFindeW0, Richtig, Heute, QTime(10, 0), Problem); };
    // All have the same time, so only their place in the vector orders them. Problem 2 is answered
    // right and then missed again after 4, so it comes last; 3 was never wrong.
    std::vector<TAntwort> v = {a(1, false), a(2, false), a(1, false), a(3, true),
                               a(2, true),  a(4, false), a(2, false), a(5, false)};
    // The same numbers in other words are the same problem.
    v[2].Aufgabe.Aufgabenstellung = "in anderen Worten";
    v.push_back(a(5, true));
    const std::vector<TGestellteAufgabe> offen = OffeneFehler(v);
    ASSERT_EQ(offen.size(), 3u);
    EXPECT_EQ(offen[0].Vorgabe.Faktor, 1);
    // Of the two mistakes on problem 1, the first one's wording is returned.
    EXPECT_EQ(offen[0].Aufgabenstellung, "Aufgabe aaFindeW0");
    EXPECT_EQ(offen[1].Vorgabe.Faktor, 4);
    EXPECT_EQ(offen[2].Vorgabe.Faktor, 2);
    EXPECT_TRUE(OffeneFehler({}).empty());
}

TEST(Fortschritt, KindsHaveGermanNames)
{
    EXPECT_EQ(AufgabenartText(aaFindeW0), QStringLiteral("Prozentwert, unter 100 %"));
    EXPECT_EQ(AufgabenartText(aaFindeG1u), QStringLiteral("Grundwert, erhöht um"));
    EXPECT_EQ(AufgabenartText(aaFindeP0a), QStringLiteral("Prozentsatz, verringert auf"));
    // This value has no text of its own and gives an empty string.
    EXPECT_EQ(AufgabenartText(aaFindeW01), QString());
    EXPECT_EQ(FamilienText(fmP), QStringLiteral("Prozentsatz (p)"));
    EXPECT_EQ(VariantenKurztext(aaFindeG1), QStringLiteral("> 100"));
    EXPECT_EQ(VariantenKurztext(aaFindeP0u), QStringLiteral("↓ um"));
}

} // namespace
