/*
 * Drives a TUebungslauf the way a window would, with a fixed random seed and fixed clock times,
 * and checks its state after the steps. A run goes from the options page through Starte() to an
 * open exercise, then through Pruefe() or ZeitIstUm() to a verdict, and on with NaechsteAufgabe()
 * or back with Zurueck(). Further tests lay the time limit, tips, exam mode, sharing and the guard
 * on the counters over this path. Several loop over a table of cases on one run object, so each
 * pass has to restore what the next relies on.
 */
#include "lauf/Uebungslauf.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "lauf/Lob.h"
#include "lauf/Lobsprueche.h"
#include "lauf/Statistik.h"
#include "pruefung/ErgebnisText.h"
#include "tests/common/LaufEingriff.h"
#include "tests/common/SchuelerAntwort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace quotaro;

namespace {

// Local wall-clock time without a time zone, so the result text shows 09:05:02 on 2026-03-07 on
// whatever machine the test runs.
const TWandzeit Beginn =
    std::chrono::local_days(std::chrono::year(2026) / 3 / 7) + std::chrono::seconds(9 * 3600 + 5 * 60 + 2);
constexpr TOptionen NurW{true, false, false, false, false, false};
constexpr TOptionen Alle{true, true, true, true, true, true};

// SetUp() builds a new run from the same seed for each test, so the exercises repeat from one
// execution to the next. A changed seed can change which exercises have a tip.
class LaufTest : public ::testing::Test {
protected:
    std::unique_ptr<TUebungslauf> lauf;

