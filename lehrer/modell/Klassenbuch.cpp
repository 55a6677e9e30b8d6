/*
 * Keeps the class book in an SQL database: classes, pupils, exams with their grading keys, pasted
 * texts, live results and corrected points. A change first checks that the book is open and its
 * arguments hold, then runs its statements in a function given to FDatei.Aendere. That function
 * returns false when a statement fails, and true with Ablehnung set when the statements worked but
 * the book refuses the change. Pasted results are stored as their text plus a position in it and
 * are judged again when needed, whereas live results are stored with their answers. The list
 * readers return an empty list when the book is not open.
 */
#include "lehrer/modell/Klassenbuch.h"

#include "live/LiveSchueler.h"
#include "platform/Clock.h"
#include "platform/Zeichensaetze.h"
#include "platform/Zeitwandel.h"
#include "platform/Zeitzonen.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

namespace quotaro {

namespace {

constexpr int MaxKlassenname = 20;

// The switch to a fixed offset makes the text carry it, as in 14:30:00.000+02:00. A local time
// would be written without one, and the moment would depend on the zone of whoever reads it.
QString IsoZeit(const QDateTime& t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODateWithMs); }
// The way back from IsoZeit; text that is no such time gives an invalid QDateTime.
QDateTime ZeitVon(const QVariant& v) { return QDateTime::fromString(v.toString(), Qt::ISODateWithMs); }
QString Jetzt() { return IsoZeit(TClock::current().now()); }
// A null that still has a type; bound to a placeholder it is stored as NULL.
QVariant Keine() { return QVariant(QMetaType::fromType<qint64>()); }
QVariant Wert(const std::optional<qint64>& v) { return v ? QVariant(*v) : Keine(); }

// Binds the values to the question marks in order, so their number and sequence must match the
// statement. Preparing drops the previous result of q: whatever is still needed from it, such as a
// value or lastInsertId, must be read before the next call.
bool Fuehre(QSqlQuery& q, const QString& Anweisung, std::initializer_list<QVariant> Werte = {})
{
    if (!q.prepare(Anweisung))
        return false;
    for (const QVariant& w : Werte)
        q.addBindValue(w);
    return q.exec();
}

// Members with a parameter called Name hide this function and have to write quotaro::Name.
QString Name(const std::string& s) { return QString::fromStdString(s); }

// How the file names a key's scale.
QString ArtText(TNotenart Art)
{
    // SchluesselAus compares with these same words and takes any other word as Noten, so a new
    // scale needs an entry in both places.
    switch (Art) {
    case TNotenart::Noten:
        break;
    case TNotenart::Ihk:
        return QStringLiteral("ihk");
    case TNotenart::Punkte:
        return QStringLiteral("punkte");
    }
    return QStringLiteral("noten");
}

// The thresholds as the file keeps them: "92 81 67 50 30".
QString SchwellenText(const std::vector<int>& Schwellen)
{
    // SchluesselAus splits this text at the spaces again.
    QStringList teile;
    for (const int s : Schwellen)
        teile << Name(GanzzahlText(s));
    return teile.join(u' ');
}

// The exam of a code, made with the default title and key when the book
// does not know it yet.
bool PruefungZu(QSqlQuery& q, const TPruefungscode& Code, qint64& Id)
{
    // Searched by the text written from the parsed code, not by what somebody typed, so two
    // spellings that parse to the same code find the same exam.
    const QString text = Name(PruefungscodeText(Code));
    if (!Fuehre(q, QStringLiteral("SELECT id FROM pruefungen WHERE code = ?"), {text}))
        return false;
    if (q.next()) {
        Id = q.value(0).toLongLong();
        return true;
    }
    const QDate tag = AlsQDate(Code.Tag);
    // A default key; the columns are filled from it just as NeuePruefung fills them from a chosen
    // one, and SchluesselAus reads both alike.
    const TNotenschluessel s;
    // The exam belongs to no class at first; SetzeKlasse can assign one later. The day comes from
    // the code, not from the time of adding.
    if (!Fuehre(q,
                QStringLiteral("INSERT INTO pruefungen (code, titel, klasse, tag, notenart, tendenzen, schwellen, "
                               "angelegt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {text, QStringLiteral("Prüfung vom ") + QLocale::c().toString(tag, QStringLiteral("dd.MM.yyyy")),
                 Keine(), tag.toString(Qt::ISODate), ArtText(s.Art), s.Tendenzen ? 1 : 0, SchwellenText(s.Schwellen),
                 Jetzt()}))
        return false;
    Id = q.lastInsertId().toLongLong();
    return true;
}

// Two answers: the return value says whether the query ran, Da whether the class exists. A caller
// must look at both, since a missing class is a refusal and not a failed statement.
bool KlasseDa(QSqlQuery& q, qint64 Klasse, bool& Da)
{
    if (!Fuehre(q, QStringLiteral("SELECT 1 FROM klassen WHERE id = ?"), {Klasse}))
        return false;
    Da = q.next();
    return true;
}

// Adds the names not in the class yet; a name it has, or had earlier in the
// same list, is refused with its line.
bool FuegeNamenHinzu(QSqlQuery& q, qint64 Klasse, const std::vector<TGelesenerName>& Namen,
                     std::vector<TAbgelehnteZeile>& Abgelehnt, int& Hinzugefuegt, qint64& LetzteId)
{
    // The keys of the class are read once into a set before the first insert, because the inserts
    // below reuse q and would end this result.
    if (!Fuehre(q, QStringLiteral("SELECT schluessel FROM schueler WHERE klasse = ?"), {Klasse}))
        return false;
    std::set<QString> da;
    while (q.next())
        da.insert(q.value(0).toString());
    for (const TGelesenerName& n : Namen) {
        const QString schluessel = Name(NormalisierterName(n.Name.toStdString()));
        // One step both looks the key up and records it, so a second occurrence in the list is
        // caught just like a pupil the class already has.
        if (!da.insert(schluessel).second) {
            // A duplicate does not stop the list: the names after it are still added. Only a
            // failing statement ends the loop early.
            Abgelehnt.push_back({n.Zeile, QStringLiteral("„%1“ steht schon in der Klasse.").arg(n.Name)});
            continue;
        }
        if (!Fuehre(q, QStringLiteral("INSERT INTO schueler (klasse, name, schluessel) VALUES (?, ?, ?)"),
                    {Klasse, n.Name, schluessel}))
            return false;
        ++Hinzugefuegt;
        LetzteId = q.lastInsertId().toLongLong();
    }
    return true;
}

// The key of the columns notenart, tendenzen and schwellen from Ab on; one
// changed by hand into no key reads as the default, which grades as before.
TNotenschluessel SchluesselAus(const QSqlQuery& q, int Ab)
{
    TNotenschluessel s;
    const QString art = q.value(Ab).toString();
    s.Art = art == u"ihk" ? TNotenart::Ihk : art == u"punkte" ? TNotenart::Punkte : TNotenart::Noten;
    s.Tendenzen = q.value(Ab + 1).toInt() != 0;
    // The default thresholds must go first, or those read from the file would be appended behind
    // them.
    s.Schwellen.clear();
    for (const QString& teil : q.value(Ab + 2).toString().split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<long long> zahl = LeseGanzzahl(teil.toStdString());
        // A part that is no whole number from 0 to 100 stays in its place as -1 instead of being
        // dropped: "92 x 67" becomes 92, -1, 67, so the check below sees a broken entry and not a
        // shorter key.
        s.Schwellen.push_back(zahl && *zahl >= 0 && *zahl <= 100 ? static_cast<int>(*zahl) : -1);
    }
    // One fault discards the whole key, scale and tendencies included, rather than mixing stored
    // and default parts.
    return NotenschluesselFehler(s).isEmpty() ? s : TNotenschluessel{};
}

} // namespace

