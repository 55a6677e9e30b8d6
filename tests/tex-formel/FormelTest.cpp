#include "support/Zahltext.h"
#include "tex/formel/TexFormel.h"
#include "tex/metrics-qt/QtFaceMeasurer.h"
#include "tex/metrics/TableMeasurer.h"
#include "tex/parser/ParseError.h"
#include "tex/render-qt/QtTexCanvas.h"
#include "tex/render/NullTexCanvas.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

using namespace quotaro;

namespace {

const TTexRGB Papier = texRgb(250, 240, 200);
const TTexRGB Tinte = texRgb(20, 40, 160);
const std::string Satz = "\\text{Ein Satz, der viel breiter ist als der Kasten, in dem er steht}";

// The first and last row and column that differ from the background, and
// whether a pixel has the text colour itself.
struct TTintenbox {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool textfarbe = false;
};

TTintenbox tinte(const TQtTexCanvas& c)
{
    TTintenbox t;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const TTexRGB p = c.pixel(x, y);
            if (p == Papier)
                continue;
            t.left = t.left < 0 ? x : std::min(t.left, x);
            t.right = std::max(t.right, x);
            t.top = t.top < 0 ? y : t.top;
            t.bottom = y;
            t.textfarbe = t.textfarbe || p == Tinte;
        }
    return t;
}

auto mass(const TTexBox& b) { return std::tuple(b.width, b.ascent, b.descent, b.exactAscent, b.exactDescent); }
auto mass(const TTexPlacement& p) { return std::tuple(p.x, p.y, p.width, p.height, mass(p.box)); }

} // namespace

// Only the QGuiApplication the faces need: the formula draws its picture on
// a canvas of its own, as a tool or a worksheet does.
TEST(Formel, DrawsItsPictureWithoutAWidget)
{
    ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    TTexFormel f("W\\cdot\\frac{1}{4}\\,\\text{kg}");
    f.FColor = Papier;
    f.FFontColor = Tinte;
    f.FWidth = 300;
    f.FHeight = 100;
    const TTexPlacement p = f.layout();
    TQtTexCanvas bild;
    bild.resize(500, 500, texRgb(0, 0, 0));
    f.drawPicture(bild, p);
    EXPECT_EQ(bild.width(), p.width);
    EXPECT_EQ(bild.height(), p.height);
    // The ink stands where the formula was placed, in the text colour; the
    // hinted glyphs may shift a row or column.
    const TTintenbox t = tinte(bild);
    EXPECT_TRUE(t.textfarbe);
    EXPECT_NEAR(t.top, p.y - p.box.exactAscent, 1);
    EXPECT_NEAR(t.bottom, p.y + p.box.exactDescent - 1, 1);
    EXPECT_EQ(t.left, p.x + f.FParameter.fontVariable.getLeftFree(U'W', 16));
    EXPECT_LE(t.right, p.x + p.box.width);

    TNullTexCanvas nichts;
    f.drawPicture(nichts, p);
    EXPECT_EQ(std::tuple(nichts.width(), nichts.height()), std::tuple(p.width, p.height));
}

// The room left around the formula with its borders, on each side, for
// rooms larger and smaller than it; the picture ends at its far borders.
TEST(Formel, StandsInItsRoomAsAligned)
{
    TTexFormel f("W");
    f.FLeftBorder = 10;
    f.FRightBorder = 30;
    f.FUpperBorder = 5;
    f.FLowerBorder = 15;
    const TTexBox b = f.measure(16);
    const int breite = 10 + b.width + 30;
    const int hoehe = 5 + b.exactAscent + b.exactDescent + 15;
    const struct {
        TAlignment waagerecht;
        TVerticalAlignment senkrecht;
        int mehrBreite, mehrHoehe;
        int links, rechts, oben, unten;
    } faelle[] = {
        {taLeftJustify, taAlignTop, 40, 20, 0, 40, 0, 20},     {taCenter, taVerticalCenter, 40, 20, 20, 20, 10, 10},
        {taRightJustify, taAlignBottom, 40, 20, 40, 0, 20, 0}, {taCenter, taVerticalCenter, -1, -1, 0, -1, 0, -1},
        {taRightJustify, taAlignBottom, -7, -3, 0, -7, 0, -3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.waagerecht << "/" << fall.senkrecht << " " << fall.mehrBreite);
        f.FAlignment = fall.waagerecht;
        f.FVerticalAlignment = fall.senkrecht;
        f.FWidth = breite + fall.mehrBreite;
        f.FHeight = hoehe + fall.mehrHoehe;
        const TTexPlacement p = f.layout();
        const int rechts = f.FWidth - (p.x + b.width + f.FRightBorder);
        const int unten = f.FHeight - (p.y + b.exactDescent + f.FLowerBorder);
        EXPECT_EQ(p.x - f.FLeftBorder, fall.links);
        EXPECT_EQ(rechts, fall.rechts);
        EXPECT_EQ(p.y - b.exactAscent - f.FUpperBorder, fall.oben);
        EXPECT_EQ(unten, fall.unten);
        EXPECT_EQ(p.width, f.FWidth - rechts);
        EXPECT_EQ(p.height, f.FHeight - unten);
    }
}

