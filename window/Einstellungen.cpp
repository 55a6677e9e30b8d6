/*
 * Reads the settings in two layers and writes them back as text. Defaults from a system folder
 * come first, then the user's file over them; a value that is missing or not acceptable leaves the
 * earlier one standing. Reading also marks which values the user's own file gave, and writing puts
 * out only marked ones. A system default therefore isn't copied into the user's file, where it
 * would hide later changes to that default.
 */
#include "window/Einstellungen.h"

#include "lauf/Uebungslauf.h"
#include "platform/Konfiguration.h"
#include "window/Grossschrift.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <cstdlib>

namespace quotaro {

namespace {

const QString Name = QStringLiteral("quotaro.conf");

// Only these two lower-case words count; anything else, such as "1" or "TRUE", is treated as not
// given.
std::optional<bool> Wahrheit(const QSettings& s, const QString& Schluessel)
{
    const QString w = s.value(Schluessel).toString();
    if (w == QLatin1String("true"))
        return true;
    if (w == QLatin1String("false"))
        return false;
    return std::nullopt;
}

// What one file says, over what the settings held before it; eigene, when
// given, learns which values it gave.
void Lies(const QString& Datei, TEinstellungen& e, TEigeneEinstellungen* eigene = nullptr)
{
    const std::unique_ptr<QSettings> datei = LiesKonfig(Datei);
    // Without a file, both the settings and the marks stay as they were.
    if (!datei)
        return;
    const QSettings& s = *datei;
    TEigeneEinstellungen gelesen;
    // Only a plain text: "W,G" reads as a list, which names no kinds.
    if (const QVariant arten = s.value(QStringLiteral("Trainer/Arten")); arten.typeId() == QMetaType::QString)
        if (const std::optional<TOptionen> o = OptionenAusBuchstaben(arten.toString().toStdString())) {
            e.Optionen = *o;
            gelesen.Optionen = true;
        }
    if (const std::optional<bool> an = Wahrheit(s, QStringLiteral("Trainer/Zeitlimit"))) {
        e.Zeitlimit = *an;
        gelesen.Zeitlimit = true;
    }
    // A value outside the range or between two steps is dropped, not rounded. Steps count from the
    // minimum: were that 10 and the step 5, 25 would pass and 27 would not.
    if (const std::optional<int> sek = KonfigZahl(s, QStringLiteral("Trainer/Sekunden"));
        sek && *sek >= TUebungslauf::ZeitlimitMinimum && *sek <= TUebungslauf::ZeitlimitMaximum
        && (*sek - TUebungslauf::ZeitlimitMinimum) % TUebungslauf::ZeitlimitSchritt == 0) {
        e.Sekunden = *sek;
        gelesen.Sekunden = true;
    }
    if (const std::optional<int> p = KonfigZahl(s, QStringLiteral("Trainer/GrosseSchrift")); p && IstSchriftstufe(*p)) {
        e.Schriftprozent = *p;
        gelesen.Schriftprozent = true;
    }
    if (const QString lob = s.value(QStringLiteral("Trainer/Lob")).toString();
        lob == QLatin1String("schlicht") || lob == QLatin1String("alle")) {
        e.LobSchlicht = lob == QLatin1String("schlicht");
        gelesen.LobSchlicht = true;
    }
    const std::optional<int> x = KonfigZahl(s, QStringLiteral("Fenster/Links"));
    const std::optional<int> y = KonfigZahl(s, QStringLiteral("Fenster/Oben"));
    // The position counts only as a pair. Negative values are allowed, since a screen to the left
    // of or above the main one has them.
    if (x && y && std::abs(*x) <= GroessterFensterwert && std::abs(*y) <= GroessterFensterwert) {
        e.Fensterort = QPoint(*x, *y);
        gelesen.Fensterort = true;
    }
    // No smaller than a window can be used, no larger than any screen.
    const std::optional<int> b = KonfigZahl(s, QStringLiteral("Fenster/Breite"));
    const std::optional<int> h = KonfigZahl(s, QStringLiteral("Fenster/Hoehe"));
    if (b && h && *b >= KleinsteFensterbreite && *h >= KleinsteFensterhoehe && *b <= GroessterFensterwert
        && *h <= GroessterFensterwert) {
        e.Fenstergroesse = QSize(*b, *h);
        gelesen.Fenstergroesse = true;
    }
    if (eigene)
        *eigene = gelesen;
}

} // namespace

QString EinstellungsDatei() { return KonfigDatei(Name); }

TGeleseneEinstellungen LiesEinstellungen()
{
    TGeleseneEinstellungen g;
    TEinstellungen& e = g.Werte;
    // The system's folders follow the user's own in this list.
    const QStringList ordner = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Starts at 1 to pass over the user's own folder. The list is ordered by priority, so the
    // first file found wins and later ones are not merged in.
    for (qsizetype i = 1; i < ordner.size(); ++i) {
        const QString vorgabe = ordner[i] + QStringLiteral("/quotaro/") + Name;
        if (QFileInfo(vorgabe).isFile()) {
            // No marks are passed, so these values don't count as the user's own.
            Lies(vorgabe, e);
            break;
        }
    }
    // Read last so that the user's values win over the defaults.
    Lies(EinstellungsDatei(), e, &g.Eigene);
    return g;
}

QString SchreibeEinstellungen(const TEinstellungen& e, const TEigeneEinstellungen& eigene)
{
    QString trainer;
    if (eigene.Optionen)
        trainer += QStringLiteral("Arten=%1\n").arg(QString::fromStdString(OptionenBuchstaben(e.Optionen)));
    if (eigene.Zeitlimit)
        trainer += QStringLiteral("Zeitlimit=%1\n").arg(e.Zeitlimit ? QStringLiteral("true") : QStringLiteral("false"));
    if (eigene.Sekunden)
        trainer += QStringLiteral("Sekunden=%1\n").arg(e.Sekunden);
    if (eigene.Schriftprozent)
        trainer += QStringLiteral("GrosseSchrift=%1\n").arg(e.Schriftprozent);
    if (eigene.LobSchlicht)
        trainer += QStringLiteral("Lob=%1\n").arg(e.LobSchlicht ? QStringLiteral("schlicht") : QStringLiteral("alle"));
    QString text;
    // The heading is written only when a key follows it. With nothing marked, the whole text stays
    // empty and is still passed to SchreibeKonfig.
    if (!trainer.isEmpty())
        text = QStringLiteral("[Trainer]\n") + trainer;
    QString fenster;
    // The mark alone is not enough: the place is optional, and reading it while empty would be
    // undefined.
    if (eigene.Fensterort && e.Fensterort)
        fenster += QStringLiteral("Links=%1\nOben=%2\n").arg(e.Fensterort->x()).arg(e.Fensterort->y());
    if (eigene.Fenstergroesse && e.Fenstergroesse)
        fenster +=
            QStringLiteral("Breite=%1\nHoehe=%2\n").arg(e.Fenstergroesse->width()).arg(e.Fenstergroesse->height());
    // The blank line separates the sections, so it is left out when [Fenster] stands first.
    if (!fenster.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("[Fenster]\n") + fenster;
    return SchreibeKonfig(EinstellungsDatei(), text);
}

} // namespace quotaro
