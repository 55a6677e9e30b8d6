/*
 * Builds the page a pupil works on and moves it between its states: problem open, tip shown,
 * verdict shown, exam over. The constructor creates the controls and takes three formula views
 * from the factory. After that the owner pushes each state in, starting with ZeigeAufgabe and
 * going on to ZeigeTipp or ZeigeUrteil, which read what they show from the run. The pupil's wishes
 * for a check, a tip or the next problem go back as signals. The solution path box serves verdicts
 * and tips alike, so its accessible name changes with its content. SetzeMassstab sets the sizes
 * and, through Ordne, places the answer row and the insert buttons.
 */
#include "window/Uebungsseite.h"

#include "darstellung/Formeln.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/Bewertung.h"
#include "lauf/Uebungslauf.h"
#include "tex/view/TexScrollBox.h"
#include "widgets/Bildknopf.h"
#include "widgets/Standbild.h"
#include "window/Antwortzeile.h"
#include "window/Bildknoepfe.h"
#include "window/Fensterschrift.h"
#include "window/OptionsKnopf.h"
#include "window/Pruefungsende.h"
#include "window/Zeitbalken.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace quotaro {

namespace {

const QColor Hintergrund(105, 105, 105);

// Tab reaches the box but a mouse click does not give it the focus, so clicking a formula leaves
// the focus in the answer line.
TTexScrollBox* Formelfeld(QWidget* parent, const QString& Name)
{
    auto* s = new TTexScrollBox(parent);
    s->FontColor = Qt::white;
    s->Color = Hintergrund;
    s->setAccessibleName(Name);
    // The solution path's name tells the verdict; the object's name stays.
    s->setObjectName(Name);
    s->setFocusPolicy(Qt::TabFocus);
    return s;
}

// What a screen reader says of a formula view: what it holds and the formula.
QString Vorgelesen(TTexScrollBox* Ansicht)
{
    // The text comes from the box's accessible interface, so it reflects the formula shown at the
    // time of the call. Call it after the view's show(); without an interface the result is an
    // empty string.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Ansicht);
    return i ? i->text(QAccessible::Name) : QString();
}

// Switching off removes the tooltip alone. The description is set in both cases, so the shortcut
// stays known to a screen reader.
void SchalteHinweis(TBildknopf* Knopf, const QString& Hinweis, bool An)
{
    Knopf->setToolTip(An ? Hinweis : QString());
    Knopf->setAccessibleDescription(Hinweis);
}

const QString KontrollHinweis = QStringLiteral("Kontrolle\n(Enter)");
const QString NaechsteHinweis = QStringLiteral("Nächste Aufgabe\n(Enter)");

// One button that appends text: its picture, its spoken name, its shortcut hint and what it
// appends. The strings are plain char pointers so that the table can be constexpr; the constructor
// turns them into QString as UTF-8.
struct TEinfuegen {
    TBild Bild;
    const char* Name;
    const char* Hinweis;
    const char* Text;
};

// The order of the rows is the order of the buttons on screen and in Tabreihe. A new row needs no
// other change here: the constructor connects it, and SetzeMassstab and Tabreihe find it as a
// child of FEingabehilfen.
constexpr TEinfuegen Einfuegeknoepfe[] = {
    {TBild::Insert2, "Hochzahl 2 anhängen", "AltGr + 2", "²"},
    {TBild::Insert3, "Hochzahl 3 anhängen", "AltGr + 3", "³"},
    {TBild::InsertEuro, "Eurozeichen anhängen", "AltGr + E", "€"},
    {TBild::InsertPeriod3, "33 ein Drittel Prozent anhängen", "Strg + 3", "33 1/3 %"},
    {TBild::InsertPeriod6, "66 zwei Drittel Prozent anhängen", "Strg + 6", "66 2/3 %"},
};

} // namespace

