/*
 * Turns a unit into the noun of its quantity, and joins articles, question words and endings to a
 * noun so that they agree with its gender. The noun and gender that the unit lookup writes out are
 * what the declining functions take as N and g. Most of these only pass three forms to one
 * chooser; the genitives also add an ending to the noun. No state is kept between calls.
 */
#include "exercises/Satzbausteine.h"

#include <array>
#include <initializer_list>

namespace quotaro {

// Name and g are written on every path. The whole string must match, so "m" gives "Länge" but "m²"
// gives "Flächeninhalt".
void GroessenartVonEinheit(std::string_view Einheit, std::string& Name, int& g)
{
    struct Gruppe {
        std::initializer_list<std::string_view> einheiten;
        const char* name;
        int genus;
    };
    // An initializer_list does not own its elements; their arrays last here because the table they
    // initialise is static.
    static const std::array<Gruppe, 6> gruppen = {{
        {{"nm", "µm", "mm", "cm", "dm", "m", "km"}, "Länge", Femininum},
        {{"mm²", "cm²", "dm²", "m²", "a", "ha", "km²"}, "Flächeninhalt", Maskulinum},
        {{"mm³", "µl", "cm³", "ml", "cl", "dl", "dm³", "l", "hl", "m³", "km³"}, "Volumen", Neutrum},
        {{"ng", "µg", "mg", "g", "Pfund", "kg", "Zentner", "t"}, "Masse", Femininum},
        {{"µs", "ms", "s", "min", "h", "d", "Woche", "Wochen"}, "Zeitspanne", Femininum},
        {{"ct", "€"}, "Preis", Maskulinum},
    }};
    for (const auto& gruppe : gruppen)
        for (auto e : gruppe.einheiten)
            if (e == Einheit) {
                Name = gruppe.name;
                g = gruppe.genus;
                return;
            }
    Name = "Größe";
    g = Femininum;
}

namespace {

std::string waehle(int g, const char* m, const char* f, const char* n)
{
    // Any g other than the first two genders falls through to the neuter form.
    return g == Maskulinum ? m : g == Femininum ? f : n;
}

// The genitive ending of a masculine or neuter noun: "es" after s or ß.
std::string sEndung(const std::string& N)
{
    // In UTF-8 ß takes two bytes, so it is compared as a string, not through back(). "Preis"
    // becomes "Preises", "Volumen" becomes "Volumens".
    const bool zischlaut = (!N.empty() && N.back() == 's') || N.ends_with("ß");
    return zischlaut ? "es" : "s";
}

} // namespace

std::string EinNominativ(const std::string& N, int g) { return waehle(g, "ein ", "eine ", "ein ") + N; }
std::string EinesGenitiv(const std::string& N, int g)
{
    return g == Femininum ? "einer " + N : "eines " + N + sEndung(N);
}
std::string DerNominativ(const std::string& N, int g) { return waehle(g, "der ", "die ", "das ") + N; }
std::string DesGenitiv(const std::string& N, int g) { return g == Femininum ? "der " + N : "des " + N + sEndung(N); }
std::string EinemDativ(const std::string& N, int g) { return waehle(g, "einem ", "einer ", "einem ") + N; }
std::string DemDativ(const std::string& N, int g) { return waehle(g, "dem ", "der ", "dem ") + N; }
// Only the masculine differs from the nominative: "den Preis", but still "die Masse".
std::string DenAkkusativ(const std::string& N, int g) { return waehle(g, "den ", "die ", "das ") + N; }
std::string WelcherNominativ(const std::string& N, int g) { return waehle(g, "welcher ", "welche ", "welches ") + N; }
std::string WelchemDativ(const std::string& N, int g) { return waehle(g, "welchem ", "welcher ", "welchem ") + N; }
std::string WelchenAkkusativ(const std::string& N, int g) { return waehle(g, "welchen ", "welche ", "welches ") + N; }
// Unlike the forms above, this and the pronouns carry no trailing space and no noun.
std::string DiesenAkkusativ(int g) { return waehle(g, "diesen", "diese", "dieses"); }
std::string ErPronomen(int g) { return waehle(g, "er", "sie", "es"); }
std::string IhnPronomen(int g) { return waehle(g, "ihn", "sie", "es"); }

std::string GrossAnfang(std::string_view Text)
{
    if (Text.empty())
        return {};
    const char c = Text[0];
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A') + std::string(Text.substr(1));
    // The umlauts ä, ö, ü (C3 A4, C3 B6, C3 BC) become Ä, Ö, Ü (C3 84, C3 96,
    // C3 9C); ß has no capital in use and stays, as does anything else.
    if (Text.size() >= 2 && c == '\xC3') {
        const char b = Text[1];
        // The lead byte stays and the second drops by 0x20: A4 becomes 84, so ä becomes Ä.
        if (b == '\xA4' || b == '\xB6' || b == '\xBC')
            return std::string{c, static_cast<char>(b - 0x20)} + std::string(Text.substr(2));
    }
    return std::string(Text);
}

} // namespace quotaro
