/*
 * Checks the diagnosis of wrong answers against a second calculation in exact fractions. ZahlenVon
 * reads the numbers of an exercise, Rechenfehler derives from them what typical mistakes would
 * give, and Erwartet turns a typed value into the one diagnosis it should get. The large test
 * draws exercises of every kind, types such values as text through Antwort and compares
 * Diagnostiziere with Erwartet by name; FehlerJeArt then says which mistakes must have turned up.
 * The two smaller tests fix the sentences and the special case of 50 %.
 */
#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"
#include "support/Zahltext.h"
#include "tests/common/GeneratorFixture.h"
#include "tests/common/SchuelerAntwort.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <vector>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// An exact value: the mistakes are worked out in fractions here, apart from
// the doubles of the code under test.
struct Bruch {
    // Kept reduced with a positive denominator, which is what lets operator== compare the two
    // fields directly.
    long long z, n;

    // Not explicit, so whole numbers convert in assignments such as R = W. Callers must pass a
    // denominator above 0: std::gcd returns no sign, so a negative n_ would stay negative and
    // break the comparison, and 0/0 would divide by zero. Bruch(100, 8) is stored as 25/2.
    Bruch(long long z_, long long n_ = 1)
    {
        const long long t = std::gcd(z_, n_);
        z = z_ / t;
        n = n_ / t;
    }
    bool operator==(const Bruch& b) const { return z == b.z && n == b.n; }
    double wert() const { return static_cast<double>(z) / static_cast<double>(n); }
    bool endlich() const
    {
        // A reduced fraction has a finite decimal exactly when its denominator has no prime
        // factors other than 2 and 5: 40 goes down to 1, while 6 stops at 3.
        long long m = n;
        for (const long long f : {2, 5})
            while (m % f == 0)
                m /= f;
        return m == 1;
    }
};

// The answer as a pupil types it exactly: a decimal where one exists, else a fraction.
std::string Antwort(const Bruch& v, const std::string& einheit)
{
    const std::string zahl = v.endlich() ? Allgemein(v.wert()) : GanzzahlText(v.z) + "/" + GanzzahlText(v.n);
    return einheit.empty() ? zahl : zahl + " " + einheit;
}

struct Zahlen {
    long long G, W, Z, N; // the rate is Z/N, reduced
    Bruch R;              // the right answer
};

Zahlen ZahlenVon(const TAufgabeProzent& a)
{
    // llround turns the doubles into integers for the exact arithmetic, which relies on base value
    // and percentage value being whole numbers.
    const long long G = std::llround(a.Grundwert()), W = std::llround(a.Prozentwert()), Z = a.Zaehler(), N = a.Nenner();
    Bruch R = 0;
    switch (Familie(a.Aufgabenart())) {
    case fmW:
        R = W;
        break;
    case fmG:
        R = G;
        break;
    case fmP:
        R = Bruch(100 * (IstUmArt(a.Aufgabenart()) ? std::llabs(Z - N) : Z), N);
        break;
    }
    return {G, W, Z, N, R};
}

struct Fehlantwort {
    TFehler fehler;
    Bruch wert; // in the unit of the answer
};

