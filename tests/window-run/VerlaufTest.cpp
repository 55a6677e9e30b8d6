/*
 * Runs the trainer's window against a history file on disk and checks what gets stored, what is
 * told in boxes, and how the progress page and the practice of mistakes use it. Input goes in
 * through the fixture's clicks and answers, and time comes from a clock the tests move by hand.
 * The tests read and fill the file through a TVerlauf of their own beside the window, so they see
 * what really reached the disk. FremdeSperre blocks that file from a second thread, for the tests
 * on answers that have to wait.
 */
#include "tests/common/FensterFixture.h"

#include "verlauf/Verlauf.h"
#include "window/Diagramme.h"

#include <QAccessible>
#include <QFile>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace quotaro;
using namespace quotaro::test;

namespace {

class VerlaufFenster : public FensterFixture {
protected:
    // Opens the file anew on each call, so the result is what is on disk and not what the window
    // still holds back. A failed read gives an empty vector, so callers check the size before they
    // index.
    std::vector<TAntwort> gespeichert() const
    {
        TVerlauf v(datenordner.Verlaufsdatei());
        EXPECT_TRUE(v.Offen());
        return v.Antworten().value_or(std::vector<TAntwort>{});
    }
    // A mistake of today in the history, as a past run stored it.
    void speichereFehler(const TProzentVorgabe& Vorgabe, const std::string& Aufgabenstellung = {})
    {
        TVerlauf v(datenordner.Verlaufsdatei());
        TAntwort a;
        a.Zeit = uhr.now();
        a.Ergebnis = LsgFalsch;
        a.Aufgabe.Vorgabe = Vorgabe;
        a.Aufgabe.Aufgabenstellung = Aufgabenstellung;
        // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(v.Speichere(a));
    }
    // The words last shown in the problem view. They have to be fetched before the answer is
    // followed by Enter, as the next exercise replaces them.
    std::string gestellt() { return ansichten[TFormelRolle::Aufgabenstellung].Letztes(); }
    // Past the lock after a wrong answer, on to the next exercise.
    void weiter()
    {
        sperreAbwarten();
        enter();
    }
    // Compares the whole text, so "12 s pro Aufgabe" does not find "120 s pro Aufgabe". Without a
    // match it gives nullptr, which callers test for before they use the entry.
    QAction* zeitlimitEintrag(const QString& Text) const
    {
        for (QAction* a : zeitlimitMenue()->actions())
            if (a->text() == Text)
                return a;
        return nullptr;
    }
};

TEST_F(VerlaufFenster, EveryJudgedAnswerIsStored)
{
    // No file at the start means that the first stored row must come from this run.
    ASSERT_FALSE(QFile::exists(datenordner.Verlaufsdatei()));
    strgEnter();
    const std::string erste = gestellt();
    const TAufgabenartProzent art = f->Lauf().AktuelleAufgabe()->Aufgabenart();
    // 7250 ms must come back as 7.25 s and as the time stamp 08:00:07.250: the clock starts at
    // eight, and the stamp is the moment of the answer, not of the question.
    uhr.advance(7250);
    richtigeAntwort();
    enter();
    // Goes on until an exercise has a hint to show. How many right answers that takes is open, so
    // the checks below find the later rows by counting from the end.
    while (f->Lauf().AktuelleAufgabe()->Tipp().empty()) {
        richtigeAntwort();
        enter();
    }
    klick(knopf(QStringLiteral("Tipp")));
    uhr.advance(3000);
    falscheAntwort();
    // The time runs out with an empty line.
    weiter();
    // The limit is switched on only now, with its preset 30 s. The clock moves by exactly that
    // span, and the tick called by hand makes the window notice it.
    klick(knopf(QStringLiteral("Zeitlimit")));
    uhr.advance(30000);
    f->Zeitlimit().tick();

    const std::vector<TAntwort> v = gespeichert();
    // At least three rows: the first right answer, the wrong one and the one that ran out. It is
    // exactly three when the second exercise already has a hint.
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0].Aufgabe.Aufgabenstellung, erste);
    EXPECT_EQ(v[0].Art(), art);
    EXPECT_EQ(v[0].Ergebnis, LsgRichtig);
    EXPECT_EQ(v[0].Sekunden, 7.25);
    EXPECT_FALSE(v[0].Tipp);
    EXPECT_FALSE(v[0].Wiederholung);
    EXPECT_EQ(v[0].Zeit, QDateTime(QDate(2026, 1, 1), QTime(8, 0, 7, 250)));
    // The last row is the expired exercise, so the wrong answer with the hint is the one before
    // it.
    const TAntwort& falsch = v[v.size() - 2];
    EXPECT_EQ(falsch.Ergebnis, LsgFalsch);
    EXPECT_EQ(falsch.Eingabe, "0,0001");
    EXPECT_TRUE(falsch.Tipp);
    EXPECT_EQ(falsch.Sekunden, 3.0);
    EXPECT_EQ(v.back().Ergebnis, LsgZeitAbgelaufen);
    EXPECT_EQ(v.back().Eingabe, "");
    // Rows and judged exercises must agree in number, so none is missing and none is stored twice.
    EXPECT_EQ(static_cast<int>(v.size()), f->Lauf().AufgabenGesamt());
    EXPECT_TRUE(box.Boxen.empty());
}

