/*
 * Tests how pasted exam results are judged, by calling PruefeErgebnisTexte directly on texts made
 * here. antworten() picks right and wrong answers, examen() judges them and fills a result,
 * ErgebnisText() writes and signs it, and geaendert() tampers with such a text before eines() has
 * it checked. The verdicts keep apart a checksum that does not fit (Veraendert), a fitting
 * checksum over contradictory content (Unmoeglich) and an exam the teacher did not name
 * (AnderePruefung). Doubts about time and repeated names are reported beside the verdict and leave
 * it at Echt.
 */
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/ErgebnisText.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"
#include "tests/common/Textwerkzeug.h"

#include <gtest/gtest.h>

using namespace quotaro;
using namespace quotaro::test;
using namespace std::chrono_literals;

namespace {

// W, G and P are on and L, H and U off, so the options read WGP. Day, time limit and count come
// back in the expected reasons below.
TPruefungscode pruefung()
{
    TPruefungscode c;
    c.Optionen = {true, true, true, false, false, false};
    c.Anzahl = 6;
    c.Sekunden = 30;
    c.Varianten = true;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 987654321;
    return c;
}

// Must be wrong for each problem it is given to. It holds no blank, $ or underscore, so it stands
// in the result text unchanged and the tampering cases can search for "$answer5=0,0001".
const std::string Falsch = "0,0001";

// An exam result as the trainer writes it: the answers given, each judged
// as the trainer judges it.
TErgebnis examen(const std::string& name, std::vector<std::string> antworten,
                 std::chrono::seconds start = 9h + 5min + 2s, const TPruefungscode& c = pruefung())
{
    // The code and name used here must be those the answers were picked with; otherwise right
    // answers are judged against other problems.
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, name);
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = "schueler12";
    e.Optionen = OptionenBuchstaben(c.Optionen);
    e.ZeitlimitAktiv = c.Sekunden > 0;
    e.SekundenProAufgabe = c.Sekunden;
    // Wall clock time without a time zone, counted from midnight of the day the code is valid for.
    e.StartZeit = std::chrono::local_days(c.Tag) + start;
    // 600 s for 6 problems are 100 s each, well above the 2 s below which an exam is called not
    // plausible.
    e.EndZeit = e.StartZeit + 600s;
    // Each right answer adds 1. There must be no more answers than problems, because both are
    // reached with the same index.
    for (std::size_t i = 0; i < antworten.size(); ++i)
        e.AufgabenRichtig += aufgaben[i].Bewerte(antworten[i]).Bewertung == LsgRichtig;
    e.AufgabenGesamt = c.Anzahl;
    // The answers are moved away here, so this has to come after the loop that judges them.
    e.Pruefung = TPruefungsangaben{PruefungscodeText(c), name, std::move(antworten)};
    return e;
}

// The key's answers for the first `richtig` problems, wrong ones after.
std::vector<std::string> antworten(const std::string& name, int richtig, const TPruefungscode& c = pruefung())
{
    // With richtig at 0 all answers are wrong, with richtig at c.Anzahl all are right.
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, name);
    std::vector<std::string> a;
    for (int i = 0; i < c.Anzahl; ++i)
        a.push_back(i < richtig ? GetippteLoesung(aufgaben[static_cast<std::size_t>(i)]) : Falsch);
    return a;
}

// Anna's result, 4 of 6 right, with one change; signed as the program signs
// when neu is, else with the checksum of the unchanged text.
std::string geaendert(const std::string& alt, const std::string& neu, bool signieren)
{
    const std::string zeilen = ErgebnisZeilen(examen("Anna Müller", antworten("Anna Müller", 4)));
    // Guards the table of cases: if alt did not occur, nothing would be replaced and the case
    // would be checking an untouched text.
    EXPECT_TRUE(Enthaelt(zeilen, alt)) << alt;
    const std::string neueZeilen = Ersetzt(zeilen, alt, neu);
    // Signing anew makes the checksum fit the changed lines, so the change has to be found in the
    // content. With the old checksum the mismatch itself is found.
    return neueZeilen + "$checksum=" + Pruefsumme(signieren ? neueZeilen : zeilen);
}

// Checks a text that should hold exactly one result. If none is found, the test fails and an empty
// result is returned, so that the caller does not reach into an empty list.
TGeprueftesErgebnis eines(const std::string& text)
{
    const auto r = PruefeErgebnisTexte(text, {});
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? TGeprueftesErgebnis() : r[0];
}

} // namespace

