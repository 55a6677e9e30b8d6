#include "window/Trainerfenster.h"

#include "bilder/Bilder.h"
#include "darstellung/Formeln.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/Bewertung.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Zeitwandel.h"
#include "verlauf/Verlauf.h"
#include "widgets/Countdown.h"
#include "window/Aussehen.h"
#include "window/Fensterschrift.h"
#include "window/Fortschrittsseite.h"
#include "window/Grossschrift.h"
#include "window/Kopfleiste.h"
#include "window/Optionsseite.h"
#include "window/Pruefungsdialog.h"
#include "window/Pruefungsende.h"
#include "window/Uebungsseite.h"
#include "window/Verlaufsanschluss.h"
#include "window/Zugaenglichkeit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quotaro {

namespace {

const QColor Hintergrund(105, 105, 105);
// The frame along the edges, and the band at the edges that sizes the window.
constexpr int Rahmenbreite = 12;
constexpr int Griffbreite = 6;

// A page in a scroll area of the window's grey, which scrolls only where the
// page does not fit.
QScrollArea* Rollflaeche(QWidget* Seite)
{
    auto* r = new QScrollArea;
    r->setWidget(Seite);
    r->setWidgetResizable(true);
    r->setFrameShape(QFrame::NoFrame);
    r->setFocusPolicy(Qt::NoFocus);
    r->viewport()->setAutoFillBackground(false);
    Seite->setAutoFillBackground(false);
    return r;
}

} // namespace

TTrainerfenster::TTrainerfenster(const TFormelAnsichtFabrik& Ansichten, TAufgabenzufall Zufall, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Before the first control: a screen reader keeps the interface it got first.
    InstalliereZugaenglichkeit();
    SetzeDunklesAussehen();
    FGrundschrift = QApplication::font();
    setWindowTitle(QStringLiteral("Quotaro"));
    setWindowIcon(QIcon(QPixmap::fromImage(Bild(TBild::Logo, TAnsicht::Plain, qApp->devicePixelRatio()))));
    setAccessibleName(QStringLiteral("Quotaro"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Hintergrund);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(Fensterschrift("MS Sans Serif", 14));
    setMouseTracking(true);
    setMinimumSize(KleinsteFensterbreite, KleinsteFensterhoehe);
    resize(Grundbreite, Grundhoehe);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FLauf = std::make_unique<TUebungslauf>(std::move(Zufall));
    FZeitlimit = new TCountdown(
        this, FLauf->SekundenProAufgabe() * 1000.0, 50, [this] { ZeigeZeit(FZeitlimit->GetPercentage()); },
        [this] { Auswerten(); });
    FSperre = new TCountdown(this, 400, 400);
    FVerlauf = new TVerlaufsanschluss(this);
    ErzeugeSeiten(Ansichten);
    VerbindeSeiten();
    ErzeugeTastenkuerzel();
    FOptionen->SetzeVersion(QStringLiteral("Quotaro-Team  ·  Version ")
                            + QString::fromStdString(TUebungslauf::Version()));
    FKopf->ZeigePruefungshinweis(*FLauf);
    FKopf->ZeigeZeitlimit(*FLauf);
    FEinstellungenBald = new QTimer(this);
    FEinstellungenBald->setSingleShot(true);
    FEinstellungenBald->setInterval(500);
    connect(FEinstellungenBald, &QTimer::timeout, this, [this] { SpeichereEinstellungen(); });
    WendeEinstellungenAn(LiesEinstellungen());
    ZeigeOptionen();
    // The window itself has the focus at first, so that Enter on the options
    // page does nothing until the pupil chooses a control with Tab. It takes
    // no focus by a click: a press on the background or a still picture,
    // which moves the window, leaves the answer line its focus.
    setFocus();
}

TTrainerfenster::~TTrainerfenster()
{
    // The focus leaves the pages as they go; the window is no window by then.
    disconnect(FFokusFolgen);
    // A change not saved yet is saved now, whether or not the window closed.
    if (FEinstellungenBald->isActive())
        SpeichereEinstellungen();
    delete FZeitlimit;
    delete FSperre;
}

void TTrainerfenster::ErzeugeSeiten(const TFormelAnsichtFabrik& Ansichten)
{
    FKopf = new TKopfleiste(this);
    FOptionen = new TOptionsseite;
    FUebung = new TUebungsseite(Ansichten);
    FFortschritt = new TFortschrittsseite;
    FSeiten = new QStackedWidget(this);
    FSeiten->setFrameShape(QFrame::NoFrame);
    FOptionenRolle = Rollflaeche(FOptionen);
    FUebungRolle = Rollflaeche(FUebung);
    FFortschrittRolle = Rollflaeche(FFortschritt);
    for (QScrollArea* r : {FOptionenRolle, FUebungRolle, FFortschrittRolle})
        FSeiten->addWidget(r);
    FDialog = new TPruefungsdialog(this);

    auto* spalte = new QVBoxLayout(this);
    spalte->setSpacing(0);
    spalte->addWidget(FKopf);
    spalte->addWidget(FSeiten, 1);

    // Tab walks the controls of the page on screen in reading order, then
    // the header's buttons; a hidden or disabled control is passed over.
    QWidgetList reihe = FOptionen->Tabreihe();
    reihe << FKopf->Startscheibe() << FUebung->Tabreihe() << FFortschritt->Tabreihe() << FKopf->Tabreihe();
    for (qsizetype i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);
    // The page scrolls to whatever gets the focus.
    FFokusFolgen = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        for (QScrollArea* r : {FOptionenRolle, FUebungRolle, FFortschrittRolle})
            if (neu && r->widget()->isAncestorOf(neu)) {
                // The whole control: for a line edit, ensureWidgetVisible
                // would show only its cursor.
                const QPoint mitte = neu->mapTo(r->widget(), neu->rect().center());
                r->ensureVisible(mitte.x(), mitte.y(), neu->width() / 2 + 8, neu->height() / 2 + 8);
            }
    });
    SetzeSchriftprozent(100);
}

