/*
 * Tests the text form of an exercise result: how it is written and signed with a checksum, how it
 * is read back and judged, and what the command line tool reports about it. Nearly all cases start
 * from the one result of beispiel(), turned into text and then changed. A change to the finished
 * text leaves the old checksum in place and leads to the verdict Veraendert; a change made through
 * signiert() gets a matching checksum, so the judgement has to come from the contents. The later
 * tests send such texts through the tool and compare exit status and German output.
 */
#include "pruefung/ErgebnisText.h"
#include "platform/Zeitwandel.h"
#include "platform/Zeitzonen.h"
#include "pruefung/ErgebnisPruefung.h"
#include "tests/common/CliLauf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace quotaro;

namespace {

// The functions under test, on the texts the test builds with Qt.
QString textVon(const TErgebnis& e) { return QString::fromStdString(ErgebnisText(e)); }
// The lines that the checksum covers, without the checksum itself; signiert() changes these and
// appends a new sum.
QString zeilenVon(const TErgebnis& e) { return QString::fromStdString(ErgebnisZeilen(e)); }
QString summeVon(const QString& zeilen) { return QString::fromStdString(Pruefsumme(zeilen.toStdString())); }
// Returns UTF-8 in a std::string, so it can be assigned to TErgebnis::Benutzer directly, and
// size() on it counts bytes.
std::string bereinigt(const QString& login) { return BenutzernameBereinigen(login.toStdString()); }
std::vector<TGeprueftesErgebnis> pruefe(const QString& text)
{
    return PruefeErgebnisTexte(text.toStdString(), ZurueckgestellteUhren);
}

// Many tests search its text for pieces such as "$correct=5" or "$total=8". QString::replace()
// does nothing when the piece is absent, so whoever changes a value here must change those pieces
// as well. 5 of 8 is 62.5 %, which also exercises the rounding.
TErgebnis beispiel()
{
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = "schueler12";
    e.Optionen = "WL";
    e.StartZeit = Wandzeit(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)));
    e.EndZeit = Wandzeit(QDateTime(QDate(2024, 3, 7), QTime(9, 31, 40)));
    e.AufgabenRichtig = 5;
    e.AufgabenGesamt = 8;
    return e;
}

} // namespace

TEST(Ergebnis, SixLines)
{
    const QString text = textVon(beispiel());
    const QStringList zeilen = text.split("\r\n");
    // Must be an ASSERT: the lines below index up to zeilen[5]. Six parts also mean that no line
    // break follows the checksum.
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_EQ(zeilen[0], "$app=Quotaro2.1");
    EXPECT_EQ(zeilen[1], "$user=schueler12");
    EXPECT_EQ(zeilen[2], "$options=WL$timelimit=no");
    // The run ends on the day it started, so the end is a time without a date;
    // TimeLimitAndMidnight covers the other form.
    EXPECT_EQ(zeilen[3], "$start=2024-03-07@09:05:02$end=09:31:40");
    EXPECT_EQ(zeilen[4], "$correct=5$total=8$perc=63%");
    EXPECT_TRUE(QRegularExpression("^\\$checksum=[0-9a-f]{32}$").match(zeilen[5]).hasMatch())
        << zeilen[5].toStdString();
}

TEST(Ergebnis, TimeLimitAndMidnight)
{
    // Twenty minutes across midnight: the end falls on 8 March and has to carry its own date,
    // since 00:10:00 alone would read as before the start.
    auto e = beispiel();
    e.ZeitlimitAktiv = true;
    e.StartZeit = Wandzeit(QDateTime(QDate(2024, 3, 7), QTime(23, 50, 0)));
    e.EndZeit = Wandzeit(QDateTime(QDate(2024, 3, 8), QTime(0, 10, 0)));
    const QString z = zeilenVon(e);
    EXPECT_TRUE(z.contains("$timelimit=30s\r\n"));
    EXPECT_TRUE(z.contains("$start=2024-03-07@23:50:00$end=2024-03-08@00:10:00\r\n"));
}

