#include "Commands.h"
#include "ErgebnisPruefung.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <iostream>

namespace quotaro::cli {
namespace {

int runVerify(const Args& args);

const Command verifyCommand{"verify", "verify [FILE]  (a shared result text; without FILE from standard input)",
                            runVerify};
const RegisterCommand registration(verifyCommand);

void zeigeFelder(const TGeprueftesErgebnis& e)
{
    const std::pair<const char*, const QString*> felder[] = {
        {"Benutzer", &e.benutzer}, {"Optionen", &e.optionen}, {"Zeitlimit", &e.zeitlimit}, {"Start", &e.start},
        {"Ende", &e.ende},         {"Richtig", &e.richtig},   {"Gesamt", &e.gesamt},       {"Prozent", &e.prozent},
    };
    for (const auto& [name, wert] : felder)
        std::cout << "  " << name << ": " << wert->toStdString() << "\n";
}

int runVerify(const Args& args)
{
    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with("--")))
        return usageError(verifyCommand);
    QFile datei;
    const bool ok = args.empty()
                        ? datei.open(stdin, QIODevice::ReadOnly)
                        : (datei.setFileName(QString::fromStdString(args[0])), datei.open(QIODevice::ReadOnly));
    if (!ok) {
        std::cerr << "quotaro-cli verify: Die Datei kann nicht gelesen werden: " << args[0] << "\n";
        return 2;
    }
    const auto ergebnisse = PruefeErgebnisTexte(QString::fromUtf8(datei.readAll()));
    int status = 0;
    int nummer = 0;
    for (const auto& e : ergebnisse) {
        std::cout << "Ergebnis " << ++nummer << ": ";
        switch (e.urteil) {
        case TGeprueftesErgebnis::Echt:
            std::cout << "echt (die Prüfsumme stimmt)\n";
            zeigeFelder(e);
            break;
        case TGeprueftesErgebnis::Veraendert:
            std::cout << "NICHT echt: die Prüfsumme passt nicht zum Text, er wurde verändert\n";
            zeigeFelder(e);
            status = std::max(status, 1);
            break;
        case TGeprueftesErgebnis::KeinErgebnis:
            std::cout << "kein Ergebnistext: " << e.grund.toStdString() << "\n";
            status = 2;
            break;
        }
    }
    return status;
}

} // namespace
} // namespace quotaro::cli
