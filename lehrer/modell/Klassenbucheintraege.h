#pragma once

#include "lehrer/modell/Notenschluessel.h"
#include "pruefung/Pruefungscode.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace quotaro {

// What the class book holds, as plain values read from its file. Ids are
// the rows' own and stay from one start to the next.

struct TSchuelereintrag {
    qint64 Id = 0;
    QString Name; // cleaned, as the pupil would type it in an exam
};

// A class with its pupils in the order they were added.
struct TKlasse {
    qint64 Id = 0;
    QString Name; // "7b"
    std::vector<TSchuelereintrag> Schueler;
};

// An exam the teacher made or whose results came in. Its marking of form
// slips is the code's own, so it is read from the code and never kept apart.
struct TPruefungseintrag {
    qint64 Id = 0;
    QString Code; // as written on the board
    QString Titel;
    std::optional<qint64> Klasse;
    QDate Tag; // the code's day
    TNotenschluessel Notenschluessel;
    QDateTime Angelegt;

    // The code read back; none only for a file changed by hand.
    std::optional<TPruefungscode> Pruefungscode() const;
    TFormfehlerPunkte Formfehler() const;
};

// A text of results as it was pasted, opened or dropped, verbatim, so that
// PruefeErgebnisTexte can check it again.
struct TEingefuegterText {
    qint64 Id = 0;
    QString Text;
    QDateTime Hinzugefuegt;
};

// One answer of a live result, judged and timed by the desk.
struct TLiveAntworteintrag {
    QString Text;
    bool Richtig = false;
    qint64 NachMs = 0; // since the start, by the desk's monotonic clock
};

// A result the desk received live, as it stood at its end.
struct TLiveEintrag {
    QString Name, Login, Code, Sitzung, Version;
    int Anzahl = 0;
    QDateTime Beginn, Ende; // the desk's wall clock
    std::vector<TLiveAntworteintrag> Antworten;
};

// The teacher's points for one answer in place of the judged ones.
struct TKorrektur {
    int Nummer = 0; // the answer's, from 1
    int HalbePunkte = 0;
    QString Grund;
    QDateTime Zeit; // of the last change
};

// How a result came to the desk; its text is what the book keeps and shows.
enum class TErgebnisherkunft { Eingefuegt, LiveEmpfangen };
QString HerkunftText(TErgebnisherkunft Herkunft); // "eingefügt", "live empfangen"

// One result as the class book keeps it: a pasted one points to its text and
// its place among the results found there; a live one carries its record.
struct TBuchergebnis {
    qint64 Id = 0;
    std::optional<qint64> Pruefung; // none for practice and for texts of no code
    TErgebnisherkunft Herkunft = TErgebnisherkunft::Eingefuegt;
    QDateTime Hinzugefuegt;
    std::optional<qint64> Text; // the pasted text
    int Stelle = 0;             // its place among that text's results, from 0
    std::optional<TLiveEintrag> Live;
    std::vector<TKorrektur> Korrekturen; // by answer
};

} // namespace quotaro
