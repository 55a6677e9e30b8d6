#include "ErsterFrame.h"
#include "ProzentPools.h"
#include "Random.h"
#include "TexFormelAnsicht.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view Hilfe = "Aufruf: quotaro [QT-OPTIONEN] [--exam CODE [--name NAME]]\n"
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
                                   "\n"
                                   "Die Standardoptionen von Qt (etwa -platform, -style, -reverse) gelten auch\n"
                                   "hier. Für Lehrkräfte: quotaro-cli erstellt Prüfungscodes, prüft Ergebnistexte\n"
                                   "und erzeugt Aufgaben. Mehr dazu: man quotaro, man quotaro-cli\n";

// The options that take a value; their value is never read as an option.
bool NimmtWert(std::string_view Arg) { return Arg == "--exam" || Arg == "--name"; }

int Aufruffehler(const QString& Text)
{
    std::cerr << "quotaro: " << Text.toStdString() << " (Hilfe: quotaro --help)\n";
    return 2;
}

// The argument as it was written that the parser names as unknown.
QString Geschrieben(const QStringList& Argumente, const QString& Optionsname)
{
    for (const QString& a : Argumente) {
        QString name = a;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (name.section(QLatin1Char('='), 0, 0) == Optionsname)
            return a;
    }
    return QStringLiteral("--") + Optionsname;
}

} // namespace

int main(int argc, char* argv[])
{
    // Help and version need no display, so they are answered before Qt
    // connects to one.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (NimmtWert(arg)) {
            ++i;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::cout << Hilfe;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "Quotaro " QUOTARO_VERSION "\n";
            return 0;
        }
    }
    // QApplication takes Qt's own options out of argv; the parser reads what
    // is left.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption exam(QStringLiteral("exam"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("NAME"));
    parser.addOption(exam);
    parser.addOption(name);
    const QStringList argumente = QApplication::arguments();
    if (!parser.parse(argumente)) {
        if (!parser.unknownOptionNames().isEmpty())
            return Aufruffehler(QStringLiteral("unbekanntes Argument „%1“")
                                    .arg(Geschrieben(argumente.mid(1), parser.unknownOptionNames().constFirst())));
        // The only other failure: an option's value is missing at the end.
        return Aufruffehler(QStringLiteral("nach „%1“ fehlt der Wert").arg(argumente.constLast()));
    }
    if (!parser.positionalArguments().isEmpty())
        return Aufruffehler(QStringLiteral("unbekanntes Argument „%1“").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(name) && !parser.isSet(exam))
        return Aufruffehler(QStringLiteral("--name gilt nur zusammen mit --exam"));
    // Ties the window to its desktop entry, and so to the menu icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOTARO_APP_ID));
    quotaro::rnd::seedFromClock();
    quotaro::InitialisiereProzentaufgaben();
    quotaro::TForm1 form(quotaro::TexFormelAnsichten());
    quotaro::MeldeErstenFrame(&form);
    form.show();
    // After show, so that a box or the dialog lies over the window.
    if (parser.isSet(exam))
        form.StartePruefungMitCode(parser.value(exam),
                                   parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt);
    return app.exec();
}
