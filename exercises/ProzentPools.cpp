/*
 * Sets up the random choices behind the exercises and draws the words for their texts. The
 * constructor seeds one random source and fills rings with shuffled index ranges or unit names;
 * the word functions later draw an index from a ring and look it up in a fixed list. Ring ranges
 * and list lengths therefore have to agree. All draws share the one source, so their order is part
 * of what a seed produces.
 */
#include "exercises/ProzentPools.h"

#include "exercises/Groessen.h"

#include <initializer_list>

namespace quotaro {
namespace {

// Replaces whatever the ring held by the numbers from von to bis, both included, in shuffled
// order.
void fuelle(TZufall& z, TRandomRingInt& ring, int von, int bis)
{
    ring.clear();
    ring.addFromTo(von, bis);
    ring.permute(z);
}

// The index is not checked, so the ring may hold only 0 to N - 1.
template <std::size_t N>
std::string wort(TAufgabenzufall& z, TRandomRingInt& ring, const std::array<const char*, N>& woerter)
{
    return woerter[static_cast<std::size_t>(ring.get(z.Zufall))];
}

// The units of each quantity, in the order their rings are filled.
const std::array<std::initializer_list<const char*>, 7> Einheitenlisten = {{
    {},
    {"mm", "cm", "dm", "m", "km"},
    {"mm²", "cm²", "dm²", "m²", "a", "ha", "km²"},
    {"mm³", "cm³", "ml", "dm³", "l", "m³"},
    {"mg", "g", "kg", "t"},
    {"ms", "s", "min", "h", "d"},
    {"€"},
}};

// Word lists of the pickers, indexed by the value their word ring draws.
constexpr std::array<const char*, 4> RechenverbWoerter = {"Berechne", "Bestimme", "Ermittle", "Bilde"};
// The three lists for decreasing share one ring and must keep the same order: index 2 is
// "Reduziere", "reduzieren" and "reduziert". The lists for increasing are tied together in the
// same way.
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

// Each shuffle takes numbers from Zufall, so moving, adding or dropping a fill changes what the
// same seed yields afterwards.
TAufgabenzufall::TAufgabenzufall(std::uint64_t Saat)
    : Zufall(Saat)
{
    ErzeugeEinheitentabelle();
    TProzentPools& p = Pools;
    TZufall& z = Zufall;

    ErneuereAufgabenartringe(*this);

    fuelle(z, p.WortringRechnen, 0, 3);
    fuelle(z, p.WortringVerringern, 0, 3);
    fuelle(z, p.WortringErhoehen, 0, 2);
    fuelle(z, p.WortringDanach, 0, 1);
    fuelle(z, p.WortringZuvor, 0, 2);
    fuelle(z, p.WortringDamit, 0, 1);
    // Template numbers start at 1, unlike the word indices above, which start at 0.
    fuelle(z, p.VorlagenringW, 1, 12);
    fuelle(z, p.VorlagenringWau, 1, 8);
    fuelle(z, p.VorlagenringG, 1, 13);
    fuelle(z, p.VorlagenringGau, 1, 8);
    fuelle(z, p.VorlagenringP, 1, 15);
    fuelle(z, p.VorlagenringPau, 1, 7);
    fuelle(z, p.Groessenartring, 1, 6);

    // Starts at 1 because list 0 is empty; Groessenartring likewise holds only 1 to 6, so a
    // quantity drawn from it has a filled unit ring.
    for (std::size_t q = 1; q < Einheitenlisten.size(); ++q) {
        auto& ring = p.Einheitenringe[q];
        ring = TRandomRing<std::string>(EOR_PERMUTE, 1);
        for (const char* e : Einheitenlisten[q])
            ring.add(e);
        ring.permute(z);
    }

    // The upper bound is the last index of the table, so the ring follows when the table grows.
    fuelle(z, p.BruchringUnter100, 0, static_cast<int>(BruchtabelleUnter100.size()) - 1);
    fuelle(z, p.BruchringUeber100, 0, static_cast<int>(BruchtabelleUeber100.size()) - 1);
}

// Knows only the spellings that the unit rings hold: "kg" is found, "Kilogramm" and "ct" are not,
// although the unit table has them.
bool ZiehbareEinheit(std::string_view Einheit)
{
    for (const auto& liste : Einheitenlisten)
        for (const char* e : liste)
            if (Einheit == e)
                return true;
    return false;
}

std::string Rechenverb(TAufgabenzufall& Z) { return wort(Z, Z.Pools.WortringRechnen, RechenverbWoerter); }

// Index 3 is "Bilde", so that word must keep its place in the list. A rejected draw is still taken
// from the ring shared with Rechenverb. The limit of seven tries ends the loop whatever the ring
// delivers.
std::string RechenverbOhneBilde(TAufgabenzufall& Z)
{
    for (int versuch = 0; versuch < 7; ++versuch) {
        const int w = Z.Pools.WortringRechnen.get(Z.Zufall);
        if (w != 3)
            return RechenverbWoerter[static_cast<std::size_t>(w)];
    }
    return "";
}

// Every call draws anew, so two calls for one text need not give forms of the same verb.
std::string ImperativVerringern(TAufgabenzufall& Z)
{
    return wort(Z, Z.Pools.WortringVerringern, ImperativeVerringern);
}
std::string InfinitivVerringern(TAufgabenzufall& Z)
{
    return wort(Z, Z.Pools.WortringVerringern, InfinitiveVerringern);
}
std::string PartizipVerringert(TAufgabenzufall& Z)
{
    return wort(Z, Z.Pools.WortringVerringern, PartizipienVerringert);
}
std::string ImperativErhoehen(TAufgabenzufall& Z) { return wort(Z, Z.Pools.WortringErhoehen, ImperativeErhoehen); }
std::string InfinitivErhoehen(TAufgabenzufall& Z) { return wort(Z, Z.Pools.WortringErhoehen, InfinitiveErhoehen); }
std::string PartizipErhoeht(TAufgabenzufall& Z) { return wort(Z, Z.Pools.WortringErhoehen, PartizipienErhoeht); }
std::string WortDanach(TAufgabenzufall& Z) { return wort(Z, Z.Pools.WortringDanach, DanachWoerter); }
std::string WortZuvor(TAufgabenzufall& Z) { return wort(Z, Z.Pools.WortringZuvor, ZuvorWoerter); }
std::string WortDamit(TAufgabenzufall& Z) { return wort(Z, Z.Pools.WortringDamit, DamitWoerter); }

} // namespace quotaro
