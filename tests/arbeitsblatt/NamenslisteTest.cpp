/*
 * Checks how LiesNamensliste turns pasted text or CSV into names and refused lines. The first test
 * runs a table of inputs and compares the names as "Vorname Nachname", the numbers of the refused
 * lines and a part of the first reason. The second follows the line numbers through a header, a
 * blank line and a refusal.
 */
#include "arbeitsblatt/Namensliste.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

struct TFall {
    const char* Was;
    const char* Text;
    QStringList Namen;
    std::vector<int> Abgelehnt; // the numbers of the lines refused
    // Left out where nothing is refused. Each string contains the empty one, so a row with
    // refusals has to give a word here for the reason to be checked at all.
    const char* Grund = "";     // a part of the first refusal's reason
};

} // namespace

TEST(Namensliste, ReadsListsAndCsvAndReportsEveryLineItRefuses)
{
    // Some rows depend on finer rules. In "Anna Müller;" the empty last field does not count, so
    // the line is a whole name and not surname and first name. A separator inside quotes does not
    // split: "Schulz; von" stays one field and fails for its characters, not for its number of
    // columns. An open quote costs only its own line, so Ben Schulz on the next is still read.
    const TFall faelle[] = {
        {"one name a line, blank lines and blanks around are nothing",
         "Anna Müller\n\n  Ben   Schulz  \r\nCem Yılmaz\rDora d'Arc\n",
         {"Anna Müller", "Ben Schulz", "Cem Yılmaz", "Dora d'Arc"},
         {}},
        {"two fields are Nachname;Vorname", "Müller;Anna\r\nSchulz;Ben\r\n", {"Anna Müller", "Ben Schulz"}, {}},
        {"a tab separates as well", "Müller\tAnna\nSchulz\tBen", {"Anna Müller", "Ben Schulz"}, {}},
        {"and a comma", "Müller, Anna\nSchulz, Ben", {"Anna Müller", "Ben Schulz"}, {}},
        {"one field in a CSV is the name as written", "Anna Müller;\nSchulz;Ben", {"Anna Müller", "Ben Schulz"}, {}},
        {"a header chooses its columns and leaves out the others",
         "Klasse;Vorname;Nachname;Geburtstag\n7b;Anna;Müller;01.02.2013\n7b;Ben;Schulz;\n",
         {"Anna Müller", "Ben Schulz"},
         {}},
        {"a header in any case, Rufname and Familienname", "FAMILIENNAME,rufname\nMüller,Anna", {"Anna Müller"}, {}},
        {"a header with one Name column", "Nr;Name\n1;Anna Müller\n2;Ben Schulz", {"Anna Müller", "Ben Schulz"}, {}},
        {"quoted fields, a byte order mark and empty fields at the end",
         "\xEF\xBB\xBF\"Müller-Lüdenscheidt\";\"Anna\";;\n\"Schulz; von\";Ben",
         {"Anna Müller-Lüdenscheidt"},
         {2},
         "Zeichen"},
        {"three fields without a header",
         "Anna Müller\nMüller;Anna;7b\nBen Schulz",
         {"Anna Müller", "Ben Schulz"},
         {2},
         "3 Spalten"},
        {"a name NamensFehler refuses keeps its reason", "Anna Müller\nR2D2\n", {"Anna Müller"}, {2}, "Zeichen"},
        {"a quote not closed", "\"Müller;Anna\nSchulz;Ben", {"Ben Schulz"}, {1}, "Anführungszeichen"},
        {"a line of separators only", "Müller;Anna\n;;\n", {"Anna Müller"}, {2}, "keinen Namen"},
        {"a name too long",
         "Anna Müller\nAnna Maria Theresa Walburga Amalia Christina von Habsburg-Lothringen",
         {"Anna Müller"},
         {2},
         "zu lang"},
    };
    for (const TFall& f : faelle) {
        // Adds the row's description to each failure below.
        SCOPED_TRACE(f.Was);
        const TNamensliste liste = LiesNamensliste(QString::fromUtf8(f.Text));
        QStringList namen;
        for (const TGelesenerName& n : liste.Namen)
            namen << n.Name;
        EXPECT_EQ(namen, f.Namen);
        std::vector<int> abgelehnt;
        for (const TAbgelehnteZeile& z : liste.Abgelehnt) {
            abgelehnt.push_back(z.Zeile);
            EXPECT_FALSE(z.Grund.isEmpty());
        }
        EXPECT_EQ(abgelehnt, f.Abgelehnt);
        // front() needs at least one entry; whether there should be any was settled by the
        // comparison above.
        if (!liste.Abgelehnt.empty()) {
            EXPECT_TRUE(liste.Abgelehnt.front().Grund.contains(QString::fromUtf8(f.Grund)))
                << liste.Abgelehnt.front().Grund.toStdString();
        }
    }
}

TEST(Namensliste, NamesKeepTheirLineNumbers)
{
    const TNamensliste liste = LiesNamensliste(QStringLiteral("Vorname;Nachname\n\nAnna;Müller\nx;1\nBen;Schulz"));
    ASSERT_EQ(liste.Namen.size(), 2u);
    EXPECT_EQ(liste.Namen[0].Zeile, 3);
    EXPECT_EQ(liste.Namen[1].Zeile, 5);
    ASSERT_EQ(liste.Abgelehnt.size(), 1u);
    EXPECT_EQ(liste.Abgelehnt[0].Zeile, 4);
}
