/*
 * Takes exams that start from a teacher's code through the real window: entering the code in the
 * dialog or by StartePruefungMitCode(), answering against the countdown, and handing in the
 * result. The fixture builds a code for the day of the test clock and turns it into text, which
 * the tests then type or pass on. What the window did is read from its run, from the texts its
 * formula views were given, and from the recorded message boxes and clipboard. The clock is moved
 * by hand, and tick() makes the countdown notice. After a wrong answer sperreAbwarten() has to
 * come before the Enter that moves on.
 */
#include "tests/common/FensterFixture.h"

#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "tests/common/CliLauf.h"
#include "window/Pruefungsende.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// The window with a teacher's code for the fixture's day.
class CodePruefungTest : public FensterFixture {
protected:
    // Whatever is not an argument is fixed, so equal arguments give equal codes on the same day; a
    // test can build the code again to compare with it.
    TPruefungscode code(int Anzahl, int Sekunden, QDate Tag = {}) const
    {
        TPruefungscode c;
        c.Optionen = {true, true, true, true, true, false};
        c.Anzahl = Anzahl;
        c.Sekunden = Sekunden;
        c.Varianten = true;
        // A default QDate is invalid and stands for the test clock's today.
        c.Tag = AlsTag(Tag.isValid() ? Tag : uhr.wall.date());
        c.Saat = 0x1234567;
        return c;
    }
    static QString text(const TPruefungscode& c) { return QString::fromStdString(PruefungscodeText(c)); }
    // Asks the parser itself for the message, so the tests check that the window passes it on,
    // whatever its wording.
    static QString fehler(const QString& code)
    {
        return QString::fromStdString(LiesPruefungscode(code.toStdString()).Fehler);
    }
    // Types into a field of the dialog as a layout delivers the characters.
    static void schreibe(QWidget* Feld, const QString& Text)
    {
        for (QChar z : Text) {
            // The event carries the character as text and no key, so "ü" can be typed as easily as
            // "u".
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
            QApplication::sendEvent(Feld, &druck);
        }
    }
    // The field that has the focus in the dialog, or gets it when the dialog
    // is the active window.
    QWidget* imFokus() const { return dialog()->focusWidget(); }
    // The window owns the dialog also while it is hidden, so the tests may ask for isVisible()
    // before it was ever opened.
    TPruefungsdialog* dialog() const { return f->findChild<TPruefungsdialog*>(); }
    QLineEdit* codefeld() const { return Steuerelement<QLineEdit>(dialog(), QStringLiteral("Prüfungscode")); }
    QLineEdit* namensfeld() const { return Steuerelement<QLineEdit>(dialog(), QStringLiteral("Dein Name")); }
    // Fills the dialog as typed and confirms with Enter.
    void imDialog(const QString& Code, const QString& Name)
    {
        // setText() replaces what an earlier case left in the field.
        codefeld()->setText(Code);
        namensfeld()->setText(Name);
        QTest::keyClick(namensfeld(), Qt::Key_Return);
    }
    // Passes a name along, so the exam starts without the dialog. It returns nothing because
    // ASSERT_TRUE needs a void function.
    void starte(const TPruefungscode& c, const QString& Name = QStringLiteral("Anna Müller"))
    {
        f->StartePruefungMitCode(text(c), Name);
        ASSERT_TRUE(f->Lauf().CodePruefung().has_value());
    }
    // The right answer to the problem now on show. It has to be fetched again after each step to
    // the next one.
    std::string getippt() const { return GetippteLoesung(*f->Lauf().AktuelleAufgabe()); }
    bool schliessenAngenommen()
    {
        // Sent straight to the window instead of calling close(): the answer can be read from the
        // event, and the window stays open for the rest of the test.
        QCloseEvent e;
        QApplication::sendEvent(f.get(), &e);
        return e.isAccepted();
    }
};

