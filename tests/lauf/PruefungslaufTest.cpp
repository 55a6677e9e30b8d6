/*
 * Plays whole exams through TUebungslauf and hands their result texts to PruefeErgebnisTexte, the
 * check a teacher uses. An exam starts from a code, a name and a time; then Pruefe or ZeitIstUm
 * judges each answer, NaechsteAufgabe moves on, and Ergebnistext is read at the end. Other tests
 * cover starts that are refused, the classic exam mode, the answer key from the command line, and
 * runs that share no generator. The time is passed in, so start, end and validity of a code are
 * fixed.
 */
#include "exercises/ProzentPools.h"
#include "lauf/Uebungslauf.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"
#include "tests/common/CliLauf.h"
#include "tests/common/SchuelerAntwort.h"
#include "tests/common/Textwerkzeug.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

using namespace quotaro;

namespace {

const TWandzeit Beginn =
    std::chrono::local_days(std::chrono::year(2026) / 3 / 7) + std::chrono::seconds(9 * 3600 + 5 * 60 + 2);
constexpr TOptionen NurW{true, false, false, false, false, false};

// An exam of five problems for the day of Beginn. Zero seconds means no time limit; without
// Varianten the problems do not depend on the name.
TPruefungscode pruefung(int Sekunden = 30, bool Varianten = true)
{
    TPruefungscode c;
    // The fifth flag stays off; the result text writes this choice as WGPLU.
    c.Optionen = {true, true, true, true, false, true};
    c.Anzahl = 5;
    c.Sekunden = Sekunden;
    c.Varianten = Varianten;
    // Taken from Beginn, so the code is valid at that time and refused a day earlier or later.
    c.Tag = TagVon(Beginn);
    c.Saat = 31415926535ull;
    return c;
}

class PruefungslaufTest : public ::testing::Test {
protected:
    std::unique_ptr<TUebungslauf> lauf;

    void SetUp() override { lauf = std::make_unique<TUebungslauf>(TAufgabenzufall(20260101)); }
    std::string richtig() const { return test::SchuelerAntwort(*lauf->AktuelleAufgabe()); }
    // Needs an open problem. Sekunde is counted from Beginn, not from the answer before.
    TUrteil antworte(const std::string& a, int Sekunde = 0)
    {
        const std::optional<TUrteil> u = lauf->Pruefe(a, Beginn + std::chrono::seconds(Sekunde));
        // EXPECT instead of ASSERT, because ASSERT returns without a value and does not compile
        // here. If nothing was judged, the caller gets a default verdict and the test goes on,
        // marked as failed.
        EXPECT_TRUE(u.has_value());
        return u.value_or(TUrteil());
    }
};

} // namespace

