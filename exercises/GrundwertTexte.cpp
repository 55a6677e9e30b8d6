/*
 * Writes the German texts for exercises that ask for the base value: the question, the hint and
 * the worked solution. The question is a sentence template chosen by a.Vorlage, from one set for
 * plain exercises and another for values after a change. Hint and solution are built together by
 * one of three methods and stored in FTipp and FLoesungsweg. The numbers of the exercise and its
 * formula pieces are read and not computed here, so they must be filled in before. Colours link a
 * quantity in the sentences with the same quantity in the calculation.
 */
#include "Errors.h"
#include "ProzentPools.h"
#include "ProzentTexte.h"
#include "Satzbausteine.h"
#include "UAufgabenProzent.h"
#include "Zahltext.h"

namespace quotaro {
namespace {

// Every template switches between \text for words and plain formula text for values such as
// ProzentwertTex, so a piece that ends before a value closes its \text and the next one opens a
// new one. The braced list is evaluated from left to right, so the word helpers run in the order
// of the sentence.
std::string Schlicht(TAufgabeProzent& a)
{
    switch (a.Vorlage) {
    case 1:
        return Verkette({R"(\text{)", RechenverbOhneBilde(), R"( für })", a.ProzentwertTex, R"(\text{, von )",
                         a.WelchemDativ(), R"( dies })", a.ProzentsatzTex, R"(\text{ )", a.IstSindP, R"(.})"});
    case 2:
        return Verkette({R"(\text{)", RechenverbOhneBilde(), R"( für )", a.DenAkkusativ(), R"( })", a.ProzentwertTex,
                         R"(\text{, wovon dies })", a.ProzentsatzTex, R"(\text{ )", a.IstSindP, R"(.})"});
    // Two verbs are needed here: IstSindW goes with the percentage value and IstSindP with the
    // rate, as one may need the singular while the other needs the plural.
    case 3:
        return Verkette({R"(\text{Gegeben )", a.IstSindW, R"( })", a.ProzentwertTex, R"(\text{. Von )",
                         a.WelchemDativ(), R"( )", a.IstSindP, R"( dies })", a.ProzentsatzTex, R"(\text{?})"});
    case 4:
        return Verkette({R"(\text{Gegeben )", a.IstSindW, R"( })", a.ProzentwertTex, R"(\text{. )",
                         RechenverbOhneBilde(), R"(, wovon dies })", a.ProzentsatzTex, R"(\text{ )", a.IstSindP,
                         R"(.})"});
    // The verb is a fixed "ist", because the subject is the noun from DerNominativ and not the
    // number after it.
    case 5:
        return Verkette({R"(\text{Gegeben ist )", a.DerNominativ(), R"( })", a.ProzentwertTex, R"(\text{. Wovon )",
                         a.IstSindP, R"( dies })", a.ProzentsatzTex, R"(\text{?})"});
    case 6:
        return Verkette({R"(\text{Gegeben ist )", a.DerNominativ(), R"( })", a.ProzentwertTex, R"(\text{. )",
                         RechenverbOhneBilde(), R"(, wovon dies })", a.ProzentsatzTex, R"(\text{ )", a.IstSindP,
                         R"(.})"});
    // The noun phrase opens the sentence, so its article needs a capital letter.
    case 7:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.ProzentwertTex,
                         R"(\text{. Wovon )", a.IstSindP, R"( dies })", a.ProzentsatzTex, R"(\text{?})"});
    case 8:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.ProzentwertTex, R"(\text{. )",
                         RechenverbOhneBilde(), R"(, wovon dies })", a.ProzentsatzTex, R"(\text{ )", a.IstSindP,
                         R"(.})"});
    // From here to the last template the sentence starts with a value, so the first piece is a
    // formula and no \text is opened before it.
    case 9:
        return Verkette({a.ProzentwertTex, R"(\text{ )", a.IstSindP, R"( })", a.ProzentsatzTex, R"(\text{ wovon?})"});
    case 10:
        return Verkette({a.ProzentwertTex, R"(\text{ )", a.IstSindP, R"( })", a.ProzentsatzTex, R"(\text{ von )",
                         a.WelchemDativ(), R"(?})"});
    case 11:
        // Uses two sentences, and the second takes the noun up again through DiesenAkkusativ, so
        // the verb is written out and not taken from RechenverbOhneBilde.
        return Verkette({a.ProzentwertTex, R"(\text{ )", a.IstSindP, R"( })", a.ProzentsatzTex, R"(\text{ )",
                         a.EinesGenitiv(), R"(. Berechne )", a.DiesenAkkusativ(), R"(.})"});
    case 12:
        return Verkette({a.ProzentsatzTex, R"(\text{ wovon )", a.IstSindP, R"( })", a.ProzentwertTex, R"(\text{?})"});
    case 13:
        return Verkette({a.ProzentsatzTex, R"(\text{ von )", a.WelchemDativ(), R"( )", a.IstSindP, R"( })",
                         a.ProzentwertTex, R"(\text{?})"});
    }
    // Reached when Vorlage is outside 1 to 13. The switch has no default, so a new template needs
    // just its own case.
    throw Exception("Error in GrundwertAufgabenstellung: no template " + GanzzahlText(a.Vorlage));
}