// Creates every control in its resting state, with the answer line locked and the verdict pictures
// and buttons hidden, until ZeigeAufgabe opens the page. FZeile stays empty until the first Ordne,
// which the closing SetzeMassstab calls.
TUebungsseite::TUebungsseite(const TFormelAnsichtFabrik& Ansichten, QWidget* parent)
    : QWidget(parent),
      FZeile(new QGridLayout)
{
    setAccessibleName(QStringLiteral("Übung"));
    FAufgabe = Formelfeld(this, QStringLiteral("Aufgabe"));
    // The problem and the statistics are as tall as their lines at the
    // page's width; the solution path takes the rest and scrolls.
    FAufgabe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    FAntwortgruppe = new QWidget(this);
    FAntwort = new TAntwortzeile(FAntwortgruppe);
    FAntwort->setFont(Fensterschrift("Callibri", 21));
    // The judged answer stays on the locked line; it must stay legible
    // (at least 4.5:1), not the style's pale grey.
    QPalette editPal = FAntwort->palette();
    editPal.setColor(QPalette::Disabled, QPalette::Base, QColor(239, 239, 239));
    editPal.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    FAntwort->setPalette(editPal);
    FAntwort->setEnabled(false);

    // The three verdict pictures share this one place. SetzeMassstab gives it a fixed size, so
    // showing or hiding a picture does not shift the buttons to its right.
    FUrteilsplatz = new QWidget(FAntwortgruppe);
    auto* urteil = new QHBoxLayout(FUrteilsplatz);
    urteil->setContentsMargins(0, 0, 0, 0);
    FRichtig = Standbild(FUrteilsplatz, TBild::SmileyPositiv, QStringLiteral("Richtig"));
    FFalsch = Standbild(FUrteilsplatz, TBild::SmileyNegativ, QStringLiteral("Leider falsch"));
    FZeitUm = Standbild(FUrteilsplatz, TBild::ZeitAbgelaufen, QStringLiteral("Zeit abgelaufen"));
    FZeitUm->setToolTip(QStringLiteral("Zeit abgelaufen"));
    for (TStandbild* b : {FRichtig, FFalsch, FZeitUm}) {
        urteil->addWidget(b);
        b->hide();
    }

    FTipp = Bildschalter(FAntwortgruppe, TBild::Tipp, QStringLiteral("Tipp"));
    QSizePolicy tippPlatz = FTipp->sizePolicy();
    // A hidden tip button keeps its room, so "Kontrolle" and "Nächste Aufgabe" stay where they are
    // when the run offers no tip.
    tippPlatz.setRetainSizeWhenHidden(true);
    FTipp->setSizePolicy(tippPlatz);
    FTipp->hide();
    FKontrolle = Bildknopf(FAntwortgruppe, TBild::Check, QStringLiteral("Kontrolle"), KontrollHinweis);
    FNaechste = Bildknopf(FAntwortgruppe, TBild::Next, QStringLiteral("Nächste Aufgabe"), NaechsteHinweis);
    FKontrolle->hide();
    FNaechste->hide();
    FPruefungsergebnis = new QLabel(FAntwortgruppe);
    FPruefungsergebnis->setAccessibleName(QStringLiteral("Prüfungsergebnis"));
    FPruefungsergebnis->setFont(Fensterschrift("Calibri", 28));
    Textfarbe(FPruefungsergebnis, Qt::white);
    FPruefungsergebnis->hide();

    auto* antwortreihe = new QHBoxLayout(FAntwortgruppe);
    antwortreihe->setContentsMargins(0, 0, 0, 0);
    antwortreihe->setSpacing(0);
    // SetzeMassstab reaches the gaps of this row by index: 0 answer line, 1 gap, 2 verdict, 3 gap,
    // 4 tip, 5 gap. Inserting an item before the last gap means changing the indexes there too.
    antwortreihe->addWidget(FAntwort, 0, Qt::AlignVCenter);
    antwortreihe->addSpacing(16);
    antwortreihe->addWidget(FUrteilsplatz, 0, Qt::AlignVCenter);
    antwortreihe->addSpacing(45);
    antwortreihe->addWidget(FTipp, 0, Qt::AlignVCenter);
    antwortreihe->addSpacing(4);
    antwortreihe->addWidget(FKontrolle, 0, Qt::AlignVCenter);
    antwortreihe->addWidget(FNaechste, 0, Qt::AlignVCenter);
    antwortreihe->addWidget(FPruefungsergebnis, 0, Qt::AlignVCenter);
    antwortreihe->addStretch(1);

    FEingabehilfen = new QWidget(this);
    FEingabehilfen->setAccessibleName(QStringLiteral("Eingabehilfen"));
    auto* hilfen = new QHBoxLayout(FEingabehilfen);
    hilfen->setContentsMargins(0, 0, 0, 0);
    for (const TEinfuegen& e : Einfuegeknoepfe) {
        TBildknopf* k = Bildknopf(FEingabehilfen, e.Bild, QString::fromUtf8(e.Name), QString::fromUtf8(e.Hinweis));
        k->setCursor(Qt::ArrowCursor);
        const QString text = QString::fromUtf8(e.Text);
        // The lambda copies the text, because the loop's variable is gone by the time the button
        // is clicked.
        connect(k, &QAbstractButton::clicked, this, [this, text] { FAntwort->Anhaengen(text); });
        hilfen->addWidget(k);
    }
    FLeeren =
        Bildknopf(FEingabehilfen, TBild::Trash, QStringLiteral("Antwort löschen"), QStringLiteral("Alt + Rücktaste"));
    FLeeren->setCursor(Qt::ArrowCursor);
    connect(FLeeren, &QAbstractButton::clicked, this, [this] { FAntwort->Leeren(); });
    hilfen->addWidget(FLeeren);
    FEingabehilfen->hide();

    FLoesungsweg = Formelfeld(this, QStringLiteral("Lösungsweg"));
    // Hidden until the first verdict, its room keeps the time bar at the foot.
    QSizePolicy wegPlatz = FLoesungsweg->sizePolicy();
    wegPlatz.setRetainSizeWhenHidden(true);
    FLoesungsweg->setSizePolicy(wegPlatz);
    FLoesungsweg->hide();
    FZeitbalken = new TZeitbalken(this);
    FRestzeit = new QLabel(this);
    FRestzeit->setAccessibleName(QStringLiteral("Restzeit"));
    FRestzeit->setFont(Fensterschrift("Calibri", 14));
    Textfarbe(FRestzeit, QColor(192, 192, 192));
    FRestzeit->hide();
    FStatistik = Formelfeld(this, QStringLiteral("Statistik"));
    FStatistik->NoScrolling = true;
    FStatistik->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FStatistik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FStatistik->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    FPruefungsende = new TPruefungsende(this);
    FPruefungsende->hide();

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(13, 0, 13, 0);
    spalte->addWidget(FAufgabe);
    spalte->addLayout(FZeile);
    spalte->addWidget(FPruefungsende);
    spalte->addWidget(FLoesungsweg, 1);
    auto* zeitreihe = new QHBoxLayout;
    zeitreihe->setContentsMargins(0, 0, 0, 0);
    zeitreihe->addWidget(FZeitbalken, 1, Qt::AlignVCenter);
    zeitreihe->addWidget(FRestzeit, 0, Qt::AlignVCenter);
    spalte->addLayout(zeitreihe);
    spalte->addWidget(FStatistik);

    // The factory gets the finished boxes, so these lines come after the boxes are created. From
    // here on formulas go through the views, while focus, names and sizes are set on the boxes.
    FAufgabeAnsicht = Ansichten(FAufgabe, TFormelRolle::Aufgabenstellung);
    FLoesungswegAnsicht = Ansichten(FLoesungsweg, TFormelRolle::Loesungsweg);
    FStatistikAnsicht = Ansichten(FStatistik, TFormelRolle::StatistikLinks);

    connect(FKontrolle, &QAbstractButton::clicked, this, &TUebungsseite::KontrolleGewuenscht);
    // The first use takes the tooltip away before the signal goes out, so it is gone even if the
    // owner shows the next problem at once.
    connect(FNaechste, &QAbstractButton::clicked, this, [this] {
        SchalteNaechsteHinweis(false);
        emit NaechsteGewuenscht();
    });
    connect(FTipp, &QAbstractButton::clicked, this, [this] {
        // The button is a switch, so a click can also turn it off; just the click that turns it on
        // asks for a tip.
        if (FTipp->isChecked())
            emit TippGewuenscht();
    });
    // Typing while a formula view has the focus goes to the answer line.
    for (TTexScrollBox* s : {FAufgabe, FLoesungsweg})
        s->installEventFilter(this);

    // This comes last because it touches nearly all the controls and the finished layouts, and
    // because its call of Ordne fills FZeile for the first time.
    SetzeMassstab(1);
}

