#pragma once

#include <QDateTime>
#include <QString>

namespace quotaro {

// What a shared result says about one run.
struct TErgebnis {
    QString Version;
    QString Benutzer; // already cleaned with BenutzernameBereinigen
    QString Optionen; // the letters W G P L H U of the toggles that are on
    bool ZeitlimitAktiv = false;
    int SekundenProAufgabe = 30;
    QDateTime StartZeit;
    QDateTime EndZeit;
    int AufgabenRichtig = 0;
    int AufgabenGesamt = 0;
};

// The login name without blanks, "$" and "@", at most 256 characters.
QString BenutzernameBereinigen(const QString& login);

// The whole-number percentage of right answers, halves rounded up.
int Prozent(int richtig, int gesamt);

// Lines 1 to 5 of the result text, each ending in CR LF.
QString ErgebnisZeilen(const TErgebnis& e);

// The checksum of lines 1 to 5: line ends and blanks before a marker do not
// count, so a mail program that rewraps the text does not break it.
QString Pruefsumme(const QString& zeilen);

// The complete result text: the five lines and "$checksum=" with the digits.
QString ErgebnisText(const TErgebnis& e);

} // namespace quotaro
