#pragma once

#include "exercises/AufgabenartenProzent.h"
#include "support/Zahltext.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quotaro {

class TAufgabeProzent;
struct TAufgabenzufall;

inline std::string Zahl(long long x) { return GanzzahlText(x); }

// The texts of the three families are templates (Textvorlage.h). A slot
// names a part of the texts, which is a template again, filled in its place:
// first the family's own parts, then for W and G those of the path in steps
// they share, then those all families share. Any other slot names a value
// of the exercise (its numbers, units, words and colour roles; the list is
// in ProzentTexte.cpp).

// A template, and its wording above 100 % where that differs; for the kinds
// that change the base value, below 100 % is a reduction.
struct TProzentvorlage {
    std::string_view Text;
    std::optional<std::string_view> Ueber100 = std::nullopt;

    constexpr std::string_view Fuer(bool Unter100) const { return Unter100 || !Ueber100 ? Text : *Ueber100; }
};

struct TTextteil {
    std::string_view Name;
    TProzentvorlage Vorlage;
};

struct TTippUndWeg {
    TProzentvorlage Tipp;
    TProzentvorlage Loesungsweg;
};

// The templates of one family.
struct TFamilienvorlagen {
    std::span<const TProzentvorlage> Schlicht;  // the problems of the plain kinds, template 1 first
    std::span<const TProzentvorlage> Geaendert; // of the kinds that change the base value
    std::span<const TTextteil> Teile;
};

extern const TFamilienvorlagen Prozentwertvorlagen;
extern const TFamilienvorlagen Grundwertvorlagen;
extern const TFamilienvorlagen Prozentsatzvorlagen;
const TFamilienvorlagen& Familienvorlagen(TFamilie f);

// The parts all three families share.
extern const std::span<const TTextteil> GemeinsameTeile;

// How W and G walk from the rate to the answer in one method: what the change
// means (the kinds that change by a rate) or, for the others, what the rate
// is, and then tip and path alike.
struct TSchrittweg {
    TProzentvorlage Aenderung;
    TProzentvorlage Umwandlung;
    TTippUndWeg Weg;

    constexpr std::array<const TProzentvorlage*, 4> Vorlagen() const
    {
        return {&Aenderung, &Umwandlung, &Weg.Tipp, &Weg.Loesungsweg};
    }
};

// By TLoesungsmethode: one step, the fraction, the decimal method.
extern const std::array<TSchrittweg, 3> Schrittwege;
extern const std::span<const TTextteil> Schrittwegteile;

// How P reduces the fraction of percentage value and base value: tip and path
// begin with what the problem says, reduce by what the numbers allow and end
// with the rate.
struct TKuerzweg {
    TProzentvorlage AnfangGeaendert;
    TProzentvorlage AnfangDavon; // a plain problem that says "davon"
    TProzentvorlage AnfangSchlicht;
    TTippUndWeg Ungekuerzt;      // the fraction stands as it is
    TTippUndWeg ZehnerUndFaktor; // by a power of ten, then by a factor
    TTippUndWeg Faktor;          // by a factor alone
    TTippUndWeg EndeAenderung;   // the kinds that change by a rate
    TTippUndWeg Ende;
    // The first plain template that says "davon", which the tip then explains.
    int DavonAb;

    constexpr std::array<const TProzentvorlage*, 13> Vorlagen() const
    {
        return {&AnfangGeaendert,
                &AnfangDavon,
                &AnfangSchlicht,
                &Ungekuerzt.Tipp,
                &Ungekuerzt.Loesungsweg,
                &ZehnerUndFaktor.Tipp,
                &ZehnerUndFaktor.Loesungsweg,
                &Faktor.Tipp,
                &Faktor.Loesungsweg,
                &EndeAenderung.Tipp,
                &EndeAenderung.Loesungsweg,
                &Ende.Tipp,
                &Ende.Loesungsweg};
    }
};

extern const TKuerzweg Kuerzweg;

// The part a slot name stands for in the texts of family f, or nullptr.
const TProzentvorlage* Textteil(TFamilie f, std::string_view Name);
// Whether a slot name stands for a value of the exercises of family f.
bool IstWert(TFamilie f, std::string_view Name);

// The template filled for the exercise a, in its family and on its side of
// 100 %; the synonym pickers draw from Z. Throws Exception for a slot that is
// neither a part nor a value of that family.
std::string FuelleProzentvorlage(TAufgabenzufall& Z, const TProzentvorlage& Vorlage, const TAufgabeProzent& a);

// Tip and solution path of an exercise, filled.
struct TTippUndLoesungsweg {
    std::string Tipp;
    std::string Loesungsweg;
};

// The problem text of the exercise's template (without the closing strut),
// and its tip and solution path; the synonym pickers draw from Z.
std::string ProzentAufgabenstellung(TAufgabenzufall& Z, const TAufgabeProzent& a);
TTippUndLoesungsweg ProzentTippUndLoesungsweg(TAufgabenzufall& Z, const TAufgabeProzent& a);

} // namespace quotaro
