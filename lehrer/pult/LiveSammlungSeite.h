#pragma once

#include "lehrer/modell/LiveTabelle.h"
#include "lehrer/pult/PultSeite.h"
#include "live/LiveSammlung.h"
#include "live/Liveprotokoll.h"

#include <QHostAddress>
#include <QTimer>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace quotaro {

class TLiveEmpfang;

// Where the desk listens for live hand-ins and keeps its key.
struct TLiveOrt {
    QHostAddress Adresse{QHostAddress::Any};
    quint16 SuchPort = PultsuchePort;
    QString Schluesseldatei; // empty: PultschluesselPfad()
};

// "Live-Abgabe": the teacher opens an exam code for the live collection and
// gets the Pult-Kennung for the board beside it; a sibling code gives one
// named pupil more time; the class shows live in a table. The network is
// opened with the first code, not before.
class TLiveSammlungSeite : public TPultSeite {
    Q_OBJECT
public:
    explicit TLiveSammlungSeite(TLiveOrt Ort = {}, QWidget* parent = nullptr);
    ~TLiveSammlungSeite() override;
    QString Titel() const override { return QStringLiteral("Live-Abgabe"); }

    const TLiveSammlung& Sammlung() const { return FSammlung; }
    // The desk's server, once a code is open.
    const TLiveEmpfang* Empfang() const { return FEmpfang.get(); }

private:
    void Oeffne();
    void MehrZeit();
    // Makes the key and listens; false (and the message shown) when it cannot.
    bool Empfange();

    TLiveOrt FOrt;
    TLiveSammlung FSammlung;
    TLiveTabelle FTabelle;
    std::unique_ptr<TLiveEmpfang> FEmpfang;
    QLineEdit* FCode = nullptr;
    QPushButton* FOeffnen = nullptr;
    QLineEdit* FKennung = nullptr;
    QLabel* FOffen = nullptr;
    QLineEdit* FName = nullptr;
    QSpinBox* FSekunden = nullptr;
    QPushButton* FMehrZeit = nullptr;
    QLineEdit* FGeschwister = nullptr;
    QTableView* FAnsicht = nullptr;
    QLabel* FMeldung = nullptr;
    QTimer FUhr;
    std::optional<TPruefungscode> FHaupt; // the code a sibling is made for
};

} // namespace quotaro
