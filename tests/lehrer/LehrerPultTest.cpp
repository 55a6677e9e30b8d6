/*
 * Drives the teacher's desk through its real windows: making codes, checking results, worksheets,
 * live hand-in, classes and evaluation. Most controls are found by their accessible names, so
 * renaming one for screen readers breaks the tests that use it. Several tests build a desk, change
 * something, destroy it and build a second one on the same data folder to see what was kept. Modal
 * dialogs block the call that opens them, so their answers are scheduled before the click. Some
 * tests also leave pictures of the pages in the working directory.
 */
#include "lehrer/pult/LehrerPult.h"
#include "exercises/Fehlerdiagnose.h"
#include "exercises/Groessen.h"
#include "lehrer/pult/AntwortenDialog.h"
#include "lehrer/pult/ArbeitsblattSeite.h"
#include "lehrer/pult/Artenwahl.h"
#include "lehrer/pult/AuswertungSeite.h"
#include "lehrer/pult/ErgebnissePruefenSeite.h"
#include "lehrer/pult/Fensterort.h"
#include "lehrer/pult/KlassenSeite.h"
#include "lehrer/pult/LiveSammlungSeite.h"
#include "lehrer/pult/PruefungErstellenSeite.h"
#include "live/LiveAbgabe.h"
#include "live/LiveEmpfang.h"
#include "live/Pultkennung.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Zeitzonen.h"
#include "pruefung/ErgebnisPruefung.h"
#include "support/Zahltext.h"
#include "tests/common/Datenordner.h"
#include "tests/common/Klasse.h"
#include "tests/common/PdfWerkzeuge.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace quotaro;

namespace {

// Reads through the view's model, and so gets the text the teacher sees in the table.
QString Zelle(const QTableView* v, int z, int s) { return v->model()->index(z, s).data().toString(); }

// Every control the teacher can reach has a name for screen readers.
void PruefeNamen(const QWidget& fenster)
{
    // Only controls visible within the given window are checked. Pages behind other tabs are
    // hidden, so a test has to show a page before this covers it.
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        const QObject* p = w->parent();
        // The edit field inside a spin box and the viewport of a scroll area belong to their outer
        // control, which carries the name for both.
        const bool innen = p && (p->inherits("QAbstractSpinBox") || p->inherits("QAbstractScrollArea"));
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&fenster) && !w->inherits("QTabBar") && !innen) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
}

// Finds the first control of type T with this accessible name, even if it is hidden or disabled.
// When none exists the failure is recorded with the name and nullptr is returned.
template <typename T> T* Benannt(const QWidget* seite, const char* name)
{
    for (T* w : seite->findChildren<T*>())
        if (w->accessibleName() == QString::fromUtf8(name))
            return w;
    ADD_FAILURE() << "kein " << name;
    return nullptr;
}

// Keeps the copied text in a string instead of passing it to the system clipboard. It is installed
// globally, so it has to be uninstalled before the object goes out of scope.
struct Aufzeichnung : TClipboard {
    void setText(const QString& t) override { Text = t; }
    QString Text;
};

} // namespace

// Pastes the class text with the keyboard and opens the answers from the first row, so both
// shortcuts are covered along with the table.
TEST(LehrerPult, APastedClassFillsTheTableAndARowOpensItsAnswers)
{
    TLehrerPult pult(1);
    pult.show();
    // Key events and focus need an active window, so the test activates the desk and waits for it
    // before sending any.
    QApplication::setActiveWindow(&pult);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pult));
    auto* seite = pult.Seite<TErgebnissePruefenSeite>();
    ASSERT_NE(seite, nullptr);
    pult.ZeigeSeite(seite);
    QGuiApplication::clipboard()->setText(klasse::Text());
    seite->Ansicht()->setFocus();
    QTest::keyClick(seite->Ansicht(), Qt::Key_V, Qt::ControlModifier);

    const QTableView* v = seite->Ansicht();
    ASSERT_EQ(v->model()->rowCount(), 5);
    EXPECT_EQ(v->model()->headerData(TErgebnistabelle::Status, Qt::Horizontal).toString(), QStringLiteral("Status"));
    EXPECT_EQ(Zelle(v, 0, TErgebnistabelle::Name), QStringLiteral("Anna Müller"));
    EXPECT_EQ(Zelle(v, 0, TErgebnistabelle::Status), QStringLiteral("eingefügt: Prüfsumme"));
    EXPECT_TRUE(Zelle(v, 1, TErgebnistabelle::Status).startsWith(QStringLiteral("nicht echt: ")));
    EXPECT_EQ(Zelle(v, 2, TErgebnistabelle::Pruefung), QStringLiteral("Übung"));
    EXPECT_TRUE(Zelle(v, 4, TErgebnistabelle::Status).startsWith(QStringLiteral("doppelt")));

    // For a look at the desk: the build folder gets the page as a picture.
    pult.grab().save(QStringLiteral("lehrer-ergebnisse.png"));

    // Enter on the first row shows Anna's eight answers beside the right ones.
    int antworten = -1;
    // This is scheduled before Return is pressed: the dialog runs its own event loop, and the key
    // press comes back only once the dialog has closed. The callback runs inside that loop, counts
    // the rows and closes the dialog.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TAntwortenDialog*>(QApplication::activeModalWidget());
        if (d) {
            antworten = d->Tabelle()->rowCount();
            d->grab().save(QStringLiteral("lehrer-antworten.png"));
            d->reject();
        }
    });
    // Return acts on the current row, so the first one is made current before the key is sent.
    seite->Ansicht()->setCurrentIndex(v->model()->index(0, 0));
    QTest::keyClick(seite->Ansicht(), Qt::Key_Return);
    EXPECT_EQ(antworten, 8);
}

