/*
 * Sends the question for one exam code by UDP at a fixed interval and reports the first matching
 * answer. Suche opens a fresh socket, Frage counts the rounds on the timer, Lies reads what comes
 * back, and Halt ends the search.
 */
#include "live/Pultsuche.h"

#include "live/Liveprotokoll.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <algorithm>

namespace quotaro {

namespace {

// Answers taken per wake-up; a flood of datagrams cannot hold the window.
constexpr int AntwortenJeRunde = 64;

} // namespace

TPultsuche::TPultsuche(std::vector<TSuchziel> Ziele, QObject* parent)
    : QObject(parent),
      FZiele(std::move(Ziele))
{
    FTakt.setInterval(AbstandMs);
    connect(&FTakt, &QTimer::timeout, this, &TPultsuche::Frage);
}

void TPultsuche::Suche(const QString& Code)
{
    Halt();
    FCode = Code;
    FRunde = 0;
    FSocket = new QUdpSocket(this);
    const bool nurV4 = std::all_of(FZiele.begin(), FZiele.end(), [](const TSuchziel& z) {
        return z.Adresse.protocol() == QAbstractSocket::IPv4Protocol;
    });
    // A broadcast needs an IPv4 socket; an IPv6 target needs the other kind.
    if (!FSocket->bind(nurV4 ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(QHostAddress::Any), 0)) {
        // Queued, so that the signal is delivered after Suche has returned, as it is when the
        // timer runs out.
        QMetaObject::invokeMethod(this, &TPultsuche::NichtGefunden, Qt::QueuedConnection);
        return;
    }
    connect(FSocket, &QUdpSocket::readyRead, this, &TPultsuche::Lies);
    Frage();
    FTakt.start();
}

void TPultsuche::Halt()
{
    FTakt.stop();
    if (FSocket) {
        // Halt can run inside this socket's own readyRead (from Lies), so the socket must not be
        // deleted at once.
        FSocket->disconnect(this);
        FSocket->deleteLater();
        FSocket = nullptr;
    }
}

void TPultsuche::Frage()
{
    // With four rounds 250 ms apart the questions go out at about 0, 250, 500 and 750 ms; the
    // fifth call, at about 1000 ms, gives up.
    if (FRunde++ >= Runden) {
        Halt();
        emit NichtGefunden();
        return;
    }
    const QByteArray frage = Suchanfrage(FCode);
    for (const TSuchziel& z : FZiele)
        FSocket->writeDatagram(frage, z.Adresse, z.Port);
}

void TPultsuche::Lies()
{
    for (int i = 0; FSocket && i < AntwortenJeRunde && FSocket->hasPendingDatagrams(); ++i) {
        const QNetworkDatagram d = FSocket->receiveDatagram(1024);
        const std::optional<TSuchantwort> a = LiesSuchantwort(d.data());
        if (a && a->Code == FCode) {
            const QHostAddress adresse = d.senderAddress();
            // Halt comes before the signal, so that a slot can start a new Suche without this one
            // stopping it afterwards.
            Halt();
            emit Gefunden(adresse, a->Port);
            return;
        }
    }
}

} // namespace quotaro
