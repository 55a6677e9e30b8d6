#include "Aufgabenartwahl.h"

#include "Errors.h"

namespace quotaro {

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
