#include "Einstellungen.h"

#include "Datei.h"
#include "Uebungslauf.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quotaro {

namespace {

const QString Name = QStringLiteral("quotaro/quotaro.conf");

std::optional<bool> Wahrheit(const QSettings& s, const QString& Schluessel)
{
    const QString w = s.value(Schluessel).toString();
    if (w == QLatin1String("true"))
        return true;
    if (w == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> Zahl(const QSettings& s, const QString& Schluessel)
{
    bool ok = false;
    const int z = s.value(Schluessel).toString().toInt(&ok);
    return ok ? std::optional<int>(z) : std::nullopt;
}

// What one file says, over what the settings held before it.
void Lies(const QString& Datei, TEinstellungen& e)
{
    if (!QFileInfo(Datei).isFile())
        return;
    QSettings s(Datei, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return;
    if (s.contains(QStringLiteral("Trainer/Arten")))
        if (const std::optional<TOptionen> o =
                OptionenAusBuchstaben(s.value(QStringLiteral("Trainer/Arten")).toString().toStdString()))
            e.Optionen = *o;
    if (const std::optional<bool> an = Wahrheit(s, QStringLiteral("Trainer/Zeitlimit")))
        e.Zeitlimit = *an;
    if (const std::optional<int> sek = Zahl(s, QStringLiteral("Trainer/Sekunden"));
        sek && *sek >= TUebungslauf::ZeitlimitMinimum && *sek <= TUebungslauf::ZeitlimitMaximum
        && (*sek - TUebungslauf::ZeitlimitMinimum) % TUebungslauf::ZeitlimitSchritt == 0)
        e.Sekunden = *sek;
    if (const std::optional<int> p = Zahl(s, QStringLiteral("Trainer/GrosseSchrift"));
        p && (*p == 100 || *p == 125 || *p == 150))
        e.Schriftprozent = *p;
    const std::optional<int> x = Zahl(s, QStringLiteral("Fenster/Links"));
    const std::optional<int> y = Zahl(s, QStringLiteral("Fenster/Oben"));
    if (x && y)
        e.Fensterort = QPoint(*x, *y);
}

} // namespace

QString EinstellungsDatei()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return ordner.isEmpty() ? QString() : ordner + u'/' + Name;
}

TEinstellungen LiesEinstellungen()
{
    TEinstellungen e;
    // The system's folders follow the user's own in this list.
    const QStringList ordner = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (qsizetype i = 1; i < ordner.size(); ++i)
        if (QFileInfo(ordner[i] + u'/' + Name).isFile()) {
            Lies(ordner[i] + u'/' + Name, e);
            break;
        }
    Lies(EinstellungsDatei(), e);
    return e;
}

QString SchreibeEinstellungen(const TEinstellungen& e)
{
    const QString datei = EinstellungsDatei();
    if (datei.isEmpty() || !QDir().mkpath(QFileInfo(datei).absolutePath()))
        return QStringLiteral("Der Ordner für die Einstellungen kann nicht angelegt werden.");
    QString text = QStringLiteral("[Trainer]\nArten=%1\nZeitlimit=%2\nSekunden=%3\nGrosseSchrift=%4\n")
                       .arg(QString::fromStdString(OptionenBuchstaben(e.Optionen)),
                            e.Zeitlimit ? QStringLiteral("true") : QStringLiteral("false"))
                       .arg(e.Sekunden)
                       .arg(e.Schriftprozent);
    if (e.Fensterort)
        text += QStringLiteral("\n[Fenster]\nLinks=%1\nOben=%2\n").arg(e.Fensterort->x()).arg(e.Fensterort->y());
    return SchreibeDatei(datei, text.toUtf8());
}

} // namespace quotaro