    void SetUp() override { lauf = std::make_unique<TUebungslauf>(TAufgabenzufall(20260101)); }
    // Dereferences the current exercise, which is null before the first Starte().
    std::string richtig() const { return test::SchuelerAntwort(*lauf->AktuelleAufgabe()); }
    // Answers Sekunde seconds after Beginn. An ASSERT cannot be used in a function that returns a
    // value, so a missing verdict is reported as a failure and a default one returned.
    TUrteil antworte(const std::string& a, int Sekunde = 0)
    {
        const std::optional<TUrteil> u = lauf->Pruefe(a, Beginn + std::chrono::seconds(Sekunde));
        EXPECT_TRUE(u.has_value());
        return u.value_or(TUrteil());
    }
    // Moves on until the open exercise has a tip.
    void bisZumTipp()
    {
        // Each exercise passed over is answered correctly, so the counters and the streak may have
        // grown on return; the exercise with the tip is left unjudged. Starte() has to come first.
        while (lauf->Tipp().empty()) {
            antworte(richtig());
            lauf->NaechsteAufgabe();
        }
    }
};

TEST_F(LaufTest, StartsOnTheOptionsPageWithNothingToShare)
{
    EXPECT_EQ(lauf->Zustand(), Optionenzustand);
    EXPECT_EQ(lauf->AktuelleAufgabe(), nullptr);
    EXPECT_FALSE(lauf->AufgabenartVorhanden());
    EXPECT_FALSE(lauf->Pruefe("12", Beginn).has_value());
    EXPECT_EQ(lauf->Teilen(), TTeilen::NichtsZuTeilen);
    EXPECT_EQ(lauf->Statistikzeile(), TStatistikzeile());
    EXPECT_TRUE(lauf->LogoSichtbar() && lauf->SchliessenErlaubt() && lauf->OptionenAktiv());
    EXPECT_FALSE(lauf->ZurueckSichtbar() || lauf->TeilenSichtbar() || lauf->TippSichtbar());
    EXPECT_EQ(lauf->Version(), std::string("2.1"));
}

// What the window drew before the run became a model of its own, step by
// step: the praise ring at start-up, then at each start the exercise rings and
// the kind ring, each exercise when it is asked, each praise after the answer.
TEST_F(LaufTest, DrawsFromTheGeneratorInTheTrainersOrder)
{
    const std::vector<bool> antworten = {true, false, true, true, false, true, true, true};
    auto spiele = [&](TUebungslauf& l) {
        std::vector<std::string> gezeigt;
        l.Starte(Alle, Beginn);
        for (bool r : antworten) {
            gezeigt.push_back(l.Aufgabenstellung());
            const std::string a = r ? test::SchuelerAntwort(*l.AktuelleAufgabe()) : "0,0001";
            const TAussage u = l.Pruefe(a, Beginn)->Aussage;
            gezeigt.push_back(u.Diagnose + u.Text);
            l.NaechsteAufgabe();
        }
        return gezeigt;
    };
    const std::vector<std::string> modell = spiele(*lauf);

    // A second generator with the same seed stands in for the run's. The objects below must be
    // built in this order, since each draw moves the generator on and one swapped or extra draw
    // would change what follows.
    TAufgabenzufall zufall(20260101);
    TRandomRingInt lob = ErzeugeLobspruchRing(zufall.Zufall);
    TRandomRing<TAufgabenartProzent> arten(EOR_PERMUTE, 0);
    ErneuereAufgabenartringe(zufall);
    BaueAufgabenartRing(zufall.Zufall, arten, Alle);
    std::vector<std::string> hand;
    for (bool r : antworten) {
        TAufgabeProzent a(zufall, arten.get(zufall.Zufall));
        hand.push_back(a.Aufgabenstellung());
        const TBeurteilung b = a.Bewerte(r ? test::SchuelerAntwort(a) : "0,0001");
        // Praise is drawn only for a right answer; a wrong one takes its text from the evaluation
        // and leaves the praise ring alone.
        hand.push_back(r ? std::string(NaechsterLobspruch(zufall.Zufall, lob)) : b.Erklaerung);
    }
    EXPECT_EQ(modell, hand);
}

// After a wrong answer that shows a typical mistake, the explanation names
// it, in the trainer's colours, beside the solution path; any other answer
// leaves the explanation as the evaluation made it.
TEST_F(LaufTest, ARecognisedMistakeIsNamedBeforeTheSolutionPath)
{
    lauf->Starte(NurW, Beginn);
    struct Fall {
        bool zeitUm;
        std::string (*antwort)(const TAufgabeProzent&);
        bool benannt;
    };
    // Percentage values are whole numbers, so a point there is no thousands separator.
    const auto mitPunkt = [](const TAufgabeProzent& a) {
        // A solution of 12 becomes "12.0" and the unit: the right value, written with a point.
        return Allgemein(a.LoesungZahl()) + ".0 " + a.LoesungEinheit();
    };
    const auto einsMehr = [](const TAufgabeProzent& a) {
        return Allgemein(a.LoesungZahl() + 1) + " " + a.LoesungEinheit();
    };
    const auto ohneEinheit = [](const TAufgabeProzent& a) { return Allgemein(a.LoesungZahl()) + ".0"; };
    // The slip is named whether the pupil submits or the time runs out. A value one too high is
    // merely wrong, and a decimal point without the unit is not named either.
    const Fall faelle[] = {
        {false, mitPunkt, true}, {true, mitPunkt, true}, {false, einsMehr, false}, {false, ohneEinheit, false}};
    for (const Fall& f : faelle) {
        const TAufgabeProzent& a = *lauf->AktuelleAufgabe();
        const std::string antwort = f.antwort(a);
        const std::string weg = a.Loesungsweg();
        const std::optional<TUrteil> u = f.zeitUm ? lauf->ZeitIstUm(antwort, Beginn) : lauf->Pruefe(antwort, Beginn);
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(u->Bewertung, LsgFalsch) << antwort;
        std::string diagnose;
        if (f.benannt) {
            // Only the first point is replaced, so "12.0" is quoted back as "12,0" with its unit.
            // The cases marked as named contain a point; without one find() would give npos.
            std::string komma = antwort;
            komma[komma.find('.')] = ',';
            diagnose = R"(\text{Im Deutschen schreibt man ein Komma: }{\color[RGB]{90,255,0}\text{)" + komma + R"(}})";
        }
        EXPECT_EQ(u->Aussage.Rolle, TRolle::Erklaerung) << antwort;
        EXPECT_EQ(u->Aussage.Diagnose, diagnose) << antwort;
        EXPECT_EQ(u->Aussage.Text, weg) << antwort;
        lauf->NaechsteAufgabe();
    }
}

enum TZug { Recht, Falsch, Tipp, ZeitLeer, ZeitGetippt };

struct TSchritt {
    TZug Zug;
    TLoesungsbewertung Bewertung; // LsgNochNichtBewertet for a tip
    // Expected values after the step; in a tip step only Tipps is compared.
    int Gesamt, Richtig, Serie, Beste, Tipps;
};

// A scripted run under the time limit: the counters, streaks and verdicts
// after every step, and the statistics line built from them.
TEST_F(LaufTest, ScriptedRunKeepsCountersStreaksAndTips)
{
    // Switched on before the start, so it is no change during the run; without the limit an empty
    // line at time-up would be judged incomplete instead of expired.
    lauf->SchalteZeitlimit(true);
    lauf->Starte(NurW, Beginn);
    // The streak climbs to 2, falls to 0 with the wrong answer while the best stays 2, and passes
    // it only at the eighth judged exercise with 3. Time running out counts as a judged exercise
    // and breaks the streak, yet a right answer already typed counts as right.
    const TSchritt schritte[] = {
        {Recht, LsgRichtig, 1, 1, 1, 1, 0},       {Recht, LsgRichtig, 2, 2, 2, 2, 0},
        {Falsch, LsgFalsch, 3, 2, 0, 2, 0},       {Tipp, LsgNochNichtBewertet, 3, 2, 0, 2, 1},
        {Recht, LsgRichtig, 4, 3, 1, 2, 1},       {ZeitLeer, LsgZeitAbgelaufen, 5, 3, 0, 2, 1},
        {ZeitGetippt, LsgRichtig, 6, 4, 1, 2, 1}, {Recht, LsgRichtig, 7, 5, 2, 2, 1},
        {Recht, LsgRichtig, 8, 6, 3, 3, 1},       {Tipp, LsgNochNichtBewertet, 8, 6, 3, 3, 2},
        {Falsch, LsgFalsch, 9, 6, 0, 3, 2},
    };
    int n = 0;
    for (const TSchritt& s : schritte) {
        ++n;
        // No search for an exercise with a tip happens here: the seed and the steps before decide
        // that the open one has a tip, so changing either can make NimmTipp() fail.
        if (s.Zug == Tipp) {
            // The run counts a tip taken once per exercise.
            ASSERT_TRUE(lauf->NimmTipp()) << n;
            EXPECT_FALSE(lauf->NimmTipp()) << n;
            EXPECT_EQ(lauf->AnzahlTippsBenutzt(), s.Tipps) << n;
            EXPECT_TRUE(lauf->TippSichtbar() && !lauf->TippAktiv()) << n;
            EXPECT_EQ(lauf->TippHinweis(), std::string("Tipp wurde benutzt")) << n;
            continue;
        }
        ASSERT_EQ(lauf->Zustand(), Abfragezustand) << n;
        std::optional<TUrteil> u;
        if (s.Zug == ZeitLeer)
            u = lauf->ZeitIstUm("", Beginn);
        else if (s.Zug == ZeitGetippt)
            u = lauf->ZeitIstUm(richtig(), Beginn);
        else
            u = lauf->Pruefe(s.Zug == Recht ? richtig() : "0,0001", Beginn);
        ASSERT_TRUE(u) << n;
        EXPECT_FALSE(u->Abgebrochen) << n;
        EXPECT_EQ(u->Bewertung, s.Bewertung) << n << " " << LoesungsbewertungName(u->Bewertung);
        EXPECT_EQ(lauf->Zustand(), Auswertungszustand) << n;
        EXPECT_FALSE(lauf->EingabeOffen()) << n;
        EXPECT_EQ(lauf->AufgabenGesamt(), s.Gesamt) << n;
        EXPECT_EQ(lauf->AufgabenRichtig(), s.Richtig) << n;
        EXPECT_EQ(lauf->AktuelleSerie(), s.Serie) << n;
        EXPECT_EQ(lauf->BesteSerie(), s.Beste) << n;
        EXPECT_EQ(lauf->AnzahlTippsBenutzt(), s.Tipps) << n;
        EXPECT_EQ(lauf->Statistikzeile(),
                  Statistik({lauf->AufgabenRichtig(), lauf->AufgabenGesamt(), s.Tipps, s.Serie, s.Beste}, false))
            << n;
        // A judged exercise is not judged again, not even by a late countdown.
        EXPECT_FALSE(lauf->ZeitIstUm("", Beginn)) << n;
        lauf->NaechsteAufgabe();
        EXPECT_EQ(lauf->Gestellt()->Bewertung, LsgNochNichtBewertet) << n;
    }
}

TEST_F(LaufTest, PraiseOrSolutionPathFollowsTheVerdict)
{
    lauf->Starte(NurW, Beginn);
    const TUrteil recht = antworte(richtig());
    EXPECT_EQ(recht.Aussage.Rolle, TRolle::Lob);
    EXPECT_NE(std::find(Lobsprueche.begin(), Lobsprueche.end(), recht.Aussage.Text), Lobsprueche.end());
    EXPECT_EQ(recht.Aussage.Diagnose, "");
    lauf->NaechsteAufgabe();
    // Fetched before answering; the judgement leaves the exercise in place, so its solution path
    // can still be read through the pointer.
    const TAufgabeProzent* a = lauf->AktuelleAufgabe();
    const TUrteil falsch = antworte("0,0001");
    EXPECT_EQ(falsch.Aussage, (TAussage{TRolle::Erklaerung, a->Loesungsweg(), {}, {}}));
    EXPECT_EQ(lauf->AnzahlAufgaben(), 2);
}

// The run notes the verdict and the tip beside the exercise, which stays as
// the generator built it.
TEST_F(LaufTest, JudgingAndTheTipAreNotedBesideTheExercise)
{
    lauf->Starte(NurW, Beginn);
    bisZumTipp();
    const TAufgabeImLauf* gestellt = lauf->Gestellt();
    ASSERT_EQ(&gestellt->Aufgabe, lauf->AktuelleAufgabe());
    EXPECT_EQ(gestellt->Bewertung, LsgNochNichtBewertet);
    EXPECT_FALSE(gestellt->TippBenutzt);
    // A copy, not a reference: compared with itself the exercise could never show a change.
    const TAufgabeProzent vorher = gestellt->Aufgabe;
    ASSERT_TRUE(lauf->NimmTipp());
    antworte("0,0001");
    EXPECT_NE(gestellt->Bewertung, LsgNochNichtBewertet);
    EXPECT_TRUE(gestellt->TippBenutzt);
    for (const auto texte : {&TAufgabeProzent::Aufgabenstellung, &TAufgabeProzent::Tipp, &TAufgabeProzent::Loesungsweg,
                             &TAufgabeProzent::LoesungTex})
        EXPECT_EQ((gestellt->Aufgabe.*texte)(), (vorher.*texte)());
}

// Each posed exercise stays where it is while the run goes on; a new start
// drops them all.
TEST_F(LaufTest, PosedExercisesStayUntilTheNextStart)
{
    lauf->Starte(NurW, Beginn);
    // Kept across 40 further exercises. A container that moves its elements when it grows would
    // leave this pointer dangling.
    const TAufgabeImLauf* erste = lauf->Gestellt();
    const std::string worte = erste->Aufgabe.Aufgabenstellung();
    antworte(richtig());
    for (int i = 0; i < 40; ++i) {
        lauf->NaechsteAufgabe();
        antworte(i % 2 ? richtig() : "0,0001");
    }
    // The first exercise and 40 more. The next Starte() drops them, so erste must not be read
    // after it.
    EXPECT_EQ(lauf->AnzahlAufgaben(), 41);
    EXPECT_EQ(erste->Aufgabe.Aufgabenstellung(), worte);
    EXPECT_EQ(erste->Bewertung, LsgRichtig);
    lauf->Starte(NurW, Beginn);
    EXPECT_EQ(lauf->AnzahlAufgaben(), 1);
}

TEST_F(LaufTest, TimeOverNeedsTheLimitAndAnEmptyLine)
{
    lauf->Starte(NurW, Beginn);
    // Without a limit a time-up finds nothing to mark: the empty line is judged.
    EXPECT_EQ(lauf->ZeitIstUm("", Beginn)->Bewertung, LsgUnvollstaendig);
    lauf->NaechsteAufgabe();
    // Now the limit is on, yet an empty line the pupil submits is still incomplete; only the empty
    // line at time-up counts as expired.
    lauf->SchalteZeitlimit(true);
    EXPECT_EQ(lauf->Pruefe("", Beginn)->Bewertung, LsgUnvollstaendig);
    lauf->NaechsteAufgabe();
    EXPECT_EQ(lauf->ZeitIstUm("", Beginn)->Bewertung, LsgZeitAbgelaufen);
}

TEST_F(LaufTest, ARunStartsAfreshAndKeepsItsCountersOnTheOptionsPage)
{
    lauf->Starte(NurW, Beginn);
    antworte(richtig());
    lauf->NaechsteAufgabe();
    antworte("0,0001");
    ASSERT_TRUE(lauf->Zurueck());
    EXPECT_EQ(lauf->Zustand(), Optionenzustand);
    EXPECT_EQ(lauf->AufgabenGesamt(), 2);
    EXPECT_EQ(lauf->Statistikzeile(), TStatistikzeile());
    EXPECT_FALSE(lauf->TeilenSichtbar() || lauf->ZurueckSichtbar());
    EXPECT_FALSE(lauf->Pruefe(richtig(), Beginn));

    lauf->Starte(NurW, Beginn + std::chrono::seconds(60));
    EXPECT_EQ(lauf->Zustand(), Abfragezustand);
    EXPECT_EQ(lauf->AufgabenGesamt(), 0);
    EXPECT_EQ(lauf->BesteSerie(), 0);
    EXPECT_EQ(lauf->AnzahlAufgaben(), 1);
    EXPECT_EQ(lauf->StartZeit(), Beginn + std::chrono::seconds(60));
    // Until an answer is judged the end equals the start; the answer at second 90 moves it.
    EXPECT_EQ(lauf->EndZeit(), Beginn + std::chrono::seconds(60));
    EXPECT_TRUE(lauf->ZurueckSichtbar() && lauf->EingabeOffen());
    EXPECT_FALSE(lauf->TeilenSichtbar());
    antworte(richtig(), 90);
    EXPECT_TRUE(lauf->TeilenSichtbar());
    EXPECT_EQ(lauf->EndZeit(), Beginn + std::chrono::seconds(90));
}

struct TZeitFall {
    const char* Wo;
    int Richtige;     // answered before the switch
    bool Beantwortet; // the exercise on screen is judged
    int Bei;          // the exercise the change is remembered at
};

TEST_F(LaufTest, SwitchingTheLimitMarksTheExerciseItHappenedAt)
{
    const TZeitFall faelle[] = {
        {"first exercise open", 0, false, 1},
        {"first exercise judged", 0, true, 1},
        {"third exercise open", 2, false, 3},
        {"third exercise judged", 2, true, 3},
    };
    for (const TZeitFall& f : faelle) {
        // Leaves the run of the pass before, which also sets the remembered exercise back to 0; in
        // the first pass there is none to leave.
        lauf->Zurueck();
        EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), 0);
        // On the options page it is no change to the run.
        EXPECT_FALSE(lauf->SchalteZeitlimit(true).Starten);
        EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), 0);
        // Off again before the start, so that switching on below is a real change within the run.
        EXPECT_TRUE(lauf->SchalteZeitlimit(false).Stoppen);
        lauf->Starte(NurW, Beginn);
        for (int i = 0; i < f.Richtige; ++i) {
            antworte(richtig());
            lauf->NaechsteAufgabe();
        }
        if (f.Beantwortet)
            antworte(richtig());
        const TZeitlimitWechsel an = lauf->SchalteZeitlimit(true);
        EXPECT_EQ(an.Starten, !f.Beantwortet) << f.Wo;
        EXPECT_FALSE(an.Stoppen) << f.Wo;
        EXPECT_TRUE(lauf->ZeitlimitAktiv()) << f.Wo;
        EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), f.Bei) << f.Wo;
        // Switching on again starts nothing new.
        EXPECT_FALSE(lauf->SchalteZeitlimit(true).Starten) << f.Wo;
        // Sharing needs a judged exercise; otherwise the answer would be that there is nothing to
        // share, not that the limit changed.
        if (!f.Beantwortet)
            antworte(richtig());
        EXPECT_EQ(lauf->Teilen(), TTeilen::ZeitlimitGeaendert) << f.Wo;
        const TZeitlimitWechsel aus = lauf->SchalteZeitlimit(false);
        EXPECT_TRUE(aus.Stoppen && !aus.Starten) << f.Wo;
        EXPECT_FALSE(lauf->ZeitlimitAktiv()) << f.Wo;
    }
    EXPECT_EQ(lauf->ZeitlimitHinweis(true), std::string("30 s pro Aufgabe"));
    EXPECT_EQ(lauf->ZeitlimitHinweis(false), std::string("keine Zeitbeschränkung"));
}

