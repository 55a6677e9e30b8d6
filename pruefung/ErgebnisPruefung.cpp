#include "pruefung/ErgebnisPruefung.h"

#include "exercises/Bewertung.h"
#include "pruefung/ErgebnisText.h"
#include "pruefung/Mailtext.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Sha256.h"
#include "support/Unicode.h"
#include "support/Utf8.h"
#include "support/Zahltext.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

namespace quotaro {
namespace {

constexpr std::string_view AppMarke = "$app=";
constexpr std::string_view SummenMarke = "$checksum=";
constexpr std::string_view CodeMarke = "$exam=";
constexpr std::string_view NamensMarke = "$name=";
constexpr std::string_view Ersatz = "\xEF\xBF\xBD";
constexpr std::size_t Nirgends = std::string_view::npos;

std::string zahl(long long z) { return GanzzahlText(z); }

std::string antwortMarke(int nummer) { return "$answer" + zahl(nummer) + "="; }

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Whether the text is exactly n digits, from pos on.
bool ziffernAb(std::string_view s, std::size_t pos, std::size_t n)
{
    if (pos + n > s.size())
        return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(pos), s.begin() + static_cast<std::ptrdiff_t>(pos + n),
                       ziffer);
}

bool nurZiffern(std::string_view s) { return !s.empty() && ziffernAb(s, 0, s.size()); }

// "yyyy-MM-dd@HH:mm:ss" or, with mitDatum false, "HH:mm:ss", in digits.
bool zeitForm(std::string_view s, bool mitDatum)
{
    if (mitDatum)
        return s.size() == 19 && ziffernAb(s, 0, 4) && s[4] == '-' && ziffernAb(s, 5, 2) && s[7] == '-'
               && ziffernAb(s, 8, 2) && s[10] == '@' && zeitForm(s.substr(11), false);
    return s.size() == 8 && ziffernAb(s, 0, 2) && s[2] == ':' && ziffernAb(s, 3, 2) && s[5] == ':'
           && ziffernAb(s, 6, 2);
}

// The letters W G P L H U, each at most once and in this order.
bool optionsForm(std::string_view s)
{
    std::size_t pos = 0;
    for (const char c : std::string_view("WGPLHU"))
        if (pos < s.size() && s[pos] == c)
            ++pos;
    return pos == s.size();
}

// The markers in their order, with the form of their values (a teacher may
// paste a whole class's results).
struct Feld {
    std::string_view marke;
    bool (*form)(std::string_view);
    std::string TGeprueftesErgebnis::*ziel;
};
const Feld Felder[] = {
    {"$app=Quotaro", [](std::string_view) { return true; }, &TGeprueftesErgebnis::version},
    {"$user=", [](std::string_view) { return true; }, &TGeprueftesErgebnis::benutzer},
    {"$options=", optionsForm, &TGeprueftesErgebnis::optionen},
    {"$timelimit=",
     [](std::string_view s) { return s == "no" || (s.ends_with('s') && nurZiffern(s.substr(0, s.size() - 1))); },
     &TGeprueftesErgebnis::zeitlimit},
    {"$start=", [](std::string_view s) { return zeitForm(s, true); }, &TGeprueftesErgebnis::start},
    {"$end=", [](std::string_view s) { return zeitForm(s, true) || zeitForm(s, false); }, &TGeprueftesErgebnis::ende},
    {"$correct=", nurZiffern, &TGeprueftesErgebnis::richtig},
    {"$total=", nurZiffern, &TGeprueftesErgebnis::gesamt},
    {"$perc=", [](std::string_view s) { return s.ends_with('%') && nurZiffern(s.substr(0, s.size() - 1)); },
     &TGeprueftesErgebnis::prozent},
};

// The character at pos of a valid UTF-8 text, and its length in bytes.
std::pair<char32_t, std::size_t> zeichenBei(std::string_view s, std::size_t pos)
{
    const auto b = static_cast<unsigned char>(s[pos]);
    const std::size_t n = std::min<std::size_t>(b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1, s.size() - pos);
    std::u32string c;
    return DecodeUtf8(s.substr(pos, n), c) && c.size() == 1 ? std::pair{c[0], n} : std::pair{char32_t{0xFFFD}, n};
}

// The text as valid UTF-8: bytes that are none become U+FFFD.
std::string gueltig(std::string_view text)
{
    std::u32string zeichen;
    return DecodeUtf8(text, zeichen) ? std::string(text) : EncodeUtf8(DecodeUtf8Replacing(text));
}

// The text without what mail adds: reply quoting before lines and blanks or
// tabs at their ends, ASCII or not (a no-break space after a reply's quote
// mark, ideographic spaces). Neither can belong to a result, whose lines
// begin with a marker and end in a value that FeldMaskieren keeps free of
// blanks. Line ends become LF.
std::string ohneMailZusaetze(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t ende = i;
        while (ende < n && text[ende] != '\n' && text[ende] != '\r')
            ++ende;
        std::size_t a = i;
        while (a < ende) {
            const auto [c, laenge] = zeichenBei(text, a);
            if (!IstLeerraum(c) && c != U'>')
                break;
            a += laenge;
        }
        // The last blank of the line, found going forward, as UTF-8 is read.
        std::size_t b = a;
        for (std::size_t k = a; k < ende;) {
            const auto [c, laenge] = zeichenBei(text, k);
            k += laenge;
            if (!IstLeerraum(c))
                b = k;
        }
        aus.append(text.substr(a, b - a));
        if (ende < n)
            aus += '\n';
        i = ende;
    }
    return aus;
}