// The desk fits what a screen leaves beside its panel and the title bar:
// 1366 x 768 at 100 %, 1920 x 1080 at 150 % (1280 x 720) and at 200 %
// (960 x 540). Its pages scroll where they are taller, and a control that
// gets the focus, however it gets it, is scrolled into view.
TEST(LehrerPult, FitsSmallScreensAndLargeScalesAndItsPagesScroll)
{
    TLehrerPult pult(1);
    pult.show();
    QApplication::setActiveWindow(&pult);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pult));
    // The sizes come to 1350 x 688, 1264 x 672 and 944 x 492 after the panel, the frame and the
    // title bar are taken off.
    for (const QSize platz : {QSize(1366 - 16, 768 - 48 - 32), QSize(1280 - 16, 720 - 48), QSize(960 - 16, 540 - 48)}) {
        SCOPED_TRACE(GanzzahlText(platz.width()) + "x" + GanzzahlText(platz.height()));
        // A window cannot be made smaller than its minimum, so the hint has to fit before the
        // resize means anything.
        EXPECT_LE(pult.minimumSizeHint().width(), platz.width());
        EXPECT_LE(pult.minimumSizeHint().height(), platz.height());
        pult.resize(platz);
        for (int i = 0; i < pult.Seiten()->count(); ++i) {
            pult.Seiten()->setCurrentIndex(i);
            // Each tab holds a scroll area around its page, so currentWidget() is the frame and
            // AktuelleSeite() the page inside it.
            auto* rahmen = qobject_cast<QScrollArea*>(pult.Seiten()->currentWidget());
            ASSERT_NE(rahmen, nullptr);
            for (QWidget* w : pult.AktuelleSeite()->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(pult.AktuelleSeite()) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
                    continue;
                // QScrollArea follows the focus by itself only when Tab moves it. A different
                // reason shows that the desk also scrolls when focus arrives another way.
                w->setFocus(Qt::ShortcutFocusReason);
                // The position is taken in the viewport's coordinates. Part of the control inside
                // the visible area is enough, since a tall one may not fit as a whole.
                const QRect ort(w->mapTo(rahmen->viewport(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(rahmen->viewport()->rect().intersects(ort)) << w->accessibleName().toStdString();
            }
        }
    }
}

// Makes a code with the choices the page starts with, using the keyboard, and copies it with the
// button.
TEST(LehrerPult, TheFirstPageMakesACodeToCopy)
{
    TLehrerPult pult(7);
    pult.show();
    auto* seite = pult.Seite<TPruefungErstellenSeite>();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(pult.AktuelleSeite(), seite);
    EXPECT_EQ(pult.Seiten()->tabText(0), QStringLiteral("Prüfung erstellen"));
    EXPECT_EQ(pult.Seiten()->tabText(1), QStringLiteral("Ergebnisse prüfen"));
    Aufzeichnung ablage;
    // From here on copied text goes into the recorder, so the test does not depend on the system
    // clipboard.
    TClipboard::install(&ablage);
    QApplication::setActiveWindow(&pult);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pult));
    auto* anzahl = seite->findChild<QSpinBox*>();
    anzahl->setFocus();
    // Ctrl+Enter makes the code even while the focus is in the number field, so the teacher need
    // not leave the field for the button.
    QTest::keyClick(anzahl, Qt::Key_Return, Qt::ControlModifier);
    const TCodeLesung l = LiesPruefungscode(seite->Codetext().toStdString());
    ASSERT_TRUE(l.Code) << seite->Codetext().toStdString();
    // These are the starting choices: ten problems, today's date and only W.
    EXPECT_EQ(l.Code->Anzahl, 10);
    EXPECT_EQ(AlsQDate(l.Code->Tag), QDate::currentDate());
    EXPECT_EQ(OptionenBuchstaben(l.Code->Optionen), "W");
    for (QPushButton* k : seite->findChildren<QPushButton*>())
        if (k->accessibleName() == QStringLiteral("Code kopieren"))
            k->click();
    EXPECT_EQ(ablage.Text, seite->Codetext());
    pult.grab().save(QStringLiteral("lehrer-pruefung.png"));
    // The recorder is a local object and dies at the end of the test, so the global pointer to it
    // is reset first.
    TClipboard::install(nullptr);
    PruefeNamen(pult);
}

// The rules beside the problems go into the code and its description.
TEST(LehrerPult, TheRulesOfAnExamGoIntoItsCode)
{
    TLehrerPult pult(7);
    pult.show();
    auto* seite = pult.Seite<TPruefungErstellenSeite>();
    ASSERT_NE(seite, nullptr);
    // The third entry is feedback only at the end, and in the next box the second entry is half a
    // point. Reordering the lists would change what these indices choose.
    Benannt<QComboBox>(seite, "Rückmeldung")->setCurrentIndex(2);
    Benannt<QComboBox>(seite, "Formfehler zählt")->setCurrentIndex(1);
    Benannt<QCheckBox>(seite, "Nur in der Stunde")->setChecked(true);
    // The code cannot hold 09:50, so the lesson starts at 09:45 in it, which is 585 minutes after
    // midnight. With 90 minutes it ends at 675, the 11:15 in the description.
    Benannt<QTimeEdit>(seite, "Beginn der Stunde")->setTime(QTime(9, 50));
    Benannt<QSpinBox>(seite, "Dauer der Stunde")->setValue(90);
    seite->ErstelleCode();
    const TCodeLesung l = LiesPruefungscode(seite->Codetext().toStdString());
    ASSERT_TRUE(l.Code) << seite->Codetext().toStdString();
    EXPECT_EQ(l.Code->Rueckmeldung, TRueckmeldung::ErstAmEnde);
    EXPECT_EQ(l.Code->Formfehler, TFormfehlerPunkte::Halber);
    EXPECT_EQ(l.Code->StundeBeginn, 9 * 60 + 45);
    EXPECT_EQ(l.Code->StundeDauer, 90);
    // The description is built from the code that was read back, so each rule must have survived
    // in the text of the code.
    EXPECT_TRUE(PruefungBeschreibung(*l.Code).ends_with(
        ", 09:45–11:15 Uhr, Rückmeldung erst am Ende, ein Formfehler zählt ½ Punkt"))
        << PruefungBeschreibung(*l.Code);
}

