#include "bilder/Bilder.h"
#include "bilder/BilderStil.h"
#include "support/Zahltext.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace quotaro {

void PrintTo(TBild bild, std::ostream* os) { *os << BildName(bild); }

namespace {

// The area of the pixels that are not fully transparent, in device pixels.
QRect Bedeckt(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

bool Einfarbig(const QImage& image)
{
    const QRgb erstes = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != erstes)
                return false;
    return true;
}

class JedesBild : public ::testing::TestWithParam<TBild> {};

TEST_P(JedesBild, HasItsSizeAtEveryRatioAndShowsSomething)
{
    const TBild bild = GetParam();
    const QSize logisch = BildGroesse(bild);
    for (TAnsicht ansicht : BildAnsichten(bild)) {
        for (qreal dpr : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(std::string(AnsichtName(ansicht)) + " @" + Dezimaltext(dpr));
            const QImage image = Bild(bild, ansicht, dpr);
            EXPECT_EQ(image.size(), QSize(std::ceil(logisch.width() * dpr), std::ceil(logisch.height() * dpr)));
            EXPECT_DOUBLE_EQ(image.devicePixelRatio(), dpr);
            EXPECT_FALSE(Einfarbig(image));
            EXPECT_FALSE(Bedeckt(image).isEmpty());
        }
    }
}

// At ratio 2 the drawing must cover twice the area, not the ratio-1
// drawing in the top-left quarter.
TEST_P(JedesBild, ScalesWithTheRatio)
{
    const TBild bild = GetParam();
    for (TAnsicht ansicht : BildAnsichten(bild)) {
        SCOPED_TRACE(AnsichtName(ansicht));
        const QRect einfach = Bedeckt(Bild(bild, ansicht, 1));
        const QRect doppelt = Bedeckt(Bild(bild, ansicht, 2));
        EXPECT_NEAR(doppelt.left(), 2 * einfach.left(), 2);
        EXPECT_NEAR(doppelt.top(), 2 * einfach.top(), 2);
        EXPECT_NEAR(doppelt.right(), 2 * einfach.right() + 1, 2);
        EXPECT_NEAR(doppelt.bottom(), 2 * einfach.bottom() + 1, 2);
    }
}

TEST_P(JedesBild, EveryLookDiffersFromTheOthers)
{
    const TBild bild = GetParam();
    const std::vector<TAnsicht> ansichten = BildAnsichten(bild);
    for (size_t i = 0; i < ansichten.size(); ++i)
        for (size_t j = i + 1; j < ansichten.size(); ++j)
            EXPECT_NE(Bild(bild, ansichten[i], 1), Bild(bild, ansichten[j], 1))
                << AnsichtName(ansichten[i]) << " vs " << AnsichtName(ansichten[j]);
}

INSTANTIATE_TEST_SUITE_P(Bilder, JedesBild, ::testing::ValuesIn(AlleBilder),
                         [](const ::testing::TestParamInfo<TBild>& p) { return std::string(BildName(p.param)); });

TEST(Bilder, SizesOfTheControls)
{
    EXPECT_EQ(BildGroesse(TBild::UeberschriftStreifen), QSize(897, 52));
    EXPECT_EQ(BildGroesse(TBild::Start), QSize(78, 78));
    EXPECT_EQ(BildGroesse(TBild::Tipp), QSize(52, 65));
    EXPECT_EQ(BildGroesse(TBild::ToggleUm), QSize(377, 65));
    EXPECT_EQ(BildGroesse(TBild::Trash), QSize(52, 52));
    EXPECT_EQ(BildGroesse(TBild::Exam), QSize(52, 52));
}

TEST(Bilder, LooksFollowTheControlKind)
{
    using V = std::vector<TAnsicht>;
    const V toggle{TAnsicht::Off, TAnsicht::OffOver, TAnsicht::On, TAnsicht::OnOver};
    const V passOver{TAnsicht::Out, TAnsicht::In};
    EXPECT_EQ(BildAnsichten(TBild::Zeit), toggle);
    EXPECT_EQ(BildAnsichten(TBild::Tipp), toggle);
    EXPECT_EQ(BildAnsichten(TBild::ToggleP), toggle);
    EXPECT_EQ(BildAnsichten(TBild::Exit), passOver);
    EXPECT_EQ(BildAnsichten(TBild::Start), passOver);
    EXPECT_EQ(BildAnsichten(TBild::InsertEuro), passOver);
    EXPECT_EQ(BildAnsichten(TBild::Logo), V{TAnsicht::Plain});
    EXPECT_EQ(BildAnsichten(TBild::ZeitAbgelaufen), V{TAnsicht::Plain});
}

// Only the round disc may look like a button: the corners of its square stay
// clear, matching the round hit test of the start disc.
TEST(Bilder, StartDiscLeavesTheCornersClear)
{
    for (TAnsicht ansicht : {TAnsicht::Out, TAnsicht::In}) {
        const QImage image = Bild(TBild::Start, ansicht, 2);
        EXPECT_EQ(qAlpha(image.pixel(4, 4)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 5, image.height() - 5)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, 6)), 255);
    }
}

