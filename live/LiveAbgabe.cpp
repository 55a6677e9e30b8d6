/*
 * Delivers a pupil's exam to the teacher's desk over TLS and keeps each message until the desk
 * acknowledges it. Beginne has to come first; Gleiche then adds answers and the end, and Reihe
 * numbers them into FOffen. A search leads to a connection, the Pult-Kennung is checked, the queue
 * is written, and Lies removes what is acknowledged. Failed searches and lost connections meet in
 * Versuche, which starts the next round after a pause. FZustand decides whether there is a next
 * round, and Stand puts it into words.
 */
#include "live/LiveAbgabe.h"

#include "live/Pultkennung.h"
#include "live/Pultsuche.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>

#include <algorithm>
#include <array>

namespace quotaro {

namespace {

using TArt = TLiveNachricht::TArt;

// Each 32-bit number gives 4 bytes and so 8 hex digits, hence the division by 8: a length of 32
// would take four numbers. The length must be a multiple of 8 to come out exactly.
QString NeueSitzung()
{
    std::array<quint32, LiveSitzungLaenge / 8> zufall{};
    QRandomGenerator::system()->fillRange(zufall.data(), zufall.size());
    QByteArray bytes(reinterpret_cast<const char*>(zufall.data()), static_cast<qsizetype>(sizeof zufall));
    return QString::fromLatin1(bytes.toHex());
}

QString Nachrichten(int n)
{
    return n == 1 ? QStringLiteral("1 Nachricht") : QStringLiteral("%1 Nachrichten").arg(QString::number(n));
}

} // namespace

// FPause leads to the next try, while FQuittung limits how long a connection may go without an
// acknowledgement. A Pultkennung that LiesPultkennung cannot read is kept as given.
TLiveAbgabe::TLiveAbgabe(const QString& Pultkennung, std::vector<TSuchziel> Ziele, QObject* parent)
    : QObject(parent),
      FKennung(LiesPultkennung(Pultkennung).value_or(Pultkennung)),
      FSuche(new TPultsuche(std::move(Ziele), this)),
      FPuffer(LiveZeileMax)
{
    FPause.setSingleShot(true);
    connect(&FPause, &QTimer::timeout, this, &TLiveAbgabe::Verbinde);
    FQuittung.setSingleShot(true);
    FQuittung.setInterval(QuittungMs);
    connect(&FQuittung, &QTimer::timeout, this, [this] {
        if (FSocket)
            FSocket->abort();
    });
    connect(FSuche, &TPultsuche::Gefunden, this, &TLiveAbgabe::Gefunden);
    connect(FSuche, &TPultsuche::NichtGefunden, this, &TLiveAbgabe::Versuche);
}

TLiveAbgabe::~TLiveAbgabe()
{
    if (FSocket) {
        // Disconnected first, because abort can emit disconnected, and Verloren would then plan
        // another try for an object being destroyed.
        FSocket->disconnect(this);
        FSocket->abort();
    }
}

// Meant for one call per object, as FFolge is not reset here: the queued start takes number 1 only
// from a fresh counter.
void TLiveAbgabe::Beginne(const TLiveStart& Start)
{
    FStart = {};
    FStart.Art = TArt::Start;
    FStart.Sitzung = NeueSitzung();
    FStart.Code = Start.Code;
    FStart.Name = Start.Name;
    FStart.Login = Start.Login;
    FStart.Version = Start.Version;
    Reihe(FStart);
    // Reihe numbered its own copy. FStart gets the same number, so that Verschluesselt can repeat
    // it as the same message.
    FStart.Folge = 1;
}

// Takes the whole list each time and queues what lies beyond FAntworten: with 2 queued and 5
// given, numbers 3, 4 and 5 follow. Answers passed before Beginne are counted here but dropped by
// Reihe, so they would not be sent later.
void TLiveAbgabe::Gleiche(const std::vector<std::string>& Antworten, bool Beendet)
{
    for (; FAntworten < static_cast<int>(Antworten.size()); ++FAntworten) {
        TLiveNachricht a;
        a.Art = TArt::Antwort;
        a.Nummer = FAntworten + 1;
        a.Text = QString::fromStdString(Antworten[static_cast<std::size_t>(FAntworten)]).left(LiveAntwortMax);
        Reihe(a);
    }
    if (Beendet && !FEnde) {
        FEnde = true;
        TLiveNachricht e;
        e.Art = TArt::Ende;
        Reihe(e);
    }
}

void TLiveAbgabe::Unterbrich()
{
    if (FSocket)
        FSocket->abort();
}

// Queues first and sends second, so a message survives a connection that breaks during the write.
// While a search, a handshake or a pause is under way the message just waits, and Verschluesselt
// sends it with the rest of the queue.
void TLiveAbgabe::Reihe(TLiveNachricht Nachricht)
{
    if (FStart.Sitzung.isEmpty() || FZustand == TZustand::Abgelehnt || FZustand == TZustand::FalscherPult)
        return;
    Nachricht.Sitzung = FStart.Sitzung;
    Nachricht.Folge = ++FFolge;
    FOffen.push_back(Nachricht);
    if (FSocket && FSocket->isEncrypted()) {
        Schreibe(Nachricht);
    } else if (FZustand == TZustand::Bereit || FZustand == TZustand::Aufgegeben) {
        // A new answer is worth new tries.
        FVersuche = 0;
        Verbinde();
    }
    emit StandGeaendert();
}

void TLiveAbgabe::Verbinde()
{
    FPause.stop();
    Setze(TZustand::Sendet);
    FSuche->Suche(FStart.Code);
}

void TLiveAbgabe::Gefunden(const QHostAddress& Adresse, quint16 Port)
{
    FSocket = new QSslSocket(this);
    QSslConfiguration tls = FSocket->sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    // The desk's certificate is its own, signed by nobody: every error of
    // its chain is seen here, and forgiven only for the desk with the
    // pupil's Pult-Kennung, before anything is sent.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    FSocket->setSslConfiguration(tls);
    // ignoreSslErrors works only while this signal is being handled, so the decision has to be
    // made here and at once.
    connect(FSocket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& Fehler) {
        if (KennungPasst())
            FSocket->ignoreSslErrors(Fehler);
        else
            FSocket->abort();
    });
    connect(FSocket, &QSslSocket::encrypted, this, &TLiveAbgabe::Verschluesselt);
    connect(FSocket, &QSslSocket::readyRead, this, &TLiveAbgabe::Lies);
    connect(FSocket, &QSslSocket::disconnected, this, &TLiveAbgabe::Verloren);
    // A failed connection attempt emits no disconnected, so it is reported to Verloren from here.
    // While the socket is still connected, disconnected does that.
    connect(FSocket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (FSocket && FSocket->state() != QAbstractSocket::ConnectedState)
            Verloren();
    });
    // A desk that never finishes the handshake is tried again like one lost.
    FQuittung.start();
    FSocket->connectToHostEncrypted(Adresse.toString(), Port);
}