TEST(ExamenPruefung, TheResultTextCarriesCodeNameAndEveryAnswer)
{
    // One answer for each peculiarity of writing: a blank, a fraction, nothing at all, a forged
    // marker and a real underscore, then a plain wrong one.
    const TErgebnis e = examen("Anna Müller", {"12,5 kg", "33 1/3 %", "", "5$correct=6", "x_y", Falsch});
    const std::vector<std::string> zeilen = Zerlegt(ErgebnisText(e), "\r\n");
    // Six lines of heading, one for each of the 6 answers and the checksum make 13.
    ASSERT_EQ(zeilen.size(), 13u);
    EXPECT_EQ(zeilen[2], "$options=WGP$timelimit=30s");
    EXPECT_EQ(zeilen[5], "$exam=" + PruefungscodeText(pruefung()) + "$name=Anna_Müller");
    EXPECT_EQ(zeilen[6], "$answer1=12,5_kg");
    EXPECT_EQ(zeilen[7], "$answer2=33_1/3_%");
    // An empty answer keeps its line; without it the number of answers would no longer match the
    // code.
    EXPECT_EQ(zeilen[8], "$answer3=");
    // A $ starts a field and a blank is written as _, so both characters are masked inside an
    // answer by their hexadecimal code: $ is 24, _ is 5F.
    EXPECT_EQ(zeilen[9], "$answer4=5~24correct=6");
    EXPECT_EQ(zeilen[10], "$answer5=x~5Fy");
    EXPECT_EQ(zeilen[11], "$answer6=0,0001");
    EXPECT_TRUE(zeilen[12].starts_with("$checksum="));

    // What the pupil typed is judged as typed: a forged marker is just a wrong answer.
    const TGeprueftesErgebnis r = eines(ErgebnisText(e));
    EXPECT_EQ(r.urteil, TGeprueftesErgebnis::Echt) << r.grund;
    ASSERT_EQ(r.antworten.size(), 6u);
    // The check undoes the masking: the answer reads as the pupil typed it, and its "$correct=6"
    // has not become a score.
    EXPECT_EQ(r.antworten[3].antwort, "5$correct=6");
    EXPECT_FALSE(r.antworten[3].richtig);
    EXPECT_EQ(r.richtig, GanzzahlText(e.AufgabenRichtig));
    EXPECT_EQ(r.nachgeprueftRichtig, e.AufgabenRichtig);
}

TEST(ExamenPruefung, AGenuineExamIsJudgedAgainAnswerByAnswer)
{
    const std::vector<std::string> a = antworten("Anna Müller", 4);
    // The text is all the check gets. It generates the problems again from code and name and
    // judges each answer itself.
    const TGeprueftesErgebnis r = eines(ErgebnisText(examen("Anna Müller", a)));
    EXPECT_EQ(r.urteil, TGeprueftesErgebnis::Echt) << r.grund;
    EXPECT_EQ(r.code, PruefungscodeText(pruefung()));
    EXPECT_EQ(r.pruefung, pruefung());
    EXPECT_EQ(r.name, "Anna Müller");
    EXPECT_EQ(r.richtig, "4");
    EXPECT_EQ(r.nachgeprueftRichtig, 4);
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(pruefung(), "Anna Müller");
    ASSERT_EQ(r.antworten.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(r.antworten[i].antwort, a[i]);
        EXPECT_EQ(r.antworten[i].richtig, i < 4);
        // Each checked answer also brings the problem and its solution, so a report can be written
        // without generating the exam again.
        EXPECT_EQ(r.antworten[i].aufgabe, aufgaben[i].Aufgabenstellung());
        EXPECT_EQ(r.antworten[i].loesung, GetippteLoesung(aufgaben[i]));
    }
}

