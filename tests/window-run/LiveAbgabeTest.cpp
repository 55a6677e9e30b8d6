/*
 * Sits an exam by code in the trainer's window and follows the answers over the loopback network
 * to a desk in the same process. The fixture opens the exam c on sammlung, puts a receiver in
 * front of it and names the receiver's search port in QUOTARO_PULTSUCHE. The window gets the same
 * c as text together with the receiver's Kennung, finds the desk by it and hands in while the
 * pupil answers. The tests then compare what the window says with what sammlung holds.
 */
#include "tests/common/FensterFixture.h"

#include "live/LiveAbgabe.h"
#include "live/LiveEmpfang.h"
#include "live/LiveSammlung.h"
#include "platform/Zeitwandel.h"
#include "pruefung/Pruefungsaufgaben.h"

#include <QCloseEvent>
#include <QLabel>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// The trainer's window and a desk on the loopback address, which the window
// finds through QUOTARO_PULTSUCHE.
class LiveAbgabeTest : public FensterFixture {
protected:
    void SetUp() override
    {
        // The base comes first because it sets up the window and the clock that the lines below
        // build on.
        FensterFixture::SetUp();
        c.Optionen = {true, true, true, false, false, false};
        c.Anzahl = 3;
        c.Sekunden = 0;
        c.Varianten = true;
        // The exam's day is taken from the test clock, so that the code is meant for the day the
        // window believes it is.
        c.Tag = AlsTag(uhr.wall.date());
        c.Saat = 0x7654321;
        ASSERT_EQ(sammlung.OeffnePruefung(c), QString());
        const std::optional<TPultschluessel> s = ErzeugePultschluessel();
        ASSERT_TRUE(s);
        empfang = std::make_unique<TLiveEmpfang>(sammlung, *s);
        // Port 0 lets the system choose a free port, so tests running side by side do not collide.
        // The port for the search can therefore be asked for only after the start.
        ASSERT_EQ(empfang->Starte(QHostAddress(QHostAddress::LocalHost), 0), QString());
        qputenv("QUOTARO_PULTSUCHE", "127.0.0.1:" + QByteArray::number(empfang->SuchPort()));
    }
    void TearDown() override
    {
        // The environment outlasts the test, so the variable is turned away from this receiver
        // before it goes.
        qputenv("QUOTARO_PULTSUCHE", "127.0.0.1:9");
        FensterFixture::TearDown();
    }
    QString codeText() const { return QString::fromStdString(PruefungscodeText(c)); }
    TPruefungsdialog* dialog() const { return f->findChild<TPruefungsdialog*>(); }
    QLineEdit* feld(const char* Name) const { return Steuerelement<QLineEdit>(dialog(), QString::fromUtf8(Name)); }
    // Works on the current exercise, so it has to be called anew for each one.
    std::string getippt() const { return GetippteLoesung(*f->Lauf().AktuelleAufgabe()); }
    QString summe() const { return Steuerelement<QLabel>(f.get(), QStringLiteral("Prüfungsergebnis"))->text(); }

    TPruefungscode c;
    TLiveSammlung sammlung;
    // Declared after sammlung, which it is built on, and so destroyed before it.
    std::unique_ptr<TLiveEmpfang> empfang;
};

} // namespace

TEST_F(LiveAbgabeTest, AnExamWithThePultKennungReachesTheDeskAndTheEndSaysSo)
{
    klick(knopf(QStringLiteral("Prüfung mit Code")));
    feld("Prüfungscode")->setText(codeText());
    feld("Dein Name")->setText(QStringLiteral("Anna Müller"));
    // Entered in small letters on purpose: the Kennung has to be found regardless of case.
    feld("Pult-Kennung (nur bei Live-Abgabe)")->setText(empfang->Kennung().toLower());
    QTest::keyClick(feld("Pult-Kennung (nur bei Live-Abgabe)"), Qt::Key_Return);
    ASSERT_TRUE(box.Boxen.empty());
    ASSERT_TRUE(f->LiveAbgabe());
    // Right, wrong, right: two of three. The third answer ends the exam, since c.Anzahl is 3, and
    // only the wrong one needs the lock waited out.
    antworte(getippt());
    enter();
    falscheAntwort();
    sperreAbwarten();
    enter();
    antworte(getippt());
    ASSERT_TRUE(f->Lauf().PruefungBeendet());

    // Handing in runs over real sockets, which the test clock does not drive. The wait keeps the
    // event loop going until the window reports the end, for 15 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LiveAbgabe()->Zustand() == TLiveAbgabe::TZustand::Fertig; }, 15000));
    EXPECT_EQ(summe(), QStringLiteral("Prüfung beendet: 2 von 3 richtig. Der Pult hat dein Ergebnis."));
    ASSERT_EQ(sammlung.Schueler().size(), 1u);
    const TLiveSchueler& anna = sammlung.Schueler()[0];
    EXPECT_EQ(anna.Name, QStringLiteral("Anna Müller"));
    EXPECT_EQ(anna.Richtig(), 2);
    EXPECT_EQ(anna.StandText(), QStringLiteral("fertig, live empfangen"));
    // The desk has it: closing asks nothing.
    QCloseEvent schliessen;
    // sendEvent() delivers at once, so the window's decision can be read from the event on the
    // next line.
    QApplication::sendEvent(f.get(), &schliessen);
    EXPECT_TRUE(schliessen.isAccepted());
    EXPECT_TRUE(box.Boxen.empty());
}

TEST_F(LiveAbgabeTest, AMistypedPultKennungIsToldBeforeTheExamStarts)
{
    klick(knopf(QStringLiteral("Prüfung mit Code")));
    feld("Prüfungscode")->setText(codeText());
    feld("Dein Name")->setText(QStringLiteral("Anna Müller"));
    feld("Pult-Kennung (nur bei Live-Abgabe)")->setText(QStringLiteral("7K3M-Q9X"));
    // Return is pressed in the name field, yet the focus must end up in the field for the Kennung,
    // where the correction is due.
    QTest::keyClick(feld("Dein Name"), Qt::Key_Return);
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_TRUE(box.Boxen[0].Text.startsWith(QStringLiteral("„7K3M-Q9X“ ist keine Pult-Kennung.")))
        << box.Boxen[0].Text.toStdString();
    EXPECT_EQ(dialog()->focusWidget(), feld("Pult-Kennung (nur bei Live-Abgabe)"));
    // Neither the exam nor the handing in has begun, so the pupil can correct the entry without
    // losing anything.
    EXPECT_FALSE(f->Lauf().CodePruefung().has_value());
    EXPECT_FALSE(f->LiveAbgabe());
    // From the command line, the same.
    f->StartePruefungMitCode(codeText(), QStringLiteral("Anna Müller"), QStringLiteral("zu kurz"));
    EXPECT_EQ(box.Boxen.size(), 2u);
    EXPECT_FALSE(f->Lauf().CodePruefung().has_value());
    // The same call with the right Kennung starts the exam, which shows that the Kennung alone had
    // held it back.
    f->StartePruefungMitCode(codeText(), QStringLiteral("Anna Müller"), empfang->Kennung());
    EXPECT_TRUE(f->Lauf().CodePruefung().has_value());
    EXPECT_TRUE(f->LiveAbgabe());
}
