/*
 * Reads a class list line by line into cleaned names and stops at the first name that is refused
 * or stands twice. Fehler must be checked before Namen is used, as the names read up to the error
 * stay in the list.
 */
#include "moodle/Namensliste.h"

#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"

#include <algorithm>

namespace quotaro {

TNamensliste LiesNamensliste(std::string_view Inhalt)
{
    TNamensliste liste;
    std::vector<std::string> normalisiert;
    std::vector<long long> zeilen;
    long long zeile = 0;
    // An editor on Windows may put a byte order mark first.
    std::size_t von = Inhalt.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (von < Inhalt.size()) {
        // Blank lines count too, so the number matches what an editor shows.
        ++zeile;
        // A last line without a line feed ends at the end of the text.
        const std::size_t bis = std::min(Inhalt.find('\n', von), Inhalt.size());
        std::string_view name = Inhalt.substr(von, bis - von);
        von = bis + 1;
        if (name.ends_with('\r'))
            name.remove_suffix(1);
        if (name.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        const std::string grund = NamensFehler(name);
        if (!grund.empty()) {
            liste.Fehler = "Zeile " + GanzzahlText(zeile) + ": " + grund;
            return liste;
        }
        const std::string n = NormalisierterName(name);
        const auto frueher = std::find(normalisiert.begin(), normalisiert.end(), n);
        if (frueher != normalisiert.end()) {
            liste.Fehler = "Zeile " + GanzzahlText(zeile) + ": „" + BereinigterName(name) + "“ steht schon in Zeile "
                           + GanzzahlText(zeilen[static_cast<std::size_t>(frueher - normalisiert.begin())]) + ".";
            return liste;
        }
        normalisiert.push_back(n);
        // zeilen runs parallel to normalisiert: the index of an earlier hit there finds its line
        // here.
        zeilen.push_back(zeile);
        liste.Namen.push_back(BereinigterName(name));
    }
    if (liste.Namen.empty())
        liste.Fehler = "Die Namensliste enthält keinen Namen.";
    return liste;
}

} // namespace quotaro