TEST_F(VerlaufFenster, ADamagedHistoryIsToldOnceAndTheTrainerGoesOnWithoutIt)
{
    // 3500 bytes of plain text, which SQLite cannot take for a database because its header is
    // missing.
    const QByteArray kaputt = QByteArray("kaputt ").repeated(500);
    // QFile creates a file but not the folders above it, and the window has not yet made them.
    QDir().mkpath(QFileInfo(datenordner.Verlaufsdatei()).absolutePath());
    {
        QFile datei(datenordner.Verlaufsdatei());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(kaputt) == kaputt.size());
    }
    strgEnter();
    richtigeAntwort();
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text, VerlaufMeldung(TVerlaufFehler::Beschaedigt, datenordner.Verlaufsdatei()));
    EXPECT_EQ(box.Boxen[0].Titel, QStringLiteral("Lernverlauf"));
    EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Warnung);
    // Three more answers with the history out of use: they count in the run, 1 + 3 = 4 right, and
    // bring no second box.
    for (int i = 0; i < 3; ++i) {
        enter();
        richtigeAntwort();
    }
    EXPECT_EQ(f->Lauf().AufgabenRichtig(), 4);
    klick(knopf(QStringLiteral("Einstellungen")));
    klick(knopf(QStringLiteral("Fortschritt")));
    EXPECT_TRUE(seite(QStringLiteral("Fortschritt")));
    EXPECT_TRUE(ZeigtText(f.get(), QStringLiteral("Der Lernverlauf ist nicht verfügbar.")));
    EXPECT_FALSE(knopf(QStringLiteral("Fehler üben"))->isEnabled());
    EXPECT_EQ(box.Boxen.size(), 1u);
    QFile datei(datenordner.Verlaufsdatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The damaged file must stay as it was, byte for byte: the trainer neither replaces nor
    // empties it.
    EXPECT_EQ(datei.readAll(), kaputt);
}