TUebungsseite::~TUebungsseite() = default;

// Sizes are computed from the base values each time, not from the current sizes, so repeated calls
// do not add up rounding errors. Halves round away from zero: at 1.25 the base height 66 gives
// 82.5 and so 83 pixels.
void TUebungsseite::SetzeMassstab(double Massstab)
{
    FMassstab = Massstab;
    const auto px = [Massstab](int n) { return static_cast<int>(std::lround(n * Massstab)); };
    FAufgabe->FontPointSize = px(16);
    FLoesungsweg->FontPointSize = px(LoesungswegPunktgroesse);
    FStatistik->FontPointSize = px(12);
    FAufgabe->setMinimumHeight(px(66));
    FAntwort->setFixedSize(px(179), px(34));
    for (TStandbild* b : {FRichtig, FFalsch, FZeitUm})
        b->SetzeMassstab(Massstab);
    FUrteilsplatz->setFixedSize(px(52), px(52));
    for (TBildknopf* k : FAntwortgruppe->findChildren<TBildknopf*>())
        k->SetzeMassstab(Massstab);
    for (TBildknopf* k : FEingabehilfen->findChildren<TBildknopf*>())
        k->SetzeMassstab(Massstab);
    // The cast and the indexes rely on the row the constructor built. Qt does not notice a
    // spacer's changeSize by itself, so the layout is invalidated afterwards.
    auto* antwortreihe = static_cast<QHBoxLayout*>(FAntwortgruppe->layout());
    antwortreihe->itemAt(1)->spacerItem()->changeSize(px(16), 0);
    antwortreihe->itemAt(3)->spacerItem()->changeSize(px(45), 0);
    antwortreihe->itemAt(5)->spacerItem()->changeSize(px(4), 0);
    antwortreihe->invalidate();
    FEingabehilfen->layout()->setSpacing(px(13));
    // The bar keeps at least two pixels at small scales: at 0.5 the rounded height would be 1.
    FZeitbalken->setFixedHeight(std::max(2, px(2)));
    FStatistik->setMinimumHeight(px(36));
    // The solution path gives way first where the window is short; it scrolls.
    FLoesungsweg->setMinimumHeight(px(48));
    auto* spalte = static_cast<QVBoxLayout*>(layout());
    spalte->setContentsMargins(px(13), 0, px(13), px(13));
    spalte->setSpacing(px(10));
    // The new sizes may change the arrangement. The value -1 matches neither 0 nor 1, so Ordne
    // cannot return early and puts both groups in place again.
    FNebeneinander = -1;
    Ordne();
}

