// verlauf_kind FILE: writes one answer into the history FILE, says
// "gespeichert" on its standard output and waits to be killed.

#include "verlauf/Verlauf.h"

#include <QCoreApplication>

#include <chrono>
#include <iostream>
#include <thread>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    quotaro::TVerlauf verlauf(QString::fromLocal8Bit(argv[1]));
    quotaro::TAntwort a;
    a.Zeit = QDateTime(QDate(2026, 12, 7), QTime(16, 5, 9));
    a.Ergebnis = quotaro::LsgFalsch;
    a.Sekunden = 12.5;
    a.Aufgabe.Vorgabe = {quotaro::aaFindeG1u, 5, 4, 12, "kg", 3};
    a.Aufgabe.Aufgabenstellung = "\\text{Vor dem Abbruch}";
    a.Eingabe = "17 kg";
    if (!verlauf.Speichere(a))
        return 1;
    std::cout << "gespeichert" << std::endl;
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
