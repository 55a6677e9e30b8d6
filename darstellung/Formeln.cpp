/*
 * Turns statements, exam results and statistics into what the views display: TeX formulas for the
 * solution view and the statistics line, plain text for the look back at an exam, and a colour for
 * the frame strips. The functions keep no state and build each result from their arguments alone.
 */
#include "darstellung/Formeln.h"

#include "exercises/Aufgabe.h"
#include "support/Zahltext.h"

#include <cmath>

namespace quotaro {

namespace {

constexpr std::string_view ZwischenKennzahlen = "\\qquad\\quad";
// An invisible fraction gives every line the height of a fraction.
constexpr std::string_view Bruchhoehe = "{\\color{none}\\frac{1}{2}}";

std::string_view Label(TKennzahlArt Art)
{
    switch (Art) {
    case TKennzahlArt::Punkte:
        return "Punkte:";
    case TKennzahlArt::Quote:
        return "Quote:";
    case TKennzahlArt::Tipps:
        return "Tipps:";
    case TKennzahlArt::AktuelleSerie:
        return "Aktuelle Serie:";
    case TKennzahlArt::LaengsteSerie:
        return "Längste Serie:";
    }
    // Reached only by a value outside the enumeration, which then gets an empty label.
    return {};
}

// The label in grey followed by the value; the points read "3 von 4", the quote "75 %".
std::string KennzahlFormel(const TKennzahl& k)
{
    const std::string grau(FarbeGrau);
    std::string s = "{" + grau + "\\text{" + std::string(Label(k.Art)) + "}}\\quad" + k.Wert;
    // An empty Von means that the figure has no total, and the "von" part is left out.
    if (!k.Von.empty())
        s += "{" + grau + "\\;\\text{von}\\;}" + k.Von;
    if (k.Art == TKennzahlArt::Quote)
        s += "\\;%";
    return s;
}

} // namespace

std::string LobFormel(std::string_view Lobspruch, int Punktgroesse)
{
    const long n = std::lround(1.6 * Punktgroesse);
    return std::string(FarbeLob) + "\\fontsize{" + GanzzahlText(n) + "}{0}\\text{" + std::string(Lobspruch) + "}";
}

std::string Formel(const TAussage& Aussage)
{
    if (Aussage.Rolle == TRolle::Lob)
        return LobFormel(Aussage.Text, LoesungswegPunktgroesse);
    // The order of the cases decides: an explanation with both Anlass and Diagnose shows only
    // Anlass. Anlass is set as words inside \text, while Diagnose goes in as formula text.
    if (Aussage.Rolle == TRolle::Erklaerung && !Aussage.Anlass.empty())
        return "\\text{" + Aussage.Anlass + "}\\\\[2.1em]" + Aussage.Text;
    if (Aussage.Rolle == TRolle::Erklaerung && !Aussage.Diagnose.empty())
        return Aussage.Diagnose + "\\\\[2.1em]" + Aussage.Text;
    if (Aussage.Rolle == TRolle::Urteil)
        return "\\text{" + Aussage.Text + "}";
    return Aussage.Text;
}

std::string RueckblickText(const std::vector<TRueckblickzeile>& Zeilen)
{
    std::string text;
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const TRueckblickzeile& z = Zeilen[i];
        // The break goes before each line but the first, so the text ends without one and an empty
        // list gives an empty text.
        if (i > 0)
            text += '\n';
        text += GanzzahlText(static_cast<long long>(i) + 1);
        text += ". ";
        // An unanswered exercise reads "1. keine Antwort: falsch, richtig wäre ...", without
        // quotation marks around the missing answer.
        text += z.Antwort.empty() ? std::string("keine Antwort") : "„" + z.Antwort + "“";
        text += z.Richtig ? std::string(": richtig") : ": falsch, richtig wäre „" + z.Loesung + "“";
    }
    return text;
}

std::string StatistikFormel(const TStatistikzeile& Zeile)
{
    std::string zahlen;
    for (const TKennzahl& k : Zeile.Kennzahlen) {
        if (!zahlen.empty())
            zahlen += ZwischenKennzahlen;
        zahlen += KennzahlFormel(k);
    }
    // The strut is added only after real figures, so that zahlen stays empty without them. The
    // return below tests for that to choose between a bare strut and a separator with the figures;
    // with no progress either, the whole formula is empty.
    if (!zahlen.empty())
        zahlen += Bruchhoehe;
    // An exam from a code says first how far it has come.
    if (Zeile.Pruefungsfortschritt.empty())
        return zahlen;
    return "\\text{" + Zeile.Pruefungsfortschritt + "}"
           + (zahlen.empty() ? std::string(Bruchhoehe) : std::string(ZwischenKennzahlen) + zahlen);
}

TRahmen Rahmen(const TStatistikzeile& Zeile)
{
    // Without a quota the defaults stand: the background colour and no request to show the strips.
    if (!Zeile.Quote)
        return {};
    return {QuotenFarbe(*Zeile.Quote), true};
}

} // namespace quotaro
