/*
 * Paints a few seed pixels on the fixture's 32 by 24 canvas, lets StretchBracket extend them and
 * reads the result back. Where nothing may be drawn, a snapshot from before() is compared with the
 * whole later picture; elsewhere the copied colours and the first untouched row or column are
 * checked. The fixture sets up a fresh black canvas for each test, so no ink carries over between
 * them.
 */
#include "CanvasFixture.h"
#include "support/Zahltext.h"

#include "tex/render/BracketStretch.h"

namespace quotaro::test {
namespace {

constexpr TTexRGB Ink = texRgb(200, 10, 10);
constexpr TTexRGB Edge = texRgb(90, 90, 90);

class BracketStretchTest : public CanvasTest {
protected:
    // The deep copy keeps later drawing on the canvas from changing the snapshot.
    QImage before() const { return canvas.image().copy(); }
};

TEST_F(BracketStretchTest, GapOfNoHeightDrawsNothing)
{
    canvas.setPixel(4, 5, Ink);
    const QImage original = before();
    StretchBracket(canvas, 1, 8, 5, 5);
    StretchBracket(canvas, 1, 8, 5, 2);
    EXPECT_EQ(canvas.image(), original);
}

// The lowest ink row, edge shades included, goes straight down to the row
// before y2; the sample column x1 and the column x2 are not extended.
TEST_F(BracketStretchTest, ExtendsTheLowestInkRowDown)
{
    canvas.setPixel(3, 5, Ink);
    canvas.setPixel(4, 5, Edge);
    canvas.setPixel(8, 5, Ink);
    // A decoy: for y1 = 5 the search ends at row 3, so this pixel must stay single.
    canvas.setPixel(4, 2, White);
    StretchBracket(canvas, 1, 8, 5, 9);
    std::vector<std::string> expected = {"4,2"};
    for (int y = 5; y < 9; ++y) {
        EXPECT_EQ(canvas.pixel(3, y), Ink) << y;
        EXPECT_EQ(canvas.pixel(4, y), Edge) << y;
        for (const int x : {3, 4})
            expected.push_back(GanzzahlText(x) + "," + GanzzahlText(y));
        if (y == 5)
            expected.push_back("8,5");
    }
    // inked() lists row by row, so the order is by row, then column, as numbers; as plain text
    // "3,5" would come before "4,2".
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        const auto key = [](const std::string& s) {
            const auto comma = s.find(',');
            return std::pair(LeseGanzzahl(s.substr(comma + 1)).value(), LeseGanzzahl(s.substr(0, comma)).value());
        };
        return key(a) < key(b);
    });
    EXPECT_EQ(inked(), expected);
}

TEST_F(BracketStretchTest, BackgroundIsTheSampleAtTheLeftEnd)
{
    // On grey, column 2 of row 6 supplies the background, so white counts as ink and its grey
    // neighbours do not.
    canvas.fill(texRgb(105, 105, 105));
    canvas.setPixel(5, 6, White);
    StretchBracket(canvas, 2, 9, 6, 8);
    EXPECT_EQ(canvas.pixel(5, 7), White);
    EXPECT_EQ(canvas.pixel(4, 7), texRgb(105, 105, 105));
    EXPECT_EQ(canvas.pixel(6, 7), texRgb(105, 105, 105));
}

struct RowCase {
    const char* name;
    std::vector<std::pair<int, int>> ink; // column, row
    std::vector<int> stretchedColumns;
};

// With y1 = 10: rows 10, 9 and 8 are tried in this order, the first with ink
// wins, and row 7 is never looked at.
TEST_F(BracketStretchTest, TriesTheTwoRowsAboveWhenTheFirstIsEmpty)
{
    const RowCase cases[] = {
        {"row y1-1", {{3, 9}, {6, 8}}, {3}},
        {"row y1-2", {{6, 8}, {5, 7}}, {6}},
        {"row y1 first", {{4, 10}, {3, 9}}, {4}},
        {"row y1-3 too far", {{5, 7}}, {}},
    };
    for (const RowCase& c : cases) {
        canvas.fill(Black);
        for (const auto& [x, y] : c.ink)
            canvas.setPixel(x, y, Ink);
        StretchBracket(canvas, 1, 8, 10, 14);
        for (int x = 0; x < canvas.width(); ++x) {
            const bool stretched =
                std::find(c.stretchedColumns.begin(), c.stretchedColumns.end(), x) != c.stretchedColumns.end();
            // Rows 11 to 13 take the ink; 14 and 15 show that y2 is exclusive.
            for (int y = 11; y < 16; ++y)
                EXPECT_EQ(canvas.pixel(x, y), stretched && y < 14 ? Ink : Black) << c.name << " " << x << "," << y;
        }
    }
}

TEST_F(BracketStretchTest, ColumnsAndRowsBeyondTheEdgeAreLeftAlone)
{
    canvas.setPixel(0, 22, Ink);
    canvas.setPixel(31, 22, Edge);
    StretchBracket(canvas, -5, 40, 22, 30);
    EXPECT_EQ(canvas.pixel(0, 23), Ink);
    EXPECT_EQ(canvas.pixel(31, 23), Edge);
    EXPECT_EQ(canvas.pixel(15, 23), Black);

    const QImage original = before();
    StretchBracket(canvas, 1, 8, -30, -5);
    // The rows tried are 26, 25 and 24, all below the last row, 23.
    StretchBracket(canvas, 1, 8, 26, 40);
    EXPECT_EQ(canvas.image(), original);
}

} // namespace
} // namespace quotaro::test