// A practice run under way is replaced by the exam: exactly the code's
// problems for the name, in order, the code's time limit, no tips.
TEST_F(PruefungslaufTest, AnExamFromACodeAsksExactlyItsProblems)
{
    // Drawn from the code and the tidy name without the run, to give an independent list to
    // compare with.
    std::vector<std::string> erwartet;
    for (const TAufgabeProzent& a : ErzeugePruefungsaufgaben(pruefung(), "Anna Müller"))
        erwartet.push_back(a.Aufgabenstellung());
    lauf->Starte(NurW, Beginn);
    antworte(richtig());
    lauf->NaechsteAufgabe();

    // An empty text means that the exam has started. The spaces around and inside the name are
    // tidied first, since the problems depend on it and must match those for "Anna Müller".
    ASSERT_EQ(lauf->StartePruefung(pruefung(), "  Anna   Müller ", Beginn + std::chrono::seconds(60)), "");
    ASSERT_TRUE(lauf->CodePruefung());
    EXPECT_EQ(lauf->CodePruefung()->Name, "Anna Müller");
    EXPECT_TRUE(lauf->Pruefungsmodus());
    EXPECT_FALSE(lauf->PruefungsmodusAnbietbar());
    EXPECT_EQ(lauf->StartZeit(), Beginn + std::chrono::seconds(60));
    // The answer given in practice before is gone from the counters.
    EXPECT_EQ(lauf->AufgabenGesamt(), 0);
    EXPECT_TRUE(lauf->ZeitlimitAktiv());
    EXPECT_EQ(lauf->SekundenProAufgabe(), 30);
    EXPECT_FALSE(lauf->ZeitschalterAktiv() || lauf->OptionenAktiv() || lauf->SchliessenErlaubt());
    // The code fixes the limit: neither switch changes it.
    EXPECT_FALSE(lauf->SchalteZeitlimit(false).Stoppen);
    lauf->SchalteZeitlimit(true);
    EXPECT_TRUE(lauf->ZeitlimitAktiv());
    // The refused attempts leave no trace, so they cannot spoil the sharing of the result.
    EXPECT_EQ(lauf->ZeitlimitGeaendertBei(), 0);

    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(lauf->Zustand(), Abfragezustand);
        EXPECT_EQ(lauf->Aufgabenstellung(), erwartet[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(lauf->PruefungFortschritt(), "Aufgabe " + GanzzahlText(i + 1) + " von 5");
        EXPECT_FALSE(lauf->TippSichtbar() || lauf->TippAktiv() || lauf->NimmTipp());
        EXPECT_FALSE(lauf->TeilenSichtbar());
        EXPECT_EQ(lauf->Teilen(), TTeilen::NichtsZuTeilen);
        EXPECT_EQ(lauf->PruefungZusammenfassung(), "");
        // Answers 1, 3 and 5 are right, 2 and 4 wrong, which makes the 3 of 5 in the summary.
        antworte(i % 2 == 0 ? richtig() : "0,0001", 70 + 20 * i);
        // The number moves with the next problem, not with the answer.
        EXPECT_EQ(lauf->PruefungFortschritt(), "Aufgabe " + GanzzahlText(i + 1) + " von 5");
        lauf->NaechsteAufgabe();
    }
    // After the last problem the exam has ended; nothing more is asked.
    EXPECT_TRUE(lauf->PruefungBeendet());
    EXPECT_EQ(lauf->Zustand(), Auswertungszustand);
    EXPECT_FALSE(lauf->EingabeOffen());
    EXPECT_FALSE(lauf->Pruefe("12", Beginn + std::chrono::seconds(500)).has_value());
    EXPECT_EQ(lauf->AufgabenGesamt(), 5);
    EXPECT_EQ(lauf->AnzahlAufgaben(), 5);
    EXPECT_EQ(lauf->PruefungZusammenfassung(), std::string("3 von 5 richtig"));
    EXPECT_TRUE(lauf->TeilenSichtbar());
    EXPECT_EQ(lauf->Teilen(), TTeilen::Erlaubt);
    EXPECT_TRUE(lauf->SchliessenErlaubt());
    // Neither going back nor a new start gets out of a finished exam, so its result stays in
    // place.
    EXPECT_FALSE(lauf->Zurueck());
    lauf->Starte(NurW, Beginn);
    EXPECT_TRUE(lauf->PruefungBeendet());
    EXPECT_EQ(lauf->AnzahlAufgaben(), 5);
}

TEST_F(PruefungslaufTest, TheResultTextIsWhatTheTeachersCheckCallsGenuine)
{
    ASSERT_EQ(lauf->StartePruefung(pruefung(), "Anna Müller", Beginn), "");
    // Only the second and third entries are used; the empty ones stand where the right answer is
    // given. The second looks like a field of the result text, to see whether an answer can pass
    // for one.
    const std::string antworten[] = {"", "5$correct=5", "x", "", ""};
    for (int i = 0; i < 5; ++i) {
        const std::string a = i == 0 || i >= 3 ? richtig() : antworten[i];
        // The answers come 30 seconds apart, the last after 150, so 09:05:02 becomes the end time
        // 09:07:32.
        antworte(a, 30 * (i + 1));
        lauf->NaechsteAufgabe();
    }
    const std::string text = lauf->Ergebnistext("anna maria@$");
    const std::vector<std::string> zeilen = test::Zerlegt(text, "\r\n");
    // Five lines of head, one for the exam, five answers and the checksum make 12.
    ASSERT_EQ(zeilen.size(), 12u);
    // The blank, @ and $ are dropped from the user name.
    EXPECT_EQ(zeilen[1], "$user=annamaria");
    EXPECT_EQ(zeilen[2], "$options=WGPLU$timelimit=30s");
    EXPECT_EQ(zeilen[3], "$start=2026-03-07@09:05:02$end=09:07:32");
    EXPECT_EQ(zeilen[4], "$correct=3$total=5$perc=60%");
    EXPECT_EQ(zeilen[5], "$exam=" + PruefungscodeText(pruefung()) + "$name=Anna_Müller");
    // The $ separates fields, so inside an answer it is written as ~ and its hex code 24. The
    // check turns it back, as the last line of this test shows.
    EXPECT_EQ(zeilen[7], "$answer2=5~24correct=5");

    const auto r = PruefeErgebnisTexte(text, {});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
    // Counted again from the answers themselves, not taken from the line with the total.
    EXPECT_EQ(r[0].nachgeprueftRichtig, 3);
    EXPECT_EQ(r[0].antworten[1].antwort, "5$correct=5");
}

// The classic exam mode says so after the version, in the six lines of
// practice, which the check reads as before and marks.
TEST_F(PruefungslaufTest, TheClassicExamModeMarksItsResult)
{
    lauf->Starte(NurW, Beginn);
    // Searching backwards from position 0 can only match at the very start. The line end in the
    // pattern shows that nothing follows the version yet.
    EXPECT_EQ(lauf->Ergebnistext("anna").rfind("$app=Quotaro" + TUebungslauf::Version() + "\r\n", 0), 0u);
    ASSERT_TRUE(lauf->StartePruefungsmodus(Beginn));
    antworte(richtig(), 20);
    const std::string text = lauf->Ergebnistext("anna");
    const std::vector<std::string> zeilen = test::Zerlegt(text, "\r\n");
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0], "$app=Quotaro" + TUebungslauf::Version() + "/Pruefungsmodus");
    const auto r = PruefeErgebnisTexte(text, {});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
    EXPECT_TRUE(r[0].pruefungsmodus);
    // The version is read without the mark, which the check reports separately.
    EXPECT_EQ(r[0].version, TUebungslauf::Version());
}

