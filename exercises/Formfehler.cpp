#include "exercises/Formfehler.h"

#include "exercises/Groessen.h"

#include <cctype>
#include <string>

namespace quotaro {
namespace {

bool richtig(const TErwarteteLoesung& e, std::string_view text) { return Bewerte(e, {}, text).Bewertung == LsgRichtig; }

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The number at the front ("12,5", "33 1/3") and the rest, split at the
// first character that is neither digit, separator nor fraction bar.
std::size_t zahlende(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && (ziffer(t[i]) || t[i] == '.' || t[i] == ',' || t[i] == ' ' || t[i] == '/'))
        ++i;
    while (i > 0 && t[i - 1] == ' ')
        --i;
    return i;
}

// What a pupil may mean by a unit typed otherwise: capitals, "2" or "^2"
// for "²", a full stop after it.
std::string einheitGeglaettet(std::string_view u)
{
    std::string s;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const char c = u[i];
        if (c == '^' || c == '.')
            continue;
        if (c == '2' || c == '3')
            s += c == '2' ? "²" : "³";
        else
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

} // namespace

std::string_view FormfehlerText(TFormfehler f)
{
    switch (f) {
    case TFormfehler::EinheitFehlt:
        return "Einheit fehlt";
    case TFormfehler::EinheitFalschGeschrieben:
        return "Einheit falsch geschrieben";
    case TFormfehler::Dezimalpunkt:
        return "Dezimalpunkt statt Komma";
    }
    return "?";
}

std::optional<TFormfehler> Formfehler(const TErwarteteLoesung& Erwartet, std::string_view EingabeText)
{
    const std::string text = EingabeOhneRand(EingabeText);
    if (text.empty() || richtig(Erwartet, text))
        return std::nullopt;
    const std::size_t ende = zahlende(text);
    const std::string zahl = text.substr(0, ende);
    std::string rest = text.substr(ende);
    while (!rest.empty() && rest.front() == ' ')
        rest.erase(0, 1);
    const std::string einheit = rest.empty() ? std::string() : " " + rest;

    if (rest.empty() && !Erwartet.LoesungEinheit.empty() && richtig(Erwartet, zahl + " " + Erwartet.LoesungEinheit))
        return TFormfehler::EinheitFehlt;
    if (!rest.empty() && !Erwartet.LoesungEinheit.empty()
        && einheitGeglaettet(rest) == einheitGeglaettet(Erwartet.LoesungEinheit)
        && richtig(Erwartet, zahl + " " + Erwartet.LoesungEinheit))
        return TFormfehler::EinheitFalschGeschrieben;
    // "2.100 g" reads as 2100 g; whether 2,1 g was meant the teacher decides.
    if (zahl.find(',') == std::string::npos && zahl.find('.') != std::string::npos && zahl.find('.') == zahl.rfind('.')
        && !PunktGruppiert(text)) {
        std::string komma = zahl;
        komma[komma.find('.')] = ',';
        if (richtig(Erwartet, komma + einheit))
            return TFormfehler::Dezimalpunkt;
    }
    return std::nullopt;
}

} // namespace quotaro
