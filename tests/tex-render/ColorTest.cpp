/*
 * Checks colour arithmetic on packed TTexRGB values against fixed numbers: lightening by a
 * percentage, then packing, reading single channels and converting to and from QColor. No canvas
 * is involved.
 */
#include "tex/render-qt/QtTexCanvas.h"
#include "tex/render/TexColor.h"

#include <gtest/gtest.h>

namespace quotaro {
namespace {

// One call of FarbeAufhellen: colour and percentage in, lightened colour out.
struct Aufhellung {
    TTexRGB farbe;
    int prozent;
    TTexRGB expected;
};

TEST(FarbeAufhellen, LightensEachChannelTowardsWhite)
{
    const Aufhellung cases[] = {
        {texRgb(0, 0, 0), 80, texRgb(204, 204, 204)},
        {texRgb(255, 0, 0), 80, texRgb(255, 204, 204)},
        {texRgb(255, 255, 255), 80, texRgb(255, 255, 255)},
        // (255 - 100) * 80 div 100 = 124; 10 + 196 = 206; 30 + 180 = 210.
        {texRgb(100, 10, 30), 80, texRgb(224, 206, 210)},
        // The byte above blue carries no colour.
        {0x7F000000 | texRgb(0, 0, 0), 80, texRgb(204, 204, 204)},
        {static_cast<TTexRGB>(0xFF0000FFu), 0, texRgb(255, 0, 0)},
        // Above 100 the channels saturate at white.
        {texRgb(0, 128, 255), 255, texRgb(255, 255, 255)},
        // A negative setting neither darkens nor spills into another channel.
        {texRgb(10, 20, 30), -50, texRgb(10, 20, 30)},
    };
    // Hex shows the channels as byte pairs; std::dec then resets the stream for the percentage.
    for (const auto& c : cases)
        EXPECT_EQ(FarbeAufhellen(c.farbe, c.prozent), c.expected)
            << std::hex << c.farbe << " " << std::dec << c.prozent;
}

TEST(TexColor, RedIsTheLowestByteAndQColorRoundTrips)
{
    const TTexRGB c = texRgb(1, 2, 3);
    // Three different channel values make any swap visible: blue 3 is the highest byte, red 1 the
    // lowest.
    EXPECT_EQ(c, 0x030201);
    EXPECT_EQ(texRed(c), 1);
    EXPECT_EQ(texGreen(c), 2);
    EXPECT_EQ(texBlue(c), 3);
    EXPECT_EQ(toQColor(c), QColor(1, 2, 3));
    EXPECT_EQ(fromQColor(QColor(250, 128, 7)), texRgb(250, 128, 7));
    // The low 24 bits are all set, giving white; the 0x1F above them must be dropped.
    EXPECT_EQ(toQColor(static_cast<TTexRGB>(0x1FFFFFFF)), QColor(255, 255, 255));
}

} // namespace
} // namespace quotaro
