/*
 * Turns the options of one command into a PDF of problems and reports the result as a line of
 * JSON. The arguments are first collected as raw text, then checked as a combination, and only
 * then converted into a TArbeitsblattOptionen, a class list and a number of groups.
 * KlassensatzFehler judges these three together before a Qt application exists, and TKlassensatz
 * builds and writes the sheets from the same three. Bad input ends with status 2, a failed write
 * with 3 and an exception caught around the building with 1.
 */
#include "Aufgabenquelle.h"
#include "Commands.h"
#include "Json.h"
#include "arbeitsblatt/Arbeitsblatt.h"
#include "arbeitsblatt/Klassensatz.h"
#include "support/Zahltext.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

namespace quotaro::cli {
namespace {

int runWorksheet(const Args& args);

// The limits in the help, such as 1 to 100, are literal text, while the messages in runWorksheet
// insert the constants; a changed constant has to be changed here by hand.
const Command worksheetCommand{
    "worksheet",
    "worksheet (--kinds LETTERS --count N --seed S | --code CODE [--name NAME]) [--names FILE] [--groups N] "
    "[--title TEXT] [--per-page N] [--key worked|list|both | --no-key] [--screen-colors] -o FILE.pdf",
    "Setzt ein Arbeitsblatt mit Aufgaben und Lösungen als PDF (A4 hoch).",
    "  --kinds LETTERS  die Aufgabenarten als Buchstaben der Optionsseite, mindestens einer von W, G, P:\n"
    "                   W Prozentwert, G Grundwert, P Prozentsatz bestimmen; L Prozentsätze unter 100 %,\n"
    "                   H über 100 %, U prozentuale Änderungen (etwa WGL)\n"
    "  --count N        so viele Aufgaben, 1 bis 100\n"
    "  --seed S         Startwert des Zufalls: derselbe gibt dasselbe Blatt\n"
    "  --code CODE      statt --kinds, --count und --seed: genau die Aufgaben dieses Prüfungscodes,\n"
    "                   dieselben wie bei exam key\n"
    "  --name NAME      der Name zum Code; nötig, wenn jeder Name eigene Aufgaben bekommt\n"
    "  --names FILE     ein Klassensatz: ein Blatt für jeden Namen der Datei (ein Name je Zeile, UTF-8,\n"
    "                   höchstens 60), der Name steht im Kopf; mit einem Code, der jedem Namen eigene\n"
    "                   Aufgaben gibt, bekommt jeder seine eigenen\n"
    "  --groups N       N Gruppen A, B, … (2 bis 4) mit eigenen Aufgaben: die Startwerte S, S+1, …\n"
    "                   oder beim Code die Aufgaben der Namen „Gruppe A“, „Gruppe B“, …; mit --names\n"
    "                   reihum verteilt, sonst ein Blatt je Gruppe; die Gruppe steht im Kopf\n"
    "  --title TEXT     die Überschrift, höchstens 80 Zeichen (ohne: Prozentrechnung)\n"
    "  --per-page N     höchstens N Aufgaben auf einer Seite, 1 bis 10, die sich den Platz zum Rechnen\n"
    "                   teilen (ohne: so viele, wie mit etwas Platz zum Rechnen passen)\n"
    "  --key worked     die Lösungsseiten mit dem Lösungsweg zu jeder Aufgabe (so ohne --key)\n"
    "  --key list       nur die Antwortliste: eine Zeile je Aufgabe mit ihrer Antwort, in Spalten\n"
    "  --key both       die Antwortliste und die Lösungsseiten\n"
    "  --no-key         ohne Lösungen\n"
    "  --screen-colors  die Farben des Trainers (weiß auf grau) statt dunkler Farben auf weißem Papier\n"
    "  -o FILE.pdf      die PDF-Datei, die geschrieben wird\n"
    "  --               beendet die Optionen\n"
    "  --help           zeigt diese Hilfe\n"
    "Jede Aufgabe hat Platz zum Rechnen und eine Antwortzeile; eine Aufgabe wird nie auf zwei Seiten\n"
    "geteilt. Antwortliste und Lösungsseiten beginnen jeweils auf einer neuen Seite; die Lösungsseiten\n"
    "zeigen zu jeder Aufgabe die Lösung und den Lösungsweg des Trainers. Ein ungültiger Wert wird auf stderr erklärt, "
    "Exit-Status 2. Die\n"
    "Datei wird erst ersetzt, wenn das neue Blatt ganz geschrieben ist; lässt sie sich nicht\n"
    "schreiben, bleibt die alte unverändert: Meldung auf stderr, Exit-Status 3.\n"
    "Ein Klassensatz ist ein PDF: jedes Blatt beginnt auf einer neuen Seite und zählt seine Seiten für\n"
    "sich; die Lösungen folgen erst nach allen Blättern, eine je Gruppe oder eigenen Aufgaben, mit der\n"
    "Gruppe oder dem Namen im Kopf, damit sie vor dem Austeilen vom Stapel kommen. Jede ungültige Zeile\n"
    "der Namensliste wird mit ihrer Nummer gemeldet.\n",
    runWorksheet};
// Has to stay below worksheetCommand, because objects of one source file are initialised in the
// order of their definition.
const RegisterCommand registration(worksheetCommand);

// Returns the status for bad input, so that a caller can report and leave in one statement; the
// loop over the class list drops the result in order to report several lines.
int fehler(const QString& text)
{
    std::cerr << "quotaro-cli worksheet: " << text.toStdString() << "\n";
    return 2;
}

int runWorksheet(const Args& args)
{
    // An empty optional means that the option was not given, which the checks below tell apart
    // from one given with an empty text.
    std::optional<std::string> arten, anzahl, saat, code, name, namen, gruppen, titel, proSeite, loesungen, datei;
    bool ohneLoesungen = false, bildschirmfarben = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hatWert = i + 1 < args.size();
        // Takes the following argument whatever it looks like, so --title --no-key makes
        // "--no-key" the title. Without a following argument, or when the option was already
        // given, it returns false and leaves i alone; the long condition below then finds no other
        // match and ends in the usage error.
        const auto wert = [&](std::optional<std::string>& ziel) {
            if (!hatWert || ziel)
                return false;
            ziel = args[++i];
            return true;
        };
        // Accepted as the last argument only, since the command takes nothing besides its options;
        // further forward it falls through to the usage error.
        if (a == "--" && i + 1 == args.size())
            break;
        if (a == "--no-key")
            ohneLoesungen = true;
        else if (a == "--screen-colors")
            bildschirmfarben = true;
        else if (!((a == "--kinds" && wert(arten)) || (a == "--count" && wert(anzahl)) || (a == "--seed" && wert(saat))
                   || (a == "--code" && wert(code)) || (a == "--name" && wert(name)) || (a == "--names" && wert(namen))
                   || (a == "--groups" && wert(gruppen)) || (a == "--title" && wert(titel))
                   || (a == "--per-page" && wert(proSeite)) || (a == "--key" && wert(loesungen))
                   || (a == "-o" && wert(datei))))
            return usageError(worksheetCommand);
    }
    // One of the three is enough to choose the random source, and the next check then insists on
    // all three: --kinds and --count without --seed are refused, and so is --seed next to --code.
    // After it exactly one source is set, so the branches below may dereference code, or else
    // arten, anzahl and saat, without asking again.
    const bool perArten = arten || anzahl || saat;
    if (!datei || datei->empty() || (perArten && code) || (!perArten && !code)
        || (perArten && !(arten && anzahl && saat)) || (name && !code) || (name && namen)
        || (loesungen && ohneLoesungen)
        || (loesungen && *loesungen != "worked" && *loesungen != "list" && *loesungen != "both"))
        return usageError(worksheetCommand);