// Another program holds the history in a write transaction for up to five
// seconds, from a thread of its own, unless the test lets go earlier.
class FremdeSperre {
public:
    explicit FremdeSperre(const QString& Pfad)
        : FFaden([this, Pfad] { Halte(Pfad); })
    {
        // The constructor returns only when the thread has reported its transaction, so whatever
        // the test does next meets the lock. The predicate also covers a thread that reported
        // before the wait began.
        std::unique_lock<std::mutex> l(FMutex);
        FWechsel.wait(l, [this] { return FGesperrt; });
    }
    // Also ends the thread when an assertion leaves the test early; destroying a std::thread that
    // is still joinable would terminate the program.
    ~FremdeSperre() { Loese(); }
    // True when the lock was still held, so nobody waited it out.
    bool Loese()
    {
        {
            // The mutex is given back before the join. The thread needs it to come out of its
            // wait, so joining with it held would hang both.
            const std::lock_guard<std::mutex> l(FMutex);
            FLoesen = true;
        }
        FWechsel.notify_all();
        // The destructor calls this again after an explicit call; by then there is nothing left to
        // join.
        if (FFaden.joinable())
            FFaden.join();
        // Read without the mutex, which is fine after the join: the thread that writes it has
        // ended.
        return !FVonSelbst;
    }

private:
    void Halte(const QString& Pfad)
    {
        const QString name = QStringLiteral("fremd");
        {
            // Qt ties a connection to the thread that made it, so it is opened, used and removed
            // in here. The name of its own keeps it apart from other connections in the program.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(Pfad);
            db.open();
            // The transaction belongs to the connection, not to this short-lived query, and so
            // lasts until the COMMIT below.
            QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
            std::unique_lock<std::mutex> l(FMutex);
            FGesperrt = true;
            FWechsel.notify_all();
            // wait_for gives the mutex back while it waits and returns the predicate's value.
            // Released after two seconds it returns true, and FVonSelbst is false; after five
            // seconds without a release it returns false, and FVonSelbst is true.
            FVonSelbst = !FWechsel.wait_for(l, std::chrono::seconds(5), [this] { return FLoesen; });
            // Nothing was written in the transaction, so this only lets go of the file.
            QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
        // Comes after the inner block because Qt wants no QSqlDatabase object left on a connection
        // when it is removed.
        QSqlDatabase::removeDatabase(name);
    }

    std::mutex FMutex;
    std::condition_variable FWechsel;
    bool FGesperrt = false, FLoesen = false, FVonSelbst = false;
    // Must stay the last member. Members are initialised in the order of their declaration, and
    // the thread uses the mutex, the condition and the flags as soon as it starts.
    std::thread FFaden;
};

TEST_F(VerlaufFenster, AHeldHistoryLosesNoAnswerAndNeverStopsTheWindow)
{
    strgEnter();
    richtigeAntwort();
    enter();
    // One answer is on disk before the lock begins; it heads the list of expected problems.
    ASSERT_EQ(gespeichert().size(), 1u);
    std::vector<std::string> aufgaben{gespeichert()[0].Aufgabe.Aufgabenstellung};
    {
        FremdeSperre sperre(datenordner.Verlaufsdatei());
        for (int i = 0; i < 6; ++i) {
            aufgaben.push_back(gestellt());
            richtigeAntwort();
            enter();
        }
        // Had any answer waited for the file, the lock would have run out.
        EXPECT_TRUE(sperre.Loese());
    }
    // Six answers had to wait, but the pupil is told once, and with an information icon, since
    // nothing is lost.
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text, VerlaufMeldung(TVerlaufStau::Belegt, datenordner.Verlaufsdatei()));
    EXPECT_EQ(box.Boxen[0].Icon, TBoxIcon::Information);
    // The next answer writes those that waited, in their order, before itself.
    aufgaben.push_back(gestellt());
    richtigeAntwort();
    const std::vector<TAntwort> v = gespeichert();
    // Eight rows: one from before the lock, six that waited and the one just given.
    ASSERT_EQ(v.size(), aufgaben.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i].Aufgabe.Aufgabenstellung, aufgaben[i]) << i;
    EXPECT_EQ(static_cast<int>(v.size()), f->Lauf().AufgabenRichtig());
    EXPECT_EQ(box.Boxen.size(), 1u);
}

// Closing while answers wait: a last try, then the pupil decides whether to
// lose them; the window stays when she does not.
TEST_F(VerlaufFenster, ClosingWithWaitingAnswersAsksFirst)
{
    strgEnter();
    richtigeAntwort();
    enter();
    FremdeSperre sperre(datenordner.Verlaufsdatei());
    // This answer is the one that has to wait. It brings the first box, so the question on closing
    // is the second.
    richtigeAntwort();
    ASSERT_EQ(box.Boxen.size(), 1u);
    box.Antwort = TBoxAntwort::Nein;
    EXPECT_FALSE(f->close());
    ASSERT_EQ(box.Boxen.size(), 2u);
    EXPECT_EQ(box.Boxen[1].Text, WartendeFrage(1, TVerlaufStau::Belegt));
    EXPECT_EQ(box.Boxen[1].Knoepfe, TBoxKnoepfe::JaNein);
    EXPECT_TRUE(f->isVisible());
    // True also shows that the attempt to save on closing did not sit out the five seconds.
    EXPECT_TRUE(sperre.Loese());
    // With the file free again nothing is lost and nothing asked.
    EXPECT_TRUE(f->close());
    EXPECT_EQ(box.Boxen.size(), 2u);
    // Both answers are there: the one stored before the lock and the one that waited, written by
    // the second close.
    EXPECT_EQ(gespeichert().size(), 2u);
}

