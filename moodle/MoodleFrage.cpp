/*
 * Builds the data of a numerical question from one percent problem: its text, the right answer
 * followed by the wrong ones, and the units with their factors. MoodleFrage settles the role of
 * the unit, then Antworten and Einheiten fill the lists. Values pass through MoodleZahl first, so
 * answers are compared as they will be written, with their tolerance, and not as raw doubles.
 */
#include "moodle/MoodleFrage.h"

#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"
#include "moodle/Klartext.h"
#include "support/Zahltext.h"

#include <algorithm>
#include <cmath>

namespace quotaro {

namespace {

// gruppe is written only on a hit and must not be read after nullptr.
const TEinheit* EinheitNamens(std::string_view name, const TEinheiten** gruppe)
{
    for (const auto& g : Einheitentabelle())
        for (const auto& e : g)
            if (e.HatName(name)) {
                *gruppe = &g;
                return &e;
            }
    return nullptr;
}

// The table's factors carry the rounding of their products (1000.0000000000001).
std::string Faktortext(double faktor)
{
    std::string text = Allgemein(faktor);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::vector<TMoodleEinheit> Einheiten(const TAufgabeProzent& a)
{
    const std::string& eigene = a.LoesungEinheit();
    std::vector<TMoodleEinheit> liste{{eigene, "1"}};
    const TEinheiten* gruppe = nullptr;
    const TEinheit* einheit = EinheitNamens(eigene, &gruppe);
    // A unit the table does not know stays the only entry.
    if (!einheit)
        return liste;
    // The first entry of a name stays, so the answer's own spellings keep the factor 1 when the
    // loop over the group meets them again.
    const auto dazu = [&liste](const std::string& name, std::string faktor) {
        const bool bekannt =
            std::any_of(liste.begin(), liste.end(), [&](const TMoodleEinheit& e) { return e.Name == name; });
        if (!name.empty() && !bekannt)
            liste.push_back({name, std::move(faktor)});
    };
    for (const std::string& name : einheit->Namen)
        dazu(name, "1");
    if (!a.LoesungEinheitVorgeschrieben())
        for (const TEinheit& andere : *gruppe)
            for (const std::string& name : andere.Namen)
                dazu(name, Faktortext(Umrechnungsfaktor(eigene, name)));
    return liste;
}

// A period rounded to one place, as the trainer's rounded third: wrong, but
// only for want of places.
std::optional<TMoodleAntwort> Gerundet(const TMoodleZahl& richtig)
{
    if (!richtig.Periodisch)
        return std::nullopt;
    // 33.333333 gives 33.3. For 66.033333 the result is 66 with the tolerance 0.05, which covers
    // the right value too; a typed 66,03 still counts as right, because the right answer stands
    // first.
    const auto zahl = MoodleZahl(std::round(richtig.Wert * 10) / 10);
    if (!zahl)
        return std::nullopt;
    return TMoodleAntwort{*zahl, 0, ZuWenigStellen};
}

std::vector<TMoodleAntwort> Antworten(const TAufgabeProzent& a)
{
    const auto richtig = MoodleZahl(a.LoesungZahl());
    if (!richtig)
        return {};
    std::vector<TMoodleAntwort> fehler;
    std::vector<std::string> doppelt;
    for (const TFehlerwert& w : Fehlerwerte(a)) {
        const auto zahl = MoodleZahl(w.Wert);
        // Beside a right 12.5 a mistake of 12.504 is dropped, as it lies within the tolerance of
        // 0.005.
        if (!zahl || Trifft(*richtig, zahl->Wert))
            continue;
        const auto gleich = std::find_if(fehler.begin(), fehler.end(),
                                         [&](const TMoodleAntwort& f) { return f.Zahl.Text == zahl->Text; });
        if (gleich != fehler.end()) {
            // The first entry stays until the loop ends; erased at once, it would let a third
            // mistake with this value in as a new one.
            doppelt.push_back(zahl->Text);
            continue;
        }
        fehler.push_back({*zahl, 0, Klartext(w.Satz)});
    }
    std::erase_if(fehler, [&](const TMoodleAntwort& f) {
        return std::find(doppelt.begin(), doppelt.end(), f.Zahl.Text) != doppelt.end();
    });
    const auto gerundet = Gerundet(*richtig);
    // A mistake whose tolerance covers the rounded value would be met first, so the extra answer
    // is then left out.
    if (gerundet && std::none_of(fehler.begin(), fehler.end(), [&](const TMoodleAntwort& f) {
            return Trifft(f.Zahl, gerundet->Zahl.Wert);
        }))
        fehler.push_back(*gerundet);
    std::vector<TMoodleAntwort> antworten{{*richtig, 100, "Richtig."}};
    antworten.insert(antworten.end(), fehler.begin(), fehler.end());
    return antworten;
}

} // namespace

TMoodleFrage MoodleFrage(const TAufgabeProzent& Aufgabe, TFormfehlerPunkte Formfehler, std::string Name)
{
    const bool einheit = !Aufgabe.LoesungEinheit().empty();
    // The trainer judges a missing unit a slip of form whether or not it
    // prescribes the answer's own; it costs what the code says.
    const bool bewertet = einheit && Formfehler != TFormfehlerPunkte::Ganzer;
    const TEinheitenrolle rolle = bewertet  ? TEinheitenrolle::Bewertet
                                  : einheit ? TEinheitenrolle::Freiwillig
                                            : TEinheitenrolle::Keine;
    // Ganzer is not bewertet and gives "0" even where there is a unit; Halber gives "0.5", what
    // remains "1".
    const std::string_view abzug = !bewertet ? "0" : Formfehler == TFormfehlerPunkte::Halber ? "0.5" : "1";
    return TMoodleFrage{std::move(Name),
                        Klartext(Aufgabe.Aufgabenstellung()),
                        Antworten(Aufgabe),
                        einheit ? Einheiten(Aufgabe) : std::vector<TMoodleEinheit>{},
                        rolle,
                        std::string(abzug)};
}

} // namespace quotaro