// Mail may quote, rewrap before markers and add blanks at line ends; none of
// it changes an exam result.
// An answer in digit groups, right since the trainer reads them: a result
// an older trainer wrote, which counted it wrong, stays genuine, and the
// check counts it right now.
TEST(ExamenPruefung, AnswersReadSinceAreRightWhicheverTrainerCounted)
{
    std::vector<std::string> a = antworten("Anna Müller", 6);
    // The size of the list stands for "not found yet" and also ends the search at the first hit.
    std::size_t gross = a.size();
    // Looks for an answer that starts with at least four digits and has no decimal comma, since a
    // number needs that many before it can be grouped.
    for (std::size_t i = 0; i < a.size() && gross == a.size(); ++i)
        if (a[i].find_first_not_of("0123456789") >= 4 && a[i].find(',') == std::string::npos)
            gross = i;
    ASSERT_LT(gross, a.size()) << "no answer of four digits or more";
    // Puts a blank before the last three digits: in "1250 kg" the first other character is at 4,
    // so the blank goes in at 1 and gives "1 250 kg".
    a[gross].insert(a[gross].find_first_not_of("0123456789") - 3, 1, ' ');
    // 5 is the score of a trainer that took the grouped answer for wrong, 6 that of one that reads
    // it. Both claims pass, and the recount gives 6 each time.
    for (const int behauptet : {5, 6}) {
        TErgebnis e = examen("Anna Müller", a);
        e.AufgabenRichtig = behauptet;
        const TGeprueftesErgebnis r = eines(ErgebnisText(e));
        EXPECT_EQ(r.urteil, TGeprueftesErgebnis::Echt) << behauptet << r.grund;
        EXPECT_EQ(r.nachgeprueftRichtig, 6);
    }
    TErgebnis e = examen("Anna Müller", a);
    // One grouped answer explains a difference of one. A claim of 4 is off by two and is refused.
    e.AufgabenRichtig = 4;
    EXPECT_EQ(eines(ErgebnisText(e)).urteil, TGeprueftesErgebnis::Unmoeglich);
}

TEST(ExamenPruefung, WhatMailDoesLeavesAnExamGenuine)
{
    const std::string text = ErgebnisText(examen("Anna Müller", antworten("Anna Müller", 4)));
    std::string zitiert;
    // Each line gets a quote mark in front and a blank at its end, and the name field is pushed
    // onto a quoted line of its own.
    for (const std::string& z : Zerlegt(text, "\r\n"))
        zitiert += "> " + Ersetzt(z, "$name", "\n> $name") + " \n";
    // The other two forms lose all line ends, which leaves one long line, or gain blanks before
    // the markers. A $ within an answer would be masked, so replacing every $ touches markers
    // alone.
    const std::string faelle[] = {zitiert, Ersetzt(text, "\r\n", ""), Ersetzt(text, "$", "  $")};
    for (const std::string& f : faelle) {
        const TGeprueftesErgebnis r = eines(f);
        EXPECT_EQ(r.urteil, TGeprueftesErgebnis::Echt) << f << r.grund;
        EXPECT_EQ(r.nachgeprueftRichtig, 4);
    }
}

// One way of tampering: alt is replaced by neu in Anna's result of 4 right out of 6, and the
// verdict and the full reason are laid down.
struct TEingriff {
    // Names the case in the failure message, as the cases share one loop.
    const char* was;
    std::string alt, neu;
    // True gives the changed text a fitting checksum, so that the checks behind the checksum are
    // reached.
    bool signiert;
    TGeprueftesErgebnis::Urteil urteil;
    std::string grund;
};