TEST_F(VerlaufFenster, TheProgressPageShowsTheFiguresAndReadsAsTables)
{
    {
        TVerlauf v(datenordner.Verlaufsdatei());
        for (int i = 0; i < 25; ++i) {
            TAntwort a;
            // Spreads the answers over today and the two days before. Today gets i = 0, 3, 6 up to
            // 24, nine answers; of these 0, 3, 9 and 21 are wrong, which leaves 5 of 9, rounded to
            // 56 %.
            a.Zeit = uhr.now().addDays(-(i % 3));
            // G above 100 %: 15 of its last 20 right; the five oldest wrong.
            a.Ergebnis = (i < 5 || i % 4 == 1) ? LsgFalsch : LsgRichtig;
            // The amount 1.0 + i gives each answer numbers of its own, so the ten wrong ones are
            // ten different mistakes: i = 0 to 4, then 5, 9, 13, 17 and 21.
            a.Aufgabe.Vorgabe = {aaFindeG1, 5, 4, 1.0 + i, "m", 1};
            ASSERT_TRUE(v.Speichere(a));
        }
    }
    klick(knopf(QStringLiteral("Fortschritt")));
    ASSERT_TRUE(seite(QStringLiteral("Fortschritt")));
    auto* balken = Steuerelement<TBalkendiagramm>(f.get(), QStringLiteral("Richtige Antworten je Aufgabenart"));
    auto* linie = Steuerelement<TQuotenlinie>(f.get(), QStringLiteral("Quote je Tag"));
    EXPECT_EQ(balken->Zelle(aaFindeG1, 0), QStringLiteral("Grundwert, über 100 %"));
    EXPECT_EQ(balken->Zelle(aaFindeG1, 1), QStringLiteral("20"));
    // The last 20 go by the order of storing, i = 5 to 24, and not by date: five of them are
    // wrong, which gives 15 right and 75 %. Taken by date the count would differ.
    EXPECT_EQ(balken->Zelle(aaFindeG1, 2), QStringLiteral("15"));
    EXPECT_EQ(balken->Zelle(aaFindeG1, 3), QStringLiteral("75 %"));
    // A kind without answers says so in words instead of showing 0 %.
    EXPECT_EQ(balken->Zelle(aaFindeW0, 3), QStringLiteral("keine"));
    // Today, 1 January 2026, was the ninth answer of each three days.
    const int heute = linie->Zeilenzahl() - 1;
    EXPECT_EQ(linie->Zelle(heute, 0), QStringLiteral("Donnerstag, 01.01.2026"));
    EXPECT_EQ(linie->Zelle(heute, 1), QStringLiteral("9"));
    EXPECT_EQ(linie->Zelle(heute, 2), QStringLiteral("5"));
    EXPECT_EQ(linie->Zelle(heute, 3), QStringLiteral("56 %"));
    EXPECT_EQ(knopf(QStringLiteral("Fehler üben"))->text(), QStringLiteral("Fehler üben (10)"));
    EXPECT_TRUE(
        ZeigtText(f.get(), QStringLiteral("10 falsch beantwortete Aufgaben warten darauf, berichtigt zu werden.")));

    // A screen reader finds both charts as tables with named columns.
    QAccessibleInterface* balkenZugang = QAccessible::queryAccessibleInterface(balken);
    ASSERT_NE(balkenZugang, nullptr);
    EXPECT_EQ(balkenZugang->role(), QAccessible::Table);
    EXPECT_EQ(balkenZugang->text(QAccessible::Name), QStringLiteral("Richtige Antworten je Aufgabenart"));
    QAccessibleTableInterface* tabelle = balkenZugang->tableInterface();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->rowCount(), 18);
    EXPECT_EQ(tabelle->columnCount(), 4);
    EXPECT_EQ(tabelle->columnDescription(3), QStringLiteral("Anteil richtig"));
    QAccessibleInterface* zelle = tabelle->cellAt(aaFindeG1, 3);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->text(QAccessible::Name), QStringLiteral("75 %"));
    EXPECT_EQ(zelle->role(), QAccessible::Cell);
    EXPECT_EQ(zelle->parent(), balkenZugang);
    // The children run row by row with the four column headers first. The percentage of row r is
    // therefore child 4 + 4r + 3.
    EXPECT_EQ(balkenZugang->indexOfChild(zelle), 4 + aaFindeG1 * 4 + 3);
    QAccessibleTableCellInterface* z = zelle->tableCellInterface();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->rowIndex(), aaFindeG1);
    ASSERT_EQ(z->columnHeaderCells().size(), 1);
    EXPECT_EQ(z->columnHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("Anteil richtig"));
    ASSERT_EQ(z->rowHeaderCells().size(), 1);
    EXPECT_EQ(z->rowHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("Grundwert, über 100 %"));
    // One header row and 18 rows for the kinds, four cells each: 76 children.
    EXPECT_EQ(balkenZugang->childCount(), 4 * 19);
    EXPECT_EQ(balkenZugang->child(4)->text(QAccessible::Name), QStringLiteral("Prozentwert, unter 100 %"));
    // Rows count from 0 to 17, so 18 is the first one outside the table.
    EXPECT_EQ(tabelle->cellAt(18, 0), nullptr);
    // The cell lies on its bar.
    EXPECT_TRUE(zelle->rect().intersects(QRect(balken->mapToGlobal(QPoint(0, 0)), balken->size())));
    // A point in the middle of the percentage cell leads to the first cell of the row, so pointing
    // at a bar reads out its kind.
    EXPECT_EQ(balkenZugang->childAt(zelle->rect().center().x(), zelle->rect().center().y()),
              tabelle->cellAt(aaFindeG1, 0));

    QAccessibleInterface* linienZugang = QAccessible::queryAccessibleInterface(linie);
    ASSERT_NE(linienZugang, nullptr);
    ASSERT_NE(linienZugang->tableInterface(), nullptr);
    // The line has a row for each of 28 days, those without answers included, and today is the
    // last one.
    EXPECT_EQ(linienZugang->tableInterface()->rowCount(), 28);
    EXPECT_EQ(linienZugang->tableInterface()->cellAt(heute, 3)->text(QAccessible::Name), QStringLiteral("56 %"));

    klick(KnopfMitText(f.get(), QStringLiteral("Zurück")));
    EXPECT_TRUE(seite(QStringLiteral("Einstellungen")));
}

