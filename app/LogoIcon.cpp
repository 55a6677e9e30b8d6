#include "Bilder.h"

#include <QGuiApplication>

#include <cstdio>

// Draws the window's logo at 256 × 256 pixels into the PNG file named on the
// command line: the trainer's icon in the desktop's menu.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quotaro-icon FILE.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QSize logo = quotaro::BildGroesse(quotaro::TBild::Logo);
    QImage bild = quotaro::Bild(quotaro::TBild::Logo, quotaro::TAnsicht::Plain, 256.0 / logo.width());
    bild.setDevicePixelRatio(1);
    if (!bild.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "quotaro-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
