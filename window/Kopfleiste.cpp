/*
 * Builds the header, reports its clicks as signals and shows the state of a TUebungslauf handed to
 * its methods. It keeps no reference to the run, so whoever changes the run has to call the
 * matching Zeige method again. The stopwatch switches itself when clicked, and ZeigeZeitlimit sets
 * it to what the run says. Lengths are written for 100 % and multiplied by FMassstab when the
 * header is laid out and painted.
 */
#include "window/Kopfleiste.h"

#include "bilder/Bilder.h"
#include "bilder/BilderStil.h"
#include "lauf/Uebungslauf.h"
#include "widgets/Bildknopf.h"
#include "widgets/Standbild.h"
#include "window/Bildknoepfe.h"
#include "window/Fensterschrift.h"
#include "window/OptionsKnopf.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace quotaro {

namespace {

// The strip behind the header lies between the start disc's top and bottom.
constexpr int Hoehe = 78;
// The strip reaches from 13 to 65 in a header 78 high, which leaves 13 above and below it.
constexpr int StreifenOben = 13;
constexpr int Streifenhoehe = 52;

// The title shows whole or not at all: where the header is short of room
// it gives way to the buttons.
class TTitel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The size policy Ignored lets the layout squeeze the label below the width of its text.
        // Then nothing is drawn instead of a cut word, while the label keeps its place in the row.
        if (width() >= sizeHint().width())
            QLabel::paintEvent(e);
    }
};

} // namespace

