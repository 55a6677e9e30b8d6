#include "moodle/MoodleFrage.h"
#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"
#include "moodle/Klartext.h"
#include "moodle/MoodleXml.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace quotaro;

namespace {

// Every kind, fifty problems: the code of the golden key of all kinds.
TPruefungscode AlleArten()
{
    const TCodeLesung lesung = LiesPruefungscode("Z2ZF-B8RB-HPK0-YBB9");
    EXPECT_TRUE(lesung.Code.has_value()) << lesung.Fehler;
    return lesung.Code.value_or(TPruefungscode{});
}

struct TZahlFall {
    double wert;
    const char* text;
    const char* toleranz;
    bool periodisch;
};

// How many places a number shows decides its tolerance; a period counts to
// two places.
constexpr TZahlFall Zahlen[] = {
    {250, "250", "0.05", false},
    {12.5, "12.5", "0.005", false},
    {0.125, "0.125", "0.00005", false},
    {-2.5, "-2.5", "0.005", false},
    {0.1 + 0.2, "0.3", "0.005", false},
    {14.000000000000002, "14", "0.05", false},
    {100.0 / 3, "33.333333", "0.005", true},
    {200.0 / 3, "66.666667", "0.005", true},
    {65000.0 / 3, "21666.666667", "0.005", true},
    {100.0 / 7, "14.285714", "0.005", true},
};

struct TTrefferFall {
    double richtig, getippt;
    bool trifft;
};

constexpr TTrefferFall Treffer[] = {
    {12.5, 12.5, true},        {12.5, 12.51, false},     {12.5, 12.50, true},       {250, 250, true},
    {250, 251, false},         {100.0 / 3, 33.33, true}, {100.0 / 3, 33.333, true}, {100.0 / 3, 33.3, false},
    {100.0 / 3, 33.34, false}, {200.0 / 3, 66.67, true}, {200.0 / 3, 66.66, false},
};

} // namespace

