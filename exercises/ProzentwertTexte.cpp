/*
 * Builds the German formula texts for exercises that ask for the percentage value: the problem,
 * the tip and the solution path. ProzentwertAufgabenstellung returns a sentence picked by kind and
 * template number, while ProzentwertTippUndLoesungsweg picks one of three solution methods and
 * writes FTipp and FLoesungsweg into the exercise. Both read numbers and text pieces that
 * TAufgabeProzent::Baue has prepared, with Zaehler and Nenner already reduced, so they must run
 * after those are set. In tip and solution path the colours link a quantity to its explanation:
 * c(1) is the base value, c(3) one part, c(0) the result, c(2) and c(4) the calculation steps.
 */
#include "Errors.h"
#include "ProzentPools.h"
#include "ProzentTexte.h"
#include "Satzbausteine.h"
#include "UAufgabenProzent.h"
#include "Zahltext.h"

namespace quotaro {
namespace {

// Words the kinds that neither raise nor lower the base value. AnzahlVorlagen gives this family 12
// plain templates, so a new case here needs a higher count there. A text group is often opened in
// one string and closed in a later one, because the declined noun belongs inside the group and the
// amounts outside it; the braces balance only over the whole list.
std::string Schlicht(TAufgabeProzent& a)
{
    switch (a.Vorlage) {
    case 1:
        return Verkette(
            {R"(\text{)", Rechenverb(), R"( })", a.ProzentsatzTex, R"(\text{ von })", a.GrundwertTex, R"(\text{.})"});
    // IstSindP follows the rate and not the noun: 1 % takes "ist", while 25 % gives "Wie viel sind
    // 25 % von 80 kg?".
    case 2:
        return Verkette({R"(\text{Wie viel )", a.IstSindP, R"( })", a.ProzentsatzTex, R"(\text{ von })", a.GrundwertTex,
                         R"(\text{?})"});
    // The genitive takes the place of "von" and brings the noun's ending with it: "25 % der Masse
    // 80 kg", but "25 % des Preises 80 €".
    case 3:
        return Verkette({R"(\text{)", Rechenverb(), R"( })", a.ProzentsatzTex, R"(\text{ )", a.DesGenitiv(), R"( })",
                         a.GrundwertTex, R"(\text{.})"});
    case 4:
        return Verkette({R"(\text{Wie viel )", a.IstSindP, R"( })", a.ProzentsatzTex, R"(\text{ )", a.DesGenitiv(),
                         R"( })", a.GrundwertTex, R"(\text{?})"});
    case 5:
        return Verkette({R"(\text{)", Rechenverb(), R"( von })", a.GrundwertTex, R"(\text{ den Anteil })",
                         a.ProzentsatzTex, R"(\text{.})"});
    // Here "von" is followed by the noun, which therefore stands in the dative: "von der Masse 80
    // kg den Anteil 25 %".
    case 6:
        return Verkette({R"(\text{)", Rechenverb(), R"( von )", a.DemDativ(), R"( })", a.GrundwertTex,
                         R"(\text{ den Anteil })", a.ProzentsatzTex, R"(\text{.})"});
    // IstSindG agrees with the amount of the base value: "Gegeben sind 80 kg", but "Gegeben ist 1
    // kg".
    case 7:
        return Verkette({R"(\text{Gegeben )", a.IstSindG, R"( })", a.GrundwertTex, R"(\text{. )", Rechenverb(), R"( })",
                         a.ProzentsatzTex, R"(\text{ davon.})"});
    case 8:
        return Verkette({R"(\text{Gegeben )", a.IstSindG, R"( })", a.GrundwertTex, R"(\text{. Wie viel )", a.IstSindP,
                         R"( })", a.ProzentsatzTex, R"(\text{ davon?})"});
    // The subject is now the singular noun, whatever the amount, so "ist" is fixed: "Gegeben ist
    // die Masse 80 kg."
    case 9:
        return Verkette({R"(\text{Gegeben ist )", a.DerNominativ(), R"( })", a.GrundwertTex, R"(\text{. )",
                         Rechenverb(), R"( })", a.ProzentsatzTex, R"(\text{ davon.})"});
    case 10:
        return Verkette({R"(\text{Gegeben ist )", a.DerNominativ(), R"( })", a.GrundwertTex, R"(\text{. Wie viel )",
                         a.IstSindP, R"( })", a.ProzentsatzTex, R"(\text{ davon?})"});
    // The article opens the sentence, so GrossAnfang turns "eine Masse" into "Eine Masse".
    case 11:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.GrundwertTex, R"(\text{. )",
                         Rechenverb(), R"( })", a.ProzentsatzTex, R"(\text{ davon.})"});
    case 12:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.GrundwertTex,
                         R"(\text{. Wie viel )", a.IstSindP, R"( })", a.ProzentsatzTex, R"(\text{ davon?})"});
    }
    // Reached for a number outside 1..12. Throwing keeps an exercise without a problem text from
    // being built.
    throw Exception("Error in ProzentwertAufgabenstellung: no template " + GanzzahlText(a.Vorlage));
}

