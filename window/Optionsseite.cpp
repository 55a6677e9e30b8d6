/*
 * Builds the options page, reports the pupil's choices and places its controls in one or two
 * columns as the width allows. The check marks of the six buttons in FArten are the choice itself:
 * Optionen reads them, SetzeOptionen writes them without a signal, and toggles and right clicks
 * end in ZeigeAuswahl and OptionenGeaendert. The font step is kept elsewhere: a click only asks
 * for the next one, and ZeigeSchriftstufe shows what came of it. Ordne places everything and does
 * nothing while the number of columns stays the same.
 */
#include "window/Optionsseite.h"

#include "bilder/Bilder.h"
#include "widgets/Bildknopf.h"
#include "window/Bildknoepfe.h"
#include "window/Fensterschrift.h"
#include "window/Fortschrittsseite.h"
#include "window/OptionsKnopf.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace quotaro {

namespace {

constexpr int Spaltenbreite = 377;
constexpr int Spaltenabstand = 62;
constexpr int Rand = 50;
// An option and the gap to the next one below.
constexpr int Zeilenabstand = 65;

struct TArtEintrag {
    TBild Bild;
    const char* Name;
    // The example the picture shows, as a speech synthesizer reads it.
    const char* Beispiel;
};

// The order is that of the indices W, G, P, Down, Up, Um: the button FArten[i] takes its picture
// and texts from entry i, so both have to change together.
constexpr std::array<TArtEintrag, 6> ArtEintraege{{
    {TBild::ToggleW, "Prozentwert bestimmen", "Wie viel sind 60 Prozent der Länge 45 Meter?"},
    {TBild::ToggleG, "Grundwert bestimmen", "60 Prozent von welcher Länge sind 27 Meter?"},
    {TBild::ToggleP, "Prozentsatz bestimmen", "Wie viel Prozent sind 27 Meter von 45 Meter?"},
    {TBild::ToggleDown, "Prozentsätze unter 100 Prozent",
     "zum Beispiel 25 Prozent, 80 Prozent, 66 Komma Periode 6 Prozent; sie kommen auch, wenn keine der beiden "
     "Richtungen gewählt ist"},
    {TBild::ToggleUp, "Prozentsätze über 100 Prozent",
     "zum Beispiel 140 Prozent, 175 Prozent, 133 Komma Periode 3 Prozent"},
    {TBild::ToggleUm, "prozentuale Änderungen", "Verringere die Länge 45 Meter um 60 Prozent!"},
}};

// 100 and 125 share a picture: unchecked at 100 % it names the step a click leads to, checked at
// 125 % the one in force.
TBild SchriftBild(int Prozent)
{
    switch (Prozent) {
    case 150:
        return TBild::Schrift150;
    case 175:
        return TBild::Schrift175;
    case 200:
        return TBild::Schrift200;
    default:
        return TBild::Schrift125;
    }
}

} // namespace

