#pragma once

#include <string>
#include <string_view>

namespace quotaro {

// Grammatical gender of a quantity's noun.
enum Genus { Maskulinum = 0, Femininum = 1, Neutrum = 2 };

// The noun of a unit's quantity and its gender ("kg" -> "Masse", feminine);
// an unknown unit gives "Größe", feminine. Case-sensitive.
void GroessenartVonEinheit(std::string_view Einheit, std::string& Name, int& Genus);

// Articles and pronouns declined for the noun N of gender g.
std::string EinNominativ(const std::string& N, int g);
std::string EinesGenitiv(const std::string& N, int g);
std::string DerNominativ(const std::string& N, int g);
std::string DesGenitiv(const std::string& N, int g);
std::string EinemDativ(const std::string& N, int g);
std::string DemDativ(const std::string& N, int g);
std::string DenAkkusativ(const std::string& N, int g);
std::string WelcherNominativ(const std::string& N, int g);
std::string WelchemDativ(const std::string& N, int g);
std::string WelchenAkkusativ(const std::string& N, int g);
std::string DiesenAkkusativ(int g);
std::string ErPronomen(int g);
std::string IhnPronomen(int g);

// The text with its first letter in upper case as German spells it: a-z and
// ä, ö, ü ("über" -> "Über"); any other beginning stays as it is.
std::string GrossAnfang(std::string_view Text);

} // namespace quotaro
