/*
 * Builds the progress page and fills it from a history of answers. The constructor creates the two
 * charts, the hint and the two buttons once; Zeige then works out the figures from the answers
 * handed to it and keeps just the open mistakes, which Fehler() gives out. The history itself is
 * not kept, so new answers appear only after another call of Zeige. The buttons act on nothing
 * here: their clicks go out as signals.
 */
#include "window/Fortschrittsseite.h"

#include "bilder/BilderStil.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quotaro {

namespace {

constexpr int Rand = 50;

// Word wrap lets a long text grow downwards instead of forcing the page wider.
QLabel* Beschriftung(QWidget* parent, const QString& Text, int Pixel, bool Fett, const QColor& Farbe)
{
    auto* l = new QLabel(Text, parent);
    l->setFont(bilder::Carlito(Pixel, Fett));
    l->setWordWrap(true);
    Textfarbe(l, Farbe);
    return l;
}

} // namespace

TFortschrittKnopf::TFortschrittKnopf(QWidget* parent)
    : TOptionsKnopf(
        QStringLiteral("Fortschritt"), QStringLiteral("Quoten je Aufgabenart und Tag, Fehler üben"),
        [](QPainter& p, const QColor& Farbe) {
            p.setBrush(Farbe);
            // The bars stand on y = 51 of the 65 × 65 square, so their tops lie at 35, 24 and 13;
            // each is 9 wide and starts 13 right of the one before, at 15, 28 and 41.
            const qreal hoehen[] = {16, 27, 38};
            for (int i = 0; i < 3; ++i)
                p.drawRoundedRect(QRectF(15 + i * 13, 51 - hoehen[i], 9, hoehen[i]), 2, 2);
        },
        parent)
{
    setAccessibleDescription(
        QStringLiteral("Zeigt deine Quoten je Aufgabenart und Tag; von dort übst du deine Fehler."));
    setToolTip(QStringLiteral("Fortschritt ansehen und Fehler üben"));
}

TFortschrittsseite::TFortschrittsseite(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Fortschritt"));
    const QColor weiss = Qt::white;
    auto* ueberschrift = Beschriftung(this, QStringLiteral("Fortschritt"), 28, true, weiss);
    auto* balkenTitel = Beschriftung(this, QStringLiteral("Richtige Antworten je Aufgabenart (jeweils die letzten 20)"),
                                     19, true, weiss);
    FBalken = new TBalkendiagramm(this);
    FBalken->setAccessibleName(QStringLiteral("Richtige Antworten je Aufgabenart"));
    FBalken->setAccessibleDescription(
        QStringLiteral("Der Anteil richtiger Antworten unter den letzten 20 Antworten jeder Aufgabenart"));
    // The buddy tells assistive technology which chart this heading labels.
    balkenTitel->setBuddy(FBalken);

    auto* linienTitel = Beschriftung(this, QStringLiteral("Quote je Tag (die letzten vier Wochen)"), 19, true, weiss);
    FLinie = new TQuotenlinie(this);
    FLinie->setAccessibleName(QStringLiteral("Quote je Tag"));
    FLinie->setAccessibleDescription(
        QStringLiteral("Der Anteil richtiger Antworten an jedem der letzten 28 Tage, bis heute"));
    linienTitel->setBuddy(FLinie);
    // The fixed policy holds each chart at the height of its size hint, so spare height goes to
    // the stretch at the end of the column.
    for (TDiagramm* d : {static_cast<TDiagramm*>(FBalken), static_cast<TDiagramm*>(FLinie)})
        d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    FZurueck = FlacherKnopf(this, QStringLiteral("Zurück"), false);
    FZurueck->setAccessibleName(QStringLiteral("Zurück"));
    FZurueck->setAccessibleDescription(QStringLiteral("Zurück zu den Einstellungen"));
    FHinweis = Beschriftung(this, QString(), 17, false, QColor(204, 204, 204));
    FFehlerUeben = FlacherKnopf(this, QStringLiteral("Fehler üben"), true);
    // The count on the button changes; the name a screen reader hears first does not.
    FFehlerUeben->setAccessibleName(QStringLiteral("Fehler üben"));
    connect(FZurueck, &QPushButton::clicked, this, &TFortschrittsseite::ZurueckGewuenscht);
    connect(FFehlerUeben, &QPushButton::clicked, this, &TFortschrittsseite::FehlerUebenGewuenscht);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(Rand, 0, Rand, 6);
    spalte->setSpacing(2);
    spalte->addWidget(ueberschrift);
    spalte->addSpacing(4);
    spalte->addWidget(balkenTitel);
    spalte->addWidget(FBalken);
    spalte->addSpacing(8);
    spalte->addWidget(linienTitel);
    spalte->addWidget(FLinie);
    spalte->addSpacing(12);
    auto* fuss = new QHBoxLayout;
    fuss->setSpacing(20);
    fuss->addWidget(FZurueck, 0, Qt::AlignTop);
    // The stretch gives the hint the width left between the buttons; they stay at the top when it
    // wraps onto several lines.
    fuss->addWidget(FHinweis, 1);
    fuss->addWidget(FFehlerUeben, 0, Qt::AlignTop);
    spalte->addLayout(fuss);
    spalte->addStretch(1);
}

void TFortschrittsseite::SetzeMassstab(double Massstab)
{
    FBalken->SetzeMassstab(Massstab);
    FLinie->SetzeMassstab(Massstab);
}

// FFehlerUeben is listed even while it is disabled; Qt's focus walk passes over it then.
QWidgetList TFortschrittsseite::Tabreihe() const { return {FZurueck, FFehlerUeben}; }

void TFortschrittsseite::Zeige(const std::vector<TAntwort>* Verlauf, const QDate& Heute)
{
    // Without a history the figures are worked out from this empty one, which also clears what an
    // earlier call showed.
    static const std::vector<TAntwort> leer;
    const std::vector<TAntwort>& v = Verlauf ? *Verlauf : leer;
    FBalken->Zeige(AnteileJeArt(v));
    FLinie->Zeige(TagesQuoten(v, Heute));
    FFehler = OffeneFehler(v);
    const int n = static_cast<int>(FFehler.size());
    FFehlerUeben->setEnabled(n > 0);
    FFehlerUeben->setText(n > 0 ? QStringLiteral("Fehler üben (") + QString::number(n) + QLatin1Char(')')
                                : QStringLiteral("Fehler üben"));
    // The order of the tests matters: a missing history also leaves v empty, and an empty one
    // leaves n at 0, so asking for n == 0 first would report mistakes as corrected where nothing
    // was ever answered.
    if (!Verlauf)
        FHinweis->setText(QStringLiteral("Der Lernverlauf ist nicht verfügbar."));
    else if (v.empty())
        FHinweis->setText(QStringLiteral("Noch keine Antworten gespeichert. Los geht's!"));
    else if (n == 0)
        FHinweis->setText(QStringLiteral("Keine offenen Fehler: jede falsch beantwortete Aufgabe ist berichtigt."));
    else if (n == 1)
        FHinweis->setText(QStringLiteral("1 falsch beantwortete Aufgabe wartet darauf, berichtigt zu werden."));
    else
        FHinweis->setText(QString::number(n)
                          + QStringLiteral(" falsch beantwortete Aufgaben warten darauf, berichtigt zu werden."));
}

} // namespace quotaro
