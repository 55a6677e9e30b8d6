/*
 * Builds result texts from one sample result, checks their layout, rounding and checksum, then
 * hands them back to the code that judges them. They arrive there intact, altered, cut short or
 * wrapped in a mail. Most tests call the functions directly; the last goes through the verify
 * command and checks its exit status and printed fields. The expected strings depend on the
 * numbers set in beispiel().
 */
#include "ErgebnisText.h"
#include "CliLauf.h"
#include "ErgebnisPruefung.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace quotaro;

namespace {

TErgebnis beispiel()
{
    // Both times fall on one day, so the end is printed without a date. 5 of 8 is 62.5 percent,
    // which shows the rounding up to 63.
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = "schueler12";
    e.Optionen = "WL";
    e.StartZeit = QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2));
    e.EndZeit = QDateTime(QDate(2024, 3, 7), QTime(9, 31, 40));
    e.AufgabenRichtig = 5;
    e.AufgabenGesamt = 8;
    return e;
}

} // namespace

TEST(Ergebnis, SixLines)
{
    const QString text = ErgebnisText(beispiel());
    const QStringList zeilen = text.split("\r\n");
    // Six parts also mean that no line break follows the checksum; a trailing one would add an
    // empty seventh part.
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_EQ(zeilen[0], "$app=Quotaro2.1");
    EXPECT_EQ(zeilen[1], "$user=schueler12");
    EXPECT_EQ(zeilen[2], "$options=WL$timelimit=no");
    EXPECT_EQ(zeilen[3], "$start=2024-03-07@09:05:02$end=09:31:40");
    EXPECT_EQ(zeilen[4], "$correct=5$total=8$perc=63%");
    EXPECT_TRUE(QRegularExpression("^\\$checksum=[0-9a-f]{32}$").match(zeilen[5]).hasMatch())
        << zeilen[5].toStdString();
}

TEST(Ergebnis, TimeLimitAndMidnight)
{
    // Twenty minutes across midnight: the end carries its own date as soon as its day differs from
    // the start's. The 30 seconds are not set here but come with the default result.
    auto e = beispiel();
    e.ZeitlimitAktiv = true;
    e.StartZeit = QDateTime(QDate(2024, 3, 7), QTime(23, 50, 0));
    e.EndZeit = QDateTime(QDate(2024, 3, 8), QTime(0, 10, 0));
    const QString z = ErgebnisZeilen(e);
    EXPECT_TRUE(z.contains("$timelimit=30s\r\n"));
    EXPECT_TRUE(z.contains("$start=2024-03-07@23:50:00$end=2024-03-08@00:10:00\r\n"));
}

TEST(Ergebnis, PercentageHalvesUpAndUserName)
{
    // Halves go up: 1 of 8 is 12.5 and gives 13, 1 of 200 is 0.5 and gives 1. A total of zero
    // gives 0 instead of a division by zero.
    const std::tuple<int, int, int> faelle[] = {{5, 8, 63}, {1, 8, 13},  {1, 3, 33},  {2, 3, 67},
                                                {0, 4, 0},  {4, 4, 100}, {1, 200, 1}, {1, 0, 0}};
    for (const auto& [r, g, p] : faelle)
        EXPECT_EQ(Prozent(r, g), p) << r << "/" << g;
    EXPECT_EQ(BenutzernameBereinigen("schueler 12"), "schueler12");
    // The signs $ and @ structure the text itself, as field marker and between date and time, so a
    // name must not contain them.
    EXPECT_EQ(BenutzernameBereinigen(" a@b$c "), "abc");
    EXPECT_EQ(BenutzernameBereinigen(QString(300, 'x')).size(), 256);
}

TEST(Ergebnis, ChecksumIgnoresLineBreaksAndBlanksBeforeMarkers)
{
    const QString zeilen = ErgebnisZeilen(beispiel());
    const QString summe = Pruefsumme(zeilen);
    // Three layouts of the same fields: all on one line, blanks before each marker, and bare line
    // feeds.
    QString ohneUmbruch = zeilen;
    ohneUmbruch.remove("\r\n");
    QString mitLeerzeichen = zeilen;
    mitLeerzeichen.replace("$", "   $");
    QString nurLf = zeilen;
    nurLf.remove('\r');
    EXPECT_EQ(Pruefsumme(ohneUmbruch), summe);
    EXPECT_EQ(Pruefsumme(mitLeerzeichen), summe);
    EXPECT_EQ(Pruefsumme(nurLf), summe);

    // The tolerance ends at the values: one changed digit, or one more as in 15 for 5, must give
    // another checksum.
    const std::pair<QString, QString> aenderungen[] = {
        {"$correct=5", "$correct=6"},
        {"$correct=5", "$correct=15"},
        {"$total=8", "$total=9"},
        {"@09:05:02", "@09:05:03"},
    };
    for (const auto& [alt, neu] : aenderungen)
        EXPECT_NE(Pruefsumme(QString(zeilen).replace(alt, neu)), summe) << neu.toStdString();
}