TEST(Ergebnis, PercentageHalvesUpAndUserName)
{
    // Numerator, denominator, expected percentage. Halves go up: 1/8 is 12.5 and gives 13, 1/200
    // is 0.5 and gives 1. With a denominator of 0 the answer is 0 and not a division by zero.
    const std::tuple<int, int, int> faelle[] = {{5, 8, 63}, {1, 8, 13},  {1, 3, 33},  {2, 3, 67},
                                                {0, 4, 0},  {4, 4, 100}, {1, 200, 1}, {1, 0, 0}};
    for (const auto& [r, g, p] : faelle)
        EXPECT_EQ(Prozent(r, g), p) << r << "/" << g;
    EXPECT_EQ(bereinigt("schueler 12"), "schueler12");
    // The characters $ and @ have a meaning in the text, as the start of a field and between date
    // and time, so a name may not contain them.
    EXPECT_EQ(bereinigt(" a@b$c "), "abc");
    // Blanks beyond ASCII go too, here the no-break space U+00A0 and the ideographic space U+3000,
    // while the umlaut stays.
    EXPECT_EQ(bereinigt(QStringLiteral("m\u00fcller\u00a0\u3000\t")), "m\u00fcller");
    EXPECT_EQ(bereinigt(QString(300, 'x')).size(), 256u);
}

TEST(Ergebnis, ChecksumIgnoresLineBreaksAndBlanksBeforeMarkers)
{
    const QString zeilen = zeilenVon(beispiel());
    const QString summe = summeVon(zeilen);
    // Three layouts of the same contents: all in one line, three blanks before each marker, and
    // line feeds without carriage returns. Their sums must equal the original one, or a mail
    // program that rewraps the text would make it look altered.
    QString ohneUmbruch = zeilen;
    ohneUmbruch.remove("\r\n");
    QString mitLeerzeichen = zeilen;
    mitLeerzeichen.replace("$", "   $");
    QString nurLf = zeilen;
    nurLf.remove('\r');
    EXPECT_EQ(summeVon(ohneUmbruch), summe);
    EXPECT_EQ(summeVon(mitLeerzeichen), summe);
    EXPECT_EQ(summeVon(nurLf), summe);

    const std::pair<QString, QString> aenderungen[] = {
        {"$correct=5", "$correct=6"},
        {"$correct=5", "$correct=15"},
        {"$total=8", "$total=9"},
        {"@09:05:02", "@09:05:03"},
    };
    // replace() works in place, so each case changes a copy and starts from the original lines
    // again.
    for (const auto& [alt, neu] : aenderungen)
        EXPECT_NE(summeVon(QString(zeilen).replace(alt, neu)), summe) << neu.toStdString();
}

TEST(Ergebnis, VerifyRoundTripAndTamperedCount)
{
    const QString text = textVon(beispiel());
    auto r = pruefe(text);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(r[0].benutzer, "schueler12");
    EXPECT_EQ(r[0].prozent, "63%");
    EXPECT_EQ(r[0].ende, "09:31:40");

    QString geaendert = text;
    // The checksum at the end still belongs to 5 correct answers, so the sum of the changed lines
    // no longer fits.
    geaendert.replace("$correct=5", "$correct=7");
    r = pruefe(geaendert);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Veraendert);
}

TEST(Ergebnis, VerifyToleratesMailAndSeveralResults)
{
    const QString a = textVon(beispiel());
    auto e2 = beispiel();
    e2.Benutzer = "anna";
    const QString b = textVon(e2);
    QString mail = "Hallo Frau Meier,\n\nhier mein Ergebnis:\n" + a;
    // The greeting contains bare line feeds, so this replacement hits just the line breaks of the
    // result and indents its later lines by two blanks.
    mail.replace("\r\n", "\n  ");
    // The second result stands in one single line. The line feed behind it separates its last
    // checksum digit from the following words.
    mail += "\n\n" + b.split("\r\n").join("") + "\nViele Grüße\n";
    const auto r = pruefe(mail);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(r[1].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(r[1].benutzer, "anna");
}

TEST(Ergebnis, VerifyExplainsWhatIsNotAResult)
{
    const QString text = textVon(beispiel());
    // Each input still produces one entry, even the empty text, and that entry carries the reason.
    // The last two cases miss the 32 digits from both sides: cutting three characters leaves 29,
    // and "abc", itself made of hexadecimal digits, makes 35.
    const std::pair<QString, QString> faelle[] = {
        {"", "Der Text enthält kein Ergebnis (es fehlt $app=)."},
        {text.left(text.indexOf("$checksum")), "Die Prüfsumme ($checksum=) fehlt."},
        {QString(text).remove("$total=8"), "Das Feld $total= fehlt oder steht nicht an seinem Platz."},
        {QString(text).replace("$correct=5", "$correct=fünf"), "Der Wert von $correct= ist nicht lesbar: \"fünf\"."},
        {text.left(text.size() - 3), "Hinter $checksum= stehen nicht 32 Hexadezimalziffern."},
        {text + "abc", "Hinter $checksum= stehen nicht 32 Hexadezimalziffern."},
    };
    for (const auto& [eingabe, grund] : faelle) {
        const auto r = pruefe(eingabe);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::KeinErgebnis);
        EXPECT_EQ(QString::fromStdString(r[0].grund), grund);
    }
}

