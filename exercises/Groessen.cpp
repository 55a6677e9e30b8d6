/*
 * Converts and compares amounts given in units and writes numbers in German notation. Everything
 * about units rests on one table that is built once and then only read: each inner list is one
 * quantity, and two units can be converted only when they stand in the same list. Comparison first
 * brings both values to the smaller unit, then scales them together so that one fixed tolerance
 * fits large and small numbers. The formatting functions do not use the table.
 */
#include "exercises/Groessen.h"

#include "support/Zahltext.h"

#include <cmath>
#include <optional>
#include <utility>

namespace quotaro {

// Splits at each bar, so "km|Kilometer" gives two names and a text without a bar gives one.
TEinheit::TEinheit(std::string_view Namen_, double Faktor_, bool InAufgabenErlaubt_)
    : Faktor(Faktor_),
      InAufgabenErlaubt(InAufgabenErlaubt_)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = Namen_.find('|', start);
        Namen.emplace_back(Namen_.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
}

// Compares exactly, capitals included, which is why the table lists variants such as "ct" and "Ct"
// one by one.
bool TEinheit::HatName(std::string_view Name_) const
{
    for (const auto& n : Namen)
        if (n == Name_)
            return true;
    return false;
}

const TGroessenarten& Einheitentabelle()
{
    // Factors are relative to metre, square metre, cubic metre, gram, second, euro and the plain
    // number. ml and cm³ both have 1e-6, so they convert one to one although they are separate
    // entries.
    static const TGroessenarten table = {
        {
            {"nm|Nanometer", 1e-9, false},
            {"µm|Mikrometer|um", 1e-6, false},
            {"mm|Millimeter", 0.001, true},
            {"cm|Zentimeter", 0.01, true},
            {"dm|Dezimeter", 0.1, true},
            {"m|Meter", 1, true},
            {"km|Kilometer", 1000, true},
        },
        {
            {"mm²|Quadratmillimeter", 1e-6, true},
            {"cm²|Quadratzentimeter", 0.0001, true},
            {"dm²|Quadratdezimeter", 0.01, true},
            {"m²|Quadratmeter", 1, true},
            {"a|Ar", 100, true},
            {"ha|Hektar", 10000, true},
            {"km²|Quadratkilometer", 1000000, true},
        },
        {
            {"mm³|Kubikmillimeter", 1e-9, true},
            {"µl|Mikroliter|ul", 1e-9, false},
            {"cm³|Kubikzentimeter", 1e-6, true},
            {"ml|Milliliter", 1e-6, true},
            {"cl|Zentiliter", 1e-5, false},
            {"dl|Deziliter", 0.0001, false},
            {"dm³|Kubikdezimeter", 0.001, true},
            {"l|Liter", 0.001, true},
            {"hl|Hektoliter", 0.1, false},
            {"m³|Kubikmeter", 1, true},
            {"km³|Kubikkilometer", 1000000000, false},
        },
        {
            {"ng|Nanogramm", 1e-9, false},
            {"µg|Mikrogramm|ug", 1e-6, false},
            {"mg|Milligramm", 0.001, true},
            {"g|Gramm", 1, true},
            {"Pfund", 500, false},
            {"kg|Kilogramm", 1000, true},
            {"Zentner|Ztr|Ctr", 50000, false},
            {"t|Tonne|Tonnen", 1000000, true},
        },
        {
            {"µs|Mikrosekunde|Mikrosekunden|us", 1e-6, false},
            {"ms|Millisekunde|Millisekunden", 0.001, false},
            {"s|Sekunde|Sekunden", 1, true},
            {"min|Minute|Minuten", 60, true},
            {"h|Stunde|Stunden", 3600, true},
            {"d|Tag|Tage", 86400, false},
            {"Wochen|Woche", 604800, false},
        },
        {
            {"ct|Ct|c|Cent", 0.01, false},
            {"€|Euro|Eur|EUR|EURO", 1, true},
        },
        {
            {"%|Prozent|prozent", 0.01, false},
            {"", 1, false},
        },
    };
    return table;
}

// Lets a caller have the table built at a chosen moment; the TAufgabenzufall constructor does so
// before it fills its rings.
void ErzeugeEinheitentabelle() { (void)Einheitentabelle(); }

namespace {

// The first unit named a and, in its group, the first unit named b.
std::optional<std::pair<const TEinheit*, const TEinheit*>> findePaar(std::string_view a, std::string_view b)
{
    // The pointers lead into the static table and so stay valid until the program ends.
    for (const auto& gruppe : Einheitentabelle())
        for (const auto& u1 : gruppe)
            if (u1.HatName(a))
                for (const auto& u2 : gruppe)
                    if (u2.HatName(b))
                        return std::make_pair(&u1, &u2);
    return std::nullopt;
}

} // namespace

// Asks for two names of one entry, not for equal size: "l" and "Liter" are synonyms, "ml" and
// "cm³" are not. Equal texts count even if the table does not know them.
bool IstSynonym(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    for (const auto& gruppe : Einheitentabelle())
        for (const auto& u : gruppe)
            if (u.HatName(a) && u.HatName(b))
                return true;
    return false;
}

double Umrechnungsfaktor(std::string_view a, std::string_view b)
{
    const auto paar = findePaar(a, b);
    // From km to m this is 1000 / 1 = 1000. No factor in the table is zero, so 0 can only mean
    // that no pair was found.
    return paar ? paar->first->Faktor / paar->second->Faktor : 0;
}

bool WerteGleich(std::string_view ErwarteteEinheit, std::string_view Einheit, double ErwarteterWert, double Wert)
{
    const auto paar = findePaar(ErwarteteEinheit, Einheit);
    if (!paar)
        return false;
    const long double f1 = paar->first->Faktor;
    const long double f2 = paar->second->Faktor;
    double e = ErwarteterWert;
    double w = Wert;
    // The value in the larger unit is multiplied up to the smaller one: 2500 g against 2,5 kg
    // gives w = 1000 * 2,5 = 2500.
    if (f2 > f1)
        w = static_cast<double>((f2 / f1) * Wert);
    else
        e = static_cast<double>((f1 / f2) * ErwarteterWert);
    // Two infinite values would never leave the next loop, since dividing by 10 does not make them
    // smaller.
    if (!std::isfinite(e) || !std::isfinite(w))
        return false;
    // Both are scaled by the same power of ten, so their ratio stays: 2500 and 2500 become 2,5 and
    // 2,5. It stops as soon as one of them is below 10.
    while (e >= 10 && w >= 10) {
        e /= 10;
        w /= 10;
    }
    // Small values are raised likewise, 0,004 to 4. The bound 1e-12 ends the loop for zeros and
    // negatives, which no multiplication would bring up to 1.
    while (e < 1 && w < 1 && (e > 1e-12 || w > 1e-12)) {
        e *= 10;
        w *= 10;
    }
    return std::fabs(e - w) < 1e-12;
}

std::string Allgemein(double Zahl)
{
    if (std::isnan(Zahl))
        return "NaN";
    if (std::isinf(Zahl))
        return Zahl < 0 ? "-∞" : "∞";
    if (Zahl == 0)
        return "0";
    // 12 significant digits, correctly rounded, then written out in full.
    auto [ziffern, exponent] = SignifikanteZiffern(Zahl, 12);
    // Keeps at least one digit. 2100 comes down to "21" here and gets its zeros back from the
    // exponent.
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();

    std::string ganz, bruch;
    if (exponent >= 0) {
        // The exponent belongs to the first digit, so n digits stand before the comma: 1234,5 has
        // exponent 3 and n = 4, which splits "12345" into "1234" and "5".
        const std::size_t n = static_cast<std::size_t>(exponent) + 1;
        if (ziffern.size() <= n) {
            ganz = ziffern + std::string(n - ziffern.size(), '0');
        } else {
            ganz = ziffern.substr(0, n);
            bruch = ziffern.substr(n);
        }
    } else {
        ganz = "0";
        // For 0,05 the exponent is -2, which puts one zero before the "5".
        bruch = std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
    }
    std::string s = Zahl < 0 ? "-" : "";
    s += ganz;
    if (!bruch.empty())
        s += "," + bruch;
    return s;
}

std::string ZahlMitEinheitToTex(std::string_view Einheit, double Zahl)
{
    std::string s = Allgemein(Zahl);
    if (!Einheit.empty()) {
        s += "\\:\\text{";
        s += Einheit;
        s += "}";
    }
    return s;
}

} // namespace quotaro
