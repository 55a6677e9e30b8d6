// Reads a PDF back through poppler's command-line tools, as a reader would.
#pragma once

#include "arbeitsblatt/Arbeitsblatt.h"
#include "exercises/Aufgabe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>

namespace quotaro::test {

struct Werkzeuglauf {
    int status; // -1 when the tool is missing or hangs
    QByteArray out;
};

inline Werkzeuglauf Werkzeug(const QString& programm, const QStringList& args)
{
    QProcess p;
    p.start(programm, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {-1, {}};
    return {p.exitCode(), p.readAllStandardOutput()};
}

// The text of pages von..bis (from 1), each run of blanks one space.
inline QString PdfText(const QString& datei, int von, int bis)
{
    const Werkzeuglauf r =
        Werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(von), QStringLiteral("-l"),
                                               QString::number(bis), datei, QStringLiteral("-")});
    return QString::fromUtf8(r.out).simplified();
}

inline int PdfSeiten(const QString& datei)
{
    const QString info = QString::fromUtf8(Werkzeug(QStringLiteral("pdfinfo"), {datei}).out);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The words and numbers a reader sees of a formula: the arguments of colour
// commands and the commands themselves are no text; what is left splits at
// everything but letters and digits.
inline QStringList Woerter(const std::string& formel)
{
    QString s = QString::fromStdString(formel);
    // The invisible struts that give a line its height.
    s.remove(QString::fromUtf8(TexZeilenStrut.data(), static_cast<qsizetype>(TexZeilenStrut.size())));
    s.remove(QRegularExpression(QStringLiteral("\\\\color(\\[[^\\]]*\\])?\\{[^}]*\\}")));
    s.remove(QRegularExpression(QStringLiteral("\\\\\\\\\\[[^\\]]*\\]")));
    s.remove(QRegularExpression(QStringLiteral("\\\\[A-Za-z]+")));
    QStringList woerter;
    for (const QString& w : s.split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts))
        woerter << w;
    return woerter;
}

} // namespace quotaro::test
