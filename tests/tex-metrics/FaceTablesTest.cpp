/*
 * Checks measured fonts and the face registry against what the platform really draws. The
 * committed tables are compared with a fresh run of the generator, the registry's faces with the
 * font files they name, and measured widths with rendered pixels. The tests depend on the fonts
 * installed on the machine, and the paths of the generator and of the committed tables come in as
 * macros. A font added with addApplicationFont stays registered for the rest of the process unless
 * it is removed.
 */
#include "platform/FaceRegistry.h"
#include "platform/GlyphInk.h"
#include "platform/TextDrawing.h"
#include "tex/metrics-qt/QtFaceMeasurer.h"
#include "tex/metrics/MeasuredFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace quotaro;

TEST(FaceTables, CalibriCellsAreThoseOfWindows)
{
    TMeasuredFont font;
    font.setFont(QtFaceMeasurer(), "Calibri", false, false);
    // Each row is a font size with the cell height and ascent expected for it, so size 16 must
    // give 26 and 20.
    const struct {
        int size, height, ascent;
    } rows[] = {{9, 14, 11}, {10, 15, 12}, {11, 18, 14}, {12, 19, 15}, {14, 23, 18}, {16, 26, 20}};
    for (const auto& r : rows) {
        EXPECT_EQ(font.getHeight(r.size), r.height) << "size " << r.size;
        EXPECT_EQ(font.getAscent(r.size), r.ascent) << "size " << r.size;
    }
    // FontCellHeight takes no size argument and works from the font's own FSize, so that has to be
    // set first.
    font.FSize = 16;
    EXPECT_EQ(FontCellHeight(font), 26);
    // At size 100, where the tables were taken, nothing is scaled: the ink's ascent is the cell's
    // ascent of 127 less the free space above the glyph.
    EXPECT_EQ(font.getExactAscent('A', 100), 127 - CarlitoMetrics.overFree[U'A']);
}

// The committed tables must be what the generator makes of the installed faces.
TEST(FaceTables, MatchTheInstalledFaces)
{
    // The generator writes into a temporary directory that removes itself, so the committed file
    // is never touched.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString generated = dir.filePath("FaceTables.generated.cpp");
    QProcess tool;
    tool.start(QUOTARO_METRICSGEN, {generated});
    // The limit is two minutes in milliseconds. The call also returns false if the program could
    // not be started, so a missing generator fails here and not at the exit code.
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    QFile fresh(generated), committed(QUOTARO_FACE_TABLES);
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    const QList<QByteArray> a = fresh.readAll().split('\n');
    const QList<QByteArray> b = committed.readAll().split('\n');
    // Comparing line by line names the first differing line instead of printing two whole files.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        ASSERT_EQ(a[i].toStdString(), b[i].toStdString()) << "first difference in line " << i + 1;
    // The loop stops at the end of the shorter file, so missing or extra lines at the end show
    // only in the counts.
    EXPECT_EQ(a.size(), b.size());
}

TEST(FaceRegistry, DrawsEachFaceFromItsOwnFile)
{
    const TFaceRegistry& registry = TFaceRegistry::instance();
    for (const char* name : {"Calibri", "Calibri Light", "Arial", "MS Sans Serif", "Times New Roman", "Symbol"}) {
        const QString file = registry.faceFile(name);
        ASSERT_FALSE(file.isEmpty()) << name;
        // QRawFont::fromFont gives the physical font Qt settled on, which can differ from the
        // requested family when Qt substitutes one.
        const QRawFont drawn = QRawFont::fromFont(registry.font(name, false, false, 16));
        // 21 is the pixel size of 16 points, but the font tables compared below do not depend on
        // the size.
        const QRawFont loaded(file, 21);
        ASSERT_TRUE(loaded.isValid()) << name;
        // The "head" table carries a checksum of the font file, so equal bytes mean the same file
        // and not just a similar face.
        EXPECT_EQ(drawn.fontTable("head"), loaded.fontTable("head")) << name;
        EXPECT_EQ(drawn.fontTable("cmap"), loaded.fontTable("cmap")) << name;
    }
}

