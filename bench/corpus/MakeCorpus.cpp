// Writes the benchmark corpus: real formula strings of the trainer, one per
// line as "name<TAB>formula". Run once; the file is kept with the sources so
// that every measurement uses the same strings.
#include "darstellung/Formeln.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/AufgabenartenProzent.h"
#include "exercises/ProzentPools.h"
#include "lauf/Lob.h"
#include "lauf/Statistik.h"
#include "support/Random.h"

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>

using namespace quotaro;

namespace {

const char* familie(TAufgabenartProzent art)
{
    const std::string name(AufgabenartName(art));
    return name.size() > 7 && name[7] == 'W' ? "W" : name[7] == 'G' ? "G" : "P";
}

const char* methode(TLoesungsmethode m)
{
    switch (m) {
    case lmEinSchritt:
        return "EinSchritt";
    case lmBruch:
        return "Bruch";
    default:
        return "Dezimal";
    }
}

void behalteLaengsten(std::map<std::string, std::string>& korpus, const std::string& name, const std::string& s)
{
    std::string& bisher = korpus[name];
    if (s.size() > bisher.size())
        bisher = s;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: quotaro-bench-corpus FILE\n";
        return 2;
    }
    TAufgabenzufall zufall(20261215);
    ErneuereAufgabenartringe(zufall);

    // The longest problem, tip and solution path of each family (the letter
    // after "aaFinde") and method,
    // over many exercises of every concrete kind.
    std::map<std::string, std::string> korpus;
    std::string erklaerung;
    for (int art = aaFindeW0; art <= aaFindeP1u; ++art)
        for (int n = 0; n < 400; ++n) {
            TAufgabeProzent a(zufall, static_cast<TAufgabenartProzent>(art));
            const std::string gruppe = std::string(familie(a.Aufgabenart())) + "-" + methode(a.Loesungsmethode());
            behalteLaengsten(korpus, gruppe + "-Aufgabe", a.Aufgabenstellung());
            behalteLaengsten(korpus, gruppe + "-Tipp", a.Tipp());
            behalteLaengsten(korpus, gruppe + "-Loesungsweg", a.Loesungsweg());
            // Wrong answers of several sorts; those that are explained
            // show the explanation instead of the solution path.
            for (const char* antwort : {"3 kWh", "3", "3 m", "1/0", "3,5 %", "2 1/"}) {
                const std::string e = a.Bewerte(antwort).Erklaerung;
                if (e != a.Loesungsweg() && e.size() > erklaerung.size())
                    erklaerung = e;
            }
        }
    korpus["Bewertung-Erklaerung"] = erklaerung;
    korpus["Statistikzeile"] = StatistikFormel(Statistik({17, 20, 3, 5, 9}, false));
    TRandomRingInt lob = ErzeugeLobspruchRing(zufall.Zufall);
    for (int n = 0; n < 241; ++n)
        behalteLaengsten(korpus, "Lobspruch",
                         LobFormel(NaechsterLobspruch(zufall.Zufall, lob), LoesungswegPunktgroesse));

    std::ofstream out(argv[1]);
    for (const auto& [name, formel] : korpus) {
        if (formel.empty())
            continue;
        if (formel.find_first_of("\t\n") != std::string::npos) {
            std::cerr << "quotaro-bench-corpus: " << name << " holds a tab or a line break\n";
            return 1;
        }
        out << name << '\t' << formel << '\n';
    }
    return out.good() ? 0 : 1;
}