TEST(MoodleZahl, ToleranceFollowsThePlacesOfTheNumber)
{
    for (const TZahlFall& f : Zahlen) {
        const auto z = MoodleZahl(f.wert);
        ASSERT_TRUE(z) << f.text;
        EXPECT_EQ(z->Text, f.text);
        EXPECT_EQ(z->Toleranz, f.toleranz) << f.text;
        EXPECT_EQ(z->Periodisch, f.periodisch) << f.text;
    }
    for (const TTrefferFall& f : Treffer)
        EXPECT_EQ(Trifft(*MoodleZahl(f.richtig), f.getippt), f.trifft) << f.richtig << " / " << f.getippt;
    EXPECT_FALSE(MoodleZahl(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(MoodleZahl(std::numeric_limits<double>::quiet_NaN()));
}

TEST(MoodleFrage, UnitsAreThoseTheTrainerTakesAndAMissingOneCostsWhatTheCodeSays)
{
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(AlleArten(), "");
    const auto vorgeschrieben = std::find_if(aufgaben.begin(), aufgaben.end(), [](const TAufgabeProzent& a) {
        return a.LoesungEinheitVorgeschrieben() && !a.LoesungEinheit().empty();
    });
    const auto frei = std::find_if(aufgaben.begin(), aufgaben.end(), [](const TAufgabeProzent& a) {
        return !a.LoesungEinheitVorgeschrieben() && !a.LoesungEinheit().empty();
    });
    ASSERT_NE(vorgeschrieben, aufgaben.end());
    ASSERT_NE(frei, aufgaben.end());

    struct TRegel {
        TFormfehlerPunkte formfehler;
        TEinheitenrolle rolle;
        const char* abzug;
    };
    constexpr TRegel regeln[] = {
        {TFormfehlerPunkte::Keiner, TEinheitenrolle::Bewertet, "1"},
        {TFormfehlerPunkte::Halber, TEinheitenrolle::Bewertet, "0.5"},
        {TFormfehlerPunkte::Ganzer, TEinheitenrolle::Freiwillig, "0"},
    };
    for (const auto* a : {&*vorgeschrieben, &*frei})
        for (const TRegel& r : regeln) {
            const TMoodleFrage f = MoodleFrage(*a, r.formfehler, "Aufgabe");
            EXPECT_EQ(f.Rolle, r.rolle) << a->LoesungEinheit();
            EXPECT_EQ(f.Abzug, r.abzug) << a->LoesungEinheit();
            ASSERT_FALSE(f.Einheiten.empty());
            EXPECT_EQ(f.Einheiten.front().Name, a->LoesungEinheit());
            EXPECT_EQ(f.Einheiten.front().Faktor, "1");
        }

    // Prescribed: only the unit's spellings, which the trainer takes as it.
    for (const TMoodleEinheit& e : MoodleFrage(*vorgeschrieben, TFormfehlerPunkte::Keiner, "").Einheiten) {
        EXPECT_EQ(e.Faktor, "1") << e.Name;
        EXPECT_TRUE(IstSynonym(vorgeschrieben->LoesungEinheit(), e.Name)) << e.Name;
    }
    // Else every unit of the quantity, converted as the trainer converts.
    const TMoodleFrage f = MoodleFrage(*frei, TFormfehlerPunkte::Keiner, "");
    EXPECT_TRUE(
        std::any_of(f.Einheiten.begin(), f.Einheiten.end(), [](const TMoodleEinheit& e) { return e.Faktor != "1"; }));
}

namespace {

// The answer as a pupil types it into the trainer: a decimal comma, the unit.
std::string Getippt(const TMoodleZahl& z, const std::string& einheit)
{
    std::string text = z.Text;
    std::replace(text.begin(), text.end(), '.', ',');
    return einheit.empty() ? text : text + " " + einheit;
}

} // namespace

TEST(MoodleFrage, EveryMistakeIsAWrongAnswerWithTheSentenceTheTrainerShows)
{
    int fehlerantworten = 0;
    for (const TAufgabeProzent& a : ErzeugePruefungsaufgaben(AlleArten(), "")) {
        const TMoodleFrage f = MoodleFrage(a, TFormfehlerPunkte::Keiner, "");
        ASSERT_FALSE(f.Antworten.empty());
        const TMoodleAntwort& richtig = f.Antworten.front();
        EXPECT_EQ(richtig.Anteil, 100);
        EXPECT_TRUE(Trifft(richtig.Zahl, a.LoesungZahl())) << a.Aufgabenstellung();
        for (std::size_t i = 1; i < f.Antworten.size(); ++i) {
            const TMoodleAntwort& w = f.Antworten[i];
            EXPECT_EQ(w.Anteil, 0);
            EXPECT_FALSE(Trifft(richtig.Zahl, w.Zahl.Wert)) << w.Zahl.Text;
            if (w.Rueckmeldung == ZuWenigStellen) {
                EXPECT_TRUE(richtig.Zahl.Periodisch);
                continue;
            }
            ++fehlerantworten;
            // The trainer, given this value, names the same mistake in the same words.
            if (!w.Zahl.Periodisch) {
                const auto d = Diagnostiziere(a, Getippt(w.Zahl, a.LoesungEinheit()));
                ASSERT_TRUE(d) << Getippt(w.Zahl, a.LoesungEinheit()) << " for " << a.Aufgabenstellung();
                EXPECT_EQ(Klartext(d->Satz), w.Rueckmeldung);
            }
        }
        // Each value a single mistake gives is there, but the right one.
        const std::vector<TFehlerwert> werte = Fehlerwerte(a);
        for (const TFehlerwert& w : werte) {
            const auto z = MoodleZahl(w.Wert);
            const auto gleich = std::count_if(werte.begin(), werte.end(), [&](const TFehlerwert& v) {
                return MoodleZahl(v.Wert) && MoodleZahl(v.Wert)->Text == z->Text;
            });
            const bool dabei = std::any_of(f.Antworten.begin() + 1, f.Antworten.end(), [&](const TMoodleAntwort& m) {
                return m.Zahl.Text == z->Text && m.Rueckmeldung == Klartext(w.Satz);
            });
            EXPECT_EQ(dabei, gleich == 1 && !Trifft(richtig.Zahl, w.Wert)) << z->Text << ": " << w.Satz;
        }
    }
    EXPECT_GT(fehlerantworten, 50);
}

TEST(MoodleFrage, APeriodTypedToOnePlaceIsWrongForWantOfPlaces)
{
    for (const TAufgabeProzent& a : ErzeugePruefungsaufgaben(AlleArten(), "")) {
        const TMoodleFrage f = MoodleFrage(a, TFormfehlerPunkte::Keiner, "");
        if (!f.Antworten.front().Zahl.Periodisch)
            continue;
        const double eineStelle = std::round(a.LoesungZahl() * 10) / 10;
        const auto passend = std::find_if(f.Antworten.begin(), f.Antworten.end(),
                                          [&](const TMoodleAntwort& w) { return Trifft(w.Zahl, eineStelle); });
        ASSERT_NE(passend, f.Antworten.end()) << a.Aufgabenstellung();
        EXPECT_EQ(passend->Anteil, 0);
        return;
    }
    FAIL() << "no problem of the code has a period in its answer";
}

namespace {

std::vector<std::string> Alle(const std::string& text, const std::string& anfang, const std::string& ende)
{
    std::vector<std::string> teile;
    for (std::size_t von = text.find(anfang); von != std::string::npos; von = text.find(anfang, von + 1)) {
        const std::size_t a = von + anfang.size();
        teile.push_back(text.substr(a, text.find(ende, a) - a));
    }
    return teile;
}

TPruefungscode MitVarianten()
{
    TPruefungscode c;
    c.Optionen = {true, true, true, true, true, true};
    c.Anzahl = 4;
    c.Varianten = true;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 77;
    return c;
}

} // namespace

TEST(MoodleXml, EachProblemIsACategoryWithTheVariantOfEveryName)
{
    const TMoodleAuftrag auftrag{MitVarianten(), {"Anna Müller", "Ben"}, "Klasse 7b"};
    ASSERT_EQ(MoodleAuftragFehler(auftrag), "");
    const std::string xml = MoodleXml(auftrag);
    const auto kategorien = Alle(xml, "<category><text>", "</text>");
    const auto namen = Alle(xml, "<name><text>", "</text>");
    const auto texte = Alle(xml, "<questiontext format=\"plain_text\"><text>", "</text>");
    ASSERT_EQ(kategorien.size(), 4u);
    ASSERT_EQ(namen.size(), 8u);
    ASSERT_EQ(texte.size(), 8u);
    const auto anna = ErzeugePruefungsaufgaben(auftrag.Code, "Anna Müller");
    const auto ben = ErzeugePruefungsaufgaben(auftrag.Code, "Ben");
    for (std::size_t n = 0; n < 4; ++n) {
        const std::string aufgabe = "Aufgabe " + GanzzahlText(static_cast<long long>(n) + 1);
        EXPECT_EQ(kategorien[n], "$course$/Quotaro/Klasse 7b/" + aufgabe);
        EXPECT_EQ(namen[2 * n], aufgabe + " – Anna Müller");
        EXPECT_EQ(namen[2 * n + 1], aufgabe + " – Ben");
        EXPECT_EQ(texte[2 * n], Klartext(anna[n].Aufgabenstellung()));
        EXPECT_EQ(texte[2 * n + 1], Klartext(ben[n].Aufgabenstellung()));
        // Each category is followed by its own questions only.
        EXPECT_LT(xml.find(kategorien[n]), xml.find(namen[2 * n]));
        if (n + 1 < 4) {
            EXPECT_GT(xml.find(kategorien[n + 1]), xml.find(namen[2 * n + 1]));
        }
    }
    EXPECT_NE(anna[0].Aufgabenstellung(), ben[0].Aufgabenstellung());

    // A code without variants gives one question a category, whatever names come.
    TMoodleAuftrag alle = auftrag;
    alle.Code.Varianten = false;
    alle.Titel.clear();
    const std::string einmal = MoodleXml(alle);
    EXPECT_EQ(Alle(einmal, "<name><text>", "</text>").size(), 4u);
    EXPECT_EQ(Alle(einmal, "<category><text>", "</text>").front(),
              "$course$/Quotaro/" + PruefungscodeText(alle.Code) + "/Aufgabe 1");
}

TEST(MoodleXml, EscapesTheTitleAndKeepsItsSlashInOneCategory)
{
    TMoodleAuftrag auftrag{MitVarianten(), {"Ben"}, "7a/7b: \"Zins\" & <Rabatt> 'x'\x01"};
    auftrag.Code.Anzahl = 1;
    const std::string xml = MoodleXml(auftrag);
    EXPECT_NE(xml.find("<category><text>$course$/Quotaro/7a//7b: &quot;Zins&quot; &amp; &lt;Rabatt&gt; &apos;x&apos;/"
                       "Aufgabe 1</text>"),
              std::string::npos)
        << xml;
}

TEST(MoodleXml, SaysWhyAnOrderMakesNoFile)
{
    TPruefungscode falsch = MitVarianten();
    falsch.Anzahl = 0;
    const struct {
        TMoodleAuftrag auftrag;
        const char* beginn;
    } faelle[] = {
        {{falsch, {"Ben"}, ""}, ""},
        {{MitVarianten(), {}, ""}, "Dieser Code gibt jedem Namen eigene Aufgaben"},
        {{MitVarianten(), {"Ben", "B3n"}, ""}, "„B3n“: Das Zeichen"},
    };
    for (const auto& f : faelle) {
        const std::string grund = MoodleAuftragFehler(f.auftrag);
        EXPECT_FALSE(grund.empty());
        EXPECT_TRUE(grund.starts_with(f.beginn)) << grund;
    }
}
