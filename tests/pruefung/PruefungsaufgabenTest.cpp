/*
 * Checks how an exam code and a pupil's name become problems, and how typed answers are judged and
 * stored. The name is normalised and, with variants, goes into the seed; ErzeugePruefungsaufgaben
 * draws the problems from that seed. The tests follow this path from the hashes through the names
 * to the finished problems, then feed the key's own answers back into the judging. The last one
 * covers the masking of typed values in a result text.
 */
#include "pruefung/Pruefungsaufgaben.h"

#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "pruefung/ErgebnisText.h"

#include <gtest/gtest.h>

#include <set>

using namespace quotaro;

namespace {

// Builds a code whose fields are all fixed, so that two calls with the same arguments must give
// the same problems. By default the three sought quantities are chosen and the other three options
// are off.
TPruefungscode code(bool Varianten, TOptionen Optionen = {true, true, true, false, false, false}, int Anzahl = 10)
{
    TPruefungscode c;
    c.Optionen = Optionen;
    c.Anzahl = Anzahl;
    c.Varianten = Varianten;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 0x0ABCDEF123ull;
    return c;
}

// Reduces the problems to their wording, which is what the tests compare and what the pupil sees.
std::vector<std::string> aufgabenstellungen(const TPruefungscode& c, const std::string& name)
{
    std::vector<std::string> texte;
    for (const TAufgabeProzent& a : ErzeugePruefungsaufgaben(c, name))
        texte.push_back(a.Aufgabenstellung());
    return texte;
}

} // namespace

// The published test values of both hashes: the seeds of the problems must
// be the same with every compiler and library.
TEST(Pruefungsaufgaben, HashesAreTheStandardOnes)
{
    // For empty input FNV-1a returns its start value unchanged.
    EXPECT_EQ(Fnv1a64(""), 0xCBF29CE484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xAF63DC4C8601EC8Cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171F73967E8ull);
    EXPECT_EQ(SplitMix64(0), 0xE220A8397B1DCDAFull);
    // The argument is the increment of SplitMix64, the state after one step from 0. The two
    // expected values are thus the first and second output of a generator started at 0; the
    // function gets its state passed in and keeps none.
    EXPECT_EQ(SplitMix64(0x9E3779B97F4A7C15ull), 0x6E789E6AA1B965F4ull);
}

TEST(Pruefungsaufgaben, OnePupilIsOneNameHoweverTyped)
{
    // Here "ü" is a "u" followed by the combining mark U+0308: it looks the same as the composed
    // letter but has other bytes.
    const std::string zerlegt = std::string("Anna Mu\u0308ller");
    const std::string namen[] = {"Anna Müller", "  anna   MÜLLER ", "ANNA\tmüller", zerlegt};
    for (const std::string& n : namen)
        EXPECT_EQ(NormalisierterName(n), std::string("anna müller")) << n;
    // This cleaning trims, joins blanks and composes letters but keeps the capitals, unlike the
    // normalised name above.
    EXPECT_EQ(BereinigterName("  Anna \t Müller "), std::string("Anna Müller"));
    EXPECT_EQ(BereinigterName(zerlegt), std::string("Anna Müller"));

    const TPruefungscode c = code(true);
    for (const std::string& n : namen)
        EXPECT_EQ(AufgabenSaat(c, n), AufgabenSaat(c, "Anna Müller")) << n;
    // "ue" is not folded into "ü": these are two names with two sets of problems.
    EXPECT_NE(AufgabenSaat(c, "Anna Müller"), AufgabenSaat(c, "Anna Mueller"));
    // Without variants the name does not count.
    EXPECT_EQ(AufgabenSaat(code(false), "Anna"), AufgabenSaat(code(false), "Ben"));
}