// Each way of forging without solving is caught, with its reason; a forger
// who knows the checksum rule is caught by what the answers give.
TEST(ExamenPruefung, EveryTamperingIsCaughtWithItsReason)
{
    // Five right here against four in the text being changed: the fifth answer is wrong there, and
    // this list supplies its solution.
    const std::vector<std::string> anna = antworten("Anna Müller", 5);
    const std::string richtigeFuenfte = FeldMaskieren(anna[4]);
    const std::string code = PruefungscodeText(pruefung());
    std::string vertippt = code;
    vertippt[0] = vertippt[0] == 'Z' ? 'Y' : 'Z';
    // The first two rows make the same change. Unsigned, it breaks the checksum; signed, the
    // recount gives 5 against the 4 claimed. The raised score comes with 83%, which fits 5 of 6,
    // so that it is the count that gets named. A missing name field counts as no result at all,
    // even when signed.
    const TEingriff faelle[] = {
        {"an answer changed", "$answer5=0,0001", "$answer5=" + richtigeFuenfte, false, TGeprueftesErgebnis::Veraendert,
         ""},
        {"an answer changed and signed", "$answer5=0,0001", "$answer5=" + richtigeFuenfte, true,
         TGeprueftesErgebnis::Unmoeglich,
         "Angegeben sind 4 richtige Antworten, die Nachprüfung der Antworten ergibt 5."},
        {"the score raised", "$correct=4$total=6$perc=67%", "$correct=5$total=6$perc=83%", true,
         TGeprueftesErgebnis::Unmoeglich,
         "Angegeben sind 5 richtige Antworten, die Nachprüfung der Antworten ergibt 4."},
        {"another day", "$start=2026-03-07@", "$start=2026-03-08@", true, TGeprueftesErgebnis::Unmoeglich,
         "Die Prüfung wurde am 08.03.2026 begonnen; der Code gilt nur am 07.03.2026."},
        {"a marker inside an answer", "$answer6=0,0001", "$answer6=0,0001$correct=6", true,
         TGeprueftesErgebnis::Unmoeglich,
         "In der Antwort 6 steht ein $, das das Programm als ~24 schreibt: dort wurde ein Feld eingeschoben."},
        {"an answer left out", "$answer6=0,0001\r\n", "", true, TGeprueftesErgebnis::Unmoeglich,
         "Der Code verlangt 6 Antworten, der Text enthält 5."},
        {"an answer added", "$answer6=0,0001\r\n", "$answer6=0,0001\r\n$answer7=5\r\n", true,
         TGeprueftesErgebnis::Unmoeglich, "Der Code verlangt 6 Antworten, der Text enthält 7."},
        {"fewer kinds", "$options=WGP", "$options=WG", true, TGeprueftesErgebnis::Unmoeglich,
         "Die Optionen WG passen nicht zum Code, der WGP verlangt."},
        {"no time limit", "$timelimit=30s", "$timelimit=no", true, TGeprueftesErgebnis::Unmoeglich,
         "Das Zeitlimit (kein Zeitlimit) passt nicht zum Code, der 30 s pro Aufgabe verlangt."},
        {"a name with a raw blank", "$name=Anna_Müller", "$name=Anna Müller", true, TGeprueftesErgebnis::Unmoeglich,
         "Der Name ist nicht so geschrieben, wie das Programm ihn schreibt."},
        {"a code with a typo", "$exam=" + code, "$exam=" + vertippt, true, TGeprueftesErgebnis::Unmoeglich,
         "Der Prüfungscode „" + vertippt
             + "“ ist ungültig: Der Prüfungscode enthält einen Tippfehler. Bitte vergleiche ihn Zeichen für Zeichen "
               "mit der Vorlage."},
        {"a code in small letters", "$exam=" + code, "$exam=" + Klein(code), true, TGeprueftesErgebnis::Unmoeglich,
         "Der Prüfungscode „" + Klein(code) + "“ ist nicht so geschrieben, wie das Programm ihn schreibt (" + code
             + ")."},
        {"the name field gone", "$name=Anna_Müller", "", true, TGeprueftesErgebnis::KeinErgebnis,
         "Das Feld $name= fehlt oder steht nicht an seinem Platz."},
    };
    for (const TEingriff& f : faelle) {
        const TGeprueftesErgebnis r = eines(geaendert(f.alt, f.neu, f.signiert));
        EXPECT_EQ(r.urteil, f.urteil) << f.was << ": " << r.grund;
        EXPECT_EQ(r.grund, f.grund) << f.was;
    }

    // A friend's genuine result under another name: the name's own problems
    // do not fit the friend's answers.
    const TGeprueftesErgebnis r = eines(geaendert("$name=Anna_Müller", "$name=Ben", true));
    EXPECT_EQ(r.urteil, TGeprueftesErgebnis::Unmoeglich);
    // The number at the end is left open, because one of Anna's answers may happen to solve one of
    // Ben's problems.
    EXPECT_TRUE(r.grund.starts_with("Angegeben sind 4 richtige Antworten, die Nachprüfung der Antworten ergibt "))
        << r.grund;
}