TEST_F(LaufTest, ExamModeFreezesTheRun)
{
    lauf->SchalteZeitlimit(true);
    lauf->Starte(NurW, Beginn);
    ASSERT_TRUE(lauf->PruefungsmodusAnbietbar());
    // True says that a run was under way and has been started afresh; from the options page the
    // answer is false.
    EXPECT_TRUE(lauf->StartePruefungsmodus(Beginn));
    EXPECT_TRUE(lauf->Pruefungsmodus());
    EXPECT_FALSE(lauf->PruefungsmodusAnbietbar());
    EXPECT_FALSE(lauf->SchliessenErlaubt() || lauf->OptionenAktiv() || lauf->ZeitschalterAktiv());
    EXPECT_FALSE(lauf->ZurueckSichtbar());
    EXPECT_TRUE(lauf->LogoSichtbar());
    EXPECT_FALSE(lauf->Zurueck());
    EXPECT_EQ(lauf->Zustand(), Abfragezustand);
    // The limit cannot be switched off, and no tip is offered or taken.
    EXPECT_FALSE(lauf->SchalteZeitlimit(false).Stoppen);
    EXPECT_TRUE(lauf->ZeitlimitAktiv());
    // The tip text still exists in exam mode, so the checks below show that it is withheld rather
    // than absent.
    while (lauf->Tipp().empty()) {
        antworte(richtig());
        lauf->NaechsteAufgabe();
    }
    EXPECT_FALSE(lauf->TippSichtbar() || lauf->TippAktiv());
    EXPECT_FALSE(lauf->NimmTipp());
    EXPECT_EQ(lauf->AnzahlTippsBenutzt(), 0);
    antworte(richtig());
    EXPECT_EQ(lauf->Teilen(), TTeilen::Erlaubt);
    // A new run from the frozen options still starts.
    lauf->Starte(NurW, Beginn);
    EXPECT_EQ(lauf->Zustand(), Abfragezustand);
    EXPECT_TRUE(lauf->Pruefungsmodus());
}

