/*
 * Checks which inputs count as a mere slip of writing: the value is right, but the unit is missing
 * or misspelt, or a point replaces the comma. Each table row builds an expected solution, passes
 * it with the input to Formfehler and compares the resulting text.
 */
#include "exercises/Formfehler.h"
#include "exercises/Groessen.h"

#include <gtest/gtest.h>

#include <string>

using namespace quotaro;

namespace {

// The unit is not prescribed, so rows differ only in value, unit and input.
TErwarteteLoesung erwartet(double zahl, const std::string& einheit)
{
    return {zahl, einheit, ZahlMitEinheitToTex(einheit, zahl), false};
}

// An empty optional becomes "keiner", so one string comparison covers both outcomes.
std::string name(const std::optional<TFormfehler>& f) { return f ? std::string(FormfehlerText(*f)) : "keiner"; }

} // namespace

TEST(Formfehler, OnlyASlipOfWritingAroundTheRightValueCounts)
{
    // Two slips cancel the finding: "12.5" lacks the unit and has a point, so neither is named.
    const struct {
        double zahl;
        const char* einheit;
        const char* eingabe;
        const char* formfehler;
    } faelle[] = {
        {12.5, "kg", "12,5 kg", "keiner"}, // right
        {12.5, "kg", "12,5", "Einheit fehlt"},
        {12.5, "kg", "12,5 KG", "Einheit falsch geschrieben"},
        {50, "mm²", "50 mm2", "Einheit falsch geschrieben"},
        {50, "mm²", "50 mm^2", "Einheit falsch geschrieben"},
        {32, "dm³", "32 dm3", "Einheit falsch geschrieben"},
        {12.5, "kg", "12.5 kg", "Dezimalpunkt statt Komma"},
        {12.5, "kg", "12.5", "keiner"},     // two slips at once
        {3500, "cm", "3 500 cm", "keiner"}, // digits in groups are read, right
        {2100, "g", "2.100 g", "keiner"},
        {2.1, "g", "2.100 g", "keiner"}, // read as 2100 g: wrong, and no slip
        {1234567.5, "g", "1.234.567,5 g", "keiner"},
        {3500, "cm", "35 00 cm", "keiner"},
        {12.5, "kg", "12,5 g", "keiner"}, // a wrong unit is a wrong answer
        {12.5, "kg", "13 kg", "keiner"},
        {25, "%", "25", "Einheit fehlt"},
        {200.0 / 3, "%", "66 2/3", "Einheit fehlt"},
        {12.5, "kg", "", "keiner"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(name(Formfehler(erwartet(f.zahl, f.einheit), f.eingabe)), f.formfehler) << f.eingabe;
}
