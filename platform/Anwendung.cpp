/*
 * Catches exceptions that leave an event handler and reports them later from the event loop.
 * notify passes the reason to MeldeSpaeter, which queues Melde on the application object.
 */
#include "platform/Anwendung.h"

#include "platform/MessageBox.h"
#include "platform/Uebersetzung.h"

#include <QDebug>
#include <QLocale>

#include <exception>

namespace quotaro {

TAnwendung::TAnwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
    InstalliereQtUebersetzung(QLocale::system());
}

bool TAnwendung::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        MeldeSpaeter(QString::fromUtf8(e.what()));
    } catch (...) {
        MeldeSpaeter(QStringLiteral("unbekannt"));
    }
    return false;
}

QString TAnwendung::Meldungstext(const QString& Grund)
{
    return QStringLiteral("Bei dieser Aktion ist ein Fehler aufgetreten; Quotaro arbeitet weiter.\r(Grund: %1)")
        .arg(Grund);
}

void TAnwendung::MeldeSpaeter(const QString& Grund)
{
    // The cast gives null both without an application and with one of another type.
    auto* anwendung = dynamic_cast<TAnwendung*>(QCoreApplication::instance());
    if (!anwendung) {
        qWarning().noquote() << "Quotaro:" << Grund;
        return;
    }
    QMetaObject::invokeMethod(
        anwendung, [anwendung, Grund] { anwendung->Melde(Grund); }, Qt::QueuedConnection);
}

void TAnwendung::Melde(const QString& Grund)
{
    qWarning().noquote() << "Quotaro:" << Grund;
    if (FMeldet || FGemeldet.contains(Grund))
        return;
    // Noted before the box opens; a reason turned away while a box is open is not noted and can
    // still be told later.
    FGemeldet << Grund;
    FMeldet = true;
    // An exception leaving here would skip the reset of FMeldet, and no box would open again.
    try {
        Meldung(activeWindow(), Meldungstext(Grund), QStringLiteral("Quotaro"), TBoxIcon::Warnung);
    } catch (...) {
        // The box itself failed; the program still goes on.
    }
    FMeldet = false;
}

} // namespace quotaro