TOptionsseite::TOptionsseite(QWidget* parent)
    : QWidget(parent),
      FRaster(new QGridLayout(this))
{
    setAccessibleName(QStringLiteral("Einstellungen"));
    FPruefung = new TOptionsKnopf(
        QStringLiteral("Prüfung mit Code"), QStringLiteral("Code der Lehrkraft und Name eingeben"),
        [](QPainter& p, const QColor& Farbe) {
            // A key: its bow, the shank and two bits.
            p.setPen(QPen(Farbe, 5, Qt::SolidLine, Qt::RoundCap));
            // The brush still holds the square's colour; without a brush the bow is a mere
            // outline.
            p.setBrush(Qt::NoBrush);
            // The bow's middle line starts at x = 13 and the shank ends at 52, so the key sits
            // centred in the width of 65.
            p.drawEllipse(QPointF(21, 32.5), 8, 8);
            p.drawLine(QPointF(29, 32.5), QPointF(52, 32.5));
            p.drawLine(QPointF(44, 32.5), QPointF(44, 41));
            p.drawLine(QPointF(51, 32.5), QPointF(51, 39));
        },
        this);
    FPruefung->setAccessibleName(QStringLiteral("Prüfung mit Code"));
    FPruefung->setToolTip(QStringLiteral("Eine Prüfung mit dem Code deiner Lehrkraft beginnen"));
    FPruefung->setAccessibleDescription(
        QStringLiteral("Fragt nach dem Prüfungscode deiner Lehrkraft und deinem Namen und beginnt die Prüfung"));

    // Without a quantity sought the rest of the page waits; the page says why.
    FOhneArt = new QLabel(QStringLiteral("Wähle zuerst, was gesucht ist: Prozentwert, Grundwert oder Prozentsatz. "
                                         "Dann kannst du die Prozentsätze wählen und die Übung starten."),
                          this);
    FOhneArt->setAccessibleName(QStringLiteral("Hinweis"));
    FOhneArt->setWordWrap(true);
    FOhneArt->setFont(Fensterschrift("Calibri", 18));
    Textfarbe(FOhneArt, Qt::white);

    // The signals are connected in this loop, so checking W after it already runs ZeigeAuswahl.
    // That reads all six buttons and shows or hides FOhneArt, which therefore have to exist by
    // then.
    for (std::size_t i = 0; i < FArten.size(); ++i) {
        TBildknopf* k = Bildschalter(this, ArtEintraege[i].Bild, QString::fromUtf8(ArtEintraege[i].Name));
        k->setAccessibleDescription(QString::fromUtf8(ArtEintraege[i].Beispiel));
        k->setToolTip(QString::fromUtf8(ArtEintraege[i].Beispiel));
        // Toggled, not clicked: a screen reader's toggle action switches the
        // state without a click.
        connect(k, &QAbstractButton::toggled, this, [this] {
            ZeigeAuswahl();
            emit OptionenGeaendert();
        });
        connect(k, &TBildknopf::Rechtsklick, this, [this, i] { NurDieses(static_cast<int>(i)); });
        FArten[i] = k;
    }
    // Finding a percentage value is the kind chosen at first.
    FArten[W]->setChecked(true);

    FSchrift = Bildschalter(this, TBild::Schrift125, QStringLiteral("Große Schrift"));
    // A click or a screen reader's toggle takes the next step; the page shows
    // it once the window took it.
    connect(FSchrift, &QAbstractButton::toggled, this, [this] { emit SchriftstufeGewuenscht(); });

    FFortschritt = new TFortschrittKnopf(this);
    FFortschritt->setAccessibleName(QStringLiteral("Fortschritt"));
    connect(FPruefung, &QAbstractButton::clicked, this, &TOptionsseite::PruefungMitCodeGewuenscht);
    connect(FFortschritt, &QAbstractButton::clicked, this, &TOptionsseite::FortschrittGewuenscht);

    FVersion = new QLabel(this);
    FVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FVersion->setFont(Fensterschrift("Calibri", 12));
    Textfarbe(FVersion, QColor(192, 192, 192));

    // Focus by Tab only: a mouse click leaves no white ring on these two.
    for (QWidget* w : {static_cast<QWidget*>(FPruefung), static_cast<QWidget*>(FFortschritt)})
        w->setFocusPolicy(Qt::TabFocus);
    for (int i : {Down, Up, Um}) {
        // Hidden buttons keep their room, so the rows below do not jump when ZeigeAuswahl hides or
        // shows these three.
        QSizePolicy sp = FArten[static_cast<std::size_t>(i)]->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        FArten[static_cast<std::size_t>(i)]->setSizePolicy(sp);
    }
    ZeigeSchriftstufe(100);
    ZeigeAuswahl();
    Ordne();
}

TOptionen TOptionsseite::Optionen() const
{
    // The values are given by position, so they have to stay in the order of the members of
    // TOptionen.
    return {FArten[W]->isChecked(),    FArten[G]->isChecked(),  FArten[P]->isChecked(),
            FArten[Down]->isChecked(), FArten[Up]->isChecked(), FArten[Um]->isChecked()};
}