// More than a test: a mismatch stops search and pause and sets FalscherPult, after which Reihe
// takes no messages and Verloren plans no further try. Without a certificate the desk's value is
// empty, which Stand shows as "(keine)".
bool TLiveAbgabe::KennungPasst()
{
    const QSslCertificate zertifikat = FSocket ? FSocket->peerCertificate() : QSslCertificate();
    const QString kennung = zertifikat.isNull() ? QString() : Pultkennung(zertifikat.toDer());
    if (kennung == FKennung)
        return true;
    qWarning().noquote() << "Live-Abgabe: der Pult hat die Pult-Kennung" << kennung << "statt" << FKennung;
    FFremdeKennung = kennung;
    FSuche->Halt();
    FPause.stop();
    Setze(TZustand::FalscherPult);
    return false;
}

void TLiveAbgabe::Verschluesselt()
{
    // Checked again because sslErrors is emitted only for a certificate with errors; one whose
    // chain is valid reaches this point unchecked.
    if (!KennungPasst()) {
        FSocket->abort();
        return;
    }
    FVersuche = 0;
    // Each connection begins with the start, which ties it to the session;
    // the desk acknowledges it again if it has it.
    if (FOffen.empty() || FOffen.front().Folge != 1)
        Schreibe(FStart);
    for (const TLiveNachricht& n : FOffen)
        Schreibe(n);
    // Only the repeated start went out, and nothing in the queue depends on its acknowledgement.
    if (FOffen.empty())
        FQuittung.stop();
    emit StandGeaendert();
}

void TLiveAbgabe::Schreibe(const TLiveNachricht& Nachricht)
{
    FSocket->write(AlsZeile(Nachricht));
    // A running timer is left alone, otherwise a steady flow of answers would keep putting off the
    // moment a silent desk is noticed.
    if (!FQuittung.isActive())
        FQuittung.start();
}

