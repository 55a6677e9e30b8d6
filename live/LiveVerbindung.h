#pragma once

#include "live/Zeilenpuffer.h"

#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QString>
#include <QTimer>

namespace quotaro {

class TLiveSammlung;

// One trainer's TLS connection at the desk: it cuts the lines, hands each
// message to the collection and writes its reply. A line too long, one that
// is no message, a message out of order, more messages than an exam has or
// a peer silent too long end the connection with the reason logged.
class TLiveVerbindung : public QObject {
    Q_OBJECT
public:
    // More than an exam of the most problems sends on one connection, even
    // with every message sent twice.
    static constexpr int MaxNachrichten = 4 * 52;
    // A trainer answers a problem within minutes; a connection silent for
    // longer is a peer that holds it open.
    static constexpr int StilleMs = 15 * 60 * 1000;

    // Takes the socket over; it is deleted with the connection.
    TLiveVerbindung(QSslSocket* Socket, TLiveSammlung& Sammlung, QObject* parent = nullptr);
    ~TLiveVerbindung() override;

signals:
    // The connection is over; Grund is why the desk closed it, empty when
    // the trainer did. It deletes itself afterwards.
    void Beendet(const QString& Grund);

private:
    void Lies();
    void Schliesse(const QString& Grund);
    void Ende();

    QPointer<QSslSocket> FSocket;
    TLiveSammlung& FSammlung;
    TZeilenpuffer FPuffer;
    QTimer FStille;
    QString FSitzung;
    int FNachrichten = 0;
    bool FBeendet = false;
};

} // namespace quotaro
