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
    Bewerte(aufgabe, erwartet, answer);
    return {aufgabe.FBewertung, aufgabe.FLoesungsweg};
}

int runJudge(const Args& args)
{
    std::optional<double> expect;
    TErwarteteLoesung erwartet;
    std::string solution;
    std::optional<std::string> answer;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--expect" && hasValue && !expect) {
            expect = parseNumber(args[++i]);
            if (!expect)
                return usageError(judgeCommand);
        } else if (a == "--unit" && hasValue) {
            erwartet.LoesungEinheit = args[++i];
        } else if (a == "--solution" && hasValue) {
            solution = args[++i];
        } else if (a == "--prescribed") {
            erwartet.FLoesungEinheitVorgeschrieben = true;
        } else if (a == "--" && i + 2 == args.size() && !answer) {
            answer = args[++i];
        } else if (a.starts_with("--") || answer) {
            return usageError(judgeCommand);
        } else {
            answer = a;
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
