#include "tests/common/FensterFixture.h"

#include "tex/parser/TexParser.h"
#include "tex/parser/Vorlesetext.h"
#include "window/TexFormelAnsicht.h"

#include <QAccessible>

using namespace quotaro;
using namespace quotaro::test;

namespace {

// The window with its typeset views, seen as a screen reader sees it through
// Qt's accessibility interfaces.
class ZugangTest : public FensterFixture {
protected:
    void SetUp() override
    {
        FensterFixture::SetUp();
        f = std::make_unique<TTrainerfenster>(TexFormelAnsichten(), Fensterzufall());
        SaeeLauf(*f, 20260101);
        zeige();
    }

    static QAccessibleInterface* zugang(QWidget* w)
    {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(i, nullptr);
        return i;
    }
    static QString name(QWidget* w) { return zugang(w)->text(QAccessible::Name); }
    static QString beschreibung(QWidget* w) { return zugang(w)->text(QAccessible::Description); }
    static QAccessible::Role rolle(QWidget* w) { return zugang(w)->role(); }
    static QAccessible::State zustand(QWidget* w) { return zugang(w)->state(); }
    static QStringList aktionen(QWidget* w) { return zugang(w)->actionInterface()->actionNames(); }
    // What the typesetter's read-out makes of a formula.
    static QString gelesen(const std::string& formel)
    {
        TTexParser p;
        p.parse(formel);
        return QString::fromStdString(Vorlesetext(p));
    }
    QWidget* fokusiert() const { return QApplication::focusWidget(); }
};

TEST_F(ZugangTest, OptionsPageRolesNamesAndStates)
{
    EXPECT_EQ(name(f.get()), QStringLiteral("Quotaro"));
    QStringList schalter(std::begin(Artnamen), std::end(Artnamen));
    schalter << QStringLiteral("Große Schrift");
    for (const QString& s : schalter) {
        SCOPED_TRACE(s.toStdString());
        QAbstractButton* t = knopf(s);
        EXPECT_EQ(rolle(t), QAccessible::CheckBox);
        EXPECT_EQ(name(t), s);
        EXPECT_FALSE(beschreibung(t).isEmpty());
        EXPECT_TRUE(zustand(t).checkable);
        EXPECT_EQ(zustand(t).checked, t->isChecked());
        EXPECT_TRUE(zustand(t).focusable);
        EXPECT_TRUE(aktionen(t).contains(QAccessibleActionInterface::toggleAction()));
    }
    QAbstractButton* gross = knopf(QStringLiteral("Große Schrift"));
    EXPECT_TRUE(zustand(knopf(Artnamen[0])).checked);
    EXPECT_EQ(beschreibung(knopf(Artnamen[3])),
              QStringLiteral(
                  "zum Beispiel 25 Prozent, 80 Prozent, 66 Komma Periode 6 Prozent; sie kommen auch, wenn keine der "
                  "beiden Richtungen gewählt ist"));
    // Large print says its size; a screen reader's toggle steps it on.
    EXPECT_EQ(beschreibung(gross), QStringLiteral("Alles in normaler Größe"));
    drueckeFuerBildschirmleser(gross, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(f->Schriftprozent(), 125);
    EXPECT_EQ(beschreibung(gross), QStringLiteral("Alles in 125 Prozent"));
    EXPECT_TRUE(zustand(gross).checked);

    struct TKnopf {
        QWidget* w;
        QAccessible::Role rolle;
        const char* name;
        const char* beschreibung;
    };
    const TKnopf knoepfe[] = {
        {knopf(QStringLiteral("Übung starten")), QAccessible::Button, "Übung starten", "Übung starten\n(Strg+Enter)"},
        {knopf(QStringLiteral("Programm beenden")), QAccessible::Button, "Programm beenden", "Programm beenden"},
        {knopf(QStringLiteral("Einstellungen")), QAccessible::Button, "Einstellungen", "Einstellungen\n(Esc)"},
        {knopf(QStringLiteral("Prüfungsergebnis teilen")), QAccessible::Button, "Prüfungsergebnis teilen",
         "Prüfungsergebnis teilen\n(Strg+P)"},
        {knopf(QStringLiteral("Zeitlimit")), QAccessible::CheckBox, "Zeitlimit", "keine Zeitbeschränkung\n(Strg+L)"},
        {bild(QStringLiteral("Quotaro")), QAccessible::Graphic, "Quotaro", ""},
        {bild(QStringLiteral("Prüfungsmodus")), QAccessible::Graphic, "Prüfungsmodus",
         "Der Prüfungsmodus läuft. Das Programm kann\nnur über die Systemüberwachung beendet werden."},
    };
    for (const TKnopf& k : knoepfe) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(rolle(k.w), k.rolle);
        EXPECT_EQ(name(k.w), QString::fromUtf8(k.name));
        EXPECT_EQ(beschreibung(k.w), QString::fromUtf8(k.beschreibung));
    }
    EXPECT_TRUE(aktionen(knopf(QStringLiteral("Übung starten"))).contains(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(zustand(knopf(QStringLiteral("Zeitlimit"))).checked);
    EXPECT_TRUE(zustand(knopf(QStringLiteral("Prüfungsergebnis teilen"))).invisible);
    // No control or picture of the window is left a nameless filler.
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<TStandbild*>(w))
            continue;
        EXPECT_NE(rolle(w), QAccessible::Client) << w->accessibleName().toStdString();
        EXPECT_FALSE(name(w).isEmpty()) << w->toolTip().toStdString();
    }

    // A screen reader's toggle and press do what Space does, and the page
    // follows: without a quantity neither the start nor the ranges show.
    QAbstractButton* start = knopf(QStringLiteral("Übung starten"));
    drueckeFuerBildschirmleser(knopf(Artnamen[0]), QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(an(Artnamen[0]));
    EXPECT_FALSE(start->isVisible() || knopf(Artnamen[3])->isVisible());
    drueckeFuerBildschirmleser(knopf(Artnamen[1]), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(an(Artnamen[1]));
    EXPECT_TRUE(zustand(knopf(Artnamen[1])).checked);
    EXPECT_TRUE(start->isVisible() && knopf(Artnamen[3])->isVisible());
    drueckeFuerBildschirmleser(knopf(Artnamen[0]), QAccessibleActionInterface::toggleAction());
    drueckeFuerBildschirmleser(start, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(f->Lauf().Aufgabenarten().Count(), 2);
}

TEST_F(ZugangTest, ProblemSolutionPathAndStatisticsAreReadOut)
{
    strgEnter();
    EXPECT_EQ(rolle(eingabe()), QAccessible::EditableText);
    EXPECT_EQ(name(eingabe()), QStringLiteral("Antwort"));
    const QString aufgabe = gelesen(f->Lauf().Aufgabenstellung());
    ASSERT_FALSE(aufgabe.isEmpty());
    EXPECT_FALSE(aufgabe.contains(QLatin1Char('\\')));
    QAccessibleInterface* problem = zugang(formel(QStringLiteral("Aufgabe")));
    EXPECT_EQ(problem->role(), QAccessible::StaticText);
    EXPECT_EQ(problem->text(QAccessible::Name), QStringLiteral("Aufgabe: ") + aufgabe);
    EXPECT_EQ(problem->childCount(), 0);
    ASSERT_NE(problem->textInterface(), nullptr);
    EXPECT_EQ(problem->textInterface()->text(0, -1), aufgabe);
    EXPECT_EQ(problem->textInterface()->characterCount(), aufgabe.size());
    // The answer line carries the problem, so that the focus on it reads it.
    EXPECT_EQ(beschreibung(eingabe()), QStringLiteral("Aufgabe: ") + aufgabe);

    const TAufgabeProzent* erste = f->Lauf().AktuelleAufgabe();
    falscheAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(name(formel(QStringLiteral("Lösungsweg"))),
              QStringLiteral("Leider falsch: ") + gelesen(erste->Loesungsweg()));
    EXPECT_EQ(fokusiert(), formel(QStringLiteral("Lösungsweg")));
    EXPECT_TRUE(zustand(formel(QStringLiteral("Lösungsweg"))).focused);
    EXPECT_TRUE(zustand(eingabe()).disabled);
    EXPECT_EQ(name(formel(QStringLiteral("Statistik"))), QStringLiteral("Statistik: Punkte: 0 von 1 Quote: 0 Prozent"));
    EXPECT_TRUE(bild(QStringLiteral("Leider falsch"))->isVisible());

    sperreAbwarten();
    enter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(name(formel(QStringLiteral("Lösungsweg"))), QStringLiteral("Lösungsweg"));
    while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
        richtigeAntwort();
        EXPECT_TRUE(name(formel(QStringLiteral("Lösungsweg"))).startsWith(QStringLiteral("Richtig: ")));
        enter();
    }
    EXPECT_EQ(fokusiert(), eingabe());
    taste(Qt::Key_T, Qt::ControlModifier);
    const QString tipp = QStringLiteral("Tipp: ") + gelesen(f->Lauf().Tipp());
    EXPECT_EQ(name(formel(QStringLiteral("Lösungsweg"))), tipp);
    EXPECT_EQ(beschreibung(eingabe()),
              QStringLiteral("Aufgabe: ") + gelesen(f->Lauf().Aufgabenstellung()) + QLatin1Char('\n') + tipp);
    EXPECT_EQ(fokusiert(), eingabe());
    EXPECT_TRUE(zustand(knopf(QStringLiteral("Tipp"))).checked && zustand(knopf(QStringLiteral("Tipp"))).disabled);
    EXPECT_EQ(beschreibung(knopf(QStringLiteral("Tipp"))), QStringLiteral("Tipp wurde benutzt"));
}

// A pupil without a mouse: from the options page through three answers, the
// shortcuts, and back.
TEST_F(ZugangTest, KeyboardAloneFromTheOptionsThroughThreeAnswersAndBack)
{
    // Nothing is chosen at first: Enter does nothing; Tab reaches the exam
    // with a code above the right column, then the first option.
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_TRUE(an(Artnamen[0]));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Prüfung mit Code")));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(Artnamen[0]));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(Artnamen[1]));
    taste(Qt::Key_Space);
    EXPECT_TRUE(an(Artnamen[1]));
    enter();
    EXPECT_FALSE(an(Artnamen[1]));
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokusiert(), knopf(Artnamen[0]));
    // Past the other options to the start disc, then the header's buttons.
    for (int i = 0; i < 6; ++i)
        taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Große Schrift")));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Fortschritt")));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Übung starten")));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Zeitlimit")));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Programm beenden")));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Prüfung mit Code")));
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(fokusiert(), knopf(QStringLiteral("Übung starten")));
    enter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(fokusiert(), eingabe());

    // Three answers: right, wrong (the next one waits 400 ms), right.
    richtigeAntwort();
    EXPECT_EQ(f->Lauf().AufgabenRichtig(), 1);
    EXPECT_EQ(fokusiert(), formel(QStringLiteral("Lösungsweg")));
    enter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    falscheAntwort();
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    sperreAbwarten();
    enter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    // Tab leaves the answer line and comes back to it; typing in a formula
    // view goes to the answer line.
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokusiert(), formel(QStringLiteral("Aufgabe")));
    richtigeAntwort();
    EXPECT_EQ(f->Lauf().AufgabenRichtig(), 2);
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 3);

    // The result is shared with Ctrl+P before the time limit is touched.
    taste(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ablage.Texte.size(), 1u);
    taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv() && an(QStringLiteral("Zeitlimit")));
    EXPECT_EQ(knopf(QStringLiteral("Zeitlimit"))->toolTip(), QStringLiteral("30 s pro Aufgabe\n(Strg+L)"));
    // AltGr never makes a Ctrl shortcut.
    taste(Qt::Key_L, Qt::GroupSwitchModifier);
    taste(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
    taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());

    // Escape goes back to the options; Tab starts again at the first option.
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), knopf(QStringLiteral("Prüfung mit Code")));
    // The progress page opens with Space and closes with Escape.
    while (fokusiert() != knopf(QStringLiteral("Fortschritt"))
           && fokusiert() != knopf(QStringLiteral("Programm beenden")))
        taste(Qt::Key_Tab);
    taste(Qt::Key_Space);
    EXPECT_TRUE(seite(QStringLiteral("Fortschritt")));
    taste(Qt::Key_Escape);
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
}

// The exam mode is reached from the keyboard too, through the exit button's
// menu; then Escape no longer leads back.
TEST_F(ZugangTest, ExamModeByKeyboardAndNoEscapeFromIt)
{
    strgEnter();
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(fokusiert(), knopf(QStringLiteral("Programm beenden")));
    taste(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(box.Boxen.size(), 1u);
    ASSERT_TRUE(f->Lauf().Pruefungsmodus());
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_TRUE(seite(QStringLiteral("Übung")));
    // The stopwatch is frozen and its shortcut does nothing.
    taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());
}

} // namespace