TKlassenbuch::TKlassenbuch(const QString& Pfad)
    : FDatei(Pfad)
{
}

TKlassenbuch::TAenderung TKlassenbuch::NeueKlasse(const QString& Name)
{
    if (!Offen())
        return {0, Meldung()};
    // Trims the ends and turns inner runs of white space into one space, so "  10   b " is checked
    // and stored as "10 b", and a name of blanks counts as empty.
    const QString name = Name.simplified();
    if (name.isEmpty())
        return {0, QStringLiteral("Bitte einen Namen für die Klasse eingeben.")};
    // Measured after the clean-up, in UTF-16 units, so surplus spaces do not count against the
    // limit.
    if (name.size() > MaxKlassenname)
        return {0, QStringLiteral("Der Name der Klasse ist zu lang: höchstens %1 Zeichen.").arg(MaxKlassenname)};
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return !c.isPrint(); }))
        return {0, QStringLiteral("Der Name der Klasse enthält ein unsichtbares Zeichen.")};
    TAenderung a;
    a.Fehler = FDatei.Aendere([&](QSqlQuery& q, QString& Ablehnung) {
        // Compared by the case-folded name, so "10B" is refused where "10b" exists; the spelling
        // shown stays as it was typed.
        if (!Fuehre(q, QStringLiteral("SELECT 1 FROM klassen WHERE schluessel = ?"), {name.toCaseFolded()}))
            return false;
        if (q.next()) {
            // A refusal, not a failure: the query worked, so true is returned and the reason
            // travels in Ablehnung.
            Ablehnung = QStringLiteral("Die Klasse „%1“ gibt es schon.").arg(name);
            return true;
        }
        if (!Fuehre(q, QStringLiteral("INSERT INTO klassen (name, schluessel) VALUES (?, ?)"),
                    {name, name.toCaseFolded()}))
            return false;
        // Read at once, before another statement on q could replace it.
        a.Id = q.lastInsertId().toLongLong();
        return true;
    });
    return a;
}

