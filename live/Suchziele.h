#pragma once

#include "live/Liveprotokoll.h"

#include <QHostAddress>
#include <QString>

#include <optional>
#include <vector>

namespace quotaro {

// Where a trainer asks for the desk that has its exam code open.
struct TSuchziel {
    QHostAddress Adresse;
    quint16 Port = PultsuchePort;

    bool operator==(const TSuchziel&) const = default;
};

// The broadcast address of every IPv4 network the computer is on and the
// limited broadcast, on the search's port: in a classroom the desk is on
// the pupils' network, and nobody has to type its address.
std::vector<TSuchziel> StandardSuchziele();

// Targets as "ADRESSE:PORT" separated by commas or blanks ("127.0.0.1:47321,
// [::1]:47321"); none when any part is no address and port.
std::optional<std::vector<TSuchziel>> LiesSuchziele(const QString& Text);

// The targets the trainer asks: those of the environment variable
// QUOTARO_PULTSUCHE when it is set (none at all when it cannot be read, so
// that a mistyped test setting never reaches the network), else the
// standard ones.
std::vector<TSuchziel> Suchziele();

} // namespace quotaro
