#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

const std::string gruen = "\\color[RGB]{90,255,0}";
const std::string orange = "\\color[RGB]{255,180,73}";

TErwarteteLoesung Erwartet(double zahl, const std::string& einheit, bool vorgeschrieben = false)
{
    return {zahl, einheit, ZahlMitEinheitToTex(einheit, zahl), vorgeschrieben};
}

std::string Name(const std::optional<TDiagnose>& d) { return d ? std::string(FehlerName(d->Fehler)) : "keine"; }

struct Fall {
    const char* eingabe;
    const char* fehler; // the mistake's name, or "keine"
};

void pruefe(const TErwarteteLoesung& e, const std::vector<Fall>& faelle, const std::vector<TFehlerwert>& werte = {})
{
    for (const Fall& f : faelle)
        EXPECT_EQ(Name(Diagnostiziere(e, werte, f.eingabe)), f.fehler) << "'" << f.eingabe << "' for " << e.LoesungTex;
}

} // namespace

TEST(Fehlerdiagnose, NamesAreDistinctAndStable)
{
    std::set<std::string_view> namen;
    for (int i = 0; i < AnzahlFehler; ++i)
        namen.insert(FehlerName(static_cast<TFehler>(i)));
    EXPECT_EQ(namen.size(), static_cast<std::size_t>(AnzahlFehler));
    EXPECT_FALSE(namen.contains("?"));
    EXPECT_EQ(FehlerName(TFehler::GrundwertStattProzentwert), "grundwert-statt-prozentwert");
    EXPECT_EQ(FehlerName(TFehler::Dezimalpunkt), "dezimalpunkt");
    EXPECT_EQ(FehlerName(static_cast<TFehler>(AnzahlFehler)), "?");
}

// The teacher tells the mistakes of a class apart by their titles.
TEST(Fehlerdiagnose, TitlesAreDistinctGermanPhrases)
{
    std::set<std::string_view> titel;
    for (int i = 0; i < AnzahlFehler; ++i)
        titel.insert(FehlerTitel(static_cast<TFehler>(i)));
    EXPECT_EQ(titel.size(), static_cast<std::size_t>(AnzahlFehler));
    EXPECT_FALSE(titel.contains("?"));
    EXPECT_EQ(FehlerTitel(TFehler::GrundwertStattProzentwert), "Grundwert statt Prozentwert berechnet");
    EXPECT_EQ(FehlerTitel(TFehler::RichtungVertauscht), "Erhöhung und Verringerung vertauscht");
    EXPECT_EQ(FehlerTitel(static_cast<TFehler>(AnzahlFehler)), "?");
}

// The right number typed for a unit 10, 100 or 1000 times larger or smaller;
// other factors, other quantities and a missing unit are no slip.
TEST(Fehlerdiagnose, UnitSlip)
{
    pruefe(Erwartet(1600, "g"), {
                                    {"1,6 g", "einheit-verrutscht"},     // right in kg
                                    {"1600000 g", "einheit-verrutscht"}, // right in mg
                                    {"0,0016 kg", "einheit-verrutscht"}, // right in t
                                    {"1,6 Gramm", "einheit-verrutscht"}, // a synonym is the same unit
                                    {"1,6 kg", "keine"},                 // right
                                    {"1600 kg", "keine"},                // the right number, the wrong unit
                                    {"16 g", "keine"},                   // no unit is 100 g
                                    {"160 g", "keine"},                  // nor 10 g
                                    {"1,6 mg", "keine"},                 // a million times
                                    {"1,6", "keine"},                    // no unit at all
                                    {"1,6 m", "keine"},                  // another quantity
                                    {"1,6 Pfund", "keine"},              // right in no unit
                                    {"16.000 g", "keine"},               // unreadable
                                });
    pruefe(Erwartet(4, "€"), {{"400 €", "einheit-verrutscht"}, {"0,04 €", "keine"}});
    pruefe(Erwartet(90, "min"), {{"9 min", "keine"}, {"900 min", "keine"}, {"1,5 min", "keine"}});
    pruefe(Erwartet(25, "%", true), {{"0,25 %", "einheit-verrutscht"}, {"0,25", "keine"}, {"2500 %", "keine"}});
}

