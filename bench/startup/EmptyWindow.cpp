// The yardstick of the start-up measurement: an empty Qt window of the
// trainer's size, reporting its first frame the same way.
#include "platform/ErsterFrame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(975, 715);
    quotaro::MeldeErstenFrame(&fenster);
    fenster.show();
    return app.exec();
}
