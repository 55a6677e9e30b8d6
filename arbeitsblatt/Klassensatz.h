#pragma once

#include "arbeitsblatt/Arbeitsblatt.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quotaro {

inline constexpr int KlassensatzMaxNamen = 60;
inline constexpr int KlassensatzMaxGruppen = 4;

// The pupils of a class set, read from a list as LiesNamensliste reads it
// (Namensliste.h).
struct TKlassenliste {
    QStringList Namen;  // in the order of the list
    QStringList Fehler; // German, "Zeile 3: …" for each bad line
};

// A line is bad when an exam would not take its name or when it names a
// pupil of an earlier line again; a list without any name says so.
TKlassenliste Klassenliste(const QString& Text);

// Why the options, names and number of groups make no class set (German);
// empty when they do.
QString KlassensatzFehler(const TArbeitsblattOptionen& Optionen, const QStringList& Namen, int Gruppen);

// Worksheets for a class in one PDF, each sheet from a new page: one a pupil
// of Namen, their name in the header, or without names one a group. With 2
// to KlassensatzMaxGruppen groups, the groups A, B, … have problems of their
// own (the seeds Saat, Saat + 1, …, or the code's problems for the names
// "Gruppe A", "Gruppe B", …) and the pupils are dealt to them in turn; without
// groups, a code that gives each name its own problems gives each pupil
// theirs, and otherwise all share one set. The keys come after all sheets,
// one for each set of problems, headed by the group or pupil it is for, so
// that they come off the stack before it is handed out. Without names and
// groups it is the one sheet of the options.
class TKlassensatz {
public:
    // Throws for what KlassensatzFehler rejects.
    TKlassensatz(const TArbeitsblattOptionen& Optionen, const QStringList& Namen, int Gruppen);

    // The sheets handed out.
    int Blattzahl() const { return FBlattzahl; }
    int Seitenzahl() const { return FSeitenzahl; }
    // The first key page; Seitenzahl() without a key.
    int ErsteLoesungsseite() const { return FErsteLoesungsseite; }

    void ZeichneSeite(int Seite, TTexCanvas& Canvas) const;
    // An error text (German) when the file cannot be written.
    QString SchreibePdf(const QString& Datei) const;
    QImage Vorschau(int Seite, int Breite) const;

private:
    // Pages Von to Bis (excluded) of one sheet, counted in its foot on their own.
    struct TAbschnitt {
        const TArbeitsblatt* Blatt;
        int Von, Bis;
    };
    const TArbeitsblatt& Neu(std::vector<TBlattaufgabe> Aufgaben, const TArbeitsblattOptionen& Optionen);

    TArbeitsblattOptionen FOptionen;
    std::vector<std::unique_ptr<TArbeitsblatt>> FBlaetter;
    std::vector<TAbschnitt> FAbschnitte;
    bool FEinzeln = false;
    int FBlattzahl = 0, FSeitenzahl = 0, FErsteLoesungsseite = 0;
};

} // namespace quotaro