// The lines break to the break width and are drawn so; the next layout
// starts from the text again, and the read-out is the text as written.
TEST(Formel, BreaksItsLinesToTheBreakWidthAndReadsOutTheTextAsWritten)
{
    TTexFormel f(Satz);
    f.FColor = Papier;
    f.FFontColor = Tinte;
    const std::string vorgelesen = f.Vorlesetext();
    const TTexPlacement eineZeile = f.layout();
    for (const int breite : {120, 200, 400}) {
        SCOPED_TRACE(breite);
        f.FBreakWidth = breite;
        const TTexPlacement p = f.layout();
        EXPECT_LE(p.box.width, breite);
        EXPECT_GT(p.box.exactAscent + p.box.exactDescent, eineZeile.box.exactAscent + eineZeile.box.exactDescent);
        TQtTexCanvas bild;
        f.drawPicture(bild, p);
        EXPECT_NEAR(tinte(bild).bottom, p.y + p.box.exactDescent - 1, 1);
        EXPECT_EQ(f.Vorlesetext(), vorgelesen);
    }
    f.FBreakWidth = 0;
    EXPECT_EQ(mass(f.layout()), mass(eineZeile));
}

// layoutOf answers as parse and layout would, without touching the formula.
TEST(Formel, LayoutOfAnotherTextLeavesTheFormulaAsItWas)
{
    TTexFormel f("a");
    const int atome = f.high();
    const auto setze = [](TTexFormel& g) {
        g.FWidth = 300;
        g.FHeight = 80;
        g.FAlignment = taCenter;
        g.FVerticalAlignment = taAlignBottom;
        g.FBreakWidth = 150;
        g.FFontSize = 20;
    };
    setze(f);
    for (const std::string& s : {std::string(), std::string("\\frac{1}{4}"), Satz}) {
        SCOPED_TRACE(s);
        TTexFormel g(s);
        setze(g);
        EXPECT_EQ(mass(f.layoutOf(s)), mass(g.layout()));
        EXPECT_EQ(f.TexString(), "a");
        EXPECT_EQ(f.high(), atome);
    }
    EXPECT_THROW(f.layoutOf("\\frac{1}"), EParseTexString);
    EXPECT_EQ(f.TexString(), "a");
}

// The kept measure never answers for a text, size or width of before, nor
// for atoms that came from elsewhere.
TEST(Formel, TheKeptMeasureFollowsTextSizeAndWidth)
{
    const auto frisch = [](const std::string& s, int groesse, int breite) {
        TTexFormel g(s);
        g.FFontSize = groesse;
        g.FBreakWidth = breite;
        return mass(g.layout().box);
    };
    const struct {
        std::string text;
        int groesse, breite;
    } schritte[] = {
        {Satz, 16, 200}, {Satz, 16, 200}, {Satz, 16, 400}, {Satz, 32, 400}, {"\\frac{1}{4}", 32, 400}, {"", 32, 400},
    };
    TTexFormel f;
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.text + " " + GanzzahlText(s.groesse) + " " + GanzzahlText(s.breite));
        if (f.TexString() != s.text)
            f.parse(s.text);
        f.FFontSize = s.groesse;
        f.FBreakWidth = s.breite;
        EXPECT_EQ(mass(f.keptMeasure()), frisch(s.text, s.groesse, s.breite));
    }
    TTexParser anders;
    anders.parse(Satz);
    f.atoms().swapAtoms(anders);
    EXPECT_EQ(mass(f.keptMeasure()), frisch(Satz, 32, 400));
}

TEST(Formel, LayoutConstantsArePerObject)
{
    TTexFormel a, b;
    a.FParameter.PERC_FONTSIZE_TFRAC = 0.8;
    EXPECT_EQ(b.FParameter.PERC_FONTSIZE_TFRAC, 0.7);
}

// Every font of a formula measures with the faces it was given; without,
// with those Qt draws.
TEST(Formel, MeasuresWithTheFacesItIsGiven)
{
    static const TTableMeasurer tables;
    TTexFormel qt, tabellen(tables);
    for (const auto& [f, faces] : {std::pair<TTexFormel*, const TFaceMeasurer*>{&qt, &QtFaceMeasurer()},
                                   std::pair<TTexFormel*, const TFaceMeasurer*>{&tabellen, &tables}}) {
        const TTexLayoutParameter& p = f->FParameter;
        for (const TMeasuredFont* font : {&p.fontText, &p.fontFunction, &p.fontVariable, &p.fontGreek, &p.fontSymbol,
                                          &p.fontBracket, &p.fontNumber})
            EXPECT_EQ(font->FMeasurer, faces) << font->FName;
        f->parse("\\text{W}");
        EXPECT_EQ(f->measure(16).width, p.fontText.getWidth("W", 16));
    }
}