void TTrainerfenster::VerbindeSeiten()
{
    connect(FKopf, &TKopfleiste::StartGewuenscht, this, [this] { StarteUebung(); });
    connect(FKopf, &TKopfleiste::ZurueckGewuenscht, this, [this] { Zurueck(); });
    connect(FKopf, &TKopfleiste::TeilenGewuenscht, this, [this] { Teilen(); });
    connect(FKopf, &TKopfleiste::ZeitlimitGeschaltet, this, [this](bool An) { SchalteZeitlimit(An); });
    connect(FKopf, &TKopfleiste::ZeitlimitMenueGewuenscht, this, [this] { ZeigeZeitlimitMenue(); });
    connect(FKopf, &TKopfleiste::ZeitlimitGewaehlt, this, [this](int s) { WaehleZeitlimit(s); });
    connect(FKopf, &TKopfleiste::BeendenGewuenscht, this, [this] { close(); });
    connect(FKopf, &TKopfleiste::PruefungsmodusGewuenscht, this, [this] { Pruefungsmodus(); });
    connect(FOptionen, &TOptionsseite::OptionenGeaendert, this, [this] { OptionenGeaendert(); });
    connect(FOptionen, &TOptionsseite::SchriftstufeGewuenscht, this, [this] {
        SetzeSchriftprozent(NaechsteSchriftstufe(FSchriftprozent));
        MerkeEinstellungen();
    });
    connect(FOptionen, &TOptionsseite::PruefungMitCodeGewuenscht, this, [this] { ZeigePruefungsdialog(); });
    connect(FOptionen, &TOptionsseite::FortschrittGewuenscht, this, [this] { ZeigeFortschritt(); });
    connect(FUebung, &TUebungsseite::KontrolleGewuenscht, this, [this] { Kontrolle(); });
    connect(FUebung, &TUebungsseite::NaechsteGewuenscht, this, [this] {
        if (FLauf->Zustand() != Vorbereitungszustand)
            NaechsteAufgabeAnfordern();
    });
    connect(FUebung, &TUebungsseite::TippGewuenscht, this, [this] { NimmTipp(); });
    connect(FUebung->Pruefungsende(), &TPruefungsende::KopierenGewuenscht, this, [this] { KopiereErgebnis(); });
    connect(FUebung->Pruefungsende(), &TPruefungsende::SpeichernGewuenscht, this, [this] { SpeichereErgebnis(); });
    connect(FFortschritt, &TFortschrittsseite::ZurueckGewuenscht, this, [this] { ZeigeOptionenseite(); });
    connect(FFortschritt, &TFortschrittsseite::FehlerUebenGewuenscht, this, [this] { StarteFehleruebung(); });
    connect(FDialog, &TPruefungsdialog::Bestaetigt, this, [this] { PruefungsdialogBestaetigt(); });
}

