/*
 * Checks class sets: one worksheet for each pupil on a list, dealt to groups or posed by a code
 * with variants, with the keys after all sheets. Klassenliste and KlassensatzFehler are tested on
 * their results alone. The tests of TKlassensatz write a real PDF into a temporary directory and
 * read its text back page by page. The expected problems come from ArbeitsblattAufgaben or
 * ErzeugePruefungsaufgaben, so the set is held to the same problems as single sheets and exams.
 * Page numbers of the set count from 0, those of the PDF helpers from 1.
 */
#include "arbeitsblatt/Klassensatz.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "tests/common/PdfWerkzeuge.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quotaro::test {
namespace {

TArbeitsblattOptionen Arten(const char* buchstaben, int anzahl, std::uint64_t saat)
{
    TArbeitsblattOptionen o;
    o.Arten = *OptionenAusBuchstaben(buchstaben);
    o.Anzahl = anzahl;
    o.Saat = saat;
    return o;
}

// Leaves the name open: with Varianten set, the problems are fixed only once a name is added, by
// the options or by the class list. The tests change copies of it as needed.
TPruefungscode Variantencode(int anzahl)
{
    TPruefungscode code;
    code.Optionen = *OptionenAusBuchstaben("WGP");
    code.Anzahl = anzahl;
    code.Varianten = true;
    code.Tag = std::chrono::sys_days(PruefungErsterTag()) + std::chrono::days(200);
    code.Saat = 987654321;
    return code;
}

std::vector<std::string> Aufgabentexte(const TArbeitsblattOptionen& o)
{
    // The options must make a valid sheet, since ArbeitsblattAufgaben throws otherwise.
    std::vector<std::string> texte;
    for (const TBlattaufgabe& a : ArbeitsblattAufgaben(o))
        texte.push_back(a.Aufgabe);
    return texte;
}

// Every word of each problem stands in the text.
void EnthaeltAlle(const QString& text, const std::vector<std::string>& aufgaben)
{
    // Words are looked up one by one because line breaks and the layout of formulas can tear a
    // problem apart in the PDF text. Order and number are not checked, so a word that also occurs
    // elsewhere on the page counts as found.
    for (const std::string& a : aufgaben)
        for (const QString& w : Woerter(a))
            EXPECT_TRUE(text.contains(w)) << w.toStdString() << " of " << a << " in " << text.toStdString();
}

TEST(Namensliste, EachBadLineIsReportedWithItsNumberTheGoodOnesAreKept)
{
    struct Fall {
        QByteArray inhalt;
        QStringList namen, fehler;
    };
    // The reason is taken from NamensFehler itself, so the test holds that the list passes it on
    // unchanged, whatever its wording.
    const QString zeichen = QString::fromStdString(NamensFehler("Ben 3"));
    const Fall faelle[] = {
        {"\xEF\xBB\xBF"
         "Anna M\xC3\xBCller\r\n\n  Ben Schulz  \nCem\n",
         {"Anna Müller", "Ben Schulz", "Cem"},
         {}},
        {"Anna\nBen 3\n\nanna  \nDora\n",
         {"Anna", "Dora"},
         {"Zeile 2: " + zeichen, QStringLiteral("Zeile 4: „anna“ steht schon in Zeile 1.")}},
        {"\n \n", {}, {"Die Liste enthält keinen Namen."}},
        {QByteArray(61, 'x'), {}, {"Zeile 1: " + QString::fromStdString(NamensFehler(std::string(61, 'x')))}},
    };
    for (const Fall& f : faelle) {
        const TKlassenliste l = Klassenliste(QString::fromUtf8(f.inhalt));
        EXPECT_EQ(l.Namen, f.namen) << f.inhalt.toStdString();
        EXPECT_EQ(l.Fehler, f.fehler) << f.inhalt.toStdString();
    }
}

TEST(Klassensatz, WhatMakesNoClassSetIsExplained)
{
    TArbeitsblattOptionen ohneVarianten;
    ohneVarianten.Code = Variantencode(3);
    ohneVarianten.Code->Varianten = false;
    struct Fall {
        TArbeitsblattOptionen o;
        QStringList namen;
        int gruppen;
        const char* fehler;
    };
    // One group means no division, so 0 and 5 are refused and 1 is not. The 61 names are all
    // alike, yet the message is about their number. The row without a message has a bad second
    // name, and its reason must begin with that name.
    const Fall faelle[] = {
        {Arten("W", 3, 1), {}, 5, "Ein Klassensatz hat keine oder 2 bis 4 Gruppen."},
        {Arten("W", 3, 1), {}, 0, "Ein Klassensatz hat keine oder 2 bis 4 Gruppen."},
        {Arten("W", 3, 1), QStringList(61, QStringLiteral("Anna")), 1, "Ein Klassensatz hat höchstens 60 Namen."},
        {ohneVarianten,
         {},
         2,
         "Dieser Code gibt allen dieselben Aufgaben; für Gruppen braucht es einen Code, der jedem Namen eigene "
         "Aufgaben gibt."},
        {Arten("W", 3, 1), {QStringLiteral("Anna"), QStringLiteral("B<n")}, 1, nullptr},
        {Arten("L", 3, 1), {QStringLiteral("Anna")}, 1, "Bitte mindestens eine der Aufgabenarten W, G oder P wählen."},
    };
    for (const Fall& f : faelle) {
        const QString grund = KlassensatzFehler(f.o, f.namen, f.gruppen);
        // nullptr marks the row whose message is checked only by its beginning, the name in
        // quotes.
        if (f.fehler)
            EXPECT_EQ(grund.toStdString(), f.fehler);
        else
            EXPECT_TRUE(grund.startsWith(QStringLiteral("„B<n“: "))) << grund.toStdString();
        // The constructor must refuse by throwing whatever KlassensatzFehler explains, so a set
        // that exists has passed these rules.
        EXPECT_THROW(TKlassensatz(f.o, f.namen, f.gruppen), std::exception) << grund.toStdString();
    }
    // A code with variants needs no single name when the list names everyone.
    TArbeitsblattOptionen varianten;
    // The code alone is not enough for one group, since no name fixes the problems. A list of
    // names will do, and so will two groups without any names.
    varianten.Code = Variantencode(3);
    EXPECT_FALSE(KlassensatzFehler(varianten, {}, 1).isEmpty());
    EXPECT_EQ(KlassensatzFehler(varianten, {QStringLiteral("Anna")}, 1), QString());
    EXPECT_EQ(KlassensatzFehler(varianten, {}, 2), QString());
}

// Three pupils, two groups: dealt A, B, A; the keys of A and B after all
// three sheets; each sheet from a new page, counting its own pages.
TEST(Klassensatz, PupilsAreDealtToTheGroupsInTurnAndTheKeysFollowAllSheets)
{
    // Group A keeps seed 40; group B is expected to have the problems of seed 41, which are worked
    // out below for comparison.
    TArbeitsblattOptionen o = Arten("WGP", 12, 40);
    o.MitAntwortliste = true;
    o.MitLoesungen = false;
    const QStringList namen{QStringLiteral("Anna Müller"), QStringLiteral("Ben Schulz"), QStringLiteral("Cem Yılmaz")};
    const TKlassensatz satz(o, namen, 2);
    EXPECT_EQ(satz.Blattzahl(), 3);
    // With neither answer list nor key, the page count of this sheet is that of the problem pages
    // alone.
    TArbeitsblattOptionen ohne = o;
    ohne.MitAntwortliste = false;
    const int blattseiten = TArbeitsblatt(ohne).Seitenzahl();
    // The loop below reads the second page of each sheet, so a sheet of one page would make it
    // look at the next pupil's.
    ASSERT_GT(blattseiten, 1);
    EXPECT_EQ(satz.ErsteLoesungsseite(), 3 * blattseiten);
    // Three sheets, then one page of answers for each of the two groups; a key is made per group,
    // not per pupil.
    EXPECT_EQ(satz.Seitenzahl(), 3 * blattseiten + 2);

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("satz.pdf"));
    // SchreibePdf returns the reason for a failure, so an empty string means success.
    ASSERT_EQ(satz.SchreibePdf(datei), QString());
    ASSERT_EQ(PdfSeiten(datei), satz.Seitenzahl());
    TArbeitsblattOptionen b = o;
    b.Saat = 41;
    const std::vector<std::string> gruppen[] = {Aufgabentexte(o), Aufgabentexte(b)};
    EXPECT_NE(gruppen[0], gruppen[1]);
    for (int i = 0; i < 3; ++i) {
        // First page of pupil i, counted from 1 as in the PDF: with two pages a sheet, the pupils
        // begin on pages 1, 3 and 5.
        const int erste = i * blattseiten + 1;
        const QString kopf = PdfText(datei, erste, erste);
        // i % 2 deals A, B, A.
        const QString gruppe = QStringLiteral("Gruppe ") + QChar(u'A' + i % 2);
        EXPECT_TRUE(
            kopf.startsWith(QStringLiteral("Prozentrechnung – ") + gruppe + QStringLiteral(" Name: ") + namen[i]))
            << kopf.toStdString();
        EXPECT_TRUE(kopf.contains(QStringLiteral("Seite 1 von %1").arg(blattseiten))) << kopf.toStdString();
        // The first page has the name in a field after "Name:", the following pages have it in the
        // heading line.
        const QString weiter = PdfText(datei, erste + 1, erste + 1);
        EXPECT_TRUE(weiter.startsWith(QStringLiteral("Prozentrechnung – ") + gruppe + QStringLiteral(" – ") + namen[i]))
            << weiter.toStdString();
        EnthaeltAlle(PdfText(datei, erste, erste + blattseiten - 1), gruppen[i % 2]);
    }
    for (int g = 0; g < 2; ++g) {
        // ErsteLoesungsseite counts from 0 and the PDF from 1, hence the 1 added; g then steps
        // from the answers of A to those of B.
        const QString liste = PdfText(datei, satz.ErsteLoesungsseite() + 1 + g, satz.ErsteLoesungsseite() + 1 + g);
        EXPECT_TRUE(liste.startsWith(QStringLiteral("Prozentrechnung – Antworten – Gruppe ") + QChar(u'A' + g)))
            << liste.toStdString();
        // The answers belong to a whole group, so there must be no field for a name.
        EXPECT_FALSE(liste.contains(QStringLiteral("Name")));
    }
}

