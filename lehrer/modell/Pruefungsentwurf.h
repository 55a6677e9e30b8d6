#pragma once

#include "pruefung/Pruefungscode.h"
#include "support/Random.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace quotaro {

// One switch of the options page as the desk offers it: its letter in codes
// and results, and its German name.
struct TAufgabenartWahl {
    char Buchstabe;
    const char* Name;
    bool TOptionen::*Schalter;
};

inline constexpr std::array<TAufgabenartWahl, 6> AufgabenartWahlen{{
    {'W', "Prozentwert bestimmen", &TOptionen::W},
    {'G', "Grundwert bestimmen", &TOptionen::G},
    {'P', "Prozentsatz bestimmen", &TOptionen::P},
    {'L', "Prozentsätze unter 100 %", &TOptionen::Down},
    {'H', "Prozentsätze über 100 %", &TOptionen::Up},
    {'U', "prozentuale Änderungen", &TOptionen::Um},
}};

// A seed for a new code, drawn from the desk's generator.
std::uint64_t NeueCodeSaat(TZufall& Zufall);

// The rules a code may carry beside its problems: the feedback, what a form
// slip is worth and the lesson. Any of them other than its default makes a
// code of format 1.
struct TPruefungsregeln {
    TRueckmeldung Rueckmeldung = TRueckmeldung::Voll;
    TFormfehlerPunkte Formfehler = TFormfehlerPunkte::Keiner;
    int StundeBeginn = 0; // minutes after midnight
    int StundeDauer = 0;  // minutes; 0: the whole day

    bool operator==(const TPruefungsregeln&) const = default;
};

// What the teacher chose on the page "Prüfung erstellen", made into a code.
struct TNeuePruefung {
    TPruefungscode Code;
    QString Text;   // as written on the board; empty when Fehler is not
    QString Fehler; // German, for the teacher
};

// The code of these choices with a new seed drawn from Zufall, or why there is none.
TNeuePruefung ErstellePruefung(TZufall& Zufall, const TOptionen& Optionen, int Anzahl, int Sekunden, bool Varianten,
                               QDate Tag, const TPruefungsregeln& Regeln = {});

// Writes the slip for the class: the code large and how to take the exam, on
// one A4 page. Returns why it could not be written; empty when it was.
// Needs a QGuiApplication (the faces).
QString SpeichereZettel(const TPruefungscode& Code, const QString& Datei);
// The slip as strips to cut apart, eight on an A4 page: each with a pupil's
// name of Namen (names an exam takes), the code and the steps. Without names,
// one page of strips with a line for the name.
QString SpeichereZettelstreifen(const TPruefungscode& Code, const QStringList& Namen, const QString& Datei);
// The strips for the names of a class list file (LiesNamensdatei), read as the
// class sets read it; a line that gives no name, or one given twice, is named
// with its number and nothing is written.
QString SpeichereZettelstreifenDerDatei(const TPruefungscode& Code, const QString& Namensdatei, const QString& Datei);

} // namespace quotaro
