/*
 * Writes the German TeX texts for exercises that ask for a percentage: the question, the tip and
 * the solution path. The question comes from one of two template sets, for plain rates or for a
 * decrease or increase. Tip and solution path share an opening that points out the base value,
 * continue with the fraction as the reduction plan shortens it, and close with a sentence that
 * depends on the kind of exercise. The question has to be built first, because for plain exercises
 * it records in DavonSatz which opening fits its wording.
 */
#include "Errors.h"
#include "Groessen.h"
#include "ProzentPools.h"
#include "ProzentTexte.h"
#include "Satzbausteine.h"
#include "UAufgabenProzent.h"
#include "Zahltext.h"

#include <cmath>

namespace quotaro {
namespace {

// Besides returning the question this sets DavonSatz, which Start() reads later. The numbers 1 to
// 15 match the fill of VorlagenringP, so a new template needs a case here, a wider fill there and
// a look at the "davon" limit.
std::string Schlicht(TAufgabeProzent& a)
{
    // Templates 10 to 15 say "davon"; tip and path then explain the word.
    a.DavonSatz = a.Vorlage >= 10;
    switch (a.Vorlage) {
    case 1:
        // The list holds string_views. Strings returned by pickers inside such a list live until
        // the end of the full expression, long enough for Verkette to copy them; a list stored in
        // a variable first would be left with dangling views.
        return Verkette(
            {R"(\text{Wie viel Prozent sind })", a.ProzentwertTex, R"(\text{ von })", a.GrundwertTex, R"(\text{?})"});
    case 2:
        return Verkette(
            {R"(\text{Wie viel Prozent von })", a.GrundwertTex, R"(\text{ sind })", a.ProzentwertTex, R"(\text{?})"});
    case 3:
        return Verkette({a.ProzentwertTex, R"(\text{ von })", a.GrundwertTex, R"(\text{ sind wie viel Prozent?})"});
    case 4:
        return Verkette({a.ProzentwertTex, R"(\text{ sind von })", a.GrundwertTex, R"(\text{ wie viel Prozent?})"});
    case 5:
        return Verkette({a.ProzentwertTex, R"(\text{ sind wie viel Prozent von })", a.GrundwertTex, R"(\text{?})"});
    case 6:
        return Verkette(
            {R"(\text{Von })", a.GrundwertTex, R"(\text{ sind })", a.ProzentwertTex, R"(\text{ wie viel Prozent?})"});
    case 7:
        // "Bilde" cannot introduce a "wie viel Prozent" clause, hence the picker that leaves it
        // out. The \text group opened before the verb is closed by the piece after it, so the
        // pieces have to be edited together.
        return Verkette({R"(\text{)", RechenverbOhneBilde(), R"(, wie viel Prozent })", a.ProzentwertTex,
                         R"(\text{ von })", a.GrundwertTex, R"(\text{ sind.})"});
    case 8:
        return Verkette({R"(\text{Wie groß ist der Anteil in Prozent: })", a.ProzentwertTex, R"(\text{ von })",
                         a.GrundwertTex, R"(\text{?})"});
    case 9:
        return Verkette({R"(\text{)", RechenverbOhneBilde(), R"( den Anteil in Prozent: })", a.ProzentwertTex,
                         R"(\text{ von })", a.GrundwertTex, R"(\text{.})"});
    case 10:
        return Verkette({R"(\text{Gegeben )", a.IstSindG, R"( })", a.GrundwertTex,
                         R"(\text{. Wie viel Prozent davon sind })", a.ProzentwertTex, R"(\text{?})"});
    case 11:
        return Verkette({R"(\text{Gegeben ist )", a.DerNominativ(), R"( })", a.GrundwertTex,
                         R"(\text{. Wie viel Prozent davon sind })", a.ProzentwertTex, R"(\text{?})"});
    case 12:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.GrundwertTex,
                         R"(\text{. Wie viel Prozent davon sind })", a.ProzentwertTex, R"(\text{?})"});
    case 13:
        return Verkette({R"(\text{Gegeben )", a.IstSindG, R"( })", a.GrundwertTex, R"(\text{. )", RechenverbOhneBilde(),
                         R"(, wie viel Prozent davon })", a.ProzentwertTex, R"(\text{ sind!})"});
    case 14:
        return Verkette({R"(\text{Gegeben ist )", a.DerNominativ(), R"( })", a.GrundwertTex, R"(\text{. )",
                         RechenverbOhneBilde(), R"(, wie viel Prozent davon })", a.ProzentwertTex, R"(\text{ sind!})"});
    case 15:
        return Verkette({R"(\text{)", GrossAnfang(a.EinNominativ()), R"( beträgt })", a.GrundwertTex, R"(\text{. )",
                         RechenverbOhneBilde(), R"(, wie viel Prozent davon })", a.ProzentwertTex, R"(\text{ sind!})"});
    }
    // Reached only for a number outside 1 to 15, since every case returns. Geaendert() throws the
    // same message for numbers outside 1 to 7, so the text alone does not tell which set was used.
    throw Exception("Error in ProzentsatzAufgabenstellung: no template " + GanzzahlText(a.Vorlage));
}

