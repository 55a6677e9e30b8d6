/*
 * Checks the practice of earlier mistakes and the setting of the time limit, both through
 * TUebungslauf. Problems are reduced to their numbers and words, handed to StarteFehleruebung and
 * answered one by one, while the tests watch the order, the counters and the state of the run.
 * StelleErneut, which builds a problem again from such a pair, is also tested alone. Both suites
 * share one fixture, whose own generator is separate from the run's, so preparing problems does
 * not disturb what the run draws.
 */
#include "lauf/Fehleruebung.h"
#include "exercises/ProzentPools.h"
#include "lauf/Uebungslauf.h"
#include "pruefung/ErgebnisText.h"
#include "support/Zahltext.h"
#include "tests/common/SchuelerAntwort.h"
#include "tests/common/Textwerkzeug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace quotaro;

namespace {

// A fixed local time keeps the tests independent of the clock of the machine.
const TWandzeit Beginn =
    std::chrono::local_days(std::chrono::year(2026) / 3 / 7) + std::chrono::seconds(9 * 3600 + 5 * 60 + 2);
// Only the first flag is set, which the result text further down writes as the single letter W.
constexpr TOptionen NurW{true, false, false, false, false, false};
// A window whose views show every text.
const TDarstellbar Alles = [](const TAufgabeProzent&) { return true; };

// Only the numbers and the words survive; the problem itself is dropped, so whatever is posed
// later has to be rebuilt from these two.
TGestellteAufgabe Gestellt(const TAufgabeProzent& a) { return {a.Vorgabe(), a.Aufgabenstellung()}; }

class LaufFixture : public ::testing::Test {
protected:
    std::unique_ptr<TUebungslauf> lauf;
    // The test's own draws, apart from the run's.
    TAufgabenzufall zufall{20261208};

