/*
 * Drives the teacher's desk window as a user would, by keyboard, clipboard and button clicks, and
 * reads the outcome from its widgets. One test pastes a class into the results page and opens the
 * answers of a row; the other makes an exam code on the first page, copies it and checks the names
 * given to screen readers. Both wait until the window is active before they send keys. The
 * installed clipboard and the pinned seed reach beyond a single window, so the test that sets them
 * puts them back.
 */
#include "LehrerPult.h"
#include "AntwortenDialog.h"
#include "Clipboard.h"
#include "ErgebnissePruefenSeite.h"
#include "Klasse.h"
#include "PruefungErstellenSeite.h"
#include "Random.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quotaro;

namespace {

// Reads the display text through the model attached to the view, so the tests see what the user
// sees.
QString Zelle(const QTableView* v, int z, int s) { return v->model()->index(z, s).data().toString(); }

// Keeps the copied text in memory instead of passing it to the system clipboard, so a test can
// compare it.
struct Aufzeichnung : TClipboard {
    void setText(const QString& t) override { Text = t; }
    QString Text;
};

} // namespace

TEST(LehrerPult, APastedClassFillsTheTableAndARowOpensItsAnswers)
{
    TLehrerPult pult;
    pult.show();
    QApplication::setActiveWindow(&pult);
    // Focus and shortcuts work only in the active window, and activation arrives through the event
    // loop, so it has to be waited for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pult));
    auto* seite = pult.Seite<TErgebnissePruefenSeite>();
    ASSERT_NE(seite, nullptr);
    pult.Seiten()->setCurrentWidget(seite);
    QGuiApplication::clipboard()->setText(klasse::Text());
    seite->Ansicht()->setFocus();
    QTest::keyClick(seite->Ansicht(), Qt::Key_V, Qt::ControlModifier);

    const QTableView* v = seite->Ansicht();
    ASSERT_EQ(v->model()->rowCount(), 5);
    EXPECT_EQ(v->model()->headerData(TErgebnistabelle::Status, Qt::Horizontal).toString(), QStringLiteral("Status"));
    EXPECT_EQ(Zelle(v, 0, TErgebnistabelle::Name), QStringLiteral("Anna Müller"));
    EXPECT_EQ(Zelle(v, 0, TErgebnistabelle::Status), QStringLiteral("echt"));
    EXPECT_TRUE(Zelle(v, 1, TErgebnistabelle::Status).startsWith(QStringLiteral("nicht echt: ")));
    EXPECT_EQ(Zelle(v, 2, TErgebnistabelle::Pruefung), QStringLiteral("Übung"));
    EXPECT_TRUE(Zelle(v, 4, TErgebnistabelle::Status).startsWith(QStringLiteral("doppelt")));

    // For a look at the desk: the build folder gets the page as a picture.
    pult.grab().save(QStringLiteral("lehrer-ergebnisse.png"));

    // Enter on the first row shows Anna's eight answers beside the right ones.
    int antworten = -1;
    // The answers open in a modal dialog, which holds up the key press below until it is closed.
    // The timer is therefore set beforehand: it fires inside the dialog's event loop, counts the
    // rows and closes it. Without it the test would hang. If no such dialog is open, the count
    // stays -1 and the last check fails.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TAntwortenDialog*>(QApplication::activeModalWidget());
        if (d) {
            antworten = d->Tabelle()->rowCount();
            d->grab().save(QStringLiteral("lehrer-antworten.png"));
            d->reject();
        }
    });
    seite->Ansicht()->setCurrentIndex(v->model()->index(0, 0));
    QTest::keyClick(seite->Ansicht(), Qt::Key_Return);
    EXPECT_EQ(antworten, 8);
}

TEST(LehrerPult, TheFirstPageMakesACodeToCopy)
{
    rnd::pinClockSeed(7);
    TLehrerPult pult;
    pult.show();
    auto* seite = pult.Seite<TPruefungErstellenSeite>();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(pult.Seiten()->currentWidget(), seite);
    EXPECT_EQ(pult.Seiten()->tabText(0), QStringLiteral("Prüfung erstellen"));
    EXPECT_EQ(pult.Seiten()->tabText(1), QStringLiteral("Ergebnisse prüfen"));
    Aufzeichnung ablage;
    TClipboard::install(&ablage);
    QApplication::setActiveWindow(&pult);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pult));
    // This takes the first spin box found among the page's children, so the test relies on that
    // being a field in which Ctrl+Enter makes the code.
    auto* anzahl = seite->findChild<QSpinBox*>();
    anzahl->setFocus();
    QTest::keyClick(anzahl, Qt::Key_Return, Qt::ControlModifier);
    const TCodeLesung l = LiesPruefungscode(seite->Codetext());
    ASSERT_TRUE(l.Code) << seite->Codetext().toStdString();
    // Nothing was filled in, so these are the page's defaults: ten problems, today's date and only
    // W.
    EXPECT_EQ(l.Code->Anzahl, 10);
    EXPECT_EQ(l.Code->Tag, QDate::currentDate());
    EXPECT_EQ(OptionenBuchstaben(l.Code->Optionen), "W");
    for (QPushButton* k : seite->findChildren<QPushButton*>())
        if (k->accessibleName() == QStringLiteral("Code kopieren"))
            k->click();
    EXPECT_EQ(ablage.Text, seite->Codetext());
    pult.grab().save(QStringLiteral("lehrer-pruefung.png"));
    // The recorder lives on this test's stack, so it must be taken out before the function ends.
    TClipboard::install(nullptr);
    rnd::pinClockSeed(std::nullopt);
    // Every control of the desk has a name for screen readers.
    for (QWidget* w : pult.findChildren<QWidget*>()) {
        const QObject* p = w->parent();
        // Spin boxes and scroll areas contain helper widgets such as the inner line edit. The name
        // belongs to the outer control, so direct children of these two are left out.
        const bool innen = p && (p->inherits("QAbstractSpinBox") || p->inherits("QAbstractScrollArea"));
        // Widgets on a tab that is not in front do not count as visible to the window, so this
        // loop covers the controls of the page shown.
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&pult) && !w->inherits("QTabBar") && !innen) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
