#include "moodle/Namensliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quotaro;

namespace {

struct TFall {
    std::string inhalt;
    std::vector<std::string> namen;
    std::string fehler;
};

} // namespace

TEST(Namensliste, ReadsOneNameALineAndNamesTheLineOfARefusedOne)
{
    const TFall faelle[] = {
        {"Anna Müller\nBen\n", {"Anna Müller", "Ben"}, ""},
        {"\xEF\xBB\xBF  anna   Müller \r\n\r\n\t\nBen", {"anna Müller", "Ben"}, ""},
        {"Anna\nBen\nB3n\n", {}, "Zeile 3: Das Zeichen"},
        {"Anna\n\nanna\n", {}, "Zeile 3: „anna“ steht schon in Zeile 1."},
        {"\n \n", {}, "Die Namensliste enthält keinen Namen."},
        {std::string("Anna\nBe\x01n\n"), {}, "Zeile 2: Der Name enthält ein unsichtbares oder unbekanntes Zeichen."},
    };
    for (const TFall& f : faelle) {
        const TNamensliste liste = LiesNamensliste(f.inhalt);
        EXPECT_TRUE(liste.Fehler.starts_with(f.fehler) && (f.fehler.empty() == liste.Fehler.empty()))
            << f.inhalt << " -> " << liste.Fehler;
        if (f.fehler.empty()) {
            EXPECT_EQ(liste.Namen, f.namen) << f.inhalt;
        }
    }
}