TEST_F(VerlaufFenster, PractisingMistakesPosesThemAgainUntilEachIsRight)
{
    // A run of W and G: three wrong answers between right ones.
    waehle(true, true, false);
    strgEnter();
    std::vector<std::string> falsch;
    for (bool richtigBeantwortet : {true, false, false, true, false}) {
        if (richtigBeantwortet) {
            richtigeAntwort();
            enter();
        } else {
            // Kept in the order of the mistakes, which is the order in which practice must pose
            // them.
            falsch.push_back(gestellt());
            falscheAntwort();
            weiter();
        }
    }
    klick(knopf(QStringLiteral("Einstellungen")));
    klick(knopf(QStringLiteral("Fortschritt")));
    QAbstractButton* ueben = knopf(QStringLiteral("Fehler üben"));
    ASSERT_TRUE(ueben->isEnabled());
    EXPECT_EQ(ueben->text(), QStringLiteral("Fehler üben (3)"));

    klick(ueben);
    ASSERT_TRUE(seite(QStringLiteral("Übung")));
    ASSERT_TRUE(f->Lauf().Fehleruebung());
    EXPECT_TRUE(eingabe()->hasFocus());
    // Oldest first; the first one answered wrong again comes back last.
    EXPECT_EQ(gestellt(), falsch[0]);
    falscheAntwort();
    // A practice run offers no result to share, neither after a wrong answer nor after the right
    // ones below.
    EXPECT_FALSE(knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
    weiter();
    // The queue after the first mistake was missed again: the second, the third, then the first
    // once more.
    for (std::size_t i : {1, 2, 0}) {
        ASSERT_TRUE(seite(QStringLiteral("Übung")));
        EXPECT_EQ(gestellt(), falsch[i]);
        richtigeAntwort();
        EXPECT_FALSE(knopf(QStringLiteral("Prüfungsergebnis teilen"))->isVisible());
        enter();
    }
    // All answered right: back on the progress page, nothing left.
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    EXPECT_FALSE(f->Lauf().Fehleruebung());
    ASSERT_TRUE(seite(QStringLiteral("Fortschritt")));
    EXPECT_FALSE(ueben->isEnabled());
    EXPECT_TRUE(
        ZeigtText(f.get(), QStringLiteral("Keine offenen Fehler: jede falsch beantwortete Aufgabe ist berichtigt.")));
    const std::vector<TAntwort> v = gespeichert();
    // Five answers of the run, then one wrong and three right in practice. Rows 5 to 8 are thus
    // the ones marked as repeated.
    ASSERT_EQ(v.size(), 9u);
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i].Wiederholung, i >= 5) << i;
    EXPECT_TRUE(box.Boxen.empty());
}

