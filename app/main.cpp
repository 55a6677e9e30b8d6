#include "exercises/ProzentPools.h"
#include "platform/Anwendung.h"
#include "platform/ErsterFrame.h"
#include "platform/Standardausgabe.h"
#include "support/Random.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <QCommandLineParser>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Hilfe = "Aufruf: quotaro [QT-OPTIONEN] [--exam CODE [--name NAME] [--pult KENNUNG]]\n"
                                   "        quotaro --help | --version\n"
                                   "\n"
                                   "Quotaro ist ein Trainer für die Prozentrechnung: Prozentwert, Grundwert\n"
                                   "und Prozentsatz bestimmen üben, mit gesetzten Formeln, Lösungswegen und\n"
                                   "einem Ergebnistext mit Prüfsumme für die Lehrkraft.\n"
                                   "\n"
                                   "  -h, --help         diese Hilfe zeigen und beenden\n"
                                   "      --version      die Version zeigen und beenden\n"
                                   "      --exam CODE    gleich die Prüfung mit diesem Code der Lehrkraft beginnen\n"
                                   "                     (etwa aus einer Verknüpfung auf dem Desktop); ohne --name\n"
                                   "                     fragt der Trainer nur nach dem Namen\n"
                                   "      --name NAME    der Name des Schülers für die Prüfung (nur mit --exam)\n"
                                   "      --pult KENNUNG die Pult-Kennung von der Tafel (etwa 7K3M-Q9XD): jede\n"
                                   "                     Antwort geht gleich an den Pult der Lehrkraft im\n"
                                   "                     Netz der Schule (nur mit --exam)\n"
                                   "\n"
                                   "Die Standardoptionen von Qt (etwa -platform, -style, -reverse) gelten auch\n"
                                   "hier. Für Lehrkräfte: quotaro-cli erstellt Prüfungscodes, prüft Ergebnistexte\n"
                                   "und erzeugt Aufgaben. Mehr dazu: man quotaro, man quotaro-cli\n";

// How many arguments from here on are the trainer's own options, in the forms
// QCommandLineParser reads them: 2 for an option and its value, 1 for
// "--exam=CODE", 0 for anything else.
int EigeneArgumente(std::string_view Arg)
{
    for (const std::string_view o : {"--exam", "-exam", "--name", "-name", "--pult", "-pult"}) {
        if (Arg == o)
            return 2;
        if (Arg.starts_with(o) && Arg.substr(o.size()).starts_with('='))
            return 1;
    }
    return 0;
}

// Help and version on standard output; a full disk or a closed pipe is an
// error the caller must see, not a silent success.
int Ausgabe(std::string_view Text)
{
    quotaro::Ausgeben(Text);
    return quotaro::Endstatus("quotaro", 0);
}

int Aufruffehler(const std::string& Text)
{
    const std::string meldung = "quotaro: " + Text + " (Hilfe: quotaro --help)\n";
    std::fwrite(meldung.data(), 1, meldung.size(), stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // The trainer's own options are taken out before Qt sees the rest: Qt
    // would read "--name" as its own (the X11 resource name).
    QStringList eigene{QString::fromLocal8Bit(argv[0])};
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const int n = EigeneArgumente(argv[i]);
        if (n == 2 && i + 1 == argc)
            return Aufruffehler(std::string("nach „") + argv[i] + "“ fehlt der Wert");
        for (int k = 0; k < n; ++k)
            eigene << QString::fromLocal8Bit(argv[i + k]);
        if (n == 0)
            rest.push_back(argv[i]);
        i += n > 0 ? n - 1 : 0;
    }
    // Help and version need no display, so they are answered before Qt
    // connects to one.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const std::string_view arg = rest[i];
        if (arg == "--help" || arg == "-h") {
            return Ausgabe(Hilfe);
        }
        if (arg == "--version") {
            return Ausgabe("Quotaro " QUOTARO_VERSION "\n");
        }
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption exam(QStringLiteral("exam"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption pult(QStringLiteral("pult"), QString(), QStringLiteral("KENNUNG"));
    parser.addOption(exam);
    parser.addOption(name);
    parser.addOption(pult);
    parser.parse(eigene);
    if (parser.isSet(name) && !parser.isSet(exam))
        return Aufruffehler("--name gilt nur zusammen mit --exam");
    if (parser.isSet(pult) && !parser.isSet(exam))
        return Aufruffehler("--pult gilt nur zusammen mit --exam");
    // QApplication takes Qt's own options out of the rest; whatever is left
    // is unknown to the trainer.
    int restAnzahl = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    quotaro::TAnwendung app(restAnzahl, rest.data());
    if (restAnzahl > 1)
        return Aufruffehler(std::string("unbekanntes Argument „") + rest[1] + "“");
    // Ties the window to its desktop entry, and so to the menu icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOTARO_APP_ID));
    // Every start draws other exercises.
    quotaro::TTrainerfenster form(quotaro::TexFormelAnsichten(), quotaro::TAufgabenzufall(quotaro::SaatVonDerUhr()));
    quotaro::MeldeErstenFrame(&form);
    form.show();
    // After show, so that a box or the dialog lies over the window.
    if (parser.isSet(exam))
        form.StartePruefungMitCode(parser.value(exam),
                                   parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt,
                                   parser.value(pult));
    return quotaro::Endstatus("quotaro", app.exec());
}
