/*
 * Carries one trainer's bytes to the collection and the replies back: Lies cuts lines, has each
 * parsed, passes it to Nimm and writes the answer. The first accepted start binds the connection
 * to its session in FSitzung, which later messages must match and the destructor reports as gone.
 * It ends through Schliesse when the desk gives up and through Ende when the peer does; FBeendet
 * lets only the first of them emit Beendet.
 */
#include "live/LiveVerbindung.h"

#include "live/LiveSammlung.h"
#include "live/Liveprotokoll.h"

#include <QDebug>

namespace quotaro {

namespace {

// Replies the peer does not read pile up no further than this.
constexpr qint64 MaxUngesendet = qint64{64} * 1024;

} // namespace

TLiveVerbindung::TLiveVerbindung(QSslSocket* Socket, TLiveSammlung& Sammlung, QObject* parent)
    : QObject(parent),
      FSocket(Socket),
      FSammlung(Sammlung),
      FPuffer(LiveZeileMax)
{
    // The socket came as a child of the server; now it dies with this connection.
    Socket->setParent(this);
    FStille.setSingleShot(true);
    FStille.setInterval(StilleMs);
    connect(&FStille, &QTimer::timeout, this, [this] { Schliesse(QStringLiteral("zu lange still")); });
    connect(Socket, &QSslSocket::readyRead, this, &TLiveVerbindung::Lies);
    connect(Socket, &QSslSocket::disconnected, this, &TLiveVerbindung::Ende);
    // An error that leaves the socket connected does not end the connection.
    connect(Socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (FSocket && FSocket->state() != QAbstractSocket::ConnectedState)
            Ende();
    });
    FStille.start();
    // What came with the handshake is read at once.
    QMetaObject::invokeMethod(this, &TLiveVerbindung::Lies, Qt::QueuedConnection);
}

TLiveVerbindung::~TLiveVerbindung()
{
    // Matches the one Verbunden call in Lies; a connection that never got a session was never
    // counted.
    if (!FSitzung.isEmpty())
        FSammlung.Getrennt(FSitzung);
}

void TLiveVerbindung::Lies()
{
    // Data may still arrive, or the queued first read may run, after closing has begun.
    if (FBeendet || !FSocket)
        return;
    FStille.start();
    if (!FPuffer.Lies(*FSocket)) {
        Schliesse(QStringLiteral("Zeile länger als %1 Bytes").arg(LiveZeileMax));
        return;
    }
    while (std::optional<QByteArray> zeile = FPuffer.NaechsteZeile()) {
        // The limit is 4 * 52 = 208, so message 209 closes the connection.
        if (++FNachrichten > MaxNachrichten) {
            Schliesse(QStringLiteral("mehr als %1 Nachrichten").arg(MaxNachrichten));
            return;
        }
        const TLiveLesung lesung = LiesZeile(*zeile);
        if (!lesung.Nachricht) {
            Schliesse(lesung.Fehler);
            return;
        }
        const TLiveNachricht& n = *lesung.Nachricht;
        if (!FSitzung.isEmpty() && n.Sitzung != FSitzung) {
            Schliesse(QStringLiteral("Nachricht einer anderen Sitzung"));
            return;
        }
        // A resumed session sends its start again too; the collection acknowledges it as already
        // known.
        if (FSitzung.isEmpty() && n.Art != TLiveNachricht::TArt::Start) {
            Schliesse(QStringLiteral("Nachricht vor dem Start"));
            return;
        }
        const TLiveErwiderung e = FSammlung.Nimm(n);
        if (e.Antwort)
            FSocket->write(AlsZeile(*e.Antwort));
        // The reply is written first, so a refusal still reaches the pupil.
        if (e.Schliessen) {
            Schliesse(e.Grund);
            return;
        }
        // Bound only after acceptance, so a refused start leaves the session's count alone.
        if (FSitzung.isEmpty()) {
            FSitzung = n.Sitzung;
            FSammlung.Verbunden(FSitzung);
        }
        if (FSocket->bytesToWrite() > MaxUngesendet) {
            Schliesse(QStringLiteral("liest die Quittungen nicht"));
            return;
        }
    }
    // Complete lines are used up by now, so this concerns an unfinished one.
    if (FPuffer.Uebergross())
        Schliesse(QStringLiteral("Zeile länger als %1 Bytes").arg(LiveZeileMax));
}

void TLiveVerbindung::Schliesse(const QString& Grund)
{
    if (FBeendet)
        return;
    qWarning().noquote() << "Live-Abgabe: Verbindung von"
                         << (FSocket ? FSocket->peerAddress().toString() : QStringLiteral("?"))
                         << "geschlossen:" << Grund;
    // Set before disconnectFromHost, which may call Ende at once; Beendet would otherwise go out
    // twice.
    FBeendet = true;
    FStille.stop();
    emit Beendet(Grund);
    // What was written (a refusal) still goes out before the socket closes,
    // but a peer that takes nothing more is not waited for long.
    QTimer::singleShot(2000, this, [this] { deleteLater(); });
    if (FSocket)
        FSocket->disconnectFromHost();
    if (!FSocket || FSocket->state() == QAbstractSocket::UnconnectedState)
        deleteLater();
}

void TLiveVerbindung::Ende()
{
    if (!FBeendet) {
        FBeendet = true;
        FStille.stop();
        emit Beendet({});
    }
    // Deferred, because this runs inside a signal of the socket that the deletion destroys.
    deleteLater();
}

} // namespace quotaro
