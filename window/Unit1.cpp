/*
 * Runs the main window: it turns clicks and the countdown into calls on the run in FLauf and then
 * draws what the run reports. The path goes from the options through StarteUebung and ZeigeAufgabe
 * to Auswerten and ZeigeUrteil, then through NaechsteAufgabeAnfordern to the next problem or back
 * to the options. The run holds the state and decides what is visible, so it has to be changed
 * before the matching Zeige method is called. Settings are read once at the start, collected by a
 * short timer when they change, and written at the latest when the window is destroyed.
 */
#include "Unit1.h"

#include "Aussehen.h"
#include "Bewertung.h"
#include "Clock.h"
#include "Countdown.h"
#include "MessageBox.h"
#include "PassOverImage.h"
#include "Random.h"
#include "TexScrollBox.h"
#include "UToggleImage.h"
#include "Verlauf.h"
#include "Zugaenglichkeit.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace quotaro {

namespace {

// Both the check for a blank answer and the judging use this trimmed text, so they agree on what
// counts as empty.
std::string Eingabetext(const QLineEdit* Edit) { return EingabeOhneRand(Edit->text().toStdString()); }

} // namespace

TForm1::TForm1(TFormelAnsichtFabrik Ansichten, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Before the first control: a screen reader keeps the interface it got first.
    InstalliereZugaenglichkeit();
    // The controls have to exist before FormCreate, which fills labels, hands the scroll boxes to
    // the factory and sets the toggles.
    SetzeDunklesAussehen();
    ErzeugeSteuerelemente();
    FormCreate(std::move(Ansichten));
}

TForm1::~TForm1() { FormDestroy(); }

// Sets up the parts in order of need: the run before the countdown that asks it for its seconds,
// the views and the save timer before the settings are applied, and the options page last, when
// the toggles have their values.
void TForm1::FormCreate(TFormelAnsichtFabrik Ansichten)
{
    LabelAbout->setText(QStringLiteral("Quotaro-Team  ·  Version ") + TUebungslauf::Version());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    rnd::seedFromClock();
    FLauf = std::make_unique<TUebungslauf>(ScrollBoxLoesungsweg->FontPointSize);
    // The run counts in seconds and the countdown in milliseconds, so 30 seconds become 30000. The
    // first callback redraws the time bar, the second judges the answer as it stands.
    Countdown = new TCountdown(
        this, FLauf->SekundenProAufgabe() * 1000.0, 50, [this] { AktualisiereZeitbalken(); }, [this] { Auswerten(); });
    // Serves as a short lock after a wrong answer: ZeigeUrteil starts it, and
    // NaechsteAufgabeAnfordern ignores requests while it runs.
    NeueAufgabeCountdown = new TCountdown(this, 400, 400);
    TexAufgabenstellung = Ansichten(ScrollBoxAufgabenstellung, TFormelRolle::Aufgabenstellung);
    TexLoesungsweg = Ansichten(ScrollBoxLoesungsweg, TFormelRolle::Loesungsweg);
    TexStatistikLinks = Ansichten(ScrollBoxStatistikLinks, TFormelRolle::StatistikLinks);
    Layoutschritte();
    ZeigeRahmen(false);
    ScrollBoxAufgabenstellung->hide();
    ScrollBoxLoesungsweg->hide();
    SetzePruefungsHinweis();
    RichteZugangEin();
    FEinstellungenBald = new QTimer(this);
    // Starting a running timer begins its interval again, so a series of changes, such as dragging
    // the window, leads to one save 500 ms after the last of them.
    FEinstellungenBald->setSingleShot(true);
    FEinstellungenBald->setInterval(500);
    connect(FEinstellungenBald, &QTimer::timeout, this, [this] { SpeichereEinstellungen(); });
    WendeEinstellungenAn(LiesEinstellungen());
    ZeigeOptionen();
}