// Reads the fields (line ends and blanks before markers already removed);
// returns the reason when they are not in order and form. The name and the
// answers of an exam are left as they stand, for pruefeExamen.
std::string leseFelder(std::string_view zeilen, TGeprueftesErgebnis& e, std::string& nameFeld,
                       std::vector<std::string>& antwortFelder)
{
    std::size_t pos = 0;
    for (const Feld& f : Felder) {
        if (!zeilen.substr(pos).starts_with(f.marke))
            return "Das Feld " + std::string(f.marke) + " fehlt oder steht nicht an seinem Platz.";
        pos += f.marke.size();
        std::size_t ende = zeilen.find('$', pos);
        if (ende == Nirgends)
            ende = zeilen.size();
        const std::string_view wert = zeilen.substr(pos, ende - pos);
        if (!f.form(wert))
            return "Der Wert von " + std::string(f.marke) + " ist nicht lesbar: \""
                   + SichtbarerText(TextAnfang(wert, 40)) + "\".";
        e.*f.ziel = wert;
        pos = ende;
    }
    if (pos == zeilen.size())
        return {};
    if (!zeilen.substr(pos).starts_with(CodeMarke))
        return "Vor " + std::string(SummenMarke) + " steht unerwarteter Text.";
    // An exam's values reach to the next marker of the exam part, so a "$"
    // inside a value stays in it and shows there.
    const std::size_t name = zeilen.find(NamensMarke, pos);
    if (name == Nirgends)
        return "Das Feld " + std::string(NamensMarke) + " fehlt oder steht nicht an seinem Platz.";
    e.code = zeilen.substr(pos + CodeMarke.size(), name - pos - CodeMarke.size());
    pos = name + NamensMarke.size();
    std::size_t naechste = zeilen.find(antwortMarke(1), pos);
    nameFeld = zeilen.substr(pos, naechste == Nirgends ? Nirgends : naechste - pos);
    for (int nummer = 1; naechste != Nirgends; ++nummer) {
        pos = naechste + antwortMarke(nummer).size();
        naechste = zeilen.find(antwortMarke(nummer + 1), pos);
        antwortFelder.emplace_back(zeilen.substr(pos, naechste == Nirgends ? Nirgends : naechste - pos));
    }
    return {};
}

