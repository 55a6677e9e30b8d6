/*
 * Converts the switches of the options page to letters and back, and finds the exercise kinds they
 * select. GewaehlteAufgabenarten turns Down, Up and Um into a three-letter key, looks up its row
 * in the kind table and takes from it the codes of the chosen quantities. One table of letters and
 * member pointers serves both directions of the letter text.
 */
#include "exercises/Aufgabenartwahl.h"

#include "support/Errors.h"

#include <algorithm>
#include <utility>

namespace quotaro {

namespace {

// The letters in the order of the result text, with their switch.
constexpr std::array<std::pair<char, bool TOptionen::*>, 6> Buchstaben = {{
    {'W', &TOptionen::W},
    {'G', &TOptionen::G},
    {'P', &TOptionen::P},
    {'L', &TOptionen::Down},
    {'H', &TOptionen::Up},
    {'U', &TOptionen::Um},
}};

} // namespace

std::string OptionenBuchstaben(const TOptionen& o)
{
    std::string s;
    for (const auto& [buchstabe, schalter] : Buchstaben)
        if (o.*schalter)
            s += buchstabe;
    return s;
}

std::optional<TOptionen> OptionenAusBuchstaben(std::string_view Text)
{
    TOptionen o;
    for (const char c : Text) {
        const char gross = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const auto it =
            std::find_if(Buchstaben.begin(), Buchstaben.end(), [&](const auto& b) { return b.first == gross; });
        // A switch that is already on means the letter came twice, as in "Ww".
        if (it == Buchstaben.end() || o.*(it->second))
            return std::nullopt;
        o.*(it->second) = true;
    }
    return o;
}

std::string OptionenSchluessel(const TOptionen& o)
{
    auto jn = [](bool on) { return on ? 'j' : 'n'; };
    return {jn(o.Down), jn(o.Up), jn(o.Um)};
}

const TAufgabenartZeile& AufgabenartZeile(std::string_view Schluessel)
{
    for (const TAufgabenartZeile& z : Aufgabenarttabelle)
        if (z.Schluessel == Schluessel)
            return z;
    // OptionenSchluessel yields only j and n, and the table has all eight combinations, so its
    // keys never end here.
    throw Exception("Error in AufgabenartZeile: unknown key \"" + std::string(Schluessel) + "\"");
}

std::vector<int> GewaehlteAufgabenarten(const TOptionen& o)
{
    const TAufgabenartZeile& z = AufgabenartZeile(OptionenSchluessel(o));
    std::vector<int> arten;
    if (o.W)
        arten.push_back(z.W);
    if (o.G)
        arten.push_back(z.G);
    if (o.P)
        arten.push_back(z.P);
    return arten;
}

} // namespace quotaro
