#include "Commands.h"
#include "Json.h"
#include "platform/Zeitwandel.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"

#include <QDate>
#include <QRandomGenerator>

#include <iostream>
#include <optional>
#include <string>

namespace quotaro::cli {
namespace {

int runExam(const Args& args);

const Command examCommand{
    "exam",
    "exam new --kinds LETTERS --count N [--time SECONDS|no] [--variants] [--day YYYY-MM-DD] | exam key CODE "
    "[--name NAME]",
    "Erstellt Prüfungscodes und zeigt die Aufgaben und Lösungen einer Prüfung.",
    "exam new: gibt einen neuen Prüfungscode aus (16 Zeichen in vier Gruppen, etwa EBS5-CB8E-B4KN-NBT2).\n"
    "  --kinds LETTERS  die Aufgabenarten als Buchstaben der Optionsseite, mindestens einer von W, G, P:\n"
    "                   W Prozentwert, G Grundwert, P Prozentsatz bestimmen; L Prozentsätze unter 100 %,\n"
    "                   H über 100 %, U prozentuale Änderungen (etwa WGL)\n"
    "  --count N        so viele Aufgaben, 1 bis 50\n"
    "  --time SECONDS   die Zeit pro Aufgabe, 10 bis 300 Sekunden; no: ohne Zeitlimit (so ohne --time)\n"
    "  --variants       jeder Name bekommt eigene Aufgaben (ohne: alle dieselben)\n"
    "  --day YYYY-MM-DD der einzige Tag, an dem die Prüfung begonnen werden kann (ohne: heute)\n"
    "exam key: die Aufgaben des Codes der Reihe nach, eine JSON-Zeile je Aufgabe: n (die Nummer),\n"
    "  problem (die Aufgabe als Formel), answer (number, unit, tex: die Lösung) und typed (eine\n"
    "  Eingabe, die der Trainer als richtig bewertet, etwa \"12,5 kg\" oder \"33 1/3 %\").\n"
    "  CODE             der Prüfungscode; Kleinbuchstaben, O für 0 und I oder L für 1 gelten auch\n"
    "  --name NAME      der Name, den der Schüler eingibt; nötig, wenn jeder Name eigene Aufgaben bekommt\n"
    "  --               beendet die Optionen (exam key -- CODE)\n"
    "  --help           zeigt diese Hilfe\n"
    "exam moodle: die Aufgaben als Moodle-XML; siehe quotaro-cli exam moodle --help.\n"
    "Ein ungültiger Wert oder Code wird auf stderr erklärt, Exit-Status 2.\n",
    runExam};
const RegisterCommand registration(examCommand);

int fehler(const char* unterbefehl, const QString& text)
{
    std::cerr << "quotaro-cli exam " << unterbefehl << ": " << text.toStdString() << "\n";
    return 2;
}

int runNew(const Args& args)
{
    std::optional<std::string> arten, anzahl;
    std::string zeit = "no";
    bool varianten = false;
    std::optional<std::string> tag;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hatWert = i + 1 < args.size();
        if (a == "--" && i + 1 == args.size())
            break;
        if (a == "--variants")
            varianten = true;
        else if (a == "--kinds" && hatWert && !arten)
            arten = args[++i];
        else if (a == "--count" && hatWert && !anzahl)
            anzahl = args[++i];
        else if (a == "--time" && hatWert)
            zeit = args[++i];
        else if (a == "--day" && hatWert && !tag)
            tag = args[++i];
        else
            return usageError(examCommand);
    }
    if (!arten || !anzahl)
        return usageError(examCommand);