TKlassenbuch::TAenderung TKlassenbuch::FuegeSchuelerHinzu(qint64 Klasse, const QString& Name)
{
    if (Name.trimmed().isEmpty())
        return {0, QStringLiteral("Bitte einen Namen eingeben.")};
    // A typed name is one name, whatever separators it holds.
    const std::string fehler = NamensFehler(Name.toStdString());
    if (!fehler.empty())
        return {0, quotaro::Name(fehler)};
    TNamensliste liste;
    // Goes into the list directly and not through LiesNamensliste, which is for texts of many
    // names. The line number 1 only fills the field.
    liste.Namen.push_back({1, quotaro::Name(BereinigterName(Name.toStdString()))});
    // The same way as an import, so a single pupil meets the same tests for a missing class and a
    // duplicate name.
    const TImport import = Fuege(Klasse, std::move(liste));
    if (!import.Fehler.isEmpty())
        return {0, import.Fehler};
    // A duplicate comes back as a refused line, not as Fehler. With one name in the list the first
    // refusal is the only one.
    if (!import.Abgelehnt.empty())
        return {0, import.Abgelehnt.front().Grund};
    return {import.LetzteId, {}};
}

TKlassenbuch::TImport TKlassenbuch::ImportiereSchueler(qint64 Klasse, const QString& Text)
{
    // Lines the reader could not use are part of the list it returns, and Fuege merges them into
    // the report.
    return Fuege(Klasse, LiesNamensliste(Text));
}

TKlassenbuch::TImport TKlassenbuch::Fuege(qint64 Klasse, TNamensliste Liste)
{
    TImport import;
    if (!Offen()) {
        import.Fehler = Meldung();
        return import;
    }
    // Filled during the change and copied into the report only after it succeeded, so a failed
    // import does not claim pupils it did not keep.
    std::vector<TAbgelehnteZeile> doppelt;
    int hinzugefuegt = 0;
    qint64 letzte = 0;
    import.Fehler = FDatei.Aendere([&](QSqlQuery& q, QString& Ablehnung) {
        bool da = false;
    if (!KlasseDa(q, Klasse, da))
        return false;
    // Asked within the same change as the inserts, so no names are added under an id that has no
    // class.
    if (!da) {
        Ablehnung = QStringLiteral("Diese Klasse gibt es im Klassenbuch nicht.");
        return true;
    }
    return FuegeNamenHinzu(q, Klasse, Liste.Namen, doppelt, hinzugefuegt, letzte);
});
// After a failure or a refusal the report holds only the message; the refused lines are left out,
// since nothing was imported.
if (!import.Fehler.isEmpty())
    return import;
import.Hinzugefuegt = hinzugefuegt;
import.LetzteId = letzte;
import.Abgelehnt = std::move(Liste.Abgelehnt);
import.Abgelehnt.insert(import.Abgelehnt.end(), doppelt.begin(), doppelt.end());
// The refusals come from two sources, the reading of the list and the comparison with the class.
// Sorting by line puts them back in the order of the teacher's text.
std::sort(import.Abgelehnt.begin(), import.Abgelehnt.end(),
          [](const TAbgelehnteZeile& a, const TAbgelehnteZeile& b) { return a.Zeile < b.Zeile; });
return import;
} // namespace quotaro

