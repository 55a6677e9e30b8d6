/*
 * Loads Qt's own translations for a language and installs them in the application, which must
 * already exist.
 */
#include "platform/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quotaro {

QTranslator* InstalliereQtUebersetzung(const QLocale& Sprache)
{
    auto* uebersetzung = new QTranslator(QCoreApplication::instance());
    if (uebersetzung->load(Sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(uebersetzung))
        return uebersetzung;
    // A translator that failed would otherwise stay with its parent until the application ends.
    delete uebersetzung;
    return nullptr;
}

} // namespace quotaro