TKopfleiste::TKopfleiste(QWidget* parent)
    : QWidget(parent),
      FRaster(new QGridLayout(this))
{
    FLogo = Standbild(this, TBild::Logo, QStringLiteral("Quotaro"));
    FZurueck = Bildknopf(this, TBild::Back, QStringLiteral("Einstellungen"), QStringLiteral("Einstellungen\n(Esc)"));
    FTitel = new TTitel(QStringLiteral("Quotaro"), this);
    FTitel->setFont(Fensterschrift("Calibri", 36));
    // Where the header is short of room the title gives way first.
    FTitel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FTitel->setMinimumWidth(0);
    Textfarbe(FTitel, Qt::white);

    FStart =
        Bildknopf(this, TBild::Start, QStringLiteral("Übung starten"), QStringLiteral("Übung starten\n(Strg+Enter)"));
    // The disc's square corners do not start a run for the mouse.
    FStart->SetzeRund(true);

    FTeilen = Bildknopf(this, TBild::Share, QStringLiteral("Prüfungsergebnis teilen"),
                        QStringLiteral("Prüfungsergebnis teilen\n(Strg+P)"));
    FTeilen->setCursor(Qt::ArrowCursor);
    FZeit = Bildschalter(this, TBild::Zeit, QStringLiteral("Zeitlimit"));
    FBeenden = Bildknopf(this, TBild::Exit, QStringLiteral("Programm beenden"), QStringLiteral("Programm beenden"));
    FPruefung = Standbild(this, TBild::Exam, QStringLiteral("Prüfungsmodus"));
    // These three stay hidden until Zeige has asked the run what it offers.
    FPruefung->hide();
    FTeilen->hide();
    FZurueck->hide();

    FZeitlimitMenue = new QMenu(this);
    FZeitlimitMenue->setTitle(QStringLiteral("Zeitlimit"));
    // An action group is exclusive by default, so checking one entry unchecks the one before.
    auto* gruppe = new QActionGroup(FZeitlimitMenue);
    const auto eintrag = [this, gruppe](const QString& Text, int Sekunden) {
        QAction* a = FZeitlimitMenue->addAction(Text);
        a->setCheckable(true);
        // ZeigeZeitlimitMenue finds the current entry by this number; 0 stands for no limit.
        a->setData(Sekunden);
        gruppe->addAction(a);
        // Unlike toggled, triggered is not sent by setChecked, so marking the current entry in
        // ZeigeZeitlimitMenue reports no choice.
        connect(a, &QAction::triggered, this, [this, Sekunden] { emit ZeitlimitGewaehlt(Sekunden); });
    };
    eintrag(QStringLiteral("keine Zeitbeschränkung"), 0);
    FZeitlimitMenue->addSeparator();
    // The maximum gets an entry only when it lies a whole number of steps above the minimum.
    for (int s = TUebungslauf::ZeitlimitMinimum; s <= TUebungslauf::ZeitlimitMaximum;
         s += TUebungslauf::ZeitlimitSchritt)
        eintrag(QString::number(s) + QStringLiteral(" s pro Aufgabe"), s);

    connect(FStart, &QAbstractButton::clicked, this, &TKopfleiste::StartGewuenscht);
    connect(FZurueck, &QAbstractButton::clicked, this, &TKopfleiste::ZurueckGewuenscht);
    connect(FTeilen, &QAbstractButton::clicked, this, &TKopfleiste::TeilenGewuenscht);
    // A checkable button switches before it sends clicked, so isChecked() gives the new state. The
    // setChecked in ZeigeZeitlimit sends no clicked and so does not come back here.
    connect(FZeit, &QAbstractButton::clicked, this, [this] { emit ZeitlimitGeschaltet(FZeit->isChecked()); });
    connect(FZeit, &TBildknopf::Rechtsklick, this, &TKopfleiste::ZeitlimitMenueGewuenscht);
    connect(FBeenden, &QAbstractButton::clicked, this, &TKopfleiste::BeendenGewuenscht);
    // The way into exam mode is a right click on the exit button.
    connect(FBeenden, &TBildknopf::Rechtsklick, this, &TKopfleiste::PruefungsmodusGewuenscht);

    auto* links = new QHBoxLayout;
    links->addWidget(FLogo);
    links->addWidget(FZurueck);
    links->addWidget(FTitel, 1);
    auto* rechts = new QHBoxLayout;
    rechts->addStretch(1);
    rechts->addWidget(FTeilen);
    rechts->addWidget(FZeit);
    rechts->addWidget(FBeenden);
    rechts->addWidget(FPruefung);
    FRaster->addLayout(links, 0, 0, Qt::AlignVCenter);
    FRaster->addWidget(FStart, 0, 1, Qt::AlignCenter);
    FRaster->addLayout(rechts, 0, 2, Qt::AlignVCenter);
    // Equal sides keep the disc in the middle.
    FRaster->setColumnStretch(0, 1);
    FRaster->setColumnStretch(2, 1);
    // Ordne fetches both rows back out of the grid, so it can run only after they were added.
    Ordne();
}

void TKopfleiste::SetzeMassstab(double Massstab)
{
    // Stored first, since Ordne and paintEvent multiply by it. The title's font is not touched
    // here; it was set explicitly, so SkaliereSchriften reaches it.
    FMassstab = Massstab;
    for (TBildknopf* k : {FZurueck, FStart, FTeilen, FZeit, FBeenden})
        k->SetzeMassstab(Massstab);
    FLogo->SetzeMassstab(Massstab);
    FPruefung->SetzeMassstab(Massstab);
    Ordne();
}

void TKopfleiste::Ordne()
{
    // At 125 % the height 78 gives 97.5 and becomes 98, the gap 39 becomes 49 and the gap 13
    // becomes 16.
    const auto px = [this](int n) { return static_cast<int>(std::lround(n * FMassstab)); };
    setFixedHeight(px(Hoehe));
    FRaster->setContentsMargins(0, 0, 0, 0);
    FRaster->setHorizontalSpacing(0);
    // The casts rely on the cells (0, 0) and (0, 2) holding the two QHBoxLayouts the constructor
    // put there; another kind of layout in them would break this.
    auto* links = static_cast<QHBoxLayout*>(FRaster->itemAtPosition(0, 0)->layout());
    auto* rechts = static_cast<QHBoxLayout*>(FRaster->itemAtPosition(0, 2)->layout());
    // The title stands 39 px right of the logo, the buttons 13 px apart.
    links->setSpacing(px(39));
    rechts->setSpacing(px(13));
}