TEST(Pruefungsaufgaben, NamesAnExamTakes)
{
    // An empty second text means the name is accepted. 60 and 61 letters stand on both sides of
    // the length limit. "Zoe" with a combining mark passes because the mark has a letter before
    // it, while a mark at the very start is refused. Hyphen and apostrophe are allowed, but not
    // without at least one letter.
    const std::pair<std::string, std::string> faelle[] = {
        {"Anna Müller", ""},
        {"Ø", ""},
        {std::string(60, 'x'), ""},
        {"  ", "Bitte gib deinen Namen ein."},
        {"", "Bitte gib deinen Namen ein."},
        {std::string(61, 'x'), "Der Name ist zu lang: höchstens 60 Zeichen."},
        {std::string("An\u200Bna"), "Der Name enthält ein unsichtbares oder unbekanntes Zeichen."},
        {std::string("An\u0007na"), "Der Name enthält ein unsichtbares oder unbekanntes Zeichen."},
        {"Müller-Lüdenscheidt", ""},
        {"O'Brien", ""},
        {"D’Angelo", ""},
        {"Ἀλέξανδρος", ""},
        {"Иван Петров", ""},
        {"Zoë", ""},
        {"Zoe\u0308", ""},
        {"N\u0303o\u0308", ""}, // a mark with no composed letter stays on its letter
        // Look-alikes: they print like "Anna" or "Anna Müller" but are other names.
        {"Anna\u034F", "Der Name enthält ein unsichtbares oder unbekanntes Zeichen."},
        {"Anna\uFE00", "Der Name enthält ein unsichtbares oder unbekanntes Zeichen."},
        {"Anna\u3164", "Der Name enthält ein unsichtbares oder unbekanntes Zeichen."},
        {"Anna\u2800Müller", "Das Zeichen „\u2800“ (U+2800) gehört nicht in einen Namen: erlaubt sind Buchstaben, "
                             "Leerzeichen, Bindestriche und Apostrophe."},
        {"\u0410nna", "Der Name mischt kyrillische und lateinische Buchstaben, die gleich aussehen können. Bitte "
                      "tippe ihn in einer Schrift."},
        {"Ａnna", "Das Zeichen „Ａ“ (U+FF21) gehört nicht in einen Namen: erlaubt sind Buchstaben, Leerzeichen, "
                  "Bindestriche und Apostrophe."},
        {"Anna2", "Das Zeichen „2“ (U+0032) gehört nicht in einen Namen: erlaubt sind Buchstaben, Leerzeichen, "
                  "Bindestriche und Apostrophe."},
        {"\u0301Anna", "Der Name enthält einen Akzent ohne Buchstaben davor."},
        {"- '", "Der Name braucht mindestens einen Buchstaben."},
    };
    for (const auto& [name, fehler] : faelle)
        EXPECT_EQ(NamensFehler(name), fehler) << name;
}

// A code and a name fix the problems, whatever was drawn before; a variant
// code gives each name its own.
TEST(Pruefungsaufgaben, CodeAndNameFixTheProblems)
{
    const TPruefungscode gleich = code(false), varianten = code(true);
    const auto anna = aufgabenstellungen(varianten, "Anna Müller");
    ASSERT_EQ(anna.size(), 10u);
    // Draws a different exam in between and drops it. Any state left over from one call to the
    // next would change the problems compared below.
    ErzeugePruefungsaufgaben(code(false, {true, false, false, true, true, true}, 50), "Ben");
    EXPECT_EQ(aufgabenstellungen(varianten, " anna müller"), anna);
    EXPECT_NE(aufgabenstellungen(varianten, "Ben"), anna);
    EXPECT_EQ(aufgabenstellungen(gleich, "Anna"), aufgabenstellungen(gleich, "Ben"));
    // Both codes have the same seed number, so the switch for variants alone makes the difference.
    EXPECT_NE(aufgabenstellungen(gleich, "Anna"), anna);
    // A pass of the ring holds each chosen quantity once.
    std::multiset<TFamilie> familien;
    // Three quantities and three problems make exactly one pass, so each family must come up once.
    for (const TAufgabeProzent& a :
         ErzeugePruefungsaufgaben(code(false, {true, true, true, false, false, false}, 3), ""))
        familien.insert(Familie(a.Aufgabenart()));
    // A multiset ignores the order but counts repeats, so W, W, G would fail.
    EXPECT_EQ(familien, (std::multiset<TFamilie>{fmW, fmG, fmP}));
}