TEST_F(CodePruefungTest, TheOptionsPageOpensTheDialogByKeyboardAndItStartsTheExam)
{
    const TPruefungscode c = code(4, 0);
    QAbstractButton* pruefung = knopf(QStringLiteral("Prüfung mit Code"));
    EXPECT_FALSE(pruefung->accessibleDescription().isEmpty());
    // A single Tab from the start has to reach the button, so it comes first for the keyboard.
    taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pruefung);
    // Enter clicks it as Space does.
    enter();
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(imFokus(), codefeld());
    // Small letters and blanks as a pupil copies the board.
    schreibe(codefeld(), text(c).toLower().replace(QLatin1Char('-'), QLatin1Char(' ')));
    QTest::keyClick(codefeld(), Qt::Key_Tab);
    EXPECT_EQ(imFokus(), namensfeld());
    // Blanks at the ends go and those inside shrink to one, which gives the "Anna Müller" expected
    // below.
    schreibe(namensfeld(), QStringLiteral("  Anna   Müller "));
    QTest::keyClick(namensfeld(), Qt::Key_Return);

    EXPECT_TRUE(box.Boxen.empty());
    EXPECT_FALSE(dialog()->isVisible());
    ASSERT_TRUE(f->Lauf().CodePruefung().has_value());
    EXPECT_EQ(f->Lauf().CodePruefung()->Name, "Anna Müller");
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(ansichten[TFormelRolle::Aufgabenstellung].Letztes(), f->Lauf().Aufgabenstellung());
    EXPECT_TRUE(eingabe()->hasFocus());
    // Exam mode: no way back, no tip, no close, the options frozen.
    EXPECT_TRUE(bild(QStringLiteral("Prüfungsmodus"))->isVisible());
    // Fails as soon as one of the three is visible.
    EXPECT_FALSE(knopf(QStringLiteral("Programm beenden"))->isVisible()
                 || knopf(QStringLiteral("Einstellungen"))->isVisible()
                 || knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
    EXPECT_FALSE(knopf(QStringLiteral("Tipp"))->isVisible());
    EXPECT_FALSE(Seite(f.get(), QStringLiteral("Einstellungen"))->isEnabled());
    EXPECT_FALSE(schliessenAngenommen());
    // rfind() from position 0 can match only at the start, so this tests the beginning and leaves
    // the rest of the line open.
    EXPECT_EQ(statistik().Letztes().rfind("\\text{Aufgabe 1 von 4}", 0), 0u) << statistik().Letztes();
}

// What was typed stays for the correction; the box says what is wrong.
TEST_F(CodePruefungTest, AWrongCodeOrNameIsToldAndNothingTypedIsLost)
{
    const QString gut = text(code(5, 0));
    QString vertippt = gut;
    // Exactly one character differs from the good code, also when an A already stands there.
    vertippt[3] = vertippt[3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // What is typed, the message expected, and whether the focus then goes to the name or to the
    // code. The cases cover a malformed text, a typing mistake, tomorrow's code, a name of blanks
    // only, and one of 61 characters, the shortest that is too long.
    const struct {
        QString code, name, meldung;
        bool amNamen;
    } faelle[] = {
        {QStringLiteral("ABCD-EFGH"), QStringLiteral("Anna"), fehler(QStringLiteral("ABCD-EFGH")), false},
        {vertippt, QStringLiteral("Anna"), fehler(vertippt), false},
        {text(code(5, 0, uhr.wall.date().addDays(1))), QStringLiteral("Anna"),
         QStringLiteral("Dieser Prüfungscode gilt nur am 02.01.2026, heute ist der 01.01.2026."), false},
        {gut, QStringLiteral("   "), QStringLiteral("Bitte gib deinen Namen ein."), true},
        {gut, QString(61, QLatin1Char('x')), QStringLiteral("Der Name ist zu lang: höchstens 60 Zeichen."), true},
    };
    klick(knopf(QStringLiteral("Prüfung mit Code")));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung.toStdString());
        // An empty expectation would mean that the parser took the code, and the case would prove
        // nothing.
        ASSERT_FALSE(fall.meldung.isEmpty());
        // Each case has to bring exactly one box, so the count starts anew.
        box.Boxen.clear();
        imDialog(fall.code, fall.name);
        ASSERT_EQ(box.Boxen.size(), 1u);
        EXPECT_EQ(box.Boxen[0].Text, fall.meldung);
        EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Prüfung mit Code"));
        EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Warnung);
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_EQ(codefeld()->text(), fall.code);
        EXPECT_EQ(namensfeld()->text(), fall.name);
        // The focus goes to the field that needs correcting.
        EXPECT_EQ(imFokus(), fall.amNamen ? namensfeld() : codefeld());
        EXPECT_FALSE(f->Lauf().CodePruefung().has_value());
        EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    }
    // Cancelled and opened again, the dialog still holds the text.
    QTest::keyClick(namensfeld(), Qt::Key_Escape);
    EXPECT_FALSE(dialog()->isVisible());
    klick(knopf(QStringLiteral("Prüfung mit Code")));
    // The last case typed the good code with a bad name, so the good code is what has to be there
    // still.
    EXPECT_EQ(codefeld()->text(), gut);
    imDialog(gut, QStringLiteral("Anna"));
    EXPECT_TRUE(f->Lauf().CodePruefung().has_value());
}