void TUebungsseite::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Ordne();
}

// Compares the preferred widths of both groups with the page width less its margins. At scale 1 a
// page 800 wide leaves 800 - 13 - 13 = 774; groups wanting 774 or less stand side by side, wider
// ones one below the other. An unchanged result returns early, so resizing does not rebuild the
// grid at each step.
void TUebungsseite::Ordne()
{
    const int frei = width() - layout()->contentsMargins().left() - layout()->contentsMargins().right();
    const int noetig = FAntwortgruppe->sizeHint().width() + FEingabehilfen->sizeHint().width();
    const int nebeneinander = noetig <= frei ? 1 : 0;
    if (nebeneinander == FNebeneinander)
        return;
    FNebeneinander = nebeneinander;
    // Both groups leave the grid first, so that neither keeps its old cell when the arrangement
    // changes.
    FZeile->removeWidget(FAntwortgruppe);
    FZeile->removeWidget(FEingabehilfen);
    FZeile->addWidget(FAntwortgruppe, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    if (nebeneinander)
        FZeile->addWidget(FEingabehilfen, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    else
        FZeile->addWidget(FEingabehilfen, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

// Passes a key on when its text begins with a printable character and the answer line is visible
// and open. Tab, Enter and the arrow keys do not meet this and keep their usual effect in the
// formula view. The focus moves first, then the same event is delivered, so the first character is
// not lost; returning true keeps the view from handling it as well.
bool TUebungsseite::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && FAntwort->isEnabled() && FAntwort->isVisible()) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint()) {
            FAntwort->setFocus(Qt::OtherFocusReason);
            QApplication::sendEvent(FAntwort, k);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Undoes what ZeigeUrteil, ZeigeTipp and ZeigePruefungsende left behind, whichever of them ran
// last. The statistics and the time bar are not touched.
void TUebungsseite::ZeigeAufgabe(const TUebungslauf& Lauf)
{
    FLoesungswegAnsicht->resetAndShow();
    FNaechste->hide();
    FPruefungsergebnis->hide();
    FPruefungsende->hide();
    FKontrolle->show();
    FAufgabeAnsicht->show(Lauf.Aufgabenstellung());
    FAufgabe->show();
    for (TStandbild* b : {FRichtig, FFalsch, FZeitUm})
        b->hide();
    FEingabehilfen->show();
    FAntwort->clear();
    FAntwort->show();
    // A disabled widget does not accept the focus, so the line is unlocked before it is focused.
    FAntwort->setEnabled(true);
    FAntwort->setFocus();
    ZeigeTippknopf(Lauf);
    // setChecked does not emit clicked, so resetting the switch asks for no tip.
    FTipp->setChecked(false);
    // This reads the problem's spoken text from its view, so it has to follow the show() above.
    BeschrifteAufgabe();
}

void TUebungsseite::ZeigeTippknopf(const TUebungslauf& Lauf)
{
    FTipp->setVisible(Lauf.TippSichtbar());
    FTipp->setEnabled(Lauf.TippAktiv());
    const QString tipp = QString::fromStdString(Lauf.TippHinweis());
    // The shortcut is named just while the tip can be taken; otherwise the run's hint stands
    // alone.
    FTipp->SetzeHinweis(Lauf.TippAktiv() ? tipp + QStringLiteral("\n(Strg+T)") : tipp);
}

// Shows the verdict, then closes the answer row and offers the way on. A hidden verdict brings up
// no picture and is centred like praise; a wrong or late answer gets its picture and a
// left-aligned solution path.
void TUebungsseite::ZeigeUrteil(const TUebungslauf& Lauf, const TUrteil& Urteil)
{
    if (Urteil.Verborgen) {
        FLoesungswegAnsicht->SetAlignment(TFormelAusrichtung::Mitte);
    } else if (Urteil.Richtig()) {
        FRichtig->show();
        FLoesungswegAnsicht->SetAlignment(TFormelAusrichtung::Mitte);
    } else {
        (Urteil.Bewertung == LsgZeitAbgelaufen ? FZeitUm : FFalsch)->show();
        FLoesungswegAnsicht->SetAlignment(TFormelAusrichtung::Links);
    }
    FLoesungswegAnsicht->show(Formel(Urteil.Aussage));
    FLoesungsweg->show();
    // After an aborted run the statement is shown, but the buttons, the answer line and the focus
    // stay as they were.
    if (Urteil.Abgebrochen)
        return;
    FEingabehilfen->hide();
    FKontrolle->hide();
    SchalteKontrollhinweis(false);
    if (!Lauf.TippSichtbar())
        FTipp->hide();
    FNaechste->show();
    FAntwort->setEnabled(Lauf.EingabeOffen());
    // ZeigePruefungsende hides the "Nächste Aufgabe" button shown just above and fills the score
    // label, whose text is read again below for the spoken verdict. So this block has to stay
    // between the two.
    if (Lauf.PruefungBeendet()) {
        ZeigePruefungsende(QString::fromStdString(Lauf.PruefungZusammenfassung()));
        FPruefungsende->Zeige(QString::fromStdString(RueckblickText(Lauf.Rueckblick())));
    }
    QString urteil = Urteil.Verborgen                        ? QStringLiteral("Antwort gespeichert")
                     : Urteil.Richtig()                      ? QStringLiteral("Richtig")
                     : Urteil.Bewertung == LsgZeitAbgelaufen ? QStringLiteral("Zeit abgelaufen")
                                                             : QStringLiteral("Leider falsch");
    // After the last problem of a code the score is heard with the verdict.
    if (Lauf.PruefungBeendet())
        urteil += QStringLiteral(". ") + FPruefungsergebnis->text();
    // The name is set before the focus moves, so that a screen reader finds the new verdict when
    // it announces the view.
    FLoesungsweg->setAccessibleName(urteil);
    // The verdict is read out where the focus goes; the ring stays away from
    // a view the mouse user did not choose.
    FLoesungsweg->setFocus(Qt::OtherFocusReason);
}

// Shows the tip in the solution path box. The focus is not moved, so the tip is also added to the
// answer line's description, after the problem and a line break; both formulas must be on show by
// then.
void TUebungsseite::ZeigeTipp(const TUebungslauf& Lauf)
{
    ZeigeTippknopf(Lauf);
    FLoesungswegAnsicht->SetAlignment(TFormelAusrichtung::Links);
    FLoesungswegAnsicht->show(Formel(Lauf.Tippaussage()));
    FLoesungsweg->show();
    FLoesungsweg->setAccessibleName(QStringLiteral("Tipp"));
    FAntwort->setAccessibleDescription(Vorgelesen(FAufgabe) + QLatin1Char('\n') + Vorgelesen(FLoesungsweg));
}

void TUebungsseite::ZeigeStatistik(const TUebungslauf& Lauf)
{
    FStatistikAnsicht->show(StatistikFormel(Lauf.Statistikzeile()));
}

void TUebungsseite::ZeigePruefungsende(const QString& Zusammenfassung)
{
    FNaechste->hide();
    FPruefungsergebnis->setText(QStringLiteral("Prüfung beendet: ") + Zusammenfassung);
    FPruefungsergebnis->show();
}

void TUebungsseite::SchalteKontrollhinweis(bool An) { SchalteHinweis(FKontrolle, KontrollHinweis, An); }

void TUebungsseite::SchalteNaechsteHinweis(bool An) { SchalteHinweis(FNaechste, NaechsteHinweis, An); }

// Takes back the name that a verdict or tip gave the solution path, and replaces the answer line's
// description, which drops an earlier tip from it.
void TUebungsseite::BeschrifteAufgabe()
{
    FLoesungsweg->setAccessibleName(QStringLiteral("Lösungsweg"));
    FAntwort->setAccessibleDescription(Vorgelesen(FAufgabe));
}

std::string TUebungsseite::Antwort() const { return EingabeOhneRand(FAntwort->text().toStdString()); }

void TUebungsseite::LeereAntwort()
{
    FAntwort->clear();
    FAntwort->setFocus();
}

void TUebungsseite::FokusAufAntwort() { FAntwort->setFocus(); }

// Rounds the seconds left up, so the label reaches 0 just when the time is used up: with 30
// seconds and a share of 0.25, 22.5 are left and 23 are shown. Without a limit the value is -1 and
// the label is hidden. The share is clamped for the label alone; the bar gets it as passed.
void TUebungsseite::SetzeZeitanteil(double Anteil, int Sekunden)
{
    FZeitbalken->SetzeAnteil(Anteil);
    const int rest = Sekunden > 0 ? static_cast<int>(std::ceil((1 - std::clamp(Anteil, 0.0, 1.0)) * Sekunden)) : -1;
    FRestzeit->setVisible(rest >= 0);
    // Calls that give the same second stop here and leave text and description alone.
    if (rest == FRestSekunden)
        return;
    FRestSekunden = rest;
    FRestzeit->setText(QStringLiteral("noch %1 s").arg(rest));
    FRestzeit->setAccessibleDescription(QStringLiteral("noch %1 Sekunden").arg(rest));
}

// Tests the tip and the solution path against the view that would show them. The first text that
// cannot be shown ends the test with false.
bool TUebungsseite::KannZeigen(const TAufgabeProzent& a)
{
    return FAufgabeAnsicht->canShow(a.Aufgabenstellung()) && FLoesungswegAnsicht->canShow(a.Tipp())
           && FLoesungswegAnsicht->canShow(a.Loesungsweg());
}

// Lists hidden and disabled controls too, so the order need not be rebuilt when the page changes
// state. The buttons of the exam's end follow "Nächste Aufgabe", whose place they take; the views
// after the insert buttons come last.
QWidgetList TUebungsseite::Tabreihe() const
{
    QWidgetList reihe{FAufgabe, FAntwort, FTipp, FKontrolle, FNaechste};
    for (QAbstractButton* k : FPruefungsende->findChildren<QAbstractButton*>())
        reihe << k;
    for (QAbstractButton* k : FEingabehilfen->findChildren<QAbstractButton*>())
        reihe << k;
    return reihe << FLoesungsweg << FStatistik;
}

void TUebungsseite::KlickeTipp()
{
    // click() itself checks whether the button is enabled but not whether it is visible, so a
    // hidden button has to be ruled out here. The click flips the switch, so a tip is requested
    // when it was off before.
    if (FTipp->isVisible() && FTipp->isEnabled())
        FTipp->click();
}

} // namespace quotaro
