/*
 * Checks the 16-symbol exam code in both directions: PruefungscodeText writes the settings as
 * symbols, and LiesPruefungscode gives back either the settings or a message in Fehler. The cases
 * start from one valid sample and change single fields, so a failure points to the field. Reading
 * first deals with spelling, then with the check symbol, and last with the settings themselves;
 * the tests cover each of these stages.
 */
#include "pruefung/Pruefungscode.h"
#include "tests/common/Textwerkzeug.h"

#include <gtest/gtest.h>

#include <regex>

#include <set>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// The 32 symbols, five bits each; I, L, O and U are left out.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Besides being an expected message, this text tells the test with made-up codes that a check
// symbol did not fit, so it has to match the message exactly.
const std::string Tippfehler =
    std::string("Der Prüfungscode enthält einen Tippfehler. Bitte vergleiche ihn Zeichen für Zeichen mit der Vorlage.");

// A valid exam without a lesson. Its seed needs 33 bits, too many for the 22 that Format 1 leaves,
// so every valid case in Format 1 sets a smaller one.
TPruefungscode beispiel()
{
    TPruefungscode c;
    c.Optionen = {true, false, true, true, false, true};
    c.Anzahl = 12;
    c.Sekunden = 45;
    c.Varianten = true;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 0x123456789ull;
    return c;
}

// The code's symbols without the hyphens.
std::string symbole(const TPruefungscode& c) { return Ersetzt(PruefungscodeText(c), "-", ""); }

} // namespace

// The format is what is written on boards and printed on sheets: it must not
// change between versions.
TEST(Pruefungscode, FixedFieldsGiveAFixedCode)
{
    EXPECT_EQ(PruefungscodeText(beispiel()), std::string("CX0G-6XTC-4HMA-SW9T"));
    TPruefungscode c = beispiel();
    // With the settings unchanged, the new seed still changes the first eight symbols. The seed 1
    // itself shows in the 15th symbol, and the 16th is the check symbol.
    c.Saat = 1;
    EXPECT_EQ(PruefungscodeText(c), std::string("KW45-4ZVM-0000-0010"));
}

TEST(Pruefungscode, TheLessonIsReadInItsQuarterHours)
{
    TPruefungscode c = beispiel();
    c.Format = 1;
    c.Saat = 3;
    // No lesson is set yet: the minute is accepted and there is nothing to show.
    EXPECT_TRUE(InDerStunde(c, std::chrono::minutes(3)));
    EXPECT_EQ(StundeText(c), "");
    // Counted in minutes since midnight, so 8 * 60 is 08:00.
    c.StundeBeginn = 8 * 60;
    c.StundeDauer = 45;
    EXPECT_EQ(StundeText(c), "08:00–08:45 Uhr");
    // Both ends belong to the lesson: 08:45 still counts, 07:59 and 08:46 do not.
    const std::pair<int, bool> faelle[] = {
        {7 * 60 + 59, false}, {8 * 60, true}, {8 * 60 + 45, true}, {8 * 60 + 46, false}};
    for (const auto& [minute, drin] : faelle)
        EXPECT_EQ(InDerStunde(c, std::chrono::minutes(minute)), drin) << minute;
}