TEST_F(VerlaufFenster, TheStopwatchMenuSetsTheLimitThatTheResultCarries)
{
    QAbstractButton* zeit = knopf(QStringLiteral("Zeitlimit"));
    rechtsklick(zeit);
    ASSERT_TRUE(zeitlimitMenue()->isVisible());
    // No limit, then 10 to 120 s in steps of 5.
    int eintraege = 0;
    // Counts only entries that can be ticked, so a separator or a heading would not upset the
    // number: 23 spans from 10 to 120 and "no limit" make 24.
    for (QAction* a : zeitlimitMenue()->actions())
        eintraege += a->isCheckable() ? 1 : 0;
    EXPECT_EQ(eintraege, 24);
    ASSERT_NE(zeitlimitEintrag(QStringLiteral("keine Zeitbeschränkung")), nullptr);
    EXPECT_TRUE(zeitlimitEintrag(QStringLiteral("keine Zeitbeschränkung"))->isChecked());
    ASSERT_NE(zeitlimitEintrag(QStringLiteral("120 s pro Aufgabe")), nullptr);
    EXPECT_EQ(zeitlimitEintrag(QStringLiteral("12 s pro Aufgabe")), nullptr);
    QAction* fuenfundvierzig = zeitlimitEintrag(QStringLiteral("45 s pro Aufgabe"));
    ASSERT_NE(fuenfundvierzig, nullptr);
    fuenfundvierzig->trigger();
    // Triggering an action from code does not close its menu, so it is hidden by hand.
    zeitlimitMenue()->hide();
    // Choosing a span also switches the stopwatch on; no separate click on the button is needed.
    EXPECT_TRUE(zeit->isChecked());
    EXPECT_TRUE(f->Lauf().ZeitlimitAktiv());
    EXPECT_EQ(zeit->toolTip(), QStringLiteral("45 s pro Aufgabe\n(Strg+L)"));
    rechtsklick(zeit);
    EXPECT_TRUE(fuenfundvierzig->isChecked());
    zeitlimitMenue()->hide();

    strgEnter();
    // The bar runs 45 s: at 44 s the answer is still open.
    uhr.advance(44000);
    f->Zeitlimit().tick();
    EXPECT_EQ(f->Lauf().Zustand(), Abfragezustand);
    // The 45th second ends the exercise: 44000 + 1000 ms.
    uhr.advance(1000);
    f->Zeitlimit().tick();
    EXPECT_EQ(f->Lauf().Zustand(), Auswertungszustand);
    weiter();
    richtigeAntwort();
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    ASSERT_EQ(ablage.Texte.size(), 1u);
    const QStringList zeilen = ablage.Texte[0].split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 6);
    // The third line of the copied result carries the chosen limit beside the kinds of exercise.
    EXPECT_EQ(zeilen[2], QStringLiteral("$options=W$timelimit=45s"));

    // Another span during the run is a change of the stopwatch; "no limit" switches it off.
    enter();
    rechtsklick(zeit);
    zeitlimitEintrag(QStringLiteral("20 s pro Aufgabe"))->trigger();
    EXPECT_EQ(f->Lauf().SekundenProAufgabe(), 20);
    EXPECT_TRUE(f->Zeitlimit().IsRunning());
    zeitlimitEintrag(QStringLiteral("keine Zeitbeschränkung"))->trigger();
    zeitlimitMenue()->hide();
    EXPECT_FALSE(zeit->isChecked());
    EXPECT_FALSE(f->Zeitlimit().IsRunning());
    EXPECT_EQ(zeit->toolTip(), QStringLiteral("keine Zeitbeschränkung\n(Strg+L)"));
    richtigeAntwort();
    klick(knopf(QStringLiteral("Prüfungsergebnis teilen")));
    // Still the one text from before: after the change of limit the result is refused with a box
    // and nothing new is copied.
    EXPECT_EQ(ablage.Texte.size(), 1u);
    EXPECT_EQ(box.Boxen.back().Titel, QStringLiteral("Ungültige Prüfung"));
}

