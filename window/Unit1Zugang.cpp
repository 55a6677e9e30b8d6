#include "Unit1.h"

#include "Bilder.h"
#include "Fortschrittsseite.h"
#include "OptionsKnopf.h"
#include "PassOverImage.h"
#include "TexScrollBox.h"
#include "UToggleImage.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <cmath>
#include <initializer_list>

namespace quotaro {

namespace {

// What a screen reader says of a formula view: what it holds and the formula.
QString Vorgelesen(TTexScrollBox* Ansicht)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Ansicht);
    return i ? i->text(QAccessible::Name) : QString();
}

} // namespace

void TForm1::RichteZugangEin()
{
    const std::pair<QWidget*, const char*> namen[] = {
        {TabOptions, "Einstellungen"},
        {TabExercise, "Übung"},
        {ImageLogo, "Quotaro"},
        {ImageStart, "Übung starten"},
        {ImageBack, "Einstellungen"},
        {ImageShare, "Prüfungsergebnis teilen"},
        {ToggleImageZeit, "Zeitlimit"},
        {ImageExit, "Programm beenden"},
        {ImageExam, "Prüfungsmodus"},
        {ToggleW, "Prozentwert bestimmen"},
        {ToggleG, "Grundwert bestimmen"},
        {ToggleP, "Prozentsatz bestimmen"},
        {ToggleDown, "Prozentsätze unter 100 Prozent"},
        {ToggleUp, "Prozentsätze über 100 Prozent"},
        {ToggleUm, "prozentuale Änderungen"},
        {ToggleGrosseSchrift, "Große Schrift"},
        {KnopfPruefung, "Prüfung mit Code"},
        {ScrollBoxAufgabenstellung, "Aufgabe"},
        {Edit1, "Antwort"},
        {ImageSmileyPositiv, "Richtig"},
        {ImageSmileyNegativ, "Leider falsch"},
        {ImageZeitAbgelaufen, "Zeit abgelaufen"},
        {ToggleTipp, "Tipp"},
        {ImageCheck, "Kontrolle"},
        {ImageNext, "Nächste Aufgabe"},
        {PanelInputHelper, "Eingabehilfen"},
        {ImageInsert2, "Hochzahl 2 anhängen"},
        {ImageInsert3, "Hochzahl 3 anhängen"},
        {ImageInsertEuro, "Eurozeichen anhängen"},
        {ImageInsertPeriod3, "33 ein Drittel Prozent anhängen"},
        {ImageInsertPeriod6, "66 zwei Drittel Prozent anhängen"},
        {ImageTrash, "Antwort löschen"},
        {ScrollBoxLoesungsweg, "Lösungsweg"},
        {ScrollBoxStatistikLinks, "Statistik"},
    };
    for (const auto& [w, name] : namen)
        w->setAccessibleName(QString::fromUtf8(name));
    // The examples the option pictures show, as a speech synthesizer reads them.
    const std::pair<TToggleImage*, const char*> beispiele[] = {
        {ToggleW, "Wie viel sind 60 Prozent der Länge 45 Meter?"},
        {ToggleG, "60 Prozent von welcher Länge sind 27 Meter?"},
        {ToggleP, "Wie viel Prozent sind 27 Meter von 45 Meter?"},
        {ToggleDown, "zum Beispiel 25 Prozent, 80 Prozent, 66 Komma Periode 6 Prozent"},
        {ToggleUp, "zum Beispiel 140 Prozent, 175 Prozent, 133 Komma Periode 3 Prozent"},
        {ToggleUm, "Verringere die Länge 45 Meter um 60 Prozent!"},
    };
    for (const auto& [t, beispiel] : beispiele)
        t->setAccessibleDescription(QString::fromUtf8(beispiel));
    KnopfPruefung->setAccessibleDescription(
        QStringLiteral("Fragt nach dem Prüfungscode deiner Lehrkraft und deinem Namen und beginnt die Prüfung"));
    SchalteHinweis(ImageStart, QStringLiteral("Übung starten\r(Strg+Enter)"), false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ScrollBoxAufgabenstellung, Edit1, ImageSmileyPositiv, ImageSmileyNegativ, ImageZeitAbgelaufen, ToggleTipp,
             ImageNext, ImageCheck, LabelPruefungsergebnis, PanelInputHelper, ScrollBoxLoesungsweg, ZeitbalkenHinten,
             ZeitbalkenVorn, ScrollBoxStatistikLinks})
        FOrteBeiNormalschrift.emplace_back(w, w->geometry());
    SetzeSchriftgroesse(100);
    ToggleImageZeit->setHint(ZeitlimitHinweis());

    // Tab walks the controls of the page on screen in reading order, then
    // the header's buttons; a hidden or disabled control is passed over. A
    // click leaves the focus where it is, so the answer line keeps it.
    const std::vector<QWidget*> reihe = {
        KnopfPruefung,
        ToggleW,
        ToggleG,
        ToggleP,
        ToggleDown,
        ToggleUp,
        ToggleUm,
        ToggleGrosseSchrift,
        KnopfFortschritt,
        ImageStart,
        ScrollBoxAufgabenstellung,
        Edit1,
        ToggleTipp,
        ImageCheck,
        ImageNext,
        ImageInsert2,
        ImageInsert3,
        ImageInsertEuro,
        ImageInsertPeriod3,
        ImageInsertPeriod6,
        ImageTrash,
        ScrollBoxLoesungsweg,
        ScrollBoxStatistikLinks,
        ImageBack,
        ImageShare,
        ToggleImageZeit,
        ImageExit,
    };
    for (QWidget* w : reihe)
        if (w != Edit1)
            w->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);
    // The window itself has the focus at first, so that Enter on the options
    // page does nothing until the pupil chooses a control with Tab.
    setFocus();
}

