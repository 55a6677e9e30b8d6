#pragma once

#include "lehrer/modell/Notenschluessel.h"
#include "pruefung/ErgebnisPruefung.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace quotaro {

// One answer of an exam as the desk shows it beside the right one.
struct TAntwortzeile {
    QString Aufgabe; // the problem as plain German text, as a screen reader says it
    QString Formel;  // the problem as the typesetter's formula text
    QString Eingabe; // what the pupil typed
    QString Loesung; // a right answer
    bool Richtig = false;
    QString Urteil; // "richtig", "falsch" or the slip that alone made it wrong
};

// The answers of a result, regenerated from code and name and judged again;
// empty for practice and for a result whose answers could not be judged.
std::vector<TAntwortzeile> Antwortzeilen(const TGeprueftesErgebnis& Ergebnis);

// The results a teacher collected, one row each, checked by
// PruefeErgebnisTexte: every text pasted, opened or dropped is checked again
// together with the earlier ones, so a result sent twice or a name that took
// an exam twice is found across texts too.
class TErgebnistabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Nr, Name, Benutzer, Pruefung, Start, Dauer, Richtig, Prozent, Note, Status, Spaltenzahl };

    // A text larger than this is no class's results; it is refused whole.
    static constexpr qsizetype Obergrenze = qsizetype{4} * 1024 * 1024;

    explicit TErgebnistabelle(QObject* parent = nullptr);

    // Adds the results of a text (pasted, or a file's contents); returns why
    // none were added (German), empty when some were.
    QString FuegeTextHinzu(const QString& Text);
    // The same for a file; the message names the file.
    QString FuegeDateiHinzu(const QString& Pfad);
    // The texts kept from earlier sessions, checked together in one pass;
    // they are not told again as TextAufgenommen.
    void Lade(const QStringList& Texte);
    void Leere();

    const TNotenschluessel& Notenschluessel() const { return FNotenschluessel; }
    // Takes a new key and grades every row again; returns why the key is
    // none (and keeps the old one), empty when it was taken.
    QString SetzeNotenschluessel(const TNotenschluessel& Schluessel);

    int Anzahl() const { return static_cast<int>(FErgebnisse.size()); }
    const TGeprueftesErgebnis& Ergebnis(int Zeile) const { return FErgebnisse.at(static_cast<std::size_t>(Zeile)); }
    // What a cell shows.
    QString Zelle(int Zeile, Spalte s) const;
    // Whether the result of a row is genuine and no copy of an earlier one.
    bool Zaehlt(int Zeile) const;

    // The table for a spreadsheet: UTF-8 with byte order mark, semicolons,
    // CR LF, the percentage with a decimal comma.
    QByteArray Csv() const;
    // Return why the file could not be written, empty when it was.
    QString SpeichereCsv(const QString& Datei) const;
    QString SpeicherePdf(const QString& Datei) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A text whose results the table took, as it was checked, for keeping.
    void TextAufgenommen(const QString& Text);

private:
    QString FText; // every text added, one after another
    std::vector<TGeprueftesErgebnis> FErgebnisse;
    TNotenschluessel FNotenschluessel;
};

} // namespace quotaro
