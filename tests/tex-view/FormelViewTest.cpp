#include "support/Zahltext.h"
#include "tex/formel/TexFormel.h"
#include "tex/render-qt/QtTexCanvas.h"
#include "tex/view/TexScrollBox.h"

#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace quotaro;

namespace {

// The first and last row and column of the buffer that differ from the background.
struct Tinte {
    int top = -1, bottom = -1, left = -1, right = -1;
};

Tinte tinte(const TTexScrollBox& box)
{
    const TQtTexCanvas& c = box.buffer();
    const TTexRGB bg = texRgb(105, 105, 105);
    Tinte t;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) != bg) {
                if (t.top < 0)
                    t.top = y;
                t.bottom = y;
                t.left = t.left < 0 ? x : std::min(t.left, x);
                t.right = std::max(t.right, x);
            }
    return t;
}

struct Ansicht : ::testing::Test {
    TTexScrollBox box;
    TTexFormel& f = box.formel();
};

} // namespace

TEST_F(Ansicht, VerticalCentreMeasuresFromTheInkTop)
{
    box.resize(400, 66);
    f.FUpperBorder = f.FLowerBorder = 5;
    f.FVerticalAlignment = taVerticalCenter;
    box.showFormula("H");
    const auto& root = static_cast<const TTexBegin&>(f.atom(0));
    const int hoehe = root.FExactAscent + root.FBlockExactDescent;
    // The ink metrics are scaled from 100 pt, so the hinted glyph may start a row lower.
    const int oben = (66 - hoehe - 10) / 2 + 5;
    EXPECT_NEAR(tinte(box).top, oben, 1);
    // The picture ends at the formula's right and lower borders.
    EXPECT_EQ(box.buffer().width(), 20 + root.FBlockWidth + 20);
    EXPECT_EQ(box.buffer().height(), oben + hoehe + 5);
}

TEST_F(Ansicht, HorizontalAlignmentAndScrollBars)
{
    box.resize(300, 100);
    f.FAlignment = taCenter;
    box.showFormula("W");
    const int w = static_cast<const TTexBegin&>(f.atom(0)).FBlockWidth;
    const int links = (300 - (20 + w + 20)) / 2 + 20;
    EXPECT_EQ(tinte(box).left, links + f.FParameter.fontVariable.getLeftFree(U'W', 16));
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The picture reaches only to the formula's right border; the box shows
    // its own colour beyond.
    EXPECT_EQ(box.buffer().width(), links + w + 20);
    const QImage kasten = box.grab().toImage();
    EXPECT_EQ(kasten.pixelColor(299, 50), box.Color);
    EXPECT_EQ(kasten.pixelColor(links + w + 19, 99), box.Color);

    // Wider than the box: placed at the left border, and the box scrolls.
    box.showFormula("\\text{Ein Satz, der viel breiter ist als der Kasten, in dem er steht}");
    EXPECT_GT(box.buffer().width(), 300);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    f.FAlignment = taRightJustify;
    box.showFormula("W");
    EXPECT_EQ(tinte(box).right, 300 - 20 - 1 - f.FParameter.fontVariable.getRightFree(U'W', 16));
}

// What the view shows is the picture the formula object draws on its own,
// set with the box's values: the view adds only its scroll bars and the
// colour around the picture.
TEST_F(Ansicht, ShowsThePictureTheFormulaDrawsOnItsOwn)
{
    const std::string satz = "\\text{Ein Satz, der viel breiter ist als der Kasten, in dem er steht}";
    const struct {
        std::string text;
        int w, h;
        TAlignment waagerecht;
        TVerticalAlignment senkrecht;
        bool umbrechen;
        int groesse;
    } faelle[] = {
        {"\\frac{1}{4}\\cdot 12\\,\\text{kg}", 300, 100, taCenter, taVerticalCenter, false, 16},
        {satz, 200, 400, taLeftJustify, taAlignTop, true, 16},
        {satz, 300, 60, taRightJustify, taAlignBottom, false, 24},
        {"\\sqrt{x^{2}}", 50, 30, taCenter, taAlignBottom, false, 32},
    };
    box.Color = QColor(10, 20, 30);
    box.FontColor = QColor(200, 210, 220);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        box.resize(fall.w, fall.h);
        box.FontPointSize = fall.groesse;
        box.BreakLines = fall.umbrechen;
        f.FAlignment = fall.waagerecht;
        f.FVerticalAlignment = fall.senkrecht;
        box.showFormula(fall.text);

        TTexFormel allein(fall.text);
        allein.FFontSize = fall.groesse;
        allein.FColor = texRgb(10, 20, 30);
        allein.FFontColor = texRgb(200, 210, 220);
        allein.FAlignment = fall.waagerecht;
        allein.FVerticalAlignment = fall.senkrecht;
        allein.FWidth = fall.w;
        allein.FHeight = fall.h;
        allein.FBreakWidth = fall.umbrechen ? fall.w - 40 : 0;
        TQtTexCanvas bild(box.devicePixelRatioF());
        allein.drawPicture(bild, allein.layout());
        EXPECT_EQ(box.buffer().image(), bild.image());
    }
}

