// Large print in the real window with typeset views: at every step, every
// problem, tip and solution path of every kind fits the window's width
// without a horizontal scroll bar, and the praise keeps its size relative to
// the solution path.
#include "darstellung/Formeln.h"
#include "exercises/AufgabeProzent.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "tests/common/Datenordner.h"
#include "tests/common/FensterFixture.h"
#include "tests/common/Fensterzugriff.h"
#include "tests/common/SchuelerAntwort.h"
#include "tex/formel/TexFormel.h"
#include "tex/view/TexScrollBox.h"
#include "widgets/Countdown.h"
#include "window/Grossschrift.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// Answers every box with Ok at once and opens nothing, so a message raised by the window cannot
// hold the test up waiting for a click.
class TStilleBox : public TMessageBox {
public:
    TBoxAntwort zeige(QWidget*, const QString&, const QString&, TBoxIcon, TBoxKnoepfe) override
    {
        return TBoxAntwort::Ok;
    }
};

// Builds the window with the typeset formula views, because widths are what is measured here. The
// clock and the box belong to the fixture and are only lent to the program by pointer, so they
// have to outlive the window.
class GrosseSchriftTest : public ::testing::Test {
protected:
    TDatenordner datenordner;
    TManualClock uhr;
    TStilleBox box;
    std::unique_ptr<TTrainerfenster> f;

