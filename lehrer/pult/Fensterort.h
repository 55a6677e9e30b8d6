#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace quotaro {

// Where the teacher last left the desk's window, kept in
// $XDG_CONFIG_HOME/quotaro/lehrer.conf (~/.config/quotaro/ when unset).
QString PultEinstellungsDatei();
// Nothing for a file that is missing, damaged or names no place.
std::optional<QRect> LiesPultFensterort();
// Saves the place, replacing the file only once the new one is whole; the
// German reason when that failed, empty otherwise.
QString SchreibePultFensterort(const QRect& Ort);

} // namespace quotaro