// Goes from the seed through the choices to the preview and the saved PDF, then switches to a code
// that cannot be read. The PDF is compared with a worksheet built directly from the same options.
TEST(LehrerPult, TheWorksheetPageShowsTheSheetOfTheChoicesAndSavesIt)
{
    TLehrerPult pult(11);
    pult.show();
    auto* seite = pult.Seite<TArbeitsblattSeite>();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(pult.Seiten()->tabText(2), QStringLiteral("Arbeitsblatt erstellen"));
    pult.ZeigeSeite(seite);
    EXPECT_EQ(pult.AktuelleSeite(), seite);
    PruefeNamen(pult);

    // The drawn seed is shown; a press draws the next from the generator.
    auto* saat = Benannt<QLineEdit>(seite, "Startwert");
    const QString gezogen = saat->text();
    EXPECT_TRUE(LeseGanzzahl(gezogen.toStdString())) << gezogen.toStdString();
    // A second generator with the desk's seed repeats its draws. The first call stands for the
    // seed shown when the page was built, the second for the press on the button. Another draw by
    // the desk in between would shift the two apart.
    TZufall nachgebaut(11);
    NeueCodeSaat(nachgebaut);
    const std::uint64_t neu = NeueCodeSaat(nachgebaut);
    Benannt<QPushButton>(seite, "Neu würfeln")->click();
    EXPECT_EQ(saat->text().toStdString(), GanzzahlText(static_cast<long long>(neu)));
    EXPECT_NE(saat->text(), gezogen);

    auto* arten = seite->findChild<TArtenwahl*>();
    arten->Schalter(1)->setChecked(true); // G beside the W chosen from the start
    arten->Schalter(3)->setChecked(true); // L
    Benannt<QSpinBox>(seite, "Anzahl der Aufgaben")->setValue(14);
    saat->setText(QStringLiteral("4711"));
    Benannt<QLineEdit>(seite, "Überschrift")->setText(QStringLiteral("Übung 7b"));
    // Refreshes the preview so that the picture read next belongs to the choices just made.
    seite->Aktualisiere();
    const QImage bild = seite->Vorschaubild();
    ASSERT_FALSE(bild.isNull());
    EXPECT_GT(bild.width(), 100);
    // Counts the pixels that differ from the top left corner, which is taken as bare paper. More
    // than 1000 shows that something was drawn, without fixing how it looks.
    int tinte = 0; // pixels other than the paper
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            tinte += bild.pixel(x, y) != bild.pixel(0, 0);
    EXPECT_GT(tinte, 1000);
    pult.grab().save(QStringLiteral("lehrer-arbeitsblatt.png"));

    // These repeat the choices made on the page; whatever is not set here keeps its default and
    // has to match the page's own default.
    TArbeitsblattOptionen o;
    o.Arten = *OptionenAusBuchstaben("WGL");
    o.Anzahl = 14;
    o.Saat = 4711;
    o.Titel = QStringLiteral("Übung 7b");
    const TArbeitsblatt erwartet(o);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_EQ(seite->SpeichereNach(datei), QString());
    EXPECT_EQ(test::PdfSeiten(datei), erwartet.Seitenzahl());
    const QString text = test::PdfText(datei, 1, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Übung 7b"))) << text.toStdString();
    // Words are looked for one by one, as the line breaks in the PDF may fall anywhere within the
    // problem.
    for (const QString& wort : test::Woerter(erwartet.Aufgaben().front().Aufgabe))
        EXPECT_TRUE(text.contains(wort)) << wort.toStdString();

    // A code that is no code: its reason, nothing to save, no file written.
    Benannt<QRadioButton>(seite, "Aufgaben eines Prüfungscodes")->click();
    // A code brings its own seed, so the field for it is switched off.
    EXPECT_FALSE(saat->isEnabled());
    Benannt<QLineEdit>(seite, "Code")->setText(QStringLiteral("XYZ"));
    seite->Aktualisiere();
    // The expected reason comes from the code reader itself, so the page must pass it on unchanged
    // and this test does not depend on its wording.
    const QString grund = QString::fromStdString(LiesPruefungscode("XYZ").Fehler);
    ASSERT_FALSE(grund.isEmpty());
    EXPECT_EQ(seite->Meldung(), grund);
    EXPECT_TRUE(seite->Vorschaubild().isNull());
    EXPECT_FALSE(Benannt<QPushButton>(seite, "Als PDF speichern")->isEnabled());
    const QString nichts = ordner.filePath(QStringLiteral("nichts.pdf"));
    // Saving is refused in the function as well as by the disabled button, and the check after it
    // makes sure that no empty file is left behind.
    EXPECT_EQ(seite->SpeichereNach(nichts), grund);
    EXPECT_FALSE(QFile::exists(nichts));
}

// What a screen reader hears of a control with this name, and whether it
// is told the control is disabled.
QAccessibleInterface* Zugang(const QWidget* seite, const QString& name)
{
    for (QWidget* w : seite->findChildren<QWidget*>()) {
        // Not every widget has an accessible interface, so null is skipped. Comparing the Name
        // text also finds controls whose name comes from their label or caption and not from
        // accessibleName().
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && i->text(QAccessible::Name) == name)
            return i;
    }
    ADD_FAILURE() << "nichts heißt " << name.toStdString();
    return nullptr;
}

