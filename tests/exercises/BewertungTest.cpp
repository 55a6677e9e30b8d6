/*
 * Checks the verdict on a typed answer and the explanation shown with it. Most tests hand a table
 * of inputs to one helper, which builds the expected solution, runs Bewerte on each input and
 * compares both results. Further tests look at the steps below that: splitting the input into
 * number and unit, and trimming its edges. The last ones feed extreme or malformed text, which
 * must still end in a verdict or stay unchanged.
 */
#include "exercises/Bewertung.h"
#include "exercises/Groessen.h"
#include "support/Utf8.h"

#include <QChar>

#include <charconv>
#include <string_view>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// The hints are compared as whole TeX strings, so the colours belong to the expectation: green
// marks what the answer needs, orange the faulty operation.
const std::string gruen = "\\color[RGB]{90,255,0}";
const std::string orange = "\\color[RGB]{255,180,73}";
// Stands for the worked solution passed to Bewerte. Getting it back shows that the evaluation left
// it alone.
const std::string weg = "\\text{Lösungsweg}";

// An empty loesungsweg means the evaluation cleared the worked solution, weg means it was kept,
// and other text replaces or extends it.
struct Fall {
    const char* eingabe;
    TLoesungsbewertung urteil;
    std::string loesungsweg; // after the evaluation
};

// With vorgeschrieben set, the answer must come in the given unit, and an equal value in another
// form is not accepted as right. Verdicts are compared by name so that a failure prints readable
// words.
void pruefe(double zahl, const std::string& einheit, bool vorgeschrieben, const std::vector<Fall>& faelle)
{
    const TErwarteteLoesung erwartet{zahl, einheit, ZahlMitEinheitToTex(einheit, zahl), vorgeschrieben};
    for (const auto& f : faelle) {
        const TBeurteilung b = Bewerte(erwartet, weg, f.eingabe);
        EXPECT_EQ(LoesungsbewertungName(b.Bewertung), LoesungsbewertungName(f.urteil)) << "'" << f.eingabe << "'";
        EXPECT_EQ(b.Erklaerung, f.loesungsweg) << "'" << f.eingabe << "'";
    }
}

} // namespace

TEST(Bewertung, RatePrescribedPercent)
{
    const std::string hinweis25 =
        "\\text{Hinter der }25\\text{ muss das }{" + gruen + "\\text{Zeichen %}}\\text{ stehen.}";
    const std::string umrechnung =
        "\\text{Die Lösung ist zwar mathematisch richtig,}\\\\\\text{es wurde aber eine Angabe }{" + gruen
        + "\\text{in %}}\\text{ verlangt.}";
    // The input equal to the solution's own TeX is right but keeps the worked solution, unlike the
    // typed forms, which clear it. 0,25 equals 25 % in value, yet the percent form is prescribed,
    // so only the conversion is missing. "25 3" is incomplete because it could be the start of a
    // mixed number, while a point, a sign or broken UTF-8 makes the input wrong.
    pruefe(25, "%", true,
           {
               {"25 %", LsgRichtig, ""},
               {"25%", LsgRichtig, ""},
               {"25 Prozent", LsgRichtig, ""},
               {"25 prozent", LsgRichtig, ""},
               {"25\\:\\text{%}", LsgRichtig, weg},
               {"25", LsgEinheitFehlt, hinweis25},
               {"25 kg", LsgFalscheEinheit, hinweis25},
               {"25  %", LsgRichtig, ""},
               {"0,25", LsgUmrechnungFehlt, umrechnung},
               {"26 %", LsgFalsch, weg},
               {"-25 %", LsgFalsch, weg},
               {"+25 %", LsgFalsch, weg},
               {"25.0 %", LsgFalsch, weg},
               {"25 %.", LsgFalsch, weg},
               {"%", LsgUnvollstaendig, weg},
               {"", LsgUnvollstaendig, weg},
               {"25,", LsgUnvollstaendig, weg},
               {",25 %", LsgUnvollstaendig, weg},
               {"1/", LsgUnvollstaendig, weg},
               {"/4", LsgUnvollstaendig, weg},
               {"25 3", LsgUnvollstaendig, weg},
               {"\xff\xfe 25", LsgFalsch, weg},
               {"25 \xc3", LsgFalsch, weg},
           });
}