void TKopfleiste::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(bilder::stil::Streifen);
    const double s = FMassstab;
    const QRect innen = contentsRect();
    // The strip is not rounded to whole pixels: at 125 % it starts at 16.25 and is 65 high. Child
    // widgets are painted after their parent, so the buttons lie on top of it.
    p.drawRoundedRect(QRectF(innen.left(), StreifenOben * s, innen.width(), Streifenhoehe * s), 12 * s, 12 * s);
}

void TKopfleiste::Zeige(const TUebungslauf& Lauf, bool StartSichtbar)
{
    FZurueck->setVisible(Lauf.ZurueckSichtbar());
    FLogo->setVisible(Lauf.LogoSichtbar());
    FTeilen->setVisible(Lauf.TeilenSichtbar());
    // The disc needs both: chosen kinds and a run that still stands at the options.
    FStart->setVisible(StartSichtbar && Lauf.Zustand() == Optionenzustand);
    // The exit button and the exam's picture take turns: one of them is shown whenever the other
    // is hidden.
    FBeenden->setVisible(Lauf.SchliessenErlaubt());
    FPruefung->setVisible(!Lauf.SchliessenErlaubt());
}

void TKopfleiste::ZeigeZeitlimit(const TUebungslauf& Lauf)
{
    FZeit->setChecked(Lauf.ZeitlimitAktiv());
    FZeit->setEnabled(Lauf.ZeitschalterAktiv());
    // The hint is worded for the state the button was given two steps above, so setChecked has to
    // come first.
    FZeit->SetzeHinweis(QString::fromStdString(Lauf.ZeitlimitHinweis(FZeit->isChecked()))
                        + QStringLiteral("\n(Strg+L)"));
}

void TKopfleiste::ZeigePruefungshinweis(const TUebungslauf& Lauf)
{
    // An exam with a code lets the program close after its last problem.
    const QString hinweis = Lauf.CodePruefung()
                                ? QStringLiteral("Die Prüfung läuft. Nach der letzten Aufgabe\nkann das Programm "
                                                 "wieder geschlossen werden.")
                                : QStringLiteral("Der Prüfungsmodus läuft. Das Programm kann\nnur über die "
                                                 "Systemüberwachung beendet werden.");
    FPruefung->SetzeHinweis(hinweis);
}

void TKopfleiste::ZeigeZeitlimitMenue(const TUebungslauf& Lauf)
{
    // While the stopwatch is off the entry with 0 is marked, whatever seconds the run still holds;
    // with it on at 30 s, the entry whose data is 30.
    const int gewaehlt = FZeit->isChecked() ? Lauf.SekundenProAufgabe() : 0;
    for (QAction* a : FZeitlimitMenue->actions())
        if (a->isCheckable())
            a->setChecked(a->data().toInt() == gewaehlt);
    // popup returns at once, with the menu at the button's lower left corner; the choice arrives
    // later as ZeitlimitGewaehlt.
    FZeitlimitMenue->popup(FZeit->mapToGlobal(QPoint(0, FZeit->height())));
}

QWidget* TKopfleiste::Startscheibe() const { return FStart; }

QWidgetList TKopfleiste::Tabreihe() const { return {FZurueck, FTeilen, FZeit, FBeenden}; }

void TKopfleiste::KlickeTeilen()
{
    // click() itself checks only that the button is enabled. Without the test for visibility the
    // shortcut would share while the button is hidden.
    if (FTeilen->isVisible() && FTeilen->isEnabled())
        FTeilen->click();
}

void TKopfleiste::KlickeZeitlimit()
{
    if (FZeit->isVisible() && FZeit->isEnabled())
        FZeit->click();
}

} // namespace quotaro
