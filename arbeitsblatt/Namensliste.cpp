/*
 * Reads a class list, plain or CSV, into names and refused lines, each with its line number.
 * LiesNamensliste picks one separator for the whole text, splits each line with Felder and lets
 * KopfVon decide whether the first usable line is a header. The name is then put together from the
 * header's columns or from the number of fields. A line that is not blank and not the header ends
 * up either in Namen or in Abgelehnt.
 */
#include "arbeitsblatt/Namensliste.h"

#include "pruefung/Pruefungsaufgaben.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace quotaro {

namespace {

// The fields of a line, or none when a quote is not closed.
std::optional<QStringList> Felder(const QString& Zeile, QChar Trenner)
{
    QStringList felder;
    QString feld;
    bool zitiert = false;
    bool warZitiert = false;
    for (qsizetype i = 0; i < Zeile.size(); ++i) {
        const QChar c = Zeile[i];
        // Inside quotes a separator is plain text and a doubled quote gives one quote, so "Müller;
        // Dr.";Anna has two fields.
        if (zitiert) {
            if (c != u'"')
                feld += c;
            else if (i + 1 < Zeile.size() && Zeile[i + 1] == u'"')
                feld += Zeile[++i];
            else
                zitiert = false;
        } else if (c == Trenner) {
            felder << feld.trimmed();
            feld.clear();
            warZitiert = false;
        } else if (c == u'"' && !warZitiert && feld.trimmed().isEmpty()) {
            // A quote opens only at the start of a field, and blanks before it are dropped. One in
            // the middle of a field, or after a closed quote, is kept as a character.
            feld.clear();
            zitiert = warZitiert = true;
        } else {
            feld += c;
        }
    }
    if (zitiert)
        return std::nullopt;
    felder << feld.trimmed();
    // "Müller;Anna;;" is left with two fields and ";;" with none; empty fields at the front or in
    // the middle stay, so columns keep their positions.
    while (!felder.isEmpty() && felder.back().isEmpty())
        felder.removeLast();
    return felder;
}

// Which columns of a header line hold the name, the first and the last
// name; -1 for none. A line with none of them is no header.
struct TKopf {
    int Name = -1, Vorname = -1, Nachname = -1;
    bool Gilt() const { return Name >= 0 || Vorname >= 0 || Nachname >= 0; }
};

TKopf KopfVon(const QStringList& Felder)
{
    TKopf k;
    for (int i = 0; i < Felder.size(); ++i) {
        // The whole field has to match, and if a heading occurs twice the later column counts.
        const QString f = Felder[i].toCaseFolded();
        if (f == u"name")
            k.Name = i;
        else if (f == u"vorname" || f == u"rufname")
            k.Vorname = i;
        else if (f == u"nachname" || f == u"familienname")
            k.Nachname = i;
    }
    return k;
}

// Rows can be shorter than the header because Felder drops empty fields at the end; a missing
// column reads as empty.
QString Feld(const QStringList& Felder, int i) { return i >= 0 && i < Felder.size() ? Felder[i] : QString(); }

QString VornameUndNachname(const QString& Vorname, const QString& Nachname)
{
    // Trimming removes the blank left over when one of the two parts is empty.
    return (Vorname + u' ' + Nachname).trimmed();
}

} // namespace

TNamensliste LiesNamensliste(const QString& Text)
{
    QString text = Text;
    // Left in place, the mark would stick to the first field and a header such as "Name" would not
    // be recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF stands first in the pattern so that it counts as one line end; otherwise line numbers
    // would run ahead.
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QChar trenner;
    // The order here decides, not the position in the text: a single semicolon anywhere makes all
    // commas ordinary characters.
    for (const QChar t : {u';', u'\t', u','})
        if (trenner.isNull() && text.contains(t))
            trenner = t;

    TNamensliste liste;
    std::optional<TKopf> kopf;
    // Stays true past blank lines and lines with an open quote, so a header may still follow them.
    bool ersteZeile = true;
    for (int nr = 1; nr <= zeilen.size(); ++nr) {
        const QString& zeile = zeilen[nr - 1];
        if (zeile.trimmed().isEmpty())
            continue;
        // Without a separator the line skips Felder, so quotes in it stay as typed.
        const std::optional<QStringList> felder =
            trenner.isNull() ? std::optional<QStringList>(QStringList{zeile.trimmed()}) : Felder(zeile, trenner);
        if (!felder) {
            liste.Abgelehnt.push_back({nr, QStringLiteral("Ein Anführungszeichen ist nicht geschlossen.")});
            continue;
        }
        if (ersteZeile) {
            ersteZeile = false;
            if (const TKopf k = KopfVon(*felder); k.Gilt()) {
                kopf = k;
                continue;
            }
        }
        QString name;
        // A "Name" column wins over separate first and last name columns.
        if (kopf)
            name = kopf->Name >= 0 ? Feld(*felder, kopf->Name)
                                   : VornameUndNachname(Feld(*felder, kopf->Vorname), Feld(*felder, kopf->Nachname));
        else if (felder->size() == 1)
            name = felder->front();
        else if (felder->size() == 2)
            name = VornameUndNachname(felder->at(1), felder->at(0));
        else if (felder->size() > 2) {
            liste.Abgelehnt.push_back({nr, QStringLiteral("Die Zeile hat %1 Spalten; erwartet ist ein Name oder "
                                                          "„Nachname;Vorname“, oder eine Kopfzeile, die die Spalten "
                                                          "benennt.")
                                               .arg(felder->size())});
            continue;
        }
        // Reached by lines of separators only and by rows whose named columns are empty.
        if (name.isEmpty()) {
            liste.Abgelehnt.push_back({nr, QStringLiteral("Die Zeile enthält keinen Namen.")});
            continue;
        }
        const std::string fehler = NamensFehler(name.toStdString());
        if (!fehler.empty()) {
            liste.Abgelehnt.push_back({nr, QString::fromStdString(fehler)});
            continue;
        }
        liste.Namen.push_back({nr, QString::fromStdString(BereinigterName(name.toStdString()))});
    }
    return liste;
}

} // namespace quotaro
