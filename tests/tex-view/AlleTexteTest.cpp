#include "darstellung/Formeln.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/Bewertung.h"
#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "lauf/Lobsprueche.h"
#include "lauf/Statistik.h"
#include "support/Zahltext.h"
#include "tex/formel/TexFormel.h"
#include "tex/render/NullTexCanvas.h"
#include "tex/view/TexScrollBox.h"
#include "window/TexFormelAnsicht.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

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

// A problem's tip, solution path and the explanations of wrong answers
// (unit missing, wrong unit, wrong number with a conversion, no number).
std::vector<std::string> loesungstexte(TAufgabenzufall& zufall, TAufgabenartProzent art, const TAufgabeProzent& a)
{
    std::vector<std::string> texte{a.Tipp(), a.Loesungsweg()};
    for (const std::string& antwort :
         {Allgemein(a.LoesungZahl()), Allgemein(a.LoesungZahl()) + " kg", std::string("1 g"), std::string("3/0")}) {
        const TAufgabeProzent b(zufall, art);
        texte.push_back(b.Bewerte(antwort).Erklaerung);
    }
    return texte;
}

} // namespace

// The views of the window, at each step of large print (100 to 200 % of
// 16 pt): a problem in the problem view's 920 pixels, as tall as its lines,
// and a tip, solution path or explanation in the solution view's 892, whose
// vertical scroll bar takes room from the lines, never scroll sideways.
TEST(AlleTexte, EveryTextFitsTheWidthOfItsViewAtEveryStep)
{
    TTexScrollBox aufgabe, loesung;
    const TFormelAnsichtFabrik ansichten = TexFormelAnsichten();
    const auto aufgabenansicht = ansichten(&aufgabe, TFormelRolle::Aufgabenstellung);
    const auto loesungsansicht = ansichten(&loesung, TFormelRolle::Loesungsweg);
    aufgabe.resize(920, 66);
    loesung.resize(892, 150);
    aufgabe.show();
    loesung.show();
    const auto zeige = [](TFormelAnsicht& ansicht, TTexScrollBox& box, const std::string& text) {
        ansicht.show(text);
        // An empty view would fit any width; the text must be there.
        EXPECT_FALSE(box.Vorlesetext().isEmpty()) << text;
        EXPECT_FALSE(box.horizontalScrollBar()->isVisible()) << box.FontPointSize << " pt: " << text;
    };
    // Seeds 9 and 15 draw, each once, an explanation whose conversion is a
    // line of mathematics wider than the room at 200 %.
    for (const unsigned saat : {4711u, 9u, 15u}) {
        TAufgabenzufall zufall(saat);
        ErneuereAufgabenartringe(zufall);
        for (int nummer = 0; nummer < 36 * 4; ++nummer) {
            const auto art = static_cast<TAufgabenartProzent>(nummer % 36);
            const TAufgabeProzent a(zufall, art);
            const std::vector<std::string> texte = loesungstexte(zufall, art, a);
            for (const int punkte : {16, 20, 24, 28, 32}) {
                aufgabe.FontPointSize = loesung.FontPointSize = punkte;
                zeige(*aufgabenansicht, aufgabe, a.Aufgabenstellung());
                aufgabe.resize(920, aufgabe.heightForWidth(920));
                EXPECT_FALSE(aufgabe.verticalScrollBar()->isVisible()) << punkte << " pt: " << a.Aufgabenstellung();
                for (const std::string& text : texte)
                    zeige(*loesungsansicht, loesung, text);
            }
        }
    }
}

TEST(AlleTexte, EveryGeneratedTextAndExplanationIsTypeset)
{
    TAufgabenzufall zufall(4711);
    ErneuereAufgabenartringe(zufall);
    TTexFormel f;
    for (int code = 0; code < 36; ++code) {
        for (int n = 0; n < 25; ++n) {
            TAufgabeProzent a(zufall, static_cast<TAufgabenartProzent>(code));
            const std::string ort = "kind " + GanzzahlText(code) + ": ";
            ASSERT_NO_THROW(setze(f, a.Aufgabenstellung())) << ort << a.Aufgabenstellung();
            ASSERT_NO_THROW(setze(f, a.Tipp())) << ort << a.Tipp();
            ASSERT_NO_THROW(setze(f, a.Loesungsweg())) << ort << a.Loesungsweg();
            // The explanations: unit missing, wrong unit, wrong number with a conversion.
            for (const std::string& antwort : {Allgemein(a.LoesungZahl()), Allgemein(a.LoesungZahl()) + " kg",
                                               std::string("1 g"), std::string("3/0")}) {
                const TAufgabeProzent b(zufall, static_cast<TAufgabenartProzent>(code));
                const std::string erklaerung = b.Bewerte(antwort).Erklaerung;
                ASSERT_NO_THROW(setze(f, erklaerung)) << ort << antwort << ": " << erklaerung;
            }
        }
    }
}

TEST(AlleTexte, StatisticsAndPraiseAreTypeset)
{
    TTexFormel f;
    for (const auto& spruch : Lobsprueche)
        ASSERT_NO_THROW(setze(f, LobFormel(spruch, LoesungswegPunktgroesse))) << spruch;
    for (int richtig = 0; richtig <= 9; ++richtig) {
        TStatistikZaehler z;
        z.AufgabenGesamt = 9;
        z.AufgabenRichtig = richtig;
        z.AnzahlTippsBenutzt = richtig % 3;
        z.AktuelleSerie = richtig / 2;
        z.BesteSerie = richtig;
        const std::string zeile = StatistikFormel(Statistik(z, false));
        ASSERT_NO_THROW(setze(f, zeile)) << zeile;
    }
}