// A code fixes the kinds: the kinds box is off for it, on again for kinds.
TEST(LehrerPult, TheWorksheetPageDisablesTheKindsForACode)
{
    TLehrerPult pult(3);
    pult.show();
    auto* seite = pult.Seite<TArbeitsblattSeite>();
    pult.ZeigeSeite(seite);
    // The box and one switch inside it are both watched, because a screen reader has to hear from
    // the switch itself that it is off.
    QAccessibleInterface* arten = Zugang(seite, QStringLiteral("Aufgabenarten"));
    ASSERT_NE(arten, nullptr);
    QAccessibleInterface* w = Zugang(seite, QStringLiteral("Prozentwert bestimmen"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(arten->state().disabled);
    EXPECT_FALSE(w->state().disabled);
    Benannt<QRadioButton>(seite, "Aufgaben eines Prüfungscodes")->click();
    EXPECT_TRUE(arten->state().disabled);
    EXPECT_TRUE(w->state().disabled);
    // The code field is the one control needed in this mode, so it has to be usable while the
    // kinds are not.
    EXPECT_FALSE(Zugang(seite, QStringLiteral("Code"))->state().disabled);
    Benannt<QRadioButton>(seite, "Aufgaben nach Arten")->click();
    EXPECT_FALSE(arten->state().disabled);
    EXPECT_FALSE(w->state().disabled);
}

// Names typed in give a class set in one PDF; a bad line is named with its
// number and nothing is saved.
TEST(LehrerPult, TheWorksheetPageMakesAClassSetOfTheNamesTypedIn)
{
    TLehrerPult pult(5);
    pult.show();
    auto* seite = pult.Seite<TArbeitsblattSeite>();
    pult.ZeigeSeite(seite);
    PruefeNamen(pult);
    Benannt<QLineEdit>(seite, "Startwert")->setText(QStringLiteral("8"));
    // Six problems at three to a page make two pages for each pupil.
    Benannt<QSpinBox>(seite, "Anzahl der Aufgaben")->setValue(6);
    Benannt<QSpinBox>(seite, "Aufgaben je Seite")->setValue(3);
    Benannt<QCheckBox>(seite, "Mit Antwortliste")->setChecked(true);
    Benannt<QCheckBox>(seite, "Mit Lösungsseiten")->setChecked(false);
    auto* namen = Benannt<QPlainTextEdit>(seite, "Namen der Klasse");
    namen->setPlainText(QStringLiteral("Anna Müller\nBen Schulz\nCem Yılmaz\n"));
    // The names take turns between the two groups, so Anna gets A, Ben B and Cem A again.
    Benannt<QSpinBox>(seite, "Gruppen mit eigenen Aufgaben")->setValue(2);
    seite->Aktualisiere();
    // Three sheets of two pages fill pages 1 to 6. One answer list for each of the two groups
    // follows on pages 7 and 8, as the solution pages are switched off.
    EXPECT_EQ(seite->Meldung(),
              QStringLiteral("Der Klassensatz hat 3 Blätter auf 8 Seiten, die Lösungen beginnen auf Seite 7."));
    EXPECT_FALSE(seite->Vorschaubild().isNull());
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("klasse.pdf"));
    ASSERT_EQ(seite->SpeichereNach(datei), QString());
    ASSERT_EQ(test::PdfSeiten(datei), 8);
    // Page 3 is the first page of the second sheet, so it belongs to Ben and group B.
    EXPECT_TRUE(test::PdfText(datei, 3, 3).startsWith(QStringLiteral("Prozentrechnung – Gruppe B Name: Ben Schulz")))
        << test::PdfText(datei, 3, 3).toStdString();
    EXPECT_TRUE(test::PdfText(datei, 8, 8).startsWith(QStringLiteral("Prozentrechnung – Antworten – Gruppe B")));

    namen->setPlainText(QStringLiteral("Anna Müller\n\nanna müller\n"));
    seite->Aktualisiere();
    EXPECT_EQ(seite->Meldung(), QStringLiteral("Namen der Klasse: Zeile 3: „anna müller“ steht schon in Zeile 1."));
    EXPECT_FALSE(Benannt<QPushButton>(seite, "Als PDF speichern")->isEnabled());
}

// The desk opens where the teacher closed it, at its size; a damaged file
// or a place on no screen gives the first place.
TEST(LehrerPult, OpensWhereItWasClosed)
{
    // A data folder of its own keeps the saved window place apart from that of the other tests.
    const test::TDatenordner ordner;
    // Within the offscreen platform's screen of 800 x 600.
    const QRect ort(40, 30, 700, 480);
    // Built before any settings exist, so it shows the place and size a desk falls back to.
    const TLehrerPult neu(1);
    {
        TLehrerPult pult(1);
        pult.setGeometry(ort);
        pult.show();
        // Closing is what writes the settings; the next block relies on the file being there.
        pult.close();
    }
    ASSERT_TRUE(QFile::exists(PultEinstellungsDatei()));
    {
        TLehrerPult pult(1);
        // The place is already set when the desk is built, so the check needs no show().
        EXPECT_EQ(pult.geometry(), ort);
    }
    // The cases are a place far off any screen, bytes that are no settings file, and a width of
    // zero with a height that is no number. The second one gives its length because it contains a
    // zero byte, which would otherwise end the text early.
    for (const QByteArray& inhalt :
         {QByteArray("[Fenster]\nLinks=-30000\nOben=-30000\nBreite=900\nHoehe=600\n"), QByteArray("\xff\x00[[", 4),
          QByteArray("[Fenster]\nLinks=40\nOben=30\nBreite=0\nHoehe=x\n")}) {
        QFile datei(PultEinstellungsDatei());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
        datei.close();
        TLehrerPult pult(1);
        EXPECT_EQ(pult.size(), neu.size()) << inhalt.toStdString();
        EXPECT_EQ(pult.pos(), neu.pos()) << inhalt.toStdString();
    }
}

// Runs the page and a pupil's client in one process over the local network address. It opens a
// code, makes a second one with more time and waits for a finished exam to appear in the table.
TEST(LehrerPult, TheLivePageOpensACodeShowsItsPultKennungAndTheClassAsItWrites)
{
    // The desk takes starts on the code's day only, by its own clock.
    TManualClock uhr;
    // Nine o'clock on the day of the code. With the real date the desk would turn the pupil's
    // start away.
    uhr.wall = QDateTime(AlsQDate(klasse::Code().Tag), QTime(9, 0));
    TClock::install(&uhr);
    QTemporaryDir ordner;
    // Port 0 lets the system choose a free one, so parallel runs do not collide; SuchPort() gives
    // the chosen port below. The key file goes into the temporary folder.
    TLiveSammlungSeite seite({QHostAddress(QHostAddress::LocalHost), 0, ordner.filePath("pult-schluessel.pem")});
    seite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    PruefeNamen(seite);
    QLineEdit* kennung = Benannt<QLineEdit>(&seite, "Pult-Kennung");
    // Before a code is open there is nothing to connect to and nothing to derive a longer code
    // from.
    EXPECT_TRUE(kennung->text().isEmpty());
    EXPECT_FALSE(Benannt<QPushButton>(&seite, "Code mit mehr Zeit erzeugen")->isEnabled());

    const TPruefungscode code = klasse::Code();
    const QString codeText = QString::fromStdString(PruefungscodeText(code));
    // The code is typed in lower case, and the collection still lists it in its usual spelling.
    Benannt<QLineEdit>(&seite, "Prüfungscode")->setText(codeText.toLower());
    Benannt<QPushButton>(&seite, "Für Live-Abgabe öffnen")->click();
    ASSERT_TRUE(seite.Empfang());
    // Reading the shown identifier gives exactly the same text, so what the page displays is
    // already in its normal form.
    EXPECT_EQ(LiesPultkennung(kennung->text()), kennung->text());
    EXPECT_EQ(kennung->text(), seite.Empfang()->Kennung());
    EXPECT_GE(kennung->font().pixelSize(), 40);
    EXPECT_EQ(seite.Sammlung().Pruefungen(), QStringList{codeText});

    Benannt<QLineEdit>(&seite, "Name")->setText(QStringLiteral("Ben Schulz"));
    Benannt<QSpinBox>(&seite, "Sekunden pro Aufgabe")->setValue(120);
    Benannt<QPushButton>(&seite, "Code mit mehr Zeit erzeugen")->click();
    const QString mehrZeit = Benannt<QLineEdit>(&seite, "Code mit mehr Zeit")->text();
    // The code with more time is a different text but belongs to the same open collection.
    ASSERT_TRUE(seite.Sammlung().HatCode(mehrZeit));
    EXPECT_NE(mehrZeit, codeText);

    TLiveAbgabe trainer(kennung->text(), {{QHostAddress(QHostAddress::LocalHost), seite.Empfang()->SuchPort()}});
    trainer.Beginne({mehrZeit, QStringLiteral("Ben Schulz"), QStringLiteral("ben"), QStringLiteral("2.1")});
    // The problems are made from the original code although the pupil starts with the longer one.
    // The seven right answers below therefore also show that more time does not change the
    // problems.
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(code, "Ben Schulz");
    // The answer added when one is already in the list, that is the second, is wrong on purpose,
    // so 7 of 8 are right.
    std::vector<std::string> antworten;
    for (const auto& a : aufgaben)
        antworten.push_back(antworten.size() == 1 ? "0,0001" : GetippteLoesung(a));
    trainer.Gleiche(antworten, true);
    // Client and desk both need the event loop, which qWaitFor keeps running; it gives up after 15
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return trainer.Zustand() == TLiveAbgabe::TZustand::Fertig; }, 15000));

    const QTableView* v = Benannt<QTableView>(&seite, "Klasse live");
    ASSERT_EQ(v->model()->rowCount(), 1);
    // The name in the table is marked because the pupil came in with the code for more time.
    EXPECT_EQ(Zelle(v, 0, TLiveTabelle::Name), QStringLiteral("Ben Schulz (mehr Zeit)"));
    EXPECT_EQ(Zelle(v, 0, TLiveTabelle::Stand), QStringLiteral("fertig, live empfangen"));
    EXPECT_EQ(Zelle(v, 0, TLiveTabelle::Richtig), QStringLiteral("7 von 8"));
    EXPECT_EQ(v->model()->headerData(TLiveTabelle::Richtig, Qt::Horizontal).toString(),
              QStringLiteral("Richtig bisher"));
    // The clock is a local object, so the global pointer to it is taken back before it goes.
    TClock::install(nullptr);
}

