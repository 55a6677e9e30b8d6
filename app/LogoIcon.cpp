#include "Bilder.h"
#include "Zahltext.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

// Draws the window's logo into DIR/SIZE.png for each SIZE given: the
// trainer's icon in the desktop's icon theme. Each size is drawn from the
// vector art, not scaled down from a large picture, so small icons stay sharp.
int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: quotaro-icon DIR SIZE...\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const QSize logo = quotaro::BildGroesse(quotaro::TBild::Logo);
    for (int i = 2; i < argc; ++i) {
        const auto groesse = quotaro::LeseGanzzahl(argv[i]);
        if (!groesse || *groesse < 1 || *groesse > 1024) {
            std::cerr << "quotaro-icon: size must be a whole number from 1 to 1024, got " << argv[i] << "\n";
            return 2;
        }
        const int n = static_cast<int>(*groesse);
        QImage bild = quotaro::Bild(quotaro::TBild::Logo, quotaro::TAnsicht::Plain, qreal(n) / logo.width());
        bild.setDevicePixelRatio(1);
        const QString datei = ziel.filePath(QString::fromStdString(quotaro::GanzzahlText(n)) + QStringLiteral(".png"));
        // The picture's size is rounded up from the scaled logo; any pixel
        // beyond the icon's size is transparent.
        if (!bild.copy(0, 0, n, n).save(datei)) {
            std::cerr << "quotaro-icon: cannot write " << datei.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