namespace {

// The lines of beispiel() with one change, signed as the program signs: the
// checksum matches whatever the contents say.
QString signiert(const QString& alt, const QString& neu)
{
    QString zeilen = zeilenVon(beispiel());
    // Guards against a piece that beispiel() no longer contains: the replacement would do nothing
    // and the caller would judge an unchanged, genuine result.
    EXPECT_TRUE(zeilen.contains(alt)) << alt.toStdString();
    zeilen.replace(alt, neu);
    // The sum is taken after the replacement, so the checksum test passes and the verdict depends
    // on the contents alone.
    return zeilen + "$checksum=" + summeVon(zeilen);
}

// Each line of text with vor before and nach after it, joined by ende.
QString jedeZeile(const QString& text, const QString& vor, const QString& nach, const QString& ende)
{
    QStringList zeilen;
    // The text has no line break at its end, so this gives six parts and no empty one. The
    // separator ende is put between the lines; the last line gets vor and nach but no ende.
    for (const QString& z : text.split("\r\n"))
        zeilen << vor + z + nach;
    return zeilen.join(ende);
}

} // namespace

TEST(Ergebnis, VerifyAcceptsWhatMailDoesToAText)
{
    const QString text = textVon(beispiel());
    // The first member names the case in a failure message. The inputs combine quote marks in
    // front, blanks of several kinds behind, and both kinds of line break; none of them changes
    // the contents of a field.
    const std::pair<const char*, QString> faelle[] = {
        {"Antwortzitat", jedeZeile(text, "> ", "", "\r\n")},
        {"verschachteltes Zitat", jedeZeile(text, ">> ", "", "\n")},
        {"Zitat ohne Blank", jedeZeile(text, ">", "", "\n")},
        {"Zitat mit Blanks dazwischen", jedeZeile(text, "> > ", "", "\r\n")},
        {"Blank am Zeilenende", jedeZeile(text, "", " ", "\r\n")},
        {"Tabs und Blanks am Zeilenende", jedeZeile(text, "", "\t \t", "\n")},
        {"Blank nur hinter $perc=", QString(text).replace("63%\r\n", "63% \r\n")},
        {"Zitat und Blanks am Ende", jedeZeile(text, ">> ", "  ", "\n")},
        {"geschütztes Leerzeichen am Zeilenende", jedeZeile(text, "", "\u00a0", "\r\n")},
        {"Unicode-Leerzeichen am Zeilenende", jedeZeile(text, "", "\u2007\u202f\u3000\u2009", "\n")},
        {"geschütztes Leerzeichen im Zitat", jedeZeile(text, ">\u00a0", "\u00a0 ", "\n")},
        {"in einer zitierten Mail",
         "Hallo,\n> hier mein Ergebnis: \n" + jedeZeile(text, "> ", " ", "\n") + "\n> Gruß, Tom\n"},
    };
    for (const auto& [name, eingabe] : faelle) {
        const auto r = pruefe(eingabe);
        ASSERT_EQ(r.size(), 1u) << name;
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << name << ": " << r[0].grund;
        EXPECT_EQ(r[0].benutzer, "schueler12") << name;
        // The field comes out as "63%" even where blanks followed it in the input, so the padding
        // must not end up in the value.
        EXPECT_EQ(r[0].prozent, "63%") << name;
    }
}

