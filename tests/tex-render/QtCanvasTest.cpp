#include "CanvasFixture.h"

#include "platform/FaceRegistry.h"
#include "support/Errors.h"
#include "tex/render-qt/PdfTexCanvas.h"

#include <QImage>
#include <QPainter>

#include <set>

namespace quotaro::test {
namespace {

using Pixels = std::vector<std::string>;

TEST_F(CanvasTest, FillRectCoversItsPixelsWhateverTheCornerOrder)
{
    // The corners are put in order first, and only then are right and bottom left out: columns 2
    // to 4, rows 2 and 3.
    canvas.fillRect(5, 4, 2, 2, White);
    EXPECT_EQ(inked(), (Pixels{"2,2", "3,2", "4,2", "2,3", "3,3", "4,3"}));
    canvas.fill(Black);
    // Left equals right, so the box has no width, however tall it is.
    canvas.fillRect(3, 3, 3, 8, White);
    EXPECT_TRUE(inked().empty());
}

TEST_F(CanvasTest, FarOffCoordinatesAreCutAtTheEdge)
{
    // Fits into a 32-bit int, but the distance from -far to far, 4000000000, does not. A width
    // computed in int would overflow.
    constexpr int far = 2000000000;
    // All four sides lie far outside the canvas, so nothing of the outline is visible.
    canvas.drawRectOutline(-far, -far, far, far, White);
    EXPECT_TRUE(inked().empty());
    // One line runs right to left and the other left to right; both must fill their row from edge
    // to edge.
    canvas.drawLine(far, 9, -far, 9, 1, White);
    canvas.drawLine(-far, 3, far, 3, 1, White);
    canvas.fillRect(5, -far, 6, far, White);
    // Two full rows and one full column, crossing twice.
    EXPECT_EQ(inked().size(), 32u + 32u + 24u - 2u);
}

TEST_F(CanvasTest, RectOutlineRunsAlongTheInsideOfTheBox)
{
    canvas.drawRectOutline(1, 1, 5, 4, White);
    EXPECT_EQ(inked(), (Pixels{"1,1", "2,1", "3,1", "4,1", "1,2", "4,2", "1,3", "2,3", "3,3", "4,3"}));
}

TEST_F(CanvasTest, OnePixelPenStopsBeforeTheLastPointOfEachSegment)
{
    // From column 2 to 6 the pixels 2 to 5 are set. The reversed line below starts at 6 and stops
    // before 2, so it sets 6 down to 3.
    canvas.drawLine(2, 5, 6, 5, 1, White);
    canvas.drawLine(6, 9, 2, 9, 1, White);
    EXPECT_EQ(inked(), (Pixels{"2,5", "3,5", "4,5", "5,5", "3,9", "4,9", "5,9", "6,9"}));

    canvas.fill(Black);
    // The first segment leaves out the corner (5, 2), and the second one begins with it, so the
    // corner has no gap. Only the very last point, (5, 4), stays empty.
    const TTexPoint corner[] = {{2, 2}, {5, 2}, {5, 4}};
    canvas.drawPolyline(corner, 1, White);
    EXPECT_EQ(inked(), (Pixels{"2,2", "3,2", "4,2", "5,2", "5,3"}));

    canvas.fill(Black);
    canvas.drawLine(4, 4, 8, 8, 1, White);
    EXPECT_EQ(inked(), (Pixels{"4,4", "5,5", "6,6", "7,7"}));
}

TEST_F(CanvasTest, WidePenIsCentredWithRoundEnds)
{
    // Three pixels wide around row 10 means rows 9 to 11.
    canvas.drawLine(10, 10, 20, 10, 3, White);
    for (int y = 9; y <= 11; ++y)
        EXPECT_EQ(canvas.pixel(15, y), White) << y;
    EXPECT_EQ(canvas.pixel(15, 8), Black);
    EXPECT_EQ(canvas.pixel(15, 12), Black);
    // The round ends reach one pixel beyond each end point.
    EXPECT_EQ(canvas.pixel(9, 10), White);
    EXPECT_EQ(canvas.pixel(21, 10), White);
    EXPECT_EQ(canvas.pixel(8, 10), Black);
    EXPECT_EQ(canvas.pixel(22, 10), Black);
}

TEST_F(CanvasTest, SinglePointOrNoPointsDrawsNothing)
{
    const TTexPoint one[] = {{3, 3}};
    canvas.drawPolyline(one, 1, White);
    canvas.drawPolyline({}, 3, White);
    // The start is also the last point, which a thin line leaves out, so nothing remains.
    canvas.drawLine(4, 4, 4, 4, 1, White);
    EXPECT_TRUE(inked().empty());
}

TEST_F(CanvasTest, PixelsOutsideReadAsBackgroundAndIgnoreWrites)
{
    // fill() also sets the colour that reads outside the picture return.
    canvas.fill(texRgb(9, 8, 7));
    // Each write misses by a single pixel: left of column 0, then at column 32 and row 24, the
    // first ones beyond a canvas of 32 x 24.
    canvas.setPixel(-1, 0, White);
    canvas.setPixel(32, 3, White);
    canvas.setPixel(0, 24, White);
    EXPECT_EQ(canvas.pixel(-1, 0), texRgb(9, 8, 7));
    EXPECT_EQ(canvas.pixel(5, 1000), texRgb(9, 8, 7));
    canvas.setPixel(31, 23, White);
    EXPECT_EQ(canvas.pixel(31, 23), White);
}

TEST_F(CanvasTest, ResizeKeepsTheDrawingAndFillsNewArea)
{
    canvas.setPixel(3, 3, White);
    canvas.resize(40, 30, texRgb(1, 2, 3));
    EXPECT_EQ(canvas.width(), 40);
    EXPECT_EQ(canvas.height(), 30);
    EXPECT_EQ(canvas.pixel(3, 3), White);
    // The old area keeps its black; only the strips added on the right and below take the new
    // background.
    EXPECT_EQ(canvas.pixel(2, 2), Black);
    EXPECT_EQ(canvas.pixel(35, 5), texRgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(5, 27), texRgb(1, 2, 3));
}

// The same size again keeps the very picture: the drawing stays, the new
// background is what is read outside it, and nothing was reallocated.
TEST_F(CanvasTest, ResizeToTheSameSizeKeepsThePicture)
{
    canvas.setPixel(3, 3, White);
    // Qt gives an image another cache key when its contents are changed or replaced, so an equal
    // key proves that the picture was not touched.
    const qint64 picture = canvas.image().cacheKey();
    canvas.resize(32, 24, texRgb(1, 2, 3));
    EXPECT_EQ(canvas.image().cacheKey(), picture);
    EXPECT_EQ(canvas.pixel(3, 3), White);
    EXPECT_EQ(canvas.pixel(2, 2), Black);
    EXPECT_EQ(canvas.pixel(40, 5), texRgb(1, 2, 3));
    // One column more is enough for a real change of size: column 32 is new and takes the
    // background passed here.
    canvas.resize(33, 24, White);
    EXPECT_EQ(canvas.pixel(3, 3), White);
    EXPECT_EQ(canvas.pixel(32, 5), White);
}

TEST_F(CanvasTest, OversizedPictureIsRefusedAndTheOldOneStays)
{
    canvas.setPixel(3, 3, White);
    try {
        // Only 400000 pixels in all, so the great width alone must lead to the refusal.
        canvas.resize(40000, 10, Black);
        // FAIL() leaves the test at once, so the checks after the catch block run only if the
        // exception came.
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Error in TQtTexCanvas.resize: a picture of 40000 x 10 pixels is too large");
    }
    EXPECT_EQ(canvas.width(), 32);
    EXPECT_EQ(canvas.pixel(3, 3), White);
    // Here each side is half that width, but the area is 400 million pixels.
    EXPECT_THROW(canvas.resize(20000, 20000, Black), Exception);
}

TEST_F(CanvasTest, EmptyCanvasAcceptsEveryOperation)
{
    // Either size being 0 or less gives an empty canvas. Its image is null and cannot be painted
    // on, yet the background is still remembered, which the read after setPixel() shows.
    canvas.resize(-5, 0, White);
    EXPECT_EQ(canvas.width(), 0);
    EXPECT_EQ(canvas.height(), 0);
    canvas.fillRect(0, 0, 5, 5, Black);
    canvas.drawLine(0, 0, 5, 5, 3, Black);
    canvas.drawTextClipped(0, 10, "x", carlito(12), Black, true, 0, 20);
    canvas.setPixel(0, 0, Black);
    EXPECT_EQ(canvas.pixel(0, 0), White);
    EXPECT_TRUE(canvas.image().isNull());
}

// The text is drawn twice, once clipped; inside the rows both agree, outside
// the clipped one left the background alone.
TEST_F(CanvasTest, ClippedTextChangesOnlyItsRows)
{
    canvas.resize(40, 40, Black);
    TQtTexCanvas whole;
    whole.resize(40, 40, Black);
    const TTexFont font = carlito(30);
    whole.drawText(4, 30, "H", font, White, true);
    // The last two numbers are the first row of the clip and the first row after it: rows 12 to
    // 19.
    canvas.drawTextClipped(4, 30, "H", font, White, true, 12, 20);
    int inkInside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (y >= 12 && y < 20) {
                EXPECT_EQ(canvas.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
                inkInside += canvas.pixel(x, y) != Black;
            } else {
                EXPECT_EQ(canvas.pixel(x, y), Black) << x << "," << y;
            }
        }
    // Without ink in the clip rows the comparison above would also hold for a canvas that drew
    // nothing.
    EXPECT_GT(inkInside, 0);
    // Ink of the glyph exists above and below the clip rows.
    EXPECT_NE(whole.pixel(6, 10), Black);

    canvas.fill(Black);
    // Both limits are the same row, so no row is left to draw in.
    canvas.drawTextClipped(4, 30, "H", font, White, true, 20, 20);
    EXPECT_TRUE(inked().empty());
}

TEST_F(CanvasTest, TextBaselineIsTheGivenRowAndBackgroundStays)
{
    canvas.resize(40, 40, Black);
    canvas.fill(texRgb(105, 105, 105));
    TTexFont font = carlito(30);
    font.antialias = false;
    canvas.drawText(4, 30, "H", font, White, false);
    // Stays at -1 if no text appears, so the check below fails then too.
    int lowest = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (canvas.pixel(x, y) != texRgb(105, 105, 105))
                lowest = std::max(lowest, y);
    // The given row 30 is the baseline itself; a letter without a descender ends in the row above
    // it.
    EXPECT_EQ(lowest, 29);
    EXPECT_EQ(canvas.pixel(1, 1), texRgb(105, 105, 105));
}

// Both qualities draw grey-scale anti-aliased text (the platform's default):
// edges in neutral greys between the colours, no colour fringes, and the
// text colour exact where a glyph covers a pixel whole.
TEST_F(CanvasTest, TextIsAntialiasedInGreyInEitherQuality)
{
    for (const bool antialias : {false, true}) {
        // Names the quality in failure messages, as both rounds run the same checks.
        SCOPED_TRACE(antialias);
        TTexFont font = carlito(20);
        font.antialias = antialias;
        canvas.resize(60, 30, Black);
        // The second round asks for the size the canvas already has, which keeps the picture, so
        // the text of the first round must be cleared here.
        canvas.fill(Black);
        canvas.drawText(2, 22, "Ag/", font, White, antialias);
        std::set<TTexRGB> seen;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const TTexRGB c = canvas.pixel(x, y);
                seen.insert(c);
                EXPECT_TRUE(texRed(c) == texGreen(c) && texGreen(c) == texBlue(c)) << x << "," << y;
            }
        // Text without smoothed edges would give two colours, black and white; six or more need
        // greys in between.
        EXPECT_GT(seen.size(), 5u);
        EXPECT_TRUE(seen.count(White));
    }
}

// A handle draws the registry's face of that face, style and pixel size,
// each character at the advance it was measured with; the faces the canvas
// keeps do not mix up handles, and texts collected into one run draw as
// they would one by one.
TEST_F(CanvasTest, HandleDrawsTheRegistrysFaceAtTheMeasuredAdvances)
{
    // A font handle and a text to draw with it; the name is also used by the loop below.
    struct Fall {
        TTexFont font;
        std::string text;
    };
    TTexFont arial = carlito(13);
    arial.face = "Arial";
    arial.bold = arial.italic = true;
    // The multiplication dot and a bracket piece, by their raw Symbol codes.
    TTexFont symbol = carlito(21);
    symbol.face = "Symbol";
    symbol.rawCodes = true;
    const std::vector<Fall> faelle = {
        {carlito(21), "Hx"}, {carlito(12), "Hx"}, {arial, "Ag"}, {symbol, "\xC3\x97\xC3\xA6"}};
    canvas.resize(60, 30, Black);
    // In the second round each handle comes back after the others were used, so a kept face filed
    // under the wrong handle would show.
    for (int runde = 0; runde < 2; ++runde)
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.font.face);
            canvas.fill(Black);
            canvas.drawText(3, 22, fall.text, fall.font, White, false);
            // The reference picture has the size of the canvas and is painted with plain Qt calls,
            // one character at a time.
            QImage erwartet(60, 30, QImage::Format_RGB32);
            erwartet.fill(Qt::black);
            QPainter p(&erwartet);
            const TFaceRegistry& faces = TFaceRegistry::instance();
            // The last argument is true for the font that draws and false for the one that
            // measures below; the glyphs come from the first and the steps between them from the
            // second.
            QFont font =
                faces.fontInPixels(fall.font.face, fall.font.bold, fall.font.italic, fall.font.pixelSize, true);
            // Switches off coloured subpixel edges, so that the reference has the same grey edges
            // as the canvas.
            font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
            p.setFont(font);
            p.setPen(Qt::white);
            const QFontMetrics measured(
                faces.fontInPixels(fall.font.face, fall.font.bold, fall.font.italic, fall.font.pixelSize, false));
            int x = 3;
            for (const QChar c : QString::fromStdString(fall.text)) {
                p.drawText(QPoint(x, 22), QString(c));
                // The pen moves by the measured advance of each character, not by the width of the
                // font that draws.
                x += measured.horizontalAdvance(c);
            }
            p.end();
            // Two empty pictures would be equal too, so there has to be ink.
            EXPECT_FALSE(inked().empty());
            EXPECT_EQ(canvas.image(), erwartet);
        }
}

