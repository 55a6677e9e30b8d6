#include "Unit1.h"

#include "Bewertung.h"
#include "Clock.h"
#include "Countdown.h"
#include "Lob.h"
#include "MessageBox.h"
#include "PassOverImage.h"
#include "Random.h"
#include "TexScrollBox.h"
#include "UAufgabenProzent.h"
#include "UToggleImage.h"
#include "Zaehlerschutz.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>

namespace quotaro {

namespace {

std::string Eingabetext(const QLineEdit* Edit) { return EingabeOhneRand(Edit->text().toStdString()); }

} // namespace

TForm1::TForm1(TFormelAnsichtFabrik Ansichten, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    ErzeugeSteuerelemente();
    FormCreate(std::move(Ansichten));
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate(TFormelAnsichtFabrik Ansichten)
{
    VERSION = QStringLiteral(QUOTARO_VERSION);
    LabelAbout->setText(QStringLiteral("Quotaro-Team  ·  Version ") + VERSION);
    Pruefungsmodus = false;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SekundenProAufgabe = 30;
    CountdownAktiviert = false;
    rnd::seedFromClock();
    Countdown = new TCountdown(
        this, SekundenProAufgabe * 1000.0, 50, [this] { AktualisiereZeitbalken(); }, [this] { Auswerten(); });
    NeueAufgabeCountdown = new TCountdown(this, 400, 400);
    AlleAufgaben = std::make_unique<TAufgaben>();
    Zufallsaufgabenart = std::make_unique<TRandomRing<TAufgabenartProzent>>(EOR_PERMUTE, 0);
    ZufallsLobspruch = std::make_unique<TRandomRingInt>(ErzeugeLobspruchRing());
    TexAufgabenstellung = Ansichten(ScrollBoxAufgabenstellung, TFormelRolle::Aufgabenstellung);
    TexLoesungsweg = Ansichten(ScrollBoxLoesungsweg, TFormelRolle::Loesungsweg);
    TexStatistikLinks = Ansichten(ScrollBoxStatistikLinks, TFormelRolle::StatistikLinks);
    Layoutschritte();
    ZeigeRahmen(false);
    ScrollBoxAufgabenstellung->hide();
    ScrollBoxLoesungsweg->hide();
    ImageExam->setHint(
        QStringLiteral("Der Prüfungsmodus läuft. Das Programm kann\nnur mit dem Task Manager geschlossen werden."));
    ZeigeOptionen();
}

void TForm1::FormDestroy()
{
    delete Countdown;
    Countdown = nullptr;
    delete NeueAufgabeCountdown;
    NeueAufgabeCountdown = nullptr;
    AktuelleAufgabe = nullptr;
    AlleAufgaben.reset();
    Zufallsaufgabenart.reset();
    ZufallsLobspruch.reset();
    TexAufgabenstellung.reset();
    TexLoesungsweg.reset();
    TexStatistikLinks.reset();
}

TOptionen TForm1::Optionen() const
{
    return {ToggleW->On(), ToggleG->On(), ToggleP->On(), ToggleDown->On(), ToggleUp->On(), ToggleUm->On()};
}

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

void TForm1::ZeigeOptionen()
{
    Zustand = Optionenzustand;
    if (CountdownAktiviert)
        StoppeCountdown();
    LastChangeTime = 0;
    ImageShare->hide();
    ImageBack->hide();
    ImageLogo->show();
    ImageStart->setVisible(UebungsartGewaehlt());
    ImageStartHover->hide();
    ImageStart->setEnabled(true);
    ImageStartHover->setEnabled(true);
    ZeitbalkenVorn->resize(0, ZeitbalkenVorn->height());
    ZeigeRahmen(false);
    if (!Pruefungsmodus)
        TabOptions->setEnabled(true);
    PageControl1->setCurrentWidget(TabOptions);
}

void TForm1::StarteUebung()
{
    if (!UebungsartGewaehlt()) {
        Meldung(this, QStringLiteral("Bitte wähle zunächst eine Übungsart aus!"), QStringLiteral("Fehlende Auswahl"),
                TBoxIcon::Warnung);
        return;
    }
    Zustand = Vorbereitungszustand;
    TAufgabeProzent::resetRandomRings();
    BaueAufgabenartRing(*Zufallsaufgabenart, Optionen());
    ImageStart->hide();
    ImageStartHover->hide();
    ImageBack->setVisible(!Pruefungsmodus);
    ImageLogo->setVisible(Pruefungsmodus);
    SchalteHinweis(ImageCheck, QStringLiteral("Kontrolle\r(Enter)"), true);
    SchalteHinweis(ImageNext, QStringLiteral("Nächste Aufgabe\r(Enter)"), true);
    StartZeit = TClock::current().now();
    EndZeit = StartZeit;
    AktuelleAufgabe = nullptr;
    AlleAufgaben->FreeAllAndClear();
    SetzeZaehler(0, 0);
    BesteSerie = 0;
    AktuelleSerie = 0;
    AnzahlTippsBenutzt = 0;
    NaechsteAufgabe();
}

TAufgabeProzent* TForm1::ErzeugeAufgabe() { return new TAufgabeProzent(Zufallsaufgabenart->get(), 1, 1); }

void TForm1::NaechsteAufgabe()
{
    Zustand = Abfragezustand;
    if (AlleAufgaben->isOver())
        AlleAufgaben->add(ErzeugeAufgabe());
    AktuelleAufgabe = static_cast<TAufgabeProzent*>(AlleAufgaben->getElement());
    AktuelleAufgabe->FBewertung = LsgNochNichtBewertet;
    ZeigeAufgabe();
    ZeigeStatistik();
    ToggleTipp->setVisible(!Pruefungsmodus && !AktuelleAufgabe->FTipp.empty());
    ToggleTipp->setHint(QStringLiteral("Tipp"));
    ToggleTipp->setEnabled(!Pruefungsmodus);
    ToggleTipp->SetOn(false);
    if (CountdownAktiviert)
        StarteCountdown();
}

void TForm1::ZeigeAufgabe()
{
    TexLoesungsweg->resetAndShow();
    ImageNext->hide();
    ImageCheck->show();
    TexAufgabenstellung->show(AktuelleAufgabe->FAufgabenstellung);
    ScrollBoxAufgabenstellung->show();
    ImageSmileyPositiv->hide();
    ImageSmileyNegativ->hide();
    ImageZeitAbgelaufen->hide();
    PanelInputHelper->show();
    Edit1->clear();
    Edit1->show();
    Edit1->setEnabled(true);
    PageControl1->setCurrentWidget(TabExercise);
    Edit1->setFocus();
}

void TForm1::NaechsteAufgabeAnfordern(QObject* Sender)
{
    if (NeueAufgabeCountdown->IsRunning())
        return;
    if (Zufallsaufgabenart->isEmpty()) {
        Meldung(this, QStringLiteral("Bitte wähle mindestens eine Aufgabenart aus!"), QStringLiteral("Quotaro"),
                TBoxIcon::Information);
        ZeigeOptionen();
        return;
    }
    if (Sender == ImageNext)
        SchalteHinweis(ImageNext, QStringLiteral("Nächste Aufgabe\r(Enter)"), false);
    NaechsteAufgabe();
}

void TForm1::Auswerten()
{
    // Only an open exercise is judged, once; a late countdown tick finds none.
    if (Zustand != Abfragezustand || !AktuelleAufgabe)
        return;
    Zustand = Auswertungszustand;
    if (CountdownAktiviert)
        StoppeCountdown();
    EndZeit = TClock::current().now();
    const std::string s = Eingabetext(Edit1);
    if (CountdownAktiviert && Countdown->IsOver() && s.empty())
        AktuelleAufgabe->FBewertung = LsgZeitAbgelaufen;
    else
        AktuelleAufgabe->Bewerte(s);
    if (AktuelleAufgabe->FBewertung == LsgRichtig) {
        ImageSmileyPositiv->show();
        TexLoesungsweg->SetAlignment(TFormelAusrichtung::Mitte);
        TexLoesungsweg->show(NaechsterLobString(*ZufallsLobspruch, ScrollBoxLoesungsweg->FontPointSize));
        ScrollBoxLoesungsweg->show();
        AlleAufgaben->goToNext();
        if (!ZaehlerGeprueft())
            return;
        SetzeZaehler(AufgabenGesamt, AufgabenRichtig + 1);
        ++AktuelleSerie;
        if (AktuelleSerie > BesteSerie)
            BesteSerie = AktuelleSerie;
    } else {
        (AktuelleAufgabe->FBewertung == LsgZeitAbgelaufen ? ImageZeitAbgelaufen : ImageSmileyNegativ)->show();
        TexLoesungsweg->SetAlignment(TFormelAusrichtung::Links);
        TexLoesungsweg->show(AktuelleAufgabe->FLoesungsweg);
        ScrollBoxLoesungsweg->show();
        AlleAufgaben->goToNext();
        AktuelleSerie = 0;
        NeueAufgabeCountdown->Start();
    }
    if (!ZaehlerGeprueft())
        return;
    SetzeZaehler(AufgabenGesamt + 1, AufgabenRichtig);
    ZeigeStatistik();
    PanelInputHelper->hide();
    ImageCheck->hide();
    SchalteHinweis(ImageCheck, QStringLiteral("Kontrolle\r(Enter)"), false);
    if (!AktuelleAufgabe->FTippWurdeBenutzt)
        ToggleTipp->hide();
    ImageNext->show();
    ImageShare->show();
    Edit1->setEnabled(false);
}

void TForm1::ZeigeTipp()
{
    TexLoesungsweg->SetAlignment(TFormelAusrichtung::Links);
    TexLoesungsweg->show(AktuelleAufgabe->FTipp);
    ScrollBoxLoesungsweg->show();
}

void TForm1::FokusAufEingabe()
{
    if (Zustand == Abfragezustand)
        Edit1->setFocus();
}

void TForm1::AktualisiereOptionen()
{
    const bool gewaehlt = UebungsartGewaehlt();
    for (TToggleImage* t : {ToggleDown, ToggleUp, ToggleUm})
        t->setVisible(gewaehlt);
    ImageStart->setVisible(gewaehlt);
}

void TForm1::ZeigeStatistik()
{
    const TStatistikAnzeige a = Statistik(
        {AufgabenRichtig, AufgabenGesamt, AnzahlTippsBenutzt, AktuelleSerie, BesteSerie}, Zustand == Optionenzustand);
    TexStatistikLinks->show(a.Text);
    FaerbeRahmen(a.Rahmenfarbe);
    if (a.ZeigeRahmen)
        ZeigeRahmen(true);
}

void TForm1::SetzeZaehler(int Gesamt, int Richtig)
{
    AufgabenGesamt = Gesamt;
    AufgabenGesamtHash = ZaehlerHash(Gesamt);
    AufgabenRichtig = Richtig;
    AufgabenRichtigHash = ZaehlerHash(Richtig);
}

bool TForm1::ZaehlerGeprueft()
{
    if (ZaehlerUnveraendert(AufgabenGesamt, AufgabenGesamtHash)
        && ZaehlerUnveraendert(AufgabenRichtig, AufgabenRichtigHash))
        return true;
    ZeigeOptionen();
    return false;
}

void TForm1::ImageExitClick() { close(); }

void TForm1::ImageBackClick()
{
    if (!Pruefungsmodus)
        ZeigeOptionen();
}

void TForm1::ImageCheckClick()
{
    if (Zustand != Abfragezustand)
        return;
    if (Eingabetext(Edit1).empty()) {
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    Auswerten();
}

void TForm1::ImageNextClick()
{
    if (Zustand != Vorbereitungszustand)
        NaechsteAufgabeAnfordern(ImageNext);
}

void TForm1::ToggleTippClick()
{
    if (!ToggleTipp->On() || !AktuelleAufgabe || AktuelleAufgabe->FTippWurdeBenutzt)
        return;
    ToggleTipp->setEnabled(false);
    ToggleTipp->setHint(QStringLiteral("Tipp wurde benutzt"));
    ++AnzahlTippsBenutzt;
    AktuelleAufgabe->FTippWurdeBenutzt = true;
    ZeigeTipp();
    ZeigeStatistik();
}

void TForm1::SchalteHinweis(TImage* Bild, const QString& Hinweis, bool An)
{
    QString text = Hinweis;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Bild->setToolTip(An ? text : QString());
    Bild->setAccessibleName(text);
}

void TForm1::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

} // namespace quotaro
