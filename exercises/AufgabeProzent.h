#pragma once

#include "exercises/Aufgabe.h"
#include "exercises/AufgabenartenProzent.h"
#include "exercises/Bewertung.h"
#include "exercises/Kuerzungsplan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quotaro {

// The numbers an exercise is built from, as the generator draws them: a
// concrete kind, the row of its fraction table (before a reduction-by kind
// turns Zaehler into Nenner - Zaehler), the multiplier k, the unit and the
// number of the problem template.
struct TProzentVorgabe {
    TAufgabenartProzent Aufgabenart;
    int Zaehler;
    int Nenner;
    double Faktor;
    std::string Einheit;
    int Vorlage;
};

// How the W and G families walk from the rate to the answer.
enum TLoesungsmethode { lmEinSchritt, lmBruch, lmDezimal };

// One percent exercise. The constructor is the generator: it draws the
// numbers so that they come out whole and builds problem, tip and solution.
class TAufgabeProzent : public TAufgabe {
public:
    TAufgabenartProzent FAufgabenart;
    bool FLoesungBruchZulaessig = false;
    bool FLoesungEinheitVorgeschrieben = false;
    double LoesungZahl = 0;
    std::string LoesungEinheit;
    std::string LoesungTexString;

    // The values the texts are built from.
    int Zaehler = 1;
    int Nenner = 1;
    double Faktor = 0;
    double G = 0, W = 0, p = 0;
    std::string Einheit; // the unit drawn; the P family answers in "%" instead
    int Vorlage = 0;     // the problem template drawn
    // What the exercise was built from, so that it can be posed again.
    TProzentVorgabe FVorgabe{};
    std::string ProzentsatzTex;
    std::string AenderungTex;
    std::string AufUm;
    std::string GrundwertTex;
    std::string ProzentwertTex;
    std::string EinTeilTex;
    std::string EinTeilProzentTex;
    std::string DezimalTex;
    std::string EingabeHinweis;
    std::string IstSindP, IstSindG, IstSindW;
    std::string Groessenname;
    int Genus = 1;
    TKuerzungsplan Kuerzung; // P family only
    bool DavonSatz = false;  // P family: the problem said "davon"
    // How many attempts the numbers took, and whether even the last one
    // failed the acceptance tests (it stands then).
    int FVersuche = 0;
    bool FZahlenAbgelehnt = false;

    // create(kind, level, maxLevel): the generator, drawing from Z. Throws
    // only for a value outside the 36 kinds.
    TAufgabeProzent(TAufgabenzufall& Z, TAufgabenartProzent _SubTyp, std::int32_t _Level, std::int32_t _MaxLevel);
    // Builds the exercise from given numbers instead of drawn ones; synonym
    // pickers still draw from Z. Throws when the numbers do not fit the kind.
    TAufgabeProzent(TAufgabenzufall& Z, const TProzentVorgabe& Vorgabe);

    TAufgabenartProzent Aufgabenart() const { return FAufgabenart; }
    bool LoesungBruchZulaessig() const { return FLoesungBruchZulaessig; }
    bool LoesungEinheitVorgeschrieben() const { return FLoesungEinheitVorgeschrieben; }

    // Judges the trimmed answer against this exercise, which stays as it is.
    TBeurteilung Bewerte(std::string_view EingabeText) const;

    TLoesungsmethode Loesungsmethode() const;

    // The declension functions for this exercise's quantity noun.
    std::string EinNominativ() const;
    std::string EinesGenitiv() const;
    std::string DerNominativ() const;
    std::string DesGenitiv() const;
    std::string EinemDativ() const;
    std::string DemDativ() const;
    std::string DenAkkusativ() const;
    std::string WelcherNominativ() const;
    std::string WelchemDativ() const;
    std::string WelchenAkkusativ() const;
    std::string DiesenAkkusativ() const;
    std::string ErPronomen() const;
    std::string IhnPronomen() const;

private:
    void Baue(TAufgabenzufall& Z, const TProzentVorgabe& Vorgabe);
    void BaueRatentexte();
};

// Whether the numbers of one attempt are accepted: G is not 100, k not 1,
// and neither G, W nor k equals the rate p.
bool ZahlenAnnehmbar(double G, double W, double p, double k);

} // namespace quotaro
