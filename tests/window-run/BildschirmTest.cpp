#include "tests/common/FensterFixture.h"
#include "tests/common/Kontrast.h"

#include "window/TexFormelAnsicht.h"

#include <QDir>
#include <QProgressBar>
#include <QScrollBar>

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
        f = std::make_unique<TTrainerfenster>(TexFormelAnsichten(), Fensterzufall());
        SaeeLauf(*f, 99);
        zeige();
    }
    QImage aufnahme(const char* name)
    {
        QImage bild = f->grab().toImage();
        bild.save(QDir::current().filePath(QStringLiteral("fenster-%1.png").arg(QLatin1String(name))));
        return bild;
    }
    static QColor farbe(const QImage& b, QPoint p)
    {
        return b.pixelColor(static_cast<int>(b.devicePixelRatio() * p.x()),
                            static_cast<int>(b.devicePixelRatio() * p.y()));
    }
    // Where a control lies in the window.
    QRect ort(const QWidget* w) const { return {w->mapTo(f.get(), QPoint(0, 0)), w->size()}; }
    void grosseSchrift() { klick(knopf(QStringLiteral("Große Schrift"))); }
};

TEST_F(BildschirmTest, EveryLookOfTheRunIsDrawn)
{
    const QImage optionen = aufnahme("optionen");
    EXPECT_EQ(optionen.deviceIndependentSize().toSize(),
              QSize(TTrainerfenster::Grundbreite, TTrainerfenster::Grundhoehe));
    EXPECT_EQ(farbe(optionen, {6, 400}), QColor(105, 105, 105));
    // The W toggle is on: its square is orange.
    const QColor w = farbe(optionen, ort(knopf(Artnamen[0])).topLeft() + QPoint(6, 6));
    EXPECT_GT(w.red(), 200);
    EXPECT_LT(w.blue(), 100);

    strgEnter();
    while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
        richtigeAntwort();
        enter();
    }
    aufnahme("aufgabe");
    klick(knopf(QStringLiteral("Tipp")));
    aufnahme("tipp");
    EXPECT_EQ(formel(QStringLiteral("Statistik"))->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    falscheAntwort();
    const QImage falsch = aufnahme("falsch");
    EXPECT_EQ(formel(QStringLiteral("Statistik"))->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The frame is red after one wrong answer.
    EXPECT_EQ(farbe(falsch, {6, 400}), QColor(255, 0, 0));
    // The judged answer on its locked line reads at least 4.5:1: its darkest
    // ink against the line's ground right of the text.
    const QRect zeile = ort(eingabe());
    const QColor grund = farbe(falsch, {zeile.right() - 6, zeile.center().y()});
    QColor tinte = grund;
    for (int y = zeile.top() + 4; y < zeile.bottom() - 4; ++y)
        for (int x = zeile.left() + 4; x < zeile.right() - 4; ++x)
            if (farbe(falsch, {x, y}).lightness() < tinte.lightness())
                tinte = farbe(falsch, {x, y});
    EXPECT_GE(Kontrastverhaeltnis(tinte.red(), tinte.green(), tinte.blue(), grund.red(), grund.green(), grund.blue()),
              4.5);
    sperreAbwarten();
    enter();
    richtigeAntwort();
    aufnahme("richtig");
    EXPECT_TRUE(bild(QStringLiteral("Richtig"))->isVisible());
}

// Large print takes a step with each click, 125 to 200 % and back to 100 %,
// and scales everything: the formulas get room, the problem is not cut, the
// controls stay in reading order on their page, and back at 100 % all is
// where it was.
TEST_F(BildschirmTest, LargePrintScalesEverythingAndComesBack)
{
    const auto reihe = [this] {
        return std::vector<QWidget*>{formel(QStringLiteral("Aufgabe")), eingabe(), formel(QStringLiteral("Lösungsweg")),
                                     Steuerelement<QProgressBar>(f.get(), QStringLiteral("Zeit")),
                                     formel(QStringLiteral("Statistik"))};
    };
    strgEnter();
    falscheAntwort();
    std::vector<QRect> normal;
    for (QWidget* w : reihe())
        normal.push_back(ort(w));
    taste(Qt::Key_Escape);

    grosseSchrift();
    EXPECT_EQ(f->Schriftprozent(), 125);
    grosseSchrift();
    ASSERT_EQ(f->Schriftprozent(), 150);
    EXPECT_TRUE(an(QStringLiteral("Große Schrift")));
    aufnahme("optionen-gross");
    strgEnter();
    falscheAntwort();
    aufnahme("gross");
    EXPECT_EQ(formel(QStringLiteral("Aufgabe"))->FontPointSize, 24);
    EXPECT_EQ(formel(QStringLiteral("Lösungsweg"))->FontPointSize, 24);
    EXPECT_EQ(formel(QStringLiteral("Statistik"))->FontPointSize, 18);
    EXPECT_FALSE(formel(QStringLiteral("Aufgabe"))->verticalScrollBar()->isVisible());
    EXPECT_EQ(eingabe()->font().pixelSize(), 32);
    EXPECT_GT(eingabe()->height(), normal[1].height());
    const std::vector<QWidget*> spalte = reihe();
    for (std::size_t i = 1; i < spalte.size(); ++i)
        EXPECT_LE(ort(spalte[i - 1]).bottom(), ort(spalte[i]).top()) << i;
    const QWidget* uebung = Seite(f.get(), QStringLiteral("Übung"));
    EXPECT_TRUE(uebung->rect().contains(QRect(spalte.back()->mapTo(uebung, QPoint(0, 0)), spalte.back()->size())));

    taste(Qt::Key_Escape);
    for (int prozent : {175, 200, 100}) {
        grosseSchrift();
        EXPECT_EQ(f->Schriftprozent(), prozent);
    }
    EXPECT_FALSE(an(QStringLiteral("Große Schrift")));
    strgEnter();
    falscheAntwort();
    for (std::size_t i = 0; i < spalte.size(); ++i)
        EXPECT_EQ(ort(reihe()[i]), normal[i]) << i;
    EXPECT_EQ(formel(QStringLiteral("Statistik"))->FontPointSize, 12);
    EXPECT_EQ(eingabe()->font().pixelSize(), 21);
}

// Wherever the window is small for what it shows, at its least size or in
// the largest print, each control the pupil moves to with Tab comes on
// screen whole: the page scrolls to it.
TEST_F(BildschirmTest, EveryControlComesOnScreenWhenItHasTheFocus)
{
    const auto pruefe = [this](const char* Wo) {
        SCOPED_TRACE(Wo);
        QWidget* erstes = nullptr;
        for (int i = 0; i < 40; ++i) {
            taste(Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            if (w == erstes)
                break;
            if (!erstes)
                erstes = w;
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(ganzZuSehen(w)) << w->accessibleName().toStdString();
        }
    };
    for (const bool klein : {true, false}) {
        if (klein)
            f->resize(f->minimumSize());
        else
            for (int i = 0; i < 4; ++i)
                grosseSchrift();
        ASSERT_EQ(f->Schriftprozent(), klein ? 100 : 200);
        pruefe(klein ? "least size, options" : "200 %, options");
        strgEnter();
        falscheAntwort();
        pruefe(klein ? "least size, verdict" : "200 %, verdict");
        taste(Qt::Key_Escape);
        f->resize(TTrainerfenster::Grundbreite, TTrainerfenster::Grundhoehe);
    }
}

} // namespace
