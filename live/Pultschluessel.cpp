/*
 * Makes the desk's key and certificate with OpenSSL and hands them to Qt as PEM text in memory. A
 * text read from the file and one just made pass through the same AusPem, so both have to meet the
 * same conditions. LadePultschluessel tries the file first, makes a new pair when that fails, and
 * writes the text only after it has been read back into Qt's types. A failure to store the pair
 * does not withhold it from the caller.
 */
#include "live/Pultschluessel.h"

#include "platform/Datei.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace quotaro {

namespace {

// The free function is part of the type, so each handle is released by its matching function on
// every way out, early returns included.
template <auto Frei> struct TFreigabe {
    template <typename T> void operator()(T* p) const { Frei(p); }
};
using TSchluessel = std::unique_ptr<EVP_PKEY, TFreigabe<EVP_PKEY_free>>;
using TZertifikat = std::unique_ptr<X509, TFreigabe<X509_free>>;
using TBio = std::unique_ptr<BIO, TFreigabe<BIO_free>>;
using TZahl = std::unique_ptr<BIGNUM, TFreigabe<BN_free>>;

// Long enough for any school's use; the trainer checks the Pult-Kennung,
// not the dates.
constexpr int Gueltigkeitstage = 20 * 366;

QByteArray Inhalt(BIO* b)
{
    char* daten = nullptr;
    // The pointer leads into the BIO's own memory; the QByteArray copies the bytes, so they
    // outlive the BIO that Pem frees on return.
    const long n = BIO_get_mem_data(b, &daten);
    return n > 0 ? QByteArray(daten, static_cast<qsizetype>(n)) : QByteArray();
}

std::optional<QByteArray> Pem(EVP_PKEY* Schluessel, X509* Zertifikat)
{
    const TBio b(BIO_new(BIO_s_mem()));
    // No cipher is given, so the private key stands in the text unencrypted.
    if (!b || PEM_write_bio_PrivateKey(b.get(), Schluessel, nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_X509(b.get(), Zertifikat) != 1)
        return std::nullopt;
    return Inhalt(b.get());
}

bool Signiert(X509* x, EVP_PKEY* Schluessel)
{
    const TZahl serie(BN_new());
    // Both pointers belong to the certificate and are filled in place, so they are not freed here.
    // The subject must have its CN before it is copied as the issuer, and the signature comes last
    // because it covers the other fields.
    ASN1_INTEGER* nummer = X509_get_serialNumber(x);
    X509_NAME* name = X509_get_subject_name(x);
    const auto* cn = reinterpret_cast<const unsigned char*>("Quotaro-Pult");
    // A day back, so that a pupil's clock a little behind the desk's does not matter.
    return serie && BN_rand(serie.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1
           && BN_to_ASN1_INTEGER(serie.get(), nummer) && X509_set_version(x, 2) == 1
           && X509_gmtime_adj(X509_getm_notBefore(x), -86400)
           && X509_time_adj_ex(X509_getm_notAfter(x), Gueltigkeitstage, 0, nullptr)
           && X509_set_pubkey(x, Schluessel) == 1
           && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, cn, -1, -1, 0) == 1
           && X509_set_issuer_name(x, name) == 1 && X509_sign(x, Schluessel, EVP_sha256()) > 0;
}

std::optional<TPultschluessel> AusPem(const QByteArray& Pem)
{
    const QSslKey schluessel(Pem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    const QList<QSslCertificate> zertifikate = QSslCertificate::fromData(Pem, QSsl::Pem);
    if (schluessel.isNull() || zertifikate.size() != 1 || zertifikate.front().isNull())
        return std::nullopt;
    return TPultschluessel{schluessel, zertifikate.front()};
}

std::optional<QByteArray> NeuesPem()
{
    const TSchluessel schluessel(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const TZertifikat zertifikat(X509_new());
    if (!schluessel || !zertifikat || !Signiert(zertifikat.get(), schluessel.get()))
        return std::nullopt;
    return Pem(schluessel.get(), zertifikat.get());
}

const QString KeinSchluessel = QStringLiteral("Der Schlüssel des Pults kann nicht erzeugt werden.");

} // namespace

std::optional<TPultschluessel> ErzeugePultschluessel()
{
    const std::optional<QByteArray> pem = NeuesPem();
    return pem ? AusPem(*pem) : std::nullopt;
}

QString PultschluesselPfad()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/pult-schluessel.pem");
}

TPultschluesselLesung LadePultschluessel(const QString& Pfad)
{
    QFile datei(Pfad);
    if (datei.exists()) {
        // A key file is small; anything larger is no key of the desk's.
        if (datei.open(QIODevice::ReadOnly) && datei.size() < qint64{64} * 1024)
            if (std::optional<TPultschluessel> s = AusPem(datei.readAll()))
                return {std::move(s), {}};
        qWarning().noquote() << "Quotaro für Lehrkräfte: der Schlüssel in" << Pfad
                             << "ist unlesbar; der Pult bekommt einen neuen und eine neue Pult-Kennung.";
    }
    // The text itself is needed for the file, so this does not go through ErzeugePultschluessel.
    const std::optional<QByteArray> pem = NeuesPem();
    std::optional<TPultschluessel> neu = pem ? AusPem(*pem) : std::nullopt;
    if (!neu)
        return {std::nullopt, KeinSchluessel};
    // From here on a key exists: an error text can come together with a usable key, so a caller
    // must test Schluessel and not Fehler to know whether there is one.
    if (!QDir().mkpath(QFileInfo(Pfad).absolutePath()))
        return {std::move(neu), QStringLiteral("Der Ordner für den Schlüssel des Pults kann nicht angelegt werden; "
                                               "die Pult-Kennung gilt nur bis zum Ende des Programms.")};
    const QString fehler = SchreibeGeheimeDatei(Pfad, *pem);
    if (!fehler.isEmpty())
        return {std::move(neu), fehler + QStringLiteral(" Die Pult-Kennung gilt nur bis zum Ende des Programms.")};
    return {std::move(neu), {}};
}

} // namespace quotaro
