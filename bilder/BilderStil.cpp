/*
 * Draws and measures text in which a digit followed by U+0305 gets a bar, and supplies the pen and
 * the hover test that picture painters share. PassendeSchrift picks a font with PeriodenBreite;
 * the caller sets it on the painter before ZeichnePeriodenText, which reads the font from there.
 */
#include "bilder/BilderStil.h"

#include <QFontMetricsF>

#include <algorithm>

namespace quotaro::bilder {

namespace {

const QChar Ueberstrich(0x0305);

} // namespace

QPen Strich(const QColor& farbe, qreal breite)
{
    QPen pen(farbe, breite);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

bool IstHover(TAnsicht ansicht)
{
    return ansicht == TAnsicht::In || ansicht == TAnsicht::OffOver || ansicht == TAnsicht::OnOver;
}

qreal PeriodenBreite(const QFont& font, const QString& text)
{
    const QFontMetricsF fm(font);
    qreal breite = 0;
    // The bars are cut out and add no width, since each one sits above its digit.
    for (const QString& lauf : text.split(Ueberstrich))
        breite += fm.horizontalAdvance(lauf);
    return breite;
}

void ZeichnePeriodenText(QPainter& p, QPointF grundlinie, const QString& text)
{
    const QFontMetricsF fm(p.font());
    const qreal dicke = std::max(1.0, p.font().pixelSize() / 11.0);
    const qreal hoehe = fm.capHeight() + dicke * 1.6;
    qreal x = grundlinie.x();
    qsizetype anfang = 0;
    // Runs between barred digits are drawn whole, so their kerning stays.
    while (anfang < text.size()) {
        qsizetype strich = text.indexOf(Ueberstrich, anfang);
        if (strich < 0)
            strich = text.size();
        // Leaves the digit before the bar out of the run. For "66,6", a bar and " %", the first
        // pass draws "66," and then "6" with its bar, and the second draws " %". A bar with no
        // character before it in the run is skipped.
        const qsizetype ende = strich < text.size() && strich > anfang ? strich - 1 : strich;
        const QString lauf = text.mid(anfang, ende - anfang);
        p.drawText(QPointF(x, grundlinie.y()), lauf);
        x += fm.horizontalAdvance(lauf);
        if (ende < strich) {
            const QString ziffer(text[ende]);
            const qreal breite = fm.horizontalAdvance(ziffer);
            p.drawText(QPointF(x, grundlinie.y()), ziffer);
            p.save();
            p.setPen(QPen(p.pen().color(), dicke, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x + breite * 0.1, grundlinie.y() - hoehe),
                       QPointF(x + breite * 0.9, grundlinie.y() - hoehe));
            p.restore();
            x += breite;
        }
        anfang = strich + 1;
    }
}

QFont PassendeSchrift(const QString& text, int groesse, bool bold, qreal breite)
{
    QFont font = Carlito(groesse, bold);
    // Stops at 6 pixels even if the text is still too wide.
    while (groesse > 6 && PeriodenBreite(font, text) > breite)
        font = Carlito(--groesse, bold);
    return font;
}

} // namespace quotaro::bilder
