// bilder-vorschau FOLDER: writes every window picture in every look at pixel
// ratios 1 and 2 as PNG into FOLDER, and Uebersicht.png with the header put
// together and all of them on the window's grey.

#include "bilder/Bilder.h"
#include "platform/Datei.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

using namespace quotaro;

constexpr int Rand = 16;
constexpr int NamensSpalte = 210;

// Wide pictures show two looks a row, so the sheet stays about 1000 wide.
int Spalten(TBild bild) { return BildGroesse(bild).width() > 200 ? 2 : 4; }

// Rounds up, so a last row that is only partly filled still gets its height: five looks in four
// columns give (5 + 3) / 4 = 2 rows.
int Zeilen(TBild bild)
{
    const int n = static_cast<int>(BildAnsichten(bild).size());
    return (n + Spalten(bild) - 1) / Spalten(bild);
}

// The reason for a failure goes to stderr here, so callers only have to carry the result on into
// the exit status.
bool Speichere(const QImage& image, const QString& pfad)
{
    const QString fehler = SchreibePng(pfad, image);
    if (fehler.isEmpty())
        return true;
    std::fprintf(stderr, "bilder-vorschau: %s\n", qPrintable(fehler));
    return false;
}

// The header as the window puts it together, to judge the pictures in place.
constexpr int KopfHoehe = 130;

// Positions are in logical units; dpr only picks the resolution of the pictures. The strip comes
// first because the logo is drawn over it at the same point.
void ZeichneKopf(QPainter& p, qreal dpr)
{
    p.drawImage(QPoint(39, 39), Bild(TBild::UeberschriftStreifen, TAnsicht::Plain, dpr));
    p.drawImage(QPoint(39, 39), Bild(TBild::Logo, TAnsicht::Plain, dpr));
    p.drawImage(QPoint(448, 26), Bild(TBild::Start, TAnsicht::Out, dpr));
    p.drawImage(QPoint(754, 39), Bild(TBild::Share, TAnsicht::Out, dpr));
    p.drawImage(QPoint(819, 39), Bild(TBild::Zeit, TAnsicht::On, dpr));
    p.drawImage(QPoint(884, 39), Bild(TBild::Exit, TAnsicht::In, dpr));
    QFont titel(QStringLiteral("Carlito"));
    titel.setPixelSize(36);
    p.setFont(titel);
    p.setPen(Qt::white);
    p.drawText(QRect(130, 44, 225, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quotaro"));
}

// Goes through the pictures twice, first to find the size of the sheet and then to draw. Both
// passes must add the same height per picture, or the last rows would run off the sheet.
QImage Uebersicht()
{
    int breite = 975;
    int hoehe = KopfHoehe + Rand;
    for (TBild bild : AlleBilder) {
        const QSize g = BildGroesse(bild);
        const int n = std::min(static_cast<int>(BildAnsichten(bild).size()), Spalten(bild));
        // Four looks 100 wide need 210 + 4 * 116 = 674, so the starting width of 975 stands; only
        // a wider row stretches the sheet.
        breite = std::max(breite, NamensSpalte + n * (g.width() + Rand));
        hoehe += Zeilen(bild) * (g.height() + Rand);
    }
    const qreal dpr = 2;
    // The image is allocated in device pixels, 1950 across for a logical width of 975. With the
    // ratio set before the painter starts, all drawing below can use logical units.
    QImage blatt(QSize(breite, hoehe) * dpr, QImage::Format_ARGB32_Premultiplied);
    blatt.setDevicePixelRatio(dpr);
    blatt.fill(QColor(105, 105, 105));

    QPainter p(&blatt);
    p.setRenderHint(QPainter::Antialiasing);
    ZeichneKopf(p, dpr);
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(225, 225, 225));
    int y = KopfHoehe + Rand;
    for (TBild bild : AlleBilder) {
        const QSize g = BildGroesse(bild);
        p.drawText(QRect(Rand, y, NamensSpalte - Rand, g.height()), Qt::AlignVCenter,
                   QString::fromLatin1(BildName(bild)));
        const std::vector<TAnsicht> ansichten = BildAnsichten(bild);
        // Looks fill the row from left to right, then wrap: with four columns, i = 5 lands in
        // column 1 of row 1, both counted from 0.
        for (int i = 0; i < static_cast<int>(ansichten.size()); ++i)
            p.drawImage(QPoint(NamensSpalte + i % Spalten(bild) * (g.width() + Rand),
                               y + i / Spalten(bild) * (g.height() + Rand)),
                        Bild(bild, ansichten[i], dpr));
        y += Zeilen(bild) * (g.height() + Rand);
    }
    return blatt;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the sheet is drawn, since Qt needs it for fonts and text.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bilder-vorschau FOLDER\n");
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself along with any missing parents, and also succeeds if it already
    // exists.
    if (!ordner.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "bilder-vorschau: cannot create %s\n", argv[1]);
        return 1;
    }
    // With &= the save on the right runs even after an earlier failure, so one bad file doesn't
    // keep the others from being written; it still makes the exit status 1.
    bool ok = true;
    for (TBild bild : AlleBilder)
        for (TAnsicht ansicht : BildAnsichten(bild))
            for (int dpr : {1, 2})
                ok &= Speichere(Bild(bild, ansicht, dpr),
                                ordner.filePath(QStringLiteral("%1-%2@%3x.png")
                                                    .arg(QString::fromLatin1(BildName(bild)),
                                                         QString::fromLatin1(AnsichtName(ansicht)))
                                                    .arg(dpr)));
    ok &= Speichere(Uebersicht(), ordner.filePath(QStringLiteral("Uebersicht.png")));
    return ok ? 0 : 1;
}
