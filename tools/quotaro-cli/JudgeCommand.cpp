#include "Bewertung.h"
#include "Commands.h"
#include "Groessen.h"
#include "Json.h"

#include <iostream>
#include <optional>
#include <string>

namespace quotaro::cli {
namespace {

int runJudge(const Args& args);

const Command judgeCommand{"judge", "judge --expect NUMBER [--unit UNIT] [--prescribed] [--solution FORMULA] [ANSWER]",
                           "Bewertet Antworten wie der Trainer und zeigt das Urteil und den Lösungsweg.",
                           "  --expect NUMBER     die Lösung als Zahl (2.5 oder 100/3)\n"
                           "  --unit UNIT         die Einheit der Lösung, etwa % oder kg\n"
                           "  --prescribed        die Antwort muss diese Einheit nennen; umgerechnet zählt nicht\n"
                           "  --solution FORMULA  der Lösungsweg der Aufgabe, den das Urteil ergänzt\n"
                           "  ANSWER              die Antwort; ohne ANSWER wird jede Zeile der Standardeingabe\n"
                           "                      bewertet, mit einer JSON-Zeile je Antwort\n"
                           "  --                  beendet die Optionen (judge --expect -1 -- -1)\n"
                           "  --help              zeigt diese Hilfe\n"
                           "Leerzeichen und Steuerzeichen vor und hinter der Antwort zählen nicht, wie im Trainer.\n",
                           runJudge};
const RegisterCommand registration(judgeCommand);

struct Judgement {
    TLoesungsbewertung verdict;
    std::string solution;
};

Judgement judge(const TErwarteteLoesung& erwartet, const std::string& solution, const std::string& answer)
{
    TAufgabe aufgabe(1, 1);
    aufgabe.FLoesungsweg = solution;
    Bewerte(aufgabe, erwartet, EingabeOhneRand(answer));
    return {aufgabe.FBewertung, aufgabe.FLoesungsweg};
}

int runJudge(const Args& args)
{
    std::optional<double> expect;
    TErwarteteLoesung erwartet;
    std::string solution;
    std::optional<std::string> answer;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (optionsEnd || !a.starts_with("--")) {
            if (answer)
                return usageError(judgeCommand);
            answer = a;
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--expect" && hasValue && !expect) {
            expect = parseNumber(args[++i]);
            if (!expect)
                return usageError(judgeCommand);
        } else if (a == "--unit" && hasValue) {
            erwartet.LoesungEinheit = args[++i];
        } else if (a == "--solution" && hasValue) {
            solution = args[++i];
        } else if (a == "--prescribed") {
            erwartet.FLoesungEinheitVorgeschrieben = true;
        } else {
            return usageError(judgeCommand);
        }
    }
    if (!expect)
        return usageError(judgeCommand);
    erwartet.LoesungZahl = *expect;
    erwartet.LoesungTexString = ZahlMitEinheitToTex(erwartet.LoesungEinheit, erwartet.LoesungZahl);

    if (answer) {
        const Judgement j = judge(erwartet, solution, *answer);
        std::cout << LoesungsbewertungName(j.verdict) << "\n" << j.solution << "\n";
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Judgement j = judge(erwartet, solution, line);
        std::cout << "{\"answer\":" << jsonString(line)
                  << ",\"verdict\":" << jsonString(LoesungsbewertungName(j.verdict))
                  << ",\"solution\":" << jsonString(j.solution) << "}\n";
    }
    return 0;
}

} // namespace
} // namespace quotaro::cli