// What each typical mistake gives, written out per family and kind.
std::vector<Fehlantwort> Rechenfehler(const TAufgabeProzent& a)
{
    const auto [G, W, Z, N, R] = ZahlenVon(a);
    const TAufgabenartProzent art = a.Aufgabenart();
    const bool schlicht = IstSchlicht(art), um = IstUmArt(art), unter = IstUnter100(art);
    const long long rest = std::llabs(N - Z); // the change as a fraction over N
    std::vector<Fehlantwort> f;
    // Results that are zero or negative are left out. That happens to the reversed direction once
    // the rate reaches 200 %: 5/2 gives 2 * 2 - 5 = -1. The guard also keeps a zero denominator
    // away from Bruch.
    const auto dazu = [&](TFehler fehler, long long z, long long n) {
        if (z > 0 && n > 0)
            f.push_back({fehler, Bruch(z, n)});
    };
    switch (Familie(art)) {
    case fmW:
        if (schlicht) {
            dazu(TFehler::GrundwertStattProzentwert, G * N, Z);
            if (unter)
                dazu(TFehler::ProzentsatzVerwechselt, G * rest, N);
        } else {
            // A reduction by 1/4 arrives here as 3/4. With G = 80 the division gives 320/3, the
            // change alone 20 and the reversed direction 80 * 5 / 4 = 100, against the right 60.
            dazu(TFehler::DividiertStattMultipliziert, G * N, Z);
            dazu(TFehler::AenderungStattNeuerWert, G * rest, N);
            if (um)
                dazu(TFehler::RichtungVertauscht, G * (2 * N - Z), N);
        }
        break;
    case fmG:
        if (schlicht) {
            dazu(TFehler::ProzentwertStattGrundwert, W * Z, N);
            if (unter)
                dazu(TFehler::ProzentsatzVerwechselt, W * N, rest);
        } else {
            // With W = 100 and the rate 5/4 the right base value is 80. Multiplying gives 125,
            // dividing by the change alone 400, and taking the 25 % off the new value 75.
            dazu(TFehler::MultipliziertStattDividiert, W * Z, N);
            dazu(TFehler::ProzentsatzVerwechselt, W * N, rest);
            dazu(TFehler::ProzenteVomNeuenWert, W * (2 * N - Z), N);
            if (um)
                dazu(TFehler::RichtungVertauscht, W * N, 2 * N - Z);
        }
        break;
    case fmP:
        // For 1/4 with G = 80 and W = 20 the complement is 75 and the inverted quotient 100 * 80 /
        // 20 = 400. Change and new rate swap roles between the um kinds and the others that are
        // not plain.
        if (schlicht && unter)
            dazu(TFehler::ProzentsatzVerwechselt, 100 * rest, N);
        if (um)
            dazu(TFehler::NeuerWertStattAenderung, 100 * Z, N);
        else if (!schlicht)
            dazu(TFehler::AenderungStattNeuerWert, 100 * rest, N);
        if (!um)
            dazu(TFehler::GrundwertDurchProzentwert, 100 * G, W);
        break;
    }
    return f;
}

// The unit of the answer's quantity that is `mal` times smaller, if there is one.
std::optional<std::string> Nachbareinheit(const std::string& einheit, double mal)
{
    // The quotient of the two factors must equal mal; a mal below 1 therefore looks for a larger
    // unit. The comparison is relative with a tolerance, since values such as 0.001 have no exact
    // double. An unknown unit, or one without such a neighbour, ends in nullopt.
    for (const auto& gruppe : Einheitentabelle())
        for (const auto& e : gruppe)
            if (e.HatName(einheit))
                for (const auto& n : gruppe)
                    if (std::fabs(e.Faktor / n.Faktor / mal - 1) < 1e-9)
                        return n.Namen.front();
    return std::nullopt;
}

constexpr std::array<long long, 6> Zehnerschritte = {10, 100, 1000, -10, -100, -1000}; // negative: divided

Bruch MalZehnerschritt(const Bruch& v, long long s) { return s > 0 ? Bruch(v.z * s, v.n) : Bruch(v.z, v.n * -s); }