// Everything the desk checked and made is in the class book: the desk built
// again shows the same table, and checks a new text together with the kept
// ones, so a copy of an earlier session's result is still found.
TEST(LehrerPult, KeepsItsResultsAndCodesFromOneStartToTheNext)
{
    const test::TDatenordner ordner;
    std::vector<QStringList> zeilen;
    QString code;
    {
        // The first desk lives only in this block. It is destroyed before the second one opens the
        // same class book.
        TLehrerPult pult(1);
        EXPECT_EQ(pult.KlassenbuchMeldung(), QString());
        auto* seite = pult.Seite<TErgebnissePruefenSeite>();
        seite->FuegeEin(klasse::Text());
        const QTableView* v = seite->Ansicht();
        ASSERT_EQ(v->model()->rowCount(), 5);
        // Every cell is kept as text, so the later comparison covers verdicts and grades as well
        // as the raw results.
        for (int z = 0; z < 5; ++z) {
            QStringList zeile;
            for (int s = 0; s < TErgebnistabelle::Spaltenzahl; ++s)
                zeile << Zelle(v, z, s);
            zeilen.push_back(zeile);
        }
        auto* erstellen = pult.Seite<TPruefungErstellenSeite>();
        erstellen->ErstelleCode();
        code = erstellen->Codetext();
        ASSERT_FALSE(code.isEmpty());
    }

    // Another seed than before, so the code found again must come from the class book and not from
    // repeating the draws.
    TLehrerPult pult(2);
    EXPECT_EQ(pult.KlassenbuchMeldung(), QString());
    auto* seite = pult.Seite<TErgebnissePruefenSeite>();
    const QTableView* v = seite->Ansicht();
    ASSERT_EQ(v->model()->rowCount(), 5);
    for (int z = 0; z < 5; ++z)
        for (int s = 0; s < TErgebnistabelle::Spaltenzahl; ++s)
            EXPECT_EQ(Zelle(v, z, s), zeilen[static_cast<std::size_t>(z)][s]) << z << " " << s;
    QStringList codes;
    for (const TPruefungseintrag& p : pult.Klassenbuch().Pruefungen())
        codes << p.Code;
    // The exam of the pasted results comes first and the one made on the page second, each listed
    // once although several results share the first.
    EXPECT_EQ(codes, (QStringList{klasse::CodeText(), code}));

    // The same values as Anna's first result give the same text, which has to match a result
    // restored from the earlier session.
    seite->FuegeEin(klasse::AlsText(
        klasse::Examen(QStringLiteral("Anna Müller"), 7, QTime(9, 0, 12), 14, QStringLiteral("anna.m"))));
    ASSERT_EQ(v->model()->rowCount(), 6);
    EXPECT_EQ(Zelle(v, 5, TErgebnistabelle::Status), QStringLiteral("doppelt: derselbe Text wie Nr. 1"));
    // The class book keeps texts as they were added: the whole class paste is one, the single copy
    // the other.
    EXPECT_EQ(pult.Klassenbuch().Texte().size(), 2u);
}

// A class book the desk cannot use is named at the top and left as it is;
// the desk checks results all the same.
TEST(LehrerPult, SaysWhenItKeepsNothingAndLeavesTheFileAlone)
{
    const test::TDatenordner ordner;
    QTemporaryDir anderswo;
    const QString pfad = anderswo.filePath(QStringLiteral("klassenbuch.sqlite"));
    // Plain text in place of a database, so the desk cannot open it as a class book.
    const QByteArray inhalt("Notizen der Lehrkraft, kein Klassenbuch\n");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The third argument names the class book file and replaces the usual place in the data
    // folder.
    TLehrerPult pult(1, nullptr, pfad);
    pult.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pult));
    const QString meldung = pult.KlassenbuchMeldung();
    // The message names the file and says that the desk goes on without a class book.
    EXPECT_TRUE(meldung.contains(pfad)) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("ohne Klassenbuch"))) << meldung.toStdString();
    EXPECT_TRUE(Benannt<QLabel>(&pult, "Klassenbuch")->isVisible());
    auto* seite = pult.Seite<TErgebnissePruefenSeite>();
    seite->FuegeEin(klasse::Text());
    // Checking needs no storage, so the five rows appear as usual.
    EXPECT_EQ(seite->Ansicht()->model()->rowCount(), 5);
    // The classes page says why it makes no class, and offers nothing to make one.
    auto* klassen = pult.Seite<TKlassenSeite>();
    EXPECT_TRUE(klassen->Meldung().startsWith(pult.Klassenbuch().Meldung())) << klassen->Meldung().toStdString();
    EXPECT_FALSE(Benannt<QPushButton>(klassen, "Neue Klasse")->isEnabled());
    EXPECT_FALSE(Benannt<QLineEdit>(klassen, "Name")->isEnabled());
    // Calling the function directly has to be refused too, since the disabled button only stops
    // the mouse and keyboard.
    EXPECT_FALSE(klassen->LegeKlasseAn(QStringLiteral("7b")).isEmpty());
    EXPECT_EQ(Benannt<QListWidget>(klassen, "Klassen")->count(), 0);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes must be unchanged after the desk has tried to open the file and has checked
    // results.
    EXPECT_EQ(f.readAll(), inhalt);
}

int main(int argc, char** argv)
{
    // No test meets the teacher's own settings.
    const test::TDatenordner ordner;
    // The data folder above is set before the application and any desk exist, so nothing can read
    // settings earlier.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests further down in the source are registered before main runs and are included here.
    return RUN_ALL_TESTS();
}

// The question export needs a code, so its button stays off until one has been made.
TEST(LehrerPult, TheMoodleExportsWaitForWhatTheyExport)
{
    TLehrerPult pult(5);
    auto* pruefung = pult.Seite<TPruefungErstellenSeite>();
    auto* ergebnisse = pult.Seite<TErgebnissePruefenSeite>();
    ASSERT_NE(pruefung, nullptr);
    ASSERT_NE(ergebnisse, nullptr);
    auto* fragen = Benannt<QPushButton>(pruefung, "Moodle-XML speichern");
    ASSERT_NE(fragen, nullptr);
    EXPECT_FALSE(fragen->isEnabled());
    pruefung->ErstelleCode();
    EXPECT_TRUE(fragen->isEnabled());
    auto* noten = Benannt<QPushButton>(ergebnisse, "Noten für Moodle speichern");
    ASSERT_NE(noten, nullptr);
    // Only the caption is checked here, not whether the button is enabled.
    EXPECT_TRUE(noten->text().contains(QStringLiteral("Moodle")));
}

