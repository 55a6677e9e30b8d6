#include "FensterFixture.h"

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
    sperreAbwarten();
    enter();
    richtigeAntwort();
    aufnahme("richtig");
    EXPECT_TRUE(f->ImageSmileyPositiv->isVisible());
}

} // namespace
