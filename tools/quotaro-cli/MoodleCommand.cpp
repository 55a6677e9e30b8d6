/*
 * Writes the exercises of an exam code to a file as Moodle XML. runMoodle parses the arguments,
 * decodes the code, reads the optional class list through liesNamen and gathers everything in a
 * TMoodleAuftrag. MoodleAuftragFehler has to accept that before MoodleXml renders it and
 * SchreibeDatei writes it. A step that fails ends the command with a sentence on std::cerr and
 * status 2, and since writing comes last, bad input leaves the target file untouched.
 */
#include "Commands.h"
#include "arbeitsblatt/Klassensatz.h"
#include "moodle/MoodleXml.h"
#include "platform/Datei.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace quotaro::cli {
namespace {

int runMoodle(const Args& args);

const Command moodleCommand{
    "exam moodle", "exam moodle CODE [--names FILE] [--title TEXT] -o FILE.xml",
    "Schreibt die Aufgaben einer Prüfung als Moodle-XML für die Fragensammlung.",
    "Jede Aufgabe wird eine Frage vom Typ Numerisch: der Aufgabentext als Klartext, die Lösung\n"
    "mit einer Toleranz (die getippte Zahl; eine Periode zählt ab zwei Nachkommastellen) und\n"
    "der Einheit, jeder typische Fehler als falsche Antwort mit dem Satz des Trainers als\n"
    "Rückmeldung. Aufgabe n steht in der Kategorie Quotaro/TITEL/Aufgabe n, mit einer Frage\n"
    "je Name, wenn jeder Name eigene Aufgaben bekommt; ein Test zieht dann je Platz eine\n"
    "zufällige Frage der Kategorie.\n"
    "  CODE          der Prüfungscode; Kleinbuchstaben, O für 0 und I oder L für 1 gelten auch\n"
    "  --names FILE  die Namen der Klasse, einer je Zeile (UTF-8; leere Zeilen zählen nicht);\n"
    "                nötig, wenn jeder Name eigene Aufgaben bekommt\n"
    "  --title TEXT  der Name der Kategorie unter Quotaro (ohne: der Code)\n"
    "  -o FILE.xml   die Datei, die geschrieben wird; sie wird erst ersetzt, wenn sie\n"
    "                vollständig geschrieben ist\n"
    "  --            beendet die Optionen (exam moodle -o a.xml -- CODE)\n"
    "  --help        zeigt diese Hilfe\n"
    "Ein ungültiger Code, eine unlesbare Namensdatei, ein Name, der in keiner Prüfung stehen\n"
    "kann (mit seiner Zeile), oder eine Datei, die sich nicht schreiben lässt, wird auf stderr\n"
    "erklärt, Exit-Status 2.\n",
    runMoodle};
const RegisterCommand registration(moodleCommand);

// A class list is a few kilobytes.
constexpr std::size_t NamenObergrenze = std::size_t{1024} * 1024;

int fehler(const std::string& text)
{
    std::cerr << "quotaro-cli exam moodle: " << text << "\n";
    return 2;
}

// Why a file cannot be read, as one German sentence.
std::string lesefehler(int nummer)
{
    switch (nummer) {
    case ENOENT:
        return "Die Datei gibt es nicht.";
    case EACCES:
    case EPERM:
        return "Sie darf nicht gelesen werden.";
    case EISDIR:
        return "Das ist ein Ordner.";
    default:
        return "Das System meldet den Fehler " + GanzzahlText(nummer) + ".";
    }
}

// unique_ptr calls this only for a pointer that is not null, so a failed fopen does not lead to
// fclose.
struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The file's content, or why it cannot be read.
std::optional<std::string> liesNamen(const std::string& pfad, std::string& grund)
{
    // Owning the handle here closes the file on each of the returns below. Binary mode keeps the
    // bytes as they are, line ends included.
    const std::unique_ptr<std::FILE, DateiZu> datei(std::fopen(pfad.c_str(), "rb"));
    if (!datei) {
        // errno is read right after the failed call, before another library call can change it.
        grund = lesefehler(errno);
        return std::nullopt;
    }
    std::string inhalt;
    char puffer[65536];
    // fread returns 0 both at the end of the file and on an error, which is why ferror is asked
    // after the loop. Testing the size after each block keeps the text below 1 MiB plus one block
    // of 64 KiB, however large the file is.
    while (const std::size_t n = std::fread(puffer, 1, sizeof puffer, datei.get())) {
        inhalt.append(puffer, n);
        if (inhalt.size() > NamenObergrenze) {
            grund = "Sie ist größer als 1 MiB; eine Namensliste ist nur wenige Kilobyte groß.";
            return std::nullopt;
        }
    }
    if (std::ferror(datei.get())) {
        // Some systems let a folder be opened and report it only on reading; that case arrives
        // here.
        grund = lesefehler(errno);
        return std::nullopt;
    }
    return inhalt;
}

int runMoodle(const Args& args)
{
    std::optional<std::string> codeText, namen, titel, ziel;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // False after "--", so from there on "--names" or "-o" is taken as the code and not as an
        // option.
        const bool hatWert = !optionenZuEnde && i + 1 < args.size();
        if (a == "--" && !optionenZuEnde)
            optionenZuEnde = true;
        else if (a == "--names" && hatWert && !namen)
            namen = args[++i];
        else if (a == "--title" && hatWert && !titel)
            titel = args[++i];
        else if (a == "-o" && hatWert && !ziel)
            ziel = args[++i];
        else if ((a.starts_with("-") && !optionenZuEnde) || codeText)
            return usageError(moodleCommand);
        else
            codeText = a;
    }
    // An empty -o value is refused like a missing one, because it names no file.
    if (!codeText || !ziel || ziel->empty())
        return usageError(moodleCommand);
    const TCodeLesung lesung = LiesPruefungscode(*codeText);
    if (!lesung.Code)
        return fehler(lesung.Fehler);
    // An empty title stands for --title not given.
    TMoodleAuftrag auftrag{*lesung.Code, {}, titel.value_or("")};
    if (namen) {
        std::string grund;
        const auto inhalt = liesNamen(*namen, grund);
        if (!inhalt)
            return fehler("Die Namensdatei „" + *namen + "“ kann nicht gelesen werden. " + grund);
        // Problems in the list are joined into one message with "; " between them, so the user can
        // mend several lines at once.
        const TKlassenliste liste = Klassenliste(QString::fromStdString(*inhalt));
        if (!liste.Fehler.isEmpty())
            return fehler("Namensdatei „" + *namen + "“, " + liste.Fehler.join(QStringLiteral("; ")).toStdString());
        // The names go through BereinigterName before they are stored, so the checks and the XML
        // work with the cleaned form.
        for (const QString& n : liste.Namen)
            auftrag.Namen.push_back(BereinigterName(n.toStdString()));
    }
    // Without variants one set of exercises serves the whole class, and the list may be missing.
    // This test comes after the file is read, so a list without a single name is caught as well.
    if (auftrag.Code.Varianten && auftrag.Namen.empty())
        return fehler("Dieser Code gibt jedem Namen eigene Aufgaben; bitte die Namen der Klasse mit --names "
                      "angeben.");
    // Sees the whole order, with code, names and title together, and runs before rendering. An
    // empty text means no objection.
    if (const std::string grund = MoodleAuftragFehler(auftrag); !grund.empty())
        return fehler(grund);
    const std::string xml = MoodleXml(auftrag);
    // The view only points to the bytes of xml, so xml must live until the call returns. An empty
    // QString means success, and then nothing is printed.
    const QString grund = SchreibeDatei(QString::fromStdString(*ziel), QByteArrayView(xml.data(), xml.size()));
    if (!grund.isEmpty())
        return fehler(grund.toStdString());
    return 0;
}

} // namespace
} // namespace quotaro::cli