// The sentence names the unit the number is right in, of two of one size the
// one named like the typed unit, and the right value in the typed unit.
TEST(Fehlerdiagnose, UnitSlipSentence)
{
    const auto satz = [](const TErwarteteLoesung& e, const char* eingabe) {
        const auto d = Diagnostiziere(e, {}, eingabe);
        return d ? d->Satz : std::string();
    };
    EXPECT_EQ(satz(Erwartet(1600, "g"), "1,6 g"), "\\text{Achte auf die Einheit: }1,6\\:\\text{kg}\\text{ sind }{"
                                                      + gruen + "1600\\:\\text{g}}\\text{, nicht }{" + orange
                                                      + "1,6\\:\\text{g}}\\text{.}");
    EXPECT_EQ(satz(Erwartet(16, "ml"), "16000 ml"), "\\text{Achte auf die Einheit: }16000\\:\\text{µl}\\text{ sind }{"
                                                        + gruen + "16\\:\\text{ml}}\\text{, nicht }{" + orange
                                                        + "16000\\:\\text{ml}}\\text{.}");
    EXPECT_EQ(satz(Erwartet(16, "cm³"), "0,016 cm³"),
              "\\text{Achte auf die Einheit: }0,016\\:\\text{dm³}\\text{ sind }{" + gruen
                  + "16\\:\\text{cm³}}\\text{, nicht }{" + orange + "0,016\\:\\text{cm³}}\\text{.}");
    EXPECT_EQ(satz(Erwartet(25, "%", true), "0,25 %"), "\\text{Achte auf das Zeichen %: }0,25\\text{ sind }{" + gruen
                                                           + "25\\:\\text{%}}\\text{, nicht }{" + orange
                                                           + "0,25\\:\\text{%}}\\text{.}");
}

// A rate in thirds rounded or cut off; not another value near it, and not
// without the percent sign the answer must carry.
TEST(Fehlerdiagnose, RoundedThird)
{
    pruefe(Erwartet(100.0 / 3, "%", true), {
                                               {"33,3 %", "drittel-gerundet"},
                                               {"33,33 %", "drittel-gerundet"},
                                               {"33,3333 %", "drittel-gerundet"},
                                               {"33 %", "drittel-gerundet"},
                                               {"33 1/3 %", "keine"},
                                               {"100/3 %", "keine"},
                                               {"33,4 %", "keine"},
                                               {"33,35 %", "keine"},
                                               {"34 %", "keine"},
                                               {"33,3", "keine"},
                                           });
    pruefe(Erwartet(500.0 / 3, "%", true), {
                                               {"166,7 %", "drittel-gerundet"},
                                               {"166,6 %", "drittel-gerundet"},
                                               {"166,67 %", "drittel-gerundet"},
                                               {"167 %", "drittel-gerundet"},
                                               {"166,8 %", "keine"},
                                           });
    // Rounding tells nothing about a value that is no third, not even one
    // close to a third, nor about a negative one.
    pruefe(Erwartet(12.5, "%", true), {{"12 %", "keine"}, {"13 %", "keine"}});
    pruefe(Erwartet(33.3333333333, "%", true), {{"33,3 %", "keine"}, {"33 %", "keine"}});
    pruefe(Erwartet(-1.0 / 3, "%", true), {{"0 %", "keine"}});
    const auto d = Diagnostiziere(Erwartet(200.0 / 3, "%", true), {}, "66,7 %");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Satz, "\\text{Rechne genau: Schreibe }{" + gruen + "\\text{66 2/3 %}}");
}