TEST(Bewertung, ThirdsOfAPercent)
{
    // The number comes in as finished TeX, since a mixed number needs its own \text and a decimal
    // does not.
    const auto hinweis = [](const std::string& n) {
        return "\\text{Hinter der }" + n + "\\text{ muss das }{" + gruen + "\\text{Zeichen %}}\\text{ stehen.}";
    };
    // Thirteen decimals are close enough to 100/3, one decimal is not. Two blanks inside the mixed
    // number make it wrong, although two blanks before the unit are accepted elsewhere.
    pruefe(100.0 / 3, "%", true,
           {
               {"33 1/3 %", LsgRichtig, ""},
               {"33 1/3", LsgEinheitFehlt, hinweis("\\text{33 1/3}")},
               {"100/3 %", LsgRichtig, ""},
               {"33  1/3 %", LsgFalsch, weg},
               {"33,3333333333333 %", LsgRichtig, ""},
               {"33,3 %", LsgFalsch, weg},
           });
    // The hint repeats a mixed number as typed, but shows the plain fraction 200/3 as a decimal.
    pruefe(200.0 / 3, "%", true,
           {
               {"66 2/3 %", LsgRichtig, ""},
               {"66 2/3", LsgEinheitFehlt, hinweis("\\text{66 2/3}")},
               {"200/3", LsgEinheitFehlt, hinweis("66,6666666667")},
           });
    // Rates above 100 % and below 1 %: the hint shows the number typed, not 33 1/3 or 66 2/3.
    const std::pair<double, const char*> gemischt[] = {
        {500.0 / 3, "166 2/3"}, {400.0 / 3, "133 1/3"}, {1.0 / 3, "1/3"}, {2.0 / 3, "2/3"}, {700.0 / 3, "233 1/3"}};
    for (const auto& [zahl, text] : gemischt)
        pruefe(zahl, "%", true, {{text, LsgEinheitFehlt, hinweis("\\text{" + std::string(text) + "}")}});
}

TEST(Bewertung, MassNotPrescribed)
{
    const std::string hinweis5 =
        "\\text{Hinter der }5\\text{ muss die }{" + gruen + "\\text{Einheit kg}}\\text{ stehen.}";
    // Without a prescribed unit, equal amounts count: 5000 g and 0,005 t are both 5 kg. A wrong
    // number in another unit of mass keeps the worked solution and gains a grey note with the
    // right value in that unit, here 5000 g. Units are case-sensitive, so KG is a wrong unit.
    pruefe(5, "kg", false,
           {
               {"5 kg", LsgRichtig, ""},
               {"5kg", LsgRichtig, ""},
               {"5 Kilogramm", LsgRichtig, ""},
               {"5000 g", LsgRichtig, ""},
               {"0,005 t", LsgRichtig, ""},
               {"5 KG", LsgFalscheEinheit, hinweis5},
               {"5", LsgEinheitFehlt, hinweis5},
               {"50 g", LsgFalsch, weg + "\\qquad{ \\color[RGB]{195,195,195}(=5000\\:\\text{g})}"},
               {"7 €", LsgFalsch, weg},
               {"50 kg", LsgFalsch, weg},
               {"1 3/4 kg", LsgFalsch, weg},
               {"1,5 3/4", LsgFalsch, weg},
               {"50 mg", LsgFalsch, weg}, // factor 1e6 is beyond the grey conversion
           });
}