// The teacher's whole path: a class, its exam, the results pasted, one
// answer's points changed with a reason; closed and opened again, all of it
// is there.
TEST(LehrerPult, TheEvaluationPageGradesTheClassAndKeepsAChangedAnswer)
{
    const test::TDatenordner ordner;
    {
        TLehrerPult pult(1);
        // The class and its pupils are put straight into the class book; the page for classes has
        // a test of its own.
        TKlassenbuch& buch = pult.Klassenbuch();
        const auto klasse = buch.NeueKlasse(QStringLiteral("7b"));
        ASSERT_TRUE(klasse.Ok()) << klasse.Fehler.toStdString();
        ASSERT_TRUE(
            buch.ImportiereSchueler(klasse.Id, QStringLiteral("Anna Müller\nBen Schulz\nCem Demir")).Fehler.isEmpty());
        // This also enters the exam into the class book, which is why its code can be found in the
        // list of exams below.
        pult.Seite<TErgebnissePruefenSeite>()->FuegeEin(klasse::Text());
        auto* seite = pult.Seite<TAuswertungSeite>();
        ASSERT_NE(seite, nullptr);
        pult.ZeigeSeite(seite);
        QComboBox* pruefung = Benannt<QComboBox>(seite, "Prüfung");
        // The entry holds more than the bare code, so the search looks for the code anywhere in
        // it.
        const int i = pruefung->findText(klasse::CodeText(), Qt::MatchContains);
        ASSERT_GE(i, 0);
        pruefung->setCurrentIndex(i);
        QComboBox* klassen = Benannt<QComboBox>(seite, "Klasse");
        klassen->setCurrentIndex(klassen->findText(QStringLiteral("7b")));
        // Setting the index from code does not send activated, which Qt reserves for a choice by
        // the user, so the test sends it as if the teacher had picked the class.
        emit klassen->activated(klassen->currentIndex());
        // A reference and not a copy: the later checks read the evaluation again after the answer
        // was changed and after the refresh.
        const TPruefungsauswertung& a = seite->Auswertung();
        // The roster in order, then the practice text that came with them, apart.
        ASSERT_EQ(a.Zeilen().size(), 4u);
        // Anna handed in two attempts, Ben's text was changed and Cem has not handed in yet.
        // Emil's practice belongs to no pupil of the class and to no exam code, so it stands last.
        const TAbgabestand staende[] = {TAbgabestand::Zweimal, TAbgabestand::Ungueltig, TAbgabestand::Fehlt,
                                        TAbgabestand::FremderCode};
        for (std::size_t z = 0; z < 4; ++z)
            EXPECT_EQ(a.Zeilen()[z].Stand, staende[z]) << z;
        EXPECT_EQ(a.Zeilen()[0].Name, QStringLiteral("Anna Müller"));
        EXPECT_TRUE(Benannt<QLabel>(seite, "Notenspiegel")->text().startsWith(QStringLiteral("Notenspiegel: ")));
        // Anna's eighth answer was wrong; the teacher gives it half a point.
        ASSERT_EQ(seite->AendereAntwort(0, 8, 1, QStringLiteral("Rechenweg richtig")), QString());
        // The star marks a cell whose points the teacher has changed.
        EXPECT_TRUE(a.Zelle(0, 9).endsWith(u'*')) << a.Zelle(0, 9).toStdString();
        PruefeNamen(*seite);
        // Cem hands in too, each answer one of the typical mistakes: the
        // class's mistakes name him.
        TErgebnis cem = klasse::Examen(QStringLiteral("Cem Demir"), 0, QTime(9, 3), 12, QStringLiteral("cem.d"));
        // The problems depend on the name, so they have to be made for Cem before wrong answers to
        // them can be built.
        const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(klasse::Code(), "Cem Demir");
        // Each answer is replaced by the first typical wrong value for its problem, with the unit
        // added where one is asked for. A problem without such a value keeps the answer the helper
        // gave it.
        for (std::size_t k = 0; k < aufgaben.size(); ++k)
            if (const std::vector<TFehlerwert> w = Fehlerwerte(aufgaben[k]); !w.empty())
                cem.Pruefung->Antworten[k] =
                    Allgemein(w.front().Wert)
                    + (aufgaben[k].LoesungEinheit().empty() ? "" : " " + aufgaben[k].LoesungEinheit());
        // The count is worked out again with the real marking, so that the number stated in the
        // result agrees with the answers in it.
        cem.AufgabenRichtig = 0;
        for (std::size_t k = 0; k < aufgaben.size(); ++k)
            cem.AufgabenRichtig += aufgaben[k].Bewerte(cem.Pruefung->Antworten[k]).Bewertung == LsgRichtig;
        pult.Seite<TErgebnissePruefenSeite>()->FuegeEin(QString::fromStdString(ErgebnisText(cem)));
        // The page is refreshed by hand after the paste on the other page, so that the checks
        // below see Cem's result.
        seite->Aktualisiere();
        ASSERT_FALSE(a.Klassenfehler().empty());
        EXPECT_TRUE(a.Klassenfehler().front().Namen.contains(QStringLiteral("Cem Demir")));
        // The picture of the page for docs/.
        pult.resize(1100, 760);
        pult.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pult));
        pult.grab().save(QStringLiteral("lehrer-auswertung.png"));
    }
    // Built after the first desk is gone, so what follows can only come from the class book.
    TLehrerPult pult(2);
    auto* seite = pult.Seite<TAuswertungSeite>();
    seite->Aktualisiere();
    QComboBox* pruefung = Benannt<QComboBox>(seite, "Prüfung");
    pruefung->setCurrentIndex(pruefung->findText(klasse::CodeText(), Qt::MatchContains));
    const TAuswertungszeile& anna = seite->Auswertung().Zeilen()[0];
    ASSERT_EQ(anna.Antworten.size(), 8u);
    // Index 7 is the problem that was called 8 when it was changed.
    EXPECT_TRUE(anna.Antworten[7].Geaendert);
    EXPECT_EQ(anna.Antworten[7].Grund, QStringLiteral("Rechenweg richtig"));
    // Only the exam was chosen on this desk. The class comes back by itself, so the choice made
    // earlier was stored with the exam.
    EXPECT_EQ(Benannt<QComboBox>(seite, "Klasse")->currentText(), QStringLiteral("7b"));
}

namespace {

// Answers the modal dialog the page opens next as the teacher would, once
// it is on screen; a dialog that never comes fails the test instead of
// leaving it waiting.
template <typename TDialog> void Beantworte(std::function<void(TDialog*)> Antwort, int Versuche = 200)
{
    // The timer also fires inside the event loop of the modal dialog, which is why it must be
    // started before the click that opens it. At 10 ms a try, 200 repeats wait about two seconds.
    // The lambda is mutable so that the answer can be moved on to the next try.
    QTimer::singleShot(10, [Antwort = std::move(Antwort), Versuche]() mutable {
        // A modal window of another type counts as not there yet, so the helper keeps waiting for
        // the right one.
        if (auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
            Antwort(d);
            return;
        }
        if (Versuche == 0) {
            ADD_FAILURE() << "kein Dialog " << TDialog::staticMetaObject.className();
            return;
        }
        Beantworte<TDialog>(std::move(Antwort), Versuche - 1);
    });
}

// Schedules the answer to the next file dialog, for opening as well as saving. The path is
// captured by value because the callback runs after this function has returned.
void WaehleDatei(const QString& Pfad)
{
    Beantworte<QFileDialog>([Pfad](QFileDialog* d) {
        // Typed into the name field, as selectFile leaves a field that has the focus alone.
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(feld, nullptr);
        feld->setText(Pfad);
        static_cast<QDialog*>(d)->accept(); // QFileDialog hides its accept, which checks the name
    });
}

// Reads the name column from top to bottom, so a comparison also checks the order.
QStringList Namen(const QTableWidget* Tabelle)
{
    QStringList namen;
    for (int z = 0; z < Tabelle->rowCount(); ++z)
        namen << Tabelle->item(z, 1)->text();
    return namen;
}

} // namespace