// One pupil who writes an exam twice knows its problems the second time:
// the teacher sees it. Another exam, or another pupil, is no repetition.
TEST(ExamenPruefung, TheSameNameTwiceInOneExamIsMarked)
{
    TPruefungscode andere = pruefung();
    // Just the seed differs, which makes it another exam in which Anna's name is no repetition.
    andere.Saat = 5;
    const std::string texte[] = {
        ErgebnisText(examen("Anna Müller", antworten("Anna Müller", 2))),
        ErgebnisText(examen("Ben", antworten("Ben", 3))),
        ErgebnisText(examen("anna müller", antworten("anna müller", 6), 10h)),
        ErgebnisText(examen("Anna Müller", antworten("Anna Müller", 1, andere), 9h + 5min + 2s, andere)),
        ErgebnisText(examen("Anna Müller", antworten("Anna Müller", 2))),
    };
    std::string mail;
    for (const std::string& t : texte)
        mail += t + "\n";
    const auto r = PruefeErgebnisTexte(mail, {});
    ASSERT_EQ(r.size(), 5u);
    // The numbers count results from 1, and 0 means no repetition. The third text repeats the name
    // of the first in small letters; the fifth is the first text again and is marked as a copy,
    // not as a second attempt.
    const int namen[] = {0, 0, 1, 0, 0};
    const int texteDoppelt[] = {0, 0, 0, 0, 1};
    for (std::size_t i = 0; i < r.size(); ++i) {
        // Repetition is a hint for the teacher, so all five stay genuine.
        EXPECT_EQ(r[i].urteil, TGeprueftesErgebnis::Echt) << i << r[i].grund;
        EXPECT_EQ(r[i].nameDoppeltVon, namen[i]) << i;
        EXPECT_EQ(r[i].doppeltVon, texteDoppelt[i]) << i;
    }
}

// Teachers on paper give part of the marks for a slip of writing; the code
// says how much, and the check counts it in half points.
TEST(ExamenPruefung, AFormSlipIsWorthWhatTheCodeGivesIt)
{
    // Counted in half points: three right answers make 6, and the slip adds 0, 1 or 2 according to
    // the rule.
    for (const auto& [regel, erwartet] :
         {std::pair{TFormfehlerPunkte::Keiner, 6}, std::pair{TFormfehlerPunkte::Halber, 7},
          std::pair{TFormfehlerPunkte::Ganzer, 8}}) {
        TPruefungscode c = pruefung();
        c.Format = 1;
        c.Saat = 4711;
        c.Formfehler = regel;
        std::vector<std::string> a = antworten("Anna Müller", 4, c);
        // The fourth answer without its unit: "12,5" for "12,5 kg".
        const std::string mitEinheit = a[3];
        a[3] = mitEinheit.substr(0, mitEinheit.rfind(' '));
        // Stops the test if the fourth answer for this seed has no blank to cut at, since then
        // there would be no slip to count.
        ASSERT_NE(a[3], mitEinheit);
        const TGeprueftesErgebnis r = eines(ErgebnisText(examen("Anna Müller", a, 9h + 5min + 2s, c)));
        ASSERT_EQ(r.urteil, TGeprueftesErgebnis::Echt) << r.grund;
        // The slip is not counted as right under any of the three rules; the rule moves the points
        // alone.
        EXPECT_EQ(r.nachgeprueftRichtig, 3);
        EXPECT_EQ(r.nachgeprueftHalbePunkte, erwartet);
        EXPECT_EQ(r.antworten[3].formfehler, TFormfehler::EinheitFehlt);
        // "0,0001" has no unit either, but a wrong number is a wrong answer and no slip of form.
        EXPECT_FALSE(r.antworten[4].formfehler);
    }
    // Half points are turned into points with a decimal comma, and a whole number gets no
    // decimals.
    EXPECT_EQ(PunkteText(7), "3,5");
    EXPECT_EQ(PunkteText(8), "4");
}

// A text made by a script in a second claims what no pupil can do: its
// checksum holds, the time it names does not.
TEST(ExamenPruefung, AnExamFasterThanAnyoneReadsIsNotPlausible)
{
    // With 6 problems at 2 s each the limit is 12 s: 11 s is still too fast, exactly 12 s is
    // accepted.
    const struct {
        std::chrono::seconds dauer;
        std::string grund;
    } faelle[] = {
        {1s, "6 Aufgaben in 1 s: weniger als 2 s je Aufgabe."},
        {11s, "6 Aufgaben in 11 s: weniger als 2 s je Aufgabe."},
        {12s, ""},
        {600s, ""},
    };
    for (const auto& f : faelle) {
        TErgebnis e = examen("Anna Müller", antworten("Anna Müller", 6));
        e.EndZeit = e.StartZeit + f.dauer;
        const TGeprueftesErgebnis r = eines(ErgebnisText(e));
        EXPECT_EQ(r.urteil, TGeprueftesErgebnis::Echt) << r.grund;
        EXPECT_EQ(r.nichtPlausibel, f.grund) << f.dauer.count();
    }
    // A code for the first lesson; the text says 9:05 to 9:15.
    TPruefungscode ersteStunde = pruefung();
    ersteStunde.Format = 1;
    ersteStunde.Saat = 99;
    // 480 minutes after midnight is 08:00, and 45 more give 08:45 as the end.
    ersteStunde.StundeBeginn = 8 * 60;
    ersteStunde.StundeDauer = 45;
    // All answers are right and 600 s is slow enough, so the lesson is the one thing left to
    // object to: the exam runs from 09:05:02 to 09:15:02.
    const TGeprueftesErgebnis r = eines(
        ErgebnisText(examen("Anna Müller", antworten("Anna Müller", 6, ersteStunde), 9h + 5min + 2s, ersteStunde)));
    EXPECT_EQ(r.urteil, TGeprueftesErgebnis::Echt) << r.grund;
    EXPECT_EQ(r.nichtPlausibel,
              "Begonnen um 09:05:02 Uhr und beendet um 09:15:02 Uhr, nicht in der Stunde von 08:00–08:45 Uhr.");
}