// The boxes are not cleared between the three starts, so their number grows from one to three.
TEST_F(CodePruefungTest, AWrongCodeOnTheCommandLineLeavesTheOptionsPage)
{
    // A wrong code: the box, then the options page as always.
    f->StartePruefungMitCode(QStringLiteral("kein code"), QStringLiteral("Anna"));
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text, fehler(QStringLiteral("kein code")));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
    EXPECT_TRUE(Seite(f.get(), QStringLiteral("Einstellungen"))->isEnabled());
    // A code of another day cannot be corrected in the dialog either.
    f->StartePruefungMitCode(text(code(3, 0, uhr.wall.date().addDays(-1))), QStringLiteral("Anna"));
    EXPECT_EQ(box.Boxen.size(), 2u);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(f->Lauf().CodePruefung().has_value());
    // Without a name, the day is told before anyone is asked for one.
    f->StartePruefungMitCode(text(code(3, 0, uhr.wall.date().addDays(1))), std::nullopt);
    ASSERT_EQ(box.Boxen.size(), 3u);
    EXPECT_EQ(box.Boxen[2].Text,
              QStringLiteral("Dieser Prüfungscode gilt nur am 02.01.2026, heute ist der 01.01.2026."));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
    EXPECT_FALSE(f->Lauf().CodePruefung().has_value());
}

// The code is already known to be good here, so its field is locked and the pupil can only fill in
// the name.
TEST_F(CodePruefungTest, TheCommandLineWithoutANameAsksOnlyForIt)
{
    const TPruefungscode c = code(3, 0);
    f->StartePruefungMitCode(text(c).toLower(), std::nullopt);
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(codefeld()->isReadOnly());
    // Passed in small letters, the code appears in its usual spelling.
    EXPECT_EQ(codefeld()->text(), text(c));
    EXPECT_EQ(imFokus(), namensfeld());
    // Confirms with the name still empty: the box appears and the dialog stays for a second try.
    QTest::keyClick(namensfeld(), Qt::Key_Return);
    EXPECT_EQ(box.Boxen.back().Text, QStringLiteral("Bitte gib deinen Namen ein."));
    EXPECT_TRUE(dialog()->isVisible());
    schreibe(namensfeld(), QStringLiteral("Ben"));
    QTest::keyClick(namensfeld(), Qt::Key_Return);
    ASSERT_TRUE(f->Lauf().CodePruefung().has_value());
    EXPECT_EQ(f->Lauf().CodePruefung()->Name, "Ben");
    // Compares the whole code, so every part of it must have survived the way through the text.
    EXPECT_EQ(f->Lauf().CodePruefung()->Code, c);
    EXPECT_FALSE(dialog()->isVisible());
}

TEST_F(CodePruefungTest, TheCommandLineWithANameStartsAtOnce)
{
    // With both code and name there is nothing left to ask, and the first problem shows at once.
    f->StartePruefungMitCode(text(code(3, 0)), QStringLiteral("Anna"));
    EXPECT_TRUE(box.Boxen.empty());
    EXPECT_FALSE(dialog()->isVisible());
    ASSERT_TRUE(f->Lauf().CodePruefung().has_value());
    EXPECT_TRUE(seite(QStringLiteral("Übung")));
    EXPECT_TRUE(eingabe()->hasFocus());
    // Unlike the classic exam mode, this one ends with its last problem.
    EXPECT_TRUE(bild(QStringLiteral("Prüfungsmodus"))->isVisible());
    EXPECT_EQ(
        bild(QStringLiteral("Prüfungsmodus"))->toolTip(),
        QStringLiteral("Die Prüfung läuft. Nach der letzten Aufgabe\nkann das Programm wieder geschlossen werden."));
}