TEST(Pruefungscode, EveryFieldSurvivesTheRoundTrip)
{
    // Hands each change its own copy of the sample, so no case sees the change of another.
    const auto mit = [](auto aendern) {
        TPruefungscode c = beispiel();
        aendern(c);
        return c;
    };
    // The cases sit on the edges of the ranges: 1 and 50 problems, 10 and 300 seconds, the first
    // and the last day, the smallest and the largest seed. 0 seconds is valid as well, although 9
    // is refused further down.
    const TPruefungscode faelle[] = {
        beispiel(),
        mit([](TPruefungscode& c) { c.Anzahl = 1; }),
        mit([](TPruefungscode& c) { c.Anzahl = 50; }),
        mit([](TPruefungscode& c) { c.Sekunden = 0; }),
        mit([](TPruefungscode& c) { c.Sekunden = 10; }),
        mit([](TPruefungscode& c) { c.Sekunden = 300; }),
        mit([](TPruefungscode& c) { c.Varianten = false; }),
        mit([](TPruefungscode& c) { c.Tag = PruefungErsterTag(); }),
        mit([](TPruefungscode& c) { c.Tag = PruefungLetzterTag(); }),
        mit([](TPruefungscode& c) { c.Saat = 0; }),
        mit([](TPruefungscode& c) { c.Saat = (std::uint64_t{1} << PruefungSaatBits) - 1; }),
        mit([](TPruefungscode& c) { c.Optionen = {true, true, true, true, true, true}; }),
        mit([](TPruefungscode& c) { c.Optionen = {false, true, false, false, false, false}; }),
        mit([](TPruefungscode& c) { c.Optionen = {false, false, true, false, true, false}; }),
        mit([](TPruefungscode& c) {
            c.Format = 1;
            // Replaces the sample's seed, which would not fit into this format.
            c.Saat = 77;
        }),
        mit([](TPruefungscode& c) {
            c.Format = 1;
            // One less than the power of two is the largest seed that fits, with all its bits set.
            c.Saat = (std::uint64_t{1} << PruefungSaatBitsMitStunde) - 1;
            c.Rueckmeldung = TRueckmeldung::ErstAmEnde;
            c.Formfehler = TFormfehlerPunkte::Ganzer;
            // The latest quarter hour a lesson can begin, together with the longest duration, so
            // this lesson runs past midnight.
            c.StundeBeginn = 23 * 60 + 45;
            c.StundeDauer = PruefungStundeMaxDauer;
        }),
        mit([](TPruefungscode& c) {
            c.Format = 1;
            c.Saat = 5;
            c.Rueckmeldung = TRueckmeldung::NurUrteil;
            c.Formfehler = TFormfehlerPunkte::Halber;
            c.StundeBeginn = 8 * 60;
            c.StundeDauer = 45;
        }),
    };
    // Four groups of four; the ranges leave out I, L, O and U, so a code with one of them does not
    // match.
    const std::regex form("[0-9A-HJKMNP-TV-Z]{4}(-[0-9A-HJKMNP-TV-Z]{4}){3}");
    for (const TPruefungscode& c : faelle) {
        const std::string text = PruefungscodeText(c);
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        const TCodeLesung l = LiesPruefungscode(text);
        ASSERT_TRUE(l.Code) << text << ": " << l.Fehler;
        // Compares the whole struct, so a field that is lost on the way fails in any case that
        // sets it away from its default.
        EXPECT_EQ(*l.Code, c) << text;
    }
    // Codes that differ only in their seed differ from the first symbol on,
    // so that codes of one teacher are not mixed up.
    std::set<char> erste;
    // 32 seeds with otherwise equal settings. More than 12 different first symbols are asked for
    // and not all 32, since some may well coincide.
    for (std::uint64_t saat = 0; saat < 32; ++saat)
        erste.insert(symbole(mit([&](TPruefungscode& c) { c.Saat = saat; }))[0]);
    EXPECT_GT(erste.size(), 12u);
}

TEST(Pruefungscode, ReadsWhatPeopleTypeForTheSameSymbols)
{
    const std::string code = PruefungscodeText(beispiel());
    // Small letters, no hyphens, blanks instead of hyphens and blanks around a hyphen must all
    // read alike. Position 9 is the middle hyphen, which the last variant replaces with " - ".
    const std::string varianten[] = {
        Klein(code),
        Ersetzt(code, "-", ""),
        Ersetzt(code, "-", " ") + "  ",
        std::string(" ") + code.substr(0, 9) + " - " + code.substr(10),
    };
    for (const std::string& v : varianten) {
        const TCodeLesung l = LiesPruefungscode(v);
        ASSERT_TRUE(l.Code) << v << ": " << l.Fehler;
        EXPECT_EQ(*l.Code, beispiel()) << v;
    }
    // O stands for 0, I and L for 1.
    for (const std::string v : {"KW45-4ZVM-OOOO-OOIO", "kw45 4zvm oooo oolo"}) {
        const TCodeLesung l = LiesPruefungscode(v);
        ASSERT_TRUE(l.Code) << v << ": " << l.Fehler;
        // This is the fixed code for seed 1 from above, with its zeros and its one typed as
        // letters.
        EXPECT_EQ(l.Code->Saat, 1u) << v;
    }
}

