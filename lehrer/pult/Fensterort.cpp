/*
 * Stores the desk window's position and size as four numbers and reads them back, all four or
 * none. The keys written under [Fenster] must match the "Fenster/…" names that are read.
 */
#include "lehrer/pult/Fensterort.h"

#include "platform/Konfiguration.h"

#include <QSettings>

#include <cstdlib>

namespace quotaro {

QString PultEinstellungsDatei() { return KonfigDatei(QStringLiteral("lehrer.conf")); }

std::optional<QRect> LiesPultFensterort()
{
    const std::unique_ptr<QSettings> s = LiesKonfig(PultEinstellungsDatei());
    if (!s)
        return std::nullopt;
    int wert[4] = {};
    const char* schluessel[4] = {"Fenster/Links", "Fenster/Oben", "Fenster/Breite", "Fenster/Hoehe"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> w = KonfigZahl(*s, QString::fromLatin1(schluessel[i]));
        // The sign is ignored, since a screen to the left of or above the main one has negative
        // coordinates.
        if (!w || std::abs(*w) > GroessterFensterwert)
            return std::nullopt;
        wert[i] = *w;
    }
    // A position may be zero or negative, but a size may not.
    if (wert[2] <= 0 || wert[3] <= 0)
        return std::nullopt;
    // The order of schluessel is that of QRect's arguments.
    return QRect(wert[0], wert[1], wert[2], wert[3]);
}

QString SchreibePultFensterort(const QRect& Ort)
{
    return SchreibeKonfig(PultEinstellungsDatei(), QStringLiteral("[Fenster]\nLinks=%1\nOben=%2\nBreite=%3\nHoehe=%4\n")
                                                       .arg(Ort.x())
                                                       .arg(Ort.y())
                                                       .arg(Ort.width())
                                                       .arg(Ort.height()));
}

} // namespace quotaro