TEST_F(VerlaufFenster, InExamModeNoMistakesArePractised)
{
    speichereFehler({aaFindeW0, 1, 4, 3, "Äpfel", 1});
    speichereFehler({aaFindeW0, 1, 4, 3, "kg", 1});
    klick(knopf(QStringLiteral("Fortschritt")));
    // The number on the button counts both, although the one in "Äpfel" cannot be posed, as the
    // next test shows.
    EXPECT_EQ(knopf(QStringLiteral("Fehler üben"))->text(), QStringLiteral("Fehler üben (2)"));
    rechtsklick(knopf(QStringLiteral("Programm beenden")));
    ASSERT_TRUE(f->Lauf().Pruefungsmodus());
    klick(knopf(QStringLiteral("Fehler üben")));
    EXPECT_EQ(f->Lauf().Zustand(), Optionenzustand);
    // The first box came with the switch to exam mode, the second is the refusal.
    ASSERT_EQ(box.Boxen.size(), 2u);
    EXPECT_EQ(box.Boxen[1].Text, QStringLiteral("Im Prüfungsmodus können keine Fehler geübt werden."));
    EXPECT_EQ(box.Boxen[1].Titel, QStringLiteral("Fehler üben"));
}

TEST_F(VerlaufFenster, OnlyMistakesThatCanBePosedAreRun)
{
    // The same numbers with "kg" make a proper exercise; it is the unit that fits none.
    speichereFehler({aaFindeW0, 1, 4, 3, "Äpfel", 1});
    klick(knopf(QStringLiteral("Fortschritt")));
    klick(knopf(QStringLiteral("Fehler üben")));
    EXPECT_TRUE(seite(QStringLiteral("Fortschritt")));
    ASSERT_EQ(box.Boxen.size(), 1u);
    EXPECT_EQ(box.Boxen[0].Text,
              QStringLiteral("Die falsch beantworteten Aufgaben lassen sich nicht noch einmal stellen:\rihre Zahlen im "
                             "Lernverlauf passen zu keiner Aufgabe von Quotaro."));
    // Good numbers beside them are posed, in the words they were shown with.
    speichereFehler({aaFindeG1u, 5, 4, 12, "kg", 2}, "\\text{Wie damals}");
    // The mistake was stored past the window, so the page is left and opened again before practice
    // starts.
    klick(KnopfMitText(f.get(), QStringLiteral("Zurück")));
    klick(knopf(QStringLiteral("Fortschritt")));
    klick(knopf(QStringLiteral("Fehler üben")));
    ASSERT_TRUE(seite(QStringLiteral("Übung")));
    EXPECT_EQ(gestellt(), "\\text{Wie damals}");
    EXPECT_EQ(f->Lauf().AktuelleAufgabe()->Aufgabenart(), aaFindeG1u);
}

TEST_F(VerlaufFenster, InExamModeTheStopwatchMenuStaysShut)
{
    strgEnter();
    rechtsklick(knopf(QStringLiteral("Programm beenden")));
    ASSERT_TRUE(f->Lauf().Pruefungsmodus());
    rechtsklick(knopf(QStringLiteral("Zeitlimit")));
    EXPECT_FALSE(zeitlimitMenue()->isVisible());
    // An entry chosen all the same, as from a menu left open, changes nothing.
    waehleZeitlimit(60);
    // 30 s is the preset span, so the 60 was not taken over.
    EXPECT_EQ(f->Lauf().SekundenProAufgabe(), 30);
    EXPECT_FALSE(f->Lauf().ZeitlimitAktiv());
    EXPECT_FALSE(knopf(QStringLiteral("Fortschritt"))->isEnabled());
}

} // namespace
