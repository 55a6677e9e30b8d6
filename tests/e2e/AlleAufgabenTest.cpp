#include "Seed.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/Bewertung.h"
#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "support/Zahltext.h"
#include "tests/common/SchuelerAntwort.h"
#include "tex/formel/TexFormel.h"
#include "tex/render/NullTexCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// Parses, lays out and draws a formula as a formula view would; an error
// comes back as its message, success as an empty string.
std::string setze(TTexFormel& f, const std::string& s)
{
    try {
        f.parse(s);
        const TTexBox b = f.measure(16);
        TNullTexCanvas canvas;
        canvas.resize(b.width + 40, b.exactAscent + b.exactDescent + 40, texRgb(105, 105, 105));
        f.draw(canvas, 20, 20 + b.exactAscent, 16, texRgb(255, 255, 255));
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The first name of a unit of another quantity than e's, and a unit of e's
// own quantity that converts with a factor the explanation shows (empty when
// the quantity has none).
const TEinheiten& GroesseVon(const std::string& e)
{
    for (const auto& g : Einheitentabelle())
        for (const auto& u : g)
            if (u.HatName(e))
                return g;
    static const TEinheiten keine;
    return keine;
}

std::string FremdeEinheit(const std::string& e)
{
    const TEinheiten& eigene = GroesseVon(e);
    for (const auto& g : Einheitentabelle())
        if (&g != &eigene && !g.empty())
            return g.front().Namen.front();
    return "kg";
}

std::string UmrechenbareEinheit(const std::string& e)
{
    for (const auto& u : GroesseVon(e)) {
        const std::string& n = u.Namen.front();
        const double k = Umrechnungsfaktor(e, n);
        if (!IstSynonym(e, n) && std::fabs(k) >= 0.0005 && std::fabs(k) <= 2000)
            return n;
    }
    return {};
}

// The number part of the pupil's answer.
std::string Zahl(const TAufgabeProzent& a)
{
    const std::string s = SchuelerAntwort(a);
    return a.LoesungEinheit().empty() ? s : s.substr(0, s.size() - a.LoesungEinheit().size() - 1);
}

struct Antwort {
    std::string text;
    TLoesungsbewertung erwartet;
    std::string imWeg; // a piece the solution path must then contain
};

} // namespace

// Every kind, many exercises each: problem, tip and solution path typeset;
// the pupil's answer judged right; the explanations for a missing unit, a
// wrong unit and a wrong number typeset as well.
TEST(AlleAufgaben, EveryExerciseOfEveryKindIsTypesetAndJudged)
{
    const std::uint64_t seed = LaufSeed(20261215);
    const int proArt = Anzahl("QUOTARO_E2E_PRO_ART", QUOTARO_E2E_PRO_ART);
    TAufgabenzufall zufall(seed);
    ErneuereAufgabenartringe(zufall);
    TTexFormel f;
    for (int code = 0; code < AnzahlAufgabenarten; ++code) {
        const auto art = static_cast<TAufgabenartProzent>(code);
        for (int i = 0; i < proArt; ++i) {
            TAufgabeProzent a(zufall, art);
            const std::string wo = "seed " + GanzzahlText(seed) + ", " + std::string(AufgabenartName(art)) + " #"
                                   + GanzzahlText(i) + " (" + std::string(AufgabenartName(a.Aufgabenart())) + "): ";
            for (const std::string* text : {&a.Aufgabenstellung(), &a.Tipp(), &a.Loesungsweg()})
                ASSERT_EQ(setze(f, *text), "") << wo << *text;

            const std::string& e = a.LoesungEinheit();
            const std::string zahl = Zahl(a);
            const std::string falsch = Allgemein(a.LoesungZahl() + 1);
            std::vector<Antwort> antworten = {
                {SchuelerAntwort(a), LsgRichtig, ""},
                {falsch + (e.empty() ? "" : " " + e), LsgFalsch, ""},
            };
            if (!e.empty()) {
                // The hint repeats the number as the pupil wrote it.
                const std::string hinweis =
                    "\\text{Hinter der }" + (zahl.find(' ') == std::string::npos ? zahl : "\\text{" + zahl + "}");
                antworten.push_back({zahl, LsgEinheitFehlt, hinweis});
                antworten.push_back({zahl + " " + FremdeEinheit(e), LsgFalscheEinheit, hinweis});
                const std::string u = UmrechenbareEinheit(e);
                if (!u.empty() && !a.LoesungEinheitVorgeschrieben())
                    antworten.push_back({falsch + " " + u, LsgFalsch, "(="});
            }
            const TErwarteteLoesung erwartet{a.LoesungZahl(), a.LoesungEinheit(), a.LoesungTex(),
                                             a.LoesungEinheitVorgeschrieben()};
            for (const Antwort& antwort : antworten) {
                // The exercise's own judgement with its solution path.
                const TBeurteilung b = Bewerte(erwartet, a.Loesungsweg(), antwort.text);
                ASSERT_EQ(b.Bewertung, antwort.erwartet)
                    << wo << "'" << antwort.text << "' got " << LoesungsbewertungName(b.Bewertung);
                if (!antwort.imWeg.empty()) {
                    ASSERT_NE(b.Erklaerung.find(antwort.imWeg), std::string::npos)
                        << wo << "'" << antwort.text << "': " << b.Erklaerung;
                }
                ASSERT_EQ(setze(f, b.Erklaerung), "") << wo << "'" << antwort.text << "': " << b.Erklaerung;
            }
            // The sentences on typical mistakes typeset as well: the exercise's
            // own, and those on a unit slip, a rounded third and a decimal point.
            for (const TFehlerwert& w : Fehlerwerte(a))
                ASSERT_EQ(setze(f, w.Satz), "") << wo << w.Satz;
            std::string punkt = Allgemein(a.LoesungZahl());
            std::replace(punkt.begin(), punkt.end(), ',', '.');
            for (const std::string& fehler :
                 {Allgemein(a.LoesungZahl() / 1000), Allgemein(a.LoesungZahl() * 100), Allgemein(a.LoesungZahl() / 100),
                  Allgemein(std::round(a.LoesungZahl() * 10) / 10),
                  punkt + (punkt.find('.') == std::string::npos ? ".0" : "")})
                if (const auto d = Diagnostiziere(a, fehler + (e.empty() ? "" : " " + e))) {
                    ASSERT_EQ(setze(f, d->Satz), "") << wo << d->Satz;
                }
        }
    }
}