// Words the kinds that raise or lower the base value to or by a rate. AufUm is a finished piece
// with its own text group, leading blank and percentage, such as " um 25 %" or " auf 75 %". The
// string before it must therefore close its group and add no blank, and one template serves both
// prepositions.
std::string Geaendert(TAufgabeProzent& a)
{
    // A rate below 100 % means lowering, any other raising. The lambdas put off the choice of
    // word, so each word function is called only by a template that uses it.
    const bool verringern = IstUnter100(a.FAufgabenart);
    const auto imperativ = [verringern] { return verringern ? ImperativVerringern() : ImperativErhoehen(); };
    const auto partizip = [verringern] { return verringern ? PartizipVerringert() : PartizipErhoeht(); };
    const auto infinitiv = [verringern] { return verringern ? InfinitivVerringern() : InfinitivErhoehen(); };
    switch (a.Vorlage) {
    case 1:
        return Verkette({R"(\text{)", imperativ(), R"( })", a.GrundwertTex, a.AufUm, R"(\text{.})"});
    case 2:
        return Verkette(
            {R"(\text{)", imperativ(), R"( )", a.DenAkkusativ(), R"( })", a.GrundwertTex, a.AufUm, R"(\text{.})"});
    // The first sentence has named the noun, so the command refers back to it with an accusative
    // pronoun: "ihn" for Preis, "sie" for Masse, "es" for Volumen.
    case 3:
        return Verkette({R"(\text{Gegeben ist )", a.DerNominativ(), R"( })", a.GrundwertTex, R"(\text{. )", imperativ(),
                         R"( )", a.IhnPronomen(), R"(})", a.AufUm, R"(\text{.})"});
    // The first sentence gives just the amount, so a pronoun would have nothing to refer to and
    // the command names the noun itself.
    case 4:
        return Verkette({R"(\text{Gegeben )", a.IstSindG, R"( })", a.GrundwertTex, R"(\text{. )", imperativ(), R"( )",
                         a.DenAkkusativ(), R"(})", a.AufUm, R"(\text{.})"});
    case 5:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.GrundwertTex, R"(\text{. )",
                         imperativ(), R"( )", a.IhnPronomen(), R"(})", a.AufUm, R"(\text{.})"});
    // The participle must follow the rate to close the passive clause that "und wird" opens. The
    // question then needs the nominative pronoun, "er" where the commands say "ihn".
    case 6:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.GrundwertTex,
                         R"(\text{ und wird})", a.AufUm, R"(\text{ )", partizip(), R"(. Wie groß ist )", a.ErPronomen(),
                         R"( )", WortDanach(), R"(?})"});
    case 7:
        return Verkette({R"(\text{)", GrossAnfang(a.DerNominativ()), R"( })", a.GrundwertTex, R"(\text{ wird})",
                         a.AufUm, R"(\text{ )", partizip(), R"(. Wie groß ist )", a.ErPronomen(), R"( )", WortDanach(),
                         R"(?})"});
    // After "Vor dem" the infinitive serves as a noun and takes a capital. The amount shown is the
    // one before the change, which is the base value.
    case 8:
        return Verkette({R"(\text{Vor dem )", GrossAnfang(infinitiv()), R"(})", a.AufUm, R"(\text{ beträgt )",
                         a.EinNominativ(), R"( })", a.GrundwertTex, R"(\text{. Wie groß ist )", a.ErPronomen(), R"( )",
                         WortDanach(), R"(?})"});
    }
    // These templates end at 8, so a number from 9 to 12 that is valid for a plain kind fails
    // here.
    throw Exception("Error in ProzentwertAufgabenstellung: no template " + GanzzahlText(a.Vorlage));
}