// A decimal point where the comma belongs, when the answer is then right;
// a point that may group thousands ("1.875" may mean 1875) is no such slip.
TEST(Fehlerdiagnose, DecimalPoint)
{
    pruefe(Erwartet(16, "ml"), {
                                   {"16.0 ml", "dezimalpunkt"},
                                   {"16.00 ml", "dezimalpunkt"},
                                   {"0.016 l", "dezimalpunkt"},
                                   {"16.000 ml", "keine"},
                                   {"1.6 ml", "keine"},
                                   {"16.0", "keine"},
                                   {"16..0 ml", "keine"},
                                   {"1.6.0 ml", "keine"},
                                   {".16 ml", "keine"},
                               });
    pruefe(Erwartet(1.875, "kg"), {{"1.875 kg", "keine"}, {"1875 g", "keine"}});
    // The formula of the right answer, accepted as typed, never enters the sentence.
    pruefe(Erwartet(16.5, "ml"), {{"16.5\\:\\text{ml}", "keine"}, {"16.5 ml", "dezimalpunkt"}});
    pruefe(Erwartet(0.125, "kg"), {{"0.125 kg", "dezimalpunkt"}});
    pruefe(Erwartet(1875, "g"), {{"1.875 g", "keine"}, {"1875.0 g", "dezimalpunkt"}});
    pruefe(Erwartet(12.5, "%", true), {{"12.5 %", "dezimalpunkt"}, {"12.5", "keine"}});
    const auto d = Diagnostiziere(Erwartet(16, "ml"), {}, "16.0 ml");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Satz, "\\text{Im Deutschen schreibt man ein Komma: }{" + gruen + "\\text{16,0 ml}}");
}

// The values of an exercise's mistakes match as the evaluation compares:
// in any unit it allows, to twelve digits; two mistakes that give the typed
// value, or one mistake and a unit slip, name none.
TEST(Fehlerdiagnose, MistakeValuesMatchExactlyAndOnlyOnce)
{
    const TFehlerwert drittel{TFehler::GrundwertStattProzentwert, 400.0 / 3, "A"};
    pruefe(Erwartet(12, "kg"),
           {{"400/3 kg", "grundwert-statt-prozentwert"},
            {"133 1/3 kg", "grundwert-statt-prozentwert"},
            {"133,333333333333 kg", "grundwert-statt-prozentwert"},
            {"0,133333333333333 t", "grundwert-statt-prozentwert"},
            {"133,33 kg", "keine"},
            {"133 1/3", "keine"},
            {"133 1/3 m", "keine"}},
           {drittel});

    const std::vector<TFehlerwert> zwei = {{TFehler::GrundwertStattProzentwert, 30, "A"},
                                           {TFehler::ProzentsatzVerwechselt, 30, "B"}};
    pruefe(Erwartet(12, "kg"), {{"30 kg", "keine"}}, zwei);
    const std::vector<TFehlerwert> gleich = {{TFehler::ProzentsatzVerwechselt, 30, "B"},
                                             {TFehler::ProzentsatzVerwechselt, 30, "B"}};
    pruefe(Erwartet(12, "kg"), {{"30 kg", "prozentsatz-verwechselt"}}, gleich);
    // 12000 kg is also the right number in grams.
    pruefe(Erwartet(12, "kg"), {{"12000 kg", "keine"}}, {{TFehler::GrundwertStattProzentwert, 12000, "A"}});

    // A prescribed unit allows no other: 0,75 is 75 %, but not as written.
    const std::vector<TFehlerwert> rest = {{TFehler::ProzentsatzVerwechselt, 75, "R"}};
    pruefe(Erwartet(25, "%", true),
           {{"75 %", "prozentsatz-verwechselt"}, {"75 Prozent", "prozentsatz-verwechselt"}, {"0,75", "keine"}}, rest);
}

// Only an answer judged wrong is diagnosed: not a right one, not one with a
// missing or wrong unit, an incomplete one or a division by zero.
TEST(Fehlerdiagnose, OnlyWrongAnswers)
{
    const std::vector<TFehlerwert> werte = {{TFehler::GrundwertStattProzentwert, 30, "A"}};
    pruefe(Erwartet(12, "kg"),
           {{"12 kg", "keine"},
            {"12000 g", "keine"},
            {"30", "keine"},
            {"30 kg", "grundwert-statt-prozentwert"},
            {"12", "keine"},
            {"12 m", "keine"},
            {"30/", "keine"},
            {"30/0 kg", "keine"},
            {"", "keine"},
            {"-30 kg", "keine"},
            {"dreißig", "keine"}},
           werte);
    // The very mistake giving the right value: the answer is right.
    pruefe(Erwartet(50, "%", true), {{"50 %", "keine"}}, {{TFehler::NeuerWertStattAenderung, 50, "N"}});
}
