#include "LayoutFixture.h"

#include "tex/render/NullTexCanvas.h"

#include <vector>

namespace quotaro::test {
namespace {

// Remembers each text the layout draws and the font it hands over.
class TRecordingCanvas : public TNullTexCanvas {
public:
    struct TDrawn {
        std::string text;
        TTexFont font;
        bool antialias;
        bool clipped;
    };
    std::vector<TDrawn> drawn;

    void drawText(int, int, const std::string& text, const TTexFont& font, TTexRGB, bool antialias) override
    {
        drawn.push_back({text, font, antialias, false});
    }
    void drawTextClipped(int, int, const std::string& text, const TTexFont& font, TTexRGB, bool antialias, int,
                         int) override
    {
        drawn.push_back({text, font, antialias, true});
    }
};

// Each text is drawn in its role's face at the pixel size of its points; the
// Symbol face is marked as reached by raw codes; each quality flag follows
// its own setting: RENDER_ANTIALIAS for texts, RENDER_BRACKET_ANTIALIAS for
// the pieces of stretched brackets.
TEST_F(LayoutTest, CanvasGetsEachTextsFont)
{
    struct Fall {
        bool text, klammern;
    };
    for (const Fall fall : {Fall{false, false}, Fall{true, false}, Fall{false, true}}) {
        SCOPED_TRACE(::testing::Message() << fall.text << fall.klammern);
        f.FParameter.RENDER_ANTIALIAS = fall.text;
        f.FParameter.RENDER_BRACKET_ANTIALIAS = fall.klammern;
        measure("x\\cdot\\left(1\\right)");
        TRecordingCanvas c;
        f.draw(c, 0, 40, 16, Black);
        ASSERT_EQ(c.drawn.size(), 7u);
        const std::string variable = f.FParameter.fontVariable.FName;
        // 16 points are 21 pixels; the pieces' 10 points are 13.
        const TTexFont text{.face = variable, .pixelSize = 21, .antialias = fall.text};
        const TTexFont symbol{.face = "Symbol", .pixelSize = 21, .rawCodes = true, .antialias = fall.text};
        const TTexFont stueck{.face = "Symbol", .pixelSize = 13, .rawCodes = true, .antialias = fall.klammern};
        EXPECT_EQ(c.drawn[0].text, "x");
        EXPECT_EQ(c.drawn[0].font, text);
        EXPECT_EQ(c.drawn[1].text, "\xC3\x97");
        EXPECT_EQ(c.drawn[1].font, symbol);
        for (std::size_t i : {2u, 3u, 5u, 6u}) {
            EXPECT_TRUE(c.drawn[i].clipped) << i;
            EXPECT_EQ(c.drawn[i].font, stueck) << i;
            EXPECT_EQ(c.drawn[i].antialias, fall.klammern) << i;
        }
        EXPECT_EQ(c.drawn[4].text, "1");
        EXPECT_EQ(c.drawn[4].font.face, f.FParameter.fontNumber.FName);
        EXPECT_FALSE(c.drawn[4].font.rawCodes);
        for (std::size_t i : {0u, 1u, 4u})
            EXPECT_EQ(c.drawn[i].antialias, fall.text) << i;
    }
}

} // namespace
} // namespace quotaro::test
