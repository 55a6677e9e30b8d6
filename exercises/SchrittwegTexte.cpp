// The tip and the solution path that the percentage value (W) and the base
// value (G) share: from the given value through one part to the value sought.
// What differs between the two families, each fills in as the parts of its
// own table: the given value and its name (gegeben, gegeben_name), the name
// of the value sought (gesucht_name), the number the first step divides by
// (teiler) and the second multiplies by (faktor), the colour of the step that
// carries the rate's fraction (farbe_bruch) and the sentences named
// einschritt_…, bruch_… and dezimal_…. Each line of source is a line of the
// text.

#include "exercises/ProzentTexte.h"

namespace quotaro {
namespace {

constexpr TTextteil teile[] = {
    {"dies_liefert", {R"(\text{Dies liefert den gesuchten }{<farbe_gesucht>\text{<gesucht_name>}})"}},
};

} // namespace

constexpr std::span<const TTextteil> Schrittwegteile = teile;

constexpr std::array<TSchrittweg, 3> Schrittwege = {{
    // One step: with the numerator 1 below 100 % or the denominator 1 above.
    {
        .Aenderung =
            {R"(\text{<Aendern>}<aufum>\text{ bedeutet }{<farbe_erster_schritt>\text{auf }<prozentsatz>}\text{.}\\[1.1em])"},
        .Umwandlung = {""},
        .Weg =
            {
                .Tipp =
                    {R"(<die_gegeben>\\[2.1em])"
                     R"(<einschritt_rechne>,}\\[1.1em])"
                     R"(<einschritt_zeilenanfang>\text{indem du den <gegeben_name>}{<farbe_erster_schritt><einschritt_anweisung>}\text{.}\\[1.7em])"
                     R"(<zeilenstrut><dies_liefert>\text{.}<einschritt_tipp_ende>)"},
                .Loesungsweg =
                    {R"(<die_gegeben>\\[2.1em])"
                     R"(<einschritt_rechne>.}\\[1.1em])"
                     R"(<einschritt_zeilenanfang><dies_liefert>\text{:}\\[1.7em])"
                     R"(<zeilenstrut>\qquad\qquad{<farbe_gegeben><gegeben>}{<farbe_erster_schritt><einschritt_rechnung>}<gleich>{<farbe_gesucht><loesung>})"},
            },
    },
    // The fraction: thirds, seven and nine eighths, seven quarters.
    {
        .Aenderung =
            {R"(\text{Verringern um }\tfrac{<nenner_minus_zaehler>}{<nenner>}\text{ bedeutet }{<farbe_bruch>\text{auf }\tfrac{<zaehler>}{<nenner>}}\text{.})",
             R"(\text{Erhöhen um }\tfrac{<zaehler_minus_nenner>}{<nenner>}\text{ heißt }{<farbe_bruch>\text{auf }\tfrac{<zaehler>}{<nenner>}}\;{<grau>\left(=1\tfrac{<zaehler_minus_nenner>}{<nenner>}\right)}\text{.})"},
        .Umwandlung =
            {R"(\text{Wandle }<prozentsatz>\text{ in den Bruch }{<farbe_bruch>\tfrac{<zaehler>}{<nenner>}}\text{ um.})"},
        .Weg =
            {
                .Tipp =
                    {R"(\\[2.1em]<die_gegeben>\\[1.9em])"
                     R"(<bruch_zuerst>,}\\[1.1em])"
                     R"(<zeilenstrut>\text{indem du den <gegeben_name>}{<farbe_erster_schritt>\text{ durch }<teiler>\text{ teilst}}\text{.}\\[1.9em])"
                     R"(<zeilenstrut>\text{Nun kannst du }{<farbe_zweiter_schritt>\text{mit }<faktor>\text{ multiplizieren}}\text{,}\\[1.1em])"
                     R"(<zeilenstrut>\text{um von }{<farbe_zweiter_schritt>\tfrac{1}{<nenner>}\text{ auf }<bruch_bis>}\text{ hochzurechnen.}\\[1.7em])"
                     R"(<zeilenstrut><dies_liefert>\text{.})"},
                .Loesungsweg =
                    {R"(\\[2.1em]<die_gegeben>\\[1.1em])"
                     R"(<bruch_zuerst>:}\\[1.7em])"
                     R"(<bruch_strut>\qquad\qquad{<farbe_gegeben><gegeben>}{<farbe_erster_schritt><geteilt><teiler>}<gleich>{<farbe_zwischenwert><ein_teil>}\\[2.1em])"
                     R"(<bruch_strut>\text{Rechne <bruch_nun> von }{<farbe_zweiter_schritt>\tfrac{1}{<nenner>}\text{ auf }<bruch_bis>}\text{ hoch.}\\[1.1em])"
                     R"(<bruch_strut><dies_liefert>\text{:}\\[1.7em])"
                     R"(<zeilenstrut>\qquad\qquad{<farbe_zwischenwert><ein_teil>}{<farbe_zweiter_schritt><mal><faktor>}<gleich>{<farbe_gesucht><loesung>})"},
            },
    },
    // The decimal method: down to the percent of one part, up to the rate.
    {
        .Aenderung =
            {R"(\text{<Aendern>}<aufum>\text{ bedeutet }{<farbe_bruch>\text{auf }<prozentsatz>}\text{.}\\[2.1em])"},
        .Umwandlung = {""},
        .Weg =
            {
                .Tipp =
                    {R"(<die_gegeben>\\[2.1em])"
                     R"(\text{Rechne erst von }{<farbe_erster_schritt><dezimal_von>\text{ auf }<ein_teil_prozent>}\text{ herunter,}\\[1.1em])"
                     R"(<zeilenstrut>\text{indem du den <gegeben_name>}{<farbe_erster_schritt>\text{ durch }<teiler>\text{ teilst}}\text{.}\\[1.7em])"
                     R"(<zeilenstrut>\text{Nun kannst du }{<farbe_zweiter_schritt>\text{mit }<faktor>\text{ multiplizieren}}\text{,}\\[1.1em])"
                     R"(<zeilenstrut>\text{um von }{<farbe_zweiter_schritt><ein_teil_prozent>\text{ auf }<dezimal_bis>}\text{ hochzurechnen.}\\[1.7em])"
                     R"(<zeilenstrut><dies_liefert>\text{.})"},
                .Loesungsweg =
                    {R"(<die_gegeben>\\[1.1em])"
                     R"(\text{Rechne erst von }{<farbe_erster_schritt><dezimal_von>\text{ auf }<ein_teil_prozent>}\text{ herunter:}\\[1.7em])"
                     R"(<zeilenstrut>\qquad\qquad{<farbe_gegeben><gegeben>}{<farbe_erster_schritt><geteilt><teiler>}<gleich>{<farbe_zwischenwert><ein_teil>}\\[2.1em])"
                     R"(<zeilenstrut>\text{Rechne nun von }{<farbe_zweiter_schritt><ein_teil_prozent>\text{ auf }<dezimal_bis>}\text{ hoch.}\\[1.1em])"
                     R"(<zeilenstrut><dies_liefert>\text{:}\\[1.7em])"
                     R"(<zeilenstrut>\qquad\qquad{<farbe_zwischenwert><ein_teil>}{<farbe_zweiter_schritt><mal><faktor>}<gleich>{<farbe_gesucht><loesung>})"},
            },
    },
}};

} // namespace quotaro