// Asks by how many percent the base value has to change to give the other value. One set of seven
// templates serves both directions: the verb follows IstUnter100, and a.AufUm supplies the
// preposition.
std::string Geaendert(TAufgabeProzent& a)
{
    const bool verringern = IstUnter100(a.FAufgabenart);
    // Each call draws from the word ring, so a template that needs the same verb twice would have
    // to keep the result. The templates below call it once each.
    const auto infinitiv = [verringern] { return verringern ? InfinitivVerringern() : InfinitivErhoehen(); };
    // The verb agrees with the number in front of it: 1 takes "wird", while 20 or 0.5 takes
    // "werden". The tolerance absorbs rounding noise in the double. The next line does the same
    // for template 7, where a.W belongs to the subject.
    const std::string_view wirdWerden = std::fabs(a.G - 1) < 1e-12 ? "wird" : "werden";
    const std::string_view entstehtEntstehen = std::fabs(a.W - 1) < 1e-12 ? "entsteht" : "entstehen";
    switch (a.Vorlage) {
    case 1:
        return Verkette({R"(\text{)", GrossAnfang(a.AufUm), R"( wie viel Prozent muss man })", a.GrundwertTex,
                         R"(\text{ )", infinitiv(), R"(, )", WortDamit(), R"( man })", a.ProzentwertTex,
                         R"(\text{ erhält?})"});
    case 2:
        return Verkette({R"(\text{)", GrossAnfang(RechenverbOhneBilde()), R"(, )", a.AufUm,
                         R"( wie viel Prozent man })", a.GrundwertTex, R"(\text{ )", infinitiv(), R"( muss, )",
                         WortDamit(), R"( man })", a.ProzentwertTex, R"(\text{ erhält.})"});
    case 3:
        return Verkette({a.GrundwertTex, R"(\text{ muss man )", a.AufUm, R"( wie viel Prozent )", infinitiv(), R"(, )",
                         WortDamit(), R"( man })", a.ProzentwertTex, R"(\text{ erhält?})"});
    case 4:
        return Verkette({R"(\text{Damit man })", a.ProzentwertTex, R"(\text{ erhält, muss man })", a.GrundwertTex,
                         R"(\text{ )", a.AufUm, R"( wie viel Prozent )", infinitiv(), R"(?})"});
    case 5:
        // After "durch" the infinitive serves as a noun, which German writes with a capital, so it
        // goes through GrossAnfang here and in templates 6 and 7.
        return Verkette({a.GrundwertTex, R"(\text{ )", wirdWerden, R"( zu })", a.ProzentwertTex, R"(\text{ durch )",
                         GrossAnfang(infinitiv()), R"( )", a.AufUm, R"( wie viel Prozent?})"});
    case 6:
        return Verkette({R"(\text{Durch )", GrossAnfang(infinitiv()), R"( )", a.AufUm,
                         R"( wie viel Prozent erhält man })", a.ProzentwertTex, R"(\text{ aus })", a.GrundwertTex,
                         R"(\text{?})"});
    case 7:
        return Verkette({a.ProzentwertTex, R"(\text{ )", entstehtEntstehen, R"( aus })", a.GrundwertTex,
                         R"(\text{ durch )", GrossAnfang(infinitiv()), R"( )", a.AufUm, R"( wie viel Prozent?})"});
    }
    throw Exception("Error in ProzentsatzAufgabenstellung: no template " + GanzzahlText(a.Vorlage));
}