// A count as the program writes an int: decimal digits without a leading 0.
std::optional<int> anzahl(std::string_view ziffern)
{
    if (ziffern.size() > 1 && ziffern.front() == '0')
        return std::nullopt;
    const auto v = LeseGanzzahl(ziffern);
    if (!v || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

// A stretch of the text that DateiText could not decode, and why.
struct TUnlesbar {
    std::size_t anfang = 0, ende = 0;
    std::string grund;
};

// The text without DateiText's marks of what it could not decode; unlesbar
// gets those stretches, in order.
std::string ohneLesemarken(std::string_view text, std::vector<TUnlesbar>& unlesbar)
{
    std::string aus;
    aus.reserve(text.size());
    TUnlesbar offen;
    bool istOffen = false;
    const auto schliesse = [&] {
        if (istOffen && offen.anfang < aus.size()) {
            offen.ende = aus.size();
            unlesbar.push_back(offen);
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const bool anfang = rest.starts_with(UnlesbarAnfang);
        if (!anfang && !rest.starts_with(UnlesbarEnde)) {
            aus += text[i++];
            continue;
        }
        schliesse();
        istOffen = anfang;
        i += UnlesbarAnfang.size();
        if (istOffen) {
            std::size_t zeilenEnde = text.find('\n', i);
            if (zeilenEnde == Nirgends)
                zeilenEnde = text.size();
            offen = {aus.size(), 0, std::string(text.substr(i, zeilenEnde - i))};
            i = zeilenEnde + 1;
        }
    }
    schliesse();
    return aus;
}

// The reason of the unreadable stretch that [von, bis) reaches into; none
// when it reaches into none.
const std::string* unlesbarIn(const std::vector<TUnlesbar>& unlesbar, std::size_t von, std::size_t bis)
{
    const auto s = std::upper_bound(unlesbar.begin(), unlesbar.end(), von,
                                    [](std::size_t pos, const TUnlesbar& u) { return pos < u.ende; });
    return s != unlesbar.end() && s->anfang < bis ? &s->grund : nullptr;
}

// Reads "yyyy-MM-dd@HH:mm:ss", or "HH:mm:ss" on the day tagDavor, into ziel;
// returns the reason when there is no such day or time. Wall-clock times of
// the pupil's computer, which the text gives without its zone.
std::string leseZeitpunkt(std::string_view wert, std::optional<std::chrono::year_month_day> tagDavor,
                          std::string_view wo, std::optional<TWandzeit>& ziel)
{
    const std::size_t at = wert.find('@');
    std::optional<std::chrono::year_month_day> tag = tagDavor;
    if (at != Nirgends) {
        tag = LiesIsoDatum(wert.substr(0, at));
        if (!tag)
            return "Das Datum " + std::string(wert.substr(0, at)) + " " + std::string(wo) + " gibt es nicht.";
    }
    const std::string_view uhrzeit = wert.substr(at == Nirgends ? 0 : at + 1);
    const auto zeit = LiesUhrzeit(uhrzeit);
    if (!zeit)
        return "Die Uhrzeit " + std::string(uhrzeit) + " " + std::string(wo) + " gibt es nicht.";
    if (tag)
        ziel = std::chrono::local_days(*tag) + *zeit;
    return {};
}

// Whether a clock somewhere went back between the wall-clock times start and
// a later ende that it shows as earlier: when summer time ends, the times of
// the hour before the change come again. The text names no zone, so every
// zone counts; the answer is the same on every teacher's computer.
bool uhrZurueckgestellt(TWandzeit start, TWandzeit ende, const TRueckstellungen& uhren)
{
    // No clock goes back by a day; nothing to look up for such a gap.
    if (start - ende >= std::chrono::hours(24) || !uhren)
        return false;
    // A run began before the clock went back and ended after it.
    const auto doppelt = uhren(TagVon(start));
    return std::any_of(doppelt.begin(), doppelt.end(),
                       [&](const auto& d) { return start < d.second && d.first <= ende; });
}

// Fills the moments of the fields (of every result read, a changed one shows
// them too); returns why they are no moments, empty when they are.
std::string leseZeitpunkte(TGeprueftesErgebnis& e)
{
    const std::string startGrund = leseZeitpunkt(e.start, std::nullopt, "beim Start", e.startZeit);
    const auto startTag = e.startZeit ? std::optional(TagVon(*e.startZeit)) : std::nullopt;
    const std::string endGrund = leseZeitpunkt(e.ende, startTag, "beim Ende", e.endZeit);
    return startGrund.empty() ? endGrund : startGrund;
}

// Returns why the program cannot have written the fields (see
// BenutzernameBereinigen, ErgebnisZeilen and the share rules of the run);
// empty when it can. zeitGrund is what leseZeitpunkte returned.
std::string leseInhalt(const TGeprueftesErgebnis& e, const std::string& zeitGrund, const TRueckstellungen& uhren)
{
    if (e.benutzer.find(' ') != Nirgends || e.benutzer.find('@') != Nirgends)
        return "Der Benutzername \"" + SichtbarerText(TextAnfang(e.benutzer, 40))
               + "\" enthält ein Leerzeichen oder @; das Programm entfernt beide.";
    if (Utf16Length(e.benutzer) > 256)
        return "Der Benutzername ist länger als 256 Zeichen; das Programm kürzt ihn.";
    if (e.zeitlimit != "no") {
        const auto sekunden = anzahl(std::string_view(e.zeitlimit).substr(0, e.zeitlimit.size() - 1));
        if (!sekunden || *sekunden < 1)
            return "Das Zeitlimit " + TextAnfang(e.zeitlimit, 40) + " schreibt das Programm so nicht.";
    }
    if (!zeitGrund.empty())
        return zeitGrund;
    if (e.ende.find('@') != Nirgends && TagVon(*e.endZeit) == TagVon(*e.startZeit))
        return "Beim Ende steht das Datum des Starts; das Programm schreibt es dort nur, wenn die "
               "Übung an einem anderen Tag endet.";
    if (*e.endZeit < *e.startZeit && !uhrZurueckgestellt(*e.startZeit, *e.endZeit, uhren))
        return "Das Ende (" + DeutscherZeitpunkt(*e.endZeit) + ") liegt vor dem Start ("
               + DeutscherZeitpunkt(*e.startZeit) + ").";
    const auto richtig = anzahl(e.richtig);
    if (!richtig)
        return "Die Zahl " + TextAnfang(e.richtig, 40) + " bei $correct= schreibt das Programm so nicht.";
    const auto gesamt = anzahl(e.gesamt);
    if (!gesamt)
        return "Die Zahl " + TextAnfang(e.gesamt, 40) + " bei $total= schreibt das Programm so nicht.";
    if (*gesamt == 0)
        return "Es wurde keine Aufgabe gestellt; ein solches Ergebnis teilt das Programm nicht.";
    if (*richtig > *gesamt)
        return "Es sind mehr Aufgaben richtig (" + e.richtig + ") als gestellt (" + e.gesamt + ").";
    const std::string prozent = zahl(Prozent(*richtig, *gesamt)) + "%";
    if (e.prozent != prozent)
        return "Die Angabe " + TextAnfang(e.prozent, 40) + " folgt nicht aus " + e.richtig + " richtigen von "
               + e.gesamt + " Aufgaben; das Programm schreibt " + prozent + ".";
    return {};
}

std::string zeitlimitText(std::string_view feld)
{
    return feld == "no" ? std::string("kein Zeitlimit")
                        : std::string(feld.substr(0, feld.size() - 1)) + " s pro Aufgabe";
}

// Reads what an exam part says, as far as it is readable, for every result
// with one, a changed one too.
void leseExamen(TGeprueftesErgebnis& e, const std::string& nameFeld, const std::vector<std::string>& antwortFelder)
{
    if (e.code.empty())
        return;
    e.pruefung = LiesPruefungscode(e.code).Code;
    e.name = FeldDemaskieren(nameFeld);
    e.anzahlAntworten = static_cast<int>(antwortFelder.size());
}

// Returns why the program cannot have written this exam part; empty when it
// can. Judges every answer again on the problems regenerated from code and
// name, as the trainer judged them.
std::string pruefeExamen(TGeprueftesErgebnis& e, const std::vector<std::string>& antwortFelder)
{
    if (!e.pruefung)
        return "Der Prüfungscode „" + SichtbarerText(TextAnfang(e.code, 40))
               + "“ ist ungültig: " + LiesPruefungscode(e.code).Fehler;
    const TPruefungscode& code = *e.pruefung;
    const std::string codeText = PruefungscodeText(code);
    if (e.code != codeText)
        return "Der Prüfungscode „" + SichtbarerText(TextAnfang(e.code, 40))
               + "“ ist nicht so geschrieben, wie das Programm ihn schreibt (" + codeText + ").";
    if (!e.name)
        return "Der Name ist nicht so geschrieben, wie das Programm ihn schreibt.";
    const std::string& name = *e.name;
    if (!NamensFehler(name).empty() || BereinigterName(name) != name)
        return "Den Namen „" + SichtbarerText(TextAnfang(name, 80)) + "“ nimmt das Programm so nicht an.";
    const std::string optionen = OptionenBuchstaben(code.Optionen);
    if (e.optionen != optionen)
        return "Die Optionen " + e.optionen + " passen nicht zum Code, der " + optionen + " verlangt.";
    const std::string zeitlimit = code.Sekunden > 0 ? zahl(code.Sekunden) + "s" : std::string("no");
    if (e.zeitlimit != zeitlimit)
        return "Das Zeitlimit (" + zeitlimitText(e.zeitlimit) + ") passt nicht zum Code, der "
               + zeitlimitText(zeitlimit) + " verlangt.";
    if (TagVon(*e.startZeit) != code.Tag)
        return "Die Prüfung wurde am " + DeutschesDatum(TagVon(*e.startZeit)) + " begonnen; der Code gilt nur am "
               + DeutschesDatum(code.Tag) + ".";
    if (e.anzahlAntworten != code.Anzahl)
        return "Der Code verlangt " + zahl(code.Anzahl) + " Antworten, der Text enthält " + zahl(e.anzahlAntworten)
               + ".";
    if (e.gesamt != zahl(code.Anzahl))
        return "Bei $total= steht " + e.gesamt + ", der Code verlangt " + zahl(code.Anzahl) + " Aufgaben.";
    std::vector<std::string> antworten;
    for (std::size_t i = 0; i < antwortFelder.size(); ++i) {
        auto a = FeldDemaskieren(antwortFelder[i]);
        const std::string nummer = zahl(static_cast<long long>(i) + 1);
        if (!a && antwortFelder[i].find('$') != Nirgends)
            return "In der Antwort " + nummer
                   + " steht ein $, das das Programm als ~24 schreibt: dort wurde ein Feld eingeschoben.";
        if (!a)
            return "Die Antwort " + nummer + " ist nicht so geschrieben, wie das Programm sie schreibt.";
        antworten.push_back(std::move(*a));
    }
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(code, name);
    int richtig = 0, halbePunkte = 0;
    // Right only as the trainer reads since it takes digits in groups and
    // fraction characters; a trainer before that counted them wrong.
    int erstJetztRichtig = 0;
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const TAufgabeProzent& a = aufgaben[i];
        const bool r = a.Bewerte(antworten[i]).Bewertung == LsgRichtig;
        const std::optional<TFormfehler> formfehler = r ? std::nullopt : Formfehler(a.ErwarteteLoesung(), antworten[i]);
        const int punkte = r ? 2 : formfehler ? static_cast<int>(code.Formfehler) : 0;
        richtig += r;
        erstJetztRichtig += r && SchreibweiseGelesen(antworten[i]);
        halbePunkte += punkte;
        e.antworten.push_back({antworten[i], r, a.Aufgabenstellung(), GetippteLoesung(a), formfehler, punkte});
    }
    e.nachgeprueftRichtig = richtig;
    e.nachgeprueftHalbePunkte = halbePunkte;
    if (e.richtig != zahl(richtig) && e.richtig != zahl(richtig - erstJetztRichtig))
        return "Angegeben sind " + e.richtig + " richtige Antworten, die Nachprüfung der Antworten ergibt "
               + zahl(richtig) + ".";
    return {};
}

bool hexziffer(char c) { return ziffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool alnum(char c) { return ziffer(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Checks one piece from "$app=" to the next; schluessel gets what identifies
// its text (empty when it is no result).
TGeprueftesErgebnis pruefeEines(std::string_view stueck, const TRueckstellungen& uhren, std::string& schluessel)
{
    TGeprueftesErgebnis e;
    const std::size_t summe = stueck.find(SummenMarke);
    if (summe == Nirgends) {
        e.grund = "Die Prüfsumme (" + std::string(SummenMarke) + ") fehlt.";
        return e;
    }
    // Blanks before "$checksum=" belong to that marker, as before any other.
    std::size_t zeilenEnde = summe;
    while (zeilenEnde > 0 && stueck[zeilenEnde - 1] == ' ')
        --zeilenEnde;
    const std::string_view roh = stueck.substr(0, zeilenEnde);
    const std::string zeilen = OhneUmbruch(roh);
    std::string nameFeld;
    std::vector<std::string> antwortFelder;
    e.grund = leseFelder(zeilen, e, nameFeld, antwortFelder);
    if (!e.grund.empty())
        return e;
    leseExamen(e, nameFeld, antwortFelder);
    if (e.version.ends_with(PruefungsmodusZusatz)) {
        e.pruefungsmodus = true;
        e.version.resize(e.version.size() - PruefungsmodusZusatz.size());
    }
    const std::string_view hinter = stueck.substr(summe + SummenMarke.size());
    if (!(hinter.size() >= 32 && std::all_of(hinter.begin(), hinter.begin() + 32, hexziffer)
          && (hinter.size() == 32 || !alnum(hinter[32])))) {
        e.grund = "Hinter " + std::string(SummenMarke) + " stehen nicht 32 Hexadezimalziffern.";
        return e;
    }
    std::string summenZiffern(hinter.substr(0, 32));
    for (char& c : summenZiffern)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    const bool summeStimmt = Pruefsumme(roh) == summenZiffern;
    const std::string zeitGrund = leseZeitpunkte(e);
    // Only a text the checksum vouches for is worth checking its contents and
    // regenerating its problems.
    std::string inhalt = summeStimmt ? leseInhalt(e, zeitGrund, uhren) : std::string();
    if (inhalt.empty() && summeStimmt && !e.code.empty())
        inhalt = pruefeExamen(e, antwortFelder);
    if (!summeStimmt) {
        e.urteil = TGeprueftesErgebnis::Veraendert;
    } else if (inhalt.empty()) {
        e.urteil = TGeprueftesErgebnis::Echt;
    } else {
        e.urteil = TGeprueftesErgebnis::Unmoeglich;
        e.grund = inhalt;
    }
    // Layout does not count: the same result pasted once as six lines and once
    // as one is the same text.
    schluessel = Sha256(zeilen + std::string(SummenMarke) + summenZiffern);
    return e;
}

std::string unplausibel(const TGeprueftesErgebnis& e)
{
    if (e.urteil != TGeprueftesErgebnis::Echt || !e.pruefung || !e.startZeit || !e.endZeit || e.anzahlAntworten <= 0)
        return {};
    const auto tagesbeginn = std::chrono::local_days(e.pruefung->Tag);
    const auto minuten = [&](TWandzeit t) { return std::chrono::duration_cast<std::chrono::minutes>(t - tagesbeginn); };
    if (!InDerStunde(*e.pruefung, minuten(*e.startZeit)) || !InDerStunde(*e.pruefung, minuten(*e.endZeit)))
        return "Begonnen um " + Uhrzeit(*e.startZeit) + " Uhr und beendet um " + Uhrzeit(*e.endZeit) + " Uhr"
               + ", nicht in der Stunde von " + StundeText(*e.pruefung) + ".";
    const std::chrono::seconds dauer = *e.endZeit - *e.startZeit;
    // An end before the start only passes the check where a clock was set
    // back in between, which leaves the time taken unknown.
    if (dauer < std::chrono::seconds{0} || dauer >= PruefungMindestzeitJeAufgabe * e.anzahlAntworten)
        return {};
    return GanzzahlText(e.anzahlAntworten) + (e.anzahlAntworten == 1 ? " Aufgabe in " : " Aufgaben in ")
           + GanzzahlText(dauer.count()) + " s: weniger als " + GanzzahlText(PruefungMindestzeitJeAufgabe.count())
           + " s je Aufgabe.";
}

} // namespace

std::string PruefungBeschreibung(const TPruefungscode& c)
{
    return "Optionen " + OptionenBuchstaben(c.Optionen) + ", "
           + (c.Anzahl == 1 ? std::string("1 Aufgabe") : zahl(c.Anzahl) + " Aufgaben") + ", "
           + (c.Varianten ? "für jeden Namen eigene" : "für alle dieselben") + ", "
           + (c.Sekunden > 0 ? zahl(c.Sekunden) + " s pro Aufgabe" : std::string("ohne Zeitlimit")) + ", gültig am "
           + DeutschesDatum(c.Tag) + (c.StundeDauer > 0 ? ", " + StundeText(c) : std::string())
           + (c.Rueckmeldung == TRueckmeldung::NurUrteil    ? ", Rückmeldung nur richtig oder falsch"
              : c.Rueckmeldung == TRueckmeldung::ErstAmEnde ? ", Rückmeldung erst am Ende"
                                                            : "")
           + (c.Formfehler == TFormfehlerPunkte::Halber   ? ", ein Formfehler zählt ½ Punkt"
              : c.Formfehler == TFormfehlerPunkte::Ganzer ? ", ein Formfehler zählt den vollen Punkt"
                                                          : "");
}

std::string PunkteText(int HalbePunkte) { return zahl(HalbePunkte / 2) + (HalbePunkte % 2 != 0 ? ",5" : ""); }

std::string SichtbarerText(std::string_view text)
{
    std::string s;
    for (const char32_t c : DecodeUtf8Replacing(text)) {
        const TZeichenklasse k = Zeichenklasse(c);
        const bool unsichtbar = k == TZeichenklasse::Steuerzeichen || k == TZeichenklasse::Formatzeichen
                                || k == TZeichenklasse::Surrogat || k == TZeichenklasse::Unbelegt;
        AppendUtf8(s, unsichtbar ? char32_t{0xFFFD} : c);
    }
    return s;
}

std::string TextAnfang(std::string_view text, std::size_t n)
{
    std::string s;
    std::size_t einheiten = 0;
    for (const char32_t c : DecodeUtf8Replacing(text)) {
        const std::size_t breite = c >= 0x10000 ? 2 : 1;
        if (einheiten + breite > n) {
            if (einheiten < n)
                s += Ersatz;
            break;
        }
        einheiten += breite;
        AppendUtf8(s, c);
    }
    return s;
}

std::string DeutscherZeitpunkt(TWandzeit t) { return DeutschesDatum(TagVon(t)) + ", " + Uhrzeit(t) + " Uhr"; }

void PruefeErgebnisTexte(std::string_view text, const TRueckstellungen& Uhren,
                         const std::function<void(const TGeprueftesErgebnis&)>& jedes,
                         const std::vector<TPruefungscode>& Erwartet)
{
    std::vector<TUnlesbar> unlesbar;
    const std::string bereinigt = ohneLesemarken(ohneMailZusaetze(gueltig(text)), unlesbar);
    std::size_t start = bereinigt.find(AppMarke);
    if (start == Nirgends) {
        TGeprueftesErgebnis e;
        e.grund = unlesbar.empty() ? "Der Text enthält kein Ergebnis (es fehlt " + std::string(AppMarke) + ")."
                                   : "Der Text enthält kein lesbares Ergebnis: "
                                         + SichtbarerText(TextAnfang(unlesbar.front().grund, 200));
        jedes(e);
        return;
    }
    std::unordered_map<std::string, int> gelesen; // the text of each result read, with its number
    std::unordered_map<std::string, int> namen;   // code and normalised name of each exam read, with its number
    for (int nummer = 1; start != Nirgends; ++nummer) {
        const std::size_t naechstes = bereinigt.find(AppMarke, start + AppMarke.size());
        std::string schluessel;
        TGeprueftesErgebnis e =
            pruefeEines(std::string_view(bereinigt).substr(start, naechstes == Nirgends ? Nirgends : naechstes - start),
                        Uhren, schluessel);
        // A text read in the wrong charset cannot match its checksum, which
        // then proves no change. A result whose own characters all decoded
        // (ASCII reads the same in every charset a mail may name) was changed
        // all the same, whatever else in its part could not be read.
        if (e.urteil == TGeprueftesErgebnis::Veraendert) {
            const std::size_t summe = bereinigt.find(SummenMarke, start);
            const std::size_t ende =
                std::min(summe == Nirgends ? start : summe + SummenMarke.size() + 32, bereinigt.size());
            const bool entziffert =
                std::string_view(bereinigt).substr(start, ende - start).find(Ersatz) == std::string_view::npos;
            if (const std::string* grund = entziffert ? nullptr : unlesbarIn(unlesbar, start, ende)) {
                e.urteil = TGeprueftesErgebnis::Unlesbar;
                e.grund = SichtbarerText(TextAnfang(*grund, 200))
                          + " Ob das Ergebnis verändert wurde, lässt sich so nicht prüfen.";
            }
        }
        if (!schluessel.empty()) {
            const auto [frueher, neu] = gelesen.try_emplace(schluessel, nummer);
            if (!neu)
                e.doppeltVon = frueher->second;
        }
        // A code a pupil made up is as valid as the teacher's; only the teacher
        // knows which exams were set.
        if (!Erwartet.empty() && e.urteil == TGeprueftesErgebnis::Echt
            && (!e.pruefung || std::find(Erwartet.begin(), Erwartet.end(), *e.pruefung) == Erwartet.end())) {
            e.urteil = TGeprueftesErgebnis::AnderePruefung;
            e.grund = e.pruefung ? "Der Code " + SichtbarerText(e.code) + " ist keiner der erwarteten."
                                 : std::string("Es ist ein Ergebnis freien Übens, keine Prüfung mit Code.");
        }
        e.nichtPlausibel = unplausibel(e);
        // A text that is not genuine is no second attempt of its pupil.
        if (e.doppeltVon == 0 && e.urteil == TGeprueftesErgebnis::Echt && e.pruefung && e.name) {
            const std::string wer = PruefungscodeText(*e.pruefung) + "\n" + NormalisierterName(*e.name);
            const auto [frueher, neu] = namen.try_emplace(wer, nummer);
            if (!neu)
                e.nameDoppeltVon = frueher->second;
        }
        jedes(e);
        start = naechstes;
    }
}

std::vector<TGeprueftesErgebnis> PruefeErgebnisTexte(std::string_view text, const TRueckstellungen& Uhren,
                                                     const std::vector<TPruefungscode>& Erwartet)
{
    std::vector<TGeprueftesErgebnis> ergebnisse;
    PruefeErgebnisTexte(
        text, Uhren, [&](const TGeprueftesErgebnis& e) { ergebnisse.push_back(e); }, Erwartet);
    return ergebnisse;
}

} // namespace quotaro
