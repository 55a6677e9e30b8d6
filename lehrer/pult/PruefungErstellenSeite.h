#pragma once

#include "lehrer/modell/Klassenbucheintraege.h"
#include "lehrer/modell/Pruefungsentwurf.h"
#include "lehrer/pult/PultSeite.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quotaro {

class TArtenwahl;
class TRegelwahl;

// "Prüfung erstellen": the teacher chooses kinds, count, time, variants and
// day, and gets the code to write on the board and a slip for the class.
class TPruefungErstellenSeite : public TPultSeite {
    Q_OBJECT
public:
    // A new code's seed is drawn from the desk's Zufall.
    explicit TPruefungErstellenSeite(TZufall& Zufall, QWidget* parent = nullptr);
    QString Titel() const override { return QStringLiteral("Prüfung erstellen"); }

    // The code shown, as written on the board; empty before the first.
    QString Codetext() const;
    void ErstelleCode();
    // Writes the slip of the code shown; returns why it was not written.
    QString SpeichereZettelNach(const QString& Datei);
    // The classes of the class book whose names the strips may carry.
    void ZeigeKlassen(std::vector<TKlasse> Klassen);
    // Writes the code's slips as strips, one with each name of the class
    // chosen or, while the book has no class, of the list in Namensdatei.
    QString SpeichereKlassenzettelNach(const QString& Datei, const QString& Namensdatei = {});

signals:
    // A new code, as written on the board.
    void CodeErstellt(const QString& Code);

private:
    void ZettelSpeichern();
    void MoodleSpeichern();
    void KlassenzettelSpeichern();

    TZufall& FZufall;
    TArtenwahl* FArten = nullptr;
    QSpinBox* FAnzahl = nullptr;
    QCheckBox* FZeitlimit = nullptr;
    QSpinBox* FSekunden = nullptr;
    QRadioButton* FAlleGleich = nullptr;
    QRadioButton* FVarianten = nullptr;
    QDateEdit* FTag = nullptr;
    TRegelwahl* FRegeln = nullptr;
    QPushButton* FErstellen = nullptr;
    QLineEdit* FCode = nullptr;
    QLabel* FBeschreibung = nullptr;
    QPushButton* FKopieren = nullptr;
    QPushButton* FZettel = nullptr;
    QPushButton* FMoodle = nullptr;
    QComboBox* FKlassenwahl = nullptr;
    QPushButton* FKlassenzettel = nullptr;
    std::vector<TKlasse> FKlassen;
    QLabel* FMeldung = nullptr;
    TNeuePruefung FPruefung;
};

} // namespace quotaro