// Text waits to be drawn in a run; whatever comes after it still lands on
// top, and a read sees it.
TEST_F(CanvasTest, CollectedTextKeepsTheOrderOfDrawing)
{
    canvas.resize(40, 40, Black);
    const TTexFont font = carlito(30);
    canvas.drawText(4, 30, "H", font, White, false);
    // Searches row 20 for the first fully white pixel, which lies in the left stem of the letter.
    // Reading a pixel also makes the waiting text appear.
    int stem = 0;
    while (stem < 20 && canvas.pixel(stem, 20) != White)
        ++stem;
    // At 20 the search ended without a stem, and the positions used below would mean nothing.
    ASSERT_LT(stem, 20);
    // This letter is covered by the fill that follows, while the one drawn after the fill has to
    // stay visible.
    canvas.drawText(20, 30, "H", font, White, false);
    canvas.fillRect(0, 0, 40, 40, texRgb(1, 2, 3));
    canvas.drawText(4, 30, "H", font, White, false);
    const QImage picture = canvas.image();
    EXPECT_EQ(picture.pixel(stem, 20) & 0xFFFFFF, 0xFFFFFFu);
    // The covered letter stood 16 columns further right (20 - 4), so its stem would be at stem +
    // 16. QImage has red in the high byte, so texRgb(1, 2, 3) reads as 0x010203 here.
    EXPECT_EQ(picture.pixel(stem + 16, 20) & 0xFFFFFF, 0x010203u);
    // Filling the picture drops what was collected.
    canvas.drawText(20, 30, "H", font, White, false);
    // The letter is still waiting at this point; painted after the fill, it would show up on the
    // cleared canvas.
    canvas.fill(Black);
    EXPECT_TRUE(inked().empty());
}

