#include "moodle/MoodleNoten.h"
#include "tests/golden/Golden.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

TPruefungscode Pruefung(std::uint64_t saat)
{
    TPruefungscode c;
    c.Optionen = {true, true, true, false, false, false};
    c.Anzahl = 10;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = saat;
    return c;
}

TGeprueftesErgebnis Ergebnis(std::string benutzer, std::optional<TPruefungscode> code, int halbe)
{
    TGeprueftesErgebnis e;
    e.urteil = TGeprueftesErgebnis::Echt;
    e.benutzer = std::move(benutzer);
    e.pruefung = code;
    e.nachgeprueftHalbePunkte = halbe;
    return e;
}

} // namespace

// Two exams, a pupil in one of them only, half points, a login that needs
// quoting, and what has no place in a grade: practice, no login, points not
// counted, a second result of one login and exam.
TEST(MoodleNoten, OneRowALoginAndOneColumnAnExam)
{
    const std::vector<TGeprueftesErgebnis> ergebnisse{
        Ergebnis("anna.mueller", Pruefung(1), 17), Ergebnis("ben", Pruefung(1), 20),
        Ergebnis("anna.mueller", Pruefung(2), 8),  Ergebnis("carla,\"c\"", Pruefung(2), 0),
        Ergebnis("ben", std::nullopt, 12),         Ergebnis("", Pruefung(1), 12),
        Ergebnis("dora", Pruefung(1), -1),         Ergebnis("ben", Pruefung(1), 2),
    };
    test::PruefeGolden("moodle/noten.csv", MoodleNotenCsv(ergebnisse));
}