std::string Geaendert(TAufgabeProzent& a)
{
    // The direction of the change decides the verb in all templates, and in some of them the whole
    // sentence.
    const bool verringern = IstUnter100(a.FAufgabenart);
    // Lambdas, so that a word helper runs only in a template that uses its word, and at that
    // word's place in the sentence.
    const auto partizip = [verringern] { return verringern ? PartizipVerringert() : PartizipErhoeht(); };
    const auto infinitiv = [verringern] { return verringern ? InfinitivVerringern() : InfinitivErhoehen(); };
    switch (a.Vorlage) {
    // The \text before AufUm ends without a blank, unlike the one before ProzentwertTex; this
    // holds for all templates of this function and has to be kept in new ones.
    case 1:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( wird})", a.AufUm, R"(\text{ )", partizip(),
                         R"( und beträgt danach })", a.ProzentwertTex, R"(\text{. Wie groß war )", a.ErPronomen(),
                         R"( )", WortZuvor(), R"(?})"});
    case 2:
        // After a decrease the sentence can speak of what is left over ("übrig"), which makes no
        // sense after an increase; that one says "beträgt" instead.
        if (verringern)
            return Verkette({R"(\text{Nach dem )", GrossAnfang(infinitiv()), R"(})", a.AufUm, R"(\text{ )", a.IstSindW,
                             R"( von )", a.EinemDativ(), R"( })", a.ProzentwertTex, R"(\text{ übrig. Wie groß war )",
                             a.ErPronomen(), R"( )", WortZuvor(), R"(?})"});
        // The infinitive serves as a noun after "Nach dem", hence the capital letter.
        return Verkette({R"(\text{Nach dem )", GrossAnfang(infinitiv()), R"(})", a.AufUm, R"(\text{ beträgt )",
                         a.EinNominativ(), R"( })", a.ProzentwertTex, R"(\text{. Wie groß war )", a.ErPronomen(),
                         R"( )", WortZuvor(), R"(?})"});
    // Gives the result first and the change after it, so the noun is named once and then taken up
    // twice by ErPronomen.
    case 3:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.ProzentwertTex,
                         R"(\text{, nachdem )", a.ErPronomen(), R"(})", a.AufUm, R"(\text{ )", partizip(),
                         R"( wurde. Wie groß war )", a.ErPronomen(), R"( )", WortZuvor(), R"(?})"});
    // Asks for the starting value as the object of the verb, so the noun stands in the accusative
    // and the verb as an infinitive after "muss man".
    case 4:
        return Verkette({R"(\text{)", GrossAnfang(a.WelchenAkkusativ()), R"( muss man})", a.AufUm, R"(\text{ )",
                         infinitiv(), R"(, )", WortDamit(), R"( man })", a.ProzentwertTex, R"(\text{ erhält?})"});
    case 5:
        return Verkette({R"(\text{Was muss man})", a.AufUm, R"(\text{ )", infinitiv(), R"(, )", WortDamit(),
                         R"( man })", a.ProzentwertTex, R"(\text{ erhält?})"});
    // A request and not a question: the noun opens a subordinate clause, so "muss" moves behind
    // the infinitive and the text ends with a full stop.
    case 6:
        return Verkette({R"(\text{)", GrossAnfang(RechenverbOhneBilde()), R"(, )", a.WelchenAkkusativ(), R"( man})",
                         a.AufUm, R"(\text{ )", infinitiv(), R"( muss, )", WortDamit(), R"( man })", a.ProzentwertTex,
                         R"(\text{ erhält.})"});
    case 7:
        // Split for the same reason as template 2: "übrig" fits a decrease, "wird zu" an increase.
        if (verringern)
            return Verkette({R"(\text{Von )", a.WelchemDativ(), R"( )", a.IstSindW, R"( })", a.ProzentwertTex,
                             R"(\text{ übrig, nachdem man )", a.IhnPronomen(), R"(})", a.AufUm, R"(\text{ )",
                             partizip(), R"( hat?})"});
        return Verkette({R"(\text{)", GrossAnfang(a.WelcherNominativ()), R"( wird zu })", a.ProzentwertTex,
                         R"(\text{, nachdem man )", a.IhnPronomen(), R"(})", a.AufUm, R"(\text{ )", partizip(),
                         R"( hat?})"});
    // No noun is named here, so the neutral "es" stands in for it and the gender of the exercise's
    // noun plays no part.
    case 8:
        if (verringern)
            return Verkette({R"(\text{Wovon )", a.IstSindW, R"( })", a.ProzentwertTex,
                             R"(\text{ übrig, nachdem man es})", a.AufUm, R"(\text{ )", partizip(), R"( hat?})"});
        return Verkette({R"(\text{Was wird zu })", a.ProzentwertTex, R"(\text{, nachdem man es})", a.AufUm,
                         R"(\text{ )", partizip(), R"( hat?})"});
    }
    // This set ends at 8, so a number from 9 to 13, fine for plain exercises, ends up here.
    throw Exception("Error in GrundwertAufgabenstellung: no template " + GanzzahlText(a.Vorlage));
}