// Brings the run, the countdown, the toggles and the window into line with the settings read.
// FEinstellungen and FEigeneEinstellungen keep the values as read, against which
// SpeichereEinstellungen later looks for changes.
void TForm1::WendeEinstellungenAn(const TGeleseneEinstellungen& Gelesen)
{
    const TEinstellungen& e = Gelesen.Werte;
    FEinstellungen = e;
    FEigeneEinstellungen = Gelesen.Eigene;
    FLauf->SetzeSekundenProAufgabe(e.Sekunden);
    // The span is read back from the run rather than taken from the settings, so the run and the
    // countdown work with the same figure.
    Countdown->SetTimeSpan(FLauf->SekundenProAufgabe() * 1000.0);
    FLauf->SchalteZeitlimit(e.Zeitlimit);
    ToggleImageZeit->SetOn(e.Zeitlimit);
    ToggleImageZeit->setHint(ZeitlimitHinweis());
    // The placing further down uses size(), so whatever changes the window's size has to come
    // before it.
    SetzeSchriftgroesse(e.Schriftprozent);
    const TOptionen& o = e.Optionen;
    const std::pair<TToggleImage*, bool> schalter[] = {{ToggleW, o.W},       {ToggleG, o.G},   {ToggleP, o.P},
                                                       {ToggleDown, o.Down}, {ToggleUp, o.Up}, {ToggleUm, o.Um}};
    for (const auto& [t, an] : schalter)
        t->SetOn(an);
    // This reads the toggles, so it follows the loop that sets them.
    AktualisiereOptionen();
    // Only where the whole window is on a screen that is there now.
    if (e.Fensterort) {
        // Joins the saved position with the present size. On a screen 1920 wide, a window 1000
        // wide saved at x = 1000 would end at 1999, so it is not restored but centred at x = 460.
        // If the centre lies on no screen, screenAt gives null and the window is centred too.
        const QRect ort(*e.Fensterort, size());
        const QScreen* schirm = QGuiApplication::screenAt(ort.center());
        if (schirm && schirm->availableGeometry().contains(ort)) {
            move(*e.Fensterort);
            return;
        }
    }
    // Otherwise centred on the screen; where the window is larger than the
    // screen (a large scale), at its top left, so that the header's way back
    // stays on the screen rather than above it.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect frei = schirm->availableGeometry();
        // A window 2200 wide on 1920 would get an offset of -140; max turns it into 0.
        move(frei.left() + std::max(0, (frei.width() - width()) / 2),
             frei.top() + std::max(0, (frei.height() - height()) / 2));
    }
}

void TForm1::MerkeEinstellungen() { FEinstellungenBald->start(); }

// Collects the present values and writes them if anything differs from the last saved state.
// Stopping the timer first means that a save made early, as on closing, is not repeated by a
// pending one.
void TForm1::SpeichereEinstellungen()
{
    FEinstellungenBald->stop();
    // Starting from the last saved state lets fields skipped below keep their old value: the time
    // limit and the seconds during an exam, and the position while the window is hidden or runs an
    // exam from a code.
    TEinstellungen e = FEinstellungen;
    e.Optionen = Optionen();
    if (!FLauf->Pruefungsmodus()) {
        e.Zeitlimit = FLauf->ZeitlimitAktiv();
        e.Sekunden = FLauf->SekundenProAufgabe();
    }
    e.Schriftprozent = FSchriftprozent;
    // An exam from a code places the window itself.
    if (isVisible() && !FLauf->CodePruefung())
        e.Fensterort = pos();
    // What the pupil changed is hers from now on; the rest stays the presets'.
    TEigeneEinstellungen eigene = FEigeneEinstellungen;
    // The marks are set and not cleared here: a value the pupil changes and later changes back
    // still counts as her own.
    eigene.Optionen |= e.Optionen != FEinstellungen.Optionen;
    eigene.Zeitlimit |= e.Zeitlimit != FEinstellungen.Zeitlimit;
    eigene.Sekunden |= e.Sekunden != FEinstellungen.Sekunden;
    eigene.Schriftprozent |= e.Schriftprozent != FEinstellungen.Schriftprozent;
    eigene.Fensterort |= e.Fensterort != FEinstellungen.Fensterort;
    if (e == FEinstellungen && eigene == FEigeneEinstellungen)
        return;
    // A setting that cannot be kept costs the pupil nothing now: it only
    // comes back as before at the next start.
    const QString grund = SchreibeEinstellungen(e, eigene);
    if (!grund.isEmpty()) {
        qWarning().noquote() << "Quotaro:" << grund;
        return;
    }
    // Updated after a successful write alone, so after a failure the difference remains and the
    // next call tries again.
    FEinstellungen = e;
    FEigeneEinstellungen = eigene;
}

void TForm1::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // Moves made before the window is shown, such as the placing in WendeEinstellungenAn, do not
    // count as a change.
    if (isVisible())
        MerkeEinstellungen();
}

