#include "exercises/Groessen.h"
#include "exercises/ProzentPools.h"
#include "platform/MessageBox.h"
#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "tests/common/FensterFixture.h"
#include "tests/common/Fensterzugriff.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <clocale>
#include <optional>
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
    ASSERT_EQ(fenster.size(), QSize(TTrainerfenster::Grundbreite, TTrainerfenster::Grundhoehe))
        << "screenshot: " << QUOTARO_SCREENSHOT;
    // Centred on the screen, borderless: the grey reaches the window's corners.
    const QRect schirm = screen->geometry();
    EXPECT_NEAR(fenster.center().x(), schirm.center().x(), 1);
    EXPECT_NEAR(fenster.center().y(), schirm.center().y(), 1);
    EXPECT_EQ(bild.pixel(fenster.topLeft()), qRgb(105, 105, 105));
    EXPECT_EQ(bild.pixel(fenster.bottomRight()), qRgb(105, 105, 105));
    // The W toggle is on at start: its square is orange. Where the square
    // lies, the same window laid out here tells.
    QPoint quadrat;
    {
        TTrainerfenster muster(TexFormelAnsichten(), TAufgabenzufall(1));
        muster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&muster));
        ASSERT_EQ(muster.size(), fenster.size());
        quadrat = test::Knopf(&muster, QStringLiteral("Prozentwert bestimmen"))->mapTo(&muster, QPoint(10, 32));
    }
    const QColor w = bild.pixelColor(fenster.topLeft() + quadrat);
    EXPECT_GT(w.red(), 200);
    EXPECT_LT(w.blue(), 100);
}

TEST(Xvfb, InExamModeACloseRequestLeavesTheWindowOpen)
{
    if (!aufX11())
        GTEST_SKIP() << "no X server";
    JaBox ja;
    TMessageBox::install(&ja);
    {
        TTrainerfenster form(TexFormelAnsichten(), TAufgabenzufall(1));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QWidget* exit = test::Knopf(&form, QStringLiteral("Programm beenden"));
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
        if (a.LoesungEinheit() == von)
            return Allgemein(a.LoesungZahl() * faktor) + " " + nach;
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
        ASSERT_TRUE(bild(QStringLiteral("Richtig"))->isVisible()) << aufgabe << " answered " << antwort;
        kommaGesehen = kommaGesehen || hatKomma;
        umgerechnetGesehen = umgerechnetGesehen || antwort == umgerechnet;
        enter();
    }
    EXPECT_TRUE(kommaGesehen);
    EXPECT_TRUE(umgerechnetGesehen);
}

namespace {

// Runs xdotool, which types into the real window through the X server's
// test extension as a keyboard would; its output, or nothing after a timeout.
std::optional<QString> xdotool(const QStringList& Argumente)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), Argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(5000);
        return std::nullopt;
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool nurAscii(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

} // namespace

// A whole exam in the real trainer, as a pupil writes it from a desktop
// shortcut: started with --exam and --name, every answer typed and sent with
// Enter, the last one wrong, shared with Ctrl+P; the text on the clipboard
// is what the teacher's check takes as genuine, with the score it counts.
TEST(Xvfb, AnExamFromTheCommandLineIsTypedSharedAndChecksGenuine)
{
    if (!aufX11())
        GTEST_SKIP() << "no X server";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        << "xdotool is missing: scripts/setup.sh installs it";
    TPruefungscode code;
    code.Optionen = {true, true, true, true, true, true};
    code.Anzahl = 6;
    code.Varianten = true;
    code.Tag = AlsTag(QDate::currentDate());
    code.Saat = 0x1a2b3c4d5;
    // A name whose typed answers are plain ASCII, which xdotool types on the
    // server's keymap as it is.
    QString name;
    std::vector<std::string> antworten;
    for (int i = 1; i <= 500 && name.isEmpty(); ++i) {
        // Names hold letters only: the i-th of "Jörg Schüler Aa", "Jörg Schüler Ba", ...
        const QString kandidat = QStringLiteral("Jörg Schüler ") + QChar(u'A' + i % 26) + QChar(u'a' + i / 26 % 26);
        antworten.clear();
        for (const TAufgabeProzent& a : ErzeugePruefungsaufgaben(code, kandidat.toStdString()))
            antworten.push_back(GetippteLoesung(a));
        if (std::all_of(antworten.begin(), antworten.end(), nurAscii))
            name = kandidat;
    }
    ASSERT_FALSE(name.isEmpty());
    antworten.back() = "0,0001";

    // The test owns the clipboard first, so that only the trainer's text replaces this.
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setText(QStringLiteral("leer"));
    QProcess trainer;
    trainer.start(
        QStringLiteral(QUOTARO_APP),
        {QStringLiteral("--exam"), QString::fromStdString(PruefungscodeText(code)), QStringLiteral("--name"), name});
    ASSERT_TRUE(trainer.waitForStarted(10000));
    const std::optional<QString> fenster =
        xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("^Quotaro$")});
    ASSERT_TRUE(fenster && !fenster->isEmpty());
    const QString id = fenster->section(QLatin1Char('\n'), 0, 0);
    ASSERT_TRUE(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}));
    // "type" takes the rest of its command line as text, so each answer is a
    // call of its own; Enter judges it, a second Enter brings the next problem
    // (at once after a right answer; only the last one is wrong).
    for (std::size_t i = 0; i < antworten.size(); ++i) {
        ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                             QString::fromStdString(antworten[i])}));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        if (i + 1 < antworten.size()) {
            ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        }
    }
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+p")}));

    QElapsedTimer uhr;
    uhr.start();
    QString text;
    while (uhr.elapsed() < 30000 && !text.contains(QStringLiteral("$checksum="))) {
        QTest::qWait(100);
        text = ablage->text();
    }
    // What the screen showed at the end, for a person to look at.
    const QString aufnahme =
        QStringLiteral(QUOTARO_SCREENSHOT).replace(QStringLiteral("optionen"), QStringLiteral("pruefung"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(aufnahme);
    trainer.kill();
    trainer.waitForFinished(5000);
    ASSERT_TRUE(text.contains(QStringLiteral("$checksum=")))
        << text.toStdString() << "\nscreenshot: " << aufnahme.toStdString();
    const std::vector<TGeprueftesErgebnis> ergebnis = PruefeErgebnisTexte(text.toStdString(), {}, {code});
    ASSERT_EQ(ergebnis.size(), 1u);
    EXPECT_EQ(ergebnis[0].urteil, TGeprueftesErgebnis::Echt) << ergebnis[0].grund;
    EXPECT_EQ(ergebnis[0].code, PruefungscodeText(code));
    EXPECT_EQ(ergebnis[0].name, std::optional<std::string>(BereinigterName(name.toStdString())));
    ASSERT_EQ(ergebnis[0].anzahlAntworten, code.Anzahl);
    EXPECT_EQ(QString::fromStdString(ergebnis[0].richtig), QString::number(code.Anzahl - 1));
    EXPECT_EQ(ergebnis[0].nachgeprueftRichtig, code.Anzahl - 1);
    for (std::size_t i = 0; i < antworten.size(); ++i)
        EXPECT_EQ(ergebnis[0].antworten[i].antwort, antworten[i]) << i;
}