// With a code that gives each name its own problems, each sheet has its
// pupil's, the same as the trainer poses them, and each its own key.
TEST(Klassensatz, ACodeWithVariantsGivesEachPupilTheirOwnProblemsAndKey)
{
    TArbeitsblattOptionen o;
    // The options are otherwise left at their defaults, which include the worked key, as the six
    // pages below show.
    o.Code = Variantencode(4);
    const QStringList namen{QStringLiteral("Anna Müller"), QStringLiteral("Ben Schulz"), QStringLiteral("Cem Yılmaz")};
    const TKlassensatz satz(o, namen, 1);
    // Four problems fit on one page, as does their key: three sheets on pages 0 to 2, three keys
    // from page 3 on.
    ASSERT_EQ(satz.Seitenzahl(), 6);
    EXPECT_EQ(satz.ErsteLoesungsseite(), 3);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("satz.pdf"));
    ASSERT_EQ(satz.SchreibePdf(datei), QString());
    std::vector<std::vector<std::string>> eigene;
    for (int i = 0; i < 3; ++i) {
        std::vector<std::string> gestellt;
        // The exam's own function is asked for the same code and name, so sheet and trainer cannot
        // drift apart unnoticed.
        for (const TAufgabeProzent& a : ErzeugePruefungsaufgaben(*o.Code, namen[i].toStdString()))
            gestellt.push_back(a.Aufgabenstellung());
        eigene.push_back(gestellt);
        const QString seite = PdfText(datei, i + 1, i + 1);
        EXPECT_TRUE(seite.startsWith(QStringLiteral("Prozentrechnung Name: ") + namen[i])) << seite.toStdString();
        EnthaeltAlle(seite, gestellt);
        // The keys follow the three sheets in the order of the names, so pupil i has PDF pages i +
        // 1 and i + 4.
        const QString loesung = PdfText(datei, i + 4, i + 4);
        EXPECT_TRUE(loesung.startsWith(QStringLiteral("Prozentrechnung – Lösungen – ") + namen[i]))
            << loesung.toStdString();
    }
    EXPECT_NE(eigene[0], eigene[1]);
    EXPECT_NE(eigene[1], eigene[2]);
}

} // namespace
} // namespace quotaro::test