// Practice answers never count in an exam: entering exam mode during a run
// starts it afresh, with its options, at the moment of entering.
TEST_F(LaufTest, EnteringExamModeStartsAFreshRun)
{
    lauf->Starte(NurW, Beginn);
    bisZumTipp();
    EXPECT_TRUE(lauf->TippSichtbar() && lauf->TippAktiv());
    EXPECT_EQ(lauf->TippHinweis(), std::string("Tipp"));
    // A taken tip, a limit switched during the run and a wrong answer: the first two would bar
    // sharing and the last would lower the percentage. None of them may reach the exam's run.
    ASSERT_TRUE(lauf->NimmTipp());
    lauf->SchalteZeitlimit(true);
    antworte("0,0001");
    ASSERT_GE(lauf->AufgabenGesamt(), 1);

    EXPECT_TRUE(lauf->StartePruefungsmodus(Beginn + std::chrono::seconds(600)));
    EXPECT_EQ(lauf->Zustand(), Abfragezustand);
    EXPECT_EQ(lauf->AnzahlAufgaben(), 1);
    EXPECT_EQ(lauf->AufgabenGesamt(), 0);
    EXPECT_EQ(lauf->AufgabenRichtig(), 0);
    EXPECT_EQ(lauf->AnzahlTippsBenutzt(), 0);
    EXPECT_EQ(lauf->BesteSerie(), 0);
    EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), 0);
    EXPECT_TRUE(lauf->ZeitlimitAktiv());
    EXPECT_EQ(lauf->StartZeit(), Beginn + std::chrono::seconds(600));
    EXPECT_FALSE(lauf->TippSichtbar() || lauf->TippAktiv());
    antworte(richtig(), 700);
    EXPECT_EQ(lauf->Teilen(), TTeilen::Erlaubt);
    EXPECT_NE(lauf->Ergebnistext("anna").find("$correct=1$total=1$perc=100%"), std::string::npos);

    // On the options page the next start begins the exam's run.
    TUebungslauf frisch(TAufgabenzufall(20260101));
    EXPECT_FALSE(frisch.StartePruefungsmodus(Beginn));
    EXPECT_TRUE(frisch.Pruefungsmodus());
    EXPECT_EQ(frisch.Zustand(), Optionenzustand);
}

