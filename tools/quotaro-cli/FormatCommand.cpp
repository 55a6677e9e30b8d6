/*
 * Prints one number, with an optional unit, as the TeX text that ZahlMitEinheitToTex builds; a
 * number that parseNumber refuses gives the usage error.
 */
#include "Commands.h"
#include "exercises/Groessen.h"

#include <iostream>

namespace quotaro::cli {
namespace {

int runFormat(const Args& args);

const Command formatCommand{"format", "format NUMBER [UNIT]  (NUMBER: 2.5 oder 100/3)",
                            "Schreibt eine Zahl so, wie der Trainer sie in einer Formel setzt.",
                            "  NUMBER  eine Dezimalzahl mit Punkt (2.5, -7.25) oder ein Bruch a/b (100/3)\n"
                            "  UNIT    die Einheit hinter der Zahl, etwa % oder kg\n"
                            "  --      beendet die Optionen (format -- -1)\n"
                            "  --help  zeigt diese Hilfe\n",
                            runFormat};
const RegisterCommand registration(formatCommand);

int runFormat(const Args& optionen)
{
    // Has to come before the count, so that "format -- -1" has one argument and not two.
    const Args args = ohneOptionsende(optionen);
    if (args.empty() || args.size() > 2)
        return usageError(formatCommand);
    const auto zahl = parseNumber(args[0]);
    if (!zahl)
        return usageError(formatCommand);
    // Without UNIT an empty string is passed as the unit.
    std::cout << ZahlMitEinheitToTex(args.size() == 2 ? args[1] : std::string(), *zahl) << "\n";
    return 0;
}

} // namespace
} // namespace quotaro::cli
