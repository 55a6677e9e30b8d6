/*
 * Scans a template for named slots, either to list them or to fill them in. Both public functions
 * pass callbacks to one walker, which does all the syntax checking, so they accept and reject the
 * same templates. It checks as it goes: slots before a malformed one have already reached their
 * callback when the exception is thrown.
 */
#include "exercises/Textvorlage.h"

#include "exercises/Satzbausteine.h"
#include "support/Errors.h"

#include <algorithm>

namespace quotaro {
namespace {

bool IstKlein(char c) { return c >= 'a' && c <= 'z'; }
bool IstGross(char c) { return c >= 'A' && c <= 'Z'; }
bool IstNamenszeichen(char c) { return IstKlein(c) || (c >= '0' && c <= '9') || c == '_'; }

// Walks the template: Text gets each run of text, Platz each slot's name as
// written, in the order they stand.
template <class FText, class FPlatz> void Durchlaufe(std::string_view Vorlage, FText&& Text, FPlatz&& Platz)
{
    std::size_t i = 0;
    while (i < Vorlage.size()) {
        const std::size_t auf = Vorlage.find_first_of("<>", i);
        // The run is empty where two slots touch or the template starts with one.
        Text(Vorlage.substr(i, auf == std::string_view::npos ? std::string_view::npos : auf - i));
        if (auf == std::string_view::npos)
            return;
        const std::size_t zu = Vorlage.find_first_of("<>", auf + 1);
        // The npos test must precede the read at zu. In "<a<b>" the second '<' comes before any
        // '>', so it throws.
        if (Vorlage[auf] == '>' || zu == std::string_view::npos || Vorlage[zu] == '<')
            throw Exception("Text template with a '<' or '>' outside a slot: " + std::string(Vorlage.substr(auf)));
        const std::string_view name = Vorlage.substr(auf + 1, zu - auf - 1);
        // Emptiness is tested first because name[0] and begin() + 1 need a character. Capitals are
        // allowed only in front: <aB> throws.
        if (name.empty() || !(IstKlein(name[0]) || IstGross(name[0]))
            || !std::all_of(name.begin() + 1, name.end(), IstNamenszeichen))
            throw Exception("Text template with a malformed slot: <" + std::string(name) + ">");
        Platz(name);
        i = zu + 1;
    }
}

} // namespace

std::vector<std::string_view> Platzhalter(std::string_view Vorlage)
{
    std::vector<std::string_view> namen;
    Durchlaufe(
        Vorlage, [](std::string_view) {}, [&](std::string_view name) { namen.push_back(name); });
    return namen;
}

std::string FuelleVorlage(std::string_view Vorlage, const std::function<std::string(std::string_view Name)>& Wert)
{
    std::string s;
    Durchlaufe(
        Vorlage, [&](std::string_view text) { s += text; },
        [&](std::string_view name) {
            // The walker has ruled out empty names. <Aendern> asks Wert for "aendern" and
            // capitalises the answer.
            if (IstKlein(name[0])) {
                s += Wert(name);
                return;
            }
            std::string klein(name);
            klein[0] = static_cast<char>(klein[0] - 'A' + 'a');
            s += GrossAnfang(Wert(klein));
        });
    return s;
}

} // namespace quotaro