// The countdown takes the code's span, even one the stopwatch's menu does
// not offer, and a code without a limit stops one the practice had running.
TEST_F(CodePruefungTest, TheCountdownFollowsTheCodesTime)
{
    QAbstractButton* zeit = knopf(QStringLiteral("Zeitlimit"));
    // Switches the practice's own limit on; the exam below has to replace its time with the code's
    // 200 s.
    klick(zeit);
    strgEnter();
    ASSERT_TRUE(f->Zeitlimit().IsRunning());
    taste(Qt::Key_Escape);
    starte(code(2, 200));
    EXPECT_TRUE(zeit->isChecked());
    // The pupil sees the limit but cannot change it during the exam.
    EXPECT_FALSE(zeit->isEnabled());
    EXPECT_EQ(zeit->toolTip(), QStringLiteral("200 s pro Aufgabe\n(Strg+L)"));
    ASSERT_TRUE(f->Zeitlimit().IsRunning());
    // In milliseconds: 200 s are 200000.
    EXPECT_EQ(f->Zeitlimit().FTimeSpan, 200000);
    // The seconds left stand beside the bar, for the eye and the ear.
    QLabel* rest = Steuerelement<QLabel>(f.get(), QStringLiteral("Restzeit"));
    // 200000 - 150500 leaves 49500 ms, which has to show as 50 s and not be cut to 49.
    uhr.advance(150500);
    f->Zeitlimit().tick();
    EXPECT_TRUE(rest->isVisible());
    EXPECT_EQ(rest->text(), QStringLiteral("noch 50 s"));
    EXPECT_EQ(rest->accessibleDescription(), QStringLiteral("noch 50 Sekunden"));
    // Now 199000 ms have passed. One second is left, and the problem still takes an answer.
    uhr.advance(48500);
    f->Zeitlimit().tick();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    // Exactly 200000 ms: the time is up on reaching the limit, not only after it.
    uhr.advance(1000);
    f->Zeitlimit().tick();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(f->Lauf().Gestellt()->Bewertung, LsgZeitAbgelaufen);
    EXPECT_TRUE(bild(QStringLiteral("Zeit abgelaufen"))->isVisible());
    // The shortcut cannot switch it off.
    taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
}

TEST_F(CodePruefungTest, ACodeWithoutLimitStopsThePracticeCountdown)
{
    QAbstractButton* zeit = knopf(QStringLiteral("Zeitlimit"));
    klick(zeit);
    strgEnter();
    uhr.advance(10000);
    f->Zeitlimit().tick();
    // The bar has to have moved first, or finding it at 0 later would say nothing about a reset.
    ASSERT_GT(zeitbalken(), 0);
    taste(Qt::Key_Escape);
    starte(code(2, 0));
    EXPECT_FALSE(f->Zeitlimit().IsRunning());
    EXPECT_EQ(zeitbalken(), 0);
    EXPECT_FALSE(zeit->isChecked());
    EXPECT_FALSE(zeit->isEnabled());
    // Long past any limit, across a few of the timer's intervals.
    uhr.advance(600000);
    // The timer itself runs on real time, so the event loop gets three of its intervals; a
    // countdown still running would see the clock ten minutes on and end the problem.
    QTest::qWait(3 * f->Zeitlimit().interval());
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
}