TEST(Bewertung, DivisionByZeroAndExactText)
{
    const std::string nullText = "\\text{Im Nenner deines Bruches steht die Zahl }0\\text{.}\\\\[1.1em]\\text{Das }{"
                                 + orange + "\\text{Dividieren durch }0}\\text{ ist aber unzulässig.}";
    // A zero denominator is reported before the unit matters, even when a whole number precedes
    // the fraction. 1500 % is 15 and therefore right here, because no form is prescribed.
    pruefe(15, "", false,
           {
               {"3/0", LsgFalsch, nullText},
               {"0 1/0 kg", LsgFalsch, nullText},
               {"15", LsgRichtig, weg},
               {"15 %", LsgFalscheEinheit,
                "\\text{Hinter der }15\\text{ darf }{" + gruen + "\\text{keine Einheit}}\\text{ stehen.}"},
               {"1500 %", LsgRichtig, ""},
           });
    // The same kind of conversion is refused once the plain number is prescribed: 300 % is 3, but
    // not as demanded.
    pruefe(3, "", true,
           {
               {"300 %", LsgUmrechnungFehlt,
                "\\text{Die Lösung ist zwar mathematisch richtig,}\\\\\\text{es wurde aber eine Angabe }{" + gruen
                    + "\\text{ohne Einheit}}\\text{ verlangt.}"},
           });
}

// Numbers as pupils write them: digits in groups of three, and the fraction
// characters of a keyboard or phone; anything else keeps its verdict.
TEST(Bewertung, DigitGroupsAndFractionCharactersAreRead)
{
    // A group needs exactly three digits, so "35 00" and "3 5000" stay incomplete. The no-break
    // spaces U+00A0 and U+202F separate groups like an ordinary blank.
    pruefe(3500, "cm", false,
           {
               {"3 500 cm", LsgRichtig, ""},
               {"3.500 cm", LsgRichtig, ""},
               {"3\u00A0500 cm", LsgRichtig, ""},
               {"3\u202F500 cm", LsgRichtig, ""},
               {"35 00 cm", LsgUnvollstaendig, weg},
               {"3 5000 cm", LsgUnvollstaendig, weg},
           });
    // One number must keep to one separator: mixing point and blank is not read as grouping.
    pruefe(1234567, "g", false,
           {{"1 234 567 g", LsgRichtig, ""}, {"1.234.567 g", LsgRichtig, ""}, {"1.234 567 g", LsgUnvollstaendig, weg}});
    // A point that is no exact grouping stays a decimal point.
    pruefe(12.5, "kg", false, {{"12.500 kg", LsgFalsch, weg}, {"12.5 kg", LsgFalsch, weg}});
    pruefe(0.5, "kg", false, {{"0.500 kg", LsgFalsch, weg}});
    pruefe(1200.5, "g", false, {{"1 200,5 g", LsgRichtig, ""}, {"1.200,5 g", LsgRichtig, ""}});
    pruefe(100.0 / 3, "%", true, {{"33⅓ %", LsgRichtig, ""}, {"33 ⅓ %", LsgRichtig, ""}});
    pruefe(0.5, "", false, {{"½", LsgRichtig, ""}});
    pruefe(2.75, "kg", false, {{"2¾ kg", LsgRichtig, ""}});
}

TEST(Bewertung, ReadsTheParts)
{
    // The mixed number is added up: 1 + 3/4 = 1.75. Status 1 marks input that was read, -1 input
    // that cannot be read, such as a doubled percent sign.
    const auto t = ZerlegeEingabe("1 3/4 kg");
    EXPECT_EQ(t.Status, 1);
    EXPECT_DOUBLE_EQ(t.Wert(), 1.75);
    EXPECT_EQ(t.Einheit, "kg");
    EXPECT_EQ(ZerlegeEingabe("12,5 m²").Einheit, "m²");
    EXPECT_EQ(ZerlegeEingabe("3 Äpfel").Einheit, "Äpfel");
    EXPECT_EQ(ZerlegeEingabe("25%%").Status, -1);
    EXPECT_EQ(ZerlegeEingabe("12 µg").Einheit, "µg");
}

