/*
 * Checks formulas printed to PDF against the same formulas drawn on screen. Druckfarbe is tested
 * on colours alone, by contrast with white and by hue. The fixture PdfSeite prints a formula
 * through TPdfTexCanvas and has pdftoppm turn the page back into pixels, which are compared with
 * the picture from TQtTexCanvas or searched for a colour. The PDF stays in the fixture's
 * directory, so a test can also read its text and fonts after GedruckteFormel has written it. The
 * poppler tools must be installed.
 */
#include "darstellung/Farben.h"
#include "exercises/Aufgabe.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tex/formel/TexFormel.h"
#include "tex/render-qt/PdfTexCanvas.h"
#include "tex/render-qt/QtTexCanvas.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace quotaro::test {
namespace {

// Ratio of the relative luminances, the lighter one on top, so the order of the arguments does not
// matter. It runs from 1 for equal colours to 21 for black on white: 1.05 / 0.05.
double Kontrast(TTexRGB a, TTexRGB b)
{
    const auto lum = [](TTexRGB c) {
        const auto k = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * k(texRed(c)) + 0.7152 * k(texGreen(c)) + 0.0722 * k(texBlue(c));
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TTexRGB AusBefehl(std::string_view befehl)
{
    // \color[RGB]{r,g,b}
    const auto teile =
        QString::fromUtf8(befehl.data(), static_cast<qsizetype>(befehl.size())).section(u'{', 1).chopped(1).split(u',');
    // Takes what stands between the first brace and the last character, so "\color[RGB]{10,20,30}"
    // becomes 10, 20 and 30. The command must have three numbers and end with the brace, as the
    // parts are indexed unchecked.
    return texRgb(teile[0].toInt(), teile[1].toInt(), teile[2].toInt());
}

TEST(Druckfarbe, LightColoursTurnDarkInTheirOwnHueDarkOnesStay)
{
    std::vector<TTexRGB> hell;
    for (const std::string_view f : Farbpalette)
        hell.push_back(AusBefehl(f));
    hell.push_back(AusBefehl(FarbeLob));
    hell.push_back(AusBefehl(FarbeGrau));
    // White is the extreme case: it has no contrast with the paper at all and no hue to keep.
    hell.push_back(texRgb(255, 255, 255));
    const TTexRGB weiss = texRgb(255, 255, 255);
    for (const TTexRGB f : hell) {
        // For the screen each colour must come back unchanged.
        EXPECT_EQ(Druckfarbe(f, TDruckfarben::Bildschirm), f);
        const TTexRGB d = Druckfarbe(f, TDruckfarben::Dunkel);
        EXPECT_GE(Kontrast(d, weiss), 5.0) << std::hex << f;
        // Not darker than needed: black would read, but lose the hue.
        EXPECT_LT(Kontrast(d, weiss), 6.5) << std::hex << f;
        const QColor vorher = toQColor(f), nachher = toQColor(d);
        // A grey has no hue to compare; it must stay a grey instead and not pick up a tint.
        if (vorher.hslSaturation() > 0) {
            // Three degrees are allowed, because rounding to whole RGB values moves the hue a
            // little.
            EXPECT_LE(std::abs(vorher.hslHue() - nachher.hslHue()), 3) << std::hex << f;
        } else {
            EXPECT_EQ(nachher.hslSaturation(), 0) << std::hex << f;
        }
    }
    // These already read well on white, so they must come back exactly as they were.
    for (const TTexRGB dunkel : {texRgb(0, 0, 0), texRgb(0, 0, 160), texRgb(120, 0, 0), texRgb(80, 80, 80)})
        EXPECT_EQ(Druckfarbe(dunkel, TDruckfarben::Dunkel), dunkel);
}

// Size of the screen canvas and of the part cut from the printed page. Both use the same numbers,
// so a pixel means the same place in either picture.
constexpr int Breite = 420, Hoehe = 130;
const std::string Formel =
    "\\text{Preis }\\frac{3}{4}\\cdot 120\\:€\\quad=\\quad\\left(90\\:€\\right)\\text{ (Rabatt)}";

// Whether every pixel darker than `dunkel` in one picture has, within `weit`
// pixels, a pixel darker than `hell` in the other.
bool LiegtNahBei(const QImage& bild, int dunkel, const QImage& anderes, int hell, int weit)
{
    // Works in one direction only: ink in bild without a counterpart is found, ink that only
    // anderes has is not. A caller who wants both calls it twice with the pictures swapped.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) >= dunkel)
                continue;
            bool nah = false;
            // Searches a square of 2 * weit + 1 pixels a side, 5 by 5 for weit 2. The call to
            // valid keeps the search inside the other picture when the ink is near an edge or the
            // sizes differ.
            for (int dy = -weit; dy <= weit && !nah; ++dy)
                for (int dx = -weit; dx <= weit && !nah; ++dx)
                    nah = anderes.valid(x + dx, y + dy) && qGray(anderes.pixel(x + dx, y + dy)) < hell;
            if (!nah) {
                ADD_FAILURE() << "ink at " << x << "," << y << " has nothing near it";
                // Stops at the first stray pixel, so that a shifted formula gives one message and
                // not thousands.
                return false;
            }
        }
    return true;
}

QRect Tintenbox(const QImage& bild)
{
    // Begins as a null rectangle, which a union ignores, so the box is exactly that of the ink;
    // without any ink it stays null.
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

class PdfSeite : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Always the same path, but in a directory of the fixture's own, which is new for each test. A
    // second GedruckteFormel in one test overwrites the first file.
    QString datei() const { return dir.filePath(QStringLiteral("formel.pdf")); }

    // The formula on a PDF page at (20, 20), as the canvas draws it, and the
    // page back as pixels at 96 dpi.
    QImage GedruckteFormel(const std::string& formel, TDruckfarben farben)
    {
        {
            // The inner block matters: the PDF is complete only when painter and writer are gone,
            // and pdftoppm reads it right after. The painter is declared after the writer, so it
            // is destroyed first and ends while its device still exists.
            QPdfWriter writer(datei());
            // No margins, so that (0, 0) is the corner of the sheet and the formula lies as far
            // from it as on the screen canvas.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            // At 96 dpi one unit of the painter is one pixel of pdftoppm's picture, which is asked
            // for at 96 as well.
            writer.setResolution(96);
            QPainter painter(&writer);
            TPdfTexCanvas canvas(painter, Breite, Hoehe, texRgb(255, 255, 255), farben);
            TTexFormel f;
            f.parse(formel);
            const TTexBox b = f.measure(16);
            // draw takes the baseline, so the ascent is added to put the top of the formula at 20.
            f.draw(canvas, 20, 20 + b.exactAscent, 16, texRgb(0, 0, 0));
        }
        const Werkzeuglauf r =
            Werkzeug(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-x"), QStringLiteral("0"),
                      QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"), QString::number(Breite),
                      QStringLiteral("-H"), QString::number(Hoehe), QStringLiteral("-png"), datei(),
                      dir.filePath(QStringLiteral("seite"))});
        EXPECT_EQ(r.status, 0) << "pdftoppm (poppler-utils) is needed";
        // pdftoppm adds the page number to the name it is given. If it failed, the file is missing
        // and the picture is null.
        return QImage(dir.filePath(QStringLiteral("seite-1.png")));
    }

    static QImage BildschirmFormel(const std::string& formel)
    {
        // Same canvas size, font size and baseline as in GedruckteFormel; changing one of them
        // here alone would shift the two pictures apart.
        TQtTexCanvas canvas;
        canvas.resize(Breite, Hoehe, texRgb(255, 255, 255));
        TTexFormel f;
        f.parse(formel);
        const TTexBox b = f.measure(16);
        f.draw(canvas, 20, 20 + b.exactAscent, 16, texRgb(0, 0, 0));
        return canvas.image();
    }
};

TEST_F(PdfSeite, TheRenderedPageKeepsThePositionsOfTheScreen)
{
    const QImage papier = GedruckteFormel(Formel, TDruckfarben::Dunkel);
    const QImage schirm = BildschirmFormel(Formel);
    // Fatal, because a null picture has no ink: its box would be meaningless, and the search from
    // it would pass without looking at a pixel.
    ASSERT_FALSE(papier.isNull());
    const QRect a = Tintenbox(papier), b = Tintenbox(schirm);
    EXPECT_LE(std::abs(a.left() - b.left()), 1);
    EXPECT_LE(std::abs(a.top() - b.top()), 1);
    EXPECT_LE(std::abs(a.right() - b.right()), 2);
    EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1);
    // Glyph by glyph, stroke by stroke: each mark of the page within two
    // pixels of the screen's and back, smoothing allowed for on paper.
    EXPECT_TRUE(LiegtNahBei(papier, 96, schirm, 128, 2));
    // Both directions are needed, the first for marks only on paper, this one for marks only on
    // screen. The limit for paper rises to 224 here, since smoothing can leave a thin stroke quite
    // pale.
    EXPECT_TRUE(LiegtNahBei(schirm, 128, papier, 224, 2));
}