    TArbeitsblattOptionen o;
    // Without --key these two give worked solutions and no list; "list" gives false and true,
    // "both" gives true and true. With --no-key loesungen is empty, as the check above refuses the
    // pair, and both are false.
    o.MitLoesungen = !ohneLoesungen && (!loesungen || *loesungen != "list");
    o.MitAntwortliste = loesungen && *loesungen != "worked";
    if (proSeite) {
        const auto n = LeseGanzzahl(*proSeite);
        if (!n || *n < 1 || *n > ArbeitsblattMaxProSeite)
            return fehler(QStringLiteral("--per-page braucht eine ganze Zahl von 1 bis %1, nicht „%2“.")
                              .arg(ArbeitsblattMaxProSeite)
                              .arg(QString::fromStdString(*proSeite)));
        o.AufgabenProSeite = static_cast<int>(*n);
    }
    o.Farben = bildschirmfarben ? TDruckfarben::Bildschirm : TDruckfarben::Dunkel;
    if (titel)
        o.Titel = QString::fromStdString(*titel);
    if (code) {
        const TCodeLesung lesung = LiesPruefungscode(*code);
        if (!lesung.Code)
            return fehler(QStringLiteral("--code %1: %2")
                              .arg(QString::fromStdString(*code), QString::fromStdString(lesung.Fehler)));
        o.Code = lesung.Code;
        if (name)
            o.Name = QString::fromStdString(*name);
    } else {
        const auto optionen = OptionenAusBuchstaben(*arten);
        if (!optionen)
            return fehler(QStringLiteral("--kinds nimmt die Buchstaben W, G, P, L, H und U, jeden höchstens einmal, "
                                         "nicht „%1“.")
                              .arg(QString::fromStdString(*arten)));
        o.Arten = *optionen;
        const auto n = LeseGanzzahl(*anzahl);
        if (!n || *n < ArbeitsblattMinAufgaben || *n > ArbeitsblattMaxAufgaben)
            return fehler(QStringLiteral("--count braucht eine ganze Zahl von %1 bis %2, nicht „%3“.")
                              .arg(ArbeitsblattMinAufgaben)
                              .arg(ArbeitsblattMaxAufgaben)
                              .arg(QString::fromStdString(*anzahl)));
        o.Anzahl = static_cast<int>(*n);
        const auto s = parseUnsigned<std::uint64_t>(*saat);
        if (!s)
            return fehler(QStringLiteral("--seed braucht eine ganze Zahl ab 0 ohne Vorzeichen, nicht „%1“.")
                              .arg(QString::fromStdString(*saat)));
        o.Saat = *s;
    }
    QStringList klasse;
    if (namen) {
        QFile liste(QString::fromStdString(*namen));
        // A class list is short; a file far larger is no class list.
        constexpr qint64 Hoechstens = qint64{64} * 1024;
        if (!liste.open(QIODevice::ReadOnly))
            return fehler(
                QStringLiteral("--names %1: Die Datei lässt sich nicht lesen.").arg(QString::fromStdString(*namen)));
        // Reading one byte beyond the limit shows that the file is too large without loading the
        // rest: 65536 bytes pass, 65537 do not.
        const QByteArray inhalt = liste.read(Hoechstens + 1);
        if (inhalt.size() > Hoechstens)
            return fehler(QStringLiteral("--names %1: Die Datei ist zu groß für eine Namensliste.")
                              .arg(QString::fromStdString(*namen)));
        const TKlassenliste gelesen = Klassenliste(QString::fromUtf8(inhalt));
        // Every reported line is printed before the command gives up, so a list can be corrected
        // in one go.
        for (const QString& f : gelesen.Fehler)
            fehler(QStringLiteral("--names %1: %2").arg(QString::fromStdString(*namen), f));
        if (!gelesen.Fehler.isEmpty())
            return 2;
        klasse = gelesen.Namen;
    }
    int gruppenzahl = 1;
    if (gruppen) {
        const auto n = LeseGanzzahl(*gruppen);
        if (!n || *n < 2 || *n > KlassensatzMaxGruppen)
            return fehler(QStringLiteral("--groups braucht eine ganze Zahl von 2 bis %1, nicht „%2“.")
                              .arg(KlassensatzMaxGruppen)
                              .arg(QString::fromStdString(*gruppen)));
        gruppenzahl = static_cast<int>(*n);
    }
    // Covers how options, names and groups fit together, which the single checks cannot see; empty
    // text means no objection. It runs before the application is set up, so a refusal needs no
    // platform plugin.
    const QString grund = KlassensatzFehler(o, klasse, gruppenzahl);
    if (!grund.isEmpty())
        return fehler(grund);