// A class made, pupils typed, a list pasted with lines it refuses, a CSV
// file imported: everything is in the class book at once, and the desk built
// again shows the class with its pupils in their order.
TEST(LehrerPult, TheClassesPageKeepsAClassAndItsPupilsInTheClassBook)
{
    const test::TDatenordner ordner;
    // This is the order in which the names are added: two typed, two pasted, two from the file.
    // They are not sorted.
    const QStringList erwartet{QStringLiteral("Ben Schulz"), QStringLiteral("Anna Schmidt"),
                               QStringLiteral("Cem Yılmaz"), QStringLiteral("Dana Weiß"),
                               QStringLiteral("Emre Kaya"),  QStringLiteral("Frida Lange")};
    {
        TLehrerPult pult(1);
        pult.show();
        QApplication::setActiveWindow(&pult);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pult));
        auto* seite = pult.Seite<TKlassenSeite>();
        ASSERT_NE(seite, nullptr);
        pult.ZeigeSeite(seite);
        EXPECT_EQ(pult.Seiten()->tabText(pult.Seiten()->currentIndex()), QStringLiteral("Klassen"));
        PruefeNamen(pult);
        auto* name = Benannt<QLineEdit>(seite, "Name");
        EXPECT_FALSE(name->isEnabled()); // no class to add to yet

        // The spaces around the name are there on purpose; the class is stored as "7b".
        Beantworte<QInputDialog>([](QInputDialog* d) {
            d->setTextValue(QStringLiteral(" 7b "));
            d->accept();
        });
        Benannt<QPushButton>(seite, "Neue Klasse")->click();
        auto* klassen = Benannt<QListWidget>(seite, "Klassen");
        ASSERT_EQ(klassen->count(), 1);
        EXPECT_EQ(klassen->currentItem()->text(), QStringLiteral("7b (0 Namen)"));
        // Class names are compared without regard to case, so 7B counts as the existing 7b and the
        // list stays at one entry.
        EXPECT_EQ(seite->LegeKlasseAn(QStringLiteral("7B")), QStringLiteral("Die Klasse „7B“ gibt es schon."));
        EXPECT_EQ(seite->Meldung(), QStringLiteral("Die Klasse „7B“ gibt es schon."));
        EXPECT_EQ(klassen->count(), 1);

        // Typed: Enter in the field or the button; a refused name stays in the field.
        ASSERT_TRUE(name->isEnabled());
        name->setFocus();
        // Typed with two spaces, while the expected list has one, so the name is tidied before it
        // is stored.
        QTest::keyClicks(name, QStringLiteral("Ben  Schulz"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(name->text().isEmpty());
        QTest::keyClicks(name, QStringLiteral("Anna Schmidt"));
        Benannt<QPushButton>(seite, "Hinzufügen")->click();
        // Differs from a stored name only in case and is refused. The text stays in the field for
        // correction.
        QTest::keyClicks(name, QStringLiteral("ben schulz"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(name->text(), QStringLiteral("ben schulz"));
        EXPECT_TRUE(seite->Meldung().contains(QStringLiteral("steht schon in der Klasse")))
            << seite->Meldung().toStdString();

        // Pasted with Ctrl+V on the page: what can be added is, each refused line named.
        auto* tabelle = Benannt<QTableWidget>(seite, "Schülerinnen und Schüler");
        // The second line turns into "Dana Weiß", as surname and first name are swapped. The third
        // has one part too many, the fourth repeats a name, and the empty line is passed over
        // without a message.
        QGuiApplication::clipboard()->setText(QStringLiteral("Cem Yılmaz\nWeiß;Dana\nMeier;Max;7b\nBEN SCHULZ\n\n"));
        QApplication::setActiveWindow(&pult); // the shortcut waits for the desk, which the dialog had left
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pult));
        tabelle->setFocus();
        QTest::keyClick(tabelle, Qt::Key_V, Qt::ControlModifier);
        const QString meldung = seite->Meldung();
        // The two good names are added although other lines fail, so a paste is not all or
        // nothing. Refused lines carry their number in the pasted text.
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("2 Namen hinzugefügt. Diese Zeilen wurden nicht übernommen:\n"
                                                      "Zeile 3: ")))
            << meldung.toStdString();
        EXPECT_TRUE(meldung.endsWith(QStringLiteral("\nZeile 4: „BEN SCHULZ“ steht schon in der Klasse.")))
            << meldung.toStdString();

        // A school office's CSV through the file dialog, its header choosing the columns.
        QTemporaryDir dateien;
        const QString csv = dateien.filePath(QStringLiteral("7b.csv"));
        {
            QFile f(csv);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Three columns were refused in the paste above; here the header says which of them
            // hold the names, so the class column is left out.
            f.write("Klasse;Nachname;Vorname\r\n7b;Kaya;Emre\r\n7b;Lange;Frida\r\n");
        }
        // The answer has to be scheduled first, since the click returns only after the dialog has
        // closed.
        WaehleDatei(csv);
        Benannt<QPushButton>(seite, "Aus Datei importieren")->click();
        EXPECT_EQ(seite->Meldung(), QStringLiteral("2 Namen hinzugefügt."));
        EXPECT_EQ(Namen(tabelle), erwartet);
        EXPECT_EQ(klassen->currentItem()->text(), QStringLiteral("7b (6 Namen)"));
        // The page for making exams offers the new class without being rebuilt.
        EXPECT_EQ(Benannt<QComboBox>(pult.Seite<TPruefungErstellenSeite>(), "Klasse für die Zettel")->currentText(),
                  QStringLiteral("7b"));
        // The README's picture, at the desk's own size rather than the offscreen screen's.
        name->clear();
        pult.resize(1180, 760);
        pult.grab().save(QStringLiteral("lehrer-klassen.png"));
    }

    TLehrerPult pult(2);
    auto* seite = pult.Seite<TKlassenSeite>();
    // The class is selected again at the start, so its pupils are in the table without a click.
    EXPECT_EQ(Benannt<QListWidget>(seite, "Klassen")->currentItem()->text(), QStringLiteral("7b (6 Namen)"));
    EXPECT_EQ(Namen(Benannt<QTableWidget>(seite, "Schülerinnen und Schüler")), erwartet);
    const std::vector<TKlasse> buch = pult.Klassenbuch().Klassen();
    ASSERT_EQ(buch.size(), 1u);
    EXPECT_EQ(buch[0].Schueler.size(), 6u);
}

