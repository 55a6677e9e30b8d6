/*
 * Reads shared result texts from a file or standard input, has them checked and prints each
 * verdict as a report or as a CSV line. runVerify parses the options, loads the input through
 * leseBegrenzt and hands the decoded text to PruefeErgebnisTexte, which calls back with one
 * TGeprueftesErgebnis per result. The callback passes it to zeige or zeigeCsv; both print and
 * return the status from statusVon, so the two formats agree on the exit status. The callback
 * merges these into one status for the whole run, in which 1 outranks 2 and 2 outranks 0.
 */
#include "Commands.h"
#include "platform/Zeichensaetze.h"
#include "platform/Zeitzonen.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Mailtext.h"
#include "support/Zahltext.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace quotaro::cli {
namespace {

// Needed ahead of the command, which stores this address, while the function itself refers back to
// the command for its usage text.
int runVerify(const Args& args);

// The help lists the CSV columns; a change to them concerns this text, zeigeCsvKopf and the array
// in zeigeCsv together.
const Command verifyCommand{
    "verify", "verify [--csv] [--code CODE]... [FILE]  (ein geteilter Ergebnistext; ohne FILE von der Standardeingabe)",
    "Prüft geteilte Ergebnistexte: ob jeder echt ist und was darin steht.",
    "  FILE         eine Datei mit einem oder mehreren Ergebnistexten, auch aus einer Mail\n"
    "               kopiert; ohne FILE wird die Standardeingabe gelesen (höchstens 4 MiB)\n"
    "  --csv        eine Tabelle statt des Berichts: eine Kopfzeile, dann eine Zeile je Ergebnis\n"
    "               mit Nr;Urteil;Grund;Hinweis;Benutzer;Name;Code;Optionen;Zeitlimit (s);Start;\n"
    "               Ende;Richtig;Gesamt;Prozent;Nachgeprüft;Punkte, durch Semikolon getrennt (wie es eine\n"
    "               deutsche Tabellenkalkulation erwartet), Text mit ; oder \" in Anführungszeichen\n"
    "  --code CODE  nur Prüfungen mit diesem Code gelten als echt, mehrmals für mehrere Prüfungen:\n"
    "               einen Code kann jeder erstellen, nur die Lehrkraft weiß, welchen sie ausgab\n"
    "  --           beendet die Optionen: das Argument danach ist der Dateiname\n"
    "  --help       zeigt diese Hilfe\n"
    "Bei einer Prüfung mit Code erzeugt verify die Aufgaben aus Code und Name neu, bewertet jede\n"
    "Antwort wie der Trainer und meldet die nachgezählten richtigen Antworten. Nicht echt ist ein\n"
    "Ergebnis, dessen angegebene Punktzahl davon abweicht, dessen Antworten nicht zum Code passen\n"
    "oder das an einem anderen Tag begonnen wurde, als der Code erlaubt. Derselbe Name zweimal in\n"
    "derselben Prüfung wird angemerkt.\n"
    "Nicht lesbar ist ein Ergebnis, dessen Prüfsumme nicht passt, wenn sich sein Text nicht\n"
    "sicher lesen ließ (ein unbekannter Zeichensatz der Mail, Bytes, die in ihrem Zeichensatz\n"
    "kein Text sind): ob es verändert wurde, lässt sich dann nicht sagen.\n"
    "Exit-Status: 0 alle Ergebnisse echt; 1 ein Ergebnis nicht echt (Prüfsumme, Inhalt oder\n"
    "nicht die erwartete Prüfung), auch neben nicht lesbaren; 2 kein Ergebnistext, ein Ergebnis\n"
    "nicht lesbar, die Datei nicht lesbar oder zu groß; ein ungültiger Code bei --code wird auf\n"
    "stderr erklärt, ebenfalls 2.\n",
    runVerify};
const RegisterCommand registration(verifyCommand);

// A class's results are a few kilobytes; more than this is no result text,
// and the check never holds more of it.
constexpr std::size_t Obergrenze = std::size_t{4} * 1024 * 1024;

// Gelesen means that the end of the input was reached within the limit; with the other two the
// content is incomplete and must not be checked.
enum class Lesen { Gelesen, Fehler, ZuGross };

// Reads at most Obergrenze + 1 bytes, enough to tell a text that is too large.
Lesen leseBegrenzt(std::FILE* datei, std::string& inhalt)
{
    char puffer[1 << 16];
    // At exactly Obergrenze bytes the loop runs once more and asks for a single byte. If none
    // comes, the text just fits; if one comes, the size passes the limit and the loop ends with
    // ZuGross.
    while (inhalt.size() <= Obergrenze) {
        const std::size_t gelesen =
            std::fread(puffer, 1, std::min(sizeof puffer, Obergrenze + 1 - inhalt.size()), datei);
        inhalt.append(puffer, gelesen);
        // fread returns 0 both at the end and on an error, and ferror tells them apart. A short
        // read before that is still appended, and the next round meets the cause.
        if (gelesen == 0)
            return std::ferror(datei) ? Lesen::Fehler : Lesen::Gelesen;
    }
    return Lesen::ZuGross;
}

// The toggles of the options page, in the order of the result text.
const std::pair<char, const char*> OptionsBuchstaben[] = {
    {'W', "Prozentwert bestimmen"},    {'G', "Grundwert bestimmen"},     {'P', "Prozentsatz bestimmen"},
    {'L', "Prozentsätze unter 100 %"}, {'H', "Prozentsätze über 100 %"}, {'U', "prozentuale Änderungen"},
};

void zeigeOptionen(const std::string& optionen)
{
    // The letters are printed as they came, so one that the table does not know still shows up
    // here, just without an explanation below.
    std::cout << "  Optionen: " << (optionen.empty() ? std::string("keine") : optionen) << "\n";
    for (const auto& [buchstabe, bedeutung] : OptionsBuchstaben)
        if (optionen.find(buchstabe) != std::string::npos)
            std::cout << "    " << buchstabe << ": " << bedeutung << "\n";
    // The trainer's kind table treats neither arrow like the one down.
    if (!optionen.empty() && optionen.find('L') == std::string::npos && optionen.find('H') == std::string::npos)
        std::cout << "    (ohne L und H: Prozentsätze unter 100 %)\n";
}

std::string zeitpunkt(const std::optional<TWandzeit>& t, const std::string& roh)
{
    // Without a parsed time the text from the result stands in, so that the reader still sees what
    // was given.
    return t ? DeutscherZeitpunkt(*t) : roh;
}

// The field without its last sign ("30s", "80%").
std::string ohneEinheit(const std::string& feld) { return feld.substr(0, feld.empty() ? 0 : feld.size() - 1); }

// A pupil's text for the terminal, so that no answer can steer it.
std::string sichtbar(const std::string& utf8) { return SichtbarerText(utf8); }

// Called for results with a code. Name and exam can each be missing although the code field is
// filled, and both then get a substitute text.
void zeigePruefung(const TGeprueftesErgebnis& e)
{
    std::cout << "  Name: " << (e.name ? sichtbar(*e.name) : std::string("(nicht lesbar)")) << "\n";
    std::cout << "  Prüfung: " << SichtbarerText(e.code) << " ("
              << (e.pruefung ? PruefungBeschreibung(*e.pruefung) : std::string("kein gültiger Code")) << ")\n";
}

void zeigeAntworten(const TGeprueftesErgebnis& e)
{
    // Without rechecked answers there is nothing to count, so the whole section is left out rather
    // than showing "0 von 0".
    if (e.antworten.empty())
        return;
    const std::string von = GanzzahlText(static_cast<long long>(e.antworten.size()));
    std::cout << "  Nachgeprüft: " << GanzzahlText(e.nachgeprueftRichtig) << " von " << von << " richtig\n";
    // Points differ from the number of right answers only where the exam rates errors of form, so
    // other exams skip this line. The count is kept in half points, and PunkteText turns it into
    // text.
    if (e.pruefung && e.pruefung->Formfehler != TFormfehlerPunkte::Keiner)
        std::cout << "  Punkte: " << PunkteText(e.nachgeprueftHalbePunkte) << " von " << von << "\n";
    for (std::size_t i = 0; i < e.antworten.size(); ++i) {
        const TNachgepruefteAntwort& a = e.antworten[i];
        // Built for each answer, but printed only in the branch for wrong ones.
        const std::string formfehler =
            a.formfehler ? " (Formfehler: " + std::string(FormfehlerText(*a.formfehler)) + ")" : std::string();
        // The index starts at 0 and the printed number at 1. A wrong answer reads like: 3. „5“:
        // falsch, richtig wäre „6“.
        std::cout << "    " << GanzzahlText(static_cast<long long>(i) + 1) << ". "
                  << (a.antwort.empty() ? std::string("keine Antwort") : "„" + sichtbar(a.antwort) + "“") << ": "
                  << (a.richtig ? std::string("richtig") : "falsch" + formfehler + ", richtig wäre „" + a.loesung + "“")
                  << "\n";
    }
}

// Prints the fields in a fixed order. Duplicates and texts that are no result do not get here,
// because zeige returns earlier for them.
void zeigeFelder(const TGeprueftesErgebnis& e)
{
    std::cout << "  Benutzer: " << SichtbarerText(e.benutzer) << "\n";
    // A result without a code belongs to no exam, so name and exam are left out.
    if (!e.code.empty())
        zeigePruefung(e);
    zeigeOptionen(e.optionen);
    // "no" stands for no limit. Otherwise the unit is cut off and written anew: "30s" becomes "30
    // s pro Aufgabe", and "80%" below becomes "80 %".
    std::cout << "  Zeitlimit: "
              << (e.zeitlimit == "no" ? std::string("nein") : ohneEinheit(e.zeitlimit) + " s pro Aufgabe") << "\n";
    std::cout << "  Start: " << zeitpunkt(e.startZeit, e.start) << "\n";
    std::cout << "  Ende: " << zeitpunkt(e.endZeit, e.ende) << "\n";
    std::cout << "  Richtig: " << e.richtig << "\n";
    std::cout << "  Gesamt: " << e.gesamt << "\n";
    std::cout << "  Prozent: " << ohneEinheit(e.prozent) << " %\n";
    zeigeAntworten(e);
}

// The status a verdict asks for: a text that could not be read accuses no one.
int statusVon(const TGeprueftesErgebnis& e)
{
    switch (e.urteil) {
    case TGeprueftesErgebnis::Echt:
        return 0;
    case TGeprueftesErgebnis::KeinErgebnis:
    case TGeprueftesErgebnis::Unlesbar:
        return 2;
    // These three leave the switch for the 1 at the end, as would a verdict that has no case here.
    case TGeprueftesErgebnis::Veraendert:
    case TGeprueftesErgebnis::Unmoeglich:
    case TGeprueftesErgebnis::AnderePruefung:
        break;
    }
    return 1;
}

// Prints one verdict and returns the status it asks for.
int zeige(int nummer, const TGeprueftesErgebnis& e)
{
    std::cout << "Ergebnis " << GanzzahlText(nummer) << ": ";
    // A repeated text gets just a pointer to its first occurrence, without its fields. Its status
    // still follows its own verdict, so a duplicate of a changed text counts as 1.
    if (e.doppeltVon > 0) {
        std::cout << "doppelt: derselbe Ergebnistext wie Ergebnis " << GanzzahlText(e.doppeltVon) << "\n";
        return statusVon(e);
    }
    switch (e.urteil) {
    case TGeprueftesErgebnis::Echt:
        // A checksum shows that the text is as the program wrote it, not that
        // a pupil sat the exam: only the desk's live collection shows that.
        std::cout << (e.code.empty() ? "eingefügt: Prüfsumme stimmt\n"
                                     : "eingefügt: Prüfsumme stimmt, die Antworten sind nachgeprüft\n");
        break;
    case TGeprueftesErgebnis::Veraendert:
        std::cout << "NICHT echt: die Prüfsumme passt nicht zum Text, er wurde verändert\n";
        break;
    case TGeprueftesErgebnis::Unmoeglich:
        std::cout << "NICHT echt: die Prüfsumme stimmt, aber so einen Inhalt schreibt das Programm nicht: " << e.grund
                  << "\n";
        break;
    // Returns at once, since the notes and fields below would have nothing to show.
    case TGeprueftesErgebnis::KeinErgebnis:
        std::cout << "kein Ergebnistext: " << e.grund << "\n";
        return statusVon(e);
    case TGeprueftesErgebnis::AnderePruefung:
        std::cout << "NICHT echt: nicht die erwartete Prüfung: " << e.grund << "\n";
        break;
    case TGeprueftesErgebnis::Unlesbar:
        std::cout << "nicht lesbar: " << e.grund << "\n";
        break;
    }
    // The notes below do not influence the status; they add hints to a verdict that is already
    // settled.
    if (e.pruefungsmodus)
        std::cout << "  Prüfungsmodus: ja (ohne Code: die Aufgaben lassen sich nicht nachprüfen)\n";
    if (!e.nichtPlausibel.empty())
        std::cout << "  Achtung: nicht plausibel: " << e.nichtPlausibel << "\n";
    if (e.nameDoppeltVon > 0)
        std::cout << "  Achtung: derselbe Name wie in Ergebnis " << GanzzahlText(e.nameDoppeltVon)
                  << " zu derselben Prüfung\n";
    zeigeFelder(e);
    return statusVon(e);
}

// One field of a CSV line: quoted where it holds the separator, a quote or a
// line end; a leading = + - @ gets an apostrophe, so that a spreadsheet
// never runs a pupil's text as a formula.
std::string csvFeld(const std::string& wert)
{
    std::string s = wert;
    // Done before the quoting, so that the apostrophe ends up inside the quotes: =1;2 becomes
    // "'=1;2". Only the first sign matters, and a plain -5 gets the apostrophe too.
    if (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@'))
        s.insert(0, 1, '\'');
    // Most fields hold none of these signs and go out unquoted.
    if (s.find_first_of(";\"\r\n") == std::string::npos)
        return s;
    std::string q = "\"";
    for (const char c : s) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + "\"";
}

// "2024-03-07 09:05:02", as spreadsheets read a moment.
std::string csvZeitpunkt(const std::optional<TWandzeit>& t, const std::string& roh)
{
    // Falls back to the text from the result, as the report does; csvFeld still quotes it if
    // needed.
    if (!t)
        return roh;
    std::string s = IsoZeitpunkt(*t);
    std::replace(s.begin(), s.end(), '@', ' ');
    return s;
}

// The 16 names must keep the order of the array in zeigeCsv, since nothing else ties a heading to
// its value.
void zeigeCsvKopf()
{
    std::cout << "Nr;Urteil;Grund;Hinweis;Benutzer;Name;Code;Optionen;Zeitlimit (s);Start;Ende;Richtig;Gesamt;"
                 "Prozent;Nachgeprüft;Punkte\n";
}

// Prints one verdict as a CSV line and returns the status it asks for.
int zeigeCsv(int nummer, const TGeprueftesErgebnis& e)
{
    std::string urteil, grund;
    // The verdict goes into one column and its reason into the next. A changed text gets its
    // reason written here, and a wrong exam gets a prefix, so that the column can be read alone.
    switch (e.urteil) {
    case TGeprueftesErgebnis::Echt:
        urteil = "eingefügt: Prüfsumme";
        break;
    case TGeprueftesErgebnis::Veraendert:
        urteil = "nicht echt";
        grund = "Die Prüfsumme passt nicht zum Text, er wurde verändert.";
        break;
    case TGeprueftesErgebnis::Unmoeglich:
        urteil = "nicht echt";
        grund = e.grund;
        break;
    case TGeprueftesErgebnis::KeinErgebnis:
        urteil = "kein Ergebnistext";
        grund = e.grund;
        break;
    case TGeprueftesErgebnis::AnderePruefung:
        urteil = "nicht echt";
        grund = "Nicht die erwartete Prüfung: " + e.grund;
        break;
    case TGeprueftesErgebnis::Unlesbar:
        urteil = "nicht lesbar";
        grund = e.grund;
        break;
    }
    std::string hinweis;
    // A repeated text comes before a repeated name, because the same text brings the same name
    // with it.
    if (e.doppeltVon > 0)
        hinweis = "derselbe Ergebnistext wie Ergebnis " + GanzzahlText(e.doppeltVon);
    else if (e.nameDoppeltVon > 0)
        hinweis = "derselbe Name wie in Ergebnis " + GanzzahlText(e.nameDoppeltVon);
    // May follow one of the notes above, joined by a comma: "derselbe Name wie in Ergebnis 2,
    // nicht plausibel: ...".
    if (!e.nichtPlausibel.empty())
        hinweis += (hinweis.empty() ? "" : ", ") + ("nicht plausibel: " + e.nichtPlausibel);
    // For a text that is no result, time limit, moments and percentage stay empty. The line still
    // has all its columns, so the table keeps its shape.
    const bool gelesen = e.urteil != TGeprueftesErgebnis::KeinErgebnis;
    // Unlike the report, a duplicate gets its full set of fields here. A negative count leaves its
    // cell empty, while 0 is printed: "none right" and "not rechecked" stay distinct.
    const std::string felder[] = {
        GanzzahlText(nummer),
        urteil,
        grund,
        hinweis,
        SichtbarerText(e.benutzer),
        e.name ? SichtbarerText(*e.name) : std::string(),
        SichtbarerText(e.code),
        e.optionen,
        !gelesen || e.zeitlimit == "no" ? std::string() : ohneEinheit(e.zeitlimit),
        gelesen ? csvZeitpunkt(e.startZeit, e.start) : std::string(),
        gelesen ? csvZeitpunkt(e.endZeit, e.ende) : std::string(),
        e.richtig,
        e.gesamt,
        gelesen ? ohneEinheit(e.prozent) : std::string(),
        e.nachgeprueftRichtig >= 0 ? GanzzahlText(e.nachgeprueftRichtig) : std::string(),
        e.nachgeprueftHalbePunkte >= 0 ? PunkteText(e.nachgeprueftHalbePunkte) : std::string(),
    };
    // The separator goes before every field but the first, so the line has no trailing semicolon.
    for (std::size_t i = 0; i < std::size(felder); ++i)
        std::cout << (i > 0 ? ";" : "") << csvFeld(felder[i]);
    std::cout << "\n";
    return statusVon(e);
}

int runVerify(const Args& args)
{
    std::optional<std::string> name;
    bool csv = false;
    std::vector<TPruefungscode> erwartet;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A second "--" no longer matches here and is taken as the file name.
        if (a == "--" && !optionenZuEnde) {
            optionenZuEnde = true;
        } else if (a == "--csv" && !optionenZuEnde) {
            // Affects the output alone; the check and the exit status are the same in both
            // formats.
            csv = true;
        } else if (a == "--code" && !optionenZuEnde && i + 1 < args.size()) {
            // An invalid code ends the run before any input is read. A "--code" in last place
            // fails this condition and falls through to the usage error.
            const TCodeLesung l = LiesPruefungscode(args[++i]);
            if (!l.Code) {
                std::cerr << "quotaro-cli verify: --code " << args[i] << ": " << l.Fehler << "\n";
                return 2;
            }
            // The option may be repeated, and the codes are collected for one call of the check.
            erwartet.push_back(*l.Code);
        } else if ((a.starts_with("-") && !optionenZuEnde) || name)
            return usageError(verifyCommand);
        else
            name = a;
    }
    // Closes the file on each way out of the function. Standard input is never put into this
    // pointer and so is not closed; an empty pointer does not call fclose.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(nullptr, std::fclose);
    if (name) {
        // Binary mode keeps the bytes as they are, as DateiText works on the raw content.
        datei.reset(std::fopen(name->c_str(), "rb"));
        if (!datei) {
            std::cerr << "quotaro-cli verify: Die Datei kann nicht gelesen werden: " << *name << "\n";
            return 2;
        }
    }
    std::string inhalt;
    // Each failure ends the run with 2 before anything is written to stdout, so a partly read
    // input yields neither a table heading nor a verdict.
    switch (leseBegrenzt(datei ? datei.get() : stdin, inhalt)) {
    case Lesen::Gelesen:
        break;
    case Lesen::Fehler:
        std::cerr << "quotaro-cli verify: "
                  << (name ? "Die Datei kann nicht gelesen werden: " + *name : "Die Eingabe kann nicht gelesen werden.")
                  << "\n";
        return 2;
    case Lesen::ZuGross:
        std::cerr << "quotaro-cli verify: Die Eingabe ist größer als 4 MiB und wird nicht geprüft; die "
                     "Ergebnistexte einer ganzen Klasse sind nur wenige Kilobyte groß.\n";
        return 2;
    }
    int status = 0;
    int nummer = 0;
    if (csv)
        zeigeCsvKopf();
    // The callback holds references to the counter and the status, which is why both are declared
    // before the call and read after it.
    PruefeErgebnisTexte(
        DateiText(inhalt, LiesZeichensatzDesSystems), ZurueckgestellteUhren,
        [&](const TGeprueftesErgebnis& e) {
            // Raised before printing, so the first result is number 1.
            ++nummer;
            // A result that is not genuine outweighs one that cannot be read:
            // a script that asks for 1 must not miss it.
            const int s = csv ? zeigeCsv(nummer, e) : zeige(nummer, e);
            // Once 1, the status stays 1. The statuses 0, 2, 1, 2 give 0, 2, 1, 1, where a plain
            // maximum would end at 2.
            status = status == 1 || s == 1 ? 1 : std::max(status, s);
        },
        erwartet);
    return status;
}

} // namespace
} // namespace quotaro::cli
