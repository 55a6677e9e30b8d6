/*
 * Sends generated texts through the whole typesetting path of parse, measure and draw, and fails
 * when a step throws. One test takes problems of 36 kinds with their hints, solutions and judged
 * answers, the other the praise and the statistics. Each test keeps one formula object, so a text
 * is also parsed over what the one before left in it.
 */
#include "Bewertung.h"
#include "Groessen.h"
#include "Lob.h"
#include "NullTexCanvas.h"
#include "ProzentPools.h"
#include "Statistik.h"
#include "TexFormel.h"
#include "UAufgabenProzent.h"
#include "ULobsprueche.h"
#include "Zahltext.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// Parses, measures and draws a formula as the window would; the formula
// must be well formed.
void setze(TTexFormel& f, const std::string& s)
{
    f.parse(s);
    const TTexBox b = f.measure(16);
    TNullTexCanvas canvas;
    // The 40 extra pixels are 20 on each side: the baseline lies at 20 + exactAscent, which leaves
    // 20 rows below exactDescent.
    canvas.resize(b.width + 40, b.exactAscent + b.exactDescent + 40, texRgb(105, 105, 105));
    f.draw(canvas, 20, 20 + b.exactAscent, 16, texRgb(255, 255, 255));
}

} // namespace

TEST(AlleTexte, EveryGeneratedTextAndExplanationIsTypeset)
{
    rnd::seed(4711);
    InitialisiereProzentaufgaben();
    resetRandomRings();
    TTexFormel f;
    for (int code = 0; code < 36; ++code) {
        for (int n = 0; n < 25; ++n) {
            TAufgabeProzent a(static_cast<TAufgabenartProzent>(code), 1, 1);
            const std::string ort = "kind " + GanzzahlText(code) + ": ";
            ASSERT_NO_THROW(setze(f, a.FAufgabenstellung)) << ort << a.FAufgabenstellung;
            ASSERT_NO_THROW(setze(f, a.FTipp)) << ort << a.FTipp;
            ASSERT_NO_THROW(setze(f, a.FLoesungsweg)) << ort << a.FLoesungsweg;
            // The explanations: unit missing, wrong unit, wrong number with a conversion.
            for (const std::string& antwort :
                 {Allgemein(a.LoesungZahl), Allgemein(a.LoesungZahl) + " kg", std::string("1 g"), std::string("3/0")}) {
                // A fresh problem for each answer; the solution of a therefore need not be the
                // solution of b.
                TAufgabeProzent b(static_cast<TAufgabenartProzent>(code), 1, 1);
                b.Bewerte(antwort);
                ASSERT_NO_THROW(setze(f, b.FLoesungsweg)) << ort << antwort << ": " << b.FLoesungsweg;
            }
        }
    }
}

TEST(AlleTexte, StatisticsAndPraiseAreTypeset)
{
    TTexFormel f;
    for (const auto& spruch : Lobsprueche)
        ASSERT_NO_THROW(setze(f, LobString(spruch, 16))) << spruch;
    // From none right to all right. For richtig = 7 the counters are 1 hint, a current run of 3
    // and a best run of 7.
    for (int richtig = 0; richtig <= 9; ++richtig) {
        TStatistikZaehler z;
        z.AufgabenGesamt = 9;
        z.AufgabenRichtig = richtig;
        z.AnzahlTippsBenutzt = richtig % 3;
        z.AktuelleSerie = richtig / 2;
        z.BesteSerie = richtig;
        ASSERT_NO_THROW(setze(f, Statistik(z, false).Text)) << Statistik(z, false).Text;
    }
}
