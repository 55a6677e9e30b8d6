/*
 * Finds, reads and writes small INI files in the user's configuration folder. An empty path from
 * KonfigDatei may be passed on: LiesKonfig then returns null and SchreibeKonfig an error text.
 */
#include "platform/Konfiguration.h"

#include "platform/Datei.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quotaro {

namespace {
// Far more than the few lines Quotaro writes.
constexpr qint64 GroessteDatei = qint64{64} * 1024;
} // namespace

QString KonfigDatei(const QString& Name)
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("/quotaro/") + Name;
}

std::unique_ptr<QSettings> LiesKonfig(const QString& Datei)
{
    const QFileInfo info(Datei);
    // QSettings takes a missing file as empty settings without an error, so existence is checked
    // first.
    if (Datei.isEmpty() || !info.isFile() || info.size() > GroessteDatei)
        return nullptr;
    auto s = std::make_unique<QSettings>(Datei, QSettings::IniFormat);
    return s->status() == QSettings::NoError ? std::move(s) : nullptr;
}

std::optional<int> KonfigZahl(const QSettings& Einstellungen, const QString& Schluessel)
{
    bool ok = false;
    // Goes through the text so that ok tells a number from the rest: "12" gives 12, while "12px"
    // or a missing key gives nothing.
    const int z = Einstellungen.value(Schluessel).toString().toInt(&ok);
    return ok ? std::optional<int>(z) : std::nullopt;
}

QString SchreibeKonfig(const QString& Datei, const QString& Text)
{
    if (Datei.isEmpty() || !QDir().mkpath(QFileInfo(Datei).absolutePath()))
        return QStringLiteral("Der Ordner für die Einstellungen kann nicht angelegt werden.");
    return SchreibeDatei(Datei, Text.toUtf8());
}

} // namespace quotaro
