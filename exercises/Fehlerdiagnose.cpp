/*
 * Explains a wrong answer by finding the typical mistake that leads to the same value. Fehlerwerte
 * computes from an exercise the results of known wrong calculations, each with a sentence for the
 * pupil. Diagnostiziere compares the typed value with them and also tries a slipped unit, a
 * rounded third and a decimal point in place of the comma. It relies on Bewerte and ZerlegeEingabe
 * for the verdict and the parts of the answer, and gives a diagnosis only if all matches name the
 * same mistake.
 */
#include "exercises/Fehlerdiagnose.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/Groessen.h"

#include <array>
#include <cmath>

namespace quotaro {
namespace {

// The colours of the sentences: what went wrong, and what is right.
std::string Falsch() { return Palettenfarbe(4); }
std::string Richtig() { return Palettenfarbe(0); }

// Both arguments are finished formula text. Each is put in one brace group with its colour, so the
// colour ends with the group.
std::string GerechnetMit(const std::string& falsch, const std::string& richtig)
{
    return "\\text{Du hast mit }{" + Falsch() + falsch + "}\\text{ gerechnet statt mit }{" + Richtig() + richtig
           + "}\\text{.}";
}

std::string Richtungssatz(const TAufgabeProzent& a)
{
    // The kind tells the right direction, and the sentence accuses the pupil of the opposite one.
    // It is therefore only fit for a value computed with the direction swapped.
    const bool verringern = IstUnter100(a.Aufgabenart());
    return "\\text{Du hast mit einer }{" + Falsch() + (verringern ? "\\text{Erhöhung}" : "\\text{Verringerung}")
           + "}\\text{ um }" + a.Werttexte().AenderungTex + "\\text{ gerechnet statt mit einer }{" + Richtig()
           + (verringern ? "\\text{Verringerung}" : "\\text{Erhöhung}") + "}\\text{.}";
}

bool ErlaubteEinheit(const TErwarteteLoesung& e, std::string_view u)
{
    // Mirrors the unit rule of Bewerte: a prescribed unit admits only its synonyms.
    return !e.LoesungEinheitVorgeschrieben || IstSynonym(e.LoesungEinheit, u);
}

// The first group of units that knows the name.
const TEinheiten* GruppeVon(std::string_view Name)
{
    for (const auto& gruppe : Einheitentabelle())
        for (const auto& einheit : gruppe)
            if (einheit.HatName(Name))
                return &gruppe;
    return nullptr;
}

// Whether x is 10, 100 or 1000, or one of their reciprocals; the unit table's
// factors are powers of ten with rounding errors.
bool Zehnerschritt(double x)
{
    // The first test finds x = 100, the second x = 0.01. A ratio of 1 is no step, so a unit is
    // never taken for a slip of itself or of another unit of the same size.
    for (const double z : {10.0, 100.0, 1000.0})
        if (std::fabs(x / z - 1) < 1e-9 || std::fabs(x * z - 1) < 1e-9)
            return true;
    return false;
}

// The last character of the unit's abbreviation: "ml" and "l" end alike, as
// do "cm³" and "dm³".
std::string_view Endung(const TEinheit& e)
{
    const std::string& n = e.Namen.front();
    std::size_t i = n.size();
    // Steps back over UTF-8 continuation bytes to just behind the lead byte: for "cm³" i goes from
    // 4 to 3, and the last two bytes are returned. An empty name gives an empty ending.
    while (i > 0 && (static_cast<unsigned char>(n[i - 1]) & 0xC0) == 0x80)
        --i;
    return std::string_view(n).substr(i > 0 ? i - 1 : 0);
}

// The typed number is right in another unit that is 10, 100 or 1000 times the
// typed one.
std::optional<TDiagnose> Einheitenrutsch(const TErwarteteLoesung& e, const TEingabeTeile& t)
{
    const TEinheiten* gruppe = GruppeVon(e.LoesungEinheit);
    // A solution unit that is in no group leaves nothing to compare with, and a unit the exercise
    // forbids is not a slip in size.
    if (!gruppe || !ErlaubteEinheit(e, t.Einheit))
        return std::nullopt;
    const TEinheit* getippt = nullptr;
    // The typed unit is sought only in the solution's group, and its first match counts. A unit of
    // another group ends the diagnosis below.
    for (const auto& einheit : *gruppe)
        if (!getippt && einheit.HatName(t.Einheit))
            getippt = &einheit;
    if (!getippt)
        return std::nullopt;
    // Of units of one size (ml and cm³), the one named like the typed unit.
    const TEinheit* passend = nullptr;
    // A candidate fits if the typed number would be right with its name. For 2000 ml and the
    // answer "2 ml", both l and dm³ fit; l wins because it ends like ml. A later candidate
    // replaces an earlier one only if it ends like the typed unit and the earlier one does not.
    for (const auto& kandidat : *gruppe)
        if (Zehnerschritt(getippt->Faktor / kandidat.Faktor)
            && WerteGleich(e.LoesungEinheit, kandidat.Namen.front(), e.LoesungZahl, t.Wert())
            && (!passend || (Endung(kandidat) == Endung(*getippt) && Endung(*passend) != Endung(*getippt))))
            passend = &kandidat;
    if (!passend)
        return std::nullopt;
    // An empty name stands for a bare number, so the mix-up concerns the % sign and not a unit.
    const std::string anfang = passend->Namen.front().empty() || getippt->Namen.front().empty()
                                   ? "\\text{Achte auf das Zeichen %: }"
                                   : "\\text{Achte auf die Einheit: }";
    // The sentence needs the right value in the unit the pupil typed: for "2 ml" it says that 2 l
    // are 2000 ml, not 2 ml.
    const double richtigGetippt = e.LoesungZahl * Umrechnungsfaktor(e.LoesungEinheit, t.Einheit);
    return TDiagnose{TFehler::EinheitVerrutscht,
                     anfang + ZahlMitEinheitToTex(passend->Namen.front(), t.Wert()) + "\\text{ sind }{" + Richtig()
                         + ZahlMitEinheitToTex(t.Einheit, richtigGetippt) + "}\\text{, nicht }{" + Falsch()
                         + ZahlMitEinheitToTex(t.Einheit, t.Wert()) + "}\\text{.}"};
}

// A value in thirds, rounded or cut off after a few decimal places.
std::optional<TDiagnose> GerundetesDrittel(const TErwarteteLoesung& e, const TEingabeTeile& t)
{
    const std::string& einheit = e.LoesungEinheit;
    const double r = e.LoesungZahl;
    // For 33 1/3 this is 100, and the rest 1 stands for one third. A rest of 0 is a whole number,
    // which has nothing to round.
    const double dreifach = std::round(r * 3);
    const double rest = std::fmod(dreifach, 3);
    // Writing the test as !(r > 0) also turns away a value that is not a number. The comparison
    // with dreifach / 3 makes sure that r really is a third and not merely close to one.
    if (!(r > 0) || !std::isfinite(dreifach) || rest == 0 || !WerteGleich(einheit, einheit, r, dreifach / 3)
        || !ErlaubteEinheit(e, t.Einheit))
        return std::nullopt;
    const double k = Umrechnungsfaktor(t.Einheit, einheit);
    // A factor of 0 would make v zero, which equals 1/3 rounded to no decimal places, and an
    // unrelated unit would be reported as rounding.
    if (k == 0)
        return std::nullopt;
    const double v = t.Wert() * k;
    // From eleven places on, the evaluation counts the value as right.
    bool gerundet = false;
    // Tries each number of places, rounded and cut off: for 2/3 with two places both 0.67 and 0.66
    // match.
    for (int stellen = 0; stellen <= 10 && !gerundet; ++stellen) {
        const double s = std::pow(10.0, stellen);
        gerundet = WerteGleich(einheit, einheit, std::round(r * s) / s, v)
                   || WerteGleich(einheit, einheit, std::floor(r * s) / s, v);
    }
    if (!gerundet)
        return std::nullopt;
    const double ganz = std::floor(r);
    // The whole part is left out when it is 0, so 2/3 reads "2/3" and not "0 2/3".
    std::string genau = (ganz != 0 ? Allgemein(ganz) + " " : std::string()) + (rest == 1 ? "1/3" : "2/3");
    if (!einheit.empty())
        genau += " " + einheit;
    return TDiagnose{TFehler::DrittelGerundet,
                     "\\text{Rechne genau: Schreibe }{" + Richtig() + "\\text{" + genau + "}}"};
}

// "1.600" may be a German thousands separator, not a decimal point.
bool VielleichtTausenderpunkt(std::string_view text, std::size_t punkt)
{
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    const std::string_view vor = text.substr(0, punkt);
    // A group at the front of a number has one to three digits and does not start with 0, so
    // "0.500" can only mean a decimal point.
    if (vor.empty() || vor.size() > 3 || vor.front() == '0')
        return false;
    for (const char c : vor)
        if (!ziffer(c))
            return false;
    std::size_t n = 0;
    while (punkt + 1 + n < text.size() && ziffer(text[punkt + 1 + n]))
        ++n;
    // Exactly three digits make a group: "12.50" and "1.6000" do not count as one.
    return n == 3;
}

std::optional<TDiagnose> KommaStattPunkt(const TErwarteteLoesung& e, std::string_view text)
{
    const std::size_t punkt = text.find('.');
    // Only a single point can stand for the comma, and one that may separate thousands is left
    // alone.
    if (punkt == std::string_view::npos || text.find('.', punkt + 1) != std::string_view::npos
        || VielleichtTausenderpunkt(text, punkt))
        return std::nullopt;
    std::string mitKomma(text);
    mitKomma[punkt] = ',';
    // A readable answer holds no formula commands, so it may stand in \text.
    if (Bewerte(e, "", mitKomma).Bewertung != LsgRichtig || ZerlegeEingabe(mitKomma).Status != 1)
        return std::nullopt;
    return TDiagnose{TFehler::Dezimalpunkt,
                     "\\text{Im Deutschen schreibt man ein Komma: }{" + Richtig() + "\\text{" + mitKomma + "}}"};
}

} // namespace

std::string_view FehlerName(TFehler f)
{
    // Indexed by the value of TFehler, so the order has to match that enumeration and the titles
    // in FehlerTitel. A text missing at the end would still compile and yield an empty name.
    static constexpr std::array<std::string_view, AnzahlFehler> namen = {
        "grundwert-statt-prozentwert",
        "prozentwert-statt-grundwert",
        "prozentsatz-verwechselt",
        "aenderung-statt-neuer-wert",
        "neuer-wert-statt-aenderung",
        "dividiert-statt-multipliziert",
        "multipliziert-statt-dividiert",
        "grundwert-durch-prozentwert",
        "richtung-vertauscht",
        "prozente-vom-neuen-wert",
        "einheit-verrutscht",
        "drittel-gerundet",
        "dezimalpunkt",
    };
    const auto i = static_cast<std::size_t>(f);
    return i < namen.size() ? namen[i] : std::string_view("?");
}

std::string_view FehlerTitel(TFehler f)
{
    static constexpr std::array<std::string_view, AnzahlFehler> titel = {
        "Grundwert statt Prozentwert berechnet",
        "Prozentwert statt Grundwert berechnet",
        "Prozentsatz mit dem Rest zu 100 % oder der Änderung verwechselt",
        "Änderung statt neuem Wert angegeben",
        "neuen Wert statt der Änderung angegeben",
        "durch den Prozentsatz geteilt statt malgenommen",
        "mit dem Prozentsatz malgenommen statt geteilt",
        "Grundwert durch Prozentwert geteilt statt umgekehrt",
        "Erhöhung und Verringerung vertauscht",
        "Prozente vom neuen statt vom alten Wert genommen",
        "Einheit um eine Zehnerstufe verrutscht",
        "33,3 % statt 33 1/3 % geschrieben",
        "Punkt statt Komma geschrieben",
    };
    const auto i = static_cast<std::size_t>(f);
    return i < titel.size() ? titel[i] : std::string_view("?");
}

// Collects one entry for each mistake that suits the kind of exercise. In the change kinds p is
// the new value in percent of the old one and d the size of the change: 200 reduced by 20 % has p
// = 80, d = 20 and W = 160.
std::vector<TFehlerwert> Fehlerwerte(const TAufgabeProzent& a)
{
    std::vector<TFehlerwert> werte;
    const auto dazu = [&](TFehler f, double wert, std::string satz) {
        // Drops what no pupil could type as a result: a division by d = 0 at p = 100 gives
        // infinity, and 200 - p is zero or negative from p = 200 on.
        if (std::isfinite(wert) && wert > 0)
            werte.push_back({f, wert, std::move(satz)});
    };
    const double G = a.Grundwert(), W = a.Prozentwert(), p = a.Prozentsatz(), d = std::fabs(100 - p);
    const std::string& P = a.Werttexte().ProzentsatzTex;
    const std::string& D = a.Werttexte().AenderungTex;
    const bool schlicht = IstSchlicht(a.Aufgabenart());
    const bool um = IstUmArt(a.Aufgabenart());

    switch (Familie(a.Aufgabenart())) {
    case fmW:
        if (schlicht) {
            dazu(TFehler::GrundwertStattProzentwert, G * 100 / p,
                 "\\text{Du hast einen }{" + Falsch() + "\\text{Grundwert}}\\text{ berechnet, gesucht ist aber der }{"
                     + Richtig() + "\\text{Prozentwert}}\\text{.}");
            // Only below 100 % is d the rest up to 100 %. Above it there is no such rest to
            // confuse with the rate.
            if (p < 100)
                dazu(TFehler::ProzentsatzVerwechselt, G * d / 100, GerechnetMit(D, P));
            break;
        }
        // For G = 200 and p = 80 the right value is 160. Dividing gives 250, the change alone 40
        // and the swapped direction 240.
        dazu(TFehler::DividiertStattMultipliziert, G * 100 / p,
             "\\text{Du hast }{" + Falsch() + "\\text{durch }" + P + "}\\text{ geteilt, statt }{" + Richtig()
                 + "\\text{mit }" + P + "}\\text{ zu multiplizieren.}");
        dazu(TFehler::AenderungStattNeuerWert, G * d / 100,
             "\\text{Du hast nur die }{" + Falsch() + "\\text{Änderung}}\\text{ berechnet, gesucht ist aber der }{"
                 + Richtig() + "\\text{neue Wert}}\\text{.}");
        // 200 - p mirrors the rate at 100: a reduction to 80 % becomes an increase to 120 %. Only
        // the kinds that change by a rate get this entry.
        if (um)
            dazu(TFehler::RichtungVertauscht, G * (200 - p) / 100, Richtungssatz(a));
        break;
    case fmG:
        if (schlicht) {
            dazu(TFehler::ProzentwertStattGrundwert, W * p / 100,
                 "\\text{Du hast einen }{" + Falsch() + "\\text{Prozentwert}}\\text{ berechnet, gesucht ist aber der }{"
                     + Richtig() + "\\text{Grundwert}}\\text{.}");
            if (p < 100)
                dazu(TFehler::ProzentsatzVerwechselt, W * 100 / d, GerechnetMit(D, P));
            break;
        }
        // For W = 160 and p = 80 the right value is 200. Multiplying gives 128, using the change
        // as the rate 800, taking the change from the new value 192, and the swapped direction 133
        // 1/3.
        dazu(TFehler::MultipliziertStattDividiert, W * p / 100,
             "\\text{Du hast }{" + Falsch() + "\\text{mit }" + P + "}\\text{ multipliziert, statt }{" + Richtig()
                 + "\\text{durch }" + P + "}\\text{ zu teilen.}");
        dazu(TFehler::ProzentsatzVerwechselt, W * 100 / d, GerechnetMit(D, P));
        dazu(TFehler::ProzenteVomNeuenWert, W * (200 - p) / 100,
             "\\text{Die }{" + Falsch() + "\\text{Änderung um }" + D + "}\\text{ bezieht sich auf den }{" + Richtig()
                 + "\\text{Grundwert}}\\text{, nicht auf den neuen Wert.}");
        if (um)
            dazu(TFehler::RichtungVertauscht, W * 100 / (200 - p), Richtungssatz(a));
        break;
    case fmP: {
        // Built once, as both the plain kinds and those that change to a rate use it.
        const std::string umgedreht = "\\text{Du hast }{" + Falsch()
                                      + "\\text{Grundwert durch Prozentwert}}\\text{ geteilt statt }{" + Richtig()
                                      + "\\text{Prozentwert durch Grundwert}}\\text{.}";
        if (schlicht) {
            if (p < 100)
                dazu(TFehler::ProzentsatzVerwechselt, d,
                     "\\text{Du hast den }{" + Falsch()
                         + "\\text{Rest bis }100\\:\\%}\\text{ angegeben, gefragt ist aber der }{" + Richtig()
                         + "\\text{Anteil}}\\text{.}");
            dazu(TFehler::GrundwertDurchProzentwert, G / W * 100, umgedreht);
        } else if (um) {
            // The right answer here is d, so p is the mistake; in the branch below it is the other
            // way round. From 200 to 160 the value falls by 20 % and to 80 %.
            dazu(TFehler::NeuerWertStattAenderung, p,
                 "\\text{Du hast angegeben, }{" + Falsch()
                     + "\\text{auf}}\\text{ wie viel Prozent sich der Wert ändert; gefragt ist aber, }{" + Richtig()
                     + "\\text{um}}\\text{ wie viel Prozent.}");
        } else {
            dazu(TFehler::AenderungStattNeuerWert, d,
                 "\\text{Du hast angegeben, }{" + Falsch()
                     + "\\text{um}}\\text{ wie viel Prozent sich der Wert ändert; gefragt ist aber, }{" + Richtig()
                     + "\\text{auf}}\\text{ wie viel Prozent.}");
            dazu(TFehler::GrundwertDurchProzentwert, G / W * 100, umgedreht);
        }
        break;
    }
    }
    return werte;
}

std::optional<TDiagnose> Diagnostiziere(const TErwarteteLoesung& erwartet, const std::vector<TFehlerwert>& Werte,
                                        std::string_view EingabeText)
{
    // Goes on only for a plain wrong answer. The other verdicts, such as a missing unit or
    // conversion, come with their own explanation from Bewerte. The solution path is empty because
    // only the verdict is used.
    if (Bewerte(erwartet, "", EingabeText).Bewertung != LsgFalsch)
        return std::nullopt;
    // "16.000 ml" is read as sixteen thousand but may mean 16,000: no
    // sentence about units that the pupil may not have meant.
    if (PunktGruppiert(EingabeText))
        return std::nullopt;
    const TEingabeTeile t = ZerlegeEingabe(EingabeText);
    // An unreadable answer has no reliable parts to compare, so the decimal point is the only
    // mistake looked for.
    if (t.Status == -1)
        return KommaStattPunkt(erwartet, EingabeText);
    // With a denominator of 0 Wert() is no usable number.
    if (t.Status != 1 || std::fabs(t.Nenner) < 1e-12)
        return std::nullopt;

    std::optional<TDiagnose> gefunden;
    bool mehrdeutig = false;
    // Keeps the first match and notes when another names a different mistake. A repeat of the same
    // mistake changes nothing, so the first sentence stays.
    const auto passt = [&](std::optional<TDiagnose> d) {
        if (!d)
            return;
        if (!gefunden)
            gefunden = std::move(d);
        else if (gefunden->Fehler != d->Fehler)
            mehrdeutig = true;
    };
    // A mistake that gives the right value never shows here: that answer is
    // judged right.
    for (const TFehlerwert& w : Werte)
        if (ErlaubteEinheit(erwartet, t.Einheit) && WerteGleich(erwartet.LoesungEinheit, t.Einheit, w.Wert, t.Wert()))
            passt(TDiagnose{w.Fehler, w.Satz});
    passt(Einheitenrutsch(erwartet, t));
    passt(GerundetesDrittel(erwartet, t));
    // Says nothing rather than guess. For 10 % of 50 m the answer "500 m" may be a computed base
    // value or 500 cm with the wrong unit, so no diagnosis is given.
    if (mehrdeutig)
        return std::nullopt;
    return gefunden;
}

std::optional<TDiagnose> Diagnostiziere(const TAufgabeProzent& a, std::string_view EingabeText)
{
    // The values are given in the order of the fields of TErwarteteLoesung. Unit and formula text
    // are neighbours, and swapping them would still compile.
    return Diagnostiziere(
        TErwarteteLoesung{a.LoesungZahl(), a.LoesungEinheit(), a.LoesungTex(), a.LoesungEinheitVorgeschrieben()},
        Fehlerwerte(a), EingabeText);
}

} // namespace quotaro