TNamensdatei LiesNamensdatei(const QString& Pfad)
{
    TNamensdatei gelesen;
    const QString name = QFileInfo(Pfad).fileName();
    QFile datei(Pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        gelesen.Fehler = QStringLiteral("%1: Die Datei kann nicht gelesen werden.").arg(name);
        return gelesen;
    }
    // One byte over the limit is enough to recognise a file that is too large without loading all
    // of it.
    const QByteArray inhalt = datei.read(TKlassenbuch::MaxNamensdatei + 1);
    // Has to come before the size test and the decoding, or the part read before an error would be
    // taken for a complete list.
    if (datei.error() != QFileDevice::NoError) {
        gelesen.Fehler = QStringLiteral("%1: Die Datei kann nicht gelesen werden.").arg(name);
        return gelesen;
    }
    if (inhalt.size() > TKlassenbuch::MaxNamensdatei) {
        gelesen.Fehler =
            QStringLiteral("%1: Die Datei ist größer als 1 MiB; eine Namensliste ist viel kleiner.").arg(name);
        return gelesen;
    }
    // UTF-8 is tried first because text in an older one-byte character set rarely happens to be
    // valid UTF-8: an ä stored as the single byte E4 before a plain letter is an error there.
    QStringDecoder utf8(QStringDecoder::Utf8);
    gelesen.Text = utf8.decode(inhalt);
    if (utf8.hasError()) {
        // The system's converter is asked for windows-1252. If it yields nothing, Latin-1 gives
        // each byte a character, so this step cannot fail.
        const auto ansi = LiesZeichensatzDesSystems(
            std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), "windows-1252");
        gelesen.Text = ansi ? QString::fromStdString(ansi->first) : QString::fromLatin1(inhalt);
    }
    return gelesen;
}

TKlassenbuch::TImport TKlassenbuch::ImportiereSchuelerdatei(qint64 Klasse, const QString& Pfad)
{
    const TNamensdatei datei = LiesNamensdatei(Pfad);
    // A file that cannot be read ends here, before the book is touched.
    if (!datei.Fehler.isEmpty()) {
        TImport import;
        import.Fehler = datei.Fehler;
        return import;
    }
    TImport import = ImportiereSchueler(Klasse, datei.Text);
    // Only the general message gets the file name, as LiesNamensdatei does with its own; refused
    // lines already carry their line numbers.
    if (!import.Fehler.isEmpty())
        import.Fehler = QFileInfo(Pfad).fileName() + QStringLiteral(": ") + import.Fehler;
    return import;
}

std::vector<TKlasse> TKlassenbuch::Klassen() const
{
    std::vector<TKlasse> klassen;
    if (!Offen())
        return klassen;
    QSqlQuery q(FDatei.Datenbank());
    // The rows are read once from front to back, so the query need not keep them for going back.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, name FROM klassen ORDER BY id")))
        return klassen;
    while (q.next())
        klassen.push_back({q.value(0).toLongLong(), q.value(1).toString(), {}});
    // q can be used again because the classes have been read completely. If this query fails, the
    // classes are returned without pupils.
    if (!q.exec(QStringLiteral("SELECT klasse, id, name FROM schueler ORDER BY id")))
        return klassen;
    while (q.next()) {
        const qint64 klasse = q.value(0).toLongLong();
        // Finds the class by its id; a pupil whose class is not in the list is skipped. Within a
        // class the pupils keep the order of their ids.
        const auto k = std::find_if(klassen.begin(), klassen.end(), [&](const TKlasse& x) { return x.Id == klasse; });
        if (k != klassen.end())
            k->Schueler.push_back({q.value(1).toLongLong(), q.value(2).toString()});
    }
    return klassen;
}

