#pragma once

#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisText.h"
#include "pruefung/Pruefungsaufgaben.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// A class's results as a teacher gets them, for the desk's tests.
namespace klasse {

using namespace quotaro;

inline TPruefungscode Code()
{
    TPruefungscode c;
    c.Optionen = {true, true, true, false, false, false};
    c.Anzahl = 8;
    c.Sekunden = 60;
    c.Varianten = true;
    c.Tag = std::chrono::year(2026) / 3 / 7;
    c.Saat = 123456789;
    return c;
}

// The exam result of a pupil who answered the first `richtig` problems from
// the key and the rest wrong, starting at `start` and taking `minuten`.
inline TErgebnis Examen(const QString& name, int richtig, QTime start, int minuten, const QString& login)
{
    const TPruefungscode c = Code();
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(c, name.toStdString());
    std::vector<std::string> antworten;
    for (int i = 0; i < c.Anzahl; ++i)
        antworten.push_back(i < richtig ? GetippteLoesung(aufgaben[static_cast<std::size_t>(i)]) : "0,0001");
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = login.toStdString();
    e.Optionen = "WGP";
    e.ZeitlimitAktiv = true;
    e.SekundenProAufgabe = c.Sekunden;
    e.StartZeit = Wandzeit(QDateTime(AlsQDate(c.Tag), start));
    e.EndZeit = e.StartZeit + std::chrono::seconds(60 * minuten + 5);
    e.AufgabenRichtig = richtig;
    e.AufgabenGesamt = c.Anzahl;
    e.Pruefung = TPruefungsangaben{PruefungscodeText(c), name.toStdString(), std::move(antworten)};
    return e;
}

inline TErgebnis Uebung()
{
    TErgebnis e;
    e.Version = "2.1";
    e.Benutzer = "emil.k";
    e.Optionen = "WU";
    e.ZeitlimitAktiv = false;
    e.StartZeit = Wandzeit(QDateTime(QDate(2026, 3, 6), QTime(16, 0, 0)));
    e.EndZeit = Wandzeit(QDateTime(QDate(2026, 3, 6), QTime(16, 25, 30)));
    e.AufgabenRichtig = 17;
    e.AufgabenGesamt = 20;
    return e;
}

// The result text and the code as the desk shows them.
inline QString AlsText(const TErgebnis& e) { return QString::fromStdString(ErgebnisText(e)); }
inline QString CodeText() { return QString::fromStdString(PruefungscodeText(Code())); }

// The text as a reply quotes it: "> " before every line.
inline QString Zitiert(const QString& text)
{
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    for (QString& z : zeilen)
        z.prepend(QStringLiteral("> "));
    return zeilen.join(QStringLiteral("\r\n"));
}

// Ben's result with one more right answer claimed than he gave, signed
// again by nobody: the checksum is that of the true text.
inline QString Gefaelscht()
{
    const TErgebnis echt = Examen(QStringLiteral("Ben Schulz"), 3, QTime(9, 2, 0), 11, QStringLiteral("ben.s"));
    TErgebnis falsch = echt;
    falsch.AufgabenRichtig = 8;
    return QString::fromStdString(ErgebnisZeilen(falsch) + "$checksum=" + Pruefsumme(ErgebnisZeilen(echt)));
}

// Rows in order: 1 Anna (quoted in a mail, 7 of 8), 2 Ben (forged),
// 3 Emil (practice), 4 Anna again under her name in capitals (a second
// attempt, 8 of 8), 5 Anna's first text once more (a copy).
inline QString Text()
{
    const QString anna =
        AlsText(Examen(QStringLiteral("Anna Müller"), 7, QTime(9, 0, 12), 14, QStringLiteral("anna.m")));
    const QString zweiter =
        AlsText(Examen(QStringLiteral("ANNA MÜLLER"), 8, QTime(10, 30, 0), 9, QStringLiteral("anna.m")));
    return QStringLiteral("Hallo Frau Weber,\r\nhier mein Ergebnis:\r\n\r\n") + Zitiert(anna)
           + QStringLiteral("\r\n\r\nViele Grüße\r\nAnna\r\n\r\n") + Gefaelscht() + QStringLiteral("\n\n")
           + AlsText(Uebung()) + QStringLiteral("\n") + zweiter + QStringLiteral("\n") + anna + QStringLiteral("\n");
}

} // namespace klasse
