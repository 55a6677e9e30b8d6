/*
 * Plays one fixed training session through the window's controls and compares a text transcript of
 * what appeared with a golden file. Each action is followed by schritt, which writes a title and
 * then only what was added since the previous call, so output of an action without its own schritt
 * lands under the next title. The private counters remember how far views and message boxes have
 * been copied. Inserting, dropping or reordering steps changes the transcript and with it the
 * golden.
 */
#include "Golden.h"
#include "support/Zahltext.h"
#include "tests/common/FensterFixture.h"

#include <array>
#include <string>
#include <utility>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// A seeded training run played through keys and clicks; after every step the
// transcript gets what the window newly shows: texts of the three formula
// views, message boxes and the colour of the frame around the exercise page.
class FensterGolden : public FensterFixture {
protected:
    std::string protokoll;

    void schritt(const std::string& was)
    {
        protokoll += "## " + was + "\n";
        const std::array<std::pair<TFormelRolle, const char*>, 3> rollen = {{
            {TFormelRolle::Aufgabenstellung, "problem"},
            {TFormelRolle::Loesungsweg, "solution view"},
            {TFormelRolle::StatistikLinks, "statistics"},
        }};
        for (const auto& [rolle, name] : rollen) {
            const TAufzeichnung& a = ansichten[rolle];
            // A reference into gezeigt, so the loop's progress lasts until the next step. The
            // role's numeric value is the index, so the three roles used here must stay within 0
            // to 2.
            std::size_t& gesehen = gezeigt[static_cast<std::size_t>(rolle)];
            for (; gesehen < a.Gezeigt.size(); ++gesehen) {
                const std::string& t = a.Gezeigt[gesehen];
                protokoll += std::string(name) + (a.Ausrichtung == TFormelAusrichtung::Mitte ? " (centred)" : "") + ": "
                             + (t.empty() ? "<empty>" : t) + "\n";
            }
        }
        for (; boxen < box.Boxen.size(); ++boxen) {
            QString text = box.Boxen[boxen].Text;
            // Spelled out as a backslash and an r, so that a carriage return in a box stays
            // visible in the transcript.
            text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
            protokoll += "box \"" + box.Boxen[boxen].Titel.toStdString() + "\": " + text.toStdString() + "\n";
        }
        // The frame belongs to the exercise page; the other pages have none,
        // and the transcript keeps the last one seen until a run shows again.
        if (rahmen.R >= 0 && !seite(QStringLiteral("Übung")))
            return;
        const TRGB farbe = rahmenfarbe();
        if (!(farbe == rahmen)) {
            rahmen = farbe;
            protokoll +=
                "frame: " + GanzzahlText(farbe.R) + "," + GanzzahlText(farbe.G) + "," + GanzzahlText(farbe.B) + "\n";
        }
    }

    // The expected answer without its unit: the number alone.
    std::string ohneEinheit() const
    {
        // Cuts at the last blank: "80 €" gives "80", and an answer without a blank is returned
        // whole.
        const std::string s = richtig();
        const auto leer = s.rfind(' ');
        return leer == std::string::npos ? s : s.substr(0, leer);
    }

    // Waits for the window's own countdown to judge the open exercise.
    bool warteAufAuswertung()
    {
        // Judging shows up as a further text in the solution view. The count is taken on entry, so
        // texts shown before the call do not end the wait.
        const std::size_t vorher = loesungsweg().Gezeigt.size();
        return warteBis([&] { return loesungsweg().Gezeigt.size() > vorher; });
    }

private:
    std::array<std::size_t, 3> gezeigt{};
    std::size_t boxen = 0;
    // The negative start value marks that no frame has been seen yet. It makes the first step
    // record a colour even though the options page is open then.
    TRGB rahmen{-1, -1, -1};
};

TEST_F(FensterGolden, ScriptedRun)
{
    schritt("options page");
    waehle(true, true, true, true, true, true);
    schritt("W, G and P with below, above and to/by chosen");
    strgEnter();
    schritt("Ctrl+Enter starts the run");
    enter();
    schritt("Enter on an empty line");
    richtigeAntwort();
    schritt("right answer");
    enter();
    schritt("Enter: next exercise");
    falscheAntwort();
    schritt("wrong answer");
    enter();
    schritt("Enter at once: still blocked");
    // After a wrong or incomplete answer Enter is blocked for a moment, after a right one it is
    // not. Without this wait the key would have no effect and the following steps would act on the
    // old exercise.
    sperreAbwarten();
    enter();
    schritt("Enter after 400 ms: next exercise");
    antworte("12/");
    schritt("incomplete answer 12/");
    sperreAbwarten();
    enter();
    schritt("next exercise");
    antworte(ohneEinheit());
    schritt("the number without its unit");
    sperreAbwarten();
    enter();
    schritt("next exercise");
    antworte(ohneEinheit() + " kg");
    schritt("the number with the unit kg");
    sperreAbwarten();
    enter();
    schritt("next exercise");
    // Works on a copy and removes every blank, so "80 €" is typed as "80€".
    std::string ohneLeerzeichen = richtig();
    std::erase(ohneLeerzeichen, ' ');
    antworte(ohneLeerzeichen);
    schritt("the answer without blanks");
    sperreAbwarten();
    enter();
    schritt("next exercise");
    antworte("3/0");
    schritt("division by zero 3/0");
    sperreAbwarten();
    enter();
    schritt("next exercise");

    ASSERT_TRUE(knopf(QStringLiteral("Tipp"))->isVisible());
    klick(knopf(QStringLiteral("Tipp")));
    schritt("tip");
    richtigeAntwort();
    schritt("right answer after the tip");
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    schritt("share after a tip");
    enter();
    schritt("next exercise");

    klick(knopf(QStringLiteral("Zeitlimit")));
    schritt("time limit switched on");
    // Moves the test clock past the limit at once; the window still has to notice it by itself,
    // hence the wait before the step is written.
    uhr.advance(30000);
    ASSERT_TRUE(warteAufAuswertung());
    schritt("30 s pass");
    sperreAbwarten();
    enter();
    schritt("next exercise under the time limit");
    klick(knopf(QStringLiteral("Zeitlimit")));
    schritt("time limit switched off");

    // No waiting for the block is needed in this loop, because each Enter follows a right answer.
    for (int i = 1; i <= 3; ++i) {
        richtigeAntwort();
        schritt("right answer, series " + GanzzahlText(i));
        enter();
        schritt("next exercise");
    }
    klick(knopf(QStringLiteral("Einstellungen")));
    schritt("back to the options page");
    strgEnter();
    schritt("a new run");

    // The comparison comes last, so an ASSERT that fails earlier ends the test with the golden not
    // compared.
    PruefeGolden("fenster-lauf.golden", protokoll);
}

} // namespace