TKlassenbuch::TAenderung TKlassenbuch::NeuePruefung(const QString& Code, const QString& Titel,
                                                    std::optional<qint64> Klasse, const TNotenschluessel& Schluessel)
{
    if (!Offen())
        return {0, Meldung()};
    // The code must parse before anything is written, because both the stored text and the day of
    // the exam are derived from it.
    const TCodeLesung lesung = LiesPruefungscode(Code.toStdString());
    if (!lesung.Code)
        return {0, Name(lesung.Fehler)};
    const QString schluesselfehler = NotenschluesselFehler(Schluessel);
    if (!schluesselfehler.isEmpty())
        return {0, schluesselfehler};
    const QString text = Name(PruefungscodeText(*lesung.Code));
    const QDate tag = AlsQDate(lesung.Code->Tag);
    // A title of nothing but blanks is replaced by the one PruefungZu gives, so exams entered by
    // hand and those found in results are named alike.
    const QString titel = Titel.simplified().isEmpty() ? QStringLiteral("Prüfung vom ")
                                                             + QLocale::c().toString(tag, QStringLiteral("dd.MM.yyyy"))
                                                       : Titel.simplified();
    TAenderung a;
    a.Fehler = FDatei.Aendere([&](QSqlQuery& q, QString& Ablehnung) {
        // The class is optional. Only a given one is looked up, and a missing one refuses the
        // whole exam instead of storing it without a class.
        if (Klasse) {
            bool da = false;
            if (!KlasseDa(q, *Klasse, da))
                return false;
            if (!da) {
                Ablehnung = QStringLiteral("Diese Klasse gibt es im Klassenbuch nicht.");
                return true;
            }
        }
        if (!Fuehre(q, QStringLiteral("SELECT 1 FROM pruefungen WHERE code = ?"), {text}))
            return false;
        // Also true for an exam that PruefungZu made when a result arrived first; its key and
        // class are then changed with SetzeNotenschluessel and SetzeKlasse.
        if (q.next()) {
            Ablehnung = QStringLiteral("Die Prüfung mit dem Code %1 steht schon im Klassenbuch.").arg(text);
            return true;
        }
        // Fills the same columns as the insert in PruefungZu, so a new column concerns both.
        if (!Fuehre(q,
                    QStringLiteral("INSERT INTO pruefungen (code, titel, klasse, tag, notenart, tendenzen, schwellen, "
                                   "angelegt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {text, titel, Wert(Klasse), tag.toString(Qt::ISODate), ArtText(Schluessel.Art),
                     Schluessel.Tendenzen ? 1 : 0, SchwellenText(Schluessel.Schwellen), Jetzt()}))
            return false;
        a.Id = q.lastInsertId().toLongLong();
        return true;
    });
    return a;
}

QString TKlassenbuch::SetzeNotenschluessel(qint64 Pruefung, const TNotenschluessel& Schluessel)
{
    if (!Offen())
        return Meldung();
    QString fehler = NotenschluesselFehler(Schluessel);
    if (!fehler.isEmpty())
        return fehler;
    return FDatei.Aendere([&](QSqlQuery& q, QString& Ablehnung) {
        if (!Fuehre(
                q, QStringLiteral("UPDATE pruefungen SET notenart = ?, tendenzen = ?, schwellen = ? WHERE id = ?"),
                {ArtText(Schluessel.Art), Schluessel.Tendenzen ? 1 : 0, SchwellenText(Schluessel.Schwellen), Pruefung}))
            return false;
        // No row had this id. The statement itself worked, so this is a refusal and the function
        // still returns true.
        if (q.numRowsAffected() != 1)
            Ablehnung = QStringLiteral("Diese Prüfung gibt es im Klassenbuch nicht.");
        return true;
    });
}

QString TKlassenbuch::SetzeKlasse(qint64 Pruefung, std::optional<qint64> Klasse)
{
    if (!Offen())
        return Meldung();
    return FDatei.Aendere([&](QSqlQuery& q, QString& Ablehnung) {
        // Starts as true so that an empty Klasse passes without a query; the update then stores
        // NULL and takes the exam out of its class.
        bool da = true;
        if (Klasse && !KlasseDa(q, *Klasse, da))
            return false;
        if (!da) {
            Ablehnung = QStringLiteral("Diese Klasse gibt es im Klassenbuch nicht.");
            return true;
        }
        if (!Fuehre(q, QStringLiteral("UPDATE pruefungen SET klasse = ? WHERE id = ?"), {Wert(Klasse), Pruefung}))
            return false;
        if (q.numRowsAffected() != 1)
            Ablehnung = QStringLiteral("Diese Prüfung gibt es im Klassenbuch nicht.");
        return true;
    });
}

std::vector<TPruefungseintrag> TKlassenbuch::Pruefungen() const
{
    std::vector<TPruefungseintrag> pruefungen;
    if (!Offen())
        return pruefungen;
    QSqlQuery q(FDatei.Datenbank());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, code, titel, klasse, tag, notenart, tendenzen, schwellen, angelegt "
                               "FROM pruefungen ORDER BY id")))
        return pruefungen;
    while (q.next()) {
        TPruefungseintrag p;
        p.Id = q.value(0).toLongLong();
        p.Code = q.value(1).toString();
        p.Titel = q.value(2).toString();
        // The test keeps "no class" apart from an id: toLongLong would turn NULL into 0.
        if (!q.value(3).isNull())
            p.Klasse = q.value(3).toLongLong();
        p.Tag = QDate::fromString(q.value(4).toString(), Qt::ISODate);
        // 5 is the position of notenart in the SELECT above, and tendenzen and schwellen must
        // follow it directly, because SchluesselAus reads three columns in a row.
        p.Notenschluessel = SchluesselAus(q, 5);
        p.Angelegt = ZeitVon(q.value(8));
        pruefungen.push_back(std::move(p));
    }
    return pruefungen;
}

