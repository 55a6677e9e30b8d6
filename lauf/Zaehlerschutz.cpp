/*
 * Turns a counter value into a prefixed SHA-256 hex digest and checks a value by computing that
 * digest again and comparing.
 */
#include "Zaehlerschutz.h"

#include <QCryptographicHash>

namespace quotaro {

std::string ZaehlerHash(int Wert)
{
    const QByteArray eingabe = "Quotaro-Zaehler:" + QByteArray::number(Wert);
    return QCryptographicHash::hash(eingabe, QCryptographicHash::Sha256).toHex().toStdString();
}

bool ZaehlerUnveraendert(int Wert, const std::string& Hash) { return ZaehlerHash(Wert) == Hash; }

} // namespace quotaro
