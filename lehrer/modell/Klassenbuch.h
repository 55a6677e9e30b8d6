#pragma once

#include "arbeitsblatt/Namensliste.h"
#include "lehrer/modell/Klassenbuchdatei.h"
#include "lehrer/modell/Klassenbucheintraege.h"

#include <QString>

#include <vector>

namespace quotaro {

struct TLiveSchueler;

// The teacher's class book: classes and their pupils, exams, and every
// result with the text or live record it came from and the teacher's
// corrections, kept in an SQLite file (TKlassenbuchdatei) as it happens, one
// transaction per change. A change the file cannot take changes nothing and
// says why; while the file is closed (Meldung) every change is refused and
// every list is empty.
class TKlassenbuch {
public:
    // A change: the id of the row it made or found, or why it was refused
    // (German, for the teacher).
    struct TAenderung {
        qint64 Id = 0;
        QString Fehler;
        bool Ok() const { return Fehler.isEmpty(); }
    };
    // What an import of names did: how many pupils it added, and each line
    // it refused with its number and reason; Fehler when it added none
    // because the file or the class could not be used.
    struct TImport {
        int Hinzugefuegt = 0;
        std::vector<TAbgelehnteZeile> Abgelehnt;
        QString Fehler;
        qint64 LetzteId = 0; // the pupil added last
    };

    // A list of names larger than this is no class; the file is refused.
    static constexpr qint64 MaxNamensdatei = qint64{1024} * 1024;

    explicit TKlassenbuch(const QString& Pfad = StandardKlassenbuchPfad());

    bool Offen() const { return FDatei.Offen(); }
    TKlassenbuchFehler Fehler() const { return FDatei.Fehler(); }
    // Why the desk works without keeping; empty while the book is open.
    QString Meldung() const { return FDatei.Meldung(); }
    const QString& Pfad() const { return FDatei.Pfad(); }

    // A class of this name ("7b"); two classes may not share a name, in any case.
    TAenderung NeueKlasse(const QString& Name);
    // A pupil typed in; refused when NamensFehler refuses the name or the
    // class has it already (as NormalisierterName compares them).
    TAenderung FuegeSchuelerHinzu(qint64 Klasse, const QString& Name);
    // Pupils pasted or from a file as LiesNamensliste reads them: every
    // name that can be added is, in one change; each line refused is
    // reported, a name the class has already among them.
    TImport ImportiereSchueler(qint64 Klasse, const QString& Text);
    // The same from a file in UTF-8 or, as spreadsheets on German Windows
    // write it, Windows-1252.
    TImport ImportiereSchuelerdatei(qint64 Klasse, const QString& Pfad);
    std::vector<TKlasse> Klassen() const;

    // An exam of a code (as typed or written on the board); its day is the
    // code's, its title "Prüfung vom 07.03.2026" when none is given. A code
    // has one exam: a second is refused.
    TAenderung NeuePruefung(const QString& Code, const QString& Titel = {}, std::optional<qint64> Klasse = {},
                            const TNotenschluessel& Schluessel = {});
    // The exam's own grade key; refused as NotenschluesselFehler says.
    QString SetzeNotenschluessel(qint64 Pruefung, const TNotenschluessel& Schluessel);
    // The class that sat the exam, whose roster it is evaluated against; none for no class.
    QString SetzeKlasse(qint64 Pruefung, std::optional<qint64> Klasse);
    std::vector<TPruefungseintrag> Pruefungen() const;

    // A text of results as the desk took it: the text verbatim, and a result
    // for each one PruefeErgebnisTexte finds in it, attached to the exam of
    // its code (made for a code the book does not know yet). Refused when the
    // text holds no result. The id is the text's.
    TAenderung FuegeTextHinzu(const QString& Text);
    // A finished live result with its record; the exam of its main code.
    // A session already kept is found, not kept twice.
    TAenderung FuegeLiveHinzu(const TLiveSchueler& Schueler);
    // The teacher's points for answer Nummer (from 1) of a result, 0 to 2
    // half points, with a reason; a later one replaces it. Taking it back
    // leaves the judged points.
    QString SetzeKorrektur(qint64 Ergebnis, int Nummer, int HalbePunkte, const QString& Grund);
    QString HebeKorrekturAuf(qint64 Ergebnis, int Nummer);

    // The texts in the order they came, to be checked again together.
    std::vector<TEingefuegterText> Texte() const;
    std::vector<TBuchergebnis> Ergebnisse() const;

private:
    TImport Fuege(qint64 Klasse, TNamensliste Liste);
    // The answers a result has, to bound the number of a correction; -1 for no result.
    int Antwortzahl(qint64 Ergebnis) const;

    TKlassenbuchdatei FDatei;
};

// The text of a list of names in a file, UTF-8 or, as spreadsheets on German
// Windows write it, Windows-1252; Fehler (German, naming the file) when it
// cannot be read or is larger than a class list.
struct TNamensdatei {
    QString Text;
    QString Fehler;
};
TNamensdatei LiesNamensdatei(const QString& Pfad);

} // namespace quotaro