// Time over with an empty line is a wrong answer the exam goes on from; so
// is an empty line in an exam without a limit.
TEST_F(PruefungslaufTest, AnEmptyAnswerCountsAsWrongAndTheExamGoesOn)
{
    // Once with a limit of 30 seconds and once with none; each gets a run of its own, since a
    // finished exam cannot be started over.
    for (const int sekunden : {30, 0}) {
        TUebungslauf l(TAufgabenzufall(20260101));
        ASSERT_EQ(l.StartePruefung(pruefung(sekunden), "Ben", Beginn), "");
        EXPECT_EQ(l.ZeitlimitAktiv(), sekunden > 0);
        for (int i = 0; i < 5; ++i) {
            // Called directly, as no stopwatch runs in the test. An empty text is still judged, so
            // the exam cannot get stuck on it.
            const std::optional<TUrteil> u = l.ZeitIstUm("", Beginn + std::chrono::seconds(30 * (i + 1)));
            ASSERT_TRUE(u);
            EXPECT_FALSE(u->Richtig());
            l.NaechsteAufgabe();
        }
        EXPECT_EQ(l.PruefungZusammenfassung(), std::string("0 von 5 richtig"));
        const auto r = PruefeErgebnisTexte(l.Ergebnistext("ben"), {});
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
        EXPECT_EQ(r[0].nachgeprueftRichtig, 0);
    }
}

TEST_F(PruefungslaufTest, AnExamThatCannotStartStartsNothing)
{
    TPruefungscode ohneGroesse = pruefung();
    // None of the first three flags is set, so nothing is left to ask for.
    ohneGroesse.Optionen = {false, false, false, true, false, false};
    // The lesson from 8:00 to 8:45; the exam begins at 9:05.
    TPruefungscode ersteStunde = pruefung();
    ersteStunde.Format = 1;
    ersteStunde.Saat = 12345;
    // Minutes since midnight: the lesson runs from 480 to 525, and 9:05 is minute 545, twenty
    // minutes too late.
    ersteStunde.StundeBeginn = 8 * 60;
    ersteStunde.StundeDauer = 45;
    const std::tuple<TPruefungscode, std::string, TWandzeit, std::string> faelle[] = {
        {pruefung(), "Anna", Beginn + std::chrono::days(1),
         "Dieser Prüfungscode gilt nur am 07.03.2026, heute ist der 08.03.2026."},
        {pruefung(), "Anna", Beginn + std::chrono::days(-1),
         "Dieser Prüfungscode gilt nur am 07.03.2026, heute ist der 06.03.2026."},
        {pruefung(), " ", Beginn, "Bitte gib deinen Namen ein."},
        // The code's day is told before the name.
        {pruefung(), " ", Beginn + std::chrono::days(1),
         "Dieser Prüfungscode gilt nur am 07.03.2026, heute ist der 08.03.2026."},
        {ohneGroesse, "Anna", Beginn,
         "Dieser Prüfungscode beschreibt keine gültige Prüfung: Es ist keine gesuchte Größe gewählt (W, G oder P)."},
        {ersteStunde, "Anna", Beginn, "Dieser Prüfungscode gilt nur in der Stunde von 08:00–08:45 Uhr."},
    };
    lauf->Starte(NurW, Beginn);
    // Remembered to show that a refused start leaves the open practice problem as it was.
    const std::string aufgabe = lauf->Aufgabenstellung();
    for (const auto& [code, name, wann, fehler] : faelle) {
        // Asks for the reason without starting; it must give the same text as the attempt itself.
        EXPECT_EQ(lauf->PruefungStartFehler(code, name, wann), fehler);
        EXPECT_EQ(lauf->StartePruefung(code, name, wann), fehler);
        EXPECT_FALSE(lauf->Pruefungsmodus() || lauf->CodePruefung());
        EXPECT_EQ(lauf->Aufgabenstellung(), aufgabe);
        EXPECT_EQ(lauf->Zustand(), Abfragezustand);
    }
    // Once in exam mode, a code waits for the next start of the program.
    lauf->StartePruefungsmodus(Beginn);
    // Code, name and time are all valid here, so the running exam mode alone is the reason.
    EXPECT_EQ(lauf->StartePruefung(pruefung(), "Anna", Beginn),
              "Der Prüfungsmodus läuft schon. Eine Prüfung mit Code beginnt erst nach einem Neustart des Programms.");
    EXPECT_FALSE(lauf->CodePruefung());
}