TEST(QtTexCanvasDensity, LogicalPixelsCoverDeviceBlocks)
{
    // Two device pixels per logical pixel in each direction, so 12 x 6 becomes an image of 24 x
    // 12.
    TQtTexCanvas canvas(2.0);
    canvas.resize(12, 6, Black);
    ASSERT_EQ(canvas.image().width(), 24);
    ASSERT_EQ(canvas.image().height(), 12);
    canvas.setPixel(8, 4, White);
    canvas.drawLine(1, 2, 6, 2, 1, White);
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x)
            if ((canvas.image().pixel(x, y) & 0xFFFFFF) != 0)
                lit.insert({x, y});
    // Logical pixel (8, 4) covers device columns 16 and 17 in rows 8 and 9.
    std::set<std::pair<int, int>> expected = {{16, 8}, {17, 8}, {16, 9}, {17, 9}};
    // The line covers logical columns 1 to 5 in row 2, which are device columns 2 to 11 in rows 4
    // and 5. Its end point is left out at this density too.
    for (int x = 2; x < 12; ++x)
        expected.insert({{x, 4}, {x, 5}});
    EXPECT_EQ(lit, expected);
    // pixel() takes logical coordinates like the drawing calls, whereas image() shows device
    // pixels.
    EXPECT_EQ(canvas.pixel(8, 4), White);
    EXPECT_EQ(canvas.pixel(7, 4), Black);
}

// Clearing gives a canvas its new size all in the background, whatever was
// drawn before: the Qt canvas at once, any other by resizing and filling.
TEST(CanvasClear, LeavesNothingOfTheOldPicture)
{
    constexpr TTexRGB Grau = texRgb(105, 105, 105);
    QImage seite(64, 64, QImage::Format_RGB32);
    QPainter maler(&seite);
    TQtTexCanvas qt;
    TPdfTexCanvas pdf(maler, 32, 24, Black, TDruckfarben::Bildschirm);
    for (TTexCanvas* c : {static_cast<TTexCanvas*>(&qt), static_cast<TTexCanvas*>(&pdf)}) {
        c->resize(32, 24, Black);
        c->fillRect(0, 0, 32, 24, White);
        c->clear(40, 30, Grau);
        EXPECT_EQ(c->width(), 40);
        EXPECT_EQ(c->height(), 30);
        bool alles = true;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                alles = alles && c->pixel(x, y) == Grau;
        EXPECT_TRUE(alles);
        EXPECT_EQ(c->pixel(-1, 0), Grau);
    }
}

} // namespace
} // namespace quotaro::test
