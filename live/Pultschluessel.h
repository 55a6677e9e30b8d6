#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <optional>

namespace quotaro {

// The desk's TLS key and its self-signed certificate. Made once and kept,
// so that the Pult-Kennung on the board stays the same from one lesson to
// the next.
struct TPultschluessel {
    QSslKey Schluessel;
    QSslCertificate Zertifikat;
};

// A new EC key on P-256 and a certificate for it (OpenSSL's libcrypto);
// none when the library cannot make one.
std::optional<TPultschluessel> ErzeugePultschluessel();

// Where the desk keeps it: pult-schluessel.pem in the teacher's data folder.
QString PultschluesselPfad();

// The key from the file (key and certificate as PEM); when there is none or
// it cannot be read, a new one, written to the file with mode 0600.
struct TPultschluesselLesung {
    std::optional<TPultschluessel> Schluessel;
    QString Fehler; // German, for the teacher: why there is none, or why it could not be kept
};
TPultschluesselLesung LadePultschluessel(const QString& Pfad);

} // namespace quotaro
