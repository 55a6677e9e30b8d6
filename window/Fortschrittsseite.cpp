#include "Fortschrittsseite.h"

#include "BilderStil.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quotaro {

namespace {

constexpr int Links = 50;
constexpr int Breite = 832;

QLabel* Beschriftung(QWidget* parent, QRect Ort, int Pixel, bool Fett, const QString& Farbe)
{
    auto* l = new QLabel(parent);
    l->setGeometry(Ort);
    l->setFont(bilder::Carlito(Pixel, Fett));
    l->setStyleSheet(QStringLiteral("color: ") + Farbe + QStringLiteral("; background: transparent;"));
    return l;
}

// Flat buttons in the window's greys; the main action in the accent colour.
QPushButton* Knopf(QWidget* parent, QRect Ort, const QString& Text, bool Haupt)
{
    auto* k = new QPushButton(Text, parent);
    k->setGeometry(Ort);
    k->setFont(bilder::Carlito(19, true));
    k->setCursor(Qt::PointingHandCursor);
    const QString grund = Haupt ? QStringLiteral("rgb(244,138,28)") : QStringLiteral("rgb(128,128,128)");
    const QString ueber = Haupt ? QStringLiteral("rgb(255,166,66)") : QStringLiteral("rgb(150,150,150)");
    k->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: ") + grund
        + QStringLiteral("; border: 2px solid transparent; border-radius: 8px; }"
                         "QPushButton:hover { background: ")
        + ueber
        + QStringLiteral("; }"
                         "QPushButton:focus { border-color: white; }"
                         "QPushButton:disabled { color: rgb(160,160,160); background: rgb(118,118,118); }"));
    return k;
}

} // namespace

TFortschrittKnopf::TFortschrittKnopf(QWidget* parent)
    : QAbstractButton(parent)
{
    setText(QStringLiteral("Fortschritt"));
    setAccessibleDescription(
        QStringLiteral("Zeigt deine Quoten je Aufgabenart und Tag; von dort übst du deine Fehler."));
    setToolTip(QStringLiteral("Fortschritt ansehen und Fehler üben"));
    setCursor(Qt::PointingHandCursor);
}

void TFortschrittKnopf::enterEvent(QEnterEvent* e)
{
    FUeber = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TFortschrittKnopf::leaveEvent(QEvent* e)
{
    FUeber = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void TFortschrittKnopf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor quadrat = FUeber ? QColor(150, 150, 150) : QColor(128, 128, 128);
    const QColor symbol = FUeber ? QColor(240, 240, 240) : QColor(204, 204, 204);
    // The example line as the options' own: at least 3:1 on the window's grey.
    const QColor beispiel = FUeber ? QColor(204, 204, 204) : QColor(195, 195, 195);
    if (FUeber || hasFocus()) {
        p.setPen(hasFocus() ? QPen(Qt::white, 2) : Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, FUeber ? 22 : 0));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(quadrat);
    p.drawRoundedRect(QRectF(0, 0, 65, 65), 10, 10);
    // Three rising bars.
    p.setBrush(symbol);
    const qreal hoehen[] = {16, 27, 38};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(15 + i * 13, 51 - hoehen[i], 9, hoehen[i]), 2, 2);
    p.setPen(symbol);
    p.setFont(bilder::PassendeSchrift(text(), 24, true, 287));
    p.drawText(QPointF(82, 29), text());
    const QString zeile = QStringLiteral("Quoten je Aufgabenart und Tag, Fehler üben");
    p.setPen(beispiel);
    p.setFont(bilder::PassendeSchrift(zeile, 17, false, 287));
    p.drawText(QPointF(82, 53), zeile);
}

TFortschrittsseite::TFortschrittsseite(QWidget* parent)
    : QWidget(parent)
{
    const QString weiss = QStringLiteral("white");
    Ueberschrift = Beschriftung(this, {Links, 0, Breite, 36}, 28, true, weiss);
    Ueberschrift->setText(QStringLiteral("Fortschritt"));

    auto* balkenTitel = Beschriftung(this, {Links, 44, Breite, 24}, 19, true, weiss);
    balkenTitel->setText(QStringLiteral("Richtige Antworten je Aufgabenart (jeweils die letzten 20)"));
    Balken = new TBalkendiagramm(this);
    Balken->setGeometry(Links, 70, Breite, 230);
    Balken->setAccessibleName(QStringLiteral("Richtige Antworten je Aufgabenart"));
    Balken->setAccessibleDescription(
        QStringLiteral("Der Anteil richtiger Antworten unter den letzten 20 Antworten jeder Aufgabenart"));
    balkenTitel->setBuddy(Balken);

    auto* linienTitel = Beschriftung(this, {Links, 314, Breite, 24}, 19, true, weiss);
    linienTitel->setText(QStringLiteral("Quote je Tag (die letzten vier Wochen)"));
    Linie = new TQuotenlinie(this);
    Linie->setGeometry(Links, 340, Breite, 150);
    Linie->setAccessibleName(QStringLiteral("Quote je Tag"));
    Linie->setAccessibleDescription(
        QStringLiteral("Der Anteil richtiger Antworten an jedem der letzten 28 Tage, bis heute"));
    linienTitel->setBuddy(Linie);

    KnopfZurueck = Knopf(this, {Links, 516, 140, 42}, QStringLiteral("Zurück"), false);
    KnopfZurueck->setAccessibleDescription(QStringLiteral("Zurück zu den Einstellungen"));
    Hinweis = Beschriftung(this, {Links + 160, 516, 440, 42}, 17, false, QStringLiteral("rgb(204,204,204)"));
    Hinweis->setWordWrap(true);
    KnopfFehlerUeben = Knopf(this, {Links + Breite - 220, 516, 220, 42}, QStringLiteral("Fehler üben"), true);
}

void TFortschrittsseite::Zeige(const std::vector<TAntwort>* Verlauf, const QDate& Heute)
{
    static const std::vector<TAntwort> leer;
    const std::vector<TAntwort>& v = Verlauf ? *Verlauf : leer;
    Balken->Zeige(AnteileJeArt(v));
    Linie->Zeige(TagesQuoten(v, Heute));
    FFehler = OffeneFehler(v);
    const int n = static_cast<int>(FFehler.size());
    KnopfFehlerUeben->setEnabled(n > 0);
    KnopfFehlerUeben->setText(n > 0 ? QStringLiteral("Fehler üben (") + QString::number(n) + QLatin1Char(')')
                                    : QStringLiteral("Fehler üben"));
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