void TOptionsseite::SetzeOptionen(const TOptionen& o)
{
    const std::array<bool, 6> an{o.W, o.G, o.P, o.Down, o.Up, o.Um};
    // The kept choice shown again is no change of the pupil's.
    for (std::size_t i = 0; i < FArten.size(); ++i) {
        // The blocker also stops the toggled handler from calling ZeigeAuswahl, which is why it is
        // called once after the loop.
        const QSignalBlocker still(FArten[i]);
        FArten[i]->setChecked(an[i]);
    }
    ZeigeAuswahl();
}

// A right click on G switches W and P off and G on, and leaves Down, Up and Um as they are; one on
// Up switches Down off. The loop relies on the indices running W, G, P, Down, Up without a gap.
void TOptionsseite::NurDieses(int Gewaehlt)
{
    // One change for the whole group, not one for each button.
    const auto setze = [this](int Welche, bool An) {
        const QSignalBlocker still(FArten[static_cast<std::size_t>(Welche)]);
        FArten[static_cast<std::size_t>(Welche)]->setChecked(An);
    };
    // Um has no rivals in a group of its own, so it is just switched on and the others stay.
    if (Gewaehlt == Um) {
        setze(Um, true);
    } else {
        const int von = Gewaehlt <= P ? W : Down;
        const int bis = Gewaehlt <= P ? P : Up;
        for (int i = von; i <= bis; ++i)
            setze(i, i == Gewaehlt);
    }
    ZeigeAuswahl();
    // Sent even when the right click changed nothing, as on a button that was already the only one
    // chosen in its group.
    emit OptionenGeaendert();
}

void TOptionsseite::ZeigeAuswahl()
{
    // The ranges and changes refine a chosen quantity; without one they wait.
    const bool gewaehlt = UebungsartGewaehlt(Optionen());
    // Hiding leaves the check marks alone: Optionen() still reports these three while they are out
    // of sight, and they come back as they were.
    for (int i : {Down, Up, Um})
        FArten[static_cast<std::size_t>(i)]->setVisible(gewaehlt);
    FOhneArt->setVisible(!gewaehlt);
}

void TOptionsseite::ZeigeSchriftstufe(int Prozent)
{
    SetzeSchaltbilder(FSchrift, SchriftBild(Prozent));
    // The click that asked for the step has already switched the button: going from 125 to 150 it
    // is now off and has to be on again. Without the blocker that correction would send toggled,
    // ask for yet another step and run on through the sizes.
    const QSignalBlocker still(FSchrift);
    FSchrift->setChecked(Prozent > 100);
    FSchrift->setAccessibleDescription(Prozent == 100 ? QStringLiteral("Alles in normaler Größe")
                                                      : QStringLiteral("Alles in %1 Prozent").arg(Prozent));
}

void TOptionsseite::SetzeMassstab(double Massstab)
{
    FMassstab = Massstab;
    for (TBildknopf* k : FArten)
        k->SetzeMassstab(Massstab);
    FSchrift->SetzeMassstab(Massstab);
    FPruefung->SetzeMassstab(Massstab);
    FFortschritt->SetzeMassstab(Massstab);
    // 0 matches no number of columns, so Ordne cannot return early. It has to lay out again even
    // when the columns stay, because margins and gaps depend on the new scale.
    FSpalten = 0;
    Ordne();
}

void TOptionsseite::SetzeVersion(const QString& Version) { FVersion->setText(Version); }

// Ordne fills the single column from this list too, so a change here moves the controls on the
// page as well as the Tab order.
QWidgetList TOptionsseite::Tabreihe() const
{
    return {FPruefung, FArten[W], FArten[G], FArten[P], FArten[Down], FArten[Up], FArten[Um], FSchrift, FFortschritt};
}

void TOptionsseite::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Ordne();
}

