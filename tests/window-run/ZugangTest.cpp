#include "FensterFixture.h"
#include "Fortschrittsseite.h"

#include "TexFormelAnsicht.h"
#include "TexParser.h"
#include "Vorlesetext.h"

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
        f = std::make_unique<TForm1>(TexFormelAnsichten());
        rnd::seed(20260101);
        f->show();
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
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
    static void drueckeFuerBildschirmleser(QWidget* w, const QString& aktion)
    {
        zugang(w)->actionInterface()->doAction(aktion);
        QCoreApplication::processEvents();
    }
    QWidget* fokusiert() const { return QApplication::focusWidget(); }
};

TEST_F(ZugangTest, OptionsPageRolesNamesAndStates)
{
    EXPECT_EQ(name(f.get()), QStringLiteral("Quotaro"));
    struct TSchalter {
        TToggleImage* t;
        const char* name;
    };
    const TSchalter schalter[] = {
        {f->ToggleW, "Prozentwert bestimmen"},          {f->ToggleG, "Grundwert bestimmen"},
        {f->ToggleP, "Prozentsatz bestimmen"},          {f->ToggleDown, "Prozentsätze unter 100 Prozent"},
        {f->ToggleUp, "Prozentsätze über 100 Prozent"}, {f->ToggleUm, "prozentuale Änderungen"},
        {f->ToggleGrosseSchrift, "Große Schrift"},
    };
    for (const TSchalter& s : schalter) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(rolle(s.t), QAccessible::CheckBox);
        EXPECT_EQ(name(s.t), QString::fromUtf8(s.name));
        EXPECT_FALSE(beschreibung(s.t).isEmpty());
        EXPECT_TRUE(zustand(s.t).checkable);
        EXPECT_EQ(zustand(s.t).checked, s.t->On());
        EXPECT_TRUE(zustand(s.t).focusable);
        EXPECT_TRUE(aktionen(s.t).contains(QAccessibleActionInterface::toggleAction()));
    }
    EXPECT_TRUE(zustand(f->ToggleW).checked);
    EXPECT_EQ(beschreibung(f->ToggleDown),
              QStringLiteral("zum Beispiel 25 Prozent, 80 Prozent, 66 Komma Periode 6 Prozent"));
    // Large print says its size; a screen reader's toggle steps it on.
    EXPECT_EQ(beschreibung(f->ToggleGrosseSchrift), QStringLiteral("Formeln in normaler Größe"));
    drueckeFuerBildschirmleser(f->ToggleGrosseSchrift, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(beschreibung(f->ToggleGrosseSchrift), QStringLiteral("Formeln in 125 Prozent"));
    EXPECT_TRUE(zustand(f->ToggleGrosseSchrift).checked);

    struct TKnopf {
        QWidget* w;
        QAccessible::Role rolle;
        const char* name;
        const char* beschreibung;
    };
    const TKnopf knoepfe[] = {
        {f->ImageStart, QAccessible::Button, "Übung starten", "Übung starten\n(Strg+Enter)"},
        {f->ImageExit, QAccessible::Button, "Programm beenden", "Programm beenden"},
        {f->ImageBack, QAccessible::Button, "Einstellungen", "Einstellungen\n(Esc)"},
        {f->ImageShare, QAccessible::Button, "Prüfungsergebnis teilen", "Prüfungsergebnis teilen\n(Strg+P)"},
        {f->ToggleImageZeit, QAccessible::CheckBox, "Zeitlimit", "keine Zeitbeschränkung\n(Strg+L)"},
        {f->ImageLogo, QAccessible::Graphic, "Quotaro", ""},
        {f->ImageExam, QAccessible::Graphic, "Prüfungsmodus",
         "Der Prüfungsmodus läuft. Das Programm kann\nnur über die Systemüberwachung beendet werden."},
    };
    for (const TKnopf& k : knoepfe) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(rolle(k.w), k.rolle);
        EXPECT_EQ(name(k.w), QString::fromUtf8(k.name));
        EXPECT_EQ(beschreibung(k.w), QString::fromUtf8(k.beschreibung));
    }
    EXPECT_TRUE(aktionen(f->ImageStart).contains(QAccessibleActionInterface::pressAction()));
    // The exam mode hides behind the exit button's menu.
    EXPECT_TRUE(aktionen(f->ImageExit).contains(QAccessibleActionInterface::showMenuAction()));
    EXPECT_FALSE(zustand(f->ToggleImageZeit).checked);
    EXPECT_TRUE(zustand(f->ImageShare).invisible);
    EXPECT_TRUE(zustand(f->ImageExam).disabled);
    // No control of the window is left a nameless filler.
    for (TImage* bild : f->findChildren<TImage*>()) {
        if (bild == f->ImageUeberschriftStreifen || bild == f->ImageStartHover)
            continue;
        EXPECT_NE(rolle(bild), QAccessible::Client) << bild->accessibleName().toStdString();
        EXPECT_FALSE(name(bild).isEmpty()) << bild->toolTip().toStdString();
    }

    // A screen reader's toggle and press do what Space does.
    drueckeFuerBildschirmleser(f->ToggleG, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(f->ToggleG->On());
    EXPECT_TRUE(zustand(f->ToggleG).checked);
    drueckeFuerBildschirmleser(f->ImageStart, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(f->Lauf().Aufgabenarten().Count(), 2);
}

TEST_F(ZugangTest, ProblemSolutionPathAndStatisticsAreReadOut)
{
    strgEnter();
    EXPECT_EQ(rolle(f->Edit1), QAccessible::EditableText);
    EXPECT_EQ(name(f->Edit1), QStringLiteral("Antwort"));
    const QString aufgabe = gelesen(f->Lauf().Aufgabenstellung());
    ASSERT_FALSE(aufgabe.isEmpty());
    EXPECT_FALSE(aufgabe.contains(QLatin1Char('\\')));
    QAccessibleInterface* problem = zugang(f->ScrollBoxAufgabenstellung);
    EXPECT_EQ(problem->role(), QAccessible::StaticText);
    EXPECT_EQ(problem->text(QAccessible::Name), QStringLiteral("Aufgabe: ") + aufgabe);
    EXPECT_EQ(problem->childCount(), 0);
    ASSERT_NE(problem->textInterface(), nullptr);
    EXPECT_EQ(problem->textInterface()->text(0, -1), aufgabe);
    EXPECT_EQ(problem->textInterface()->characterCount(), aufgabe.size());
    // The answer line carries the problem, so that the focus on it reads it.
    EXPECT_EQ(beschreibung(f->Edit1), QStringLiteral("Aufgabe: ") + aufgabe);

    const TAufgabeProzent* erste = f->Lauf().AktuelleAufgabe();
    falscheAntwort();
    ASSERT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    EXPECT_EQ(name(f->ScrollBoxLoesungsweg), QStringLiteral("Leider falsch: ") + gelesen(erste->FLoesungsweg));
    EXPECT_EQ(fokusiert(), f->ScrollBoxLoesungsweg);
    EXPECT_TRUE(zustand(f->ScrollBoxLoesungsweg).focused);
    EXPECT_TRUE(zustand(f->Edit1).disabled);
    EXPECT_EQ(name(f->ScrollBoxStatistikLinks), QStringLiteral("Statistik: Punkte: 0 von 1 Quote: 0 Prozent"));
    EXPECT_TRUE(name(f->ImageSmileyNegativ) == QStringLiteral("Leider falsch") && f->ImageSmileyNegativ->isVisible());

    sperreAbwarten();
    enter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(name(f->ScrollBoxLoesungsweg), QStringLiteral("Lösungsweg"));
    while (f->Lauf().AktuelleAufgabe()->FTipp.empty()) {
        richtigeAntwort();
        EXPECT_TRUE(name(f->ScrollBoxLoesungsweg).startsWith(QStringLiteral("Richtig: ")));
        enter();
    }
    EXPECT_EQ(fokusiert(), f->Edit1);
    taste(Qt::Key_T, Qt::ControlModifier);
    const QString tipp = QStringLiteral("Tipp: ") + gelesen(f->Lauf().Tipp());
    EXPECT_EQ(name(f->ScrollBoxLoesungsweg), tipp);
    EXPECT_EQ(beschreibung(f->Edit1),
              QStringLiteral("Aufgabe: ") + gelesen(f->Lauf().Aufgabenstellung()) + QLatin1Char('\n') + tipp);
    EXPECT_EQ(fokusiert(), f->Edit1);
    EXPECT_TRUE(zustand(f->ToggleTipp).checked && zustand(f->ToggleTipp).disabled);
    EXPECT_EQ(beschreibung(f->ToggleTipp), QStringLiteral("Tipp wurde benutzt"));
}

// A pupil without a mouse: from the options page through three answers, the
// shortcuts, and back.
TEST_F(ZugangTest, KeyboardAloneFromTheOptionsThroughThreeAnswersAndBack)
{
    // Nothing is chosen at first: Enter does nothing; Tab reaches the exam
    // with a code above the right column, then the first option.
    enter();
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_TRUE(f->ToggleW->On());
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->KnopfPruefung);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->ToggleW);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->ToggleG);
    taste(Qt::Key_Space);
    EXPECT_TRUE(f->ToggleG->On());
    enter();
    EXPECT_FALSE(f->ToggleG->On());
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokusiert(), f->ToggleW);
    // Past the other options to the start disc, then the header's buttons.
    for (int i = 0; i < 6; ++i)
        taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->ToggleGrosseSchrift);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->KnopfFortschritt);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->ImageStart);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->ToggleImageZeit);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->ImageExit);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->KnopfPruefung);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(fokusiert(), f->ImageStart);
    enter();
    ASSERT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(fokusiert(), f->Edit1);

    // Three answers: right, wrong (the next one waits 400 ms), right.
    richtigeAntwort();
    EXPECT_EQ(f->Lauf().AufgabenRichtig(), 1);
    EXPECT_EQ(fokusiert(), f->ScrollBoxLoesungsweg);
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
    EXPECT_EQ(fokusiert(), f->ScrollBoxAufgabenstellung);
    richtigeAntwort();
    EXPECT_EQ(f->Lauf().AufgabenRichtig(), 2);
    EXPECT_EQ(f->Lauf().AufgabenGesamt(), 3);

    // The result is shared with Ctrl+P before the time limit is touched.
    taste(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ablage.Texte.size(), 1u);
    taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv() && f->ToggleImageZeit->On());
    EXPECT_EQ(f->ToggleImageZeit->Hint(), QStringLiteral("30 s pro Aufgabe\n(Strg+L)"));
    // AltGr never makes a Ctrl shortcut.
    taste(Qt::Key_L, Qt::GroupSwitchModifier);
    taste(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
    taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());

    // Escape goes back to the options; Tab starts again at the first option.
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabOptions);
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusiert(), f->KnopfPruefung);
    // The progress page opens with Space and closes with Escape.
    while (fokusiert() != f->KnopfFortschritt && fokusiert() != f->ImageExit)
        taste(Qt::Key_Tab);
    taste(Qt::Key_Space);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabFortschritt);
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabOptions);
}

// The exam mode is reached from the keyboard too, through the exit button's
// menu; then Escape no longer leads back.
TEST_F(ZugangTest, ExamModeByKeyboardAndNoEscapeFromIt)
{
    strgEnter();
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(fokusiert(), f->ImageExit);
    taste(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(box.Boxen.size(), 1u);
    ASSERT_TRUE(f->Lauf().Pruefungsmodus());
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabExercise);
    // The stopwatch is frozen and its shortcut does nothing.
    taste(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());
}

} // namespace
