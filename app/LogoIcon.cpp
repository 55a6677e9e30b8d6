#include "bilder/Bilder.h"
#include "platform/Datei.h"
#include "support/Zahltext.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>
#include <utility>

// Draws the trainer's logo into DIR/SIZE.png and the desk's into
// DIR/lehrer-SIZE.png for each SIZE given: their icons in the desktop's icon
// theme. Each size is drawn from the vector art, not scaled down from a
// large picture, so small icons stay sharp.
int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: quotaro-icon DIR SIZE...\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const std::pair<quotaro::TBild, QString> logos[] = {{quotaro::TBild::Logo, QString()},
                                                        {quotaro::TBild::LehrerLogo, QStringLiteral("lehrer-")}};
    for (int i = 2; i < argc; ++i) {
        const auto groesse = quotaro::LeseGanzzahl(argv[i]);
        if (!groesse || *groesse < 1 || *groesse > 1024) {
            std::cerr << "quotaro-icon: size must be a whole number from 1 to 1024, got " << argv[i] << "\n";
            return 2;
        }
        const int n = static_cast<int>(*groesse);
        for (const auto& [logo, vorsilbe] : logos) {
            QImage bild = quotaro::Bild(logo, quotaro::TAnsicht::Plain, qreal(n) / quotaro::BildGroesse(logo).width());
            bild.setDevicePixelRatio(1);
            const QString datei =
                ziel.filePath(vorsilbe + QString::fromStdString(quotaro::GanzzahlText(n)) + QStringLiteral(".png"));
            // The picture's size is rounded up from the scaled logo; any pixel
            // beyond the icon's size is transparent.
            const QString fehler = quotaro::SchreibePng(datei, bild.copy(0, 0, n, n));
            if (!fehler.isEmpty()) {
                std::cerr << "quotaro-icon: " << fehler.toStdString() << "\n";
                return 1;
            }
        }
    }
    return 0;
}
