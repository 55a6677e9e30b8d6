/*
 * Builds spreadsheet text in three layers: fields are escaped, joined into a line, and the
 * finished lines become the bytes of a file.
 */
#include "lehrer/modell/Csv.h"

namespace quotaro {

QString CsvFeld(const QString& Wert)
{
    QString s = Wert;
    if (!s.isEmpty() && (s[0] == u'=' || s[0] == u'+' || s[0] == u'-' || s[0] == u'@'))
        s.prepend(u'\'');
    if (!s.contains(u';') && !s.contains(u'"') && !s.contains(u'\r') && !s.contains(u'\n'))
        return s;
    // Inner quotes double before the outer pair goes on: a"b ends as "a""b".
    s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

QString CsvZeile(const QStringList& Felder)
{
    QString zeile;
    for (qsizetype i = 0; i < Felder.size(); ++i)
        zeile += (i > 0 ? QStringLiteral(";") : QString()) + CsvFeld(Felder[i]);
    return zeile + QStringLiteral("\r\n");
}

QByteArray CsvDatei(const QString& Zeilen) { return QByteArray("\xEF\xBB\xBF") + Zeilen.toUtf8(); }

} // namespace quotaro