// Answers right, wrong and right, so the end has to say 2 of 3. Only after the last verdict does
// sharing take the place of the next problem.
TEST_F(CodePruefungTest, AfterTheLastProblemTheSummaryAndSharingInsteadOfANextOne)
{
    starte(code(3, 0));
    QAbstractButton* teilen = knopf(QStringLiteral("Prüfungsergebnis teilen"));
    QAbstractButton* weiter = knopf(QStringLiteral("Nächste Aufgabe"));
    antworte(getippt());
    EXPECT_FALSE(teilen->isVisible());
    EXPECT_TRUE(weiter->isVisible());
    EXPECT_EQ(statistik().Letztes().rfind("\\text{Aufgabe 1 von 3}", 0), 0u) << statistik().Letztes();
    enter();
    EXPECT_EQ(statistik().Letztes().rfind("\\text{Aufgabe 2 von 3}", 0), 0u) << statistik().Letztes();
    falscheAntwort();
    sperreAbwarten();
    enter();
    antworte(getippt());

    EXPECT_FALSE(weiter->isVisible());
    QLabel* summe = Steuerelement<QLabel>(f.get(), QStringLiteral("Prüfungsergebnis"));
    EXPECT_TRUE(summe->isVisible());
    EXPECT_EQ(summe->text(), QStringLiteral("Prüfung beendet: 2 von 3 richtig"));
    // The result is also in the accessible name, where a screen reader finds it.
    EXPECT_TRUE(formel(QStringLiteral("Lösungsweg"))->accessibleName().endsWith(QStringLiteral("2 von 3 richtig")));
    EXPECT_EQ(statistik().Letztes().rfind("\\text{Aufgabe 3 von 3}", 0), 0u) << statistik().Letztes();
    // The number of problems shown so far; neither Enter nor the button may add another.
    const std::size_t gezeigt = ansichten[TFormelRolle::Aufgabenstellung].Gezeigt.size();
    enter();
    // click() works on a hidden button too, so this checks that the run itself refuses to go on.
    weiter->click();
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(ansichten[TFormelRolle::Aufgabenstellung].Gezeigt.size(), gezeigt);
    EXPECT_FALSE(weiter->isVisible());
    // The result is fixed: sharing and closing are allowed again.
    EXPECT_TRUE(knopf(QStringLiteral("Programm beenden"))->isVisible());
    EXPECT_FALSE(bild(QStringLiteral("Prüfungsmodus"))->isVisible());
    EXPECT_TRUE(schliessenAngenommen());
    ASSERT_TRUE(teilen->isVisible());
    taste(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(ablage.Texte.size(), 1u);
    // Runs the copied text through the check for handed-in results, which counts the right answers
    // itself and has to come to the same 2.
    const auto ergebnis = PruefeErgebnisTexte(ablage.Texte[0].toStdString(), {});
    ASSERT_EQ(ergebnis.size(), 1u);
    EXPECT_EQ(ergebnis[0].urteil, TGeprueftesErgebnis::Echt) << ergebnis[0].grund;
    EXPECT_EQ(ergebnis[0].nachgeprueftRichtig, 2);
    EXPECT_EQ(ergebnis[0].name, std::optional<std::string>("Anna Müller"));
    EXPECT_EQ(QString::fromStdString(ergebnis[0].code), text(code(3, 0)));
}

// A code that tells nothing until the end: no picture, word or figure gives
// a verdict away before the summary, which then lists each answer beside the
// right one.
TEST_F(CodePruefungTest, NothingUntilTheEndShowsNoVerdictBeforeTheSummary)
{
    TPruefungscode c = code(3, 0);
    c.Format = 1;
    c.Saat = 77;
    c.Rueckmeldung = TRueckmeldung::ErstAmEnde;
    starte(c);
    // Fetched before answering, since the summary has to name it as the right answer to the first
    // problem.
    const std::string erste = getippt();
    falscheAntwort();
    for (const QString& b : {QStringLiteral("Richtig"), QStringLiteral("Leider falsch")})
        EXPECT_FALSE(bild(b)->isVisible()) << b.toStdString();
    // The name a screen reader reads out must not give the verdict away either.
    EXPECT_EQ(formel(QStringLiteral("Lösungsweg"))->accessibleName(), QStringLiteral("Antwort gespeichert"));
    EXPECT_EQ(loesungsweg().Letztes(), "\\text{Deine Antwort ist gespeichert.}");
    // Compares the whole text, so that any points added to it would be noticed.
    EXPECT_EQ(statistik().Letztes(), "\\text{Aufgabe 1 von 3}{\\color{none}\\frac{1}{2}}");
    enter();
    // A right answer after the wrong one: both must look alike until the end.
    antworte(getippt());
    EXPECT_FALSE(bild(QStringLiteral("Richtig"))->isVisible());
    EXPECT_EQ(statistik().Letztes().find("Punkte"), std::string::npos) << statistik().Letztes();
    enter();
    antworte(getippt());

    EXPECT_EQ(Steuerelement<QLabel>(f.get(), QStringLiteral("Prüfungsergebnis"))->text(),
              QStringLiteral("Prüfung beendet: 2 von 3 richtig"));
    QLabel* rueckblick = Steuerelement<QLabel>(f.get(), QStringLiteral("Deine Antworten"));
    ASSERT_TRUE(rueckblick->isVisible());
    // Wrong answers are listed with the right one beside them; the "2. " at the end makes sure
    // that the next answer starts on a new line.
    EXPECT_TRUE(rueckblick->text().startsWith(
        QStringLiteral("1. „0,0001“: falsch, richtig wäre „%1“\n2. ").arg(QString::fromStdString(erste))))
        << rueckblick->text().toStdString();
    EXPECT_NE(statistik().Letztes().find("Punkte"), std::string::npos);
}

// Verdict only: right or wrong, neither the way to the solution nor the
// mistake it shows.
TEST_F(CodePruefungTest, VerdictOnlyShowsNoSolution)
{
    TPruefungscode c = code(2, 0);
    c.Format = 1;
    c.Saat = 78;
    c.Rueckmeldung = TRueckmeldung::NurUrteil;
    starte(c);
    falscheAntwort();
    EXPECT_TRUE(bild(QStringLiteral("Leider falsch"))->isVisible());
    // The whole text, so nothing of the solution can stand behind the verdict.
    EXPECT_EQ(loesungsweg().Letztes(), "\\text{Leider falsch.}");
}

// The end says what to do; a file in the home folder hands the result in as
// well as the clipboard, and closing before either asks once.
TEST_F(CodePruefungTest, TheResultIsHandedInAsAFileOrTheProgramAsksOnceBeforeClosing)
{
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    const QByteArray altesHeim = qgetenv("HOME");
    // Sends the saved file to a temporary folder instead of the real home. The variable holds for
    // the whole process and is set back at the end, because the folder goes with this test.
    qputenv("HOME", QFile::encodeName(heim.path()));
    starte(code(2, 0), QStringLiteral("Jana O'Neil"));
    antworte(getippt());
    enter();
    // The second of two problems: its verdict ends the exam, with no Enter after it.
    falscheAntwort();
    QWidget* ende = Steuerelement<QWidget>(f.get(), QStringLiteral("Prüfung abgeben"));
    ASSERT_TRUE(ende->isVisible());
    EXPECT_TRUE(Steuerelement<QLabel>(ende, QStringLiteral("Aufforderung"))
                    ->text()
                    .startsWith(QStringLiteral("Gib jetzt dein Ergebnis ab")));

    // The first attempt asks, and No keeps the window open. The second goes through although this
    // answer is still set, so it cannot have asked again.
    box.Antwort = TBoxAntwort::Nein;
    EXPECT_FALSE(schliessenAngenommen());
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_TRUE(box.Boxen[0].Text.startsWith(QStringLiteral("Du hast dein Ergebnis noch nicht abgegeben")));
    EXPECT_TRUE(schliessenAngenommen()) << "asked once only";

    // Fetched before saving, while the name is still free; afterwards the same call has to give
    // another one. The blank in the name becomes a hyphen and the apostrophe stays.
    const QString datei = Ergebnisdatei(heim.path(), QStringLiteral("Jana O'Neil"), uhr.wall.date());
    EXPECT_TRUE(datei.endsWith(QStringLiteral("/Quotaro-Ergebnis-Jana-O'Neil-") + uhr.wall.date().toString(Qt::ISODate)
                               + QStringLiteral(".txt")));
    knopf(QStringLiteral("Als Datei speichern"))->click();
    // The command line tool has to accept the file just as it was saved.
    const auto r = RunCli({"verify", datei});
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Ergebnis 1: eingefügt: Prüfsumme stimmt"))) << r.out.toStdString();
    EXPECT_TRUE(
        Steuerelement<QLabel>(ende, QStringLiteral("Abgabe"))->text().startsWith(QStringLiteral("Gespeichert als ")));
    // A second file does not replace the first.
    EXPECT_NE(Ergebnisdatei(heim.path(), QStringLiteral("Jana O'Neil"), uhr.wall.date()), datei);
    qputenv("HOME", altesHeim);
}

} // namespace

