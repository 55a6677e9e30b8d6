/*
 * Builds the main window's controls in fixed pixel coordinates. ErzeugeSteuerelemente calls the
 * builders in turn; ErzeugeKopf has to come first, since it makes the page stack and the two pages
 * the later builders use as parents. Helpers in the unnamed namespace give each kind of control
 * its pictures, size and click behaviour. Several pictures share one spot and start hidden, so
 * that other methods can swap them with show and hide. Layoutschritte needs the finished controls:
 * it lines up the shared spots, fixes the window's width and centres it.
 */
#include "Unit1.h"

#include "Bilder.h"
#include "FaceRegistry.h"
#include "OptionsKnopf.h"
#include "PassOverImage.h"
#include "Pruefungsdialog.h"
#include "TexScrollBox.h"
#include "UToggleImage.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>

namespace quotaro {

namespace {

const QColor Hintergrund(105, 105, 105);

// The ratio is 1.0 as long as there is no application object.
qreal Pixeldichte() { return qApp ? qApp->devicePixelRatio() : 1.0; }

// The window's texts in their Windows faces, sized in pixels.
QFont Schrift(const char* Name, int Pixel)
{
    QFont f = TFaceRegistry::instance().font(Name, false, false, 12, true);
    // Replaces the size 12 asked for above, so the text height is in pixels and does not follow
    // the screen's DPI.
    f.setPixelSize(Pixel);
    return f;
}

// The size comes from the picture, so callers give only the top left corner.
QRect Ort(int x, int y, TBild b) { return {QPoint(x, y), BildGroesse(b)}; }

QWidget* Flaeche(QWidget* parent, QRect r, QColor Farbe)
{
    auto* w = new QWidget(parent);
    w->setGeometry(r);
    // A child widget does not fill its background by default; without this the colour set below
    // would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Farbe);
    w->setPalette(pal);
    return w;
}

TImage* Bildfeld(QWidget* parent, TBild b, QPoint p, TAnsicht a = TAnsicht::Plain)
{
    auto* i = new TImage(parent);
    i->setGeometry(Ort(p.x(), p.y(), b));
    i->SetPicture(GemaltesBild(b, a));
    return i;
}

TPassOverImage* Knopf(QWidget* parent, TBild b, QPoint p, const QString& Hinweis, bool Hand)
{
    auto* k = new TPassOverImage(parent);
    k->setGeometry(Ort(p.x(), p.y(), b));
    k->SetPictureOut(GemaltesBild(b, TAnsicht::Out));
    k->SetPictureIn(GemaltesBild(b, TAnsicht::In));
    // The resting picture is put up by hand, as the pointer has neither entered nor left yet.
    k->SetPicture(k->PictureOut());
    if (!Hinweis.isEmpty())
        TForm1::SchalteHinweis(k, Hinweis, true);
    if (Hand)
        k->setCursor(Qt::PointingHandCursor);
    return k;
}

// Every toggle picture: hover display on, left click toggles, un-hover after
// click, any number of the group on.
TToggleImage* Schalter(QWidget* parent, TBild b, QPoint p)
{
    auto* t = new TToggleImage(parent);
    t->setGeometry(Ort(p.x(), p.y(), b));
    t->DoHoverOnMouseOver = true;
    t->DoOnLeftClick = oiToggle;
    t->DoUnhoverAfterClick = true;
    t->SetGroupType(gtMultipleChoice);
    // The index carries the state: 1 is off and 201 is on, and 100 more is the same state under
    // the pointer. SetzeSchriftgroesse replaces 201 and 301 of the large print toggle, so the
    // numbers must agree in both places.
    t->SetPictureByIndex(1, GemaltesBild(b, TAnsicht::Off));
    t->SetPictureByIndex(101, GemaltesBild(b, TAnsicht::OffOver));
    t->SetPictureByIndex(201, GemaltesBild(b, TAnsicht::On));
    t->SetPictureByIndex(301, GemaltesBild(b, TAnsicht::OnOver));
    t->ShowPicture();
    return t;
}

TTexScrollBox* Formelfeld(QWidget* parent, QRect r, int Punkte)
{
    auto* s = new TTexScrollBox(parent);
    s->setGeometry(r);
    s->FontPointSize = Punkte;
    s->FontColor = Qt::white;
    s->Color = Hintergrund;
    return s;
}

} // namespace

void TForm1::ErzeugeSteuerelemente()
{
    setWindowTitle(QStringLiteral("Quotaro"));
    setWindowIcon(QIcon(QPixmap::fromImage(Bild(TBild::Logo, TAnsicht::Plain, Pixeldichte()))));
    // A first size only: Layoutschritte takes the width anew from the right frame strip.
    setFixedSize(ClientWidth, ClientHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Hintergrund);
    setPalette(pal);
    setAutoFillBackground(true);
    // Child widgets without a font of their own inherit this one.
    setFont(Schrift("MS Sans Serif", 14));
    // ErzeugeKopf makes PageControl1, TabOptions, TabExercise and ToggleImageZeit, which the calls
    // below it use. The frame strips have to follow them all, since a later sibling lies on top of
    // an earlier one.
    ErzeugeKopf();
    ErzeugeOptionsseite();
    ErzeugeAufgabenseite();
    ErzeugeFortschrittsseite();
    ErzeugePruefungMitCode();
    ErzeugeZeitlimitMenue();
    // The frame strips lie over everything along the edges.
    RahmenOben = Flaeche(this, {0, 0, 975, 12}, Hintergrund);
    RahmenRechts = Flaeche(this, {964, 0, 12, 715}, Hintergrund);
    RahmenLinks = Flaeche(this, {0, 0, 12, 715}, Hintergrund);
    RahmenUnten = Flaeche(this, {0, 704, 975, 12}, Hintergrund);
    VerbindeEreignisse();
}

void TForm1::ErzeugeKopf()
{
    ImageUeberschriftStreifen = Bildfeld(this, TBild::UeberschriftStreifen, {39, 39});
    LabelUeberschrift = new QLabel(QStringLiteral("Quotaro"), this);
    LabelUeberschrift->setGeometry(130, 44, 225, 44);
    LabelUeberschrift->setFont(Schrift("Calibri", 36));
    Textfarbe(LabelUeberschrift, Qt::white);

    // Both start pictures lie on the same spot. The hover one is created later and so covers the
    // other as soon as it is shown.
    ImageStart = Bildfeld(this, TBild::Start, {448, 26}, TAnsicht::Out);
    ImageStart->setCursor(Qt::ArrowCursor);
    ImageStartHover = Bildfeld(this, TBild::Start, {448, 26}, TAnsicht::In);
    ImageStartHover->setCursor(Qt::PointingHandCursor);
    SchalteHinweis(ImageStartHover, QStringLiteral("Übung starten\r(Strg+Enter)"), true);
    ImageStartHover->hide();

    ImageLogo = new TPassOverImage(this);
    ImageLogo->setGeometry(Ort(39, 39, TBild::Logo));
    ImageLogo->SetPicture(GemaltesBild(TBild::Logo, TAnsicht::Plain));
    // Lies on the logo's spot; ZeigePruefungsmodus asks the run which of the two is visible.
    ImageBack = Knopf(this, TBild::Back, {39, 39}, QStringLiteral("Einstellungen\r(Esc)"), true);
    ImageShare = Knopf(this, TBild::Share, {754, 39}, QStringLiteral("Prüfungsergebnis teilen\r(Strg+P)"), false);
    ImageShare->hide();

    ToggleImageZeit = Schalter(this, TBild::Zeit, {819, 39});
    // The toggle itself ignores the right button, because ErzeugeZeitlimitMenue hangs the time
    // limit menu on its context popup.
    ToggleImageZeit->DoOnRightClick = oiIgnore;

    ImageExit = Knopf(this, TBild::Exit, {884, 39}, QStringLiteral("Programm beenden"), true);
    // Stands in for ImageExit on the same spot while closing is not allowed. It is disabled, since
    // it only carries a hint.
    ImageExam = Bildfeld(this, TBild::Exam, {884, 39});
    ImageExam->setEnabled(false);
    ImageExam->hide();

    PageControl1 = new QStackedWidget(this);
    PageControl1->setGeometry(29, 97, 932, 604);
    PageControl1->setFrameShape(QFrame::NoFrame);
    // Made without a parent: addWidget hands the pages to the stack, which owns them from then on.
    // The first page added becomes the current one.
    TabOptions = new QWidget;
    TabExercise = new QWidget;
    PageControl1->addWidget(TabOptions);
    PageControl1->addWidget(TabExercise);
}

void TForm1::ErzeugeOptionsseite()
{
    // The options stand in two columns at x 50 and 489, with rows 130 pixels apart: 96, 226, 356
    // and 486.
    ToggleW = Schalter(TabOptions, TBild::ToggleW, {50, 96});
    // Finding a percentage value is the kind chosen at start.
    ToggleW->SetOn(true);
    ToggleG = Schalter(TabOptions, TBild::ToggleG, {50, 226});
    ToggleP = Schalter(TabOptions, TBild::ToggleP, {50, 356});
    ToggleDown = Schalter(TabOptions, TBild::ToggleDown, {489, 96});
    ToggleUp = Schalter(TabOptions, TBild::ToggleUp, {489, 226});
    ToggleUm = Schalter(TabOptions, TBild::ToggleUm, {489, 356});
    // The group index limits what a right click reaches. On ToggleG it leaves that one on and
    // turns ToggleW and ToggleP off, while ToggleDown and ToggleUp keep their state.
    for (TToggleImage* t : {ToggleW, ToggleG, ToggleP})
        t->SetGroupIndex(1);
    for (TToggleImage* t : {ToggleDown, ToggleUp})
        t->SetGroupIndex(2);
    ToggleUm->SetGroupIndex(3);
    for (TToggleImage* t : {ToggleW, ToggleG, ToggleP, ToggleDown, ToggleUp})
        t->DoOnRightClick = oiOnAndSwitchOffRestGroup;
    // It is alone in its group, so there are no others to switch off.
    ToggleUm->DoOnRightClick = oiOn;

    // Large print steps on from 100 % to 125 % and 150 % and back with every click.
    ToggleGrosseSchrift = Schalter(TabOptions, TBild::Schrift125, {489, 486});
    ToggleGrosseSchrift->SetGroupIndex(4);
    // Three steps do not fit a toggle's two states, so the toggle must not flip by itself: going
    // from 125 to 150 it would switch off. ToggleGrosseSchriftClick picks the step and
    // SetzeSchriftgroesse sets picture and state.
    ToggleGrosseSchrift->DoOnLeftClick = oiIgnore;
    ToggleGrosseSchrift->DoOnRightClick = oiIgnore;
    ToggleGrosseSchrift->setCursor(Qt::PointingHandCursor);

    LabelAbout = new QLabel(TabOptions);
    // Below large print, at the page's foot.
    LabelAbout->setGeometry(716, 575, 192, 14);
    LabelAbout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelAbout->setFont(Schrift("Calibri", 12));
    Textfarbe(LabelAbout, QColor(192, 192, 192));
}

void TForm1::ErzeugeAufgabenseite()
{
    // The places on this page are those of normal print. RichteZugangEin stores them, and
    // SetzeSchriftgroesse works out the larger ones with its own copies of the heights 66 and 36,
    // the point sizes 16 and 12 and the answer line's pixel size 21. A change to one of these
    // numbers has to be made there too.
    ScrollBoxAufgabenstellung = Formelfeld(TabExercise, {13, 0, 920, 66}, 16);

    Edit1 = new QLineEdit(TabExercise);
    Edit1->setGeometry(13, 86, 179, 34);
    Edit1->setFont(Schrift("Callibri", 21));
    // The judged answer stays on the locked line; it must stay legible
    // (at least 4.5:1), not the style's pale grey.
    QPalette editPal = Edit1->palette();
    editPal.setColor(QPalette::Disabled, QPalette::Base, QColor(239, 239, 239));
    editPal.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    Edit1->setPalette(editPal);
    Edit1->setEnabled(false);
    Edit1->hide();

    // The three verdicts share one spot, so only one of them may be shown at a time.
    ImageSmileyPositiv = Bildfeld(TabExercise, TBild::SmileyPositiv, {208, 77});
    ImageSmileyNegativ = Bildfeld(TabExercise, TBild::SmileyNegativ, {208, 77});
    ImageZeitAbgelaufen = Bildfeld(TabExercise, TBild::ZeitAbgelaufen, {208, 77});
    ImageZeitAbgelaufen->setHint(QStringLiteral("Zeit abgelaufen"));
    for (TImage* i : {ImageSmileyPositiv, ImageSmileyNegativ, ImageZeitAbgelaufen})
        i->hide();

    ToggleTipp = Schalter(TabExercise, TBild::Tipp, {305, 65});
    ToggleTipp->DoOnRightClick = oiIgnore;
    ToggleTipp->setCursor(Qt::PointingHandCursor);
    ToggleTipp->setHint(QStringLiteral("Tipp"));
    ToggleTipp->hide();

    // These two share a spot as well, and the exam's result label starts at the same corner.
    ImageNext = Knopf(TabExercise, TBild::Next, {361, 78}, QStringLiteral("Nächste Aufgabe\r(Enter)"), true);
    ImageCheck = Knopf(TabExercise, TBild::Check, {361, 78}, QStringLiteral("Kontrolle\r(Enter)"), true);
    ImageNext->hide();
    ImageCheck->hide();

    PanelInputHelper = new QWidget(TabExercise);
    // The buttons' places count from the panel's corner, 65 pixels apart. Showing or hiding the
    // panel does the same for all six.
    PanelInputHelper->setGeometry(517, 74, 403, 58);
    ImageInsert2 = Knopf(PanelInputHelper, TBild::Insert2, {13, 3}, QStringLiteral("AltGr + 2"), false);
    ImageInsert3 = Knopf(PanelInputHelper, TBild::Insert3, {78, 3}, QStringLiteral("AltGr + 3"), false);
    ImageInsertEuro = Knopf(PanelInputHelper, TBild::InsertEuro, {143, 3}, QStringLiteral("AltGr + E"), false);
    ImageInsertPeriod3 = Knopf(PanelInputHelper, TBild::InsertPeriod3, {208, 3}, QStringLiteral("Strg + 3"), false);
    ImageInsertPeriod6 = Knopf(PanelInputHelper, TBild::InsertPeriod6, {273, 3}, QStringLiteral("Strg + 6"), false);
    ImageTrash = Knopf(PanelInputHelper, TBild::Trash, {338, 3}, QStringLiteral("Alt + Rücktaste"), false);
    PanelInputHelper->hide();

    ScrollBoxLoesungsweg = Formelfeld(TabExercise, {13, 147, 892, 350}, 16);
    ZeitbalkenHinten = Flaeche(TabExercise, {13, 521, 895, 2}, QColor(137, 137, 137));
    // Starts with no width and lies on the bar behind it because it is created later.
    // AktualisiereZeitbalken sets its width as a share of ZeitbalkenHinten's 895 pixels.
    ZeitbalkenVorn = Flaeche(TabExercise, {13, 521, 0, 2}, QColor(192, 192, 192));
    ScrollBoxStatistikLinks = Formelfeld(TabExercise, {13, 537, 897, 36}, 12);
    ScrollBoxStatistikLinks->NoScrolling = true;
    ScrollBoxStatistikLinks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxStatistikLinks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TForm1::ErzeugePruefungMitCode()
{
    // Above the right column, where the page's top is free.
    KnopfPruefung = new TOptionsKnopf(
        QStringLiteral("Prüfung mit Code"), QStringLiteral("Code der Lehrkraft und Name eingeben"),
        [](QPainter& p, const QColor& Farbe) {
            // A key: its bow, the shank and two bits.
            p.setPen(QPen(Farbe, 5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // The y of 32.5 is half the button's height of 65, which puts the key in the middle;
            // another height needs other numbers here.
            p.drawEllipse(QPointF(21, 32.5), 8, 8);
            p.drawLine(QPointF(29, 32.5), QPointF(52, 32.5));
            p.drawLine(QPointF(44, 32.5), QPointF(44, 41));
            p.drawLine(QPointF(51, 32.5), QPointF(51, 39));
        },
        TabOptions);
    KnopfPruefung->setGeometry(489, 13, 377, 65);
    KnopfPruefung->setToolTip(QStringLiteral("Eine Prüfung mit dem Code deiner Lehrkraft beginnen"));
    // The window is the parent and deletes the dialog with itself, so one dialog serves for every
    // opening.
    DialogPruefung = new TPruefungsdialog(this);

    LabelPruefungsergebnis = new QLabel(TabExercise);
    LabelPruefungsergebnis->setGeometry(361, 78, 544, 52);
    LabelPruefungsergebnis->setFont(Schrift("Calibri", 28));
    Textfarbe(LabelPruefungsergebnis, Qt::white);
    LabelPruefungsergebnis->hide();
}

// Reads positions, so all controls and frame strips must exist. ImageNext, ImageSmileyPositiv and
// ImageExit take their partners along when they are moved in their builder; ImageStart and
// ImageLogo pass on only their x, so a new y has to be given to the partner as well.
void TForm1::Layoutschritte()
{
    // The stacked pages have no tab strip and no frame of their own.
    PageControl1->setCurrentWidget(TabOptions);
    // One pixel of the right strip hangs over the edge: 964 + 12 - 1 gives 975, the width of the
    // top and bottom strips.
    setFixedSize(RahmenRechts->x() + RahmenRechts->width() - 1, ClientHeight);
    ImageCheck->move(ImageNext->pos());
    ImageSmileyNegativ->move(ImageSmileyPositiv->pos());
    ImageZeitAbgelaufen->move(ImageSmileyPositiv->pos());
    ImageStartHover->move(ImageStart->x(), ImageStartHover->y());
    ImageBack->move(ImageLogo->x(), ImageBack->y());
    ImageExam->move(ImageExit->pos());
    ImageStartHover->raise();
    // Comes after the width is fixed, as centring reads the window's size.
    Zentrieren();
}

void TForm1::Zentrieren()
{
    // Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out the task bar. If it starts at x 0 and is 1920 wide, its
        // centre is 959; less 975 / 2 = 487 this puts the window at x 472.
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

} // namespace quotaro