// Takes a single step, which is enough only if one part of the fraction Zaehler / Nenner is 1.
// Below 100 % it multiplies by Nenner alone, so Zaehler must be 1; otherwise it divides by Zaehler
// alone, so Nenner must be 1. Nothing here checks this: it depends on the method chosen for the
// exercise.
void EinSchritt(TAufgabeProzent& a)
{
    const bool um = IstUmArt(a.FAufgabenart);
    std::string s;
    if (IstUnter100(a.FAufgabenart)) {
        // The calculation needs the rate that remains, not the change: a decrease by 80 % means
        // down to 20 %. Exercises that already say "auf" skip this line.
        if (um)
            s = Verkette({R"(\text{Verringern})", a.AufUm, R"(\text{ bedeutet }{)", a.c(2), R"(\text{auf })",
                          a.ProzentsatzTex, R"(}\text{.}\\[1.1em])"});
        // Ends without a punctuation mark because it is shared: the solution goes on with a full
        // stop and the hint with a comma.
        s += Verkette({R"(\text{Die }{)", a.c(1), a.ProzentwertTex, R"(}\text{ geben den }{)", a.c(1),
                       R"(\text{Prozentwert}}\text{ an.}\\[2.1em])", R"(\text{Rechne direkt von }{)", a.c(2),
                       a.ProzentsatzTex, R"(\text{ auf }100\:\%}\text{ hoch)"});
        // With 20 % = 1/5 and a percentage value of 10, the line reads 10 times 5 = 50. Colour 1
        // marks the given value, 2 the rate and the operation that comes from it, 0 the answer.
        a.FLoesungsweg = s
                         + Verkette({R"(.}\\[1.1em])", R"(\text{Dies liefert den gesuchten }{)", a.c(0),
                                     R"(\text{Grundwert}}\text{:}\\[1.7em])", TexZeilenStrut, R"(\qquad\qquad{)",
                                     a.c(1), a.ProzentwertTex, R"(}{)", a.c(2), TexMal, Zahl(a.Nenner), R"(})",
                                     TexGleich, R"({)", a.c(0), a.LoesungTexString, R"(})"});
        // The hint names the operation in words and leaves out the result, so the last step stays
        // with the learner.
        a.FTipp = s
                  + Verkette({R"(,}\\[1.1em])", R"(\text{indem du den Prozentwert}{)", a.c(2), R"(\text{ mal })",
                              Zahl(a.Nenner), R"(\text{ nimmst}}\text{.}\\[1.7em])", TexZeilenStrut,
                              R"(\text{Dies liefert den gesuchten }{)", a.c(0), R"(\text{Grundwert}}\text{.})",
                              TexZeilenStrut});
        return;
    }
    // The counterpart above 100 %: an increase by 200 % means up to 300 %.
    if (um)
        s = Verkette({R"(\text{Erhöhen})", a.AufUm, R"(\text{ bedeutet }{)", a.c(2), R"(\text{auf })", a.ProzentsatzTex,
                      R"(}\text{.}\\[1.1em])"});
    // Again left open at the end for both texts, now with "herunter", because the rate lies above
    // the 100 % to be reached.
    s += Verkette({R"(\text{Die }{)", a.c(1), a.ProzentwertTex, R"(}\text{ geben den }{)", a.c(1),
                   R"(\text{Prozentwert}}\text{ an.}\\[2.1em])", R"(\text{Rechne von }{)", a.c(2), a.ProzentsatzTex,
                   R"(\text{ auf }100\:\%}\text{ herunter)"});
    // With 300 % = 3/1 and a percentage value of 60, the line reads 60 divided by 3 = 20.
    a.FLoesungsweg = s
                     + Verkette({R"(.}\\[1.1em])", R"(\text{Dies liefert den gesuchten }{)", a.c(0),
                                 R"(\text{Grundwert}}\text{:}\\[1.7em])", TexZeilenStrut, R"(\qquad\qquad{)", a.c(1),
                                 a.ProzentwertTex, R"(}{)", a.c(2), TexGeteilt, Zahl(a.Zaehler), R"(})", TexGleich,
                                 R"({)", a.c(0), a.LoesungTexString, R"(})"});
    // The same operation in words, with the divisor but without the result.
    a.FTipp =
        s
        + Verkette({R"(,}\\[1.1em])", R"(\text{indem du den Prozentwert}{)", a.c(2), R"(\text{ durch })",
                    Zahl(a.Zaehler), R"(\text{ teilst}}\text{.}\\[1.7em])", TexZeilenStrut,
                    R"(\text{Dies liefert den gesuchten }{)", a.c(0), R"(\text{Grundwert}}\text{.})", TexZeilenStrut});
}