// The desk's mark is the trainer's in another colour: the same tile and sign,
// blue where the trainer's is orange, so the desktop's menu tells them apart.
TEST(Bilder, TheDeskHasAMarkOfItsOwn)
{
    const QImage trainer = Bild(TBild::Logo, TAnsicht::Plain, 1);
    const QImage pult = Bild(TBild::LehrerLogo, TAnsicht::Plain, 1);
    ASSERT_EQ(trainer.size(), pult.size());
    const QColor mitteTrainer = trainer.pixelColor(8, 26), mittePult = pult.pixelColor(8, 26);
    EXPECT_GT(mitteTrainer.red(), mitteTrainer.blue());
    EXPECT_GT(mittePult.blue(), mittePult.red());
    // The white sign stands where it stands in the trainer's.
    EXPECT_EQ(trainer.pixelColor(26, 26), pult.pixelColor(26, 26));
}

TEST(Bilder, TextsAreSetInCarlito)
{
    for (bool bold : {false, true}) {
        const QFontInfo info(bilder::Carlito(20, bold));
        EXPECT_EQ(info.family(), QStringLiteral("Carlito"));
        EXPECT_EQ(info.bold(), bold);
        EXPECT_EQ(info.pixelSize(), 20);
    }
}

// The window paints its looks onto the controls; painted, each look is the
// picture drawn for it. Qt's glyph cache lets a text's edges depend on what
// was drawn before (up to 8 colour levels seen), so that much may differ.
TEST(Bilder, APaintedLookIsItsPicture)
{
    // Compared as stored, premultiplied: un-premultiplying would magnify
    // the rounding at faint edges.
    const auto abstand = [](QImage a, QImage b) {
        if (a.size() != b.size())
            return 256;
        a.convertTo(QImage::Format_ARGB32_Premultiplied);
        b.convertTo(QImage::Format_ARGB32_Premultiplied);
        int groesster = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                groesster =
                    std::max({groesster, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                              std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
        }
        return groesster;
    };
    for (TBild bild : AlleBilder)
        for (TAnsicht ansicht : BildAnsichten(bild)) {
            const TSpaetesBild gemalt = GemaltesBild(bild, ansicht);
            EXPECT_EQ(gemalt.Groesse(), BildGroesse(bild));
            const QPixmap& gezeichnet = gemalt.Bild();
            EXPECT_LE(abstand(gezeichnet.toImage(), Bild(bild, ansicht, gezeichnet.devicePixelRatio())), 10)
                << BildName(bild) << ' ' << AnsichtName(ansicht);
        }
}

TEST(Bilder, RefusesLooksAndRatiosItDoesNotHave)
{
    EXPECT_THROW(Bild(TBild::Logo, TAnsicht::In, 1), std::invalid_argument);
    EXPECT_THROW(Bild(TBild::Exit, TAnsicht::On, 1), std::invalid_argument);
    EXPECT_THROW(Bild(TBild::ToggleW, TAnsicht::Out, 1), std::invalid_argument);
    EXPECT_THROW(GemaltesBild(TBild::Logo, TAnsicht::In), std::invalid_argument);
    for (qreal dpr :
         {0.0, -1.0, 16.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(Bild(TBild::Check, TAnsicht::Out, dpr), std::invalid_argument) << dpr;
}

} // namespace
} // namespace quotaro