void TForm1::SetzeSchriftgroesse(int Prozent)
{
    FSchriftprozent = Prozent == 125 || Prozent == 150 ? Prozent : 100;
    const double faktor = FSchriftprozent / 100.0;
    ScrollBoxAufgabenstellung->FontPointSize = static_cast<int>(std::lround(16 * faktor));
    ScrollBoxLoesungsweg->FontPointSize = static_cast<int>(std::lround(16 * faktor));
    ScrollBoxStatistikLinks->FontPointSize = static_cast<int>(std::lround(12 * faktor));
    // The problem, the answer line and the statistics line grow by the
    // factor; what lies between moves down, and the solution path, which
    // scrolls, gives the room.
    const int oben = static_cast<int>(std::lround(66 * (faktor - 1)));
    const int unten = static_cast<int>(std::lround(36 * (faktor - 1)));
    for (const auto& [w, ort] : FOrteBeiNormalschrift) {
        QRect r = ort;
        if (w == ScrollBoxAufgabenstellung)
            r.setHeight(ort.height() + oben);
        else if (w == ScrollBoxLoesungsweg)
            r.adjust(0, oben, 0, -unten);
        else if (w == ScrollBoxStatistikLinks)
            r.adjust(0, -unten, 0, 0);
        else if (w == ZeitbalkenHinten || w == ZeitbalkenVorn)
            r.translate(0, -unten);
        else if (w == Edit1)
            r = QRect(ort.x(), ort.y() + oben, ort.width(), static_cast<int>(std::lround(ort.height() * faktor)));
        else
            r.translate(0, oben);
        // The time bar keeps the width the countdown gave it.
        if (w == ZeitbalkenVorn)
            r.setWidth(w->width());
        w->setGeometry(r);
    }
    // The answer line's text grows with the formulas.
    QFont schrift = Edit1->font();
    schrift.setPixelSize(static_cast<int>(std::lround(21 * faktor)));
    Edit1->setFont(schrift);
    const TBild bild = FSchriftprozent == 150 ? TBild::Schrift150 : TBild::Schrift125;
    ToggleGrosseSchrift->SetPictureByIndex(201, GemaltesBild(bild, TAnsicht::On));
    ToggleGrosseSchrift->SetPictureByIndex(301, GemaltesBild(bild, TAnsicht::OnOver));
    ToggleGrosseSchrift->SetOn(FSchriftprozent > 100);
    ToggleGrosseSchrift->setAccessibleDescription(FSchriftprozent == 100
                                                      ? QStringLiteral("Formeln in normaler Größe")
                                                      : QStringLiteral("Formeln in %1 Prozent").arg(FSchriftprozent));
}

void TForm1::ToggleGrosseSchriftClick()
{
    SetzeSchriftgroesse(FSchriftprozent == 100 ? 125 : FSchriftprozent == 125 ? 150 : 100);
    MerkeEinstellungen();
}

QString TForm1::ZeitlimitHinweis() const
{
    return FLauf->ZeitlimitHinweis(ToggleImageZeit->On()) + QStringLiteral("\n(Strg+L)");
}

QString TForm1::TippHinweis() const
{
    return FLauf->TippAktiv() ? FLauf->TippHinweis() + QStringLiteral("\n(Strg+T)") : FLauf->TippHinweis();
}

void TForm1::BeschrifteAufgabe()
{
    ScrollBoxLoesungsweg->setAccessibleName(QStringLiteral("Lösungsweg"));
    Edit1->setAccessibleDescription(Vorgelesen(ScrollBoxAufgabenstellung));
}

void TForm1::BeschrifteUrteil(const TUrteil& Urteil)
{
    QString urteil = Urteil.Richtig()                        ? QStringLiteral("Richtig")
                     : Urteil.Bewertung == LsgZeitAbgelaufen ? QStringLiteral("Zeit abgelaufen")
                                                             : QStringLiteral("Leider falsch");
    // After the last problem of a code the score is heard with the verdict.
    if (FLauf->PruefungBeendet())
        urteil += QStringLiteral(". ") + LabelPruefungsergebnis->text();
    ScrollBoxLoesungsweg->setAccessibleName(urteil);
    // The verdict is read out where the focus goes; the ring stays away from
    // a view the mouse user did not choose.
    ScrollBoxLoesungsweg->setFocus(Qt::OtherFocusReason);
}

void TForm1::BeschrifteTipp()
{
    ScrollBoxLoesungsweg->setAccessibleName(QStringLiteral("Tipp"));
    Edit1->setAccessibleDescription(Vorgelesen(ScrollBoxAufgabenstellung) + QLatin1Char('\n')
                                    + Vorgelesen(ScrollBoxLoesungsweg));
}

} // namespace quotaro
