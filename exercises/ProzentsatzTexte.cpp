// The texts of the rate (P): given the base value and the percentage value.

#include "exercises/ProzentTexte.h"

namespace quotaro {
namespace {

// The position is the template number, so inserting or moving a line changes what a stored number
// means. The list has two blocks that the tip relies on: templates 1 to 9 contain "von" directly
// before the base value, which AnfangSchlicht quotes as the clue, and 10 to 15 say "davon", which
// AnfangDavon explains. A new template belongs in the block whose wording it shares, and DavonAb
// must follow the start of the second. The requests use the verb slot without "Bilde", which would
// not fit before "wie viel Prozent".
constexpr TProzentvorlage schlicht[] = {
    {R"(\text{Wie viel Prozent sind }<prozentwert>\text{ von }<grundwert>\text{?})"},
    {R"(\text{Wie viel Prozent von }<grundwert>\text{ sind }<prozentwert>\text{?})"},
    {R"(<prozentwert>\text{ von }<grundwert>\text{ sind wie viel Prozent?})"},
    {R"(<prozentwert>\text{ sind von }<grundwert>\text{ wie viel Prozent?})"},
    {R"(<prozentwert>\text{ sind wie viel Prozent von }<grundwert>\text{?})"},
    {R"(\text{Von }<grundwert>\text{ sind }<prozentwert>\text{ wie viel Prozent?})"},
    {R"(\text{<rechenverb_ohne_bilde>, wie viel Prozent }<prozentwert>\text{ von }<grundwert>\text{ sind.})"},
    {R"(\text{Wie groß ist der Anteil in Prozent: }<prozentwert>\text{ von }<grundwert>\text{?})"},
    {R"(\text{<rechenverb_ohne_bilde> den Anteil in Prozent: }<prozentwert>\text{ von }<grundwert>\text{.})"},
    {R"(\text{Gegeben <ist_sind_g> }<grundwert>\text{. Wie viel Prozent davon sind }<prozentwert>\text{?})"},
    {R"(\text{Gegeben ist <der_nominativ> }<grundwert>\text{. Wie viel Prozent davon sind }<prozentwert>\text{?})"},
    {R"(\text{<Ein_nominativ> beträgt }<grundwert>\text{. Wie viel Prozent davon sind }<prozentwert>\text{?})"},
    {R"(\text{Gegeben <ist_sind_g> }<grundwert>\text{. <rechenverb_ohne_bilde>, wie viel Prozent davon }<prozentwert>\text{ sind!})"},
    {R"(\text{Gegeben ist <der_nominativ> }<grundwert>\text{. <rechenverb_ohne_bilde>, wie viel Prozent davon }<prozentwert>\text{ sind!})"},
    {R"(\text{<Ein_nominativ> beträgt }<grundwert>\text{. <rechenverb_ohne_bilde>, wie viel Prozent davon }<prozentwert>\text{ sind!})"},
};

// One wording serves both sides of 100 %, because <infinitiv> chooses between reducing and
// increasing verbs by the exercise's kind. The verbs for the quantities follow the subject of
// their sentence: <wird_werden> looks at the base value and <entsteht_entstehen> at the percentage
// value, so a base value of 1 gives "wird" and one of 20 gives "werden". Swapping the two
// quantities in a sentence means changing the verb slot too. These templates have their own
// numbering from 1, and a tip for them starts with AnfangGeaendert, whatever the number.
constexpr TProzentvorlage geaendert[] = {
    {R"(\text{<Aufum> wie viel Prozent muss man }<grundwert>\text{ <infinitiv>, <damit> man }<prozentwert>\text{ erhält?})"},
    {R"(\text{<Rechenverb_ohne_bilde>, <aufum> wie viel Prozent man }<grundwert>\text{ <infinitiv> muss, <damit> man }<prozentwert>\text{ erhält.})"},
    {R"(<grundwert>\text{ muss man <aufum> wie viel Prozent <infinitiv>, <damit> man }<prozentwert>\text{ erhält?})"},
    {R"(\text{Damit man }<prozentwert>\text{ erhält, muss man }<grundwert>\text{ <aufum> wie viel Prozent <infinitiv>?})"},
    {R"(<grundwert>\text{ <wird_werden> zu }<prozentwert>\text{ durch <Infinitiv> <aufum> wie viel Prozent?})"},
    {R"(\text{Durch <Infinitiv> <aufum> wie viel Prozent erhält man }<prozentwert>\text{ aus }<grundwert>\text{?})"},
    {R"(<prozentwert>\text{ <entsteht_entstehen> aus }<grundwert>\text{ durch <Infinitiv> <aufum> wie viel Prozent?})"},
};

// The given value the path starts from is the base value; the first step
// takes the percentage value.
constexpr TTextteil teile[] = {
    {"gegeben", {"<grundwert>"}},
    {"gegeben_name", {"Grundwert"}},
    {"teilen",
     {R"(\text{Teile den }{<farbe_erster_schritt>\text{Prozentwert}}\text{ durch den }{<farbe_gegeben>\text{Grundwert}}\text{.}\\[1.1em])"}},
    {"quotient", {R"(\frac{<farbe_erster_schritt><prozentwert>}{<farbe_gegeben><grundwert>})"}},
    {"fragebruch", {R"(\frac{\quad?\quad}{\quad?\quad})"}},
    {"zehner_kuerzen",
     {R"(\text{Streiche die Einheiten, }{<farbe_zwischenwert>\text{kürze mit }}{<farbe_zwischenwert><zehnerfaktor>}{<farbe_zweiter_schritt>\text{ und }<kuerzfaktor>}\text{:}\\[2em])"
      R"(\qquad<quotient>)"}},
    {"kuerzen",
     {R"(\text{Streiche die Einheiten weg und }{<farbe_zwischenwert>\text{kürze mit }}{<farbe_zwischenwert><kuerzfaktor>}\text{:}\\[2em])"
      R"(\qquad\qquad<quotient>)"}},
    {"unter_ueber", {"unter", "über"}},
};

} // namespace

// The order of the three lists matters: the first two have the same type, so exchanging them would
// compile and give plain exercises the wording of a change. The spans own nothing and refer to the
// arrays above, which live as long as the program. ProzentAufgabenstellung takes the upper limit
// for template numbers from the length of these lists, so a new line is accepted without changing
// a count there.
constexpr TFamilienvorlagen Prozentsatzvorlagen{schlicht, geaendert, teile};

// Kuerzungsweg joins one beginning, one reduction and one ending, so beginnings finish with a line
// break and endings start with one. Tips show question marks where the path shows numbers: with W1
// 15, G1 60 and Kuerzfaktor 15 the path gives 15/60 and then 1/4. Neighbouring string literals
// merge into one text; only a comma starts the wording above 100 %, as in the path of
// EndeAenderung, and losing it would print both wordings in a row. The initialisers must keep the
// order of the struct's fields.
constexpr TKuerzweg Kuerzweg{
    .AnfangGeaendert = {R"(<die_gegeben>\\[2.1em])"
                        R"(<teilen>)"},
    .AnfangDavon =
        {R"(\text{Das Wort "}{<farbe_gegeben>\text{davon}}\text{" bezieht sich auf den}\\[1.1em])"
         R"(\text{Satz vorher: Der }{<farbe_gegeben>\text{Grundwert}}\text{ lautet }{<farbe_gegeben><grundwert>}\text{.}\\[2.1em])"
         R"(<teilen>)"},
    .AnfangSchlicht =
        {R"(\text{Den }{<farbe_gegeben>\text{Grundwert}}\text{ erkennst du an "}{<farbe_gegeben>\text{von }<grundwert>}\text{".}\\[2.1em])"
         R"(<teilen>)"},
    .Ungekuerzt =
        {
            .Tipp = {R"(\text{Streiche die }{<farbe_zwischenwert>\text{Einheiten weg}}\text{:}\\[2em])"
                     R"(<bruchstrut>\qquad\qquad<quotient><gleich>{<farbe_zwischenwert>\frac{<w>}{<g>}})"},
            .Loesungsweg =
                {R"(\text{Streiche die }{<farbe_zwischenwert>\text{Einheiten weg}}\text{ und wandle um:}\\[2em])"
                 R"(<bruchstrut>\qquad\qquad<quotient><gleich>{<farbe_zwischenwert>\frac{<w>}{<g>}}<gleich><dezimal>)"},
        },
    .ZehnerUndFaktor =
        {
            .Tipp =
                {R"(<zehner_kuerzen><gleich>{<farbe_zwischenwert><fragebruch>}<gleich>{<farbe_zweiter_schritt><fragebruch>})"},
            .Loesungsweg =
                {R"(<zehner_kuerzen><gleich>{<farbe_zwischenwert>\frac{<w1>}{<g1>}}<gleich>{<farbe_zweiter_schritt>\frac{<w1_gekuerzt>}{<g1_gekuerzt>}}<gleich><dezimal>)"},
        },
    .Faktor =
        {
            .Tipp = {R"(<kuerzen><gleich>{<farbe_zwischenwert><fragebruch>})"},
            .Loesungsweg =
                {R"(<kuerzen><gleich>{<farbe_zwischenwert>\frac{<w_gekuerzt>}{<g_gekuerzt>}}<gleich><dezimal>)"},
        },
    .EndeAenderung =
        {
            .Tipp =
                {R"(\\[2.6em]\text{Wandle diesen Bruch in einen Prozentsatz um}\\[1.1em])"
                 R"(\text{und gib an, }{<farbe_gesucht>\text{um wie viel }\%}\text{ er <unter_ueber> }100\:\%\text{ liegt.})"},
            .Loesungsweg =
                {R"(\\[2.6em]\text{Der zugehörige Prozentsatz lautet }<prozentsatz>\text{.}\\[1.1em])"
                 R"(\text{Also liegt eine }{<farbe_gesucht>\text{Verringerung um }<aenderung>}\text{ vor.}<eingabehinweis>)",
                 R"(\\[2.6em]\text{Der zugehörige Prozentsatz lautet }<prozentsatz>\text{.}\\[1.1em])"
                 R"(\text{Es liegt also eine }{<farbe_gesucht>\text{Erhöhung um }<aenderung>}\text{ vor.}<eingabehinweis>)"},
        },
    .Ende =
        {
            .Tipp =
                {R"(\\[2.6em]\text{Schreibe diesen Bruch nun als }{<farbe_gesucht>\text{Prozentsatz}}\text{.}<zeilenstrut>)"},
            .Loesungsweg =
                {R"(\\[2.6em]\text{Der gesuchte }{<farbe_gesucht>\text{Prozentsatz}}\text{ lautet also }{<farbe_gesucht><prozentsatz>}\text{.}<zeilenstrut><eingabehinweis>)"},
        },
    .DavonAb = 10,
};

} // namespace quotaro
