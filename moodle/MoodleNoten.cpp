/*
 * Gathers exam results into a table of logins by exams and writes it as CSV. A first pass collects
 * the rows, the columns and a map of half points, a second one looks up each cell. Rows and
 * columns keep the order in which they first appear.
 */
#include "moodle/MoodleNoten.h"

#include "support/Zahltext.h"

#include <algorithm>
#include <map>

namespace quotaro {

namespace {

std::string Feld(const std::string& wert)
{
    if (wert.find_first_of(",\"\r\n") == std::string::npos)
        return wert;
    // Quotes inside are doubled: a"b becomes "a""b".
    std::string aus = "\"";
    for (char c : wert) {
        if (c == '"')
            aus += '"';
        aus += c;
    }
    return aus + "\"";
}

// 15 half points give 7.5. Needs a value of at least 0: -1 / 2 is 0 and would lose the sign;
// MoodleNotenCsv skips negative points.
std::string Punkte(int halbe) { return GanzzahlText(halbe / 2) + (halbe % 2 != 0 ? ".5" : ""); }

} // namespace

std::string MoodleNotenCsv(const std::vector<TGeprueftesErgebnis>& Ergebnisse)
{
    std::vector<std::string> pruefungen, benutzer;
    std::map<std::pair<std::string, std::string>, int> punkte;
    for (const TGeprueftesErgebnis& e : Ergebnisse) {
        if (!e.pruefung || e.benutzer.empty() || e.nachgeprueftHalbePunkte < 0)
            continue;
        const std::string code = PruefungscodeText(*e.pruefung);
        if (std::find(pruefungen.begin(), pruefungen.end(), code) == pruefungen.end())
            pruefungen.push_back(code);
        if (std::find(benutzer.begin(), benutzer.end(), e.benutzer) == benutzer.end())
            benutzer.push_back(e.benutzer);
        punkte.try_emplace({e.benutzer, code}, e.nachgeprueftHalbePunkte);
    }
    std::string csv = "Benutzername";
    for (const std::string& p : pruefungen)
        csv.append(",").append(Feld(p));
    csv += "\n";
    for (const std::string& b : benutzer) {
        csv += Feld(b);
        for (const std::string& p : pruefungen) {
            const auto wert = punkte.find({b, p});
            // The comma comes before the lookup counts, so a missing result still keeps its
            // column.
            csv += ',';
            if (wert != punkte.end())
                csv += Punkte(wert->second);
        }
        csv += "\n";
    }
    return csv;
}

} // namespace quotaro