TEST(Ergebnis, VerifyCallsImpossibleContentsNotGenuine)
{
    // One character over the limit of 256. It needs a name of its own because the table below
    // keeps a pointer from c_str(), which is valid as long as this string lives.
    const std::string langerName = "$user=" + std::string(257, 'x');
    // The piece to replace, its replacement and the complete reason expected. The reasons quote
    // the text as it was written, such as 063% or 05: the number would be right, but the program
    // does not write it in that form.
    const std::tuple<const char*, const char*, const char*> faelle[] = {
        {"$user=schueler12", "$user=schueler@12",
         "Der Benutzername \"schueler@12\" enthält ein Leerzeichen oder @; das Programm entfernt beide."},
        {"$user=schueler12", "$user=schueler 12",
         "Der Benutzername \"schueler 12\" enthält ein Leerzeichen oder @; das Programm entfernt beide."},
        // Quoted text of the pupil's reaches the teacher without control or
        // direction characters, which could rewrite a terminal or the line.
        {"$user=schueler12", "$user=a\x1b[2J b\u202e",
         "Der Benutzername \"a\ufffd[2J b\ufffd\" enthält ein Leerzeichen oder @; das Programm entfernt beide."},
        {"$user=schueler12", langerName.c_str(),
         "Der Benutzername ist länger als 256 Zeichen; das Programm kürzt ihn."},
        {"$correct=5", "$correct=9", "Es sind mehr Aufgaben richtig (9) als gestellt (8)."},
        {"$correct=5$total=8$perc=63%", "$correct=0$total=0$perc=0%",
         "Es wurde keine Aufgabe gestellt; ein solches Ergebnis teilt das Programm nicht."},
        {"$perc=63%", "$perc=62%",
         "Die Angabe 62% folgt nicht aus 5 richtigen von 8 Aufgaben; das Programm schreibt 63%."},
        {"$perc=63%", "$perc=063%",
         "Die Angabe 063% folgt nicht aus 5 richtigen von 8 Aufgaben; das Programm schreibt 63%."},
        {"$correct=5", "$correct=05", "Die Zahl 05 bei $correct= schreibt das Programm so nicht."},
        {"$total=8", "$total=99999999999", "Die Zahl 99999999999 bei $total= schreibt das Programm so nicht."},
        {"$timelimit=no", "$timelimit=0s", "Das Zeitlimit 0s schreibt das Programm so nicht."},
        {"$start=2024-03-07", "$start=2024-02-30", "Das Datum 2024-02-30 beim Start gibt es nicht."},
        {"$start=2024-03-07", "$start=2023-02-29", "Das Datum 2023-02-29 beim Start gibt es nicht."},
        {"@09:05:02", "@24:05:02", "Die Uhrzeit 24:05:02 beim Start gibt es nicht."},
        {"$end=09:31:40", "$end=09:61:40", "Die Uhrzeit 09:61:40 beim Ende gibt es nicht."},
        {"$end=09:31:40", "$end=2024-13-01@09:31:40", "Das Datum 2024-13-01 beim Ende gibt es nicht."},
        {"$end=09:31:40", "$end=09:05:01",
         "Das Ende (07.03.2024, 09:05:01 Uhr) liegt vor dem Start (07.03.2024, 09:05:02 Uhr)."},
        {"$end=09:31:40", "$end=2024-03-06@23:59:59",
         "Das Ende (06.03.2024, 23:59:59 Uhr) liegt vor dem Start (07.03.2024, 09:05:02 Uhr)."},
        {"$end=09:31:40", "$end=2024-03-07@09:31:40",
         "Beim Ende steht das Datum des Starts; das Programm schreibt es dort nur, wenn die Übung an einem "
         "anderen Tag endet."},
    };
    // signiert() makes the checksum fit, so Unmoeglich is the verdict asked for here, not
    // Veraendert.
    for (const auto& [alt, neu, grund] : faelle) {
        const auto r = pruefe(signiert(alt, neu));
        ASSERT_EQ(r.size(), 1u) << neu;
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Unmoeglich) << neu;
        EXPECT_EQ(r[0].grund, grund) << neu;
        // The moments are read whatever else is wrong.
        if (r[0].grund.find("gibt es nicht") == std::string::npos) {
            EXPECT_TRUE(r[0].startZeit && r[0].endZeit) << neu;
        }
    }

    // What the program can write stays genuine, at the edges too.
    auto grenzen = [](auto aendern) {
        // Each case changes a fresh copy of the example, so no case sees the change of another.
        TErgebnis e = beispiel();
        aendern(e);
        return textVon(e);
    };
    // Edges that must not be taken for impossible: a run of zero seconds, one second from 29
    // February to 1 March in a leap year, no correct answer, 1 of 200 shown as 1 %, and no
    // options. The last two names have passed through bereinigt(): 300 umlauts, which must come
    // out within the limit, and 255 letters with an emoji, which is one code point but two UTF-16
    // units.
    const QString moeglich[] = {
        grenzen([](TErgebnis& e) { e.EndZeit = e.StartZeit; }),
        grenzen([](TErgebnis& e) {
            e.StartZeit = Wandzeit(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
            e.EndZeit = Wandzeit(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)));
        }),
        grenzen([](TErgebnis& e) {
            e.AufgabenRichtig = 0;
            e.AufgabenGesamt = 1;
        }),
        grenzen([](TErgebnis& e) {
            e.AufgabenRichtig = 1;
            e.AufgabenGesamt = 200;
        }),
        grenzen([](TErgebnis& e) { e.ZeitlimitAktiv = true; }),
        grenzen([](TErgebnis& e) { e.Optionen.clear(); }),
        grenzen([](TErgebnis& e) { e.Benutzer = bereinigt(" " + QString(300, u'ü') + "@"); }),
        grenzen([](TErgebnis& e) { e.Benutzer = bereinigt(QString(255, u'a') + QStringLiteral("😀")); }),
    };
    for (const QString& text : moeglich) {
        const auto r = pruefe(text);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << text.toStdString() << r[0].grund;
    }
}