TEST_F(LaufTest, AnUnusedTipGoesWithTheJudgement)
{
    lauf->Starte(NurW, Beginn);
    bisZumTipp();
    antworte(richtig());
    EXPECT_FALSE(lauf->TippSichtbar());
}

struct TTeilenFall {
    const char* Wo;
    bool Tipp, Zeitlimit, Manipuliert;
    TTeilen Erwartet;
};

// The rules for sharing in their order: the guard before the time limit
// before the tips.
TEST_F(LaufTest, ShareRules)
{
    // Where reasons meet, the earlier rule answers: tip and limit together report the limit, and
    // with a changed counter as well the run is broken off.
    const TTeilenFall faelle[] = {
        {"clean run", false, false, false, TTeilen::Erlaubt},
        {"tip used", true, false, false, TTeilen::TippsBenutzt},
        {"limit switched", false, true, false, TTeilen::ZeitlimitGeaendert},
        {"both", true, true, false, TTeilen::ZeitlimitGeaendert},
        {"counter changed", true, true, true, TTeilen::Abgebrochen},
    };
    for (const TTeilenFall& f : faelle) {
        lauf->Zurueck();
        lauf->Starte(NurW, Beginn);
        EXPECT_EQ(lauf->Teilen(), TTeilen::NichtsZuTeilen) << f.Wo;
        if (f.Tipp) {
            bisZumTipp();
            lauf->NimmTipp();
        }
        if (f.Zeitlimit)
            lauf->SchalteZeitlimit(true);
        antworte(richtig());
        // The counter is changed only after the answer, since judging with a changed counter would
        // already end the run and Teilen() would not be the one to notice.
        if (f.Manipuliert)
            TLaufEingriff::SetzeRichtig(*lauf, 40);
        EXPECT_EQ(lauf->Teilen(), f.Erwartet) << f.Wo;
        // A broken-off share drops back to the options page; the other outcomes leave the judged
        // exercise on screen.
        EXPECT_EQ(lauf->Zustand(), f.Erwartet == TTeilen::Abgebrochen ? Optionenzustand : Auswertungszustand) << f.Wo;
        lauf->SchalteZeitlimit(false);
    }
}

