#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace quotaro {

// One result found in a text a pupil sent, and whether it is genuine.
struct TGeprueftesErgebnis {
    // Unmoeglich: the checksum matches, but the program cannot have written
    // these contents (more right than total, a wrong percentage, no such day).
    enum Urteil { Echt, Veraendert, Unmoeglich, KeinErgebnis };
    Urteil urteil = KeinErgebnis;
    QString grund;      // why it is no result text, or why its contents are impossible
    int doppeltVon = 0; // the number (from 1) of an earlier result with the same text; 0 for none
    QString version, benutzer, optionen, zeitlimit, start, ende, richtig, gesamt, prozent;
    QDateTime startZeit, endZeit; // invalid where the text names no such moment
};

// Finds every result in the text and checks its checksum and its contents.
// Line ends may be CR LF, LF or none; blanks before the markers, reply
// quoting ("> ", ">> ") before lines and blanks or tabs at line ends are what
// mail does to a text and are ignored, as is text around the results. Calls
// jedes for each result in order, so a long text needs no list of verdicts.
// A text without any result gives one KeinErgebnis.
void PruefeErgebnisTexte(const QString& text, const std::function<void(const TGeprueftesErgebnis&)>& jedes);

// The same, as a list.
std::vector<TGeprueftesErgebnis> PruefeErgebnisTexte(const QString& text);

// A moment as German readers write it: "07.03.2024, 09:05:02 Uhr".
QString DeutscherZeitpunkt(const QDateTime& t);

} // namespace quotaro