// Explains rates that need a single calculation. Loesungsmethode chooses this method when the
// reduced numerator is 1 below 100 %, or the reduced denominator is 1 above it. The branch here
// tests the same IstUnter100, which is why dividing by Nenner alone or multiplying by Zaehler
// alone gives the full result.
void EinSchritt(TAufgabeProzent& a)
{
    const bool um = IstUmArt(a.FAufgabenart);
    std::string s;
    if (IstUnter100(a.FAufgabenart)) {
        // A "by" rate is first restated as the rate that is left: lowering by 75 % means lowering
        // to 25 %. ProzentsatzTex already holds the 25 %, since Zaehler stands for the remaining
        // share.
        if (um)
            s = Verkette({R"(\text{Verringern})", a.AufUm, R"(\text{ bedeutet }{)", a.c(2), R"(\text{auf })",
                          a.ProzentsatzTex, R"(}\text{.}\\[1.1em])"});
        // Tip and solution path share this beginning. Its last text group stays open on purpose:
        // the solution path closes it with a full stop, the tip with a comma that leads into
        // "indem du".
        s += Verkette({R"(\text{Die }{)", a.c(1), a.GrundwertTex, R"(}\text{ geben den }{)", a.c(1),
                       R"(\text{Grundwert}}\text{ an.}\\[2.1em])", R"(\text{Rechne von }{)", a.c(2),
                       R"(100\:\%\text{ auf })", a.ProzentsatzTex, R"(}\text{ herunter)"});
        // For 25 % of 80 kg the fraction is 1/4, so the line reads 80 kg : 4 = 20 kg.
        a.FLoesungsweg = s
                         + Verkette({R"(.}\\[1.1em])", TexZeilenStrut, R"(\text{Dies liefert den gesuchten }{)", a.c(0),
                                     R"(\text{Prozentwert}}\text{:}\\[1.7em])", TexZeilenStrut, R"(\qquad\qquad{)",
                                     a.c(1), a.GrundwertTex, R"(}{)", a.c(2), TexGeteilt, Zahl(a.Nenner), R"(})",
                                     TexGleich, R"({)", a.c(0), a.LoesungTexString, R"(})"});
        // The tip names the operation and the divisor but leaves out LoesungTexString, so the
        // result is not given away.
        a.FTipp =
            s
            + Verkette({R"(,}\\[1.1em])", TexZeilenStrut, R"(\text{indem du den Grundwert}{)", a.c(2),
                        R"(\text{ durch })", Zahl(a.Nenner), R"(\text{ teilst}}\text{.}\\[1.7em])", TexZeilenStrut,
                        R"(\text{Dies liefert den gesuchten }{)", a.c(0), R"(\text{Prozentwert}}\text{.})"});
        // Both strings are complete here; going on would replace them with the texts for raising.
        return;
    }
    // Raising by 200 % is restated as raising to 300 %. For plain and "to" kinds s is still empty
    // at this point, and the text starts with the next sentence.
    if (um)
        s = Verkette({R"(\text{Erhöhen})", a.AufUm, R"(\text{ bedeutet }{)", a.c(2), R"(\text{auf })", a.ProzentsatzTex,
                      R"(}\text{.}\\[1.1em])"});
    s += Verkette({R"(\text{Die }{)", a.c(1), a.GrundwertTex, R"(}\text{ geben den }{)", a.c(1),
                   R"(\text{Grundwert}}\text{ an.}\\[2.1em])", R"(\text{Rechne von }{)", a.c(2),
                   R"(100\:\%\text{ auf })", a.ProzentsatzTex, R"(}\text{ hoch)"});
    // With the denominator 1 the numerator is the whole factor: 300 % of 80 kg is 3/1, so 80 kg ·
    // 3 = 240 kg.
    a.FLoesungsweg = s
                     + Verkette({R"(.}\\[1.1em])", R"(\text{Dies liefert den gesuchten }{)", a.c(0),
                                 R"(\text{Prozentwert}}\text{:}\\[1.7em])", TexZeilenStrut, R"(\qquad\qquad{)", a.c(1),
                                 a.GrundwertTex, R"(}{)", a.c(2), TexMal, Zahl(a.Zaehler), R"(})", TexGleich, R"({)",
                                 a.c(0), a.LoesungTexString, R"(})"});
    // Takes up the open group with a comma, as in the branch above, and names the factor without
    // the result.
    a.FTipp = s
              + Verkette({R"(,}\\[1.1em])", R"(\text{indem du den Grundwert}{)", a.c(2), R"(\text{ mal })",
                          Zahl(a.Zaehler), R"(\text{ nimmst}}\text{.}\\[1.7em])", TexZeilenStrut,
                          R"(\text{Dies liefert den gesuchten }{)", a.c(0), R"(\text{Prozentwert}}\text{.})"});
}

