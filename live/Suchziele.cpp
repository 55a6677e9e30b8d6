/*
 * Builds the list of addresses a search sends to, either from the computer's own networks or from
 * an environment variable. An unreadable variable and an empty one both lead to an empty list, but
 * only the unreadable one is logged.
 */
#include "live/Suchziele.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QRegularExpression>

#include <algorithm>

namespace quotaro {

std::vector<TSuchziel> StandardSuchziele()
{
    std::vector<TSuchziel> ziele;
    const auto hinzu = [&ziele](const QHostAddress& a) {
        const TSuchziel z{a, PultsuchePort};
        // Two interfaces on one network share a broadcast address; it is listed once.
        if (std::find(ziele.begin(), ziele.end(), z) == ziele.end())
            ziele.push_back(z);
    };
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast().isNull())
                hinzu(e.broadcast());
    }
    // Added without any condition, so the standard list is never empty.
    hinzu(QHostAddress(QHostAddress::Broadcast));
    return ziele;
}

std::optional<std::vector<TSuchziel>> LiesSuchziele(const QString& Text)
{
    // An IPv6 address needs brackets to keep its colons apart from the port's: [::1]:47321 gives
    // ::1 in group 1 and 47321 in group 3, while a bare IPv4 address lands in group 2.
    static const QRegularExpression teil(QStringLiteral(R"(^(?:\[([0-9A-Fa-f:.]+)\]|([0-9.]+)):([0-9]{1,5})$)"));
    std::vector<TSuchziel> ziele;
    for (const QString& t : Text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = teil.match(t);
        if (!m.hasMatch())
            return std::nullopt;
        const QHostAddress adresse(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        const int port = m.captured(3).toInt();
        if (adresse.isNull() || port < 1 || port > 65535)
            return std::nullopt;
        ziele.push_back({adresse, static_cast<quint16>(port)});
    }
    return ziele;
}

std::vector<TSuchziel> Suchziele()
{
    if (!qEnvironmentVariableIsSet("QUOTARO_PULTSUCHE"))
        return StandardSuchziele();
    const std::optional<std::vector<TSuchziel>> ziele = LiesSuchziele(qEnvironmentVariable("QUOTARO_PULTSUCHE"));
    if (!ziele)
        qWarning().noquote() << "Quotaro: QUOTARO_PULTSUCHE ist unlesbar; der Pult wird nirgends gesucht.";
    return ziele.value_or(std::vector<TSuchziel>{});
}

} // namespace quotaro
