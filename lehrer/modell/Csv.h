#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quotaro {

// The desk's tables for a spreadsheet: semicolons, CR LF, UTF-8 with a byte
// order mark, which tells a spreadsheet that the file is UTF-8.

// One field: quoted where it holds a separator, a quote or a line break, and
// with an apostrophe before a leading =, +, - or @, which would make a
// spreadsheet run a pupil's text as a formula.
QString CsvFeld(const QString& Wert);
// One line of fields, with its CR LF.
QString CsvZeile(const QStringList& Felder);
// The file of these lines.
QByteArray CsvDatei(const QString& Zeilen);

} // namespace quotaro
