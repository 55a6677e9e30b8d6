#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

using TNamen = std::vector<std::string>;

// One unit of measure: all its written forms (the first is the abbreviation
// exercises use) and its size in the base unit of its quantity.
class TEinheit {
public:
    TNamen Namen;
    double Faktor;
    bool InAufgabenErlaubt;

    // Names are separated by "|"; empty pieces are kept.
    TEinheit(std::string_view Namen_, double Faktor_, bool InAufgabenErlaubt_);
    bool HatName(std::string_view Name_) const;
};

using TEinheiten = std::vector<TEinheit>;
using TGroessenarten = std::vector<TEinheiten>;

// The seven quantities (length, area, volume, mass, time, money, share) with
// their units, built once on first use.
const TGroessenarten& Einheitentabelle();
void ErzeugeEinheitentabelle();

bool IstSynonym(std::string_view a, std::string_view b);
// How many b one a makes; 0 when a and b are not units of one quantity.
double Umrechnungsfaktor(std::string_view a, std::string_view b);
// Whether ErwarteterWert ErwarteteEinheit and Wert Einheit are the same quantity,
// to about twelve significant digits.
bool WerteGleich(std::string_view ErwarteteEinheit, std::string_view Einheit, double ErwarteterWert, double Wert);

// The general number format: rounded to 12 significant digits, fixed notation,
// decimal comma, no trailing zeros, "-" for negatives, never an exponent.
std::string Allgemein(double Zahl);
// The number in the general format, followed by "\:\text{unit}" when a unit is given.
std::string ZahlMitEinheitToTex(std::string_view Einheit, double Zahl);

} // namespace quotaro