    void SetUp() override
    {
        // The clock and the box go in before the window is built, so that its constructor already
        // meets the test's own.
        TClock::install(&uhr);
        TMessageBox::install(&box);
        f = std::make_unique<TTrainerfenster>(TexFormelAnsichten(), Fensterzufall());
        f->show();
        QApplication::setActiveWindow(f.get());
        // Geometry and scroll bars mean something only once the window is really on screen. If the
        // wait fails, the ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override
    {
        // The window goes first, while the clock and the box it may still use are installed. Only
        // then are the pointers to the fixture's members withdrawn.
        f.reset();
        TMessageBox::install(nullptr);
        TClock::install(nullptr);
    }
    // Clicks the button for large print until the window reports the wanted percentage. Prozent
    // must be a step the button reaches, otherwise the loop does not end.
    void stufe(int Prozent)
    {
        while (f->Schriftprozent() != Prozent)
            Knopf(f.get(), QStringLiteral("Große Schrift"))->click();
    }
    TTexScrollBox* ansicht(const char* Name) const
    {
        return Steuerelement<TTexScrollBox>(f.get(), QString::fromUtf8(Name));
    }
    // What shows in the view needs no horizontal scroll bar.
    ::testing::AssertionResult passt(const char* Name) const
    {
        // Lets pending layout work run first, since a text set just before may not have moved the
        // scroll bar yet. Call this while the view's page is showing: isVisible() is false for a
        // child of a hidden page too.
        QApplication::processEvents();
        const TTexScrollBox* s = ansicht(Name);
        if (!s->horizontalScrollBar()->isVisible())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Name << " scrolls sideways at " << f->Schriftprozent()
                                             << " %: " << s->horizontalScrollBar()->maximum() << " px too wide";
    }
};

TEST_F(GrosseSchriftTest, EveryTextOfEveryKindFitsTheWidthAtEveryStep)
{
    // A kind that is already switched on is skipped, because another click would switch it off.
    for (const char* art :
         {"Prozentwert bestimmen", "Grundwert bestimmen", "Prozentsatz bestimmen", "Prozentsätze unter 100 Prozent",
          "Prozentsätze über 100 Prozent", "prozentuale Änderungen"})
        if (QAbstractButton* k = Knopf(f.get(), QString::fromUtf8(art)); !k->isChecked())
            k->click();
    for (int prozent : Schriftstufen) {
        SCOPED_TRACE(prozent);
        stufe(prozent);
        // The percentage doubles as the seed, so each step draws its own exercises and a failure
        // can be repeated.
        SaeeLauf(*f, static_cast<unsigned>(prozent));
        Knopf(f.get(), QStringLiteral("Übung starten"))->click();
        // Each kind twice, with other numbers and words; right and wrong
        // answers take turns, so praise and solution paths both show.
        std::array<int, AnzahlKonkreterAufgabenarten> gesehen{};
        // Ends as soon as every kind has come up twice. The limit of 600 keeps an unlucky or
        // broken draw from running forever, and the check after the loop tells the two endings
        // apart.
        for (int n = 0; n < 600 && std::ranges::any_of(gesehen, [](int g) { return g < 2; }); ++n) {
            const TAufgabeProzent& a = *f->Lauf().AktuelleAufgabe();
            const int art = static_cast<int>(a.Aufgabenart());
            // The kind is used as an index into gesehen next, so it is held to the array's size
            // first.
            ASSERT_LT(art, AnzahlKonkreterAufgabenarten);
            ++gesehen[static_cast<std::size_t>(art)];
            ASSERT_TRUE(passt("Aufgabe")) << a.Aufgabenstellung();
            // The tip is opened only the first time a kind appears. It shows in the same view as
            // the solution path, so it has to be measured before the answer replaces it.
            if (gesehen[static_cast<std::size_t>(art)] == 1 && f->Lauf().TippAktiv()) {
                Knopf(f.get(), QStringLiteral("Tipp"))->click();
                ASSERT_TRUE(passt("Lösungsweg")) << a.Tipp();
            }
            Antwortzeile(f.get())->setText(n % 2 == 0 ? QStringLiteral("0,0001")
                                                      : QString::fromStdString(SchuelerAntwort(a)));
            Knopf(f.get(), QStringLiteral("Kontrolle"))->click();
            ASSERT_TRUE(passt("Lösungsweg")) << a.Loesungsweg();
            ASSERT_TRUE(passt("Statistik"));
            // The manual clock does not move by itself. After a wrong answer the next exercise is
            // locked for 400 ms, so the time is added and the lock ticked by hand; after a right
            // answer no lock runs and there is nothing to tick.
            uhr.advance(400);
            if (f->Sperre().IsRunning())
                f->Sperre().tick();
            Knopf(f.get(), QStringLiteral("Nächste Aufgabe"))->click();
        }
        EXPECT_TRUE(std::ranges::all_of(gesehen, [](int g) { return g >= 2; }));
        // Back to the options page, where the next step finds the start button again.
        Knopf(f.get(), QStringLiteral("Einstellungen"))->click();
    }
}

TEST_F(GrosseSchriftTest, ThePraiseGrowsWithTheSolutionPath)
{
    // The praise is made once for the base size; in the view it stands
    // larger than a line of text by the same factor at every step.
    const std::string lob = LobFormel("Toll!", LoesungswegPunktgroesse);
    std::vector<double> verhaeltnisse;
    for (int prozent : Schriftstufen) {
        stufe(prozent);
        const int basis = ansicht("Lösungsweg")->FontPointSize;
        // The base follows the step, rounded to a whole size: 100 percent gives 16, and 150
        // percent would give 24.
        EXPECT_EQ(basis, static_cast<int>(std::lround(16 * prozent / 100.0)));
        TTexFormel formel;
        formel.parse(lob);
        // Praise and plain text hold the same word and are measured at the same base, so dividing
        // the widths leaves the factor between their sizes.
        const TTexBox gross = formel.measure(basis);
        formel.parse("\\text{Toll!}");
        const TTexBox text = formel.measure(basis);
        verhaeltnisse.push_back(static_cast<double>(gross.width) / text.width);
    }
    for (double v : verhaeltnisse) {
        // Without this bound, praise no larger than the text would pass as well, since a ratio of
        // 1 at every step is constant too.
        EXPECT_GT(v, 1.5);
        // Each step is held against the first and not against its neighbour, so small shifts
        // cannot add up unnoticed.
        EXPECT_NEAR(v, verhaeltnisse.front(), 0.05);
    }
}

} // namespace
