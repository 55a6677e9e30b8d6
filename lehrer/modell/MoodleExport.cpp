/*
 * Writes two kinds of Moodle file, problems as XML and grades as CSV. Both are built completely in
 * memory and handed to SchreibeDatei last, so an error found earlier returns its message before
 * the target file is touched.
 */
#include "lehrer/modell/MoodleExport.h"

#include "arbeitsblatt/Klassensatz.h"
#include "moodle/MoodleNoten.h"
#include "moodle/MoodleXml.h"
#include "platform/Datei.h"
#include "pruefung/Pruefungsaufgaben.h"

#include <QFile>

namespace quotaro {

namespace {

// A class list is a few kilobytes.
constexpr qint64 NamenObergrenze = qint64{1024} * 1024;

} // namespace

QString SpeichereMoodleXml(const TPruefungscode& Code, const QString& Namensdatei, const QString& Datei)
{
    TMoodleAuftrag auftrag{Code, {}, {}};
    if (!Namensdatei.isEmpty()) {
        QFile f(Namensdatei);
        // The size is checked before readAll, so an oversized file is never loaded.
        if (!f.open(QIODevice::ReadOnly) || f.size() > NamenObergrenze)
            return QStringLiteral("Die Namensliste %1 kann nicht gelesen werden.").arg(Namensdatei);
        const QByteArray inhalt = f.readAll();
        const TKlassenliste liste = Klassenliste(QString::fromUtf8(inhalt));
        if (!liste.Fehler.isEmpty())
            return QStringLiteral("Namensliste %1, %2").arg(Namensdatei, liste.Fehler.join(QStringLiteral("; ")));
        for (const QString& n : liste.Namen)
            auftrag.Namen.push_back(BereinigterName(n.toStdString()));
    }
    // The order is checked even without a list of names; an empty Namensdatei leaves auftrag.Namen
    // empty, and MoodleAuftragFehler decides whether that will do.
    const std::string grund = MoodleAuftragFehler(auftrag);
    if (!grund.empty())
        return QString::fromStdString(grund);
    const std::string xml = MoodleXml(auftrag);
    // The view does not copy, so xml has to live until SchreibeDatei returns.
    return SchreibeDatei(Datei, QByteArrayView(xml.data(), qsizetype(xml.size())));
}

QString SpeichereMoodleNoten(const TErgebnistabelle& Tabelle, const QString& Datei)
{
    std::vector<TGeprueftesErgebnis> zaehlen;
    for (int z = 0; z < Tabelle.Anzahl(); ++z)
        if (Tabelle.Zaehlt(z))
            zaehlen.push_back(Tabelle.Ergebnis(z));
    const std::string csv = MoodleNotenCsv(zaehlen);
    return SchreibeDatei(Datei, QByteArrayView(csv.data(), qsizetype(csv.size())));
}

} // namespace quotaro