// A scroll bar shows only where the formula itself leaves the box, not where
// only its empty border would.
TEST_F(Ansicht, ScrollBarsOnlyWhereTheFormulaDoesNotFit)
{
    box.showFormula("\\text{Wie viel sind 25 \\% von 80 kg?}");
    const auto& root = static_cast<const TTexBegin&>(f.atom(0));
    const int breite = 20 + root.FBlockWidth;
    const int hoehe = 20 + root.FExactAscent + root.FBlockExactDescent;
    const int leiste = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    const struct {
        int w, h;
        Qt::ScrollBarPolicy waagerecht, senkrecht;
    } faelle[] = {
        {breite + 20, hoehe + 20, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
        {breite + 1, hoehe + 1, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
        {breite, hoehe, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
        {breite - 1, hoehe + leiste, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
        {breite + leiste, hoehe - 1, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
        // A bar takes room from the other direction, which then needs its bar too.
        {breite - 1, hoehe + leiste - 1, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},
        {breite + leiste - 1, hoehe - 1, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(GanzzahlText(fall.w) + "x" + GanzzahlText(fall.h));
        box.resize(fall.w, fall.h);
        box.showFormula("\\text{Wie viel sind 25 \\% von 80 kg?}");
        EXPECT_EQ(box.horizontalScrollBarPolicy(), fall.waagerecht);
        EXPECT_EQ(box.verticalScrollBarPolicy(), fall.senkrecht);
    }
}

TEST_F(Ansicht, ShowResetClearsTheView)
{
    box.resize(300, 200);
    box.showFormula("a\\\\b\\\\c\\\\d\\\\e\\\\f\\\\g\\\\h\\\\i");
    EXPECT_GT(box.buffer().height(), 200);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    f.reset();
    box.showFormula();
    // Only the borders (and the empty line) are left of the picture.
    EXPECT_EQ(box.buffer().width(), 40);
    EXPECT_LT(box.buffer().height(), 200);
    EXPECT_EQ(tinte(box).top, -1);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(Ansicht, ParseErrorKeepsThePicture)
{
    box.resize(200, 60);
    box.showFormula("a");
    const QImage vorher = box.picture()->image();
    EXPECT_THROW(box.showFormula("\\frac{1}"), EParseTexString);
    EXPECT_EQ(f.TexString(), "\\frac{1}");
    EXPECT_EQ(box.picture()->image(), vorher);
}

// canShow takes exactly the texts that show draws on this box: it refuses
// what does not parse, nests too deeply or is too large a picture, also at
// the edge of the canvas's limit, and leaves the formula as it was.
TEST_F(Ansicht, CanShowTakesExactlyWhatShowDraws)
{
    box.resize(300, 40);
    const auto tief = [](int n) { return std::string(n, '{') + "x" + std::string(n, '}'); };
    const auto zeigt = [this](const std::string& s) {
        TTexScrollBox gleich;
        gleich.resize(box.size());
        try {
            gleich.showFormula(s);
            return true;
        } catch (const Exception&) {
            return false;
        }
    };
    // The longest row of letters whose picture fits, found by canShow alone.
    int passt = 1, zuBreit = 100000;
    while (zuBreit - passt > 1) {
        const int mitte = (passt + zuBreit) / 2;
        (box.canShow(std::string(mitte, 'x')) ? passt : zuBreit) = mitte;
    }
    ASSERT_GT(passt, 1000);
    const std::pair<std::string, bool> faelle[] = {
        {"", true},
        {"\\frac{1}{4}\\cdot 12\\,\\text{kg}", true},
        {"\\frac{1}", false},
        {"\\kaputt", false},
        {tief(TTexLayoutParameter::MAX_NESTING), true},
        {tief(TTexLayoutParameter::MAX_NESTING + 1), false},
        {std::string(passt, 'x'), true},
        {std::string(passt + 1, 'x'), false},
        {QString("a\\\\").repeated(3000).toStdString(), false},
    };
    for (const auto& [text, zeigbar] : faelle) {
        const std::string wo = text.substr(0, 40);
        box.showFormula("a");
        const QImage vorher = box.picture()->image();
        EXPECT_EQ(box.canShow(text), zeigbar) << wo;
        EXPECT_EQ(f.TexString(), "a") << wo;
        EXPECT_EQ(box.picture()->image(), vorher) << wo;
        EXPECT_EQ(zeigt(text), zeigbar) << wo;
    }
}

namespace {

// A view that breaks its lines, shown on screen so that it gets its resizes.
struct Umbruch : Ansicht {
    const std::string satz = "\\text{Ein Satz, der viel breiter ist als der Kasten, in dem er steht}";
    void SetUp() override
    {
        box.BreakLines = true;
        f.FUpperBorder = f.FLowerBorder = 5;
        f.FVerticalAlignment = taVerticalCenter;
        box.show();
    }
    int zeilen() const
    {
        int n = 1;
        for (int i = 0; i <= f.high(); ++i)
            n += f.atom(i).FTyp == ttNewLine;
        return n;
    }
};

} // namespace

TEST_F(Umbruch, LinesBreakToTheViewportAndAgainWhenItsWidthChanges)
{
    box.resize(200, 400);
    box.showFormula(satz);
    const QString vorlesetext = box.Vorlesetext();
    const int schmal = zeilen();
    EXPECT_GT(schmal, 2);
    EXPECT_LE(box.buffer().width(), 200);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A wider box lays the lines out again by itself, in fewer lines.
    box.resize(600, 400);
    EXPECT_LT(zeilen(), schmal);
    EXPECT_GT(box.buffer().width(), 200);
    EXPECT_LE(box.buffer().width(), 600);
    // Lines too many for the box take a vertical bar and break to what it leaves.
    box.resize(300, 40);
    const int leiste = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(f.FLeftBorder + static_cast<const TTexBegin&>(f.atom(0)).FBlockWidth, 300 - leiste);
    // A screen reader hears the text as written, wherever its lines break.
    EXPECT_EQ(box.Vorlesetext(), vorlesetext);

    // Only a word wider than the box scrolls.
    box.resize(120, 400);
    box.showFormula("\\text{Donaudampfschifffahrt}");
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(Umbruch, TheBoxIsAsTallAsItsLinesAtAWidth)
{
    box.showFormula(satz);
    EXPECT_FALSE(box.hasHeightForWidth());
    box.SizeByContent = true;
    ASSERT_TRUE(box.hasHeightForWidth());
    for (const int breite : {150, 300, 600}) {
        SCOPED_TRACE(breite);
        const int hoehe = box.heightForWidth(breite);
        box.resize(breite, hoehe);
        EXPECT_EQ(box.buffer().height(), hoehe);
        EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The lower border is no more than room to scroll to.
        box.resize(breite, hoehe - f.FLowerBorder - 1);
        EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // A Qt layout gives the box that height for the width it has, unless it
    // is to fill the room.
    QWidget fenster;
    auto* spalte = new QVBoxLayout(&fenster);
    spalte->setContentsMargins(0, 0, 0, 0);
    TTexScrollBox* kasten = new TTexScrollBox;
    kasten->SizeByContent = true;
    kasten->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    spalte->addWidget(kasten);
    spalte->addStretch();
    kasten->BreakLines = true;
    fenster.resize(300, 800);
    fenster.show();
    kasten->showFormula(satz);
    spalte->activate();
    EXPECT_EQ(kasten->width(), 300);
    EXPECT_EQ(kasten->height(), kasten->heightForWidth(300));
    EXPECT_EQ(kasten->buffer().height(), kasten->height());
    // Without breaking lines, the box leaves its height to the layout.
    kasten->BreakLines = false;
    EXPECT_FALSE(kasten->hasHeightForWidth());
}