// The teacher's key typed into the trainer gives full marks, for a code that
// asks every kind of problem; the check counts them again.
TEST_F(PruefungslaufTest, TheKeyTypedIntoTheTrainerIsAllRight)
{
    // No limit, and no variants: the key is asked for without a name and still has to fit the exam
    // of Clara.
    TPruefungscode c = pruefung(0, false);
    c.Optionen = {true, true, true, true, true, true};
    c.Anzahl = 50;
    const auto key = test::RunCli({"exam", "key", QString::fromStdString(PruefungscodeText(c))});
    ASSERT_EQ(key.status, 0) << key.err.toStdString();
    // One JSON object per line; the empty piece after the last line end is dropped so that the
    // count is right.
    const QStringList zeilen = key.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 50);
    ASSERT_EQ(lauf->StartePruefung(c, "Clara", Beginn), "");
    for (const QString& z : zeilen) {
        const QJsonObject o = QJsonDocument::fromJson(z.toUtf8()).object();
        // Problem by problem, so the key has to keep the order of the exam as well.
        EXPECT_EQ(o["problem"].toString().toStdString(), lauf->Aufgabenstellung());
        EXPECT_TRUE(antworte(o["typed"].toString().toStdString(), 10).Richtig()) << z.toStdString();
        lauf->NaechsteAufgabe();
    }
    EXPECT_EQ(lauf->PruefungZusammenfassung(), std::string("50 von 50 richtig"));
    const auto r = PruefeErgebnisTexte(lauf->Ergebnistext("clara"), {});
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
    EXPECT_EQ(r[0].nachgeprueftRichtig, 50);
}

// Each run draws from a generator of its own: two runs of one seed pose the
// same problems with the same words and praise, even when, between the
// answers of the second, the desk checks a pupil's exam result (which draws
// the exam's problems again) and a third generator of the same seed draws
// exercises of its own.
TEST(Generatorkontext, ARunReplaysWhateverIsDrawnBetweenItsAnswers)
{
    // This exam is finished first and only supplies a result text for the check to work on later.
    TUebungslauf pruefling(TAufgabenzufall(1));
    ASSERT_EQ(pruefling.StartePruefung(pruefung(0), "Anna", Beginn), "");
    for (int i = 0; i < 5; ++i) {
        pruefling.Pruefe(test::SchuelerAntwort(*pruefling.AktuelleAufgabe()), Beginn + std::chrono::seconds(9));
        pruefling.NaechsteAufgabe();
    }
    const std::string ergebnis = pruefling.Ergebnistext("anna");

    // Plays one run and records what a pupil sees: words and tip before the answer, diagnosis and
    // text after it. The callback comes between the answer and the next problem, where a shared
    // generator would shift the next draw.
    const auto spiele = [](TUebungslauf& l, const std::function<void()>& dazwischen) {
        std::vector<std::string> gezeigt;
        l.Starte({true, true, true, true, true, true}, Beginn);
        for (int i = 0; i < 24; ++i) {
            gezeigt.push_back(l.Aufgabenstellung() + l.Tipp());
            // Every third answer, from the first on, is wrong: 8 of 24. The record thus holds the
            // texts for mistakes as well as for right answers.
            const std::string a = i % 3 ? test::SchuelerAntwort(*l.AktuelleAufgabe()) : "0,0001";
            const TAussage u = l.Pruefe(a, Beginn)->Aussage;
            gezeigt.push_back(u.Diagnose + u.Text);
            dazwischen();
            l.NaechsteAufgabe();
        }
        return gezeigt;
    };
    TUebungslauf erster(TAufgabenzufall(4711));
    const std::vector<std::string> ungestoert = spiele(erster, [] {});
    TUebungslauf zweiter(TAufgabenzufall(4711));
    TAufgabenzufall dritter(4711);
    const std::vector<std::string> gestoert = spiele(zweiter, [&] {
        // Checking the text draws the five exam problems again, in the middle of the second run.
        const auto r = PruefeErgebnisTexte(ergebnis, {});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
        EXPECT_EQ(r[0].nachgeprueftRichtig, 5);
        // The problem is thrown away; only the draws from the third generator matter.
        TAufgabeProzent(dritter, aaFindeP01dau);
    });
    EXPECT_EQ(gestoert, ungestoert);
}