// Anyone can make a code of their own; only results of the codes a teacher
// gave out count when the teacher names them.
TEST(ExamenPruefung, OnlyTheExpectedCodesCountWhenTheTeacherNamesThem)
{
    TPruefungscode selbstgemacht = pruefung();
    // One problem and another seed: a code a pupil could make to get an easy full score.
    selbstgemacht.Anzahl = 1;
    selbstgemacht.Saat = 77;
    TErgebnis ueben = examen("Anna Müller", antworten("Anna Müller", 2));
    // Without exam data the text is a result of free practice, with neither code nor answers.
    ueben.Pruefung.reset();
    // In order: the expected exam, the exam with a code of the pupil's own, free practice, and an
    // altered text whose checksum is still the old one.
    const std::string mail =
        ErgebnisText(examen("Anna Müller", antworten("Anna Müller", 2))) + "\n"
        + ErgebnisText(examen("Ben", antworten("Ben", 1, selbstgemacht), 9h + 5min + 2s, selbstgemacht)) + "\n"
        + ErgebnisText(ueben) + "\n" + geaendert("$correct=4$total=6$perc=67%", "$correct=5$total=6$perc=83%", false);
    // Without a list of codes the first three differ in no way that matters, and the two checked
    // here are genuine.
    const auto ohne = PruefeErgebnisTexte(mail, {});
    ASSERT_EQ(ohne.size(), 4u);
    EXPECT_EQ(ohne[1].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(ohne[2].urteil, TGeprueftesErgebnis::Echt);

    const auto mit = PruefeErgebnisTexte(mail, {}, {pruefung()});
    ASSERT_EQ(mit.size(), 4u);
    EXPECT_EQ(mit[0].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(mit[1].urteil, TGeprueftesErgebnis::AnderePruefung);
    EXPECT_EQ(mit[1].grund, "Der Code " + PruefungscodeText(selbstgemacht) + " ist keiner der erwarteten.");
    EXPECT_EQ(mit[2].urteil, TGeprueftesErgebnis::AnderePruefung);
    EXPECT_EQ(mit[2].grund, "Es ist ein Ergebnis freien Übens, keine Prüfung mit Code.");
    // This text carries the expected code, so naming the codes leaves its broken checksum as the
    // finding.
    EXPECT_EQ(mit[3].urteil, TGeprueftesErgebnis::Veraendert);
    // With both codes on the list the result refused above is genuine: a match with one of them is
    // enough, whatever its place.
    EXPECT_EQ(PruefeErgebnisTexte(mail, {}, {selbstgemacht, pruefung()})[1].urteil, TGeprueftesErgebnis::Echt);
}

TEST(ExamenPruefung, ACodeIsDescribedForTheTeacher)
{
    EXPECT_EQ(PruefungBeschreibung(pruefung()),
              "Optionen WGP, 6 Aufgaben, für jeden Namen eigene, 30 s pro Aufgabe, gültig am 07.03.2026");
    // Turns each variable part of the sentence the other way: the singular for one problem, shared
    // problems in place of one set for each name, and 0 seconds for no time limit.
    TPruefungscode c = pruefung();
    c.Anzahl = 1;
    c.Varianten = false;
    c.Sekunden = 0;
    EXPECT_EQ(PruefungBeschreibung(c),
              "Optionen WGP, 1 Aufgabe, für alle dieselben, ohne Zeitlimit, gültig am 07.03.2026");
}