// Every text of the dialog has the room it needs: the explanation of both
// kinds (code to type, code fixed) in full, and each control inside it.
TEST_F(CodePruefungTest, TheDialogShowsItsWholeExplanation)
{
    for (const bool fest : {false, true}) {
        SCOPED_TRACE(fest ? "fixed code" : "code to type");
        // The code has to be fixed before the dialog opens, as the explanation depends on it.
        if (fest)
            dialog()->SetzeFestenCode(text(code(4, 0)));
        dialog()->Oeffne();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog()));
        // The explanation is the dialog's one label that breaks its lines.
        const QLabel* l = nullptr;
        for (const QLabel* b : dialog()->findChildren<QLabel*>())
            if (b->wordWrap())
                l = b;
        ASSERT_NE(l, nullptr);
        // heightForWidth() is the height the wrapped text needs at its present width; a lower
        // label would cut off its last lines.
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
        // At least two lines, or the check above would not have tried any wrapping.
        EXPECT_GE(l->heightForWidth(l->width()), 2 * l->fontMetrics().height());
        for (const QWidget* w : dialog()->findChildren<QWidget*>()) {
            if (w->isVisible()) {
                EXPECT_TRUE(dialog()->rect().contains(w->geometry())) << w->metaObject()->className();
            }
        }
        // Closes the dialog, so that the next round opens it afresh with the other explanation.
        dialog()->reject();
    }
}