// What the key offers to type is judged right, for every kind a code can ask.
TEST(Pruefungsaufgaben, TheTypedSolutionIsJudgedRightForEveryKind)
{
    std::set<TAufgabenartProzent> arten;
    // Runs through all 64 settings of the six options, one bit for each: 40 is 101000 and switches
    // on the first and the third.
    for (int bits = 0; bits < 64; ++bits) {
        const TOptionen o{(bits & 32) != 0, (bits & 16) != 0, (bits & 8) != 0,
                          (bits & 4) != 0,  (bits & 2) != 0,  (bits & 1) != 0};
        if (!UebungsartGewaehlt(o))
            continue;
        TPruefungscode c = code(false, o, 50);
        // Another seed for each setting varies the numbers as well. The largest is 63 * 7919 =
        // 498,897.
        c.Saat = static_cast<std::uint64_t>(bits) * 7919;
        for (const TAufgabeProzent& a : ErzeugePruefungsaufgaben(c, "")) {
            arten.insert(a.Aufgabenart());
            // The key's answer goes through the same judging as a pupil's input, so a form the
            // judging cannot read would show here.
            const std::string getippt = GetippteLoesung(a);
            EXPECT_EQ(a.Bewerte(getippt).Bewertung, LsgRichtig) << getippt << " for " << a.Aufgabenstellung();
        }
    }
    // Makes sure that every kind was really drawn. Without it a kind that never came up would
    // count as passed.
    EXPECT_EQ(arten.size(), static_cast<std::size_t>(AnzahlKonkreterAufgabenarten));
}

TEST(Pruefungsaufgaben, TypedSolutionsReadAsPupilsWriteThem)
{
    TAufgabenzufall zufall(1);
    // The 1 and the 3 give the share: one third is 33 1/3 %. With 5 and 3 it is 166 2/3 %, so a
    // share above the whole is written as a mixed number too.
    TProzentVorgabe v{aaFindeP0, 1, 3, 4, "kg", 1};
    EXPECT_EQ(GetippteLoesung(TAufgabeProzent(zufall, v)), "33 1/3 %");
    v = {aaFindeP1, 5, 3, 4, "kg", 1};
    EXPECT_EQ(GetippteLoesung(TAufgabeProzent(zufall, v)), "166 2/3 %");
    v = {aaFindeW0, 1, 8, 4, "kg", 1};
    const TAufgabeProzent w(zufall, v);
    // The number is taken from the problem itself; the test fixes how it is written, with a blank
    // before the unit.
    EXPECT_EQ(GetippteLoesung(w), Allgemein(w.LoesungZahl()) + " kg");
}

// Values in an exam result: no marker, no blank and nothing invisible stands
// in them as it is, and each reads back to exactly what was typed.
TEST(Pruefungsaufgaben, FieldsOfAnExamResultHideMarkersAndBlanks)
{
    // A blank becomes "_", so a typed "_" has to become "~5F", and "~" itself "~7E". "$" becomes
    // "~24", which keeps a typed "$correct=10" from looking like a field of the result. Invisible
    // characters and bytes that are no UTF-8 are written byte by byte, while "ü" and "€" stay
    // readable.
    const std::pair<std::string, std::string> faelle[] = {
        {"12,5 kg", "12,5_kg"},
        {"33 1/3 %", "33_1/3_%"},
        {"", ""},
        {"5$correct=10", "5~24correct=10"},
        {"a_b~c", "a~5Fb~7Ec"},
        {"\t1\r\n", "~091~0D~0A"},
        {"12\xC2\xA0kg", "12~C2~A0kg"},
        {"1\xE2\x80\x8B", "1~E2~80~8B"},
        {"12 €", "12_€"},
        {"Müller", "Müller"},
        {"\xFF\xC3", "~FF~C3"},
        {">5", ">5"},
    };
    for (const auto& [wert, feld] : faelle) {
        EXPECT_EQ(FeldMaskieren(wert), feld) << wert;
        // An empty field reads back as an empty value, which is a success and not a refusal.
        EXPECT_EQ(FeldDemaskieren(feld), wert) << feld;
    }
    // Refused is whatever the masking would not have written: a bare "$" or blank, an escape cut
    // short or with small digits, and "~41", because "A" needs no escape. Each value therefore has
    // a single spelling.
    const std::string fremd[] = {"5$correct=10", "a b", "~4", "~zz", "~41", "~e2~80~8b", "1\u200B"};
    for (const std::string& f : fremd)
        EXPECT_FALSE(FeldDemaskieren(f)) << f;
}
