#include "tex/formel/TexFormel.h"
#include "tex/render-qt/QtTexCanvas.h"

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// Size 16 in Carlito: H = 26, ascent 20.
constexpr int S = 16;

TTexBox mass(TTexFormel& f, const char* formel)
{
    f.parse(formel);
    return f.measure(S);
}

int breite(const char* formel)
{
    TTexFormel f;
    return mass(f, formel).width;
}

int index(const TTexFormel& f, TTexAtomTyp typ, int nr = 0)
{
    for (int i = 0; i <= f.high(); ++i)
        if (f.atom(i).FTyp == typ && nr-- == 0)
            return i;
    return -1;
}

// The widths of the atoms of the first line, a group counting as one.
int summeAtomBreiten(const TTexFormel& f)
{
    int w = 0;
    for (int i = 1; i < f.high(); ++i) {
        w += f.atom(i).FWidth;
        if (f.atom(i).FTyp == ttBegin)
            i = f.atom(i).FLink;
    }
    return w;
}

} // namespace

TEST(Layout, EmptyFormulaHasTheLineOfAnA)
{
    TTexFormel f;
    const TTexBox b = mass(f, "");
    EXPECT_EQ(f.FParameter.fontVariable.getHeight(S), 26);
    EXPECT_EQ(b.width, 0);
    EXPECT_EQ(b.ascent, 20);
    EXPECT_EQ(b.descent, 6);
    EXPECT_EQ(b.exactAscent, f.FParameter.fontVariable.getExactAscent(U'A', S));
    EXPECT_GE(b.exactDescent, 0);
}

TEST(Layout, BinaryAndUnaryMinus)
{
    // R(16 x 0.3) = 5 pixels on each side of a binary operator; a sign at
    // the start, after an operator or after a \text character is unary.
    const std::pair<const char*, int> faelle[] = {
        {"a-1", 10},
        {"-1", 0},
        {"a\\cdot-1", 10},
        {"{a}-1", 10},
        {"{-1}", 0},
        {"\\text{a}-1", 0},
        {"a=-1", 10},
        {"a+b", 10},
        {"\\pm1", 0},
        {"a\\pm1", 10},
        // Group ends are looked through, down to a group's last line; an empty
        // group leaves the sign at the start of its line.
        {"{{a}}-1", 10},
        {"x^{2}-1", 10},
        {"{a\\\\b}-1", 10},
        {"{}-1", 0},
        {"(a)-1", 10},
        {"(-1", 0},
    };
    for (const auto& [formel, abstand] : faelle) {
        TTexFormel f;
        const TTexBox b = mass(f, formel);
        EXPECT_EQ(b.width - summeAtomBreiten(f), abstand) << formel;
    }
}

TEST(Layout, LineDistances)
{
    TTexFormel f;
    mass(f, "a\\\\b");
    EXPECT_EQ(static_cast<const TTexBegin&>(f.atom(index(f, ttNewLine))).FdyPrevBaseline, 30); // C(26 x 1,15)

    mass(f, "a\\\\[2em]b");
    EXPECT_EQ(static_cast<const TTexBegin&>(f.atom(index(f, ttNewLine))).FdyPrevBaseline, 52);

    // Deep ink below the first line pushes the second down to keep C(5,2) = 6 free rows.
    mass(f, "\\fontsize{60}{60}g\\\\b");
    const auto& zweite = static_cast<const TTexBegin&>(f.atom(index(f, ttNewLine)));
    const int tiefe = f.atom(0).FExactDescent;
    EXPECT_GT(zweite.FExactAscent + tiefe + 6, 30);
    EXPECT_EQ(zweite.FdyPrevBaseline, zweite.FExactAscent + tiefe + 6);

    // The size change holds for its line only; the distance uses H of the block.
    mass(f, "\\fontsize{30}{30}a\\\\b");
    EXPECT_EQ(f.atom(0).FAscent, f.FParameter.fontVariable.getAscent(30));
    EXPECT_EQ(f.atom(index(f, ttNewLine)).FAscent, 20);
    EXPECT_EQ(static_cast<const TTexBegin&>(f.atom(index(f, ttNewLine))).FdyPrevBaseline,
              std::max(30, f.atom(index(f, ttNewLine)).FExactAscent + f.atom(0).FExactDescent + 6));
}