    // Every test gets a fresh run with the same seed, so no counter or setting leaks from one test
    // into the next.
    void SetUp() override { lauf = std::make_unique<TUebungslauf>(TAufgabenzufall(20261207)); }
    // Problems as the generator poses them, each of another kind.
    std::vector<TGestellteAufgabe> Probleme(std::initializer_list<TAufgabenartProzent> Arten)
    {
        std::vector<TGestellteAufgabe> p;
        for (TAufgabenartProzent a : Arten)
            p.push_back(Gestellt(TAufgabeProzent(zufall, a)));
        // The order of the kinds is the order of the mistakes, oldest first, on which the tests
        // rely.
        return p;
    }
    void antworte(bool Richtig)
    {
        // The wrong answer is a fixed text that has to be wrong for whatever problem is open.
        const std::string a = Richtig ? test::SchuelerAntwort(*lauf->AktuelleAufgabe()) : "0,0001";
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(lauf->Pruefe(a, Beginn).has_value());
    }
    // Needs a current problem, because the pointer is used unchecked.
    const std::string& gestellt() const { return lauf->AktuelleAufgabe()->Aufgabenstellung(); }
};

using FehleruebungTest = LaufFixture;
using ZeitlimitTest = LaufFixture;

TEST_F(FehleruebungTest, EveryKindIsPosedAgainExactly)
{
    // The cast needs the concrete kinds to be numbered from 0 without a gap. Forty draws for each
    // kind spread the check over different numbers, units and wordings.
    for (int art = 0; art < AnzahlKonkreterAufgabenarten; ++art)
        for (int i = 0; i < 40; ++i) {
            const TAufgabeProzent original(zufall, static_cast<TAufgabenartProzent>(art));
            // The generator has moved on since the original was drawn, so equality below shows
            // that the result depends on the stored numbers and words and not on the next draw.
            const std::optional<TAufgabeProzent> wieder = StelleErneut(zufall, Gestellt(original));
            ASSERT_TRUE(wieder.has_value()) << AufgabenartName(original.Aufgabenart());
            // Shown with a failure, since the words are what identifies the random problem at
            // fault.
            const std::string& wo = original.Aufgabenstellung();
            ASSERT_EQ(wieder->Aufgabenart(), original.Aufgabenart()) << wo;
            ASSERT_EQ(wieder->Aufgabenstellung(), original.Aufgabenstellung());
            ASSERT_EQ(wieder->Tipp(), original.Tipp()) << wo;
            ASSERT_EQ(wieder->Loesungsweg(), original.Loesungsweg()) << wo;
            ASSERT_EQ(wieder->LoesungTex(), original.LoesungTex()) << wo;
            ASSERT_EQ(wieder->LoesungEinheit(), original.LoesungEinheit()) << wo;
            ASSERT_EQ(wieder->LoesungBruchZulaessig(), original.LoesungBruchZulaessig()) << wo;
        }
}

TEST_F(FehleruebungTest, NumbersThatMakeNoProblemAreRefused)
{
    const TProzentVorgabe gut{aaFindeG0u, 1, 4, 2.5, "kg", 3};
    // The starting point must be accepted, or the refusals below would prove nothing. Each case
    // then spoils one aspect of it: the kind, the fraction, the factor, the unit or the template.
    ASSERT_TRUE(VorgabeMoeglich(gut));
    ASSERT_TRUE(StelleErneut(zufall, {gut, ""}).has_value());
    // An empty text takes the words the generator draws now.
    EXPECT_FALSE(StelleErneut(zufall, {gut, ""})->Aufgabenstellung().empty());

    struct TFall {
        const char* Wo;
        TProzentVorgabe Vorgabe;
    };
    // NaN needs a case of its own, because every ordered comparison with it is false and a plain
    // range check can let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The fractions are numerator and denominator: 1 and 4 make 25 %, while 5 and 4 make 125 %,
    // too much for a kind that asks for a rate below 100 %.
    const TFall faelle[] = {
        {"meta kind", {aaFindeW01, 1, 4, 2.5, "kg", 3}},
        {"outside the kinds", {static_cast<TAufgabenartProzent>(200), 1, 4, 2.5, "kg", 3}},
        {"rate above 100 % for a kind below", {aaFindeG0u, 5, 4, 2.5, "kg", 3}},
        {"fraction not in the table", {aaFindeG0u, 2, 7, 2.5, "kg", 3}},
        {"zero denominator", {aaFindeG0u, 1, 0, 2.5, "kg", 3}},
        {"NaN factor", {aaFindeG0u, 1, 4, nan, "kg", 3}},
        {"infinite factor", {aaFindeG0u, 1, 4, inf, "kg", 3}},
        {"negative factor", {aaFindeG0u, 1, 4, -2, "kg", 3}},
        {"zero factor", {aaFindeG0u, 1, 4, 0, "kg", 3}},
        {"huge factor", {aaFindeG0u, 1, 4, 1e300, "kg", 3}},
        {"unknown unit", {aaFindeG0u, 1, 4, 2.5, "Äpfel", 3}},
        {"no unit", {aaFindeG0u, 1, 4, 2.5, "", 3}},
        {"formula as unit", {aaFindeG0u, 1, 4, 2.5, "\\frac{", 3}},
        {"template 0", {aaFindeG0u, 1, 4, 2.5, "kg", 0}},
        {"template too high", {aaFindeG0u, 1, 4, 2.5, "kg", 99}},
    };
    // The words are not empty here, so the refusal has to come from the numbers.
    for (const TFall& f : faelle)
        EXPECT_FALSE(StelleErneut(zufall, {f.Vorgabe, "\\text{alt}"}).has_value()) << f.Wo;
}

TEST_F(FehleruebungTest, MistakesComeOldestFirstUntilEachIsAnsweredRight)
{
    // The three kinds differ, so the words tell which problem is being posed.
    const std::vector<TGestellteAufgabe> fehler = Probleme({aaFindeW0, aaFindeG1u, aaFindeP0a});
    ASSERT_TRUE(lauf->StarteFehleruebung(fehler, Alles, Beginn));
    EXPECT_TRUE(lauf->Fehleruebung());
    EXPECT_TRUE(lauf->AufgabenartVorhanden());
    ASSERT_EQ(lauf->Zustand(), Abfragezustand);

    // Wrong, right, wrong: the first and the third come back in that order.
    const std::vector<std::pair<std::size_t, bool>> folge = {{0, false}, {1, true},  {2, false},
                                                             {0, true},  {2, false}, {2, true}};
    // A wrong answer moves the problem to the back, a right one removes it. The queue 0 1 2
    // becomes 1 2 0, then 2 0, then 0 2, then 2, stays 2 after another mistake and is empty after
    // the sixth answer.
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const auto [problem, richtig] = folge[i];
        ASSERT_FALSE(lauf->FehleruebungFertig()) << i;
        EXPECT_EQ(gestellt(), fehler[problem].Aufgabenstellung) << i;
        antworte(richtig);
        // Practice, never an exam result.
        EXPECT_FALSE(lauf->TeilenSichtbar());
        EXPECT_EQ(lauf->Teilen(), TTeilen::NichtsZuTeilen);
        EXPECT_FALSE(lauf->PruefungsmodusAnbietbar());
        // The last answer is left standing, because the counters and FehleruebungFertig are
        // checked before the run moves to the options page.
        if (i + 1 < folge.size())
            lauf->NaechsteAufgabe();
    }
    // The counters count answers, not problems: three problems took six answers, three of them
    // right.
    EXPECT_EQ(lauf->AufgabenGesamt(), 6);
    EXPECT_EQ(lauf->AufgabenRichtig(), 3);
    EXPECT_TRUE(lauf->FehleruebungFertig());
    // The run is over: the next step is the options page.
    lauf->NaechsteAufgabe();
    EXPECT_EQ(lauf->Zustand(), Optionenzustand);
    EXPECT_FALSE(lauf->Fehleruebung());
    EXPECT_TRUE(lauf->PruefungsmodusAnbietbar());
}

