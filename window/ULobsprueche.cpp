/*
 * Holds the fixed table of German words of praise as constant data, with no code of its own. An
 * entry is reached by its index, from 0 up to one below AnzahlLobsprueche. The views point at
 * string literals, which live as long as the program, so an entry can be kept or passed on without
 * copying its text.
 */
#include "ULobsprueche.h"

namespace quotaro {

// The array's length comes from AnzahlLobsprueche, not from the list, so both have to change
// together. The list has 241 entries, the last at index 240. With a smaller constant the code does
// not compile; with a larger one it does, and the surplus entries are empty views that would show
// as blank praise. The numbers between the rows give the index of the entry that follows: four
// rows of five make a block of 20, so "Edel!" has index 60. The order is only roughly alphabetical
// ("Korrekt!" comes after "Krassomat!"), so a binary search could miss entries.
const std::array<std::string_view, AnzahlLobsprueche> Lobsprueche = {
    // 0
    "Abgefahren!", "Absolut irre!", "Absoluter Wahnsinn!", "Affengeil!", "Allererste Sahne!",
    "Allerliebst!", "Angenehm!", "Anständig!", "Applaus!", "Astrein!",
    "Atemberaubend!", "Aufsehenerregend!", "Außergewöhnlich!", "Außerordentlich!", "Ausgezeichnet!",
    "Beeindruckend!", "Begabt!", "Begnadet!", "Beispielhaft!", "Bemerkenswert!",
    // 20
    "Beneidenswert!", "Berauschend!", "Bestens!", "Bestechend!", "Bezaubernd!",
    "Bombastisch!", "Bombe!", "Bombig!", "Boom Shaka Laka!", "Bravo!",
    "Bravissimo!", "Brillant!", "Cool!", "Cremig!", "Das fetzt!",
    "Das ist korrekt!", "Das ist richtig!", "Das ist wahr!", "Das rockt!", "Das stimmt!",
    // 40
    "Der Hammer!", "Doll!", "Dufte!", "Du bist ein Ass!", "Du bist ein Champion!",
    "Du bist ein Checker!", "Du bist ein Denker!", "Du bist ein Experte!", "Du bist ein Genie!", "Du bist ein Guru!",
    "Du bist eine Leuchte!", "Du bist eine Kanone!", "Du bist ein Könner!", "Du bist ein Meister!", "Du bist ein Profi!",
    "Du bist ein Talent!", "Du bist ein Wunderkind!", "Du hast es voll drauf!", "Du hast Köpfchen!", "Durchdacht!",
    // 60
    "Edel!", "Eindrucksvoll!", "Einmalig!", "Einwandfrei!", "Einzigartig!",
    "Elegant!", "Elektrisierend!", "Endgeil!", "Enorm!", "Entspannt!",
    "Entzückend!", "Erfreulich!", "Erleuchtet!", "Erste Sahne!", "Erstklassig!",
    "Erstrangig!", "Exklusiv!", "Exquisit!", "Extraordinär!", "Exzellent!",
    // 80
    "Fabelhaft!", "Fähig!", "Famos!", "Fantastisch!", "Faszinierend!",
    "Feenhaft!", "Fein!", "Festlich!", "Fett!", "Fetzt!",
    "Formidabel!", "Fulminant!", "Galaktisch!", "Ganz große Klasse!", "Ganz großes Kino!",
    "Gecheckt!", "Gediegen!", "Geil!", "Geilomat!", "Genau!",
    // 100
    "Genial!", "Geschickt!", "Gewaltig!", "Gigantisch!", "Glänzend!",
    "Glanzvoll!", "Glorreich!", "Göttlich!", "Grandios!", "Groovy!",
    "Großartig!", "Große Klasse!", "Gut!", "Gut gemacht!", "Hammer!",
    "Hammerhart!", "Hammermäßig!", "Heftig!", "Heiß!", "Herausragend!",
    // 120
    "Herrlich!", "Hervorragend!", "Herzerfrischend!", "Himmelsgleich!", "Himmlisch!",
    "Hinreißend!", "Hochklassig!", "Hundertprozentig!", "Hurra!", "Ideal!",
    "Imponierend!", "Imposant!", "Inspirierend!", "Irre!", "Ja!",
    "Jawohl!", "Klar!", "Klasse!", "Klug!", "Knorke!",
    // 140
    "Königlich!", "Krass!", "Krassomat!", "Korrekt!", "Lässig!",
    "Lob!", "Lobenswert!", "Locker!", "Magisch!", "Märchenhaft!",
    "Mega!", "Megacool!", "Meisterhaft!", "Meisterlich!", "Monumental!",
    "Mustergültig!", "Musterhaft!", "Nice!", "Oberaffengeil!", "Obercool!",
    // 160
    "Ohnegleichen!", "Ordentlich!", "Perfekt!", "Pfundig!", "Phänomenal!",
    "Picobello!", "Prächtig!", "Prachtvoll!", "Prickelnd!", "Prima!",
    "Qualifiziert!", "Reizend!", "Respekt!", "Richtig!", "Riesig!",
    "Right!", "Sagenhaft!", "Sahne!", "Sauber!", "Saugeil!",
    // 180
    "Scharf!", "Schick!", "Schlau!", "Schlaukopf!", "Schlaues Köpfchen!",
    "Schnafte!", "Schön!", "Sehr gut!", "Sensationell!", "Spektakulär!",
    "Spitze!", "Spitzenmäßig!", "Stabil!", "Stark!", "Stilvoll!",
    "Stimmt!", "Stylisch!", "Super!", "Supergut!", "Supertoll!",
    // 200
    "Supi!", "Talentiert!", "Teuflisch!", "Tipptopp!", "Tofte!",
    "Töfte!", "Toll!", "Top!", "Traumhaft!", "Turboaffengeil!",
    "Überragend!", "Übernatürlich!", "Überwältigend!", "Ultracool!", "Ultrakrass!",
    "Umwerfend!", "Unglaublich!", "Unübertrefflich!", "Unübertroffen!", "Unvergleichlich!",
    // 220
    "Urst!", "Virtuos!", "Vollendet!", "Voll geil!", "Vollkommen!",
    "Vom Feinsten!", "Vorbildlich!", "Vortrefflich!", "Vorzüglich!", "Wahnsinn!",
    "Wahrhaftig!", "Weise!", "Weiter so!", "Woohoo!", "Wow!",
    "Wunderbar!", "Wundervoll!", "Yeah!", "Yes!", "Zauberhaft!",
    // 240
    "Zum Niederknien!",
};

} // namespace quotaro