// The order matters. Saving still needs the run and the toggles, the countdown's callbacks use the
// run and so end before it, and the views are released while their scroll boxes still exist, since
// Qt deletes child widgets after this destructor's body.
void TForm1::FormDestroy()
{
    // A change not saved yet is saved now, whether or not the window closed.
    if (FEinstellungenBald->isActive())
        SpeichereEinstellungen();
    delete Countdown;
    Countdown = nullptr;
    delete NeueAufgabeCountdown;
    NeueAufgabeCountdown = nullptr;
    FLauf.reset();
    TexAufgabenstellung.reset();
    TexLoesungsweg.reset();
    TexStatistikLinks.reset();
    FVerlauf.reset();
}

TOptionen TForm1::Optionen() const
{
    // The values are matched by position, so their order has to stay that of the fields in
    // TOptionen.
    return {ToggleW->On(), ToggleG->On(), ToggleP->On(), ToggleDown->On(), ToggleUp->On(), ToggleUm->On()};
}

// The namespace is spelled out because the member's own name would otherwise hide the free
// function.
bool TForm1::UebungsartGewaehlt() const { return quotaro::UebungsartGewaehlt(Optionen()); }

void TForm1::ZeigeRahmen(bool Value)
{
    for (QWidget* r : {RahmenOben, RahmenUnten, RahmenLinks, RahmenRechts})
        r->setVisible(Value);
}

void TForm1::FaerbeRahmen(TRGB Value)
{
    for (QWidget* r : {RahmenOben, RahmenLinks, RahmenUnten, RahmenRechts}) {
        QPalette pal = r->palette();
        pal.setColor(QPalette::Window, QColor(Value.R, Value.G, Value.B));
        r->setPalette(pal);
    }
}

// Tells the run to open the options before drawing the page. Where the run has already changed its
// state, as after Zurueck or an aborted run, ZeigeOptionenseite is called directly.
void TForm1::ZeigeOptionen()
{
    FLauf->OeffneOptionen();
    ZeigeOptionenseite();
}