// Explains the rate as a fraction in two steps: divide by Nenner to get one part, then multiply by
// Zaehler. Loesungsmethode picks it for thirds, for 7/8 and 9/8 and for 175 %, unless a single
// step is enough. With 2/3 of 60 kg the path is 60 kg : 3 = 20 kg, then 20 kg · 2 = 40 kg.
void Bruchmethode(TAufgabeProzent& a)
{
    std::string s;
    // Zaehler is the share that remains, so the share taken away is the difference from Nenner.
    // With 2/3 remaining the sentence says that lowering by 1/3 means lowering to 2/3. The raising
    // branch subtracts the other way round: 4/3 is raising by 1/3, with 1 1/3 added in grey.
    if (IstUmArt(a.FAufgabenart) && IstUnter100(a.FAufgabenart))
        s = Verkette({R"(\text{Verringern um }\tfrac{)", Zahl(a.Nenner - a.Zaehler), R"(}{)", Zahl(a.Nenner), R"(})",
                      R"(\text{ bedeutet }{)", a.c(4), R"(\text{auf }\tfrac{)", Zahl(a.Zaehler), R"(}{)",
                      Zahl(a.Nenner), R"(}}\text{.})"});
    else if (IstUmArt(a.FAufgabenart))
        s = Verkette({R"(\text{Erhöhen um }\tfrac{)", Zahl(a.Zaehler - a.Nenner), R"(}{)", Zahl(a.Nenner),
                      R"(}\text{ heißt })", R"({)", a.c(4), R"(\text{auf }\tfrac{)", Zahl(a.Zaehler), R"(}{)",
                      Zahl(a.Nenner), R"(}}\;{)", FarbeGrau, R"(\left(=1\tfrac{)", Zahl(a.Zaehler - a.Nenner), R"(}{)",
                      Zahl(a.Nenner), R"(}\right)}\text{.})"});
    else
        s = Verkette({R"(\text{Wandle })", a.ProzentsatzTex, R"(\text{ in den Bruch }{)", a.c(4), R"(\tfrac{)",
                      Zahl(a.Zaehler), R"(}{)", Zahl(a.Nenner), R"(}}\text{ um.})"});
    // One of the three branches has always written a sentence, so the line break can stand at the
    // front here. The other two methods may have no first sentence and attach the break to that
    // sentence instead.
    s += Verkette({R"(\\[2.1em]\text{Die }{)", a.c(1), a.GrundwertTex, R"(}\text{ geben den }{)", a.c(1),
                   R"(\text{Grundwert}}\text{ an.})"});

    // EinTeilTex is the result of the first calculation and the start of the second. It has the
    // colour c(3) in both places, so the reader can follow it from one line to the next.
    a.FLoesungsweg = s
                     + Verkette({R"(\\[1.1em])",
                                 R"(\text{Berechne zuerst }{)",
                                 a.c(2),
                                 R"(\tfrac{1}{)",
                                 Zahl(a.Nenner),
                                 R"(}}\text{ des Grundwerts:}\\[1.7em])",
                                 TexZeilenStrut,
                                 R"(\qquad\qquad{)",
                                 a.c(1),
                                 a.GrundwertTex,
                                 R"(}{)",
                                 a.c(2),
                                 TexGeteilt,
                                 Zahl(a.Nenner),
                                 R"(})",
                                 TexGleich,
                                 R"({)",
                                 a.c(3),
                                 a.EinTeilTex,
                                 R"(}\\[2.1em])",
                                 TexZeilenStrut,
                                 R"(\text{Rechne nun noch von }{)",
                                 a.c(4),
                                 R"(\tfrac{1}{)",
                                 Zahl(a.Nenner),
                                 R"(}\text{ auf })",
                                 R"(\tfrac{)",
                                 Zahl(a.Zaehler),
                                 R"(}{)",
                                 Zahl(a.Nenner),
                                 R"(}}\text{ hoch.}\\[1.1em])",
                                 TexZeilenStrut,
                                 R"(\text{Dies liefert den gesuchten }{)",
                                 a.c(0),
                                 R"(\text{Prozentwert}}\text{:}\\[1.7em])",
                                 TexZeilenStrut,
                                 R"(\qquad\qquad{)",
                                 a.c(3),
                                 a.EinTeilTex,
                                 R"(}{)",
                                 a.c(4),
                                 TexMal,
                                 Zahl(a.Zaehler),
                                 R"(})",
                                 TexGleich,
                                 R"({)",
                                 a.c(0),
                                 a.LoesungTexString,
                                 R"(})"});
    // Gives the same two steps as instructions. It shows the divisor and the factor but neither
    // EinTeilTex nor LoesungTexString, which leaves both calculations to the pupil.
    a.FTipp = s
              + Verkette({R"(\\[1.9em])",
                          R"(\text{Berechne zuerst }{)",
                          a.c(2),
                          R"(\tfrac{1}{)",
                          Zahl(a.Nenner),
                          R"(}}\text{ des Grundwerts,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{indem du den Grundwert}{)",
                          a.c(2),
                          R"(\text{ durch })",
                          Zahl(a.Nenner),
                          R"(\text{ teilst}}\text{.}\\[1.9em])",
                          TexZeilenStrut,
                          R"(\text{Nun kannst du }{)",
                          a.c(4),
                          R"(\text{mit })",
                          Zahl(a.Zaehler),
                          R"(\text{ multiplizieren}}\text{,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{um von }{)",
                          a.c(4),
                          R"(\tfrac{1}{)",
                          Zahl(a.Nenner),
                          R"(}\text{ auf })",
                          R"(\tfrac{)",
                          Zahl(a.Zaehler),
                          R"(}{)",
                          Zahl(a.Nenner),
                          R"(}}\text{ hochzurechnen.}\\[1.7em])",
                          TexZeilenStrut,
                          R"(\text{Dies liefert den gesuchten }{)",
                          a.c(0),
                          R"(\text{Prozentwert}}\text{.})"});
}