TKlassenbuch::TAenderung TKlassenbuch::FuegeTextHinzu(const QString& Text)
{
    if (!Offen())
        return {0, Meldung()};
    // Judged before the change begins, so a text without results leaves no trace in the book.
    const std::vector<TGeprueftesErgebnis> ergebnisse = PruefeErgebnisTexte(Text.toStdString(), ZurueckgestellteUhren);
    // Also true for an empty list, so an empty text gets the same answer.
    if (std::all_of(ergebnisse.begin(), ergebnisse.end(),
                    [](const TGeprueftesErgebnis& e) { return e.urteil == TGeprueftesErgebnis::KeinErgebnis; }))
        return {0, QStringLiteral("Der Text enthält kein Ergebnis.")};
    TAenderung a;
    a.Fehler = FDatei.Aendere([&](QSqlQuery& q, QString&) {
        // Taken once, so the text and all its results carry the same time.
        const QString jetzt = Jetzt();
        if (!Fuehre(q, QStringLiteral("INSERT INTO texte (text, hinzugefuegt) VALUES (?, ?)"), {Text, jetzt}))
            return false;
        a.Id = q.lastInsertId().toLongLong();
        // One row for each entry of the check, even for one that is no result. The index i is
        // stored as stelle, and Antwortzahl uses it to find the entry after checking the same text
        // again, so the text must stay as it was stored.
        for (std::size_t i = 0; i < ergebnisse.size(); ++i) {
            // Stays empty for an entry without an exam, such as practice, and is then stored as
            // NULL. Otherwise the exam is found, or made on first sight.
            std::optional<qint64> pruefung;
            if (ergebnisse[i].pruefung) {
                qint64 id = 0;
                if (!PruefungZu(q, *ergebnisse[i].pruefung, id))
                    return false;
                pruefung = id;
            }
            if (!Fuehre(
                    q,
                    QStringLiteral("INSERT INTO ergebnisse (pruefung, herkunft, hinzugefuegt, text, stelle) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {Wert(pruefung), HerkunftText(TErgebnisherkunft::Eingefuegt), jetzt, a.Id, static_cast<int>(i)}))
                return false;
        }
        return true;
    });
    return a;
}

TKlassenbuch::TAenderung TKlassenbuch::FuegeLiveHinzu(const TLiveSchueler& s)
{
    if (!Offen())
        return {0, Meldung()};
    // EndeMs is needed below for the end time, so a finished state alone is not enough.
    if (s.Stand != TLiveSchueler::TStand::Fertig || !s.EndeMs)
        return {0, QStringLiteral("Nur eine fertige Live-Prüfung kommt ins Klassenbuch.")};
    const TCodeLesung lesung = LiesPruefungscode(s.Pruefung.toStdString());
    if (!lesung.Code)
        return {0, Name(lesung.Fehler)};
    TAenderung a;
    a.Fehler = FDatei.Aendere([&](QSqlQuery& q, QString&) {
        if (!Fuehre(q, QStringLiteral("SELECT id FROM ergebnisse WHERE sitzung = ?"), {s.Sitzung}))
            return false;
        // The session was stored before. Its existing id is returned without an error, so handing
        // over the same pupil twice does no harm and adds no second row.
        if (q.next()) {
            a.Id = q.value(0).toLongLong();
            return true;
        }
        qint64 pruefung = 0;
        if (!PruefungZu(q, *lesung.Code, pruefung))
            return false;
        // stelle is fixed at 0 and text is left out, since no pasted text belongs to a live
        // result. The end is the start plus the elapsed difference: with BeginnMs 5000 and EndeMs
        // 605000 it lies 600000 ms, or ten minutes, after Beginn.
        if (!Fuehre(q,
                    QStringLiteral("INSERT INTO ergebnisse (pruefung, herkunft, hinzugefuegt, stelle, name, login, "
                                   "code, version, anzahl, sitzung, beginn, ende) "
                                   "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {pruefung, HerkunftText(TErgebnisherkunft::LiveEmpfangen), Jetzt(), s.Name, s.Login, s.Code,
                     s.Version, s.Anzahl, s.Sitzung, IsoZeit(s.Beginn),
                     IsoZeit(s.Beginn.addMSecs(*s.EndeMs - s.BeginnMs))}))
            return false;
        // Must be read before the loop, whose inserts reuse q; each answer refers to this id.
        a.Id = q.lastInsertId().toLongLong();
        // Answers are numbered from 1, the numbering SetzeKorrektur expects.
        for (std::size_t i = 0; i < s.Antworten.size(); ++i) {
            const TLiveAntwort& antwort = s.Antworten[i];
            if (!Fuehre(q,
                        QStringLiteral("INSERT INTO live_antworten (ergebnis, nummer, text, richtig, nach_ms) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {a.Id, static_cast<int>(i) + 1, antwort.Text, antwort.Richtig ? 1 : 0, antwort.NachMs}))
                return false;
        }
        return true;
    });
    return a;
}

// Gives -1 when the query fails or no such result exists, and 0 when the result is there but has
// no answers; SetzeKorrektur words its refusals by this difference.
int TKlassenbuch::Antwortzahl(qint64 Ergebnis) const
{
    QSqlQuery q(FDatei.Datenbank());
    // The LEFT JOIN keeps live results in the answer, which have no text; an inner join would make
    // them look unknown.
    if (!Fuehre(q,
                QStringLiteral("SELECT e.herkunft, t.text, e.stelle, "
                               "(SELECT count(*) FROM live_antworten a WHERE a.ergebnis = e.id) "
                               "FROM ergebnisse e LEFT JOIN texte t ON t.id = e.text WHERE e.id = ?"),
                {Ergebnis})
        || !q.next())
        return -1;
    if (q.value(0).toString() == HerkunftText(TErgebnisherkunft::LiveEmpfangen))
        return q.value(3).toInt();
    // The number of answers in a pasted result is not stored, so its text is checked again and the
    // entry at stelle is counted.
    const std::vector<TGeprueftesErgebnis> ergebnisse =
        PruefeErgebnisTexte(q.value(1).toString().toStdString(), ZurueckgestellteUhren);
    const auto stelle = static_cast<std::size_t>(q.value(2).toInt());
    // A position beyond the list counts as no answers. A negative one turns into a huge number by
    // the cast and ends up here as well.
    return stelle < ergebnisse.size() ? static_cast<int>(ergebnisse[stelle].antworten.size()) : 0;
}

QString TKlassenbuch::SetzeKorrektur(qint64 Ergebnis, int Nummer, int HalbePunkte, const QString& Grund)
{
    if (!Offen())
        return Meldung();
    // Asked first, because the allowed numbers depend on the result: with 10 answers, 0 and 11 are
    // refused.
    const int anzahl = Antwortzahl(Ergebnis);
    if (anzahl < 0)
        return QStringLiteral("Dieses Ergebnis gibt es im Klassenbuch nicht.");
    if (Nummer < 1 || Nummer > anzahl)
        return anzahl == 0 ? QStringLiteral("Dieses Ergebnis hat keine Antworten, die sich bewerten lassen.")
                           : QStringLiteral("Das Ergebnis hat die Antworten 1 bis %1.").arg(anzahl);
    // Counted in half points: 0, 1 and 2 stand for 0, 0.5 and 1 point.
    if (HalbePunkte < 0 || HalbePunkte > 2)
        return QStringLiteral("Eine Antwort ist 0, 0,5 oder 1 Punkt wert.");
    const QString grund = Grund.simplified();
    if (grund.isEmpty())
        return QStringLiteral("Bitte einen Grund für die geänderten Punkte angeben.");
    return FDatei.Aendere([&](QSqlQuery& q, QString&) {
        // REPLACE goes by the unique keys of the table: a row that collides with the new one gives
        // way to it, together with its reason and time.
        return Fuehre(q,
                      QStringLiteral("INSERT OR REPLACE INTO korrekturen (ergebnis, nummer, halbe_punkte, grund, zeit) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {Ergebnis, Nummer, HalbePunkte, grund, Jetzt()});
    });
}

QString TKlassenbuch::HebeKorrekturAuf(qint64 Ergebnis, int Nummer)
{
    if (!Offen())
        return Meldung();
    return FDatei.Aendere([&](QSqlQuery& q, QString& Ablehnung) {
        if (!Fuehre(q, QStringLiteral("DELETE FROM korrekturen WHERE ergebnis = ? AND nummer = ?"), {Ergebnis, Nummer}))
            return false;
        // Nothing was deleted, so the answer had no correction; the caller learns this as a
        // refusal.
        if (q.numRowsAffected() != 1)
            Ablehnung = QStringLiteral("Für diese Antwort sind keine Punkte geändert.");
        return true;
    });
}

std::vector<TEingefuegterText> TKlassenbuch::Texte() const
{
    std::vector<TEingefuegterText> texte;
    if (!Offen())
        return texte;
    QSqlQuery q(FDatei.Datenbank());
    q.setForwardOnly(true);
    // The texts come back in the order of their ids, whole as they were stored, with no check of
    // their results.
    if (!q.exec(QStringLiteral("SELECT id, text, hinzugefuegt FROM texte ORDER BY id")))
        return texte;
    while (q.next())
        texte.push_back({q.value(0).toLongLong(), q.value(1).toString(), ZeitVon(q.value(2))});
    return texte;
}

std::vector<TBuchergebnis> TKlassenbuch::Ergebnisse() const
{
    std::vector<TBuchergebnis> ergebnisse;
    if (!Offen())
        return ergebnisse;
    QSqlQuery q(FDatei.Datenbank());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, pruefung, herkunft, hinzugefuegt, text, stelle, name, login, code, "
                               "version, anzahl, sitzung, beginn, ende FROM ergebnisse ORDER BY id")))
        return ergebnisse;
    while (q.next()) {
        TBuchergebnis e;
        e.Id = q.value(0).toLongLong();
        if (!q.value(1).isNull())
            e.Pruefung = q.value(1).toLongLong();
        // Any word other than the one for live results reads as pasted, so such a row gets no live
        // part below.
        e.Herkunft = q.value(2).toString() == HerkunftText(TErgebnisherkunft::LiveEmpfangen)
                         ? TErgebnisherkunft::LiveEmpfangen
                         : TErgebnisherkunft::Eingefuegt;
        e.Hinzugefuegt = ZeitVon(q.value(3));
        if (!q.value(4).isNull())
            e.Text = q.value(4).toLongLong();
        e.Stelle = q.value(5).toInt();
        // The values follow the fields of TLiveEntrag, not the SELECT: sitzung, column 11, comes
        // before version and anzahl, columns 9 and 10. The answers start empty and are filled
        // further down.
        if (e.Herkunft == TErgebnisherkunft::LiveEmpfangen)
            e.Live = TLiveEintrag{q.value(6).toString(),  q.value(7).toString(), q.value(8).toString(),
                                  q.value(11).toString(), q.value(9).toString(), q.value(10).toInt(),
                                  ZeitVon(q.value(12)),   ZeitVon(q.value(13)),  {}};
        ergebnisse.push_back(std::move(e));
    }
    // Used only once the list is complete, since adding to the vector could invalidate the
    // iterators it returns.
    const auto zu = [&](qint64 id) {
        return std::find_if(ergebnisse.begin(), ergebnisse.end(), [&](const TBuchergebnis& e) { return e.Id == id; });
    };
    // Sorted by nummer, so appending restores the order of the answers without keeping their
    // numbers. Rows that belong to no live result are passed over. If the query fails, the results
    // are returned without answers.
    if (q.exec(QStringLiteral("SELECT ergebnis, text, richtig, nach_ms FROM live_antworten ORDER BY ergebnis, nummer")))
        while (q.next())
            if (const auto e = zu(q.value(0).toLongLong()); e != ergebnisse.end() && e->Live)
                e->Live->Antworten.push_back({q.value(1).toString(), q.value(2).toInt() != 0, q.value(3).toLongLong()});
    // Corrections may exist for some answers only, so each keeps its number. They apply to pasted
    // and live results alike and are handed over beside the answers, whose own judgement stays
    // unchanged.
    if (q.exec(QStringLiteral(
            "SELECT ergebnis, nummer, halbe_punkte, grund, zeit FROM korrekturen ORDER BY ergebnis, nummer")))
        while (q.next())
            if (const auto e = zu(q.value(0).toLongLong()); e != ergebnisse.end())
                e->Korrekturen.push_back(
                    {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(), ZeitVon(q.value(4))});
    return ergebnisse;
}

} // namespace quotaro