// The trainer writes the wall-clock times of the pupil's computer without an
// offset. When summer time ends the clock goes back, and a run across the
// change may end before it began by the clock; only then.
TEST(Ergebnis, ARunWhileTheClockWentBackIsGenuine)
{
    const QTimeZone berlin("Europe/Berlin"), newYork("America/New_York");
    // Without time zone data on the machine the conversions below would mean nothing, so the test
    // stops here.
    ASSERT_TRUE(berlin.isValid() && newYork.isValid());
    const struct {
        QTimeZone zone;
        // Given in UTC, because a local time in the repeated hour would name two moments. In the
        // first case 00:59:50 UTC is 02:59:50 in Berlin at +2 hours; 14 seconds later it is
        // 01:00:04 UTC, and at +1 hour the clock shows 02:00:04.
        QDateTime startUtc;
        int sekunden;
        const char* zeiten; // as the text gives them
    } laeufe[] = {
        {berlin, QDateTime(QDate(2024, 10, 27), QTime(0, 59, 50), Qt::UTC), 14,
         "$start=2024-10-27@02:59:50$end=02:00:04"},
        {berlin, QDateTime(QDate(2024, 10, 27), QTime(0, 30, 0), Qt::UTC), 40 * 60,
         "$start=2024-10-27@02:30:00$end=02:10:00"},
        {berlin, QDateTime(QDate(2024, 3, 31), QTime(0, 59, 50), Qt::UTC), 14,
         "$start=2024-03-31@01:59:50$end=03:00:04"},
        {newYork, QDateTime(QDate(2024, 11, 3), QTime(5, 59, 50), Qt::UTC), 14,
         "$start=2024-11-03@01:59:50$end=01:00:04"},
    };
    for (const auto& l : laeufe) {
        SCOPED_TRACE(l.zeiten);
        TErgebnis e = beispiel();
        e.StartZeit = Wandzeit(l.startUtc.toTimeZone(l.zone));
        // The seconds are added in UTC and the sum is converted afterwards, so the length of the
        // run is real time whatever the clock did meanwhile.
        e.EndZeit = Wandzeit(l.startUtc.addSecs(l.sekunden).toTimeZone(l.zone));
        const QString text = textVon(e);
        // Makes sure the text shows the intended clock times before it is judged; otherwise a
        // wrong conversion could pass as a genuine result.
        ASSERT_TRUE(text.contains(QString::fromUtf8(l.zeiten))) << text.toStdString();
        const auto r = pruefe(text);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt) << r[0].grund;
    }

    // A week earlier no clock went back anywhere; on the night of the change
    // no clock went back so far.
    const std::pair<const char*, const char*> unmoeglich[] = {
        {"$start=2024-10-20@02:59:50$end=02:00:04",
         "Das Ende (20.10.2024, 02:00:04 Uhr) liegt vor dem Start (20.10.2024, 02:59:50 Uhr)."},
        {"$start=2024-10-27@02:59:50$end=00:59:59",
         "Das Ende (27.10.2024, 00:59:59 Uhr) liegt vor dem Start (27.10.2024, 02:59:50 Uhr)."},
    };
    for (const auto& [zeiten, grund] : unmoeglich) {
        // Both ends lie before their starts. The first by 59 minutes and 46 seconds, which an
        // hour's change would explain, but not on that date; the second by almost two hours, which
        // is too much even on the right night.
        const auto r = pruefe(signiert("$start=2024-03-07@09:05:02$end=09:31:40", zeiten));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Unmoeglich) << zeiten;
        EXPECT_EQ(r[0].grund, grund);
    }
}

