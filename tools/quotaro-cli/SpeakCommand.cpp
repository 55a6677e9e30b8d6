/*
 * Parses one formula and prints the text a screen reader would speak for it, or returns 1 if the
 * formula cannot be read.
 */
#include "Commands.h"
#include "Formelfehler.h"
#include "tex/parser/TexParser.h"
#include "tex/parser/Vorlesetext.h"

#include <iostream>

namespace quotaro::cli {
namespace {

int runSpeak(const Args& args);

const Command speakCommand{"speak", "speak FORMULA", "Zeigt, was ein Bildschirmleser von einer Formel vorliest.",
                           "  FORMULA  die Formel in der Formelsprache des Trainers\n"
                           "  --       beendet die Optionen (speak -- -1)\n"
                           "  --help   zeigt diese Hilfe\n"
                           "Der Text kommt ohne Farben, mit Zeichen, Brüchen, Perioden und manchen\n"
                           "Einheiten in Worten; jede Zeile der Formel wird eine Zeile der Ausgabe.\n"
                           "Ein Fehler in der Formel steht als JSON auf stdout, mit Exit-Status 1.\n",
                           runSpeak};
const RegisterCommand registration(speakCommand);

int runSpeak(const Args& optionen)
{
    // Once the end-of-options mark is taken out, exactly one argument must be left; a formula with
    // blanks therefore has to be quoted in the shell.
    const Args args = ohneOptionsende(optionen);
    if (args.size() != 1)
        return usageError(speakCommand);
    TTexParser formel;
    // Nothing is printed here on failure, and the half-read parser is not used further.
    if (!LiesFormel(formel, args[0]))
        return 1;
    const std::string text = Vorlesetext(formel);
    // An empty text prints nothing at all, not even a line end.
    std::cout << text << (text.empty() ? "" : "\n");
    return 0;
}

} // namespace
} // namespace quotaro::cli
