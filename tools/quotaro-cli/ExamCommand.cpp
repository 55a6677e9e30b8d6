/*
 * Makes exam codes and prints the exercises behind them. runExam takes the first argument as the
 * subcommand and hands on the rest. runNew collects the option texts, checks them while filling a
 * TPruefungscode, draws the seed and prints the code; runKey reads such a code back and prints one
 * JSON line per exercise. Results go to std::cout, while fehler writes refusals to std::cerr and
 * yields exit status 2. The order in runNew matters: the rule options set the code's format, and
 * the format decides how wide the seed is.
 */
#include "Commands.h"
#include "Json.h"
#include "platform/Zeitwandel.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"

#include <QDate>
#include <QRandomGenerator>
#include <QTime>

#include <iostream>
#include <optional>
#include <string>

namespace quotaro::cli {
namespace {

// Declared ahead because examCommand holds its address while its body refers to examCommand for
// the usage text.
int runExam(const Args& args);

const Command examCommand{
    "exam",
    "exam new --kinds LETTERS --count N [--time SECONDS|no] [--variants] [--day YYYY-MM-DD] [--feedback "
    "voll|urteil|ende] [--slips 0|halb|1] [--lesson HH:MM-HH:MM] | exam key CODE [--name NAME]",
    "Erstellt Prüfungscodes und zeigt die Aufgaben und Lösungen einer Prüfung.",
    "exam new: gibt einen neuen Prüfungscode aus (16 Zeichen in vier Gruppen, etwa EBS5-CB8E-B4KN-NBT2).\n"
    "  --kinds LETTERS  die Aufgabenarten als Buchstaben der Optionsseite, mindestens einer von W, G, P:\n"
    "                   W Prozentwert, G Grundwert, P Prozentsatz bestimmen; L Prozentsätze unter 100 %,\n"
    "                   H über 100 %, U prozentuale Änderungen (etwa WGL)\n"
    "  --count N        so viele Aufgaben, 1 bis 50\n"
    "  --time SECONDS   die Zeit pro Aufgabe, 10 bis 300 Sekunden; no: ohne Zeitlimit (so ohne --time)\n"
    "  --variants       jeder Name bekommt eigene Aufgaben (ohne: alle dieselben)\n"
    "  --day YYYY-MM-DD der einzige Tag, an dem die Prüfung begonnen werden kann (ohne: heute)\n"
    "  --feedback WAS   was der Schüler nach jeder Antwort sieht: voll (Urteil und Lösungsweg, so ohne\n"
    "                   --feedback), urteil (nur richtig oder falsch), ende (nichts bis zum Schluss, dann\n"
    "                   jede Antwort neben der richtigen)\n"
    "  --slips PUNKTE   was eine Antwort wert ist, die nur an der Form scheitert (Einheit fehlt oder falsch\n"
    "                   geschrieben, Dezimalpunkt): 0 (so ohne --slips), halb oder 1\n"
    "  --lesson VON-BIS die Stunde, in der die Prüfung begonnen werden kann, in Viertelstunden, etwa\n"
    "                   08:00-08:45 (höchstens 3 Stunden 45 Minuten; ohne: der ganze Tag)\n"
    "                   Ein Code mit einer dieser Angaben lässt sich mit älteren Versionen nicht lesen.\n"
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
// Its constructor copies examCommand into the list behind commands() during static initialisation,
// so no other file has to name this command.
const RegisterCommand registration(examCommand);

// Returns the exit status so that a caller can print and leave in one statement, as in "return
// fehler(...)".
int fehler(const char* unterbefehl, const QString& text)
{
    std::cerr << "quotaro-cli exam " << unterbefehl << ": " << text.toStdString() << "\n";
    return 2;
}

// "08:00-08:45" as minutes after midnight and the length; none for another text.
std::optional<std::pair<int, int>> stundeAus(const std::string& text)
{
    // substr(0, 5) accepts a shorter text, and fromString turns whatever does not match into an
    // invalid QTime, so the shape of the text can be checked afterwards in one place.
    const QTime von = QTime::fromString(QString::fromStdString(text.substr(0, 5)), QStringLiteral("HH:mm"));
    // substr throws when its start lies beyond the end of the text, hence the length test first; a
    // text that is too short gives an empty string and so an invalid time.
    const QTime bis =
        QTime::fromString(QString::fromStdString(text.size() > 6 ? text.substr(6) : ""), QStringLiteral("HH:mm"));
    // Eleven characters are five for each time and one for the hyphen. An end equal to or before
    // the beginning is refused, so the length is at least one minute and a lesson cannot run past
    // midnight.
    if (text.size() != 11 || text[5] != '-' || !von.isValid() || !bis.isValid() || bis <= von)
        return std::nullopt;
    // 08:00 is 28,800,000 ms, or minute 480, and 08:45 is minute 525, so "08:00-08:45" gives {480,
    // 45}. Whether the times fall on quarter hours is not looked at here.
    const int beginn = von.msecsSinceStartOfDay() / 60000;
    return std::pair{beginn, bis.msecsSinceStartOfDay() / 60000 - beginn};
}

// The rules format 1 carries; false when a value is none of the known ones.
bool setzeRegeln(TPruefungscode& code, const std::optional<std::string>& rueckmeldung,
                 const std::optional<std::string>& formfehler, const std::optional<std::string>& stunde, QString& grund)
{
    // Without these three options Format stays as the caller set it up, and runNew then picks the
    // seed width for that format.
    if (!rueckmeldung && !formfehler && !stunde)
        return true;
    // Lets a branch store its message and refuse in one statement.
    const auto nein = [&grund](const QString& text) {
        grund = text;
        return false;
    };
    // Giving one of the options is enough for format 1, even with a value that equals the default,
    // such as "--feedback voll". After a refusal below, code is left partly filled, so the caller
    // must drop it.
    code.Format = 1;
    if (rueckmeldung) {
        if (*rueckmeldung == "voll")
            code.Rueckmeldung = TRueckmeldung::Voll;
        else if (*rueckmeldung == "urteil")
            code.Rueckmeldung = TRueckmeldung::NurUrteil;
        else if (*rueckmeldung == "ende")
            code.Rueckmeldung = TRueckmeldung::ErstAmEnde;
        else
            return nein(QStringLiteral("--feedback nimmt voll, urteil oder ende, nicht „%1“.")
                            .arg(QString::fromStdString(*rueckmeldung)));
    }
    if (formfehler) {
        if (*formfehler == "0")
            code.Formfehler = TFormfehlerPunkte::Keiner;
        else if (*formfehler == "halb")
            code.Formfehler = TFormfehlerPunkte::Halber;
        else if (*formfehler == "1")
            code.Formfehler = TFormfehlerPunkte::Ganzer;
        else
            return nein(
                QStringLiteral("--slips nimmt 0, halb oder 1, nicht „%1“.").arg(QString::fromStdString(*formfehler)));
    }
    if (stunde) {
        // stundeAus yields the start and the length, not the start and the end, matching the two
        // fields filled below.
        const auto s = stundeAus(*stunde);
        if (!s)
            return nein(QStringLiteral("--lesson braucht Beginn und Ende in der Form HH:MM-HH:MM, etwa "
                                       "08:00-08:45, nicht „%1“.")
                            .arg(QString::fromStdString(*stunde)));
        code.StundeBeginn = s->first;
        code.StundeDauer = s->second;
    }
    return true;
}

// Gathers the option texts first and checks them afterwards in a fixed order: kinds, count, time,
// day, then the rules. With several bad values the message is therefore about the first in that
// order, not the first on the command line.
int runNew(const Args& args)
{
    std::optional<std::string> arten, anzahl;
    // "no" doubles as the default and as a value the user can type; both leave code.Sekunden
    // untouched.
    std::string zeit = "no";
    bool varianten = false;
    std::optional<std::string> tag, rueckmeldung, formfehler, stunde;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but stands last fails its test below and ends in the usage
        // error.
        const bool hatWert = i + 1 < args.size();
        // This subcommand takes no free arguments, so "--" is accepted only at the very end; with
        // something after it, it falls through to the usage error.
        if (a == "--" && i + 1 == args.size())
            break;
        // The "!arten" kind of test makes a repeated option a usage error. --variants may be
        // repeated without effect, and of several --time values the last one counts.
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
        else if (a == "--feedback" && hatWert && !rueckmeldung)
            rueckmeldung = args[++i];
        else if (a == "--slips" && hatWert && !formfehler)
            formfehler = args[++i];
        else if (a == "--lesson" && hatWert && !stunde)
            stunde = args[++i];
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
    // The range test runs on the number as read and before the cast, so the cast to int only sees
    // values between the two limits.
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
    // Without --day the exam is for today by the local date of this computer. fromString gives an
    // invalid date for a day the calendar lacks, such as 2024-02-30.
    const QDate tagAngabe =
        tag ? QDate::fromString(QString::fromStdString(*tag), QStringLiteral("yyyy-MM-dd")) : QDate::currentDate();
    // Today's date is always valid, so this branch is reached only with a --day text, and *tag
    // holds a value.
    if (!tagAngabe.isValid())
        return fehler("new", QStringLiteral("--day braucht einen Tag in der Form JJJJ-MM-TT, etwa 2024-03-07, nicht "
                                            "„%1“.")
                                 .arg(QString::fromStdString(*tag)));
    code.Tag = AlsTag(tagAngabe);
    QString regelFehler;
    // Has to run before the seed is drawn, because it may change code.Format and with it the seed
    // width. For a width of b bits the 64 random bits are shifted right by 64 - b, which keeps the
    // top b bits and gives a number below 2^b; a wider seed would not fit its place.
    if (!setzeRegeln(code, rueckmeldung, formfehler, stunde, regelFehler))
        return fehler("new", regelFehler);
    // The seed comes from the system, so that no two codes are alike by design.
    code.Saat = QRandomGenerator::system()->generate64()
                >> (64 - (code.Format == 0 ? PruefungSaatBits : PruefungSaatBitsMitStunde));
    // The checks above look at one option at a time; this one gets the finished code, seed
    // included, and an empty text means no objection. It stays ahead of the output so that a
    // refused code is not printed.
    const std::string grund = PruefungscodeFehler(code);
    if (!grund.empty())
        return fehler("new", QString::fromStdString(grund));
    std::cout << PruefungscodeText(code) << "\n";
    return 0;
}

// Reads one code and an optional --name in either order, then prints the exercises in the order in
// which they are generated.
int runKey(const Args& args)
{
    std::optional<std::string> codeText, name;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only the first "--" ends the options. After it, "--name" or a second "--" is taken as
        // the code itself.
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
    // Either Code is set or Fehler says why not. The result needs a name of its own because the
    // reference code below points into it.
    const TCodeLesung lesung = LiesPruefungscode(*codeText);
    if (!lesung.Code)
        return fehler("key", QString::fromStdString(lesung.Fehler));
    const TPruefungscode& code = *lesung.Code;
    // With variants the exercises depend on the name, so printing a key without one would show
    // exercises that belong to nobody in the class.
    if (code.Varianten && !name)
        return fehler("key", QStringLiteral("Dieser Code gibt jedem Namen eigene Aufgaben; bitte den Namen mit "
                                            "--name angeben."));
    // An empty name stands for no name. NamensFehler is asked only about a name that was given, so
    // a code without variants works without --name; a name given anyway is still checked.
    const std::string pruefling = name ? *name : std::string();
    if (name && !NamensFehler(pruefling).empty())
        return fehler("key", QString::fromStdString(NamensFehler(pruefling)));
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(code, pruefling);
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const TAufgabeProzent& a = aufgaben[i];
        // The index starts at 0 and the printed number at 1. Texts pass through jsonString, which
        // escapes line breaks, so one exercise stays on one line.
        std::cout << "{\"n\":" << GanzzahlText(static_cast<long long>(i) + 1)
                  << ",\"problem\":" << jsonString(a.Aufgabenstellung())
                  << ",\"answer\":{\"number\":" << jsonNumber(a.LoesungZahl())
                  << ",\"unit\":" << jsonString(a.LoesungEinheit()) << ",\"tex\":" << jsonString(a.LoesungTex())
                  << "},\"typed\":" << jsonString(GetippteLoesung(a)) << "}\n";
    }
    return 0;
}

// The test for an empty list must come first, because both args.begin() + 1 and args[0] need an
// element. "moodle" is not known here: it is registered as a command of its own under the name
// "exam moodle".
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