void TOptionsseite::Ordne()
{
    const auto px = [this](int n) { return static_cast<int>(std::lround(n * FMassstab)); };
    // At 100 % two columns need 2 · 50 + 2 · 377 + 62 = 916 pixels, at 150 % 2 · 75 + 2 · 566 + 93
    // = 1375. Each length is rounded by itself, as it is where the layout uses it.
    const int zwei = 2 * px(Rand) + 2 * px(Spaltenbreite) + px(Spaltenabstand);
    const int spalten = width() >= zwei ? 2 : 1;
    // Most resizes end here; the grid is rebuilt only when the number of columns changes or
    // SetzeMassstab reset it.
    if (spalten == FSpalten)
        return;
    FSpalten = spalten;
    // This deletes only the layout's items. The widgets remain children of the page and are added
    // again below.
    while (FRaster->count() > 0)
        delete FRaster->takeAt(0);
    // A QGridLayout never gives up rows, so the heights and stretches of the last arrangement
    // would otherwise shape the new one.
    for (int r = 0; r < FRaster->rowCount(); ++r) {
        FRaster->setRowMinimumHeight(r, 0);
        FRaster->setRowStretch(r, 0);
    }
    // One column stands closer to the edge: it is there for a narrow window.
    const int rand = spalten == 2 ? px(Rand) : px(13);
    // The right margin is half the left one: 50 and 25 with two columns at 100 %, 13 and 6 with
    // one.
    FRaster->setContentsMargins(rand, px(13), rand / 2, px(13));
    FRaster->setHorizontalSpacing(px(Spaltenabstand));
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignTop;
    if (spalten == 2) {
        // The exam stands over the right column; each option has a gap of
        // its own height below it.
        FRaster->setVerticalSpacing(0);
        FRaster->addWidget(FPruefung, 0, 1, links);
        FRaster->setRowMinimumHeight(1, px(18));
        const std::array<std::pair<QWidget*, QWidget*>, 4> zeilen{
            {{FArten[W], FArten[Down]}, {FArten[G], FArten[Up]}, {FArten[P], FArten[Um]}, {FFortschritt, FSchrift}}};
        // The options stand in rows 2, 4, 6 and 8, with the gaps in rows 3, 5 and 7 between them;
        // the last option has none below it.
        for (int z = 0; z < 4; ++z) {
            FRaster->addWidget(zeilen[static_cast<std::size_t>(z)].first, 2 * z + 2, 0, links);
            FRaster->addWidget(zeilen[static_cast<std::size_t>(z)].second, 2 * z + 2, 1, links);
            if (z < 3)
                FRaster->setRowMinimumHeight(2 * z + 3, px(Zeilenabstand));
        }
        // The hint spans rows 2 to 6 of the right column, the cells of Down, Up and Um. They may
        // overlap because ZeigeAuswahl never shows the hint together with these buttons.
        FRaster->addWidget(FOhneArt, 2, 1, 5, 1, links);
        FRaster->addWidget(FVersion, 9, 0, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    } else {
        // A third of the gap between two options, in whole pixels: 65 / 3 gives 21 at 100 %.
        FRaster->setVerticalSpacing(px(Zeilenabstand) / 3);
        int z = 0;
        for (QWidget* w : Tabreihe()) {
            FRaster->addWidget(w, z++, 0, links);
            // The hint follows directly below the three quantities it speaks of: FPruefung, W, G
            // and P take rows 0 to 3, the hint row 4, and the version ends up in row 10.
            if (w == FArten[P])
                FRaster->addWidget(FOhneArt, z++, 0, links);
        }
        FRaster->addWidget(FVersion, z, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    FRaster->setRowStretch(FRaster->rowCount() - 1, 1);
    // Room to spare goes to the right of the columns.
    FRaster->setColumnStretch(spalten, 1);
    // Takes back the stretch the other arrangement gave: with two columns column 2 stretches and
    // column 1 is cleared, with one it is the other way round.
    FRaster->setColumnStretch(spalten == 2 ? 1 : 2, 0);
}

} // namespace quotaro
