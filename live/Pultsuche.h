#pragma once

#include "live/Suchziele.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <vector>

class QUdpSocket;

namespace quotaro {

// A trainer's search for the desk that has its exam code open: the
// question goes to every target a few times, the first desk to answer for
// this code is found.
class TPultsuche : public QObject {
    Q_OBJECT
public:
    static constexpr int Runden = 4;
    static constexpr int AbstandMs = 250;

    explicit TPultsuche(std::vector<TSuchziel> Ziele, QObject* parent = nullptr);

    // Starts a search (a running one starts again); Gefunden or NichtGefunden follows.
    void Suche(const QString& Code);
    void Halt();

signals:
    void Gefunden(const QHostAddress& Adresse, quint16 Port);
    void NichtGefunden();

private:
    void Frage();
    void Lies();

    std::vector<TSuchziel> FZiele;
    QUdpSocket* FSocket = nullptr;
    QTimer FTakt;
    QString FCode;
    int FRunde = 0;
};

} // namespace quotaro