// Any one wrong symbol and any two swapped symbols are found: the typos of
// someone copying from a board.
TEST(Pruefungscode, TheCheckSymbolFindsEveryTypo)
{
    const std::string s = symbole(beispiel());
    ASSERT_EQ(s.size(), 16u);
    // Tries each of the 31 other symbols at each of the 16 places, 496 wrong codes in all, the
    // check symbol's own place included.
    for (std::size_t i = 0; i < s.size(); ++i)
        for (const char z : Alphabet) {
            if (z == s[i])
                continue;
            std::string falsch = s;
            falsch[i] = z;
            EXPECT_EQ(LiesPruefungscode((falsch)).Fehler, Tippfehler) << falsch;
        }
    // All 120 pairs, not just neighbours.
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size(); ++j) {
            // Swapping equal symbols changes nothing, and the code would rightly be read.
            if (s[i] == s[j])
                continue;
            std::string getauscht = s;
            std::swap(getauscht[i], getauscht[j]);
            EXPECT_EQ(LiesPruefungscode((getauscht)).Fehler, Tippfehler) << getauscht;
        }
}

TEST(Pruefungscode, SaysWhatIsWrongWithATypedCode)
{
    // The reading stops at the first thing it finds. "CX0G_6XTC" is also too short, yet the
    // message names the "_": symbols are checked before the length. "Ö" is two bytes in UTF-8 but
    // is shown as one character, and a lone hyphen counts as no input.
    const std::pair<std::string, std::string> faelle[] = {
        {"", "Es wurde kein Prüfungscode eingegeben."},
        {" - ", "Es wurde kein Prüfungscode eingegeben."},
        {"CX0G-6XTC-4HMA-SW9", "Ein Prüfungscode hat 16 Zeichen (ohne Bindestriche), eingegeben wurden 15."},
        {"CX0G-6XTC-4HMA-SW9TT", "Ein Prüfungscode hat 16 Zeichen (ohne Bindestriche), eingegeben wurden 17."},
        {"CX0G-6XTC-4HMA-SU9T", "Das Zeichen „U“ kommt in einem Prüfungscode nicht vor."},
        {"CX0G_6XTC", "Das Zeichen „_“ kommt in einem Prüfungscode nicht vor."},
        {"CX0G-6XTC-4HMA-SWÖT", "Das Zeichen „Ö“ kommt in einem Prüfungscode nicht vor."},
    };
    for (const auto& [eingabe, fehler] : faelle) {
        const TCodeLesung l = LiesPruefungscode(eingabe);
        EXPECT_FALSE(l.Code) << eingabe;
        EXPECT_EQ(l.Fehler, fehler) << eingabe;
    }
}

// For any 15 symbols exactly one check symbol completes a code; what such a
// made-up code says is checked like a teacher's settings.
TEST(Pruefungscode, AMadeUpCodeWithAFittingCheckSymbolIsStillChecked)
{
    int gueltig = 0, ungueltig = 0, neuer = 0;
    for (int n = 0; n < 200; ++n) {
        std::string vorn;
        // A fixed formula instead of chance, so each run tries the same 200 beginnings. For n = 0
        // the indices are 0, 13, 26, and the code begins "0DT".
        for (int k = 0; k < 15; ++k)
            vorn += Alphabet[static_cast<std::size_t>((n * 7 + k * 13 + n * k) % 32)];
        int passend = 0;
        for (const char z : Alphabet) {
            const TCodeLesung l = LiesPruefungscode((vorn + z));
            // This message means the check symbol does not fit; any other outcome means it does.
            if (l.Fehler == Tippfehler)
                continue;
            ++passend;
            if (l.Code) {
                ++gueltig;
                // Writing the settings again must give the same 16 symbols, so no two codes stand
                // for one exam.
                EXPECT_EQ(Ersetzt(PruefungscodeText(*l.Code), "-", ""), vorn + z);
            } else if (l.Fehler.starts_with("Dieser Prüfungscode beschreibt keine gültige Prüfung: ")) {
                ++ungueltig;
            } else {
                EXPECT_EQ(l.Fehler, std::string("Dieser Prüfungscode stammt aus einer neueren Version von Quotaro."));
                ++neuer;
            }
        }
        // None would make the beginning unusable, and two would let a typo in the last symbol
        // pass.
        EXPECT_EQ(passend, 1) << vorn;
    }
    // Shows that the 200 beginnings reached all three outcomes; otherwise a branch above could go
    // untested.
    EXPECT_GT(gueltig, 0);
    EXPECT_GT(ungueltig, 0);
    EXPECT_GT(neuer, 0);
}

