#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace quotaro {

// Quotaro's small settings files (the trainer's, the desk's) in INI form:
// read through QSettings, written whole through SchreibeDatei.

// A place or size on any screen there is lies well within this; beyond it
// QRect's sums would overflow.
inline constexpr int GroessterFensterwert = 100000;

// The user's file of that name: $XDG_CONFIG_HOME/quotaro/NAME
// (~/.config/quotaro/ when XDG_CONFIG_HOME is unset); empty without a home.
QString KonfigDatei(const QString& Name);

// The file as settings; nothing for one that is missing, no plain file,
// larger than any Quotaro writes, or no INI file.
std::unique_ptr<QSettings> LiesKonfig(const QString& Datei);

// A whole number under the key, nothing for any other value.
std::optional<int> KonfigZahl(const QSettings& Einstellungen, const QString& Schluessel);

// Saves the text as the file, its folder made first; the German reason when
// that failed, empty otherwise.
QString SchreibeKonfig(const QString& Datei, const QString& Text);

} // namespace quotaro
