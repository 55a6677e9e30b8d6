#include "FensterFixture.h"
#include "Groessen.h"
#include "MessageBox.h"
#include "PassOverImage.h"
#include "ProzentPools.h"
#include "TexFormelAnsicht.h"
#include "Unit1.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <clocale>
#include <tuple>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

bool aufX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The bounding box of the window's grey background on the screen.
QRect grauerBereich(const QImage& bild)
{
    const QRgb grau = qRgb(105, 105, 105);
    int links = bild.width(), oben = bild.height(), rechts = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == grau) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

class JaBox : public TMessageBox {
public:
    TBoxAntwort zeige(QWidget*, const QString&, const QString&, TBoxIcon, TBoxKnoepfe k) override
    {
        return k == TBoxKnoepfe::Ok ? TBoxAntwort::Ok : TBoxAntwort::Ja;
    }
};

} // namespace

TEST(Xvfb, TheTrainerOpensItsOptionsPage)
{
    if (!aufX11())
        GTEST_SKIP() << "no X server";
    QProcess trainer;
    trainer.start(QStringLiteral(QUOTARO_APP), {});
    ASSERT_TRUE(trainer.waitForStarted(10000));
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage bild;
    QRect fenster;
    QElapsedTimer uhr;
    uhr.start();
    // Wait until the window is painted: its grey area has the window's size.
    while (uhr.elapsed() < 30000) {
        QTest::qWait(200);
        bild = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        fenster = grauerBereich(bild);
        if (fenster.width() == 975 && fenster.height() == 715)
            break;
    }
    bild.save(QStringLiteral(QUOTARO_SCREENSHOT));
    trainer.kill();
    trainer.waitForFinished(5000);
    ASSERT_EQ(fenster.size(), QSize(975, 715)) << "screenshot: " << QUOTARO_SCREENSHOT;
    // Centred on the screen, borderless: the grey reaches the window's corners.
    const QRect schirm = screen->geometry();
    EXPECT_NEAR(fenster.center().x(), schirm.center().x(), 1);
    EXPECT_NEAR(fenster.center().y(), schirm.center().y(), 1);
    EXPECT_EQ(bild.pixel(fenster.topLeft()), qRgb(105, 105, 105));
    EXPECT_EQ(bild.pixel(fenster.bottomRight()), qRgb(105, 105, 105));
    // The W toggle is on at start: its square is orange.
    const QColor w = bild.pixelColor(fenster.topLeft() + QPoint(29 + 50 + 10, 97 + 96 + 32));
    EXPECT_GT(w.red(), 200);
    EXPECT_LT(w.blue(), 100);
}

TEST(Xvfb, InExamModeACloseRequestLeavesTheWindowOpen)
{
    if (!aufX11())
        GTEST_SKIP() << "no X server";
    InitialisiereProzentaufgaben();
    JaBox ja;
    TMessageBox::install(&ja);
    {
        TForm1 form(TexFormelAnsichten());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QWidget* exit = form.ImageExit;
        QContextMenuEvent menue(QContextMenuEvent::Mouse, exit->rect().center(),
                                exit->mapToGlobal(exit->rect().center()));
        QApplication::sendEvent(exit, &menue);
        ASSERT_TRUE(form.Lauf().Pruefungsmodus());
        // The window manager's close request and the program's own.
        form.windowHandle()->close();
        QTest::qWait(100);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.close());
        QTest::qWait(100);
        EXPECT_TRUE(form.isVisible());
    }
    TMessageBox::install(nullptr);
}

namespace {

// The real window under X with the C library in a German locale, as on a
// pupil's German desktop.
class DeutscherDesktop : public test::FensterFixture {
protected:
    void SetUp() override
    {
        if (!aufX11())
            GTEST_SKIP() << "no X server";
        ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"))
            << "no German locale: run 'localedef -i de_DE -f UTF-8 de_DE.UTF-8'";
        FensterFixture::SetUp();
    }
    void TearDown() override
    {
        if (aufX11())
            FensterFixture::TearDown();
        std::setlocale(LC_ALL, "C");
    }
};

// The right value in a neighbouring unit ("0,015 kg" for 15 g), or nothing.
std::string InAndererEinheit(const TAufgabeProzent& a)
{
    static const std::vector<std::tuple<std::string, std::string, double>> nachbarn = {
        {"g", "kg", 0.001}, {"kg", "g", 1000},  {"mm", "cm", 0.1}, {"cm", "mm", 10},
        {"m", "cm", 100},   {"ml", "l", 0.001}, {"l", "ml", 1000},
    };
    if (a.LoesungEinheitVorgeschrieben())
        return "";
    for (const auto& [von, nach, faktor] : nachbarn)
        if (a.LoesungEinheit == von)
            return Allgemein(a.LoesungZahl * faktor) + " " + nach;
    return "";
}

} // namespace

TEST_F(DeutscherDesktop, ShowsOneCommaAndAcceptsDecimalAnswersInAnyUnit)
{
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    strgEnter();
    bool kommaGesehen = false, umgerechnetGesehen = false;
    for (int n = 0; n < 400 && !(kommaGesehen && umgerechnetGesehen); ++n) {
        const TAufgabeProzent& a = *f->Lauf().AktuelleAufgabe();
        const std::string aufgabe = ansichten[TFormelRolle::Aufgabenstellung].Letztes();
        ASSERT_EQ(aufgabe.find(",,"), std::string::npos) << aufgabe;
        const std::string umgerechnet = InAndererEinheit(a);
        const bool hatKomma = QString::fromStdString(aufgabe).contains(QRegularExpression(QStringLiteral("\\d,\\d")));
        const std::string antwort =
            !umgerechnet.empty() && umgerechnet.find(',') != std::string::npos ? umgerechnet : richtig();
        antworte(antwort);
        ASSERT_TRUE(f->ImageSmileyPositiv->isVisible()) << aufgabe << " answered " << antwort;
        kommaGesehen = kommaGesehen || hatKomma;
        umgerechnetGesehen = umgerechnetGesehen || antwort == umgerechnet;
        enter();
    }
    EXPECT_TRUE(kommaGesehen);
    EXPECT_TRUE(umgerechnetGesehen);
}
