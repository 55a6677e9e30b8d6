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

} // namespace
