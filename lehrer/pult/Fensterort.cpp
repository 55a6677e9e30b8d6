#include "Fensterort.h"

#include "Datei.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

namespace quotaro {

QString PultEinstellungsDatei()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/quotaro/lehrer.conf");
}

std::optional<QRect> LiesPultFensterort()
{
    const QString datei = PultEinstellungsDatei();
    // Far more than the few lines the desk writes is no file of its own.
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.isFile() || info.size() > 64 * 1024)
        return std::nullopt;
    const QSettings s(datei, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return std::nullopt;
    int wert[4] = {};
    const char* schluessel[4] = {"Fenster/Links", "Fenster/Oben", "Fenster/Breite", "Fenster/Hoehe"};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        wert[i] = s.value(QString::fromLatin1(schluessel[i])).toString().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // No screen there is is near these bounds, and QRect's sums stay in range.
    constexpr int Grenze = 100000;
    if (wert[2] <= 0 || wert[3] <= 0 || wert[2] > Grenze || wert[3] > Grenze || std::abs(wert[0]) > Grenze
        || std::abs(wert[1]) > Grenze)
        return std::nullopt;
    return QRect(wert[0], wert[1], wert[2], wert[3]);
}

QString SchreibePultFensterort(const QRect& Ort)
{
    const QString datei = PultEinstellungsDatei();
    if (datei.isEmpty() || !QDir().mkpath(QFileInfo(datei).absolutePath()))
        return QStringLiteral("Der Ordner für die Einstellungen kann nicht angelegt werden.");
    const QString text = QStringLiteral("[Fenster]\nLinks=%1\nOben=%2\nBreite=%3\nHoehe=%4\n")
                             .arg(Ort.x())
                             .arg(Ort.y())
                             .arg(Ort.width())
                             .arg(Ort.height());
    return SchreibeDatei(datei, text.toUtf8());
}

} // namespace quotaro