// Opening shared by tip and solution path. It ends with a TeX line break, so the caller can append
// its next sentence directly.
std::string Start(const TAufgabeProzent& a)
{
    std::string s;
    // The kind is tested first because Geaendert() does not set DavonSatz. The last variant quotes
    // "von" with the base value and relies on plain templates 1 to 9 all placing "von" or "Von"
    // directly before it.
    if (!IstSchlicht(a.FAufgabenart))
        s = Verkette({R"(\text{Die }{)", a.c(1), a.GrundwertTex, R"(}\text{ geben den }{)", a.c(1),
                      R"(\text{Grundwert}}\text{ an.}\\[2.1em])"});
    else if (a.DavonSatz)
        s = Verkette({R"(\text{Das Wort )", Anfuehrungszeichen, R"(}{)", a.c(1), R"(\text{davon}}\text{)",
                      Anfuehrungszeichen, R"( bezieht sich auf den}\\[1.1em])", R"(\text{Satz vorher: Der }{)", a.c(1),
                      R"(\text{Grundwert}}\text{ lautet }{)", a.c(1), a.GrundwertTex, R"(}\text{.}\\[2.1em])"});
    else
        s = Verkette({R"(\text{Den }{)", a.c(1), R"(\text{Grundwert}}\text{ erkennst du an )", Anfuehrungszeichen,
                      R"(}{)", a.c(1), R"(\text{von })", a.GrundwertTex, R"(}\text{)", Anfuehrungszeichen,
                      R"(.}\\[2.1em])"});
    return s
           + Verkette({R"(\text{Teile den }{)", a.c(2), R"(\text{Prozentwert}}\text{ durch den }{)", a.c(1),
                       R"(\text{Grundwert}}\text{.}\\[1.1em])"});
}

} // namespace

std::string ProzentsatzAufgabenstellung(TAufgabeProzent& a)
{
    return IstSchlicht(a.FAufgabenart) ? Schlicht(a) : Geaendert(a);
}