// Goes by way of one part of the fraction: dividing by Zaehler gives 1/Nenner of the base value,
// multiplying by Nenner gives the whole. For 3/4 and a percentage value of 60 that is 60 divided
// by 3 = 20, then 20 times 4 = 80. EinTeilTex must already hold the text for the 20.
void Bruchmethode(TAufgabeProzent& a)
{
    const bool unter100 = IstUnter100(a.FAufgabenart);
    std::string s;
    // The change as a fraction is the difference between Nenner and Zaehler, subtracted so that it
    // is positive: 3/4 is a decrease by 4 - 3 = 1 quarter, 5/4 an increase by 5 - 4 = 1 quarter,
    // shown in grey as 1 1/4 as well. Without "um" the rate is just converted into the fraction,
    // so s holds a first line in all three cases.
    if (IstUmArt(a.FAufgabenart) && unter100)
        s = Verkette({R"(\text{Verringern um }\tfrac{)", Zahl(a.Nenner - a.Zaehler), R"(}{)", Zahl(a.Nenner), R"(})",
                      R"(\text{ bedeutet }{)", a.c(2), R"(\text{auf }\tfrac{)", Zahl(a.Zaehler), R"(}{)",
                      Zahl(a.Nenner), R"(}}\text{.})"});
    else if (IstUmArt(a.FAufgabenart))
        s = Verkette({R"(\text{Erhöhen um }\tfrac{)", Zahl(a.Zaehler - a.Nenner), R"(}{)", Zahl(a.Nenner),
                      R"(}\text{ heißt })", R"({)", a.c(2), R"(\text{auf }\tfrac{)", Zahl(a.Zaehler), R"(}{)",
                      Zahl(a.Nenner), R"(}}\;{)", FarbeGrau, R"(\left(=1\tfrac{)", Zahl(a.Zaehler - a.Nenner), R"(}{)",
                      Zahl(a.Nenner), R"(}\right)}\text{.})"});
    else
        s = Verkette({R"(\text{Wandle })", a.ProzentsatzTex, R"(\text{ in den Bruch }{)", a.c(2), R"(\tfrac{)",
                      Zahl(a.Zaehler), R"(}{)", Zahl(a.Nenner), R"(}}\text{ um.})"});
    // The line break comes first here, because the three openings above end without one.
    s += Verkette({R"(\\[2.1em]\text{Die }{)", a.c(1), a.ProzentwertTex, R"(}\text{ geben den }{)", a.c(1),
                   R"(\text{Prozentwert}}\text{ an.})"});

    // Below 100 % the path goes without the struts of its first three lines.
    const std::string_view strut = unter100 ? std::string_view() : TexZeilenStrut;
    // Each step has its own colour: 2 for the way down to one part, 3 for the intermediate result,
    // 4 for the way up. The intermediate result ends the first calculation and starts the second
    // in the same colour, which shows that it is carried over.
    a.FLoesungsweg = s
                     + Verkette({R"(\\[1.1em])",
                                 R"(\text{Rechne zuerst von }{)",
                                 a.c(2),
                                 R"(\tfrac{)",
                                 Zahl(a.Zaehler),
                                 R"(}{)",
                                 Zahl(a.Nenner),
                                 R"(}\text{ auf })",
                                 R"(\tfrac{1}{)",
                                 Zahl(a.Nenner),
                                 R"(}}\text{ herunter:}\\[1.7em])",
                                 strut,
                                 R"(\qquad\qquad{)",
                                 a.c(1),
                                 a.ProzentwertTex,
                                 R"(}{)",
                                 a.c(2),
                                 TexGeteilt,
                                 Zahl(a.Zaehler),
                                 R"(})",
                                 TexGleich,
                                 R"({)",
                                 a.c(3),
                                 a.EinTeilTex,
                                 R"(}\\[2.1em])",
                                 strut,
                                 R"(\text{Rechne nun von }{)",
                                 a.c(4),
                                 R"(\tfrac{1}{)",
                                 Zahl(a.Nenner),
                                 R"(}\text{ auf }100\:\%}\text{ hoch.}\\[1.1em])",
                                 strut,
                                 R"(\text{Dies liefert den gesuchten }{)",
                                 a.c(0),
                                 R"(\text{Grundwert}}\text{:}\\[1.7em])",
                                 TexZeilenStrut,
                                 R"(\qquad\qquad{)",
                                 a.c(3),
                                 a.EinTeilTex,
                                 R"(}{)",
                                 a.c(4),
                                 TexMal,
                                 Zahl(a.Nenner),
                                 R"(})",
                                 TexGleich,
                                 R"({)",
                                 a.c(0),
                                 a.LoesungTexString,
                                 R"(})"});
    // Describes both steps with their numbers but prints neither EinTeilTex nor the answer. Its
    // struts do not depend on the rate, unlike those of the solution.
    a.FTipp = s
              + Verkette({R"(\\[1.9em])",
                          R"(\text{Rechne zuerst von }{)",
                          a.c(2),
                          R"(\tfrac{)",
                          Zahl(a.Zaehler),
                          R"(}{)",
                          Zahl(a.Nenner),
                          R"(}\text{ auf })",
                          R"(\tfrac{1}{)",
                          Zahl(a.Nenner),
                          R"(}}\text{ herunter,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{indem du den Prozentwert}{)",
                          a.c(2),
                          R"(\text{ durch })",
                          Zahl(a.Zaehler),
                          R"(\text{ teilst}}\text{.}\\[1.9em])",
                          TexZeilenStrut,
                          R"(\text{Nun kannst du }{)",
                          a.c(4),
                          R"(\text{mit })",
                          Zahl(a.Nenner),
                          R"(\text{ multiplizieren}}\text{,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{um von }{)",
                          a.c(4),
                          R"(\tfrac{1}{)",
                          Zahl(a.Nenner),
                          R"(}\text{ auf }100\:\%}\text{ hochzurechnen.}\\[1.7em])",
                          TexZeilenStrut,
                          R"(\text{Dies liefert den gesuchten }{)",
                          a.c(0),
                          R"(\text{Grundwert}}\text{.})"});
}