TEST_F(FehleruebungTest, AProblemAnsweredWrongAgainKeepsItsWords)
{
    std::vector<TGestellteAufgabe> fehler = Probleme({aaFindeG0});
    // No template would produce these words, so finding them again shows that they come from the
    // stored problem.
    fehler[0].Aufgabenstellung = "\\text{Die alten Worte}";
    ASSERT_TRUE(lauf->StarteFehleruebung(fehler, Alles, Beginn));
    // With a single problem in the queue, a wrong answer brings it straight back, so each round
    // meets the same one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gestellt(), "\\text{Die alten Worte}");
        // Neither the verdict nor a tip taken once carries over to the next time.
        EXPECT_EQ(lauf->Gestellt()->Bewertung, LsgNochNichtBewertet);
        EXPECT_FALSE(lauf->Gestellt()->TippBenutzt);
        // Sets the mark that the check at the top of the next round must find cleared.
        lauf->NimmTipp();
        antworte(false);
        lauf->NaechsteAufgabe();
    }
    // The mark belongs to one posing, the count to the whole run, so three rounds with a tip add
    // up to 3.
    EXPECT_EQ(lauf->AnzahlTippsBenutzt(), 3);
}

TEST_F(FehleruebungTest, LeavingOrStartingANormalRunEndsIt)
{
    ASSERT_TRUE(lauf->StarteFehleruebung(Probleme({aaFindeW0, aaFindeW1}), Alles, Beginn));
    // Going back leaves the practice although both of its problems are still unanswered.
    EXPECT_TRUE(lauf->Zurueck());
    EXPECT_FALSE(lauf->Fehleruebung());
    ASSERT_TRUE(lauf->StarteFehleruebung(Probleme({aaFindeW0}), Alles, Beginn));
    lauf->Starte(NurW, Beginn);
    EXPECT_FALSE(lauf->Fehleruebung());
    antworte(true);
    // Sharing was hidden during practice; one answer in a normal run shows it again.
    EXPECT_TRUE(lauf->TeilenSichtbar());
}