// Needs a.Kuerzung and the finished TeX strings of the exercise. Each branch assigns both texts
// and the switch at the end appends to them, so a repeated call rebuilds the texts instead of
// lengthening them.
void ProzentsatzTippUndLoesungsweg(TAufgabeProzent& a)
{
    const std::string s = Start(a);
    const TKuerzungsplan& k = a.Kuerzung;
    // Factor 1 means there is nothing to shorten, or that the denominator is already 10 or 100:
    // 5/10 stays as it is. The plan moves a lone power of ten into Kuerzfaktor, so this test does
    // not hide such a reduction. The fraction shows a.W and a.G themselves, not the rounded
    // integers of the plan.
    if (k.Kuerzfaktor == 1) {
        a.FTipp =
            s
            + Verkette({R"(\text{Streiche die }{)", a.c(3), R"(\text{Einheiten weg}}\text{:}\\[2em])", TexBruchStrut,
                        R"(\qquad\qquad\frac{)", a.c(2), a.ProzentwertTex, R"(}{)", a.c(1), a.GrundwertTex, R"(})",
                        TexGleich, R"({)", a.c(3), R"(\frac{)", Allgemein(a.W), R"(}{)", Allgemein(a.G), R"(}})"});
        a.FLoesungsweg = s
                         + Verkette({R"(\text{Streiche die }{)",
                                     a.c(3),
                                     R"(\text{Einheiten weg}}\text{ und wandle um:}\\[2em])",
                                     TexBruchStrut,
                                     R"(\qquad\qquad\frac{)",
                                     a.c(2),
                                     a.ProzentwertTex,
                                     R"(}{)",
                                     a.c(1),
                                     a.GrundwertTex,
                                     R"(})",
                                     TexGleich,
                                     R"({)",
                                     a.c(3),
                                     R"(\frac{)",
                                     Allgemein(a.W),
                                     R"(}{)",
                                     Allgemein(a.G),
                                     R"(}})",
                                     TexGleich,
                                     a.DezimalTex});
    } else if (k.Zehnerfaktor > 1) {
        // Two reductions, first by the power of ten and then by Kuerzfaktor. The tip leaves both
        // resulting fractions as question marks, while the solution path fills them in.
        const std::string t = s
                              + Verkette({R"(\text{Streiche die Einheiten, }{)", a.c(3), R"(\text{kürze mit }}{)",
                                          a.c(3), Zahl(k.Zehnerfaktor), R"(}{)", a.c(4), R"(\text{ und })",
                                          Zahl(k.Kuerzfaktor), R"(}\text{:}\\[2em])", R"(\qquad\frac{)", a.c(2),
                                          a.ProzentwertTex, R"(}{)", a.c(1), a.GrundwertTex, R"(})"});
        a.FTipp = t
                  + Verkette({TexGleich, R"({)", a.c(3), R"(\frac{\quad?\quad}{\quad?\quad}})", TexGleich, R"({)",
                              a.c(4), R"(\frac{\quad?\quad}{\quad?\quad}})"});
        // For 150/400 the plan holds the factors 10 and 5, so this prints 15/40 and then 3/8. The
        // divisions leave no remainder, because Kuerzfaktor divides both W1 and G1.
        a.FLoesungsweg = t
                         + Verkette({TexGleich, R"({)", a.c(3), R"(\frac{)", Zahl(k.W1), R"(}{)", Zahl(k.G1), R"(}})",
                                     TexGleich, R"({)", a.c(4), R"(\frac{)", Zahl(k.W1 / k.Kuerzfaktor), R"(}{)",
                                     Zahl(k.G1 / k.Kuerzfaktor), R"(}})", TexGleich, a.DezimalTex});
    } else {
        const std::string t =
            s
            + Verkette({R"(\text{Streiche die Einheiten weg und }{)", a.c(3), R"(\text{kürze mit }}{)", a.c(3),
                        Zahl(k.Kuerzfaktor), R"(}\text{:}\\[2em])", R"(\qquad\qquad\frac{)", a.c(2), a.ProzentwertTex,
                        R"(}{)", a.c(1), a.GrundwertTex, R"(})"});
        a.FTipp = t + Verkette({TexGleich, R"({)", a.c(3), R"(\frac{\quad?\quad}{\quad?\quad}})"});
        // The division starts from WGanz and GGanz because W1 and G1 may already lack the factor.
        // For 30/200 the plan has W1 = 3, G1 = 20 and Kuerzfaktor 10; 30/10 and 200/10 give 3/20,
        // whereas 3/10 would truncate to 0. The result need not be in lowest terms: 16/40 is
        // shortened by 4 to 4/10, which converts easily.
        a.FLoesungsweg = t
                         + Verkette({TexGleich, R"({)", a.c(3), R"(\frac{)", Zahl(k.WGanz / k.Kuerzfaktor), R"(}{)",
                                     Zahl(k.GGanz / k.Kuerzfaktor), R"(}})", TexGleich, a.DezimalTex});
    }

    // For the two change kinds the answer is the distance from 100 %, not the rate: 80 % means a
    // decrease of 20 %, 125 % an increase of 25 %. A further change kind needs its own case, or it
    // would get the closing sentence for plain rates.
    switch (a.FAufgabenart) {
    case aaFindeP0u:
        a.FTipp += Verkette({R"(\\[2.6em]\text{Wandle diesen Bruch in einen Prozentsatz um}\\[1.1em])",
                             R"(\text{und gib an, }{)", a.c(0),
                             R"(\text{um wie viel }\%}\text{ er unter }100\:\%\text{ liegt.})"});
        a.FLoesungsweg +=
            Verkette({R"(\\[2.6em]\text{Der zugehörige Prozentsatz lautet })", a.ProzentsatzTex, R"(\text{.}\\[1.1em])",
                      R"(\text{Also liegt eine }{)", a.c(0), R"(\text{Verringerung um })", a.AenderungTex,
                      R"(}\text{ vor.})", a.EingabeHinweis});
        break;
    case aaFindeP1u:
        a.FTipp += Verkette({R"(\\[2.6em]\text{Wandle diesen Bruch in einen Prozentsatz um}\\[1.1em])",
                             R"(\text{und gib an, }{)", a.c(0),
                             R"(\text{um wie viel }\%}\text{ er über }100\:\%\text{ liegt.})"});
        a.FLoesungsweg += Verkette({R"(\\[2.6em]\text{Der zugehörige Prozentsatz lautet })", a.ProzentsatzTex,
                                    R"(\text{.}\\[1.1em])", R"(\text{Es liegt also eine }{)", a.c(0),
                                    R"(\text{Erhöhung um })", a.AenderungTex, R"(}\text{ vor.})", a.EingabeHinweis});
        break;
    // Here the rate itself is the answer. Only this ending adds TexZeilenStrut, and as in the
    // other cases EingabeHinweis goes into the solution path but not into the tip.
    default:
        a.FTipp += Verkette({R"(\\[2.6em]\text{Schreibe diesen Bruch nun als }{)", a.c(0),
                             R"(\text{Prozentsatz}}\text{.})", TexZeilenStrut});
        a.FLoesungsweg +=
            Verkette({R"(\\[2.6em]\text{Der gesuchte }{)", a.c(0), R"(\text{Prozentsatz}}\text{ lautet also }{)",
                      a.c(0), a.ProzentsatzTex, R"(}\text{.})", TexZeilenStrut, a.EingabeHinweis});
        break;
    }
}

} // namespace quotaro