TEST(Bewertung, AnyInputSetsAVerdict)
{
    // Huge digit strings exceed the range of a double, and 0/0 has no value. The test asks only
    // that a verdict is set, not which one.
    const TErwarteteLoesung erwartet{25, "%", "25\\:\\text{%}", true};
    std::string lang(100000, '9');
    const std::string eingaben[] = {lang,
                                    lang + "/" + lang,
                                    "0/0",
                                    std::string("\0\0", 2),
                                    "9/" + lang,
                                    std::string(5000, '/'),
                                    "1" + std::string(400, '0') + " %"};
    for (const auto& e : eingaben)
        EXPECT_NE(Bewerte(erwartet, "", e).Bewertung, LsgNochNichtBewertet);
}

TEST(Bewertung, InputLosesBlanksAndControlCharactersAtItsEdgesOnly)
{
    // Blanks inside the text survive, even wide ones such as U+2003, while the same kinds are cut
    // at the edges.
    const std::pair<std::string, std::string> faelle[] = {
        {" 25 %", "25 %"},
        {"\t25 %\r\n", "25 %"},
        {"\u00a025\u2003%\u3000", "25\u2003%"},
        {"\u0001\u007f25\u0085", "25"},
        {"2 5", "2 5"},
        {"   ", ""},
        {"", ""},
        // Bytes that are no UTF-8 stay as they are.
        {" \xff 5 ", "\xff 5"},
        {"5 \xe2\x80", "5 \xe2\x80"},
    };
    for (const auto& [eingabe, erwartet] : faelle)
        EXPECT_EQ(EingabeOhneRand(eingabe), erwartet) << "'" << eingabe << "'";
}

// Every character of the Basic Multilingual Plane is cut at either edge
// exactly when the trainer's input field (Qt) calls it a blank or a control
// character, whatever its UTF-8 length.
TEST(Bewertung, InputEdgesAreCutLikeQtReadsThem)
{
    int abweichungen = 0;
    // The counter is wider than 16 bits; a char16_t would wrap at 0xFFFF and the loop would never
    // end. Surrogates are skipped because they have no valid UTF-8 form.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const bool rand = QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
        std::string zeichen;
        AppendUtf8(zeichen, c);
        const std::string vorn = zeichen + "5 %", hinten = "5 %" + zeichen;
        // The doubled character shows that trimming goes on past the first blank and can leave
        // nothing.
        const bool ok = EingabeOhneRand(vorn) == (rand ? "5 %" : vorn)
                        && EingabeOhneRand(hinten) == (rand ? "5 %" : hinten)
                        && EingabeOhneRand(zeichen + zeichen) == (rand ? "" : zeichen + zeichen);
        // Each deviation is counted, but only the first five are printed.
        if (!ok && ++abweichungen <= 5) {
            char hex[8];
            // to_chars writes no terminating zero, so the returned end pointer bounds the text.
            const auto ende = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned>(c), 16).ptr;
            ADD_FAILURE() << "U+" << std::string_view(hex, static_cast<std::size_t>(ende - hex));
        }
    }
    EXPECT_EQ(abweichungen, 0);
    // Beyond the plane, nothing is blank.
    EXPECT_EQ(EingabeOhneRand("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
    // An overlong space and an encoded surrogate are bad bytes, no blanks.
    EXPECT_EQ(EingabeOhneRand("\xC0\xA0"
                              "5"),
              "\xC0\xA0"
              "5");
    // E0 80 A0 is a three-byte overlong form, and ED A0 80 would encode the surrogate U+D800.
    // These literals need no split, since no hex digit follows the last escape.
    EXPECT_EQ(EingabeOhneRand("5\xE0\x80\xA0"), "5\xE0\x80\xA0");
    EXPECT_EQ(EingabeOhneRand("5\xED\xA0\x80"), "5\xED\xA0\x80");
    // A stray continuation byte after a blank keeps the blank.
    EXPECT_EQ(EingabeOhneRand("5 \x80"), "5 \x80");
}