TEST(Ergebnis, VerifyMarksTheSameResultPastedTwice)
{
    const QString a = textVon(beispiel());
    auto e2 = beispiel();
    e2.Benutzer = "anna";
    const QString b = textVon(e2);
    const QString geaendert = QString(a).replace("$total=8", "$total=6");
    // Ten results in one input. Numbers 3 and 4 repeat number 1 in another layout, 6 repeats 5,
    // and 10 repeats 9. The two bare "$app=" are the same as well but are not results.
    const QString texte[] = {a,
                             b,
                             a.split("\r\n").join(""),
                             jedeZeile(a, "> ", " ", "\n"),
                             geaendert,
                             geaendert,
                             "$app=",
                             "$app=",
                             signiert("$correct=5", "$correct=9"),
                             signiert("$correct=5", "$correct=9")};
    // Verdict and doppeltVon for each entry, in the order of the input. doppeltVon counts from 1
    // and names the first occurrence; 0 means no duplicate. A repeated text keeps its own verdict
    // beside that number, and entries without a result stay at 0.
    const std::pair<TGeprueftesErgebnis::Urteil, int> erwartet[] = {
        {TGeprueftesErgebnis::Echt, 0},         {TGeprueftesErgebnis::Echt, 0},
        {TGeprueftesErgebnis::Echt, 1},         {TGeprueftesErgebnis::Echt, 1},
        {TGeprueftesErgebnis::Veraendert, 0},   {TGeprueftesErgebnis::Veraendert, 5},
        {TGeprueftesErgebnis::KeinErgebnis, 0}, {TGeprueftesErgebnis::KeinErgebnis, 0},
        {TGeprueftesErgebnis::Unmoeglich, 0},   {TGeprueftesErgebnis::Unmoeglich, 9},
    };
    QStringList mail;
    for (const QString& t : texte)
        mail << t;
    const auto r = pruefe(mail.join("\n"));
    // The loop indexes erwartet with positions of r, so the sizes have to agree before it runs.
    ASSERT_EQ(r.size(), std::size(erwartet));
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].urteil, erwartet[i].first) << "Ergebnis " << i + 1;
        EXPECT_EQ(r[i].doppeltVon, erwartet[i].second) << "Ergebnis " << i + 1;
    }
}

namespace {

// No file is named in the arguments, so the tool judges the text passed as eingabe.
quotaro::test::CliLauf verify(const QByteArray& eingabe) { return quotaro::test::RunCli({"verify"}, eingabe); }

} // namespace

TEST(ErgebnisCli, VerifyJudgesAndShowsTheFields)
{
    const QString text = textVon(beispiel());
    // The exit status tells the three outcomes apart: 0 for a genuine result, 1 for one that is
    // not genuine, 2 for text that holds no result.
    auto r = verify(text.toUtf8());
    EXPECT_EQ(r.status, 0);
    // The text gives the end as a bare time; the output adds the date of the start to it. Each
    // letter of the options gets a line of explanation.
    EXPECT_EQ(r.out, "Ergebnis 1: eingefügt: Prüfsumme stimmt\n  Benutzer: schueler12\n  Optionen: WL\n"
                     "    W: Prozentwert bestimmen\n    L: Prozentsätze unter 100 %\n  Zeitlimit: nein\n"
                     "  Start: 07.03.2024, 09:05:02 Uhr\n  Ende: 07.03.2024, 09:31:40 Uhr\n  Richtig: 5\n"
                     "  Gesamt: 8\n  Prozent: 63 %\n");

    r = verify(QString(text).replace("$total=8", "$total=6").toUtf8());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: NICHT echt"));

    r = verify("Guten Tag\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: kein Ergebnistext: "));
}

