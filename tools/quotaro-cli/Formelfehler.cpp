/*
 * Parses a formula for a command and turns a parse error into one JSON line on std::cout.
 */
#include "Formelfehler.h"

#include "Json.h"
#include "support/Zahltext.h"
#include "tex/parser/ParseError.h"
#include "tex/parser/TexParser.h"

#include <iostream>

namespace quotaro::cli {

std::string FormelfehlerJson(const EParseTexString& e)
{
    return "{\"error\": " + jsonString(e.what()) + ", \"pos\": " + GanzzahlText(e.pos())
           + ", \"showFromPos\": " + GanzzahlText(e.showFromPos()) + "}\n";
}

bool LiesFormel(TTexParser& formel, const std::string& text)
{
    // Only EParseTexString becomes JSON and false; other exceptions pass on to the caller.
    try {
        formel.parse(text);
    } catch (const EParseTexString& e) {
        std::cout << FormelfehlerJson(e);
        return false;
    }
    return true;
}

} // namespace quotaro::cli
