// The texts of the percentage value (W): given the base value and the rate.

#include "exercises/ProzentTexte.h"

namespace quotaro {
namespace {

// The position is the template number, starting at 1, so reordering changes which text an exercise
// gets. The verb slots agree with different quantities: <ist_sind_p> with the rate that is asked
// for, <ist_sind_g> with the base value that is given. Unlike in P, the "davon" templates need no
// fixed place, since Schrittweg does not look at the wording of the problem.
constexpr TProzentvorlage schlicht[] = {
    {R"(\text{<rechenverb> }<prozentsatz>\text{ von }<grundwert>\text{.})"},
    {R"(\text{Wie viel <ist_sind_p> }<prozentsatz>\text{ von }<grundwert>\text{?})"},
    {R"(\text{<rechenverb> }<prozentsatz>\text{ <des_genitiv> }<grundwert>\text{.})"},
    {R"(\text{Wie viel <ist_sind_p> }<prozentsatz>\text{ <des_genitiv> }<grundwert>\text{?})"},
    {R"(\text{<rechenverb> von }<grundwert>\text{ den Anteil }<prozentsatz>\text{.})"},
    {R"(\text{<rechenverb> von <dem_dativ> }<grundwert>\text{ den Anteil }<prozentsatz>\text{.})"},
    {R"(\text{Gegeben <ist_sind_g> }<grundwert>\text{. <rechenverb> }<prozentsatz>\text{ davon.})"},
    {R"(\text{Gegeben <ist_sind_g> }<grundwert>\text{. Wie viel <ist_sind_p> }<prozentsatz>\text{ davon?})"},
    {R"(\text{Gegeben ist <der_nominativ> }<grundwert>\text{. <rechenverb> }<prozentsatz>\text{ davon.})"},
    {R"(\text{Gegeben ist <der_nominativ> }<grundwert>\text{. Wie viel <ist_sind_p> }<prozentsatz>\text{ davon?})"},
    {R"(\text{<Ein_nominativ> beträgt }<grundwert>\text{. <rechenverb> }<prozentsatz>\text{ davon.})"},
    {R"(\text{<Ein_nominativ> beträgt }<grundwert>\text{. Wie viel <ist_sind_p> }<prozentsatz>\text{ davon?})"},
};

// No other slot in these templates names the rate, so <aufum> has to bring it along. It stands
// outside \text{}, whereas the templates of P put it inside. The pronouns <er> and <ihn> take
// their gender from the same quantity as the noun slots, so they agree only while the sentence
// before them names that noun.
constexpr TProzentvorlage geaendert[] = {
    {R"(\text{<imperativ> }<grundwert><aufum>\text{.})"},
    {R"(\text{<imperativ> <den_akkusativ> }<grundwert><aufum>\text{.})"},
    {R"(\text{Gegeben ist <der_nominativ> }<grundwert>\text{. <imperativ> <ihn>}<aufum>\text{.})"},
    {R"(\text{Gegeben <ist_sind_g> }<grundwert>\text{. <imperativ> <den_akkusativ>}<aufum>\text{.})"},
    {R"(\text{<Ein_nominativ> beträgt }<grundwert>\text{. <imperativ> <ihn>}<aufum>\text{.})"},
    {R"(\text{<Ein_nominativ> beträgt }<grundwert>\text{ und wird}<aufum>\text{ <partizip>. Wie groß ist <er> <danach>?})"},
    {R"(\text{<Der_nominativ> }<grundwert>\text{ wird}<aufum>\text{ <partizip>. Wie groß ist <er> <danach>?})"},
    {R"(\text{Vor dem <Infinitiv>}<aufum>\text{ beträgt <ein_nominativ> }<grundwert>\text{. Wie groß ist <er> <danach>?})"},
};

// What W fills into the path in steps (SchrittwegTexte.cpp): it divides the
// base value by the denominator and multiplies by the numerator.
constexpr TTextteil teile[] = {
    {"gegeben", {"<grundwert>"}},
    {"gegeben_name", {"Grundwert"}},
    {"gesucht_name", {"Prozentwert"}},
    {"teiler", {"<nenner>"}},
    {"faktor", {"<zaehler>"}},
    {"farbe_bruch", {"<farbe_zweiter_schritt>"}},
    {"einschritt_rechne",
     {R"(\text{Rechne von }{<farbe_erster_schritt>100\:\%\text{ auf }<prozentsatz>}\text{ herunter)",
      R"(\text{Rechne von }{<farbe_erster_schritt>100\:\%\text{ auf }<prozentsatz>}\text{ hoch)"}},
    {"einschritt_rechnung", {"<geteilt><nenner>", "<mal><zaehler>"}},
    {"einschritt_anweisung", {R"(\text{ durch }<nenner>\text{ teilst})", R"(\text{ mal }<zaehler>\text{ nimmst})"}},
    // Below 100 % the line after the first of tip and path begins with a strut.
    {"einschritt_zeilenanfang", {"<zeilenstrut>", ""}},
    {"einschritt_tipp_ende", {""}},
    {"bruch_zuerst", {R"(\text{Berechne zuerst }{<farbe_erster_schritt>\tfrac{1}{<nenner>}}\text{ des Grundwerts)"}},
    {"bruch_nun", {"nun noch"}},
    {"bruch_bis", {R"(\tfrac{<zaehler>}{<nenner>})"}},
    {"bruch_strut", {"<zeilenstrut>"}},
    {"dezimal_von", {R"(100\:\%)"}},
    {"dezimal_bis", {"<prozentsatz>"}},
};

} // namespace

// The one-step parts use only one half of the fraction: below 100 % they divide by the
// denominator, above they multiply by the numerator. That fits 1/4 (divide by 4) or 3/1 (times 3),
// but for 3/4 it would lose the 3. The path by the fraction uses both: 3/4 of 20 goes over 20 / 4
// = 5 to 5 * 3 = 15.
constexpr TFamilienvorlagen Prozentwertvorlagen{schlicht, geaendert, teile};

} // namespace quotaro
