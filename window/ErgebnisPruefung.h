#pragma once

#include <QString>

#include <vector>

namespace quotaro {

// One result found in a text a pupil sent, and whether it is genuine.
struct TGeprueftesErgebnis {
    enum Urteil { Echt, Veraendert, KeinErgebnis };
    Urteil urteil = KeinErgebnis;
    QString grund; // why it is no result text
    QString version, benutzer, optionen, zeitlimit, start, ende, richtig, gesamt, prozent;
};

// Finds every result in the text (line ends CR LF, LF or none; blanks before
// the markers allowed; text around the results ignored) and checks each
// checksum. A text without any result gives one entry KeinErgebnis.
std::vector<TGeprueftesErgebnis> PruefeErgebnisTexte(const QString& text);

} // namespace quotaro
