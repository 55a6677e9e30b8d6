#include "ErgebnisText.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#ifndef QUOTARO_CHECKSUM_PREFIX
#error "QUOTARO_CHECKSUM_PREFIX is set by the build (CMake cache variable)"
#endif

namespace quotaro {
namespace {

QString zeitpunkt(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd@HH:mm:ss")); }

} // namespace

QString BenutzernameBereinigen(const QString& login)
{
    QString s = login.left(256);
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('$'));
    s.remove(QLatin1Char('@'));
    return s;
}

int Prozent(int richtig, int gesamt)
{
    if (gesamt <= 0 || richtig <= 0)
        return 0;
    return static_cast<int>((200LL * richtig + gesamt) / (2LL * gesamt));
}

QString ErgebnisZeilen(const TErgebnis& e)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString ende =
        e.EndZeit.date() != e.StartZeit.date() ? zeitpunkt(e.EndZeit) : e.EndZeit.toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral("$app=Quotaro") + e.Version + crlf + QStringLiteral("$user=") + e.Benutzer + crlf
           + QStringLiteral("$options=") + e.Optionen + QStringLiteral("$timelimit=")
           + (e.ZeitlimitAktiv ? QString::number(e.SekundenProAufgabe) + QLatin1Char('s') : QStringLiteral("no")) + crlf
           + QStringLiteral("$start=") + zeitpunkt(e.StartZeit) + QStringLiteral("$end=") + ende + crlf
           + QStringLiteral("$correct=") + QString::number(e.AufgabenRichtig) + QStringLiteral("$total=")
           + QString::number(e.AufgabenGesamt) + QStringLiteral("$perc=")
           + QString::number(Prozent(e.AufgabenRichtig, e.AufgabenGesamt)) + QLatin1Char('%') + crlf;
}

QString Pruefsumme(const QString& zeilen)
{
    static const QRegularExpression blanksVorMarke(QStringLiteral(" *\\$"));
    QString eingabe = zeilen;
    eingabe.remove(QLatin1Char('\r'));
    eingabe.remove(QLatin1Char('\n'));
    eingabe.replace(blanksVorMarke, QStringLiteral("$"));
    eingabe.prepend(QStringLiteral(QUOTARO_CHECKSUM_PREFIX));
    return QString::fromLatin1(QCryptographicHash::hash(eingabe.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString ErgebnisText(const TErgebnis& e)
{
    const QString zeilen = ErgebnisZeilen(e);
    return zeilen + QStringLiteral("$checksum=") + Pruefsumme(zeilen);
}

} // namespace quotaro