// Calculates as Bruchmethode does but names the single part as a percentage, EinTeilProzentTex,
// and shows no fractions. For 70 % with Zaehler 7 and Nenner 10 the part is 10 %: a percentage
// value of 35 gives 35 divided by 7 = 5, then 5 times 10 = 50.
void Dezimalmethode(TAufgabeProzent& a)
{
    std::string s;
    // For exercises with "auf" s stays empty, so the line break belongs to the end of this
    // sentence; at the start of the next one it would leave a gap above the text.
    if (IstUmArt(a.FAufgabenart))
        s = Verkette({IstUnter100(a.FAufgabenart) ? R"(\text{Verringern})" : R"(\text{Erhöhen})", a.AufUm,
                      R"(\text{ bedeutet }{)", a.c(2), R"(\text{auf })", a.ProzentsatzTex, R"(}\text{.}\\[2.1em])"});
    s += Verkette({R"(\text{Die }{)", a.c(1), a.ProzentwertTex, R"(}\text{ geben den }{)", a.c(1),
                   R"(\text{Prozentwert}}\text{ an.})"});

    // Zaehler, Nenner, EinTeilTex and EinTeilProzentTex have to describe the same split, or the
    // sentence about the percentages would not match the calculation below it.
    a.FLoesungsweg = s
                     + Verkette({R"(\\[1.1em])",
                                 R"(\text{Rechne erst von }{)",
                                 a.c(2),
                                 a.ProzentsatzTex,
                                 R"(\text{ auf })",
                                 a.EinTeilProzentTex,
                                 R"(}\text{ herunter:}\\[1.7em])",
                                 TexZeilenStrut,
                                 R"(\qquad\qquad{)",
                                 a.c(1),
                                 a.ProzentwertTex,
                                 R"(}{)",
                                 a.c(2),
                                 TexGeteilt,
                                 Zahl(a.Zaehler),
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
                                 R"(\text{ auf }100\:\%}\text{ hoch.}\\[1.1em])",
                                 TexZeilenStrut,
                                 R"(\text{Dies liefert den gesuchten }{)",
                                 a.c(0),
                                 R"(\text{Grundwert}}\text{:}\\[1.7em])",
                                 TexZeilenStrut,
                                 R"(\qquad\qquad{)",
                                 a.c(3),
                                 a.EinTeilTex,
                                 R"(}{)",
                                 a.c(4),
                                 TexMal,
                                 Zahl(a.Nenner),
                                 R"(})",
                                 TexGleich,
                                 R"({)",
                                 a.c(0),
                                 a.LoesungTexString,
                                 R"(})"});
    // Follows the same two steps, but leaves out the intermediate result and the answer.
    a.FTipp = s
              + Verkette({R"(\\[2.1em])",
                          R"(\text{Rechne erst von }{)",
                          a.c(2),
                          a.ProzentsatzTex,
                          R"(\text{ auf })",
                          a.EinTeilProzentTex,
                          R"(}\text{ herunter,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{indem du den Prozentwert}{)",
                          a.c(2),
                          R"(\text{ durch })",
                          Zahl(a.Zaehler),
                          R"(\text{ teilst}}\text{.}\\[1.7em])",
                          TexZeilenStrut,
                          R"(\text{Nun kannst du }{)",
                          a.c(4),
                          R"(\text{mit })",
                          Zahl(a.Nenner),
                          R"(\text{ multiplizieren}}\text{,}\\[1.1em])",
                          TexZeilenStrut,
                          R"(\text{um von }{)",
                          a.c(4),
                          a.EinTeilProzentTex,
                          R"(\text{ auf }100\:\%}\text{ hochzurechnen.}\\[1.7em])",
                          TexZeilenStrut,
                          R"(\text{Dies liefert den gesuchten }{)",
                          a.c(0),
                          R"(\text{Grundwert}}\text{.})"});
}

} // namespace

std::string GrundwertAufgabenstellung(TAufgabeProzent& a)
{
    // The kind of exercise decides which numbers Vorlage may have: 1 to 13 for plain ones, 1 to 8
    // after a change. Any other number ends in an exception.
    return IstSchlicht(a.FAufgabenart) ? Schlicht(a) : Geaendert(a);
}

void GrundwertTippUndLoesungsweg(TAufgabeProzent& a)
{
    // Every method sets both FTipp and FLoesungsweg, replacing what they held. There is no
    // default, so a method without a case here would leave both texts unchanged.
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
