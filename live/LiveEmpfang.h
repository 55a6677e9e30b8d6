#pragma once

#include "live/Liveprotokoll.h"
#include "live/Pultschluessel.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

class QSslServer;
class QUdpSocket;

namespace quotaro {

class TLiveSammlung;

// The desk's side of the network: a TLS server with the desk's key, whose
// connections feed the collection, and the answer to the trainers' search
// for a code the collection has open.
class TLiveEmpfang : public QObject {
    Q_OBJECT
public:
    // More connections at once than a class makes, reconnecting included;
    // beyond, a new one is closed at once.
    static constexpr int MaxVerbindungen = 256;
    // A TLS handshake takes milliseconds; a peer that does not finish it
    // holds no connection longer.
    static constexpr int HandshakeMs = 10000;

    TLiveEmpfang(TLiveSammlung& Sammlung, TPultschluessel Schluessel, QObject* parent = nullptr);
    ~TLiveEmpfang() override;

    // Listens on Adresse (TLS on a free port) and for the search on
    // SuchPort (0: a free one); why it cannot (German), or empty.
    QString Starte(const QHostAddress& Adresse = QHostAddress::Any, quint16 SuchPort = PultsuchePort);
    quint16 Port() const;
    quint16 SuchPort() const;
    // The Pult-Kennung of its certificate.
    QString Kennung() const;

signals:
    // A connection ended; Grund is why the desk closed it, empty when the
    // trainer did.
    void Beendet(const QString& Grund);

private:
    void NimmVerbindungen();
    void BeantworteSuche();

    TLiveSammlung& FSammlung;
    TPultschluessel FSchluessel;
    QSslServer* FServer;
    QUdpSocket* FSuche;
    int FVerbindungen = 0;
};

} // namespace quotaro
