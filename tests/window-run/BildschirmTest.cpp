#include "FensterFixture.h"
#include "Kontrast.h"

#include "TexFormelAnsicht.h"

#include <QDir>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// The window with its typeset views; each look is saved next to the test
// binary (fenster-*.png) for a person to look at.
class BildschirmTest : public FensterFixture {
protected:
    void SetUp() override
    {
        FensterFixture::SetUp();
        f = std::make_unique<TForm1>(TexFormelAnsichten());
        rnd::seed(99);
        f->show();
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    QImage aufnahme(const char* name)
    {
        const QImage bild = f->grab().toImage();
        bild.save(QDir::current().filePath(QStringLiteral("fenster-%1.png").arg(QLatin1String(name))));
        return bild;
    }
    static QColor farbe(const QImage& b, int x, int y)
    {
        return b.pixelColor(b.devicePixelRatio() * x, b.devicePixelRatio() * y);
    }
};

TEST_F(BildschirmTest, EveryLookOfTheRunIsDrawn)
{
    const QImage optionen = aufnahme("optionen");
    EXPECT_EQ(optionen.deviceIndependentSize().toSize(), QSize(975, 715));
    EXPECT_EQ(farbe(optionen, 6, 400), QColor(105, 105, 105));
    // The W toggle is on: its square is orange.
    const QColor w = farbe(optionen, 29 + 50 + 6, 97 + 96 + 6);
    EXPECT_GT(w.red(), 200);
    EXPECT_LT(w.blue(), 100);

    strgEnter();
    while (f->Lauf().AktuelleAufgabe()->FTipp.empty()) {
        richtigeAntwort();
        enter();
    }
    aufnahme("aufgabe");
    klick(f->ToggleTipp);
    aufnahme("tipp");
    EXPECT_EQ(f->ScrollBoxStatistikLinks->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    falscheAntwort();
    const QImage falsch = aufnahme("falsch");
    EXPECT_EQ(f->ScrollBoxStatistikLinks->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The frame is red after one wrong answer.
    EXPECT_EQ(farbe(falsch, 6, 400), QColor(255, 0, 0));
    // The judged answer on its locked line reads at least 4.5:1: its darkest
    // ink against the line's ground right of the text.
    const QRect zeile(f->Edit1->mapTo(f.get(), QPoint(0, 0)), f->Edit1->size());
    const QColor grund = farbe(falsch, zeile.right() - 6, zeile.center().y());
    QColor tinte = grund;
    for (int y = zeile.top() + 4; y < zeile.bottom() - 4; ++y)
        for (int x = zeile.left() + 4; x < zeile.right() - 4; ++x)
            if (farbe(falsch, x, y).lightness() < tinte.lightness())
                tinte = farbe(falsch, x, y);
    EXPECT_GE(Kontrastverhaeltnis(tinte.red(), tinte.green(), tinte.blue(), grund.red(), grund.green(), grund.blue()),
              4.5);
    sperreAbwarten();
    enter();
    richtigeAntwort();
    aufnahme("richtig");
    EXPECT_TRUE(f->ImageSmileyPositiv->isVisible());
}

// Large print: the formulas at 150 %, the problem and the statistics line in
// taller views, the controls between them moved down, nothing overlapping.
TEST_F(BildschirmTest, LargePrintGivesTheFormulasRoom)
{
    klick(f->ToggleGrosseSchrift);
    EXPECT_EQ(f->Schriftprozent(), 125);
    klick(f->ToggleGrosseSchrift);
    ASSERT_EQ(f->Schriftprozent(), 150);
    EXPECT_TRUE(f->ToggleGrosseSchrift->On());
    aufnahme("optionen-gross");
    strgEnter();
    falscheAntwort();
    aufnahme("gross");
    EXPECT_EQ(f->ScrollBoxAufgabenstellung->FontPointSize, 24);
    EXPECT_EQ(f->ScrollBoxLoesungsweg->FontPointSize, 24);
    EXPECT_EQ(f->ScrollBoxStatistikLinks->FontPointSize, 18);
    EXPECT_EQ(f->ScrollBoxAufgabenstellung->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f->Edit1->font().pixelSize(), 32);
    const QWidget* reihe[] = {f->ScrollBoxAufgabenstellung, f->Edit1, f->ScrollBoxLoesungsweg, f->ZeitbalkenHinten,
                              f->ScrollBoxStatistikLinks};
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        EXPECT_LE(reihe[i - 1]->geometry().bottom(), reihe[i]->geometry().top()) << i;
    EXPECT_LE(f->ScrollBoxStatistikLinks->geometry().bottom(), f->TabExercise->height());
    // A third click goes back to the normal size and places.
    taste(Qt::Key_Escape);
    klick(f->ToggleGrosseSchrift);
    EXPECT_EQ(f->Schriftprozent(), 100);
    EXPECT_FALSE(f->ToggleGrosseSchrift->On());
    EXPECT_EQ(f->ScrollBoxAufgabenstellung->geometry(), QRect(13, 0, 920, 66));
    EXPECT_EQ(f->ScrollBoxLoesungsweg->geometry(), QRect(13, 147, 892, 350));
    EXPECT_EQ(f->ScrollBoxStatistikLinks->FontPointSize, 12);
    EXPECT_EQ(f->Edit1->geometry(), QRect(13, 86, 179, 34));
    EXPECT_EQ(f->Edit1->font().pixelSize(), 21);
}

} // namespace
