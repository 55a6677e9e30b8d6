#include "Commands.h"
#include "Groessen.h"

#include <iostream>

namespace quotaro::cli {
namespace {

int runFormat(const Args& args);

const Command formatCommand{"format", "format NUMBER [UNIT]  (NUMBER: 2.5 or 100/3)", runFormat};
const RegisterCommand registration(formatCommand);

int runFormat(const Args& args)
{
    if (args.empty() || args.size() > 2)
        return usageError(formatCommand);
    const auto zahl = parseNumber(args[0]);
    if (!zahl)
        return usageError(formatCommand);
    std::cout << ZahlMitEinheitToTex(args.size() == 2 ? args[1] : std::string(), *zahl) << "\n";
    return 0;
}

} // namespace
} // namespace quotaro::cli
