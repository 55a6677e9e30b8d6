#pragma once

#include "exercises/Aufgabe.h"
#include "exercises/AufgabenartenProzent.h"
#include "exercises/Bewertung.h"
#include "exercises/Kuerzungsplan.h"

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

// The values of an exercise as its texts name them, formula texts but for
// the noun of the quantity and its gender.
struct TWerttexte {
    std::string ProzentsatzTex;
    std::string AenderungTex;
    std::string AufUm; // W, G: "\text{ auf }" and the rate; P: "auf" or "um"
    std::string GrundwertTex;
    std::string ProzentwertTex;
    std::string EinTeilTex;
    std::string EinTeilProzentTex;
    std::string DezimalTex;
    std::string EingabeHinweis;
    std::string IstSindP, IstSindG, IstSindW;
    std::string Groessenname;
    int Genus = 1;
};

// One percent exercise, a value: the constructor is the generator. It draws
// the numbers so that they come out whole and builds problem, tip and
// solution path from them; nothing changes them afterwards.
class TAufgabeProzent {
public:
    // The generator, drawing from Z. Throws only for a value outside the 36 kinds.
    TAufgabeProzent(TAufgabenzufall& Z, TAufgabenartProzent Art);
    // Builds the exercise from given numbers instead of drawn ones; synonym
    // pickers still draw from Z. Shown in the given words when there are any.
    // Throws when the numbers do not fit the kind.
    TAufgabeProzent(TAufgabenzufall& Z, const TProzentVorgabe& Vorgabe, std::string_view Aufgabenstellung = {});

    // What the exercise was built from, so that it can be posed again.
    const TProzentVorgabe& Vorgabe() const { return FVorgabe; }
    TAufgabenartProzent Aufgabenart() const { return FVorgabe.Aufgabenart; }
    int Vorlage() const { return FVorgabe.Vorlage; }
    // The unit drawn; the P family answers in "%" instead.
    const std::string& Einheit() const { return FVorgabe.Einheit; }
    double Faktor() const { return FVorgabe.Faktor; }
    // The rate's fraction as the kind reads it, reduced.
    int Zaehler() const { return FZaehler; }
    int Nenner() const { return FNenner; }
    double Grundwert() const { return FGrundwert; }
    double Prozentwert() const { return FProzentwert; }
    double Prozentsatz() const { return FProzentsatz; }
    // How many attempts the numbers took, and whether even the last one
    // failed the acceptance tests (it stands then).
    int Versuche() const { return FVersuche; }
    bool ZahlenAbgelehnt() const { return FZahlenAbgelehnt; }

    const TErwarteteLoesung& ErwarteteLoesung() const { return FLoesung; }
    double LoesungZahl() const { return FLoesung.LoesungZahl; }
    const std::string& LoesungEinheit() const { return FLoesung.LoesungEinheit; }
    const std::string& LoesungTex() const { return FLoesung.LoesungTex; }
    bool LoesungEinheitVorgeschrieben() const { return FLoesung.LoesungEinheitVorgeschrieben; }
    bool LoesungBruchZulaessig() const { return Familie(Aufgabenart()) == fmP; }

    const TWerttexte& Werttexte() const { return FWerttexte; }
    const TKuerzungsplan& Kuerzung() const { return FKuerzung; } // P family only
    bool DavonSatz() const { return FDavonSatz; }                // P family: the problem says "davon"
    TLoesungsmethode Loesungsmethode() const;

    const std::string& Aufgabenstellung() const { return FAufgabenstellung; }
    const std::string& Tipp() const { return FTipp; } // empty: the exercise has no tip
    const std::string& Loesungsweg() const { return FLoesungsweg; }

    // Judges the trimmed answer against this exercise.
    TBeurteilung Bewerte(std::string_view EingabeText) const;

private:
    void Baue(TAufgabenzufall& Z, std::string_view Aufgabenstellung);
    void BaueZahlen();
    void BaueTexte(TAufgabenzufall& Z, std::string_view Aufgabenstellung);

    TProzentVorgabe FVorgabe;
    int FZaehler = 1;
    int FNenner = 1;
    double FGrundwert = 0;
    double FProzentwert = 0;
    double FProzentsatz = 0;
    int FVersuche = 0;
    bool FZahlenAbgelehnt = false;
    TErwarteteLoesung FLoesung;
    TWerttexte FWerttexte;
    TKuerzungsplan FKuerzung;
    bool FDavonSatz = false;
    std::string FAufgabenstellung;
    std::string FTipp;
    std::string FLoesungsweg;
};

// Whether the numbers of one attempt are accepted: G is not 100, k not 1,
// and neither G, W nor k equals the rate p.
bool ZahlenAnnehmbar(double G, double W, double p, double k);

} // namespace quotaro