    // The faces need a GUI application, which needs no display offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QGuiApplication keeps references to argc and argv, so these locals must outlive app, and it
    // may change them, hence the writable array. Only the program name is handed over, so Qt does
    // not interpret the user's arguments.
    int argc = 1;
    char programm[] = "quotaro-cli";
    char* argv[] = {programm, nullptr};
    QGuiApplication app(argc, argv);
    try {
        const TKlassensatz blatt(o, klasse, gruppenzahl);
        // An empty text means that the file was written; anything else is the reason, and it gets
        // a status of its own so that scripts can tell it from wrong arguments.
        const QString schreibfehler = blatt.SchreibePdf(QString::fromStdString(*datei));
        if (!schreibfehler.isEmpty()) {
            std::cerr << "quotaro-cli worksheet: " << schreibfehler.toStdString() << "\n";
            return 3;
        }
        // o.Anzahl is filled only for --kinds, so with a code the number of problems comes from
        // the code. keyFrom is one more than ErsteLoesungsseite returns: 4 is printed as 5.
        std::cout << "{\"file\":" << jsonString(*datei) << ",\"sheets\":" << GanzzahlText(blatt.Blattzahl())
                  << ",\"problems\":" << GanzzahlText(o.Code ? o.Code->Anzahl : o.Anzahl)
                  << ",\"pages\":" << GanzzahlText(blatt.Seitenzahl())
                  << ",\"keyFrom\":" << GanzzahlText(blatt.ErsteLoesungsseite() + 1) << "}\n";
    } catch (const std::exception& e) {
        std::cerr << "quotaro-cli worksheet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace
} // namespace quotaro::cli