void TForm1::ZeigeOptionenseite()
{
    if (FLauf->ZeitlimitAktiv())
        StoppeCountdown();
    ImageShare->setVisible(FLauf->TeilenSichtbar());
    ImageBack->setVisible(FLauf->ZurueckSichtbar());
    ImageLogo->setVisible(FLauf->LogoSichtbar());
    ImageStart->setVisible(UebungsartGewaehlt());
    ImageStartHover->hide();
    ImageStart->setEnabled(true);
    ImageStartHover->setEnabled(true);
    ZeitbalkenVorn->resize(0, ZeitbalkenVorn->height());
    // The frame is switched off here and not between problems, so once ZeigeStatistik has shown
    // it, it stays until the options return.
    ZeigeRahmen(false);
    if (FLauf->OptionenAktiv())
        TabOptions->setEnabled(true);
    // The focus leaves the page it was on for the window, so that Tab starts
    // again at the first option.
    if (focusWidget() && !TabOptions->isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    PageControl1->setCurrentWidget(TabOptions);
}

// Without a chosen kind of exercise the run is not touched; the message appears and the options
// stay open.
void TForm1::StarteUebung()
{
    if (!UebungsartGewaehlt()) {
        Meldung(this, QStringLiteral("Bitte wähle zunächst eine Übungsart aus!"), QStringLiteral("Fehlende Auswahl"),
                TBoxIcon::Warnung);
        return;
    }
    FLauf->Starte(Optionen(), TClock::current().now());
    ZeigeLaufbeginn();
}

void TForm1::ZeigeLaufbeginn()
{
    ImageStart->hide();
    ImageStartHover->hide();
    ImageBack->setVisible(FLauf->ZurueckSichtbar());
    ImageLogo->setVisible(FLauf->LogoSichtbar());
    // Each run begins with both tooltips on again, even if an earlier run had switched them off.
    SchalteHinweis(ImageCheck, QStringLiteral("Kontrolle\r(Enter)"), true);
    SchalteHinweis(ImageNext, QStringLiteral("Nächste Aufgabe\r(Enter)"), true);
    ZeigeAufgabe();
}

void TForm1::NaechsteAufgabe()
{
    FLauf->NaechsteAufgabe();
    ZeigeAufgabe();
}

// Draws the run's current problem and resets what the last verdict or tip left on the page. The
// run must already have moved on, which Starte or NaechsteAufgabe does.
void TForm1::ZeigeAufgabe()
{
    FGestelltMs = TClock::current().monotonicMs();
    TexLoesungsweg->resetAndShow();
    ImageNext->hide();
    LabelPruefungsergebnis->hide();
    ImageCheck->show();
    ImageShare->setVisible(FLauf->TeilenSichtbar());
    TexAufgabenstellung->show(FLauf->Aufgabenstellung());
    ScrollBoxAufgabenstellung->show();
    ImageSmileyPositiv->hide();
    ImageSmileyNegativ->hide();
    ImageZeitAbgelaufen->hide();
    PanelInputHelper->show();
    Edit1->clear();
    Edit1->show();
    // The line is unlocked before it is focused, because a disabled widget does not take the
    // focus.
    Edit1->setEnabled(true);
    PageControl1->setCurrentWidget(TabExercise);
    Edit1->setFocus();
    ZeigeStatistik();
    ToggleTipp->setVisible(FLauf->TippSichtbar());
    ToggleTipp->setHint(TippHinweis());
    ToggleTipp->setEnabled(FLauf->TippAktiv());
    ToggleTipp->SetOn(false);
    BeschrifteAufgabe();
    // The countdown starts last, so building the page does not use up the pupil's time.
    if (FLauf->ZeitlimitAktiv())
        StarteCountdown();
}

// Runs through the reasons not to go on, in this order: the lock after a wrong answer, the end of
// an exam, a finished mistakes exercise and no kind of problem to choose from. The last two lead
// back to the options.
void TForm1::NaechsteAufgabeAnfordern(QObject* Sender)
{
    // After the last problem of a code there is no next one.
    if (NeueAufgabeCountdown->IsRunning() || FLauf->PruefungBeendet())
        return;
    // Every mistake was answered right: the progress page shows the result.
    if (FLauf->FehleruebungFertig()) {
        ZeigeOptionen();
        ZeigeFortschritt();
        return;
    }
    if (!FLauf->AufgabenartVorhanden()) {
        Meldung(this, QStringLiteral("Bitte wähle mindestens eine Aufgabenart aus!"), QStringLiteral("Quotaro"),
                TBoxIcon::Information);
        ZeigeOptionen();
        return;
    }
    // The tooltip goes when the button itself was used and the request got past the checks above;
    // a request from another sender leaves it in place.
    if (Sender == ImageNext)
        SchalteHinweis(ImageNext, QStringLiteral("Nächste Aufgabe\r(Enter)"), false);
    NaechsteAufgabe();
}

void TForm1::Auswerten()
{
    // The countdown calls here when it runs out; the run decides what an
    // empty line then means.
    const bool zeitUm = Countdown->IsOver();
    const std::string antwort = Eingabetext(Edit1);
    // Taken once, so the verdict and the recorded answer carry the same time.
    const QDateTime jetzt = TClock::current().now();
    const std::optional<TUrteil> urteil = zeitUm ? FLauf->ZeitIstUm(antwort, jetzt) : FLauf->Pruefe(antwort, jetzt);
    // The run may give no verdict. Then nothing is shown or recorded and the problem stays open.
    if (urteil) {
        ZeigeUrteil(*urteil);
        NotiereAntwort(antwort, jetzt);
    }
}

// Stops the clock first, then shows picture and text. After a normal verdict the page turns to the
// way on; after an aborted run it goes back to the options and leaves the rest of the page as it
// is.
void TForm1::ZeigeUrteil(const TUrteil& Urteil)
{
    if (FLauf->ZeitlimitAktiv())
        StoppeCountdown();
    if (Urteil.Richtig()) {
        ImageSmileyPositiv->show();
        TexLoesungsweg->SetAlignment(TFormelAusrichtung::Mitte);
    } else {
        (Urteil.Bewertung == LsgZeitAbgelaufen ? ImageZeitAbgelaufen : ImageSmileyNegativ)->show();
        TexLoesungsweg->SetAlignment(TFormelAusrichtung::Links);
    }
    TexLoesungsweg->show(Urteil.Text);
    ScrollBoxLoesungsweg->show();
    if (!Urteil.Richtig())
        NeueAufgabeCountdown->Start();
    if (Urteil.Abgebrochen) {
        ZeigeOptionenseite();
        return;
    }
    ZeigeStatistik();
    PanelInputHelper->hide();
    ImageCheck->hide();
    SchalteHinweis(ImageCheck, QStringLiteral("Kontrolle\r(Enter)"), false);
    if (!FLauf->TippSichtbar())
        ToggleTipp->hide();
    ImageNext->show();
    ImageShare->setVisible(FLauf->TeilenSichtbar());
    if (FLauf->PruefungBeendet())
        ZeigePruefungsende();
    BeschrifteUrteil(Urteil);
    Edit1->setEnabled(FLauf->EingabeOffen());
}

void TForm1::ZeigeTipp()
{
    TexLoesungsweg->SetAlignment(TFormelAusrichtung::Links);
    TexLoesungsweg->show(FLauf->Tipp());
    ScrollBoxLoesungsweg->show();
    BeschrifteTipp();
}

// Does nothing once the run has closed the input, so the focus stays where it is.
void TForm1::FokusAufEingabe()
{
    if (FLauf->EingabeOffen())
        Edit1->setFocus();
}

// The three further toggles and the start button appear just while a kind of exercise is chosen,
// so this has to run after each change of the toggles.
void TForm1::AktualisiereOptionen()
{
    const bool gewaehlt = UebungsartGewaehlt();
    for (TToggleImage* t : {ToggleDown, ToggleUp, ToggleUm})
        t->setVisible(gewaehlt);
    ImageStart->setVisible(gewaehlt);
}

void TForm1::ZeigeStatistik()
{
    const TStatistikAnzeige a = FLauf->Statistikanzeige();
    // An exam from a code says first how far it has come.
    const QString fortschritt = FLauf->PruefungFortschritt();
    // Without progress text the statistics stand alone. With it, the progress goes first as plain
    // text inside the formula, followed by a gap and the statistics, or by a fraction in the
    // colour none when there are none.
    if (fortschritt.isEmpty())
        TexStatistikLinks->show(a.Text);
    else
        TexStatistikLinks->show(
            "\\text{" + fortschritt.toStdString() + "}"
            + (a.Text.empty() ? std::string("{\\color{none}\\frac{1}{2}}") : "\\qquad\\quad" + a.Text));
    FaerbeRahmen(a.Rahmenfarbe);
    // The frame is switched on here but not off; ZeigeOptionenseite does that.
    if (a.ZeigeRahmen)
        ZeigeRahmen(true);
}

void TForm1::ImageExitClick() { close(); }

void TForm1::ImageBackClick()
{
    if (FLauf->Zurueck())
        ZeigeOptionenseite();
}

void TForm1::ImageCheckClick()
{
    // Outside the state in which an answer is awaited a click has no effect, so one answer is not
    // judged twice.
    if (FLauf->Zustand() != Abfragezustand)
        return;
    // An answer of blanks alone is cleared and not judged. The countdown calls Auswerten directly,
    // so when the time is up an empty line does reach the run.
    if (Eingabetext(Edit1).empty()) {
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    Auswerten();
}

void TForm1::ImageNextClick()
{
    if (FLauf->Zustand() != Vorbereitungszustand)
        NaechsteAufgabeAnfordern(ImageNext);
}

void TForm1::ToggleTippClick()
{
    // The order of the two tests matters: NimmTipp changes the run, so it must not be called when
    // the click turned the switch off.
    if (!ToggleTipp->On() || !FLauf->NimmTipp())
        return;
    // Taking the tip may change whether another is on offer and what the statistics say, so
    // button, hint and statistics are read from the run again before the focus returns to the
    // answer.
    ToggleTipp->setEnabled(FLauf->TippAktiv());
    ToggleTipp->setHint(TippHinweis());
    ZeigeTipp();
    ZeigeStatistik();
    FokusAufEingabe();
}

// The hint texts part their lines with a carriage return, which becomes a line feed for tooltip
// and description. Switching off empties the tooltip and keeps the description.
void TForm1::SchalteHinweis(TImage* Bild, const QString& Hinweis, bool An)
{
    QString text = Hinweis;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Bild->setToolTip(An ? text : QString());
    Bild->setAccessibleDescription(text);
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // The history is asked about after FormCloseQuery has agreed; a no from either keeps the
    // window open. Saving happens while the window is still visible, since SpeichereEinstellungen
    // does not take the position of a hidden one.
    if (FormCloseQuery() && VerlaufErlaubtSchliessen()) {
        SpeichereEinstellungen();
        e->accept();
    } else
        e->ignore();
}

} // namespace quotaro
