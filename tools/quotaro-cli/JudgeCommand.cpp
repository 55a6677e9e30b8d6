/*
 * Judges answers against an expected solution and prints the verdict, the worked solution and a
 * recognised typical mistake. runJudge fills one Vorgabe, either from --expect and its companions
 * or from the exercise that --kind and --seed reproduce, and judge applies it to an answer. An
 * ANSWER argument gives plain lines; otherwise std::cin is read line by line, with one JSON line
 * per answer, until the input ends or a limit is passed. The limits are checked before a line is
 * judged, so verdicts already printed stay valid.
 */
#include "Aufgabenquelle.h"
#include "Commands.h"
#include "Json.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/AufgabenartenProzent.h"
#include "exercises/Bewertung.h"
#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"
#include "support/Zahltext.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace quotaro::cli {
namespace {

int runJudge(const Args& args);

const Command judgeCommand{
    "judge",
    "judge (--expect NUMBER [--unit UNIT] [--prescribed] [--solution FORMULA] | --kind KIND --seed S) [ANSWER]",
    "Bewertet Antworten wie der Trainer und zeigt das Urteil, den Lösungsweg und einen erkannten typischen Fehler.",
    "  --expect NUMBER     die Lösung als Zahl (2.5 oder 100/3)\n"
    "  --unit UNIT         die Einheit der Lösung, etwa % oder kg\n"
    "  --prescribed        die Antwort muss diese Einheit nennen; umgerechnet zählt nicht\n"
    "  --solution FORMULA  der Lösungsweg der Aufgabe, den das Urteil ergänzt\n"
    "  --kind KIND         statt --expect: bewertet gegen die erste Aufgabe, die\n"
    "  --seed S            generate --kind KIND --seed S ausgibt, mit ihrem Lösungsweg\n"
    "  ANSWER              die Antwort; ohne ANSWER wird jede Zeile der Standardeingabe\n"
    "                      bewertet, mit einer JSON-Zeile je Antwort (eine Zeile höchstens\n"
    "                      64 KiB, die ganze Eingabe höchstens 4 MiB)\n"
    "  --                  beendet die Optionen (judge --expect -1 -- -1)\n"
    "  --help              zeigt diese Hilfe\n"
    "Leerzeichen und Steuerzeichen vor und hinter der Antwort zählen nicht, wie im Trainer.\n"
    "Zeigt eine falsche Antwort einen typischen Fehler, folgen zwei Zeilen: sein Name\n"
    "(etwa grundwert-statt-prozentwert) und der Satz, mit dem der Trainer ihn nennt;\n"
    "in JSON das Feld \"diagnosis\" mit \"key\" und \"sentence\".\n"
    "Exit-Status: 0; 2 bei falschen Argumenten, einer zu langen Zeile oder zu großen Eingabe\n"
    "(mit einer Meldung auf stderr, nach den Urteilen der Zeilen davor).\n",
    runJudge};
const RegisterCommand registration(judgeCommand);

// An answer is a few characters and a class's answers a few kilobytes; judge
// never holds more of a line than this, nor reads more than verify does.
constexpr std::streamsize MaxZeile = std::streamsize{64} * 1024;
constexpr std::streamsize MaxEingabe = std::streamsize{4} * 1024 * 1024;

// What the answers are judged against.
struct Vorgabe {
    TErwarteteLoesung erwartet;
    // Filled only from an exercise; with --expect it stays empty and the diagnosis has no such
    // values to compare with.
    std::vector<TFehlerwert> fehlerwerte;
    std::string solution;
};

struct Judgement {
    TLoesungsbewertung verdict;
    std::string solution;
    std::optional<TDiagnose> diagnose;
};

// The answer is trimmed once and the same text goes to both calls, so the verdict and the
// diagnosis refer to the same input. The solution in the result is the explanation from Bewerte,
// not the bare v.solution.
Judgement judge(const Vorgabe& v, const std::string& answer)
{
    const std::string text = EingabeOhneRand(answer);
    const TBeurteilung b = Bewerte(v.erwartet, v.solution, text);
    return {b.Bewertung, b.Erklaerung, Diagnostiziere(v.erwartet, v.fehlerwerte, text)};
}

int runJudge(const Args& args)
{
    std::optional<double> expect;
    std::optional<TAufgabenartProzent> art;
    std::optional<std::uint64_t> saat;
    bool erwartungsOption = false; // --unit, --prescribed or --solution
    Vorgabe v;
    std::optional<std::string> answer;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // Only a double hyphen marks an option, so "judge --expect -5 -5" takes the second -5 as
        // the answer. An answer that itself begins with "--" has to follow a separate "--".
        if (optionsEnd || !a.starts_with("--")) {
            if (answer)
                return usageError(judgeCommand);
            // An empty argument counts as an answer too: the optional is set, and standard input
            // is not read.
            answer = a;
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--expect" && hasValue && !expect) {
            expect = parseNumber(args[++i]);
            if (!expect)
                return usageError(judgeCommand);
        } else if (a == "--kind" && hasValue && !art) {
            art = AufgabenartVonText(args[++i]);
            if (!art)
                return usageError(judgeCommand);
        } else if (a == "--seed" && hasValue && !saat) {
            saat = parseUnsigned<std::uint64_t>(args[++i]);
            if (!saat)
                return usageError(judgeCommand);
        } else if (a == "--unit" && hasValue) {
            v.erwartet.LoesungEinheit = args[++i];
            erwartungsOption = true;
        } else if (a == "--solution" && hasValue) {
            v.solution = args[++i];
            erwartungsOption = true;
        } else if (a == "--prescribed") {
            v.erwartet.LoesungEinheitVorgeschrieben = true;
            erwartungsOption = true;
        } else {
            return usageError(judgeCommand);
        }
    }
    // Either a bare expected answer or an exercise, which brings its own.
    if (art) {
        // An exercise brings its own number, unit and solution, so options that set them are
        // refused beside --kind. The seed is required because without it the exercise could not be
        // matched with one printed earlier.
        if (expect || erwartungsOption || !saat)
            return usageError(judgeCommand);
        // Same steps as in generate: a fresh source and the first exercise drawn from it. Drawing
        // something else before it would break the match with the first line that generate prints
        // for this kind and seed.
        TAufgabenzufall zufall = StarteAufgaben(saat);
        const TAufgabeProzent aufgabe(zufall, *art);
        v.erwartet = aufgabe.ErwarteteLoesung();
        v.fehlerwerte = Fehlerwerte(aufgabe);
        v.solution = aufgabe.Loesungsweg();
    } else {
        if (!expect || saat)
            return usageError(judgeCommand);
        v.erwartet.LoesungZahl = *expect;
        // Built only after all options are read, because --unit may stand before or after
        // --expect.
        v.erwartet.LoesungTex = ZahlMitEinheitToTex(v.erwartet.LoesungEinheit, v.erwartet.LoesungZahl);
    }