// Explains the rate in percentages, first down to one part and then up to the full rate. For 75 %
// of 80 kg the fraction is 3/4: 100 % goes down to 25 % with 80 kg : 4 = 20 kg, then up to 75 %
// with 20 kg · 3 = 60 kg. It needs EinTeilProzentTex, which Baue fills only when Loesungsmethode
// returns lmDezimal; with another method the percentage of one part would be blank.
void Dezimalmethode(TAufgabeProzent& a)
{
    std::string s;
    // Only the word differs between lowering and raising, because AufUm and ProzentsatzTex already
    // carry the right numbers: "um 25 %" and "auf 75 %", or "um 25 %" and "auf 125 %". The
    // sentence ends with its own line break, so nothing is left over when it is skipped.
    if (IstUmArt(a.FAufgabenart))
        s = Verkette({IstUnter100(a.FAufgabenart) ? R"(\text{Verringern})" : R"(\text{Erhöhen})", a.AufUm,
                      R"(\text{ bedeutet }{)", a.c(4), R"(\text{auf })", a.ProzentsatzTex, R"(}\text{.}\\[2.1em])"});
    s += Verkette({R"(\text{Die }{)", a.c(1), a.GrundwertTex, R"(}\text{ geben den }{)", a.c(1),
                   R"(\text{Grundwert}}\text{ an.})"});

    // The division uses Nenner and the percentage beside it is p / Zaehler, which is 100 / Nenner.
    // Both describe the same step, and this holds only because numerator and denominator are
    // reduced together.
    a.FLoesungsweg = s
                     + Verkette({R"(\\[1.1em])",
                                 R"(\text{Rechne erst von }{)",
                                 a.c(2),
                                 R"(100\:\%\text{ auf })",
                                 a.EinTeilProzentTex,
                                 R"(}\text{ herunter:}\\[1.7em])",
                                 TexZeilenStrut,
                                 R"(\qquad\qquad{)",
                                 a.c(1),
                                 a.GrundwertTex,
                                 R"(}{)",
                                 a.c(2),
                                 TexGeteilt,
                                 Zahl(a.Nenner),
                                 R"(})",
                                 TexGleich,
                                 R"({)",
                                 a.c(3),
                                 a.EinTeilTex,
                                 R"(}\\[2.1em])",
                                 TexZeilenStrut,
                                 R"(\text{Rechne nun von }{)",
                                 a.c(4),
                                 a.EinTeilProzentTex,
                                 R"(\text{ auf })",
                                 a.ProzentsatzTex,
                                 R"(}\text{ hoch.}\\[1.1em])",
                                 TexZeilenStrut,
                                 R"(\text{Dies liefert den gesuchten }{)",
                                 a.c(0),
                                 R"(\text{Prozentwert}}\text{:}\\[1.7em])",
                                 TexZeilenStrut,
                                 R"(\qquad\qquad{)",
                                 a.c(3),
                                 a.EinTeilTex,
                                 R"(}{)",
                                 a.c(4),
                                 TexMal,
                                 Zahl(a.Zaehler),
                                 R"(})",
                                 TexGleich,
                                 R"({)",
                                 a.c(0),
                                 a.LoesungTexString,
                                 R"(})"});
    // Follows the solution path step by step, but in place of the two results it says how to reach
    // them.
    a.FTipp = s
              + Verkette({R"(\\[2.1em])",
                          R"(\text{Rechne erst von }{)",
                          a.c(2),
                          R"(100\:\%\text{ auf })",
                          a.EinTeilProzentTex,
                          R"(}\text{ herunter,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{indem du den Grundwert}{)",
                          a.c(2),
                          R"(\text{ durch })",
                          Zahl(a.Nenner),
                          R"(\text{ teilst}}\text{.}\\[1.7em])",
                          TexZeilenStrut,
                          R"(\text{Nun kannst du }{)",
                          a.c(4),
                          R"(\text{mit })",
                          Zahl(a.Zaehler),
                          R"(\text{ multiplizieren}}\text{,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{um von }{)",
                          a.c(4),
                          a.EinTeilProzentTex,
                          R"(\text{ auf })",
                          a.ProzentsatzTex,
                          R"(}\text{ hochzurechnen.}\\[1.7em])",
                          TexZeilenStrut,
                          R"(\text{Dies liefert den gesuchten }{)",
                          a.c(0),
                          R"(\text{Prozentwert}}\text{.})"});
}

} // namespace

// The template number alone does not fix the sentence: 3 means one wording for a plain kind and
// another for a changed one. Either way the number must lie in the range that AnzahlVorlagen gives
// for the kind, or an exception is thrown.
std::string ProzentwertAufgabenstellung(TAufgabeProzent& a)
{
    return IstSchlicht(a.FAufgabenart) ? Schlicht(a) : Geaendert(a);
}

// Writes both strings of the exercise and returns nothing. EinTeilTex must be set beforehand,
// since two of the methods print it. The method is worked out from the reduced fraction on each
// call and is not stored.
void ProzentwertTippUndLoesungsweg(TAufgabeProzent& a)
{
    switch (a.Loesungsmethode()) {
    case lmEinSchritt:
        EinSchritt(a);
        break;
    case lmBruch:
        Bruchmethode(a);
        break;
    case lmDezimal:
        Dezimalmethode(a);
        break;
    }
}

} // namespace quotaro