TEST(ErgebnisCli, VerifySpeaksGermanAboutEveryVerdict)
{
    auto e2 = beispiel();
    e2.Benutzer = "anna";
    // Neither L nor H is among the letters, so the output has to add the line in parentheses about
    // the range of the percentages.
    e2.Optionen = "GPU";
    e2.ZeitlimitAktiv = true;
    e2.StartZeit = Wandzeit(QDateTime(QDate(2024, 3, 7), QTime(23, 50, 0)));
    e2.EndZeit = Wandzeit(QDateTime(QDate(2024, 3, 8), QTime(0, 10, 0)));
    e2.AufgabenRichtig = 1;
    e2.AufgabenGesamt = 1;
    const QString a = textVon(beispiel());
    // The mail holds, in this order, a genuine result, a second genuine one over midnight, the
    // first one again as a quotation, a signed impossible one, and one changed after signing.
    // Because of the last two the status is 1.
    const QString mail = a + "\n" + textVon(e2) + "\n" + jedeZeile(a, "> ", " ", "\n") + "\n"
                         + signiert("$correct=5", "$correct=9") + "\n" + QString(a).replace("$total=8", "$total=6");
    // Shared by results 1, 4 and 5, which differ in the counts below these lines. Result 3, the
    // duplicate, is reported in one line without fields.
    const QString felder = "  Benutzer: schueler12\n  Optionen: WL\n    W: Prozentwert bestimmen\n"
                           "    L: Prozentsätze unter 100 %\n  Zeitlimit: nein\n  Start: 07.03.2024, 09:05:02 Uhr\n"
                           "  Ende: 07.03.2024, 09:31:40 Uhr\n";
    const auto r = verify(mail.toUtf8());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    // The percentage is shown as it stands in the text and not worked out again: result 5 keeps 63
    // % although 5 of 6 would be 83 %.
    EXPECT_EQ(r.out, "Ergebnis 1: eingefügt: Prüfsumme stimmt\n" + felder
                         + "  Richtig: 5\n  Gesamt: 8\n  Prozent: 63 %\n"
                           "Ergebnis 2: eingefügt: Prüfsumme stimmt\n"
                           "  Benutzer: anna\n  Optionen: GPU\n    G: Grundwert bestimmen\n"
                           "    P: Prozentsatz bestimmen\n    U: prozentuale Änderungen\n"
                           "    (ohne L und H: Prozentsätze unter 100 %)\n  Zeitlimit: 30 s pro Aufgabe\n"
                           "  Start: 07.03.2024, 23:50:00 Uhr\n  Ende: 08.03.2024, 00:10:00 Uhr\n"
                           "  Richtig: 1\n  Gesamt: 1\n  Prozent: 100 %\n"
                           "Ergebnis 3: doppelt: derselbe Ergebnistext wie Ergebnis 1\n"
                           "Ergebnis 4: NICHT echt: die Prüfsumme stimmt, aber so einen Inhalt schreibt das "
                           "Programm nicht: Es sind mehr Aufgaben richtig (9) als gestellt (8).\n"
                         + felder
                         + "  Richtig: 9\n  Gesamt: 8\n  Prozent: 63 %\n"
                           "Ergebnis 5: NICHT echt: die Prüfsumme passt nicht zum Text, er wurde verändert\n"
                         + felder + "  Richtig: 5\n  Gesamt: 6\n  Prozent: 63 %\n");
}

TEST(ErgebnisCli, VerifyTakesAMailReplyWithTrailingBlanks)
{
    const QString text = textVon(beispiel());
    // First a single blank after the percentage, the smallest damage that can happen on the way,
    // then a whole reply with nested quote marks and a tab at each line end.
    const QByteArray faelle[] = {
        QString(text).replace("63%\r\n", "63% \r\n").toUtf8(),
        ("Am Montag schrieb Tom:\n" + jedeZeile(text, ">> ", "\t", "\r\n")).toUtf8(),
    };
    for (const QByteArray& eingabe : faelle) {
        const auto r = verify(eingabe);
        EXPECT_EQ(r.status, 0) << eingabe.toStdString() << r.out.toStdString();
        EXPECT_TRUE(r.out.startsWith("Ergebnis 1: eingefügt: Prüfsumme stimmt\n"));
    }
}

