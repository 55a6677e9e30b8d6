#pragma once

#include <QString>

#include <array>

namespace quotaro {

// The German grade key: the least share of right answers, in whole percent,
// for the grades 1 to 5; below the last one the grade is 6.
struct TNotenschluessel {
    std::array<int, 5> Schwellen{92, 81, 67, 50, 30};

    bool operator==(const TNotenschluessel&) const = default;
};

// Why these thresholds make no key (German, for the teacher); empty when they
// do: each from 0 to 100 %, each grade's below the better one's.
QString NotenschluesselFehler(const TNotenschluessel& Schluessel);

// The grade of richtig right answers out of gesamt (1 to 6), compared exactly
// on the counts, so 91,99 % is never rounded up to a 1; 0 for gesamt <= 0.
int Note(const TNotenschluessel& Schluessel, int richtig, int gesamt);

// The share of right answers with one decimal and a German comma, halves
// rounded up: "85,7" for 6 of 7; empty for gesamt <= 0.
QString ProzentMitKomma(int richtig, int gesamt);

} // namespace quotaro
