#include "ProzentPools.h"
#include "Random.h"
#include "TexFormelAnsicht.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The trainer takes no arguments of its own; Qt's are handled by QApplication.
    QApplication app(argc, argv);
    // Ties the window to its desktop entry, and so to the menu icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quotaro"));
    quotaro::rnd::seedFromClock();
    quotaro::InitialisiereProzentaufgaben();
    quotaro::TForm1 form(quotaro::TexFormelAnsichten());
    form.show();
    return app.exec();
}
