#include "tests/common/FensterFixture.h"

#include "platform/Anwendung.h"
#include "support/Errors.h"
#include "verlauf/Verlauf.h"
#include "window/TexFormelAnsicht.h"

#include <QFile>

#include <functional>
#include <optional>
#include <utility>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// Good numbers whose words the typesetter refuses: no formula, nested one
// level deeper than it takes, and a picture wider than the canvas takes.
const std::string Unlesbar = "\\frac{1}";
const std::string ZuTief = std::string(101, '{') + "x" + std::string(101, '}');
const std::string ZuBreit = "\\text{" + std::string(6000, 'x') + "}";

// A recorded view that throws, as the typesetter does for a formula it
// refuses, while its fault is set.
class TWerfendeAnsicht : public TAufzeichnendeAnsicht {
public:
    TWerfendeAnsicht(TAufzeichnung& a, const std::optional<std::string>& Fehler)
        : TAufzeichnendeAnsicht(a),
          FFehler(Fehler)
    {
    }
    void show(std::string_view s) override
    {
        wirf();
        TAufzeichnendeAnsicht::show(s);
    }
    void resetAndShow() override
    {
        wirf();
        TAufzeichnendeAnsicht::resetAndShow();
    }

private:
    void wirf() const
    {
        if (FFehler)
            throw Exception(*FFehler);
    }
    const std::optional<std::string>& FFehler;
};

// Runs something while its box is open, as the box's own event loop would.
class TBoxMitEreignis : public TFakeBox {
public:
    std::function<void()> Waehrend;
    TBoxAntwort zeige(QWidget* parent, const QString& text, const QString& titel, TBoxIcon icon,
                      TBoxKnoepfe knoepfe) override
    {
        if (const std::function<void()> w = std::exchange(Waehrend, {}))
            w();
        return TFakeBox::zeige(parent, text, titel, icon, knoepfe);
    }
};

class StoerungTest : public FensterFixture {
protected:
    // The fault each view throws while it is set.
    std::map<TFormelRolle, std::optional<std::string>> fehler;

    void mitWerfendenAnsichten()
    {
        f = std::make_unique<TTrainerfenster>(
            [this](TTexScrollBox*, TFormelRolle r) -> std::unique_ptr<TFormelAnsicht> {
                return std::make_unique<TWerfendeAnsicht>(ansichten[r], fehler[r]);
            },
            Fensterzufall());
        zeige();
    }
    void mitEchtenAnsichten()
    {
        f = std::make_unique<TTrainerfenster>(TexFormelAnsichten(), Fensterzufall());
        zeige();
    }
    void speichereFehler(const TProzentVorgabe& Vorgabe, const std::string& Aufgabenstellung)
    {
        TVerlauf v(datenordner.Verlaufsdatei());
        TAntwort a;
        a.Zeit = uhr.now();
        a.Ergebnis = LsgFalsch;
        a.Aufgabe = {Vorgabe, Aufgabenstellung};
        v.Speichere(a);
    }
    QByteArray verlaufsdatei() const
    {
        QFile datei(datenordner.Verlaufsdatei());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
};

// Whichever view throws, the trainer tells it once in a box, from the event
// loop once the failed event is over, and goes on: back to the options page,
// and once the fault has gone a run works.
TEST_F(StoerungTest, AViewThatThrowsIsToldOnceAndTheTrainerGoesOn)
{
    const std::pair<TFormelRolle, const char*> faelle[] = {{TFormelRolle::Aufgabenstellung, "problem"},
                                                           {TFormelRolle::Loesungsweg, "solution"},
                                                           {TFormelRolle::StatistikLinks, "statistics"}};
    for (const auto& [rolle, name] : faelle) {
        SCOPED_TRACE(name);
        mitWerfendenAnsichten();
        box.Boxen.clear();
        // A reason is told once in a program's life: each view has its own.
        const std::string grund = std::string("Error in the ") + name + " view: a picture is too large";
        fehler[rolle] = grund;
        strgEnter();
        EXPECT_TRUE(box.Boxen.empty());
        QCoreApplication::processEvents();
        ASSERT_EQ(box.Boxen.size(), 1u);
        EXPECT_EQ(box.Boxen[0].Text, QStringLiteral("Bei dieser Aktion ist ein Fehler aufgetreten; Quotaro arbeitet "
                                                    "weiter.\r(Grund: ")
                                         + QString::fromStdString(grund) + QLatin1Char(')'));
        EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Quotaro"));
        EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Warnung);

        taste(Qt::Key_Escape);
        EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
        strgEnter();
        QCoreApplication::processEvents();
        EXPECT_EQ(box.Boxen.size(), 1u);

        fehler[rolle].reset();
        taste(Qt::Key_Escape);
        strgEnter();
        ASSERT_TRUE(seite(QStringLiteral("Übung")));
        richtigeAntwort();
        EXPECT_EQ(f->Lauf().AufgabenRichtig(), 1);
        EXPECT_NE(statistik().Letztes(), "");
        EXPECT_EQ(box.Boxen.size(), 1u);
        EXPECT_TRUE(f->isVisible());
    }
}