struct TSchutzFall {
    const char* Wo;
    bool Recht;
    bool Gesamt; // the total is changed, else the right ones
};

// A counter changed from outside ends the run at the next judgement, before
// anything is counted.
TEST_F(LaufTest, GuardEndsTheRunWhenACounterWasChanged)
{
    const TSchutzFall faelle[] = {
        {"right answer, right ones changed", true, false},
        {"right answer, total changed", true, true},
        {"wrong answer, right ones changed", false, false},
        {"wrong answer, total changed", false, true},
    };
    for (const TSchutzFall& f : faelle) {
        lauf->Starte(NurW, Beginn);
        antworte(richtig());
        lauf->NaechsteAufgabe();
        lauf->SchalteZeitlimit(true);
        if (f.Gesamt)
            TLaufEingriff::SetzeGesamt(*lauf, 7);
        else
            TLaufEingriff::SetzeRichtig(*lauf, 40);
        const TUrteil u = antworte(f.Recht ? richtig() : "0,0001");
        // The verdict is still given, so the pupil's answer is known as right or wrong, but the
        // run ends with it.
        EXPECT_TRUE(u.Abgebrochen) << f.Wo;
        EXPECT_EQ(u.Richtig(), f.Recht) << f.Wo;
        EXPECT_EQ(lauf->Zustand(), Optionenzustand) << f.Wo;
        EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), 0) << f.Wo;
        // The changed value stays as set and the other counter at 1: the second answer is in
        // neither. A wrong answer has nevertheless ended the streak.
        EXPECT_EQ(lauf->AufgabenGesamt(), f.Gesamt ? 7 : 1) << f.Wo;
        EXPECT_EQ(lauf->AufgabenRichtig(), f.Gesamt ? 1 : 40) << f.Wo;
        // The right answer's streak was not counted.
        EXPECT_EQ(lauf->AktuelleSerie(), f.Recht ? 1 : 0) << f.Wo;
        lauf->SchalteZeitlimit(false);
    }
}