    TPruefungscode code;
    code.Varianten = varianten;
    const auto optionen = OptionenAusBuchstaben(*arten);
    if (!optionen)
        return fehler("new", QStringLiteral("--kinds nimmt die Buchstaben W, G, P, L, H und U, jeden höchstens "
                                            "einmal, nicht „%1“.")
                                 .arg(QString::fromStdString(*arten)));
    code.Optionen = *optionen;
    const auto n = LeseGanzzahl(*anzahl);
    if (!n || *n < PruefungMinAufgaben || *n > PruefungMaxAufgaben)
        return fehler("new", QStringLiteral("--count braucht eine ganze Zahl von %1 bis %2, nicht „%3“.")
                                 .arg(PruefungMinAufgaben)
                                 .arg(PruefungMaxAufgaben)
                                 .arg(QString::fromStdString(*anzahl)));
    code.Anzahl = static_cast<int>(*n);
    if (zeit != "no") {
        const auto s = LeseGanzzahl(zeit);
        if (!s || *s < PruefungMinSekunden || *s > PruefungMaxSekunden)
            return fehler("new", QStringLiteral("--time braucht eine ganze Zahl von %1 bis %2 Sekunden oder no, "
                                                "nicht „%3“.")
                                     .arg(PruefungMinSekunden)
                                     .arg(PruefungMaxSekunden)
                                     .arg(QString::fromStdString(zeit)));
        code.Sekunden = static_cast<int>(*s);
    }
    const QDate tagAngabe =
        tag ? QDate::fromString(QString::fromStdString(*tag), QStringLiteral("yyyy-MM-dd")) : QDate::currentDate();
    if (!tagAngabe.isValid())
        return fehler("new", QStringLiteral("--day braucht einen Tag in der Form JJJJ-MM-TT, etwa 2024-03-07, nicht "
                                            "„%1“.")
                                 .arg(QString::fromStdString(*tag)));
    code.Tag = AlsTag(tagAngabe);
    // The seed comes from the system, so that no two codes are alike by design.
    code.Saat = QRandomGenerator::system()->generate64() >> (64 - PruefungSaatBits);
    const std::string grund = PruefungscodeFehler(code);
    if (!grund.empty())
        return fehler("new", QString::fromStdString(grund));
    std::cout << PruefungscodeText(code) << "\n";
    return 0;
}

int runKey(const Args& args)
{
    std::optional<std::string> codeText, name;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--" && !optionenZuEnde)
            optionenZuEnde = true;
        else if (a == "--name" && !optionenZuEnde && i + 1 < args.size() && !name)
            name = args[++i];
        else if ((a.starts_with("-") && !optionenZuEnde) || codeText)
            return usageError(examCommand);
        else
            codeText = a;
    }
    if (!codeText)
        return usageError(examCommand);
    const TCodeLesung lesung = LiesPruefungscode(*codeText);
    if (!lesung.Code)
        return fehler("key", QString::fromStdString(lesung.Fehler));
    const TPruefungscode& code = *lesung.Code;
    if (code.Varianten && !name)
        return fehler("key", QStringLiteral("Dieser Code gibt jedem Namen eigene Aufgaben; bitte den Namen mit "
                                            "--name angeben."));
    const std::string pruefling = name ? *name : std::string();
    if (name && !NamensFehler(pruefling).empty())
        return fehler("key", QString::fromStdString(NamensFehler(pruefling)));
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(code, pruefling);
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const TAufgabeProzent& a = aufgaben[i];
        std::cout << "{\"n\":" << GanzzahlText(static_cast<long long>(i) + 1)
                  << ",\"problem\":" << jsonString(a.Aufgabenstellung())
                  << ",\"answer\":{\"number\":" << jsonNumber(a.LoesungZahl())
                  << ",\"unit\":" << jsonString(a.LoesungEinheit()) << ",\"tex\":" << jsonString(a.LoesungTex())
                  << "},\"typed\":" << jsonString(GetippteLoesung(a)) << "}\n";
    }
    return 0;
}

int runExam(const Args& args)
{
    if (args.empty())
        return usageError(examCommand);
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "new")
        return runNew(rest);
    if (args[0] == "key")
        return runKey(rest);
    return usageError(examCommand);
}

} // namespace
} // namespace quotaro::cli