TEST(Pruefungscode, RefusesSettingsThatMakeNoExam)
{
    const auto mit = [](auto aendern) {
        TPruefungscode c = beispiel();
        aendern(c);
        return c;
    };
    // The values lie just outside the limits: 0 and 51 problems, 9 and 301 seconds, the day before
    // the first and the day after the last. The seed 1 << PruefungSaatBits is one above the
    // largest allowed. An empty date is refused with the same message as one out of range.
    const std::pair<TPruefungscode, std::string> faelle[] = {
        {mit([](TPruefungscode& c) { c.Optionen = {false, false, false, true, true, true}; }),
         "Es ist keine gesuchte Größe gewählt (W, G oder P)."},
        {mit([](TPruefungscode& c) { c.Anzahl = 0; }), "Die Zahl der Aufgaben muss zwischen 1 und 50 liegen."},
        {mit([](TPruefungscode& c) { c.Anzahl = 51; }), "Die Zahl der Aufgaben muss zwischen 1 und 50 liegen."},
        {mit([](TPruefungscode& c) { c.Sekunden = 9; }),
         "Die Zeit pro Aufgabe muss zwischen 10 und 300 Sekunden liegen."},
        {mit([](TPruefungscode& c) { c.Sekunden = 301; }),
         "Die Zeit pro Aufgabe muss zwischen 10 und 300 Sekunden liegen."},
        {mit([](TPruefungscode& c) { c.Tag = std::chrono::year(2023) / 12 / 31; }),
         "Der Tag muss zwischen dem 01.01.2024 und dem 08.11.2068 liegen."},
        {mit([](TPruefungscode& c) { c.Tag = std::chrono::sys_days(PruefungLetzterTag()) + std::chrono::days(1); }),
         "Der Tag muss zwischen dem 01.01.2024 und dem 08.11.2068 liegen."},
        {mit([](TPruefungscode& c) { c.Tag = {}; }), "Der Tag muss zwischen dem 01.01.2024 und dem 08.11.2068 liegen."},
        {mit([](TPruefungscode& c) { c.Saat = std::uint64_t{1} << PruefungSaatBits; }),
         "Der Startwert des Zufalls hat mehr als 37 Bit."},
        {mit([](TPruefungscode& c) { c.Format = 1; }), "Der Startwert des Zufalls hat mehr als 22 Bit."},
        {mit([](TPruefungscode& c) { c.Format = 2; }), "Das Format 2 gibt es nicht."},
        {mit([](TPruefungscode& c) { c.Rueckmeldung = TRueckmeldung::NurUrteil; }),
         "Rückmeldung, Punkte für Formfehler und Stunde braucht ein Code im Format 1."},
        {mit([](TPruefungscode& c) {
             c.Format = 1;
             // A small seed that fits Format 1; otherwise the lesson would not be the only thing
             // wrong.
             c.Saat = 1;
             // 08:05 is minute 485, which is no multiple of 15.
             c.StundeBeginn = 8 * 60 + 5;
             c.StundeDauer = 45;
         }),
         "Die Stunde beginnt zu einer vollen Viertelstunde und dauert eine bis fünfzehn Viertelstunden."},
        {mit([](TPruefungscode& c) {
             c.Format = 1;
             c.Saat = 1;
             // One step above the longest lesson, that is sixteen quarter hours.
             c.StundeDauer = PruefungStundeMaxDauer + PruefungStundeSchritt;
         }),
         "Die Stunde beginnt zu einer vollen Viertelstunde und dauert eine bis fünfzehn Viertelstunden."},
        {mit([](TPruefungscode& c) {
             c.Format = 1;
             c.Saat = 1;
             // Here the begin is fine by itself, but the duration was never set.
             c.StundeBeginn = 8 * 60;
         }),
         "Ohne Dauer hat die Stunde keinen Beginn."},
    };
    for (const auto& [code, fehler] : faelle) {
        EXPECT_EQ(PruefungscodeFehler(code), fehler);
        // Refused settings give an empty text, so a caller gets no code that nobody could read
        // back.
        EXPECT_EQ(PruefungscodeText(code), "");
    }
    // The unchanged sample has no error, so each message above comes from the change made to it.
    EXPECT_EQ(PruefungscodeFehler(beispiel()), "");
}