TEST_F(FehleruebungTest, NothingToPractiseChangesNothing)
{
    // A run with one judged answer stands here, so that a refused start has a state and a counter
    // it could spoil.
    lauf->Starte(NurW, Beginn);
    antworte(true);
    std::vector<TGestellteAufgabe> kaputt = Probleme({aaFindeG1});
    // An unknown unit makes the numbers unusable, so this problem cannot be built again.
    kaputt[0].Vorgabe.Einheit = "Äpfel";
    EXPECT_FALSE(lauf->StarteFehleruebung({}, Alles, Beginn));
    EXPECT_FALSE(lauf->StarteFehleruebung(kaputt, Alles, Beginn));
    EXPECT_FALSE(lauf->Fehleruebung());
    EXPECT_EQ(lauf->Zustand(), Auswertungszustand);
    EXPECT_EQ(lauf->AufgabenGesamt(), 1);
    // Only the problems that can be built are posed.
    kaputt.push_back(Probleme({aaFindeP1})[0]);
    ASSERT_TRUE(lauf->StarteFehleruebung(kaputt, Alles, Beginn));
    // The first entry is skipped and the second, the good one, is posed at once.
    EXPECT_EQ(gestellt(), kaputt[1].Aufgabenstellung);
    // In exam mode a pupil could not leave such a run.
    lauf->Starte(NurW, Beginn);
    // The problem offered next is a good one, so only the exam mode can be the reason for the
    // refusal.
    lauf->StartePruefungsmodus(Beginn);
    EXPECT_FALSE(lauf->StarteFehleruebung(Probleme({aaFindeW0}), Alles, Beginn));
}

TEST_F(FehleruebungTest, ProblemsTheWindowCannotShowAreLeftOutAndTold)
{
    // The window refuses these words, as its typesetter refuses a formula
    // that does not parse, nests too deeply or is too wide.
    const std::string kaputt = "\\text{kaputt}";
    // Holds kaputt by reference, so it must not be used beyond this test.
    const TDarstellbar ohneKaputte = [&](const TAufgabeProzent& a) { return a.Aufgabenstellung() != kaputt; };
    struct TFall {
        int Kaputt, FalscheZahlen, Gut;
        const char* Hinweis;
    };
    // Both kinds of bad problem count together in the hint: 2 refused and 1 with wrong numbers
    // make 3 and take the plural, while a single one has a sentence of its own.
    const TFall faelle[] = {
        {0, 0, 2, ""},
        {1, 0, 1, "Eine Aufgabe aus dem Lernverlauf lässt sich nicht mehr stellen und wird übersprungen."},
        {0, 1, 2, "Eine Aufgabe aus dem Lernverlauf lässt sich nicht mehr stellen und wird übersprungen."},
        {2, 1, 1, "3 Aufgaben aus dem Lernverlauf lassen sich nicht mehr stellen und werden übersprungen."},
    };
    for (const TFall& f : faelle) {
        // The bad ones first and between the good ones, which keep their order.
        std::vector<TGestellteAufgabe> fehler;
        std::vector<std::string> gut;
        for (int i = 0; i < f.Kaputt; ++i) {
            fehler.push_back(Probleme({aaFindeW0})[0]);
            fehler.back().Aufgabenstellung = kaputt;
        }
        for (int i = 0; i < f.Gut; ++i) {
            fehler.push_back(Probleme({aaFindeP1})[0]);
            gut.push_back(fehler.back().Aufgabenstellung);
            // Adds the problems with wrong numbers only after the first good one. The case 0, 1, 2
            // thus gives good, wrong, good, and the wrong one has to be skipped between two that
            // are posed.
            for (int k = 0; k < f.FalscheZahlen && i == 0; ++k) {
                fehler.push_back(Probleme({aaFindeG1})[0]);
                fehler.back().Vorgabe.Einheit = "Äpfel";
            }
        }
        SCOPED_TRACE(testing::Message() << f.Kaputt << " refused, " << f.FalscheZahlen << " with wrong numbers");
        // The same run serves all the cases, so each start must also replace the hint and the
        // counters of the case before.
        ASSERT_TRUE(lauf->StarteFehleruebung(fehler, ohneKaputte, Beginn));
        EXPECT_EQ(lauf->FehleruebungHinweis(), f.Hinweis);
        for (const std::string& g : gut) {
            EXPECT_EQ(gestellt(), g);
            antworte(true);
            lauf->NaechsteAufgabe();
        }
        EXPECT_EQ(lauf->Zustand(), Optionenzustand);
        // Skipped problems never count as exercises, and the total can still be read on the
        // options page.
        EXPECT_EQ(lauf->AufgabenGesamt(), f.Gut);
    }
    // None that can be shown: nothing starts, nothing is told.
    std::vector<TGestellteAufgabe> nurKaputte = Probleme({aaFindeW0, aaFindeG0});
    for (TGestellteAufgabe& a : nurKaputte)
        a.Aufgabenstellung = kaputt;
    EXPECT_FALSE(lauf->StarteFehleruebung(nurKaputte, ohneKaputte, Beginn));
    EXPECT_FALSE(lauf->Fehleruebung());
    // The last case above told of three problems; none of that may show after a refused start.
    EXPECT_TRUE(lauf->FehleruebungHinweis().empty());
}

