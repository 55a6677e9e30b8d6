#include "Commands.h"
#include "ErgebnisPruefung.h"
#include "Zahltext.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace quotaro::cli {
namespace {

int runVerify(const Args& args);

const Command verifyCommand{"verify", "verify [FILE]  (ein geteilter Ergebnistext; ohne FILE von der Standardeingabe)",
                            "Prüft geteilte Ergebnistexte: ob jeder echt ist und was darin steht.",
                            "  FILE    eine Datei mit einem oder mehreren Ergebnistexten, auch aus einer Mail\n"
                            "          kopiert; ohne FILE wird die Standardeingabe gelesen (höchstens 4 MiB)\n"
                            "  --      beendet die Optionen: das Argument danach ist der Dateiname\n"
                            "  --help  zeigt diese Hilfe\n"
                            "Exit-Status: 0 alle Ergebnisse echt; 1 ein Ergebnis nicht echt (Prüfsumme oder\n"
                            "Inhalt); 2 kein Ergebnistext, nicht lesbar oder zu groß.\n",
                            runVerify};
const RegisterCommand registration(verifyCommand);

// A class's results are a few kilobytes; more than this is no result text,
// and the check never holds more of it.
constexpr std::size_t Obergrenze = 4 * 1024 * 1024;

enum class Lesen { Gelesen, Fehler, ZuGross };

// Reads at most Obergrenze + 1 bytes, enough to tell a text that is too large.
Lesen leseBegrenzt(std::FILE* datei, std::string& inhalt)
{
    char puffer[1 << 16];
    while (inhalt.size() <= Obergrenze) {
        const std::size_t gelesen =
            std::fread(puffer, 1, std::min(sizeof puffer, Obergrenze + 1 - inhalt.size()), datei);
        inhalt.append(puffer, gelesen);
        if (gelesen == 0)
            return std::ferror(datei) ? Lesen::Fehler : Lesen::Gelesen;
    }
    return Lesen::ZuGross;
}

// The toggles of the options page, in the order of the result text.
const std::pair<char16_t, const char*> OptionsBuchstaben[] = {
    {u'W', "Prozentwert bestimmen"},    {u'G', "Grundwert bestimmen"},     {u'P', "Prozentsatz bestimmen"},
    {u'L', "Prozentsätze unter 100 %"}, {u'H', "Prozentsätze über 100 %"}, {u'U', "prozentuale Änderungen"},
};

void zeigeOptionen(const QString& optionen)
{
    std::cout << "  Optionen: " << (optionen.isEmpty() ? std::string("keine") : optionen.toStdString()) << "\n";
    for (const auto& [buchstabe, bedeutung] : OptionsBuchstaben)
        if (optionen.contains(QChar(buchstabe)))
            std::cout << "    " << static_cast<char>(buchstabe) << ": " << bedeutung << "\n";
    // The trainer's kind table treats neither arrow like the one down.
    if (!optionen.isEmpty() && !optionen.contains(u'L') && !optionen.contains(u'H'))
        std::cout << "    (ohne L und H: Prozentsätze unter 100 %)\n";
}

std::string zeitpunkt(const QDateTime& t, const QString& roh)
{
    return (t.isValid() ? DeutscherZeitpunkt(t) : roh).toStdString();
}

void zeigeFelder(const TGeprueftesErgebnis& e)
{
    std::cout << "  Benutzer: " << e.benutzer.toStdString() << "\n";
    zeigeOptionen(e.optionen);
    std::cout << "  Zeitlimit: "
              << (e.zeitlimit == QStringLiteral("no") ? std::string("nein")
                                                      : e.zeitlimit.chopped(1).toStdString() + " s pro Aufgabe")
              << "\n";
    std::cout << "  Start: " << zeitpunkt(e.startZeit, e.start) << "\n";
    std::cout << "  Ende: " << zeitpunkt(e.endZeit, e.ende) << "\n";
    std::cout << "  Richtig: " << e.richtig.toStdString() << "\n";
    std::cout << "  Gesamt: " << e.gesamt.toStdString() << "\n";
    std::cout << "  Prozent: " << e.prozent.chopped(1).toStdString() << " %\n";
}

// Prints one verdict and returns the status it asks for.
int zeige(int nummer, const TGeprueftesErgebnis& e)
{
    std::cout << "Ergebnis " << GanzzahlText(nummer) << ": ";
    const int status = e.urteil == TGeprueftesErgebnis::Echt           ? 0
                       : e.urteil == TGeprueftesErgebnis::KeinErgebnis ? 2
                                                                       : 1;
    if (e.doppeltVon > 0) {
        std::cout << "doppelt: derselbe Ergebnistext wie Ergebnis " << GanzzahlText(e.doppeltVon) << "\n";
        return status;
    }
    switch (e.urteil) {
    case TGeprueftesErgebnis::Echt:
        std::cout << "echt (die Prüfsumme stimmt)\n";
        break;
    case TGeprueftesErgebnis::Veraendert:
        std::cout << "NICHT echt: die Prüfsumme passt nicht zum Text, er wurde verändert\n";
        break;
    case TGeprueftesErgebnis::Unmoeglich:
        std::cout << "NICHT echt: die Prüfsumme stimmt, aber so einen Inhalt schreibt das Programm nicht: "
                  << e.grund.toStdString() << "\n";
        break;
    case TGeprueftesErgebnis::KeinErgebnis:
        std::cout << "kein Ergebnistext: " << e.grund.toStdString() << "\n";
        return status;
    }
    zeigeFelder(e);
    return status;
}

int runVerify(const Args& args)
{
    std::optional<std::string> name;
    bool optionenZuEnde = false;
    for (const std::string& a : args) {
        if (a == "--" && !optionenZuEnde)
            optionenZuEnde = true;
        else if ((a.starts_with("-") && !optionenZuEnde) || name)
            return usageError(verifyCommand);
        else
            name = a;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(nullptr, std::fclose);
    if (name) {
        datei.reset(std::fopen(name->c_str(), "rb"));
        if (!datei) {
            std::cerr << "quotaro-cli verify: Die Datei kann nicht gelesen werden: " << *name << "\n";
            return 2;
        }
    }
    std::string inhalt;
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
    PruefeErgebnisTexte(QString::fromUtf8(inhalt.data(), static_cast<qsizetype>(inhalt.size())),
                        [&](const TGeprueftesErgebnis& e) { status = std::max(status, zeige(++nummer, e)); });
    return status;
}

} // namespace
} // namespace quotaro::cli