// What a typed value (in the answer's unit) must be diagnosed as: the one
// mistake that gives it, or none when none or several do.
std::optional<TFehler> Erwartet(const TAufgabeProzent& a, const Bruch& v)
{
    const Zahlen x = ZahlenVon(a);
    // Comes first, since a mistake that happens to give the right number must not be diagnosed.
    if (v == x.R)
        return std::nullopt;
    // A set, so that one mistake reached by several routes, such as 100/3 both rounded and cut off
    // to 33,3, still counts once.
    std::set<TFehler> passend;
    for (const auto& f : Rechenfehler(a))
        if (f.wert == v)
            passend.insert(f.fehler);
    // A shift by a power of ten counts as a slipped unit only if the answer's group of units has a
    // member at that distance. For -1000 the factor looked up is 0.001.
    for (const long long s : Zehnerschritte)
        if (MalZehnerschritt(x.R, s) == v && Nachbareinheit(a.LoesungEinheit(), s > 0 ? double(s) : -1.0 / double(s)))
            passend.insert(TFehler::EinheitVerrutscht);
    // s runs through 0 to 10 decimals. For 200/3 and s = 10 ab is 666 and rund is 4003 / 6 = 667,
    // hence 66,6 and 66,7; adding 3 before dividing by 6 rounds to the nearest. The product 2 * z
    // * s fits into long long while z stays below about 460 million.
    if (x.R.n == 3)
        for (long long s = 1; s <= 10'000'000'000; s *= 10) {
            const long long ab = x.R.z * s / 3;
            const long long rund = (2 * x.R.z * s + 3) / 6;
            if (v == Bruch(ab, s) || v == Bruch(rund, s))
                passend.insert(TFehler::DrittelGerundet);
        }
    if (passend.size() != 1)
        return std::nullopt;
    return *passend.begin();
}

// Both overloads map an empty optional to the same word, so EXPECT_EQ can compare diagnosis and
// expectation as text and print readable names on failure.
std::string Name(const std::optional<TDiagnose>& d) { return d ? std::string(FehlerName(d->Fehler)) : "keine"; }
std::string Name(const std::optional<TFehler>& f) { return f ? std::string(FehlerName(*f)) : "keine"; }

using K = TFehler;