TEST(FaceRegistry, KnowsInstalledFacesWhateverTheCase)
{
    // addApplicationFont returns -1 on failure and otherwise an id from 0 up.
    ASSERT_GE(QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf"), 0);
    const TFaceRegistry& registry = TFaceRegistry::instance();
    EXPECT_TRUE(registry.isInstalled("aRiAl"));
    EXPECT_TRUE(registry.isInstalled("SYMBOL"));
    EXPECT_TRUE(registry.isInstalled("liberation MONO"));
    EXPECT_FALSE(registry.isInstalled("Comic Sans MS"));
    // Starting with the name of an installed face is not enough; the whole name has to match.
    EXPECT_FALSE(registry.isInstalled("Arial Narrow Keine"));
    // Being installed does not give a face a file in the registry: this one is known to Qt, yet
    // its path is empty.
    EXPECT_TRUE(registry.faceFile("Liberation Mono").isEmpty());
}

TEST(FaceRegistry, PointsAt96Dpi)
{
    // Pixels are points times 96/72, rounded: 16 gives 21.33 and so 21, 100 gives 133.33 and so
    // 133. Zero and negative sizes are raised to 1.
    EXPECT_EQ(TFaceRegistry::pixelSize(16), 21);
    EXPECT_EQ(TFaceRegistry::pixelSize(100), 133);
    EXPECT_EQ(TFaceRegistry::pixelSize(9), 12);
    EXPECT_EQ(TFaceRegistry::pixelSize(0), 1);
    EXPECT_EQ(TFaceRegistry::pixelSize(-5), 1);
    EXPECT_EQ(TFaceRegistry::instance().font("Arial", false, false, 0).pixelSize(), 1);
    // A font is measured at the registry's pixel size of its points and drawn
    // at its own: the two must agree at every size.
    for (int s = -5; s <= 1000; ++s)
        ASSERT_EQ(TMeasuredFont::pixelSize(s), TFaceRegistry::pixelSize(s)) << s;
}

// Text placed at a measured width continues exactly where one drawing of
// the whole text would, in both qualities.
TEST(MeasuredFont, WidthsMatchTheDrawing)
{
    for (const bool antialias : {false, true}) {
        for (const char* face : {"Arial", "Calibri", "Times New Roman"}) {
            TMeasuredFont font;
            font.setFont(QtFaceMeasurer(), face, false, false);
            // Quality and size are set before measuring, because measureWidth takes neither as an
            // argument and reads them from the font.
            font.FAntialias = antialias;
            font.FSize = 11;
            const std::string first = "Prozentwert W ", second = "Grundwert 1234";
            QImage whole(400, 40, QImage::Format_RGB32), pieces(400, 40, QImage::Format_RGB32);
            whole.fill(Qt::white);
            pieces.fill(Qt::white);
            {
                // The inner block ends the painter before the image is compared.
                QPainter p(&whole);
                DrawTextAtBaseline(p, QtFont(font, font.FSize), Qt::black, 3, 30,
                                   QString::fromStdString(first + second));
            }
            {
                QPainter p(&pieces);
                DrawTextAtBaseline(p, QtFont(font, font.FSize), Qt::black, 3, 30, QString::fromStdString(first));
                // The second part starts at the left edge of 3 plus the measured width of the
                // first, whose trailing blank has to count too.
                DrawTextAtBaseline(p, QtFont(font, font.FSize), Qt::black, 3 + font.measureWidth(first), 30,
                                   QString::fromStdString(second));
            }
            // QImage compares pixel contents, so a measured width that is off by one pixel already
            // makes the images differ.
            EXPECT_EQ(whole, pieces) << face << (antialias ? " anti-aliased" : "");
            EXPECT_EQ(font.getWidth(first + second, 11), font.measureWidth(first) + font.measureWidth(second));
            EXPECT_GT(font.getWidth(first, 22), font.measureWidth(first));
        }
    }
}

TEST(MeasuredFont, CharactersAboveTheTableAreMeasuredFromTheFace)
{
    // The euro sign stands on the baseline like a capital, no higher than one
    // (Carlito's is smaller) and above the x-height.
    for (const char* face : {"Calibri", "Arial", "Times New Roman"}) {
        TMeasuredFont font;
        font.setFont(QtFaceMeasurer(), face, false, false);
        const int euro = font.getExactAscent(U'€', 100);
        EXPECT_GT(euro, font.getExactAscent('x', 100)) << face;
        EXPECT_LE(euro, font.getExactAscent('C', 100) + 2) << face;
        // The tolerance of 2 allows for the slight overshoot of round shapes below the baseline.
        EXPECT_NEAR(font.getExactDescent(U'€', 100), font.getExactDescent('C', 100), 2) << face;
        EXPECT_GT(font.getExactWidth(U'€', 16), 5) << face;
        EXPECT_NO_THROW(font.getExactAscent(0x110000, 16)) << face; // no such code point
    }
}