// The box's own event loop runs the window: a fault there is not told on
// top of the box, and told later, when it comes again.
TEST_F(StoerungTest, AFaultWhileTheBoxIsOpenIsNotToldOnTopOfIt)
{
    TBoxMitEreignis offen;
    TMessageBox::install(&offen);
    mitWerfendenAnsichten();
    std::optional<std::string>& aufgabe = fehler[TFormelRolle::Aufgabenstellung];
    aufgabe = "the first fault";
    offen.Waehrend = [&] {
        aufgabe = "the fault behind the box";
        taste(Qt::Key_Escape);
        strgEnter();
        QCoreApplication::processEvents();
    };
    strgEnter();
    QCoreApplication::processEvents();
    ASSERT_EQ(offen.Boxen.size(), 1u);
    EXPECT_EQ(offen.Boxen[0].Text, TAnwendung::Meldungstext(QStringLiteral("the first fault")));
    taste(Qt::Key_Escape);
    strgEnter();
    QCoreApplication::processEvents();
    ASSERT_EQ(offen.Boxen.size(), 2u);
    EXPECT_EQ(offen.Boxen[1].Text, TAnwendung::Meldungstext(QStringLiteral("the fault behind the box")));
    TMessageBox::install(&box);
}

// A typeset view that cannot typeset a formula shows nothing instead of
// failing, and the fault is told once the event loop runs again.
TEST_F(StoerungTest, ATypesetViewShowsNothingOfAFormulaItCannotTypesetAndTellsIt)
{
    TTexScrollBox kasten;
    kasten.resize(400, 60);
    const std::unique_ptr<TFormelAnsicht> ansicht = TexFormelAnsichten()(&kasten, TFormelRolle::Aufgabenstellung);
    for (const std::string& text : {Unlesbar, ZuTief, ZuBreit}) {
        ansicht->show("\\text{vorher}");
        ASSERT_EQ(kasten.Vorlesetext(), QStringLiteral("vorher"));
        EXPECT_FALSE(ansicht->canShow(text));
        EXPECT_NO_THROW(ansicht->show(text));
        EXPECT_EQ(kasten.Vorlesetext(), QString());
    }
    EXPECT_TRUE(box.Boxen.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(box.Boxen.size(), 3u);
    for (const TBoxEintrag& b : box.Boxen)
        EXPECT_TRUE(b.Text.startsWith(TAnwendung::Meldungstext(QString()).left(40))) << b.Text.toStdString();
}

// Stored problems with good numbers and words that do not typeset are left
// out before they are posed and told once; the others are posed, and the
// history stays as it was. With none left, the message of old stays.
TEST_F(StoerungTest, StoredProblemsThatCannotBeTypesetAreLeftOutAndTold)
{
    mitEchtenAnsichten();
    double faktor = 3;
    for (const std::string& text : {Unlesbar, ZuTief, ZuBreit})
        speichereFehler({aaFindeW0, 1, 4, faktor++, "kg", 1}, text);
    speichereFehler({aaFindeG1u, 5, 4, 12, "kg", 2}, "\\text{Wie damals}");
    const QByteArray vorher = verlaufsdatei();
    klick(knopf(QStringLiteral("Fortschritt")));
    QAbstractButton* ueben = knopf(QStringLiteral("Fehler üben"));
    ASSERT_EQ(ueben->text(), QStringLiteral("Fehler üben (4)"));

    klick(ueben);
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text,
              QStringLiteral("3 Aufgaben aus dem Lernverlauf lassen sich nicht mehr stellen und werden übersprungen."));
    EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Fehler üben"));
    EXPECT_EQ(verlaufsdatei(), vorher);
    ASSERT_TRUE(seite(QStringLiteral("Übung")));
    EXPECT_EQ(f->Lauf().Aufgabenstellung(), "\\text{Wie damals}");
    EXPECT_EQ(formel(QStringLiteral("Aufgabe"))->Vorlesetext(), QStringLiteral("Wie damals"));
    richtigeAntwort();
    enter();
    ASSERT_TRUE(seite(QStringLiteral("Fortschritt")));
    EXPECT_EQ(ueben->text(), QStringLiteral("Fehler üben (3)"));

    klick(ueben);
    ASSERT_EQ(box.Boxen.size(), 2u);
    EXPECT_EQ(box.Boxen[1].Text,
              QStringLiteral("Die falsch beantworteten Aufgaben lassen sich nicht noch einmal stellen:\rihre Zahlen im "
                             "Lernverlauf passen zu keiner Aufgabe von Quotaro."));
    EXPECT_TRUE(seite(QStringLiteral("Fortschritt")));
    EXPECT_TRUE(f->isVisible());
}

} // namespace
