#pragma once

#include "exercises/Aufgabenartwahl.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace quotaro {

// The trainer's window is never made smaller than this, nor kept so.
inline constexpr int KleinsteFensterbreite = 480;
inline constexpr int KleinsteFensterhoehe = 360;

// What the trainer keeps from one start to the next. The defaults are those
// of a first start.
struct TEinstellungen {
    TOptionen Optionen{true};
    bool Zeitlimit = false;
    int Sekunden = 30;                // per problem, on the steps of the stopwatch's menu
    int Schriftprozent = 100;         // one of Schriftstufen (Grossschrift.h)
    bool LobSchlicht = false;         // praise only in phrases fit for a classroom
    std::optional<QPoint> Fensterort; // the window's top left corner
    std::optional<QSize> Fenstergroesse;

    bool operator==(const TEinstellungen&) const = default;
};

// Which of the settings are the pupil's own: read from her file or changed
// by her. Only those are saved, so that a school's presets keep reaching her
// for every other setting.
struct TEigeneEinstellungen {
    bool Optionen = false, Zeitlimit = false, Sekunden = false, Schriftprozent = false, LobSchlicht = false,
         Fensterort = false, Fenstergroesse = false;

    bool operator==(const TEigeneEinstellungen&) const = default;
};

struct TGeleseneEinstellungen {
    TEinstellungen Werte;
    TEigeneEinstellungen Eigene;
};

// The user's settings file: $XDG_CONFIG_HOME/quotaro/quotaro.conf
// (~/.config/quotaro/ when XDG_CONFIG_HOME is unset).
QString EinstellungsDatei();

// The settings as a school presets them for everyone (quotaro/quotaro.conf
// in $XDG_CONFIG_DIRS, /etc/xdg when unset; the first folder that has one),
// then as the user last left them. Each value is checked: one that is
// missing, damaged or not one the trainer offers keeps the one before, so a
// damaged file gives the presets or the defaults; a file larger than any the
// trainer writes is not read.
TGeleseneEinstellungen LiesEinstellungen();

// Saves the pupil's own settings, replacing the file only once the new one
// is whole; the German reason when that failed, empty otherwise.
QString SchreibeEinstellungen(const TEinstellungen& Werte, const TEigeneEinstellungen& Eigene);

} // namespace quotaro
