/*
 * Takes the trainers' TLS connections in NimmVerbindungen, giving each accepted socket to a
 * TLiveVerbindung that feeds the shared collection, and answers UDP searches in BeantworteSuche.
 * The two paths meet in Port: the system picks the TLS port in Starte, and a search answer is how
 * a trainer learns it. Each Beendet of a connection lowers the count that limits how many are
 * open.
 */
#include "live/LiveEmpfang.h"

#include "live/LiveSammlung.h"
#include "live/LiveVerbindung.h"
#include "live/Pultkennung.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QUdpSocket>

namespace quotaro {

namespace {

// Datagrams taken per wake-up; the rest wait for the next turn of the loop.
constexpr int SucheJeRunde = 64;

} // namespace

TLiveEmpfang::TLiveEmpfang(TLiveSammlung& Sammlung, TPultschluessel Schluessel, QObject* parent)
    : QObject(parent),
      FSammlung(Sammlung),
      FSchluessel(std::move(Schluessel)),
      FServer(new QSslServer(this)),
      FSuche(new QUdpSocket(this))
{
    // Set before Starte listens, so that every handshake uses the desk's certificate. VerifyNone
    // means the desk asks the trainer for no certificate of its own.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(FSchluessel.Zertifikat);
    tls.setPrivateKey(FSchluessel.Schluessel);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    FServer->setSslConfiguration(tls);
    FServer->setHandshakeTimeout(HandshakeMs);
    connect(FServer, &QSslServer::pendingConnectionAvailable, this, &TLiveEmpfang::NimmVerbindungen);
    connect(FServer, &QSslServer::errorOccurred, this, [](QSslSocket* s, QAbstractSocket::SocketError) {
        qWarning().noquote() << "Live-Abgabe: Verbindung von" << s->peerAddress().toString()
                             << "vor dem Handshake beendet:" << s->errorString();
    });
    connect(FSuche, &QUdpSocket::readyRead, this, &TLiveEmpfang::BeantworteSuche);
}

// Only direct children are connections; findChildren returns its own list, so deleting while
// looping does not disturb it.
TLiveEmpfang::~TLiveEmpfang()
{
    // The connections tell the collection they are gone while it still lives.
    for (TLiveVerbindung* v : findChildren<TLiveVerbindung*>(Qt::FindDirectChildrenOnly))
        delete v;
}

QString TLiveEmpfang::Starte(const QHostAddress& Adresse, quint16 SuchPort)
{
    if (!FServer->listen(Adresse, 0))
        return QStringLiteral("Der Pult kann keine Verbindungen annehmen: %1").arg(FServer->errorString());
    // The search comes as a broadcast, so its socket listens on every IPv4
    // address unless the desk is tied to one.
    const QHostAddress suche = Adresse == QHostAddress::Any ? QHostAddress(QHostAddress::AnyIPv4) : Adresse;
    if (!FSuche->bind(suche, SuchPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        // Either both sockets listen or neither does: without the search no trainer would learn
        // the TLS port.
        FServer->close();
        return QStringLiteral("Der Pult kann die Suche der Trainer nicht hören (Port %1): %2")
            .arg(QString::number(SuchPort), FSuche->errorString());
    }
    return {};
}

quint16 TLiveEmpfang::Port() const { return FServer->serverPort(); }

quint16 TLiveEmpfang::SuchPort() const { return FSuche->localPort(); }

QString TLiveEmpfang::Kennung() const { return Pultkennung(FSchluessel.Zertifikat.toDer()); }

void TLiveEmpfang::NimmVerbindungen()
{
    // One signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket* tcp = FServer->nextPendingConnection()) {
        auto* socket = qobject_cast<QSslSocket*>(tcp);
        // With 256 counted, the next socket is aborted before it gets a TLiveVerbindung.
        if (!socket || FVerbindungen >= MaxVerbindungen) {
            qWarning().noquote() << "Live-Abgabe: Verbindung von" << tcp->peerAddress().toString()
                                 << "abgewiesen: zu viele Verbindungen";
            tcp->abort();
            tcp->deleteLater();
            continue;
        }
        ++FVerbindungen;
        auto* v = new TLiveVerbindung(socket, FSammlung, this);
        // Beendet comes once per connection and before its deletion, so the place is free again
        // while a last refusal may still be going out.
        connect(v, &TLiveVerbindung::Beendet, this, [this](const QString& Grund) {
            --FVerbindungen;
            emit Beendet(Grund);
        });
    }
}

void TLiveEmpfang::BeantworteSuche()
{
    for (int i = 0; i < SucheJeRunde && FSuche->hasPendingDatagrams(); ++i) {
        // The 1024 bytes lie above the 512 LiesSuchanfrage accepts, so a longer datagram, even cut
        // here, is still seen as too long and dropped.
        const QNetworkDatagram d = FSuche->receiveDatagram(1024);
        const std::optional<QString> code = LiesSuchanfrage(d.data());
        // A code that is not open gets no answer at all, not a refusal.
        if (code && FSammlung.HatCode(*code))
            FSuche->writeDatagram(Suchantwort(*code, Port()), d.senderAddress(), static_cast<quint16>(d.senderPort()));
    }
    // Whatever is left is read in the next turn, not in this one.
    if (FSuche->hasPendingDatagrams())
        QMetaObject::invokeMethod(this, &TLiveEmpfang::BeantworteSuche, Qt::QueuedConnection);
}

} // namespace quotaro