// Which mistakes each concrete kind can show.
const std::map<TAufgabenartProzent, std::set<TFehler>> FehlerJeArt = {
    {aaFindeW0, {K::GrundwertStattProzentwert, K::ProzentsatzVerwechselt, K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeW1, {K::GrundwertStattProzentwert, K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeW0a, {K::DividiertStattMultipliziert, K::AenderungStattNeuerWert, K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeW1a, {K::DividiertStattMultipliziert, K::AenderungStattNeuerWert, K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeW0u,
     {K::DividiertStattMultipliziert, K::AenderungStattNeuerWert, K::RichtungVertauscht, K::EinheitVerrutscht,
      K::Dezimalpunkt}},
    {aaFindeW1u,
     {K::DividiertStattMultipliziert, K::AenderungStattNeuerWert, K::RichtungVertauscht, K::EinheitVerrutscht,
      K::Dezimalpunkt}},
    {aaFindeG0, {K::ProzentwertStattGrundwert, K::ProzentsatzVerwechselt, K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeG1, {K::ProzentwertStattGrundwert, K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeG0a,
     {K::MultipliziertStattDividiert, K::ProzentsatzVerwechselt, K::ProzenteVomNeuenWert, K::EinheitVerrutscht,
      K::Dezimalpunkt}},
    {aaFindeG1a,
     {K::MultipliziertStattDividiert, K::ProzentsatzVerwechselt, K::ProzenteVomNeuenWert, K::EinheitVerrutscht,
      K::Dezimalpunkt}},
    {aaFindeG0u,
     {K::MultipliziertStattDividiert, K::ProzentsatzVerwechselt, K::ProzenteVomNeuenWert, K::RichtungVertauscht,
      K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeG1u,
     {K::MultipliziertStattDividiert, K::ProzentsatzVerwechselt, K::ProzenteVomNeuenWert, K::RichtungVertauscht,
      K::EinheitVerrutscht, K::Dezimalpunkt}},
    {aaFindeP0,
     {K::ProzentsatzVerwechselt, K::GrundwertDurchProzentwert, K::EinheitVerrutscht, K::DrittelGerundet,
      K::Dezimalpunkt}},
    {aaFindeP1, {K::GrundwertDurchProzentwert, K::EinheitVerrutscht, K::DrittelGerundet, K::Dezimalpunkt}},
    {aaFindeP0a,
     {K::AenderungStattNeuerWert, K::GrundwertDurchProzentwert, K::EinheitVerrutscht, K::DrittelGerundet,
      K::Dezimalpunkt}},
    {aaFindeP1a,
     {K::AenderungStattNeuerWert, K::GrundwertDurchProzentwert, K::EinheitVerrutscht, K::DrittelGerundet,
      K::Dezimalpunkt}},
    {aaFindeP0u, {K::NeuerWertStattAenderung, K::EinheitVerrutscht, K::DrittelGerundet, K::Dezimalpunkt}},
    {aaFindeP1u, {K::NeuerWertStattAenderung, K::EinheitVerrutscht, K::DrittelGerundet, K::Dezimalpunkt}},
};

using Fehlerdiagnose = ProzentTest;

// Every kind, many numbers: each mistake's answer gets its diagnosis, unless
// it equals the right answer or another mistake's; the right answer and
// unrelated wrong answers get none.
TEST_F(Fehlerdiagnose, EveryMistakeOfEveryKind)
{
    // The set comparison after the draws of a kind needs every possible mistake to turn up among
    // them, so a much smaller number could make it fail.
    constexpr int ProArt = 120;
    // Matches answers such as 1.500 kg, in which a point followed by exactly three digits reads as
    // a thousands separator. 62.5 and 0.125 do not match.
    const std::regex tausender(R"(^[1-9][0-9]{0,2}\.[0-9]{3}([^0-9].*)?$)");
    std::set<TFehler> alle;
    for (int code = 0; code < AnzahlAufgabenarten; ++code) {
        const auto art = static_cast<TAufgabenartProzent>(code);
        std::set<TFehler> gesehen, moeglich;
        for (int i = 0; i < ProArt; ++i) {
            const TAufgabeProzent a(zufall, art);
            const Zahlen x = ZahlenVon(a);
            const std::string& E = a.LoesungEinheit();
            const std::string wo = std::string(AufgabenartName(a.Aufgabenart())) + " G=" + GanzzahlText(x.G)
                                   + " W=" + GanzzahlText(x.W) + " p=" + GanzzahlText(x.Z) + "/" + GanzzahlText(x.N);
            // art may be a mixed kind from which the generator picks a concrete one, so the
            // possible mistakes are collected by the kind actually drawn. A concrete kind without
            // an entry in the table makes at() throw.
            moeglich.insert(FehlerJeArt.at(a.Aufgabenart()).begin(), FehlerJeArt.at(a.Aufgabenart()).end());

            // Typed values: each mistake's, the right one shifted by powers of
            // ten, a third rounded and cut off, and two unrelated ones (one
            // more, a seventh more).
            std::vector<Bruch> werte;
            for (const auto& f : Rechenfehler(a))
                werte.push_back(f.wert);
            for (const long long s : Zehnerschritte)
                werte.push_back(MalZehnerschritt(x.R, s));
            if (x.R.n == 3) {
                // For 100/3 these two lines type 33,3 and 33,33: first rounded to one decimal,
                // then cut off after two by the integer division 10000 / 3.
                werte.push_back(Bruch(std::llround(x.R.wert() * 10), 10));
                werte.push_back(Bruch(x.R.z * 100 / 3, 100));
            }
            werte.push_back(Bruch(x.R.z + x.R.n, x.R.n));
            werte.push_back(Bruch(x.R.z * 7 + x.R.n, x.R.n * 7));
            for (const Bruch& v : werte) {
                const std::string antwort = Antwort(v, E);
                const std::optional<TDiagnose> d = Diagnostiziere(a, antwort);
                EXPECT_EQ(Name(d), Name(Erwartet(a, v))) << wo << " answer '" << antwort << "'";
                if (d)
                    gesehen.insert(d->Fehler);
            }

            EXPECT_EQ(Name(Diagnostiziere(a, SchuelerAntwort(a))), "keine") << wo;
            // The right number with a decimal point instead of the comma.
            if (x.R.n != 3) {
                std::string punkt = Allgemein(x.R.wert());
                const auto komma = punkt.find(',');
                // A whole number needs .0 to contain a point at all: 25 becomes 25.0, while 62,5
                // becomes 62.5.
                if (komma == std::string::npos)
                    punkt += ".0";
                else
                    punkt[komma] = '.';
                punkt += " " + E;
                const std::optional<TDiagnose> d = Diagnostiziere(a, punkt);
                EXPECT_EQ(Name(d), std::regex_match(punkt, tausender) ? "keine" : "dezimalpunkt") << wo << punkt;
                if (d)
                    gesehen.insert(d->Fehler);
            }
        }
        // Equality works both ways: no listed mistake may stay unseen, and none may be diagnosed
        // that the table does not list.
        EXPECT_EQ(gesehen, moeglich) << AufgabenartName(art);
        alle.insert(gesehen.begin(), gesehen.end());
    }
    // A new TFehler value therefore needs at least one kind that can produce it, and an entry in
    // FehlerJeArt.
    EXPECT_EQ(alle.size(), static_cast<std::size_t>(AnzahlFehler));
}

struct Satzfall {
    TAufgabenartProzent art;
    int zaehler, nenner, faktor;
    const char* einheit;
    const char* antwort;
    std::string satz;
};

// One exercise per mistake: the sentence speaks of the exercise's own rates,
// thirds written with the bar as in the solution path.
TEST_F(Fehlerdiagnose, EachSentenceNamesTheMistakeWithTheExercisesRates)
{
    const auto verwechselt = [](const std::string& falsch, const std::string& richtig) {
        return R"(\text{Du hast mit }{)" + C4 + falsch + R"(}\text{ gerechnet statt mit }{)" + C0 + richtig
               + R"(}\text{.})";
    };
    const std::string p25 = R"(25\:\%)", p75 = R"(75\:\%)", p125 = R"(125\:\%)";
    // Shared by the rows for aaFindeW0u and aaFindeG0u: both reduce by 1/4, so the wrong direction
    // is the same increase by 25 %.
    const std::string richtung = R"(\text{Du hast mit einer }{)" + C4 + R"(\text{Erhöhung}}\text{ um }25\:\%)"
                                 + R"(\text{ gerechnet statt mit einer }{)" + C0 + R"(\text{Verringerung}}\text{.})";
    // The rows with 20 kg per part have the base value 4 * 20 = 80 kg, from which the typed
    // answers follow. For aaFindeW0u the right value is 60 kg, and 80 kg divided by 3/4 is the 106
    // 2/3 kg of its first row.
    const std::vector<Satzfall> faelle = {
        {aaFindeW0, 1, 4, 20, "kg", "320 kg",
         R"(\text{Du hast einen }{)" + C4 + R"(\text{Grundwert}}\text{ berechnet, gesucht ist aber der }{)" + C0
             + R"(\text{Prozentwert}}\text{.})"},
        {aaFindeW0, 1, 4, 20, "kg", "60 kg", verwechselt(p75, p25)},
        {aaFindeW0, 1, 3, 6, "g", "12 g", verwechselt(R"(66,\overline{6}\:\%)", R"(33,\overline{3}\:\%)")},
        {aaFindeG0, 1, 4, 20, "kg", "5 kg",
         R"(\text{Du hast einen }{)" + C4 + R"(\text{Prozentwert}}\text{ berechnet, gesucht ist aber der }{)" + C0
             + R"(\text{Grundwert}}\text{.})"},
        {aaFindeW0u, 1, 4, 20, "kg", "106 2/3 kg",
         R"(\text{Du hast }{)" + C4 + R"(\text{durch }75\:\%}\text{ geteilt, statt }{)" + C0
             + R"(\text{mit }75\:\%}\text{ zu multiplizieren.})"},
        {aaFindeW0u, 1, 4, 20, "kg", "20 kg",
         R"(\text{Du hast nur die }{)" + C4 + R"(\text{Änderung}}\text{ berechnet, gesucht ist aber der }{)" + C0
             + R"(\text{neue Wert}}\text{.})"},
        {aaFindeW0u, 1, 4, 20, "kg", "100 kg", richtung},
        {aaFindeG1u, 5, 4, 20, "kg", "125 kg",
         R"(\text{Du hast }{)" + C4 + R"(\text{mit }125\:\%}\text{ multipliziert, statt }{)" + C0
             + R"(\text{durch }125\:\%}\text{ zu teilen.})"},
        {aaFindeG1u, 5, 4, 20, "kg", "400 kg", verwechselt(p25, p125)},
        {aaFindeG1u, 5, 4, 20, "kg", "75 kg",
         R"(\text{Die }{)" + C4 + R"(\text{Änderung um }25\:\%}\text{ bezieht sich auf den }{)" + C0
             + R"(\text{Grundwert}}\text{, nicht auf den neuen Wert.})"},
        {aaFindeG0u, 1, 4, 20, "kg", "48 kg", richtung},
        {aaFindeP0, 1, 4, 20, "kg", "75 %",
         R"(\text{Du hast den }{)" + C4 + R"(\text{Rest bis }100\:\%}\text{ angegeben, gefragt ist aber der }{)" + C0
             + R"(\text{Anteil}}\text{.})"},
        {aaFindeP0, 1, 4, 20, "kg", "400 %",
         R"(\text{Du hast }{)" + C4 + R"(\text{Grundwert durch Prozentwert}}\text{ geteilt statt }{)" + C0
             + R"(\text{Prozentwert durch Grundwert}}\text{.})"},
        {aaFindeP0a, 3, 4, 20, "kg", "25 %",
         R"(\text{Du hast angegeben, }{)" + C4
             + R"(\text{um}}\text{ wie viel Prozent sich der Wert ändert; gefragt ist aber, }{)" + C0
             + R"(\text{auf}}\text{ wie viel Prozent.})"},
        {aaFindeP1u, 5, 4, 20, "kg", "125 %",
         R"(\text{Du hast angegeben, }{)" + C4
             + R"(\text{auf}}\text{ wie viel Prozent sich der Wert ändert; gefragt ist aber, }{)" + C0
             + R"(\text{um}}\text{ wie viel Prozent.})"},
        {aaFindeP0u, 1, 3, 6, "g", "33,3 %", R"(\text{Rechne genau: Schreibe }{)" + C0 + R"(\text{33 1/3 %}})"},
    };
    for (const Satzfall& f : faelle) {
        // The cast is needed because an int variable inside braces may not narrow to double.
        const TAufgabeProzent a(zufall, {f.art, f.zaehler, f.nenner, static_cast<double>(f.faktor), f.einheit, 1});
        const std::optional<TDiagnose> d = Diagnostiziere(a, f.antwort);
        // ASSERT and not EXPECT, since the next line reads through d.
        ASSERT_TRUE(d) << AufgabenartName(a.Aufgabenart()) << " '" << f.antwort << "'";
        EXPECT_EQ(d->Satz, f.satz) << AufgabenartName(a.Aufgabenart()) << " '" << f.antwort << "'";
    }
}

// At p = 50 % the rate and its complement, the new value's rate and the
// change are one: the answer they give is right and names no mistake.
TEST_F(Fehlerdiagnose, RateOfFiftyLeavesNothingToDiagnose)
{
    for (const TAufgabenartProzent art :
         {aaFindeW0, aaFindeG0, aaFindeP0, aaFindeW0a, aaFindeW0u, aaFindeG0a, aaFindeG0u, aaFindeP0a, aaFindeP0u}) {
        // With 30 m per part the base value is 60 m. Change, rest and new value are all 30 m, so
        // confusing them still gives the right number.
        const TAufgabeProzent a(zufall, {art, 1, 2, 30, "m", 1});
        const std::string richtig = SchuelerAntwort(a);
        EXPECT_EQ(Name(Diagnostiziere(a, richtig)), "keine") << AufgabenartName(art);
        for (const TFehlerwert& w : Fehlerwerte(a)) {
            if (std::fabs(w.Wert - a.LoesungZahl()) < 1e-9) {
                EXPECT_EQ(Name(Diagnostiziere(a, Allgemein(w.Wert) + " " + a.LoesungEinheit())), "keine")
                    << AufgabenartName(art) << " " << FehlerName(w.Fehler);
            }
        }
    }
}

} // namespace
