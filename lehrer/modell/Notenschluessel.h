#pragma once

#include <QString>

#include <vector>

namespace quotaro {

// The scales a grade key grades on.
enum class TNotenart {
    Noten,  // grades 1 to 6 on the teacher's own thresholds
    Ihk,    // grades 1 to 6 on the chamber's thresholds, which nobody changes
    Punkte, // the upper school's 15 to 0 points
};

// A grade key: the least share of the points for each grade but the last,
// best first, in whole percent. Grades 1 to 6 have five (for 1 to 5, below the
// last one 6), points fifteen (for 15 to 1, below the last one 0). With
// tendencies each grade's band, from its threshold up to the better grade's
// (100 % for the 1), is split into three equal parts: the upper third is
// "2+", the middle "2", the lower "2-"; the 6 has none. A share on a border
// belongs to the better part, as a share on a threshold does.
// The default is the key the desk always had; its thresholds are the IHK's.
struct TNotenschluessel {
    std::vector<int> Schwellen{92, 81, 67, 50, 30};
    TNotenart Art = TNotenart::Noten;
    bool Tendenzen = false;

    bool operator==(const TNotenschluessel&) const = default;
};

// The chamber's key: 1 from 92 %, 2 from 81 %, 3 from 67 %, 4 from 50 %, 5
// from 30 %, else 6.
TNotenschluessel IhkSchluessel(bool Tendenzen = false);
// The upper school's points: 15 from 95 %, then every 5 % one less down to
// 6 from 50 % and 4 from 40 %, 3 from 33 %, 2 from 27 %, 1 from 20 %, else 0.
TNotenschluessel Punkteschluessel();

// "Noten 1 bis 6", "IHK-Schlüssel", "Punkte 15 bis 0".
QString NotenartText(TNotenart Art);

// Why these thresholds make no key (German, for the teacher); empty when they
// do: as many as the scale has, each from 0 to 100 %, each grade's below the
// better one's; the IHK's as the chamber set them; tendencies only for
// grades, and then the 1 below 100 %, so that its band has room.
QString NotenschluesselFehler(const TNotenschluessel& Schluessel);

// A grade a key gives.
struct TNote {
    int Wert = 0;    // 1 to 6, or the points 0 to 15
    int Tendenz = 0; // 1 for "2+", -1 for "2-", 0 without

    bool operator==(const TNote&) const = default;
};

// "2+", "2", "2-", "13".
QString NotenText(TNote Note);

// The grade of erreicht points out of moeglich, compared exactly on the
// counts (any unit, such as half points), so 91,99 % is never rounded up to
// a 1. Wert is 0 for moeglich <= 0. The key must be one (NotenschluesselFehler).
TNote Benote(const TNotenschluessel& Schluessel, int erreicht, int moeglich);
// Its grade without tendency (1 to 6, or the points).
int Note(const TNotenschluessel& Schluessel, int richtig, int gesamt);

// Every grade the key gives, best first: 1 to 6, 1+ 1 1- … 5- 6, or 15 to 0.
std::vector<TNote> Notenstufen(const TNotenschluessel& Schluessel);

// The key as the teacher reads it: "1 ab 92 %, 2 ab 81 %, …, sonst 6",
// "1+ ab 97 1/3 %, 1 ab 94 2/3 %, 1- ab 92 %, …", "15 Punkte ab 95 %, 14 ab
// 90 %, …, sonst 0".
QString NotenschluesselText(const TNotenschluessel& Schluessel);

// The average of grades with one decimal and a German comma, halves rounded
// up: grades with a tendency a third apart ("2+" is 1 2/3, "2-" 2 1/3),
// points as they are; empty for none.
QString Notenschnitt(const std::vector<TNote>& Noten);

// The share of right answers with one decimal and a German comma, halves
// rounded up: "85,7" for 6 of 7; empty for gesamt <= 0.
QString ProzentMitKomma(int richtig, int gesamt);

} // namespace quotaro