TEST_F(LaufTest, ResultTextCarriesTheRunsOptionsLimitTimesAndCounts)
{
    lauf->SchalteZeitlimit(true);
    // The flags set are the first, third, fourth and sixth, which the text lists as WPLU.
    lauf->Starte({true, false, true, true, false, true}, Beginn);
    for (int i = 0; i < 8; ++i) {
        // Answers fall at seconds 10 to 80, so the end is 09:05:02 plus 80 seconds, 09:06:22. The
        // first five of eight are right, 62.5 %, shown as 63 %.
        antworte(i < 5 ? richtig() : "0,0001", 10 * (i + 1));
        lauf->NaechsteAufgabe();
    }
    ASSERT_EQ(lauf->Teilen(), TTeilen::Erlaubt);
    // The ninth exercise is open but unjudged and does not count. The checksum covers these bytes,
    // line ends included.
    const std::string zeilen = std::string("$app=Quotaro2.1\r\n$user=annamaria\r\n$options=WPLU$timelimit=30s\r\n"
                                           "$start=2026-03-07@09:05:02$end=09:06:22\r\n"
                                           "$correct=5$total=8$perc=63%\r\n");
    // The blank, the @ and the $ are dropped from the name; $ opens a field in this text and @
    // parts date from time.
    EXPECT_EQ(lauf->Ergebnistext(std::string("anna maria@$")), zeilen + std::string("$checksum=") + Pruefsumme(zeilen));
}

} // namespace
