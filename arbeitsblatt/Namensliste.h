#pragma once

#include <QString>

#include <vector>

namespace quotaro {

// A line of a class list that gives a name, numbered from 1 as an editor
// counts lines.
struct TGelesenerName {
    int Zeile = 0;
    QString Name;
};

// A line that gives none, and why (German, for the teacher).
struct TAbgelehnteZeile {
    int Zeile = 0;
    QString Grund;
};

struct TNamensliste {
    std::vector<TGelesenerName> Namen;
    std::vector<TAbgelehnteZeile> Abgelehnt;
};

// Reads the pupils' names of a class as a teacher has them: typed or pasted
// one a line, or a CSV file a school's office or a spreadsheet wrote. The
// columns are split at the first of ";", tab or "," that the text holds
// anywhere (none: one name a line). A first line that names its columns
// ("Name", "Vorname", "Nachname", "Rufname", "Familienname", in any case)
// chooses them and the others are left out; without it a line of one field
// is the name as written ("Anna Müller") and one of two is "Nachname;Vorname",
// the order of school offices' lists. Fields may be quoted ("…", "" for a
// quote); fields left empty at the end are ignored, as spreadsheets add them.
// Blank lines give nothing and are no refusal; every other line that gives
// no name that NamensFehler takes is refused with its number and reason. A
// byte order mark and any line ends (CR LF, LF, CR) are fine.
TNamensliste LiesNamensliste(const QString& Text);

} // namespace quotaro