TEST_F(ZeitlimitTest, TheTimeLimitTakesItsStepsFromTenToTwoMinutes)
{
    EXPECT_EQ(lauf->SekundenProAufgabe(), 30);
    // Some values lie outside 10 to 120, the others, such as 12 and 33, are no multiples of 5. All
    // are ignored, neither rounded nor cut to the range.
    for (int s : {9, 0, -5, 11, 12, 33, 121, 125, 1000})
        EXPECT_FALSE(lauf->SetzeSekundenProAufgabe(s).Starten) << s;
    EXPECT_EQ(lauf->SekundenProAufgabe(), 30);
    for (int s = 10; s <= 120; s += 5) {
        lauf->SetzeSekundenProAufgabe(s);
        EXPECT_EQ(lauf->SekundenProAufgabe(), s);
    }
    lauf->SetzeSekundenProAufgabe(45);
    EXPECT_EQ(lauf->ZeitlimitHinweis(true), std::string("45 s pro Aufgabe"));
}

TEST_F(ZeitlimitTest, TheResultTextCarriesTheChosenLimit)
{
    // Chosen on the options page: no change to the run.
    lauf->SchalteZeitlimit(true);
    EXPECT_FALSE(lauf->SetzeSekundenProAufgabe(45).Starten);
    lauf->Starte(NurW, Beginn);
    for (int i = 0; i < 3; ++i) {
        antworte(true);
        lauf->NaechsteAufgabe();
    }
    // The limit was chosen before the start and stayed the same, so the result may be shared.
    ASSERT_EQ(lauf->Teilen(), TTeilen::Erlaubt);
    const std::string text = lauf->Ergebnistext(std::string("anna"));
    const std::vector<std::string> zeilen = test::Zerlegt(text, "\r\n");
    // Six lines make up a practice result; the options are the third and the checksum is the last.
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[2], std::string("$options=W$timelimit=45s"));
    EXPECT_TRUE(zeilen[5].starts_with(std::string("$checksum=")));
}

TEST_F(ZeitlimitTest, ChangingTheSpanOfARunningLimitCountsAsSwitchingIt)
{
    lauf->Starte(NurW, Beginn);
    // The limit off: the span is only a setting.
    EXPECT_FALSE(lauf->SetzeSekundenProAufgabe(60).Starten);
    // Zero means that the limit has not changed during the run.
    EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), 0);
    antworte(true);
    lauf->NaechsteAufgabe();
    // Back to the options page, so that switching the limit on belongs to the settings of the next
    // run and not to this one.
    lauf->Zurueck();
    lauf->SchalteZeitlimit(true);
    lauf->Starte(NurW, Beginn);
    antworte(true);
    lauf->NaechsteAufgabe();
    // The second exercise is open: it gets the new span from now.
    const TZeitlimitWechsel w = lauf->SetzeSekundenProAufgabe(20);
    EXPECT_TRUE(w.Starten);
    EXPECT_FALSE(w.Stoppen);
    // Names the exercise at which the change came: one is answered, the second is open.
    EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), 2);
    antworte(true);
    // The first two exercises had different spans, so the result can no longer be shared.
    EXPECT_EQ(lauf->Teilen(), TTeilen::ZeitlimitGeaendert);
    // Judged, nothing to restart; the same value is no change.
    EXPECT_FALSE(lauf->SetzeSekundenProAufgabe(25).Starten);
    EXPECT_FALSE(lauf->SetzeSekundenProAufgabe(25).Starten);
    // In exam mode the stopwatch is frozen.
    lauf->StartePruefungsmodus(Beginn);
    lauf->SetzeSekundenProAufgabe(90);
    // 90 is a valid step, so it is the exam mode that keeps the value at 25.
    EXPECT_EQ(lauf->SekundenProAufgabe(), 25);
}

} // namespace