TEST_F(PdfSeite, TextIsEmbeddedSearchableTextAndLightColoursPrintDark)
{
    // Called for the picture, which is searched for colour below, and for the file it leaves
    // behind, which the text and font checks read.
    const QImage papier = GedruckteFormel("{" + std::string(Farbpalette[0])
                                              + "\\text{Grundwert}}\\cdot 250\\:\\text{kg}\\quad 12,5\\:\\%",
                                          TDruckfarben::Dunkel);
    const QString text = PdfText(datei(), 1, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Grundwert"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("250"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("kg"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12,5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("%"))) << text.toStdString();

    const QString fonts = QString::fromUtf8(Werkzeug(QStringLiteral("pdffonts"), {datei()}).out);
    for (const char* face : {"Carlito", "StandardSymbolsPS"}) {
        const QStringList zeilen = fonts.split(u'\n').filter(QString::fromLatin1(face));
        ASSERT_FALSE(zeilen.isEmpty()) << fonts.toStdString();
        // Columns: name, type (two words), encoding, emb, sub, uni.
        const QStringList spalten = zeilen.first().simplified().split(u' ');
        ASSERT_GE(spalten.size(), 7);
        EXPECT_EQ(spalten[4], QStringLiteral("yes")) << zeilen.first().toStdString();
        EXPECT_EQ(spalten[6], QStringLiteral("yes")) << zeilen.first().toStdString();
    }

    // The green word's most saturated pixel: the palette's hue, dark enough
    // to read on white.
    QColor gruen;
    // Smoothed edges mix the colour with white and are less saturated, so the most saturated pixel
    // comes closest to the colour really printed.
    for (int y = 0; y < papier.height(); ++y)
        for (int x = 0; x < papier.width(); ++x)
            if (const QColor c = papier.pixelColor(x, y); c.hsvSaturation() > gruen.hsvSaturation())
                gruen = c;
    // The bounds are wider than in the test of Druckfarbe, 8 degrees and 4.5 in place of 3 and
    // 5.0, since this colour is read from a rendered pixel.
    EXPECT_NEAR(gruen.hslHue(), toQColor(AusBefehl(Farbpalette[0])).hslHue(), 8);
    EXPECT_GE(Kontrast(fromQColor(gruen), texRgb(255, 255, 255)), 4.5);
}

} // namespace
} // namespace quotaro::test