TEST(ErgebnisCli, VerifyRefusesMoreThanFourMebibytes)
{
    // The limit counts bytes of UTF-8, so the text is measured after toUtf8(). Exactly 4194304
    // bytes are still judged.
    const qsizetype grenze = qsizetype{4} * 1024 * 1024;
    const QByteArray text = textVon(beispiel()).toUtf8();
    // Blank lines before the result fill the text to the limit exactly.
    const QByteArray genau = QByteArray(grenze - text.size(), '\n') + text;
    auto r = verify(genau);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: eingefügt: Prüfsumme"));

    const QString meldung = "quotaro-cli verify: Die Eingabe ist größer als 4 MiB und wird nicht geprüft; die "
                            "Ergebnistexte einer ganzen Klasse sind nur wenige Kilobyte groß.\n";
    // One blank more is one byte over the limit. The input is then refused as a whole: nothing on
    // standard output, and the message on standard error.
    r = verify(" " + genau);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, meldung);

    // A stream far longer than the limit is not read to its end.
    QProcess p;
    // bash puts the argument after the script into $0, here the path of the tool, so it needs no
    // quoting inside the script. The exit status of a pipeline is that of its last command, hence
    // the tool's, even if head is cut off while writing.
    p.start("bash", {"-c", "head -c 100000000 /dev/zero | \"$0\" verify", QStringLiteral(QUOTARO_CLI)});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), meldung);
}

// A mail in a charset that cannot be read accuses nobody: status 2, not 1.
// A file saved as UTF-16 is read.
TEST(ErgebnisCli, VerifyTellsAnUnreadableTextFromAChangedOne)
{
    auto e = beispiel();
    // The umlaut is what makes the charset matter: in Latin-1 it is the single byte FC, which is
    // not valid UTF-8. With ASCII letters alone the text would read the same either way.
    e.Benutzer = "jürgen";
    QStringEncoder latin1(QStringEncoder::Latin1);
    const QByteArray mail = "From: Anna <anna@example.org>\r\nContent-Type: text/plain; charset=x-unknown\r\n\r\n"
                            + QByteArray(latin1.encode(textVon(e)));
    const QString grund = "Der Zeichensatz „x-unknown“ der Mail ist unbekannt. Ob das Ergebnis verändert wurde, lässt "
                          "sich so nicht prüfen.";
    auto r = verify(mail);
    EXPECT_EQ(r.status, 2);
    // The comparison stops after the j, since the letter that follows is the one that could not be
    // read.
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: nicht lesbar: " + grund + "\n  Benutzer: j")) << r.out.toStdString();
    r = quotaro::test::RunCli({"verify", "--csv"}, mail);
    EXPECT_EQ(r.status, 2);
    // In the CSV the reason follows the verdict, then comes an empty column, then the user name.
    EXPECT_TRUE(r.out.contains("\n1;nicht lesbar;" + grund + ";;j")) << r.out.toStdString();
    // Beside a changed result, whichever comes first, the status says "not genuine".
    const QByteArray geaendert = textVon(beispiel()).replace("$correct=", "$correct=1").toUtf8();
    for (const QByteArray& beide : {mail + "\r\n" + geaendert, geaendert + "\r\n\r\n" + mail})
        EXPECT_EQ(verify(beide).status, 1);

    QTemporaryDir ordner;
    QFile datei(ordner.filePath("ergebnis.txt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The no-break space and line break after the last digit must not count as part of the
    // checksum. The byte order mark at the start tells the reader that this is UTF-16.
    datei.write(utf16.encode(textVon(e) + "\u00a0\r\n"));
    // Closing writes out what QFile still buffers; the tool would otherwise find an incomplete
    // file.
    datei.close();
    r = quotaro::test::RunCli({"verify", datei.fileName()});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: eingefügt: Prüfsumme stimmt\n  Benutzer: jürgen\n"))
        << r.out.toStdString();
}

TEST(ErgebnisCli, VerifyNamesAFileItCannotRead)
{
    // A path that does not exist and a directory, which exists but cannot be read as a file. Both
    // give status 2, so they are not mistaken for a result that was changed.
    const QString faelle[] = {"/nicht/vorhanden.txt", QDir::tempPath()};
    for (const QString& datei : faelle) {
        const auto r = quotaro::test::RunCli({"verify", datei});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "quotaro-cli verify: Die Datei kann nicht gelesen werden: " + datei + "\n");
    }
}
