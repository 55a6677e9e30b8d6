/*
 * Builds the process-wide random rings of the percent exercises and picks German synonyms from
 * them. The start-up creates a fresh pool object, then fills and shuffles its word, template, unit
 * and fraction rings; the accessor runs that start-up itself while no pools exist. A picker draws
 * an index from its ring and looks the word up in a list, so the range filled into a ring and the
 * length of its list must agree.
 */
#include "ProzentPools.h"

#include "Groessen.h"

#include <initializer_list>
#include <memory>

namespace quotaro {
namespace {

void fuelle(TRandomRingInt& ring, int von, int bis)
{
    ring.clear();
    ring.addFromTo(von, bis);
    ring.permute();
}

// Returned by reference because the start-up replaces the object this static pointer owns.
std::unique_ptr<TProzentPools>& poolPlatz()
{
    static std::unique_ptr<TProzentPools> pools;
    return pools;
}

// The drawn value is the array index and operator[] does not check it, so the ring may hold only 0
// to N - 1.
template <std::size_t N> std::string wort(TRandomRingInt& ring, const std::array<const char*, N>& woerter)
{
    return woerter[static_cast<std::size_t>(ring.get())];
}

// Word lists of the pickers, indexed by the value their word ring draws.
constexpr std::array<const char*, 4> RechenverbWoerter = {"Berechne", "Bestimme", "Ermittle", "Bilde"};
// The three forms share one ring and one order: index 2 is "Reduziere", "reduzieren" and
// "reduziert". A new verb needs an entry in each list and a wider fill in the start-up.
constexpr std::array<const char*, 4> ImperativeVerringern = {"Verringere", "Verkleinere", "Reduziere", "Vermindere"};
constexpr std::array<const char*, 4> InfinitiveVerringern = {"verringern", "verkleinern", "reduzieren", "vermindern"};
constexpr std::array<const char*, 4> PartizipienVerringert = {"verringert", "verkleinert", "reduziert", "vermindert"};
constexpr std::array<const char*, 3> ImperativeErhoehen = {"Erhöhe", "Vergrößere", "Vermehre"};
constexpr std::array<const char*, 3> InfinitiveErhoehen = {"erhöhen", "vergrößern", "vermehren"};
constexpr std::array<const char*, 3> PartizipienErhoeht = {"erhöht", "vergrößert", "vermehrt"};
constexpr std::array<const char*, 2> DanachWoerter = {"danach", "anschließend"};
constexpr std::array<const char*, 3> ZuvorWoerter = {"zuvor", "vorher", "anfangs"};
constexpr std::array<const char*, 2> DamitWoerter = {"damit", "so dass"};

} // namespace

void InitialisiereProzentaufgaben()
{
    ErzeugeEinheitentabelle();
    auto& platz = poolPlatz();
    // This destroys any earlier pools, so a reference obtained from ProzentPools() must not be
    // kept across another start-up.
    platz = std::make_unique<TProzentPools>();
    TProzentPools& p = *platz;

    resetRandomRings();

    fuelle(p.WortringRechnen, 0, 3);
    fuelle(p.WortringVerringern, 0, 3);
    fuelle(p.WortringErhoehen, 0, 2);
    fuelle(p.WortringDanach, 0, 1);
    fuelle(p.WortringZuvor, 0, 2);
    fuelle(p.WortringDamit, 0, 1);
    fuelle(p.VorlagenringW, 1, 12);
    fuelle(p.VorlagenringWau, 1, 8);
    fuelle(p.VorlagenringG, 1, 13);
    fuelle(p.VorlagenringGau, 1, 8);
    fuelle(p.VorlagenringP, 1, 15);
    fuelle(p.VorlagenringPau, 1, 7);
    fuelle(p.Groessenartring, 1, 6);

    const std::array<std::initializer_list<const char*>, 7> einheiten = {{
        {},
        {"mm", "cm", "dm", "m", "km"},
        {"mm²", "cm²", "dm²", "m²", "a", "ha", "km²"},
        {"mm³", "cm³", "ml", "dm³", "l", "m³"},
        {"mg", "g", "kg", "t"},
        {"ms", "s", "min", "h", "d"},
        {"€"},
    }};
    for (std::size_t q = 1; q < einheiten.size(); ++q) {
        auto& ring = p.Einheitenringe[q];
        // These rings have no initialiser in the struct, so their mode is set here. It must happen
        // before the units are added, since the assignment replaces the whole ring.
        ring = TRandomRing<std::string>(EOR_PERMUTE, 1);
        for (const char* e : einheiten[q])
            ring.add(e);
        ring.permute();
    }

    // The bounds follow the tables: 13 rows give 0 to 12, 17 rows give 0 to 16.
    fuelle(p.BruchringUnter100, 0, static_cast<int>(BruchtabelleUnter100.size()) - 1);
    fuelle(p.BruchringUeber100, 0, static_cast<int>(BruchtabelleUeber100.size()) - 1);
}

TProzentPools& ProzentPools()
{
    if (!poolPlatz())
        InitialisiereProzentaufgaben();
    return *poolPlatz();
}

std::string Rechenverb() { return wort(ProzentPools().WortringRechnen, RechenverbWoerter); }

std::string RechenverbOhneBilde()
{
    // Index 3 is "Bilde". A rejected draw still uses up a value of the ring shared with
    // Rechenverb(): drawing 3 and then 1 returns "Bestimme" after two draws.
    for (int versuch = 0; versuch < 7; ++versuch) {
        const int w = ProzentPools().WortringRechnen.get();
        if (w != 3)
            return RechenverbWoerter[static_cast<std::size_t>(w)];
    }
    return "";
}

std::string ImperativVerringern() { return wort(ProzentPools().WortringVerringern, ImperativeVerringern); }
std::string InfinitivVerringern() { return wort(ProzentPools().WortringVerringern, InfinitiveVerringern); }
std::string PartizipVerringert() { return wort(ProzentPools().WortringVerringern, PartizipienVerringert); }
std::string ImperativErhoehen() { return wort(ProzentPools().WortringErhoehen, ImperativeErhoehen); }
std::string InfinitivErhoehen() { return wort(ProzentPools().WortringErhoehen, InfinitiveErhoehen); }
std::string PartizipErhoeht() { return wort(ProzentPools().WortringErhoehen, PartizipienErhoeht); }
std::string WortDanach() { return wort(ProzentPools().WortringDanach, DanachWoerter); }
std::string WortZuvor() { return wort(ProzentPools().WortringZuvor, ZuvorWoerter); }
std::string WortDamit() { return wort(ProzentPools().WortringDamit, DamitWoerter); }

} // namespace quotaro
