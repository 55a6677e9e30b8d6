#include "ErsterFrame.h"
#include "ProzentPools.h"
#include "Random.h"
#include "TexFormelAnsicht.h"
#include "Unit1.h"

#include <QApplication>

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view Hilfe = "Aufruf: quotaro [QT-OPTIONEN]\n"
                                   "        quotaro --help | --version\n"
                                   "\n"
                                   "Quotaro ist ein Trainer für die Prozentrechnung: Prozentwert, Grundwert\n"
                                   "und Prozentsatz bestimmen üben, mit gesetzten Formeln, Lösungswegen und\n"
                                   "einem Ergebnistext mit Prüfsumme für die Lehrkraft.\n"
                                   "\n"
                                   "  -h, --help     diese Hilfe zeigen und beenden\n"
                                   "      --version  die Version zeigen und beenden\n"
                                   "\n"
                                   "Die Standardoptionen von Qt (etwa -platform, -style, -reverse) gelten auch\n"
                                   "hier. Für Lehrkräfte: quotaro-cli prüft Ergebnistexte und erzeugt Aufgaben.\n"
                                   "Mehr dazu: man quotaro, man quotaro-cli\n";

} // namespace

int main(int argc, char* argv[])
{
    // Help and version need no display, so they are answered before Qt
    // connects to one.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Hilfe;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "Quotaro " QUOTARO_VERSION "\n";
            return 0;
        }
    }
    // QApplication takes Qt's own options out of argv; whatever is left is
    // unknown to the trainer.
    QApplication app(argc, argv);
    if (argc > 1) {
        std::cerr << "quotaro: unbekanntes Argument „" << argv[1] << "“ (Hilfe: quotaro --help)\n";
        return 2;
    }
    // Ties the window to its desktop entry, and so to the menu icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOTARO_APP_ID));
    quotaro::rnd::seedFromClock();
    quotaro::InitialisiereProzentaufgaben();
    quotaro::TForm1 form(quotaro::TexFormelAnsichten());
    quotaro::MeldeErstenFrame(&form);
    form.show();
    return app.exec();
}
