#pragma once

#include "exercises/Fehlerdiagnose.h"
#include "lehrer/modell/Klassenbucheintraege.h"
#include "lehrer/modell/Notenschluessel.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quotaro {

class TKlassenbuch;

// Where a pupil's exam stands in its evaluation.
enum class TAbgabestand {
    Abgegeben,        // one attempt, graded
    Zweimal,          // two attempts or two different texts: the best proved one is graded
    Ungueltig,        // only results that are not genuine or not plausible: no grade
    Fehlt,            // nothing came
    NichtInDerKlasse, // a result of the exam whose name is not on the roster: shown apart
    FremderCode,      // came with the exam's results, of a code the desk gave no class: never graded
};
// "abgegeben", "zweimal abgegeben", "ungültig", "fehlt", "nicht in der Klasse", "anderer Code".
QString AbgabestandText(TAbgabestand Stand);

// One answer of a graded result, judged again on the problem drawn from
// code and name.
struct TAusgewerteteAntwort {
    QString Eingabe;               // as typed, made visible
    bool Richtig = false;          // as judged
    int BewerteteHalbePunkte = 0;  // as judged, with the code's form slips
    int HalbePunkte = 0;           // after the teacher's override
    bool Geaendert = false;        // the teacher overrode the points
    QString Grund;                 // and why
    std::optional<TFehler> Fehler; // the typical mistake a wrong answer shows
    QString Satz;                  // the trainer's sentence on it, as plain text
};

// One row of the evaluation: a pupil of the roster, or a result shown apart.
struct TAuswertungszeile {
    QString Name;
    TAbgabestand Stand = TAbgabestand::Fehlt;
    std::optional<qint64> Ergebnis; // the graded result's row in the class book
    std::optional<TErgebnisherkunft> Herkunft;
    std::vector<TAusgewerteteAntwort> Antworten; // empty without a result to grade
    int HalbePunkte = 0;
    int MoeglicheHalbePunkte = 0;
    std::optional<TNote> Note; // only where there are answers to grade
    QString Hinweis;           // what else the teacher should know, German

    // Whether it counts in the class's figures: a pupil of the roster with a graded result.
    bool ZaehltMitKlasse() const
    {
        return Note && (Stand == TAbgabestand::Abgegeben || Stand == TAbgabestand::Zweimal);
    }
};

// How many of the counted pupils got a grade.
struct TNotenspiegeleintrag {
    TNote Note;
    int Anzahl = 0;
};

// How many of the counted pupils got full points on a problem.
struct TAufgabenanteil {
    int Nummer = 0; // from 1
    int Richtig = 0;
    int Von = 0;
};

// A typical mistake in the class: the counted pupils who made it at least once.
struct TKlassenfehler {
    TFehler Fehler{};
    QStringList Namen; // in the order of the roster
    int Von = 0;
    QString Beispiel; // "Anna Müller, Aufgabe 1: Du hast …", the sentence one of them was told

    // "2 von 3: Grundwert statt Prozentwert berechnet (Anna Müller, Ben Schulz)".
    QString Text() const;
};

// The evaluation of one exam from the class book: its class's roster in
// order, each pupil with the result that counts (live before pasted; of two
// attempts the earlier), then the results of names not on the roster and
// those of other codes that came with them. Grades by the exam's key on the
// points after the teacher's overrides; the figures of the class (grade
// distribution, average, shares, typical mistakes) count only the pupils of
// the roster. A table model: one row per TAuswertungszeile, the columns
// Name, Stand, one per problem, Punkte, Prozent, Note, Hinweis.
class TPruefungsauswertung : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPruefungsauswertung(QObject* parent = nullptr);

    // Evaluates the exam with this id as the book holds it now; returns why
    // it cannot (German), empty when it did.
    QString Lade(const TKlassenbuch& Buch, qint64 Pruefung);

    const TPruefungseintrag& Pruefung() const { return FPruefung; }
    const QString& Klassenname() const { return FKlasse; }
    int Aufgabenzahl() const { return FAufgabenzahl; }
    const std::vector<TAuswertungszeile>& Zeilen() const { return FZeilen; }

    // Every grade of the key, best first, with how many got it.
    std::vector<TNotenspiegeleintrag> Notenspiegel() const;
    // "2,4"; empty when nobody was graded.
    QString Durchschnitt() const;
    std::vector<TAufgabenanteil> Aufgabenanteile() const;
    // The most frequent first.
    std::vector<TKlassenfehler> Klassenfehler() const;

    // The columns of the table.
    int Spaltenzahl() const { return FAufgabenzahl + 7; }
    QString Kopf(int Spalte) const;
    // What a cell shows: a problem's points with "*" where the teacher changed them.
    QString Zelle(int Zeile, int Spalte) const;

    // The table for a spreadsheet (UTF-8 with byte order mark, semicolons,
    // decimal commas), the reasons of changed points in its last column.
    QByteArray Csv() const;
    // Return why the file could not be written, empty when it was.
    QString SpeichereCsv(const QString& Datei) const;
    // The report: title, class, day, key, grades and average, the shares of
    // the problems, the typical mistakes, then the table of pupils. Needs a
    // QGuiApplication (the faces).
    QString SpeicherePdf(const QString& Datei) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The reasons of a row's changed points: "Aufgabe 2: Rechenweg richtig".
    QString Gruende(const TAuswertungszeile& Zeile) const;

    TPruefungseintrag FPruefung;
    QString FKlasse;
    int FAufgabenzahl = 0;
    std::vector<TAuswertungszeile> FZeilen;
};

} // namespace quotaro
