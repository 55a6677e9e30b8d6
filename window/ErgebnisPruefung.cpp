/*
 * Searches a pasted text for results, reads the fields of each one and compares its checksum with
 * one computed anew. PruefeErgebnisTexte cuts the text at each "$app=", pruefeEines judges one
 * piece, and leseFelder reads its fields in the order of the table Felder. A piece that fails a
 * step on the way keeps the verdict KeinErgebnis and carries the reason in grund; only a piece of
 * the right form gets as far as the checksum.
 */
#include "ErgebnisPruefung.h"

#include "ErgebnisText.h"

#include <QRegularExpression>

namespace quotaro {
namespace {

const QString AppMarke = QStringLiteral("$app=");
const QString SummenMarke = QStringLiteral("$checksum=");

// The markers in their order, with the form of their values (compiled once,
// a teacher may paste a whole class's results).
struct Feld {
    QString marke;
    QRegularExpression muster;
    QString TGeprueftesErgebnis::*ziel;
};
Feld feld(const char* marke, const char* muster, QString TGeprueftesErgebnis::*ziel)
{
    // The group makes the anchors hold for every alternative: without it, "[0-9]+s|no" would also
    // accept "30sx" or "xno".
    return {QString::fromUtf8(marke), QRegularExpression(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(muster))),
            ziel};
}
// leseFelder walks this table from top to bottom, so the order of the entries is the order
// demanded of the text.
const Feld Felder[] = {
    feld("$app=Quotaro", "[^$]*", &TGeprueftesErgebnis::version),
    feld("$user=", "[^$]*", &TGeprueftesErgebnis::benutzer),
    feld("$options=", "W?G?P?L?H?U?", &TGeprueftesErgebnis::optionen),
    feld("$timelimit=", "[0-9]+s|no", &TGeprueftesErgebnis::zeitlimit),
    feld("$start=", "[0-9]{4}-[0-9]{2}-[0-9]{2}@[0-9]{2}:[0-9]{2}:[0-9]{2}", &TGeprueftesErgebnis::start),
    feld("$end=", "(?:[0-9]{4}-[0-9]{2}-[0-9]{2}@)?[0-9]{2}:[0-9]{2}:[0-9]{2}", &TGeprueftesErgebnis::ende),
    feld("$correct=", "[0-9]+", &TGeprueftesErgebnis::richtig),
    feld("$total=", "[0-9]+", &TGeprueftesErgebnis::gesamt),
    feld("$perc=", "[0-9]+%", &TGeprueftesErgebnis::prozent),
};

// Reads the fields of lines 1 to 5 (line ends and blanks before markers
// already removed); returns the reason when they are not in order and form.
QString leseFelder(const QString& zeilen, TGeprueftesErgebnis& e)
{
    qsizetype pos = 0;
    for (const Feld& f : Felder) {
        const QString& marke = f.marke;
        if (!QStringView(zeilen).mid(pos).startsWith(marke))
            return QStringLiteral("Das Feld %1 fehlt oder steht nicht an seinem Platz.").arg(marke);
        pos += marke.size();
        // A value ends at the next "$" or at the end, so it can't contain a "$" itself. Given
        // "$user=Anna$options=W", pos stands behind "$user=", the value is "Anna", and pos moves
        // on to the "$" of the next marker.
        qsizetype ende = zeilen.indexOf(QLatin1Char('$'), pos);
        if (ende < 0)
            ende = zeilen.size();
        const QString wert = zeilen.mid(pos, ende - pos);
        if (!f.muster.match(wert).hasMatch())
            return QStringLiteral("Der Wert von %1 ist nicht lesbar: \"%2\".").arg(marke, wert.left(40));
        e.*f.ziel = wert;
        pos = ende;
    }
    // Reached when another "$" follows the percentage; other text added to it already fails the
    // pattern of "$perc=".
    if (pos != zeilen.size())
        return QStringLiteral("Vor %1 steht unerwarteter Text.").arg(SummenMarke);
    return {};
}

TGeprueftesErgebnis pruefeEines(const QString& stueck)
{
    static const QRegularExpression blanksVorMarke(QStringLiteral(" *\\$"));
    static const QRegularExpression ziffern(QStringLiteral("^[0-9a-fA-F]{32}(?![0-9a-zA-Z])"));
    TGeprueftesErgebnis e;
    const qsizetype summe = stueck.indexOf(SummenMarke);
    if (summe < 0) {
        e.grund = QStringLiteral("Die Prüfsumme (%1) fehlt.").arg(SummenMarke);
        return e;
    }
    // Blanks before "$checksum=" belong to that marker, as before any other.
    qsizetype zeilenEnde = summe;
    while (zeilenEnde > 0 && stueck[zeilenEnde - 1] == QLatin1Char(' '))
        --zeilenEnde;
    // The checksum is computed over this raw part, with its line ends and inner blanks; only the
    // copy below is tidied for reading.
    const QString roh = stueck.left(zeilenEnde);
    QString zeilen = roh;
    zeilen.remove(QLatin1Char('\r'));
    zeilen.remove(QLatin1Char('\n'));
    // Must follow the removal of the line ends: in "Anna", blank, line end, "$options=", the blank
    // stands directly before the marker only then.
    zeilen.replace(blanksVorMarke, QStringLiteral("$"));
    e.grund = leseFelder(zeilen, e);
    if (!e.grund.isEmpty())
        return e;
    // Exactly 32 digits: a 33rd letter or digit is refused, while a blank, a full stop or a line
    // end may follow. Capital digits count as well, since they are lowered before the comparison.
    const auto m = ziffern.match(stueck.mid(summe + SummenMarke.size()));
    if (!m.hasMatch()) {
        e.grund = QStringLiteral("Hinter %1 stehen nicht 32 Hexadezimalziffern.").arg(SummenMarke);
        return e;
    }
    e.urteil = Pruefsumme(roh) == m.captured(0).toLower() ? TGeprueftesErgebnis::Echt : TGeprueftesErgebnis::Veraendert;
    return e;
}

} // namespace

std::vector<TGeprueftesErgebnis> PruefeErgebnisTexte(const QString& text)
{
    std::vector<TGeprueftesErgebnis> ergebnisse;
    qsizetype start = text.indexOf(AppMarke);
    if (start < 0) {
        TGeprueftesErgebnis e;
        e.grund = QStringLiteral("Der Text enthält kein Ergebnis (es fehlt %1).").arg(AppMarke);
        ergebnisse.push_back(e);
        return ergebnisse;
    }
    while (start >= 0) {
        const qsizetype naechstes = text.indexOf(AppMarke, start + AppMarke.size());
        // The piece ends where the next result begins, so a result cut short can't take over its
        // neighbour's checksum. With markers at 10 and 300 the pieces are mid(10, 290) and
        // mid(300, -1), the latter running to the end.
        ergebnisse.push_back(pruefeEines(text.mid(start, naechstes < 0 ? -1 : naechstes - start)));
        start = naechstes;
    }
    return ergebnisse;
}

} // namespace quotaro