    // Two lines, or four when a typical mistake is recognised. A wrong answer does not change the
    // exit status.
    if (answer) {
        const Judgement j = judge(v, *answer);
        std::cout << LoesungsbewertungName(j.verdict) << "\n" << j.solution << "\n";
        if (j.diagnose)
            std::cout << FehlerName(j.diagnose->Fehler) << "\n" << j.diagnose->Satz << "\n";
        return 0;
    }
    // One char more than the longest line, for the terminating null that getline writes.
    std::vector<char> puffer(static_cast<std::size_t>(MaxZeile) + 1);
    std::streamsize gelesen = 0;
    for (long long nummer = 1;; ++nummer) {
        // Stops at the line end (taken, not stored), at the end of the input,
        // or with failbit after MaxZeile bytes without a line end.
        std::cin.getline(puffer.data(), MaxZeile + 1);
        // gcount includes the line end that was taken, so "ab" with a line end gives 3 and an
        // empty line gives 1.
        const std::streamsize n = std::cin.gcount();
        if (std::cin.bad()) {
            std::cerr << "quotaro-cli judge: Die Eingabe kann nicht gelesen werden.\n";
            return 2;
        }
        // Zero bytes at the end of the input mean that no line is left. An empty line has n = 1
        // and is judged. After a last line without a line end, the next getline extracts nothing,
        // and the loop ends here.
        if (n == 0 && std::cin.eof())
            break;
        // Line ends count towards the limit. Exactly 4 MiB passes; the line that goes beyond it is
        // no longer judged.
        gelesen += n;
        if (gelesen > MaxEingabe) {
            std::cerr << "quotaro-cli judge: Die Eingabe ist größer als 4 MiB; die Antworten danach werden nicht "
                         "bewertet.\n";
            return 2;
        }
        // Failure without the end of the input means that the buffer filled up before a line end
        // came. Going on would treat the rest of the line as a new answer.
        if (std::cin.fail() && !std::cin.eof()) {
            std::cerr << "quotaro-cli judge: Zeile " << GanzzahlText(nummer)
                      << " ist länger als 64 KiB und wird nicht bewertet; eine Antwort ist nur wenige Zeichen lang.\n";
            return 2;
        }
        // Only a line that stopped at its line end has one byte to take off. At the end of the
        // input "ab" gives n = 2, and both bytes belong to the answer.
        std::string line(puffer.data(), static_cast<std::size_t>(std::cin.eof() ? n : n - 1));
        // Input with Windows line ends leaves a carriage return, which would otherwise show up in
        // the echoed "answer".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Judgement j = judge(v, line);
        std::cout << "{\"answer\":" << jsonString(line)
                  << ",\"verdict\":" << jsonString(LoesungsbewertungName(j.verdict))
                  << ",\"solution\":" << jsonString(j.solution);
        if (j.diagnose)
            std::cout << ",\"diagnosis\":{\"key\":" << jsonString(FehlerName(j.diagnose->Fehler))
                      << ",\"sentence\":" << jsonString(j.diagnose->Satz) << "}";
        std::cout << "}\n";
    }
    return 0;
}

} // namespace
} // namespace quotaro::cli
