/*
 * Generates percentage exercises of one kind and prints each as a JSON line. runGenerate reads the
 * options in pairs, starts a random source with StarteAufgaben and builds the exercises from it
 * one after the other, while alsJson writes down a finished exercise. The exercises share that one
 * source, so their order is part of the result.
 */
#include "Aufgabenquelle.h"
#include "Commands.h"
#include "Json.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/AufgabenartenProzent.h"
#include "support/Zahltext.h"

#include <cstdint>
#include <iostream>

namespace quotaro::cli {
namespace {

int runGenerate(const Args& args);

const Command generateCommand{
    "generate", "generate --kind KIND [--count N] [--seed S]  (KIND: aaFindeW0 .. aaFindeP01dau oder 0..35)",
    "Erzeugt Aufgaben einer Aufgabenart, eine JSON-Zeile je Aufgabe.",
    "  --kind KIND  die Aufgabenart: ein Name aaFindeW0 … aaFindeP01dau oder ein Code 0..35\n"
    "  --count N    so viele Aufgaben, ab 1 (ohne: eine)\n"
    "  --seed S     Startwert des Zufalls: derselbe gibt dieselben Aufgaben (ohne: die Uhr)\n"
    "  --           beendet die Optionen\n"
    "  --help       zeigt diese Hilfe\n",
    runGenerate};
const RegisterCommand registration(generateCommand);

// Builds the object by hand in a fixed field order. "code" is the numeric value of the same enum
// whose name stands in "kind", and texts go through jsonString so that quotes and backslashes in
// formulas stay valid JSON.
std::string alsJson(const TAufgabeProzent& a)
{
    std::string s = "{\"kind\":" + jsonString(AufgabenartName(a.Aufgabenart()));
    s += ",\"code\":" + GanzzahlText(static_cast<int>(a.Aufgabenart()));
    s += ",\"template\":" + GanzzahlText(a.Vorlage());
    s += ",\"zaehler\":" + GanzzahlText(a.Zaehler());
    s += ",\"nenner\":" + GanzzahlText(a.Nenner());
    s += ",\"faktor\":" + jsonNumber(a.Faktor());
    s += ",\"G\":" + jsonNumber(a.Grundwert());
    s += ",\"W\":" + jsonNumber(a.Prozentwert());
    s += ",\"p\":" + jsonNumber(a.Prozentsatz());
    s += ",\"unit\":" + jsonString(a.Einheit());
    s += ",\"problem\":" + jsonString(a.Aufgabenstellung());
    s += ",\"tip\":" + jsonString(a.Tipp());
    s += ",\"solution\":" + jsonString(a.Loesungsweg());
    s += ",\"answer\":{\"number\":" + jsonNumber(a.LoesungZahl());
    s += ",\"unit\":" + jsonString(a.LoesungEinheit());
    s += ",\"tex\":" + jsonString(a.LoesungTex());
    s += std::string(",\"prescribed\":") + (a.LoesungEinheitVorgeschrieben() ? "true" : "false");
    s += std::string(",\"fractionAllowed\":") + (a.LoesungBruchZulaessig() ? "true" : "false");
    // The first brace closes "answer", the second the whole exercise.
    return s + "}}";
}

int runGenerate(const Args& args)
{
    std::optional<TAufgabenartProzent> art;
    int anzahl = 1;
    std::optional<std::uint64_t> saat;
    // Options come as name and value, hence the step of two; args[i] is a name and args[i + 1] its
    // value. A lone "--" is accepted only as the last argument.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (args[i] == "--" && i + 1 == args.size())
            break;
        if (i + 1 >= args.size())
            return usageError(generateCommand);
        const std::string& wert = args[i + 1];
        // A second --kind fails this test and ends in the usage error, whereas for --count and
        // --seed the last value counts.
        if (args[i] == "--kind" && !art) {
            art = AufgabenartVonText(wert);
            if (!art)
                return usageError(generateCommand);
        } else if (args[i] == "--count") {
            // Zero parses as a number, so it needs its own refusal.
            const auto n = parseUnsigned<int>(wert);
            if (!n || *n < 1)
                return usageError(generateCommand);
            anzahl = *n;
        } else if (args[i] == "--seed") {
            saat = parseUnsigned<std::uint64_t>(wert);
            if (!saat)
                return usageError(generateCommand);
        } else {
            return usageError(generateCommand);
        }
    }
    if (!art)
        return usageError(generateCommand);

    // Created once, outside the loop: with a new source from the same seed in each round, --count
    // 3 would print the same exercise three times.
    TAufgabenzufall zufall = StarteAufgaben(saat);
    for (int i = 0; i < anzahl; ++i)
        std::cout << alsJson(TAufgabeProzent(zufall, *art)) << "\n";
    return 0;
}

} // namespace
} // namespace quotaro::cli