// Each problem stands typeset as the pupil saw it, beside the answer and the
// right one; its cell still reads out as words.
TEST(LehrerPult, TheAnswersDialogShowsEachProblemTypesetAndReadsItOut)
{
    // The results are checked without a desk or class book, which gives the dialog the same kind
    // of input as the page does.
    const std::vector<TGeprueftesErgebnis> ergebnisse =
        PruefeErgebnisTexte(klasse::Text().toStdString(), ZurueckgestellteUhren);
    ASSERT_FALSE(ergebnisse.empty());
    const std::vector<TAntwortzeile> zeilen = Antwortzeilen(ergebnisse.front());
    ASSERT_EQ(zeilen.size(), 8u);
    TLehrerPult pult(1);
    TAntwortenDialog dialog(ergebnisse.front(), QStringLiteral("eingefügt: Prüfsumme"), &pult);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QTableWidget* tabelle = dialog.Tabelle();
    ASSERT_EQ(tabelle->rowCount(), 8);
    // The table interface gives each cell as a screen reader meets it, apart from what is painted.
    QAccessibleTableInterface* zugang = QAccessible::queryAccessibleInterface(dialog.Tabelle())->tableInterface();
    ASSERT_NE(zugang, nullptr);
    for (int z = 0; z < 8; ++z) {
        SCOPED_TRACE(z);
        const TAntwortzeile& zeile = zeilen[static_cast<std::size_t>(z)];
        // The typeset problem is a picture stored as the cell's decoration.
        const QPixmap bild = tabelle->item(z, 1)->data(Qt::DecorationRole).value<QPixmap>();
        ASSERT_FALSE(bild.isNull());
        // Sizes are compared in device independent pixels, as the picture may hold more real
        // pixels on a scaled screen. It has to fit the column and the row without being cut off.
        EXPECT_LE(bild.deviceIndependentSize().width(), tabelle->columnWidth(1));
        EXPECT_GE(tabelle->rowHeight(z), bild.deviceIndependentSize().height());
        const QImage pixel = bild.toImage();
        // Counts bright pixels: a picture that is present but blank would pass the size checks and
        // fail here.
        int tinte = 0; // the formula's light strokes on the grey
        for (int y = 0; y < pixel.height(); ++y)
            for (int x = 0; x < pixel.width(); ++x)
                tinte += qGray(pixel.pixel(x, y)) > 160;
        EXPECT_GT(tinte, 100);
        EXPECT_TRUE(zeile.Aufgabe.contains(QStringLiteral("Prozent"))) << zeile.Aufgabe.toStdString();
        // The problem's cell shows a picture, so its accessible name has to supply the words; the
        // answer and the solution are read from their own cells.
        EXPECT_EQ(zugang->cellAt(z, 1)->text(QAccessible::Name), zeile.Aufgabe);
        EXPECT_EQ(zugang->cellAt(z, 2)->text(QAccessible::Name), zeile.Eingabe);
        EXPECT_EQ(zugang->cellAt(z, 3)->text(QAccessible::Name), zeile.Loesung);
    }
    dialog.grab().save(QStringLiteral("lehrer-antworten-gesetzt.png"));
}

// "Zettel für die Klasse" gives every pupil of the chosen class a strip;
// while the book has no class, the names come from a list file.
TEST(LehrerPult, TheStripsButtonWritesAStripForEachPupilOfTheClass)
{
    const test::TDatenordner ordner;
    QTemporaryDir dateien;
    TLehrerPult pult(3);
    pult.show();
    auto* pruefung = pult.Seite<TPruefungErstellenSeite>();
    auto* knopf = Benannt<QPushButton>(pruefung, "Zettel für die Klasse");
    auto* wahl = Benannt<QComboBox>(pruefung, "Klasse für die Zettel");
    // Without a code there is nothing to print, and without a class nothing to choose.
    EXPECT_FALSE(knopf->isEnabled());
    EXPECT_FALSE(wahl->isEnabled());
    pruefung->ErstelleCode();
    ASSERT_TRUE(knopf->isEnabled());
    PruefeNamen(pult);

    const QString liste = dateien.filePath(QStringLiteral("namen.txt"));
    {
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ida Brandt\nJonas Vogel\n");
    }
    const QString ohneKlasse = dateien.filePath(QStringLiteral("liste.pdf"));
    // Two answers are scheduled in the order the dialogs come: first the list to read, then the
    // PDF to write. Each waits for its own dialog, and the click below returns after both.
    WaehleDatei(liste);
    WaehleDatei(ohneKlasse);
    knopf->click();
    const QString listentext = test::PdfText(ohneKlasse, 1, 1);
    EXPECT_TRUE(listentext.contains(QStringLiteral("Ida Brandt"))) << listentext.toStdString();
    EXPECT_TRUE(listentext.contains(QStringLiteral("Jonas Vogel"))) << listentext.toStdString();
    // With a list file given as the second argument no dialog is needed, so the message for a
    // missing file can be checked directly.
    EXPECT_EQ(pruefung->SpeichereKlassenzettelNach(dateien.filePath(QStringLiteral("x.pdf")),
                                                   dateien.filePath(QStringLiteral("fehlt.txt"))),
              QStringLiteral("fehlt.txt: Die Datei kann nicht gelesen werden."));

    auto* klassen = pult.Seite<TKlassenSeite>();
    ASSERT_EQ(klassen->LegeKlasseAn(QStringLiteral("7b")), QString());
    ASSERT_EQ(klassen->LegeKlasseAn(QStringLiteral("8a")), QString());
    // No list file is given here, so the chosen class counts. That is still 7b, the first one
    // made, and without names the strips are refused.
    EXPECT_EQ(pruefung->SpeichereKlassenzettelNach(dateien.filePath(QStringLiteral("leer.pdf"))),
              QStringLiteral("Die Klasse 7b hat noch keine Namen; sie kommen auf der Seite „Klassen“ dazu."));
    // Names without the pairs the face joins into one glyph ("tt", "ft"), which pdftotext drops.
    const QStringList namen{QStringLiteral("Anna Müller"), QStringLiteral("Ben Schulz"),  QStringLiteral("Cem Yılmaz"),
                            QStringLiteral("Dana Weiß"),   QStringLiteral("Emre Kaya"),   QStringLiteral("Frida Lange"),
                            QStringLiteral("Gül Aydın"),   QStringLiteral("Hannes Berg"), QStringLiteral("Ida Brandt")};
    // The names go to 8a, the class made last and so the current one on that page.
    ASSERT_EQ(klassen->FuegeNamenEin(namen.join(u'\n')), QString());
    EXPECT_TRUE(wahl->isEnabled());
    EXPECT_EQ(wahl->count(), 2);
    // The exam page keeps its own choice of class, so it has to be moved from 7b to 8a.
    wahl->setCurrentIndex(wahl->findText(QStringLiteral("8a")));
    const QString datei = dateien.filePath(QStringLiteral("8a.pdf"));
    // Only one dialog this time, the one for saving, as the class supplies the names.
    WaehleDatei(datei);
    knopf->click();
    // Nine names fill the first page with eight strips and put one on the second.
    ASSERT_EQ(test::PdfSeiten(datei), 2); // eight strips a page
    const QString text = test::PdfText(datei, 1, 2);
    for (const QString& name : namen)
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    EXPECT_TRUE(text.contains(pruefung->Codetext())) << text.toStdString();
}
