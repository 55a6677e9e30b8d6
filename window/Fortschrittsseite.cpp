/*
 * Lays out the progress page at fixed pixel positions and fills it from the learning history. The
 * constructor creates the titles, both charts, the buttons and the hint as children of the page,
 * which thereby owns them; it connects no clicks. Zeige then derives everything from one history:
 * the shares per kind, the quotas per day and the open mistakes. These mistakes are kept in
 * FFehler, which also decides the button's state and the hint.
 */
#include "Fortschrittsseite.h"

#include "BilderStil.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quotaro {

namespace {

// The content runs from x 50 to 882. In the bottom row the back button ends at 190, the hint takes
// 210 to 650, and the practice button takes 662 to 882.
constexpr int Links = 50;
constexpr int Breite = 832;

QLabel* Beschriftung(QWidget* parent, QRect Ort, int Pixel, bool Fett, const QColor& Farbe)
{
    auto* l = new QLabel(parent);
    l->setGeometry(Ort);
    l->setFont(bilder::Carlito(Pixel, Fett));
    Textfarbe(l, Farbe);
    return l;
}

} // namespace

TFortschrittKnopf::TFortschrittKnopf(QWidget* parent)
    : TOptionsKnopf(
        QStringLiteral("Fortschritt"), QStringLiteral("Quoten je Aufgabenart und Tag, Fehler üben"),
        [](QPainter& p, const QColor& Farbe) {
            p.setBrush(Farbe);
            // All bars stand on y = 51, so their tops are at 35, 24 and 13. They cover x 15 to 50,
            // which leaves 15 px on either side of the 65 px square.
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
    const QColor weiss = Qt::white;
    Ueberschrift = Beschriftung(this, {Links, 0, Breite, 36}, 28, true, weiss);
    Ueberschrift->setText(QStringLiteral("Fortschritt"));

    auto* balkenTitel = Beschriftung(this, {Links, 44, Breite, 24}, 19, true, weiss);
    balkenTitel->setText(QStringLiteral("Richtige Antworten je Aufgabenart (jeweils die letzten 20)"));
    Balken = new TBalkendiagramm(this);
    Balken->setGeometry(Links, 70, Breite, 230);
    Balken->setAccessibleName(QStringLiteral("Richtige Antworten je Aufgabenart"));
    Balken->setAccessibleDescription(
        QStringLiteral("Der Anteil richtiger Antworten unter den letzten 20 Antworten jeder Aufgabenart"));
    // The title has no "&", so the buddy adds no shortcut; it ties the title to its chart for
    // screen readers.
    balkenTitel->setBuddy(Balken);

    auto* linienTitel = Beschriftung(this, {Links, 314, Breite, 24}, 19, true, weiss);
    linienTitel->setText(QStringLiteral("Quote je Tag (die letzten vier Wochen)"));
    Linie = new TQuotenlinie(this);
    Linie->setGeometry(Links, 340, Breite, 150);
    Linie->setAccessibleName(QStringLiteral("Quote je Tag"));
    Linie->setAccessibleDescription(
        QStringLiteral("Der Anteil richtiger Antworten an jedem der letzten 28 Tage, bis heute"));
    linienTitel->setBuddy(Linie);

    KnopfZurueck = FlacherKnopf(this, {Links, 516, 140, 42}, QStringLiteral("Zurück"), false);
    KnopfZurueck->setAccessibleDescription(QStringLiteral("Zurück zu den Einstellungen"));
    Hinweis = Beschriftung(this, {Links + 160, 516, 440, 42}, 17, false, QColor(204, 204, 204));
    Hinweis->setWordWrap(true);
    KnopfFehlerUeben = FlacherKnopf(this, {Links + Breite - 220, 516, 220, 42}, QStringLiteral("Fehler üben"), true);
}

void TFortschrittsseite::Zeige(const std::vector<TAntwort>* Verlauf, const QDate& Heute)
{
    // Static, so that the reference below can bind to it without copying the history. A null
    // history is thus counted like an empty one, and the pointer is not kept after the call.
    static const std::vector<TAntwort> leer;
    const std::vector<TAntwort>& v = Verlauf ? *Verlauf : leer;
    Balken->Zeige(AnteileJeArt(v));
    Linie->Zeige(TagesQuoten(v, Heute));
    // Set before the button and the hint, so that the number they show is the size of the list
    // Fehler() returns.
    FFehler = OffeneFehler(v);
    const int n = static_cast<int>(FFehler.size());
    KnopfFehlerUeben->setEnabled(n > 0);
    KnopfFehlerUeben->setText(n > 0 ? QStringLiteral("Fehler üben (") + QString::number(n) + QLatin1Char(')')
                                    : QStringLiteral("Fehler üben"));
    // The order of the cases matters: a missing history also leaves v empty, and an empty one also
    // has n == 0, so the narrower reason must be asked first. One mistake has its own sentence
    // because the German verb and noun change with the number.
    if (!Verlauf)
        Hinweis->setText(QStringLiteral("Der Lernverlauf ist nicht verfügbar."));
    else if (v.empty())
        Hinweis->setText(QStringLiteral("Noch keine Antworten gespeichert. Los geht's!"));
    else if (n == 0)
        Hinweis->setText(QStringLiteral("Keine offenen Fehler: jede falsch beantwortete Aufgabe ist berichtigt."));
    else if (n == 1)
        Hinweis->setText(QStringLiteral("1 falsch beantwortete Aufgabe wartet darauf, berichtigt zu werden."));
    else
        Hinweis->setText(QString::number(n)
                         + QStringLiteral(" falsch beantwortete Aufgaben warten darauf, berichtigt zu werden."));
}

} // namespace quotaro
