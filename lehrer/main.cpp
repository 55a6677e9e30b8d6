/*
 * Starts the teachers' desk or answers a question about it on the command line. A scan of the
 * arguments prints help or version and ends at once; otherwise the application object is built,
 * leftover arguments end the program with status 2, and one TLehrerPult runs in the event loop.
 * The window needs the application object to exist first and, declared after it, is destroyed
 * before it.
 */
#include "lehrer/pult/LehrerPult.h"
#include "platform/Anwendung.h"
#include "platform/Standardausgabe.h"
#include "support/Random.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view Hilfe = "Aufruf: quotaro-lehrer [QT-OPTIONEN]\n"
                                   "        quotaro-lehrer --help | --version\n"
                                   "\n"
                                   "Der Schreibtisch für Lehrkräfte zu Quotaro: Prüfungscodes und Zettel für\n"
                                   "die Klasse erstellen, die Ergebnistexte der Schülerinnen und Schüler\n"
                                   "prüfen, benoten und als CSV oder PDF speichern.\n"
                                   "\n"
                                   "  -h, --help     diese Hilfe zeigen und beenden\n"
                                   "      --version  die Version zeigen und beenden\n"
                                   "\n"
                                   "Die Standardoptionen von Qt (etwa -platform, -style) gelten auch hier.\n"
                                   "Mehr dazu: man quotaro-lehrer\n";

} // namespace

int main(int argc, char* argv[])
{
    // Help and version need no display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            quotaro::Ausgeben(Hilfe);
            return quotaro::Endstatus("quotaro-lehrer", 0);
        }
        if (arg == "--version") {
            quotaro::Ausgeben("Quotaro für Lehrkräfte " QUOTARO_VERSION "\n");
            return quotaro::Endstatus("quotaro-lehrer", 0);
        }
    }
    quotaro::TAnwendung app(argc, argv);
    // Qt takes the options it knows out of argc and argv while the application object is built, so
    // whatever remains beyond the program name is unknown here.
    if (argc > 1) {
        std::cerr << "quotaro-lehrer: unbekanntes Argument „" << argv[1] << "“ (Hilfe: quotaro-lehrer --help)\n";
        return 2;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOTARO_LEHRER_ID));
    quotaro::TLehrerPult pult(quotaro::SaatVonDerUhr());
    pult.show();
    return quotaro::Endstatus("quotaro-lehrer", app.exec());
}