TEST(Ergebnis, VerifyRoundTripAndTamperedCount)
{
    const QString text = ErgebnisText(beispiel());
    auto r = PruefeErgebnisTexte(text);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(r[0].benutzer, "schueler12");
    EXPECT_EQ(r[0].prozent, "63%");
    EXPECT_EQ(r[0].ende, "09:31:40");

    // Only the count changes and the old checksum stays, so the fields are still readable but no
    // longer match it.
    QString geaendert = text;
    geaendert.replace("$correct=5", "$correct=7");
    r = PruefeErgebnisTexte(geaendert);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Veraendert);
}

TEST(Ergebnis, VerifyToleratesMailAndSeveralResults)
{
    const QString a = ErgebnisText(beispiel());
    auto e2 = beispiel();
    e2.Benutzer = "anna";
    const QString b = ErgebnisText(e2);
    QString mail = "Hallo Frau Meier,\n\nhier mein Ergebnis:\n" + a;
    // This runs before the second result is appended, so only the first gets indented lines, with
    // blanks before its markers. The second follows with its six lines joined into one.
    mail.replace("\r\n", "\n  ");
    mail += "\n\n" + b.split("\r\n").join("") + "\nViele Grüße\n";
    const auto r = PruefeErgebnisTexte(mail);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(r[1].urteil, TGeprueftesErgebnis::Echt);
    EXPECT_EQ(r[1].benutzer, "anna");
}

TEST(Ergebnis, VerifyExplainsWhatIsNotAResult)
{
    const QString text = ErgebnisText(beispiel());
    // Each input breaks one thing. Cutting three signs leaves 29 digits, while "abc" are
    // hexadecimal digits themselves and make 35.
    const std::pair<QString, QString> faelle[] = {
        {"", "Der Text enthält kein Ergebnis (es fehlt $app=)."},
        {text.left(text.indexOf("$checksum")), "Die Prüfsumme ($checksum=) fehlt."},
        {QString(text).remove("$total=8"), "Das Feld $total= fehlt oder steht nicht an seinem Platz."},
        {QString(text).replace("$correct=5", "$correct=fünf"), "Der Wert von $correct= ist nicht lesbar: \"fünf\"."},
        {text.left(text.size() - 3), "Hinter $checksum= stehen nicht 32 Hexadezimalziffern."},
        {text + "abc", "Hinter $checksum= stehen nicht 32 Hexadezimalziffern."},
    };
    for (const auto& [eingabe, grund] : faelle) {
        const auto r = PruefeErgebnisTexte(eingabe);
        // Even an empty text yields one entry, which carries the reason.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].urteil, TGeprueftesErgebnis::KeinErgebnis);
        EXPECT_EQ(r[0].grund, grund);
    }
}

namespace {

quotaro::test::CliLauf verify(const QByteArray& eingabe) { return quotaro::test::RunCli({"verify"}, eingabe); }

} // namespace

TEST(ErgebnisCli, VerifyJudgesAndShowsTheFields)
{
    const QString text = ErgebnisText(beispiel());
    // The exit status follows the verdict: 0 for genuine, 1 for altered, 2 for a text without a
    // result.
    auto r = verify(text.toUtf8());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Ergebnis 1: echt (die Prüfsumme stimmt)\n  Benutzer: schueler12\n  Optionen: WL\n"
                     "  Zeitlimit: no\n  Start: 2024-03-07@09:05:02\n  Ende: 09:31:40\n  Richtig: 5\n"
                     "  Gesamt: 8\n  Prozent: 63%\n");

    r = verify(QString(text).replace("$total=8", "$total=6").toUtf8());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: NICHT echt"));

    r = verify("Guten Tag\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.startsWith("Ergebnis 1: kein Ergebnistext: "));
}