void TTrainerfenster::ErzeugeTastenkuerzel()
{
    const auto kuerzel = [this](const QKeySequence& Taste, auto Tat, bool Wiederholen = true) {
        auto* k = new QShortcut(Taste, this);
        k->setAutoRepeat(Wiederholen);
        connect(k, &QShortcut::activated, this, Tat);
    };
    for (const QKeySequence& t : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        kuerzel(t, [this] {
            if (FLauf->Zustand() == Optionenzustand && UebungsartGewaehlt(FOptionen->Optionen()))
                StarteUebung();
        });
    for (const QKeySequence& t : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        kuerzel(t, [this] { Eingabetaste(); });
    kuerzel(QKeySequence(Qt::Key_Escape), [this] { Escape(); });
    // Ctrl with a letter, never AltGr: as if the control were clicked, when
    // it is on screen and enabled.
    kuerzel(
        QKeySequence(Qt::CTRL | Qt::Key_T), [this] { FUebung->KlickeTipp(); }, false);
    kuerzel(
        QKeySequence(Qt::CTRL | Qt::Key_P), [this] { FKopf->KlickeTeilen(); }, false);
    kuerzel(
        QKeySequence(Qt::CTRL | Qt::Key_L), [this] { FKopf->KlickeZeitlimit(); }, false);
}

void TTrainerfenster::Eingabetaste()
{
    if (FLauf->Zustand() == Abfragezustand)
        Kontrolle();
    else if (FLauf->Zustand() == Auswertungszustand)
        NaechsteAufgabeAnfordern();
    else if (auto* knopf = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
             knopf && knopf->window() == this && knopf->isEnabled())
        knopf->click();
}

void TTrainerfenster::Escape()
{
    if (FLauf->Zustand() != Optionenzustand)
        Zurueck();
    else if (FSeiten->currentWidget() != FOptionenRolle)
        ZeigeOptionenseite();
}

// --- the run

void TTrainerfenster::ZeigeOptionen()
{
    FLauf->OeffneOptionen();
    ZeigeOptionenseite();
}

void TTrainerfenster::ZeigeOptionenseite()
{
    if (FLauf->ZeitlimitAktiv())
        StoppeCountdown();
    FKopf->Zeige(*FLauf, UebungsartGewaehlt(FOptionen->Optionen()));
    ZeigeZeit(0);
    ZeigeRahmen(false, FRahmenfarbe);
    if (FLauf->OptionenAktiv())
        FOptionen->setEnabled(true);
    // The focus leaves the page it was on for the window, so that Tab starts
    // again at the first option.
    if (focusWidget() && !FOptionen->isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    FSeiten->setCurrentWidget(FOptionenRolle);
}

void TTrainerfenster::OptionenGeaendert()
{
    FKopf->Zeige(*FLauf, UebungsartGewaehlt(FOptionen->Optionen()));
    MerkeEinstellungen();
}

void TTrainerfenster::StarteUebung()
{
    if (!UebungsartGewaehlt(FOptionen->Optionen())) {
        Meldung(this, QStringLiteral("Bitte wähle zunächst eine Übungsart aus!"), QStringLiteral("Fehlende Auswahl"),
                TBoxIcon::Warnung);
        return;
    }
    FLauf->Starte(FOptionen->Optionen(), Wandzeit(TClock::current().now()));
    ZeigeLaufbeginn();
}

void TTrainerfenster::ZeigeLaufbeginn()
{
    FUebung->SchalteKontrollhinweis(true);
    FUebung->SchalteNaechsteHinweis(true);
    ZeigeAufgabe();
}

void TTrainerfenster::ZeigeAufgabe()
{
    FGestelltMs = TClock::current().monotonicMs();
    FSeiten->setCurrentWidget(FUebungRolle);
    FKopf->Zeige(*FLauf, false);
    FUebung->ZeigeAufgabe(*FLauf);
    ZeigeStatistik();
    if (FLauf->ZeitlimitAktiv())
        StarteCountdown();
}

void TTrainerfenster::NaechsteAufgabeAnfordern()
{
    // After the last problem of a code there is no next one.
    if (FSperre->IsRunning() || FLauf->PruefungBeendet())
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
    FLauf->NaechsteAufgabe();
    ZeigeAufgabe();
}

void TTrainerfenster::Kontrolle()
{
    if (FLauf->Zustand() != Abfragezustand)
        return;
    if (FUebung->Antwort().empty()) {
        FUebung->LeereAntwort();
        return;
    }
    Auswerten();
}

void TTrainerfenster::Auswerten()
{
    // The countdown calls here when it runs out; the run decides what an
    // empty line then means.
    const bool zeitUm = FZeitlimit->IsOver();
    const std::string antwort = FUebung->Antwort();
    const QDateTime jetzt = TClock::current().now();
    const std::optional<TUrteil> urteil =
        zeitUm ? FLauf->ZeitIstUm(antwort, Wandzeit(jetzt)) : FLauf->Pruefe(antwort, Wandzeit(jetzt));
    if (urteil) {
        ZeigeUrteil(*urteil);
        NotiereAntwort(antwort, jetzt);
        MeldeLive();
    }
}

void TTrainerfenster::ZeigeUrteil(const TUrteil& Urteil)
{
    if (FLauf->ZeitlimitAktiv())
        StoppeCountdown();
    // The pause after a wrong answer would give away a verdict kept back.
    if (!Urteil.Richtig() && !Urteil.Verborgen)
        FSperre->Start();
    FUebung->ZeigeUrteil(*FLauf, Urteil);
    if (Urteil.Abgebrochen) {
        ZeigeOptionenseite();
        return;
    }
    ZeigeStatistik();
    FKopf->Zeige(*FLauf, false);
}

void TTrainerfenster::NimmTipp()
{
    if (!FLauf->NimmTipp())
        return;
    FUebung->ZeigeTipp(*FLauf);
    ZeigeStatistik();
    FokusAufEingabe();
}

void TTrainerfenster::Zurueck()
{
    if (FLauf->Zurueck())
        ZeigeOptionenseite();
}

void TTrainerfenster::ZeigeStatistik()
{
    FUebung->ZeigeStatistik(*FLauf);
    const TRahmen r = Rahmen(FLauf->Statistikzeile());
    ZeigeRahmen(FRahmen || r.Zeigen, r.Farbe);
}

void TTrainerfenster::FokusAufEingabe()
{
    if (FLauf->EingabeOffen())
        FUebung->FokusAufAntwort();
}

void TTrainerfenster::ZeigeRahmen(bool An, TRGB Farbe)
{
    FRahmen = An;
    FRahmenfarbe = Farbe;
    update();
}

void TTrainerfenster::NotiereAntwort(const std::string& Antwort, const QDateTime& Jetzt)
{
    const TAufgabeImLauf* gestellt = FLauf->Gestellt();
    if (!gestellt || !FVerlauf->Verlauf())
        return;
    const double sekunden = static_cast<double>(TClock::current().monotonicMs() - FGestelltMs) / 1000;
    FVerlauf->Notiere(AntwortVon(*gestellt, Antwort, Jetzt, sekunden, FLauf->Fehleruebung()));
}

void TTrainerfenster::ZeigeFortschritt()
{
    if (FLauf->Zustand() != Optionenzustand)
        return;
    bool mitVerlauf = false;
    const std::optional<std::vector<TAntwort>> antworten = FVerlauf->Antworten(mitVerlauf);
    if (!antworten)
        return;
    FFortschritt->Zeige(mitVerlauf ? &*antworten : nullptr, TClock::current().now().date());
    FSeiten->setCurrentWidget(FFortschrittRolle);
}

void TTrainerfenster::StarteFehleruebung()
{
    // The words come from the history: each text must typeset in the view that shows it.
    const TDarstellbar darstellbar = [this](const TAufgabeProzent& a) { return FUebung->KannZeigen(a); };
    if (FLauf->StarteFehleruebung(FFortschritt->Fehler(), darstellbar, Wandzeit(TClock::current().now()))) {
        // Told before the first problem, so that its time does not run behind the box.
        const QString hinweis = QString::fromStdString(FLauf->FehleruebungHinweis());
        if (!hinweis.isEmpty())
            Meldung(this, hinweis, QStringLiteral("Fehler üben"), TBoxIcon::Information);
        ZeigeLaufbeginn();
        return;
    }
    Meldung(this,
            FLauf->Pruefungsmodus()
                ? QStringLiteral("Im Prüfungsmodus können keine Fehler geübt werden.")
                : QStringLiteral("Die falsch beantworteten Aufgaben lassen sich nicht noch einmal stellen:\rihre "
                                 "Zahlen im Lernverlauf passen zu keiner Aufgabe von Quotaro."),
            QStringLiteral("Fehler üben"), TBoxIcon::Information);
}

// --- the time limit

void TTrainerfenster::ZeigeZeit(double Anteil)
{
    FUebung->SetzeZeitanteil(Anteil, FLauf->ZeitlimitAktiv() ? FLauf->SekundenProAufgabe() : 0);
}

void TTrainerfenster::StarteCountdown()
{
    ZeigeZeit(0);
    FZeitlimit->Start();
}

void TTrainerfenster::StoppeCountdown()
{
    FZeitlimit->Stop();
    FKopf->ZeigeZeitlimit(*FLauf);
}

void TTrainerfenster::SchalteZeitlimit(bool An)
{
    const TZeitlimitWechsel w = FLauf->SchalteZeitlimit(An);
    if (w.Starten)
        StarteCountdown();
    if (w.Stoppen) {
        StoppeCountdown();
        ZeigeZeit(0);
    }
    FKopf->ZeigeZeitlimit(*FLauf);
    MerkeEinstellungen();
    FokusAufEingabe();
}

void TTrainerfenster::ZeigeZeitlimitMenue()
{
    if (FLauf->ZeitschalterAktiv())
        FKopf->ZeigeZeitlimitMenue(*FLauf);
}

void TTrainerfenster::WaehleZeitlimit(int Sekunden)
{
    if (!FLauf->ZeitschalterAktiv())
        return;
    if (Sekunden > 0) {
        const TZeitlimitWechsel w = FLauf->SetzeSekundenProAufgabe(Sekunden);
        FZeitlimit->SetTimeSpan(FLauf->SekundenProAufgabe() * 1000.0);
        if (w.Starten)
            StarteCountdown();
    }
    // Switching happens as a click on the stopwatch would do it.
    if (FLauf->ZeitlimitAktiv() != (Sekunden > 0)) {
        SchalteZeitlimit(Sekunden > 0);
        return;
    }
    FKopf->ZeigeZeitlimit(*FLauf);
    MerkeEinstellungen();
    FokusAufEingabe();
}

// --- large print

void TTrainerfenster::SetzeSchriftprozent(int Prozent)
{
    FSchriftprozent = IstSchriftstufe(Prozent) ? Prozent : 100;
    const double s = FSchriftprozent / 100.0;
    // Boxes, menus and tooltips take the application's font.
    QFont schrift = FGrundschrift;
    if (schrift.pixelSize() > 0)
        schrift.setPixelSize(static_cast<int>(std::lround(schrift.pixelSize() * s)));
    else
        schrift.setPointSizeF(schrift.pointSizeF() * s);
    QApplication::setFont(schrift);
    SkaliereSchriften(this, s);
    FKopf->SetzeMassstab(s);
    FOptionen->SetzeMassstab(s);
    FUebung->SetzeMassstab(s);
    FFortschritt->SetzeMassstab(s);
    FDialog->SetzeMassstab(s);
    FOptionen->ZeigeSchriftstufe(FSchriftprozent);
    // The margins around header and pages keep their size: they are the
    // window's frame, and large print needs the room inside.
    layout()->setContentsMargins(29, 26, 14, 14);
    FKopf->setContentsMargins(10, 0, 25, 0);
}

// --- the frameless window

void TTrainerfenster::paintEvent(QPaintEvent*)
{
    if (!FRahmen)
        return;
    QPainter p(this);
    const QColor farbe(FRahmenfarbe.R, FRahmenfarbe.G, FRahmenfarbe.B);
    const QRect r = rect();
    p.fillRect(QRect(0, 0, r.width(), Rahmenbreite), farbe);
    p.fillRect(QRect(0, r.height() - Rahmenbreite, r.width(), Rahmenbreite), farbe);
    p.fillRect(QRect(0, 0, Rahmenbreite, r.height()), farbe);
    p.fillRect(QRect(r.width() - Rahmenbreite, 0, Rahmenbreite, r.height()), farbe);
}

Qt::Edges TTrainerfenster::Kanten(QPoint p) const
{
    Qt::Edges k;
    if (p.x() < Griffbreite)
        k |= Qt::LeftEdge;
    if (p.x() >= width() - Griffbreite)
        k |= Qt::RightEdge;
    if (p.y() < Griffbreite)
        k |= Qt::TopEdge;
    if (p.y() >= height() - Griffbreite)
        k |= Qt::BottomEdge;
    return k;
}

void TTrainerfenster::mouseMoveEvent(QMouseEvent* e)
{
    const Qt::Edges k = Kanten(e->position().toPoint());
    if (k == (Qt::LeftEdge | Qt::TopEdge) || k == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (k == (Qt::RightEdge | Qt::TopEdge) || k == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (k & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (k)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(e);
}

// A press on the background (or a still picture, which lets it through)
// moves the window; at its edges it sizes it.
void TTrainerfenster::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWindow* w = windowHandle();
    if (!w)
        return;
    const Qt::Edges k = Kanten(mapFromGlobal(e->globalPosition().toPoint()));
    if (k)
        w->startSystemResize(k);
    else
        w->startSystemMove();
}

void TTrainerfenster::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (isVisible())
        MerkeEinstellungen();
}

void TTrainerfenster::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isVisible())
        MerkeEinstellungen();
}

bool TTrainerfenster::focusNextPrevChild(bool Vorwaerts)
{
    // From the window itself the first step goes to the page's first control.
    if (Vorwaerts && QApplication::focusWidget() == this) {
        QWidget* seite = static_cast<QScrollArea*>(FSeiten->currentWidget())->widget();
        for (QWidget* w : Tabreihe(seite))
            if (w->isVisibleTo(this) && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                return true;
            }
    }
    return QWidget::focusNextPrevChild(Vorwaerts);
}

QWidgetList TTrainerfenster::Tabreihe(const QWidget* Seite) const
{
    if (Seite == FOptionen)
        return FOptionen->Tabreihe();
    if (Seite == FUebung)
        return FUebung->Tabreihe();
    return FFortschritt->Tabreihe();
}

void TTrainerfenster::Platziere(const std::optional<QPoint>& Ort, const std::optional<QSize>& Groesse)
{
    const QSize gewuenscht = Groesse.value_or(QSize(Grundbreite, Grundhoehe));
    const QScreen* schirm = Ort ? QGuiApplication::screenAt(QRect(*Ort, gewuenscht).center()) : nullptr;
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    const QRect frei = schirm->availableGeometry();
    const QSize groesse = gewuenscht.boundedTo(frei.size()).expandedTo(minimumSize()).boundedTo(frei.size());
    resize(groesse);
    // Only where the whole window is on a screen that is there now.
    if (Ort && frei.contains(QRect(*Ort, groesse))) {
        move(*Ort);
        return;
    }
    move(frei.left() + std::max(0, (frei.width() - groesse.width()) / 2),
         frei.top() + std::max(0, (frei.height() - groesse.height()) / 2));
}

// --- settings that stay

void TTrainerfenster::WendeEinstellungenAn(const TGeleseneEinstellungen& Gelesen)
{
    const TEinstellungen& e = Gelesen.Werte;
    FEinstellungen = e;
    FEigeneEinstellungen = Gelesen.Eigene;
    FLauf->SetzeSekundenProAufgabe(e.Sekunden);
    FZeitlimit->SetTimeSpan(FLauf->SekundenProAufgabe() * 1000.0);
    FLauf->SchalteZeitlimit(e.Zeitlimit);
    FLauf->SetzeLobart(e.LobSchlicht ? TLobart::Schlicht : TLobart::Alle);
    FKopf->ZeigeZeitlimit(*FLauf);
    SetzeSchriftprozent(e.Schriftprozent);
    FOptionen->SetzeOptionen(e.Optionen);
    Platziere(e.Fensterort, e.Fenstergroesse);
}

void TTrainerfenster::MerkeEinstellungen() { FEinstellungenBald->start(); }

void TTrainerfenster::SpeichereEinstellungen()
{
    FEinstellungenBald->stop();
    TEinstellungen e = FEinstellungen;
    e.Optionen = FOptionen->Optionen();
    if (!FLauf->Pruefungsmodus()) {
        e.Zeitlimit = FLauf->ZeitlimitAktiv();
        e.Sekunden = FLauf->SekundenProAufgabe();
    }
    e.Schriftprozent = FSchriftprozent;
    // An exam from a code places the window itself.
    if (isVisible() && !FLauf->CodePruefung()) {
        e.Fensterort = pos();
        e.Fenstergroesse = size();
    }
    // What the pupil changed is hers from now on; the rest stays the presets'.
    TEigeneEinstellungen eigene = FEigeneEinstellungen;
    eigene.Optionen |= e.Optionen != FEinstellungen.Optionen;
    eigene.Zeitlimit |= e.Zeitlimit != FEinstellungen.Zeitlimit;
    eigene.Sekunden |= e.Sekunden != FEinstellungen.Sekunden;
    eigene.Schriftprozent |= e.Schriftprozent != FEinstellungen.Schriftprozent;
    eigene.Fensterort |= e.Fensterort != FEinstellungen.Fensterort;
    eigene.Fenstergroesse |= e.Fenstergroesse != FEinstellungen.Fenstergroesse;
    if (e == FEinstellungen && eigene == FEigeneEinstellungen)
        return;
    // A setting that cannot be kept costs the pupil nothing now: it only
    // comes back as before at the next start.
    const QString grund = SchreibeEinstellungen(e, eigene);
    if (!grund.isEmpty()) {
        qWarning().noquote() << "Quotaro:" << grund;
        return;
    }
    FEinstellungen = e;
    FEigeneEinstellungen = eigene;
}

void TTrainerfenster::closeEvent(QCloseEvent* e)
{
    if (FLauf->SchliessenErlaubt() && FVerlauf->ErlaubtSchliessen() && ErgebnisVerlassen()) {
        SpeichereEinstellungen();
        e->accept();
    } else
        e->ignore();
}

} // namespace quotaro
