/*
 * Shows modal boxes through one replaceable object: current() hands out the installed box, or a
 * built-in one while none is installed. zeige blocks until the box is closed and turns the button
 * pressed into the answer.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace quotaro {
namespace {

// Not owned: an installed box must outlive its use here or be taken out with install(nullptr).
TMessageBox* installed = nullptr;

QMessageBox::Icon qtIcon(TBoxIcon icon)
{
    switch (icon) {
    case TBoxIcon::Warnung:
        return QMessageBox::Warning;
    case TBoxIcon::Fehler:
        return QMessageBox::Critical;
    case TBoxIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

TBoxAntwort TMessageBox::zeige(QWidget* parent, const QString& text, const QString& titel, TBoxIcon icon,
                               TBoxKnoepfe knoepfe)
{
    QMessageBox box(qtIcon(icon), titel, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, parent);
    if (knoepfe == TBoxKnoepfe::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return TBoxAntwort::Ok;
    }
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    // Enter and Escape both lead to Nein, so Ja needs a deliberate choice.
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    // Whatever closes the box other than Ja counts as Nein.
    return box.clickedButton() == ja ? TBoxAntwort::Ja : TBoxAntwort::Nein;
}

TMessageBox& TMessageBox::current()
{
    static TMessageBox real;
    return installed ? *installed : real;
}

void TMessageBox::install(TMessageBox* box) { installed = box; }

} // namespace quotaro
