// The texts of the base value (G): given the percentage value and the rate.

#include "exercises/ProzentTexte.h"

namespace quotaro {
namespace {

// Wordings in which the given value is a plain share of the base value: if 30 kg are 25 %, the
// base value is 120 kg. Raw strings keep the TeX backslashes as written, and angle brackets mark
// the slots to be filled. Blanks beside a number stand inside \text because math mode drops them.
// There are 13 entries, and VorlagenringG in ProzentPools.cpp is filled with 1 to 13, so a change
// in their number concerns both places.
constexpr TProzentvorlage schlicht[] = {
    {R"(\text{<rechenverb_ohne_bilde> für }<prozentwert>\text{, von <welchem_dativ> dies }<prozentsatz>\text{ <ist_sind_p>.})"},
    {R"(\text{<rechenverb_ohne_bilde> für <den_akkusativ> }<prozentwert>\text{, wovon dies }<prozentsatz>\text{ <ist_sind_p>.})"},
    {R"(\text{Gegeben <ist_sind_w> }<prozentwert>\text{. Von <welchem_dativ> <ist_sind_p> dies }<prozentsatz>\text{?})"},
    {R"(\text{Gegeben <ist_sind_w> }<prozentwert>\text{. <rechenverb_ohne_bilde>, wovon dies }<prozentsatz>\text{ <ist_sind_p>.})"},
    {R"(\text{Gegeben ist <der_nominativ> }<prozentwert>\text{. Wovon <ist_sind_p> dies }<prozentsatz>\text{?})"},
    {R"(\text{Gegeben ist <der_nominativ> }<prozentwert>\text{. <rechenverb_ohne_bilde>, wovon dies }<prozentsatz>\text{ <ist_sind_p>.})"},
    {R"(\text{<Ein_nominativ> beträgt }<prozentwert>\text{. Wovon <ist_sind_p> dies }<prozentsatz>\text{?})"},
    {R"(\text{<Ein_nominativ> beträgt }<prozentwert>\text{. <rechenverb_ohne_bilde>, wovon dies }<prozentsatz>\text{ <ist_sind_p>.})"},
    {R"(<prozentwert>\text{ <ist_sind_p> }<prozentsatz>\text{ wovon?})"},
    {R"(<prozentwert>\text{ <ist_sind_p> }<prozentsatz>\text{ von <welchem_dativ>?})"},
    {R"(<prozentwert>\text{ <ist_sind_p> }<prozentsatz>\text{ <eines_genitiv>. Berechne <diesen_akkusativ>.})"},
    {R"(<prozentsatz>\text{ wovon <ist_sind_p> }<prozentwert>\text{?})"},
    {R"(<prozentsatz>\text{ von <welchem_dativ> <ist_sind_p> }<prozentwert>\text{?})"},
};

// Wordings in which the base value was first changed and the result is given: if 80 g remain after
// a decrease by 20 %, it was 100 g. Where an entry has two strings, the first speaks of what is
// "übrig", which makes sense only after a decrease, and the second also suits an increase. The
// slot aufum follows a word without a blank, so its filling has to bring the gap. A pair counts as
// one entry, which makes 8, the range of VorlagenringGau.
constexpr TProzentvorlage geaendert[] = {
    {R"(\text{<Ein_nominativ> wird}<aufum>\text{ <partizip> und beträgt danach }<prozentwert>\text{. Wie groß war <er> <zuvor>?})"},
    {R"(\text{Nach dem <Infinitiv>}<aufum>\text{ <ist_sind_w> von <einem_dativ> }<prozentwert>\text{ übrig. Wie groß war <er> <zuvor>?})",
     R"(\text{Nach dem <Infinitiv>}<aufum>\text{ beträgt <ein_nominativ> }<prozentwert>\text{. Wie groß war <er> <zuvor>?})"},
    {R"(\text{<Ein_nominativ> beträgt }<prozentwert>\text{, nachdem <er>}<aufum>\text{ <partizip> wurde. Wie groß war <er> <zuvor>?})"},
    {R"(\text{<Welchen_akkusativ> muss man}<aufum>\text{ <infinitiv>, <damit> man }<prozentwert>\text{ erhält?})"},
    {R"(\text{Was muss man}<aufum>\text{ <infinitiv>, <damit> man }<prozentwert>\text{ erhält?})"},
    {R"(\text{<Rechenverb_ohne_bilde>, <welchen_akkusativ> man}<aufum>\text{ <infinitiv> muss, <damit> man }<prozentwert>\text{ erhält.})"},
    {R"(\text{Von <welchem_dativ> <ist_sind_w> }<prozentwert>\text{ übrig, nachdem man <ihn>}<aufum>\text{ <partizip> hat?})",
     R"(\text{<Welcher_nominativ> wird zu }<prozentwert>\text{, nachdem man <ihn>}<aufum>\text{ <partizip> hat?})"},
    {R"(\text{Wovon <ist_sind_w> }<prozentwert>\text{ übrig, nachdem man es}<aufum>\text{ <partizip> hat?})",
     R"(\text{Was wird zu }<prozentwert>\text{, nachdem man es}<aufum>\text{ <partizip> hat?})"},
};

// What G fills into the path in steps (SchrittwegTexte.cpp): it divides the
// percentage value by the numerator and multiplies by the denominator.
constexpr TTextteil teile[] = {
    {"gegeben", {"<prozentwert>"}},
    {"gegeben_name", {"Prozentwert"}},
    {"gesucht_name", {"Grundwert"}},
    {"teiler", {"<zaehler>"}},
    {"faktor", {"<nenner>"}},
    {"farbe_bruch", {"<farbe_erster_schritt>"}},
    {"einschritt_rechne",
     {R"(\text{Rechne direkt von }{<farbe_erster_schritt><prozentsatz>\text{ auf }100\:\%}\text{ hoch)",
      R"(\text{Rechne von }{<farbe_erster_schritt><prozentsatz>\text{ auf }100\:\%}\text{ herunter)"}},
    {"einschritt_rechnung", {"<mal><nenner>", "<geteilt><zaehler>"}},
    {"einschritt_anweisung", {R"(\text{ mal }<nenner>\text{ nimmst})", R"(\text{ durch }<zaehler>\text{ teilst})"}},
    {"einschritt_zeilenanfang", {""}},
    {"einschritt_tipp_ende", {"<zeilenstrut>"}},
    {"bruch_zuerst",
     {R"(\text{Rechne zuerst von }{<farbe_erster_schritt>\tfrac{<zaehler>}{<nenner>}\text{ auf }\tfrac{1}{<nenner>}}\text{ herunter)"}},
    {"bruch_nun", {"nun"}},
    {"bruch_bis", {R"(100\:\%)"}},
    // Below 100 % the path goes without the struts of its first three lines.
    {"bruch_strut", {"", "<zeilenstrut>"}},
    {"dezimal_von", {"<prozentsatz>"}},
    {"dezimal_bis", {R"(100\:\%)"}},
};

} // namespace

// The order matters: the first two lists have the same element type, so a swap could pass the
// compiler unnoticed. Where a part has two strings, the first is for a rate below 100 % and the
// second for one above. At 25 %, or 1/4, a value of 20 is multiplied by 4 and gives 80; at 200 %,
// or 2/1, a value of 60 is divided by 2 and gives 30. A fraction such as 3/4 needs both steps: 60
// / 3 = 20 for one quarter, then 20 * 4 = 80.
constexpr TFamilienvorlagen Grundwertvorlagen{schlicht, geaendert, teile};

} // namespace quotaro