void TLiveAbgabe::Lies()
{
    if (!FSocket)
        return;
    const bool lesbar = FPuffer.Lies(*FSocket);
    while (lesbar) {
        const std::optional<QByteArray> zeile = FPuffer.NaechsteZeile();
        if (!zeile)
            break;
        const TLiveLesung lesung = LiesZeile(*zeile);
        if (!lesung.Nachricht
            || (lesung.Nachricht->Art != TArt::Quittung && lesung.Nachricht->Art != TArt::Abgelehnt)) {
            qWarning().noquote() << "Live-Abgabe: unverständliche Antwort des Pults:" << lesung.Fehler;
            // The queue is untouched, so the open messages go out again on the next connection.
            FSocket->abort();
            return;
        }
        if (lesung.Nachricht->Art == TArt::Abgelehnt) {
            // Reason and state are set before the connection is closed: Setze makes listeners ask
            // for Stand, which shows FGrund, and Verloren reads the state to see that no new try
            // is wanted.
            FGrund = lesung.Nachricht->Grund;
            FOffen.clear();
            Setze(TZustand::Abgelehnt);
            FSocket->disconnectFromHost();
            return;
        }
        const qint64 folge = lesung.Nachricht->Folge;
        // An acknowledgement covers all numbers up to its own: with 2 to 5 open, a 4 leaves only
        // 5. The one for a repeated start removes nothing if 1 is already gone.
        while (!FOffen.empty() && FOffen.front().Folge <= folge)
            FOffen.pop_front();
        if (FOffen.empty())
            FQuittung.stop();
        else
            FQuittung.start();
        // An empty queue alone is not the end, as more answers may follow; the end must have been
        // queued as well.
        if (FOffen.empty() && FEnde) {
            Setze(TZustand::Fertig);
            FSocket->disconnectFromHost();
            return;
        }
        emit StandGeaendert();
    }
    if (!lesbar || FPuffer.Uebergross()) {
        qWarning().noquote() << "Live-Abgabe: der Pult sendet eine zu lange Zeile";
        FSocket->abort();
    }
}

// Can be reached through both disconnected and errorOccurred; the first call clears FSocket and a
// second returns at once. The socket is deleted later because one of its own signals may still be
// running.
void TLiveAbgabe::Verloren()
{
    if (!FSocket)
        return;
    FQuittung.stop();
    FSocket->disconnect(this);
    FSocket->deleteLater();
    FSocket = nullptr;
    // A fresh buffer, so that half a line from this connection is not joined to the first line of
    // the next.
    FPuffer = TZeilenpuffer(LiveZeileMax);
    if (FZustand == TZustand::Fertig || FZustand == TZustand::Abgelehnt || FZustand == TZustand::FalscherPult)
        return;
    Versuche();
}

void TLiveAbgabe::Versuche()
{
    if (++FVersuche >= MaxVersuche) {
        Setze(TZustand::Aufgegeben);
        return;
    }
    // The pauses are 250, 500, 1000 and so on up to 16000 ms at the seventh failure, then stay
    // there; the twelfth failure gives up. The limit of 16 on the shift keeps the product within
    // int even if MaxVersuche grows.
    const int pause = std::min(LetztePauseMs, ErstePauseMs << std::min(FVersuche - 1, 16));
    Setze(TZustand::Wartet);
    FPause.start(pause);
}

void TLiveAbgabe::Setze(TZustand Zustand)
{
    FZustand = Zustand;
    emit StandGeaendert();
}

QString TLiveAbgabe::Stand() const
{
    switch (FZustand) {
    case TZustand::Fertig:
        return QStringLiteral("Der Pult hat dein Ergebnis.");
    case TZustand::Abgelehnt:
        return QStringLiteral("Der Pult hat deine Prüfung abgelehnt: %1").arg(FGrund);
    case TZustand::FalscherPult:
        return QStringLiteral("Das ist nicht der Pult deiner Lehrkraft: er hat die Pult-Kennung %1, du hast %2 "
                              "bekommen. Es wurde nichts gesendet; vergleiche die Pult-Kennung mit der an der Tafel.")
            .arg(FFremdeKennung.isEmpty() ? QStringLiteral("(keine)") : FFremdeKennung, FKennung);
    case TZustand::Aufgegeben:
        return QStringLiteral("Der Pult ist nicht zu erreichen; %1 noch nicht angekommen. Teile dein Ergebnis "
                              "als Text.")
            .arg(Nachrichten(Offen()) + (Offen() == 1 ? QStringLiteral(" ist") : QStringLiteral(" sind")));
    case TZustand::Bereit:
        return QStringLiteral("Noch nicht mit dem Pult verbunden.");
    case TZustand::Sendet:
    // Both states are described by the queue alone, so a lost connection with nothing open still
    // reads as everything delivered.
    case TZustand::Wartet:
        break;
    }
    if (FOffen.empty())
        return QStringLiteral("Der Pult hat alle deine Antworten.");
    return QStringLiteral("Dein Ergebnis wird noch an den Pult gesendet (%1 offen) …").arg(Nachrichten(Offen()));
}

} // namespace quotaro