TEST(Layout, NoWidthAndInvisibleColours)
{
    // The strut: no width, but the ink of g and the euro sign.
    const TTexBox strut = [] {
        TTexFormel f;
        return mass(f, "b{\\color{nowidth}\\text{g€}}");
    }();
    EXPECT_EQ(strut.width, breite("b"));
    TTexFormel g;
    const TTexBox mitG = mass(g, "b\\text{g€}");
    EXPECT_EQ(strut.exactDescent, mitG.exactDescent);
    EXPECT_GT(strut.exactDescent, 0);

    // Invisible: takes its width, draws nothing.
    EXPECT_EQ(breite("{\\color{none}W}b"), breite("Wb"));
    TTexFormel f;
    f.parse("{\\color{none}W}");
    const TTexBox b = f.measure(S);
    TQtTexCanvas canvas;
    canvas.resize(b.width + 10, 40, texRgb(0, 0, 0));
    f.draw(canvas, 5, 30, S, texRgb(255, 255, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < b.width + 10; ++x)
            ASSERT_EQ(canvas.pixel(x, y), texRgb(0, 0, 0)) << x << "," << y;

    // The same letter visible does draw.
    f.parse("W");
    f.draw(canvas, 5, 30, S, texRgb(255, 255, 255));
    bool tinte = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < b.width + 10; ++x)
            tinte = tinte || canvas.pixel(x, y) != texRgb(0, 0, 0);
    EXPECT_TRUE(tinte);
}

TEST(Layout, SpacingCommands)
{
    TTexFormel f;
    const int m = f.FParameter.fontText.getWidth("¾", S);
    const std::pair<const char*, int> faelle[] = {
        {"a\\quad b", m},
        {"a\\qquad b", 2 * m},
        {"a\\,b", static_cast<int>(std::nearbyint(m / 6.0L))},
        {"a\\!b", -static_cast<int>(std::nearbyint(m / 6.0L))},
        {"a\\ b", f.FParameter.fontText.getWidth(" ", S)},
    };
    const int ab = breite("ab");
    for (const auto& [formel, mehr] : faelle)
        EXPECT_EQ(breite(formel), ab + mehr) << formel;
}

TEST(Layout, ColourCarriesToLaterLinesButEndsWithItsGroup)
{
    TTexFormel f;
    f.parse("{\\color[RGB]{255,0,0}a}b\\\\\\color[RGB]{0,0,255}c\\\\d");
    const TTexBox box = f.measure(S);
    TQtTexCanvas canvas;
    canvas.resize(box.width + 4, box.exactAscent + box.exactDescent + 4, texRgb(0, 0, 0));
    f.draw(canvas, 2, 2 + box.exactAscent, S, texRgb(255, 255, 255));
    bool rot = false, weiss = false, blau = false;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            rot = rot || canvas.pixel(x, y) == texRgb(255, 0, 0);
            weiss = weiss || canvas.pixel(x, y) == texRgb(255, 255, 255);
            blau = blau || canvas.pixel(x, y) == texRgb(0, 0, 255);
        }
    EXPECT_TRUE(rot && weiss && blau);
    // d, on the third line, is still blue: the colour of the line before carries on.
    const int yD = 2 + box.exactAscent + static_cast<const TTexBegin&>(f.atom(index(f, ttNewLine, 0))).FdyPrevBaseline
                   + static_cast<const TTexBegin&>(f.atom(index(f, ttNewLine, 1))).FdyPrevBaseline;
    bool dBlau = false, dWeiss = false;
    for (int y = yD - 15; y <= yD; ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            dBlau = dBlau || canvas.pixel(x, y) == texRgb(0, 0, 255);
            dWeiss = dWeiss || canvas.pixel(x, y) == texRgb(255, 255, 255);
        }
    EXPECT_TRUE(dBlau);
    EXPECT_FALSE(dWeiss);
}
