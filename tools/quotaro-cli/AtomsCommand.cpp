/*
 * Prints the atoms of a parsed formula as JSON, one object per line. The command description, with
 * runAtoms as its entry point, is handed to RegisterCommand during static initialisation. On a
 * run, runAtoms reads the formula into a parser and passes each atom with its index to atomLine,
 * which joins the object from small text helpers.
 */
#include "Commands.h"
#include "Formelfehler.h"
#include "Json.h"
#include "support/Zahltext.h"
#include "tex/parser/TexParser.h"

#include <iostream>
#include <string>

namespace quotaro::cli {
namespace {

// Declared ahead because the command below points to it, while its body needs the command for the
// usage error.
int runAtoms(const Args& args);

const Command atomsCommand{"atoms", "atoms FORMULA",
                           "Zerlegt eine Formel und zeigt ihre Atome, eine JSON-Zeile je Atom.",
                           "  FORMULA  die Formel in der Formelsprache des Trainers\n"
                           "  --       beendet die Optionen (atoms -- -1)\n"
                           "  --help   zeigt diese Hilfe\n"
                           "Ein Fehler in der Formel steht als JSON auf stdout, mit Exit-Status 1.\n",
                           runAtoms};
// Must stay below atomsCommand: objects in one source file are initialised in the order they are
// written.
const RegisterCommand registration(atomsCommand);

// Starts with a comma, so it can only follow another member. The value goes in as it is; text has
// to pass through jsonString first.
std::string field(std::string_view name, const std::string& value) { return ", " + jsonString(name) + ": " + value; }

std::string jsonBool(bool b) { return b ? "true" : "false"; }

std::string bracketFields(const TBracketData& d)
{
    return field("bracket", jsonString(TexBracketTypName(d.FBracketTyp))) + field("temp", jsonBool(d.FTemp));
}

std::string rgbArray(const TTexColor& c)
{
    std::string s = "[";
    s += GanzzahlText(c.R()) + "," + GanzzahlText(c.G()) + "," + GanzzahlText(c.B());
    return s + "]";
}

// One line per atom: kind, source, position, link, and what the atom's class adds.
std::string atomLine(int i, const TTexAtom& a)
{
    // The index opens the object by hand, as field would put a comma before it.
    std::string line = "{\"i\": " + GanzzahlText(i) + field("kind", jsonString(TexAtomTypName(a.FTyp)))
                       + field("str", jsonString(a.FStr)) + field("pos", GanzzahlText(a.FPosInString))
                       + field("link", GanzzahlText(a.FLink));
    // The casts are tested one by one, not as alternatives, so an atom gets the fields of each
    // class it matches.
    if (const auto* t = dynamic_cast<const TTexText*>(&a))
        line += field("text", jsonString(t->FText));
    if (const auto* l = dynamic_cast<const TTexLeftBracket*>(&a))
        line += bracketFields(*l->FBracketData);
    if (const auto* r = dynamic_cast<const TTexRightBracket*>(&a))
        line += bracketFields(*r->FBracketData);
    if (const auto* c = dynamic_cast<const TTexColor*>(&a))
        line += field("rgb", rgbArray(*c)) + field("name", jsonString(c->Fname));
    if (const auto* f = dynamic_cast<const TTexFontSize*>(&a))
        line += field("size", GanzzahlText(f->FSize)) + field("skip", GanzzahlText(f->FBaseLineSkip));
    const auto* b = dynamic_cast<const TTexBegin*>(&a);
    if (b) {
        const bool standard = b->FFlagVerwendeStandardgrundlinienabstand;
        // Under the standard line distance the stored number is left out and null is written.
        line += field("dist", standard ? "null" : GanzzahlText(b->FGrundlinienabstandDavor));
        line += field("next", GanzzahlText(b->FLinkNextLineInCurrentBlockElseEnd));
    }
    line += field("cursor", jsonBool(a.FCursorAllowed));
    if (b)
        line += field("editable", jsonBool(b->FIstBlockEditierbar));
    return line + "}";
}

int runAtoms(const Args& optionen)
{
    const Args args = ohneOptionsende(optionen);
    if (args.size() != 1)
        return usageError(atomsCommand);
    TTexParser formel;
    if (!LiesFormel(formel, args[0]))
        return 1;
    // high() is itself a valid index, hence <=.
    for (int i = 0; i <= formel.high(); ++i)
        std::cout << atomLine(i, formel.atom(i)) << "\n";
    return 0;
}

} // namespace
} // namespace quotaro::cli
