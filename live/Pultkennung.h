#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quotaro {

// The desk's name as a pupil copies it from the board beside the exam code:
// the first 40 bits of the SHA-256 of the desk's certificate (DER) in
// Crockford's Base32, two groups of four ("7K3M-Q9XD"). Forty bits are too
// many to make a certificate that meets them by trying.
QString Pultkennung(const QByteArray& ZertifikatDer);

// A typed Pult-Kennung in its written form, or none: small letters, O for 0,
// I and L for 1, with or without the hyphen and blanks.
std::optional<QString> LiesPultkennung(const QString& Text);

} // namespace quotaro
