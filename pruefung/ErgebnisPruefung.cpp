#include "ErgebnisPruefung.h"

#include "ErgebnisText.h"
#include "Mailtext.h"
#include "Pruefungsaufgaben.h"
#include "Zahltext.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace quotaro {
namespace {

const QString AppMarke = QStringLiteral("$app=");
const QString SummenMarke = QStringLiteral("$checksum=");
const QString CodeMarke = QStringLiteral("$exam=");
const QString NamensMarke = QStringLiteral("$name=");

QString antwortMarke(int nummer) { return QStringLiteral("$answer%1=").arg(nummer); }

// The markers in their order, with the form of their values (compiled once,
// a teacher may paste a whole class's results).
struct Feld {
    QString marke;
    QRegularExpression muster;
    QString TGeprueftesErgebnis::*ziel;
};
Feld feld(const char* marke, const char* muster, QString TGeprueftesErgebnis::*ziel)
{
    return {QString::fromUtf8(marke), QRegularExpression(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(muster))),
            ziel};
}
const Feld Felder[] = {
    feld("$app=Quotaro", "[^$]*", &TGeprueftesErgebnis::version),
    feld("$user=", "[^$]*", &TGeprueftesErgebnis::benutzer),
    feld("$options=", "W?G?P?L?H?U?", &TGeprueftesErgebnis::optionen),
    feld("$timelimit=", "[0-9]+s|no", &TGeprueftesErgebnis::zeitlimit),
    feld("$start=", "[0-9]{4}-[0-9]{2}-[0-9]{2}@[0-9]{2}:[0-9]{2}:[0-9]{2}", &TGeprueftesErgebnis::start),
    feld("$end=", "(?:[0-9]{4}-[0-9]{2}-[0-9]{2}@)?[0-9]{2}:[0-9]{2}:[0-9]{2}", &TGeprueftesErgebnis::ende),
    feld("$correct=", "[0-9]+", &TGeprueftesErgebnis::richtig),
    feld("$total=", "[0-9]+", &TGeprueftesErgebnis::gesamt),
    feld("$perc=", "[0-9]+%", &TGeprueftesErgebnis::prozent),
};

// The text without what mail adds: reply quoting before lines and blanks or
// tabs at their ends, ASCII or not (a no-break space after a reply's quote
// mark, ideographic spaces). Neither can belong to a result, whose lines
// begin with a marker and end in a value that FeldMaskieren keeps free of
// blanks. Line ends become LF.
QString ohneMailZusaetze(const QString& text)
{
    const auto zeilenEnde = [](QChar c) { return c == u'\n' || c == u'\r'; };
    const auto rand = [](QChar c) { return c.isSpace(); };
    QString aus;
    aus.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype ende = i;
        while (ende < n && !zeilenEnde(text[ende]))
            ++ende;
        qsizetype a = i;
        while (a < ende && (rand(text[a]) || text[a] == u'>'))
            ++a;
        qsizetype b = ende;
        while (b > a && rand(text[b - 1]))
            --b;
        aus += QStringView(text).mid(a, b - a);
        if (ende < n)
            aus += u'\n';
        i = ende;
    }
    return aus;
}

// Reads the fields (line ends and blanks before markers already removed);
// returns the reason when they are not in order and form. The name and the
// answers of an exam are left as they stand, for pruefeExamen.
QString leseFelder(const QString& zeilen, TGeprueftesErgebnis& e, QString& nameFeld,
                   std::vector<QString>& antwortFelder)
{
    qsizetype pos = 0;
    for (const Feld& f : Felder) {
        const QString& marke = f.marke;
        if (!QStringView(zeilen).mid(pos).startsWith(marke))
            return QStringLiteral("Das Feld %1 fehlt oder steht nicht an seinem Platz.").arg(marke);
        pos += marke.size();
        qsizetype ende = zeilen.indexOf(QLatin1Char('$'), pos);
        if (ende < 0)
            ende = zeilen.size();
        const QString wert = zeilen.mid(pos, ende - pos);
        if (!f.muster.match(wert).hasMatch())
            return QStringLiteral("Der Wert von %1 ist nicht lesbar: \"%2\".")
                .arg(marke, SichtbarerText(wert.left(40)));
        e.*f.ziel = wert;
        pos = ende;
    }
    if (pos == zeilen.size())
        return {};
    if (!QStringView(zeilen).mid(pos).startsWith(CodeMarke))
        return QStringLiteral("Vor %1 steht unerwarteter Text.").arg(SummenMarke);
    // An exam's values reach to the next marker of the exam part, so a "$"
    // inside a value stays in it and shows there.
    const qsizetype name = zeilen.indexOf(NamensMarke, pos);
    if (name < 0)
        return QStringLiteral("Das Feld %1 fehlt oder steht nicht an seinem Platz.").arg(NamensMarke);
    e.code = zeilen.mid(pos + CodeMarke.size(), name - pos - CodeMarke.size());
    pos = name + NamensMarke.size();
    qsizetype naechste = zeilen.indexOf(antwortMarke(1), pos);
    nameFeld = zeilen.mid(pos, naechste < 0 ? -1 : naechste - pos);
    for (int nummer = 1; naechste >= 0; ++nummer) {
        pos = naechste + antwortMarke(nummer).size();
        naechste = zeilen.indexOf(antwortMarke(nummer + 1), pos);
        antwortFelder.push_back(zeilen.mid(pos, naechste < 0 ? -1 : naechste - pos));
    }
    return {};
}

// A count as the program writes an int: decimal digits without a leading 0.
std::optional<int> anzahl(const QString& ziffern)
{
    if (ziffern.size() > 1 && ziffern.front() == u'0')
        return std::nullopt;
    const auto v = LeseGanzzahl(ziffern.toStdString());
    if (!v || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

// A stretch of the text that DateiText could not decode, and why.
struct TUnlesbar {
    qsizetype anfang = 0, ende = 0;
    QString grund;
};

// The text without DateiText's marks of what it could not decode; unlesbar
// gets those stretches, in order.
QString ohneLesemarken(const QString& text, std::vector<TUnlesbar>& unlesbar)
{
    QString aus;
    aus.reserve(text.size());
    TUnlesbar offen;
    bool istOffen = false;
    const auto schliesse = [&] {
        if (istOffen && offen.anfang < aus.size()) {
            offen.ende = aus.size();
            unlesbar.push_back(offen);
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != UnlesbarAnfang && c != UnlesbarEnde) {
            aus += c;
            continue;
        }
        schliesse();
        istOffen = c == UnlesbarAnfang;
        if (istOffen) {
            qsizetype zeilenEnde = text.indexOf(u'\n', i);
            if (zeilenEnde < 0)
                zeilenEnde = text.size();
            offen = {aus.size(), 0, text.mid(i + 1, zeilenEnde - i - 1)};
            i = zeilenEnde;
        }
    }
    schliesse();
    return aus;
}

// The reason of the unreadable stretch that [von, bis) reaches into; none
// when it reaches into none.
const QString* unlesbarIn(const std::vector<TUnlesbar>& unlesbar, qsizetype von, qsizetype bis)
{
    const auto s = std::upper_bound(unlesbar.begin(), unlesbar.end(), von,
                                    [](qsizetype pos, const TUnlesbar& u) { return pos < u.ende; });
    return s != unlesbar.end() && s->anfang < bis ? &s->grund : nullptr;
}

// Reads "yyyy-MM-dd@HH:mm:ss", or "HH:mm:ss" on the day tagDavor, into ziel;
// returns the reason when there is no such day or time.
QString leseZeitpunkt(const QString& wert, QDate tagDavor, const QString& wo, QDateTime& ziel)
{
    const qsizetype at = wert.indexOf(u'@');
    QDate tag = tagDavor;
    if (at >= 0) {
        tag = QDate::fromString(wert.left(at), QStringLiteral("yyyy-MM-dd"));
        if (!tag.isValid())
            return QStringLiteral("Das Datum %1 %2 gibt es nicht.").arg(wert.left(at), wo);
    }
    const QString uhrzeit = wert.mid(at + 1);
    const QTime zeit = QTime::fromString(uhrzeit, QStringLiteral("HH:mm:ss"));
    if (!zeit.isValid())
        return QStringLiteral("Die Uhrzeit %1 %2 gibt es nicht.").arg(uhrzeit, wo);
    // Wall-clock times of the pupil's computer, which the text gives without
    // its zone; held as UTC so that no zone of this computer shifts them.
    ziel = QDateTime(tag, zeit, Qt::UTC);
    return {};
}

// Whether a clock somewhere went back between the wall-clock times start and
// a later ende that it shows as earlier (both held as UTC, see leseZeitpunkt):
// when summer time ends, the times of the hour before the change come again.
// The text names no zone, so every zone counts; the answer is the same on
// every teacher's computer.
//
// Looking at every zone takes milliseconds, so the stretches that some clock
// shows twice are found once per day and kept: a file of thousands of such
// results costs no more than one per day they name.
bool uhrZurueckgestellt(const QDateTime& start, const QDateTime& ende)
{
    // No clock goes back by a day; nothing to look up for such a gap.
    if (ende.secsTo(start) >= 24 * 3600)
        return false;
    // Where a clock went back: it showed up to bis before the change and
    // from von on after it, so the wall-clock times from von to bis came twice.
    struct TDoppelt {
        QDateTime von, bis;
    };
    static std::mutex schutz;
    static std::map<QDate, std::vector<TDoppelt>> tage;
    const std::lock_guard<std::mutex> gesperrt(schutz);
    auto tag = tage.find(start.date());
    if (tag == tage.end()) {
        static const std::vector<QTimeZone> zonen = [] {
            std::vector<QTimeZone> z;
            for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
                z.emplace_back(id);
            return z;
        }();
        // No zone is a day or more away from UTC, and the end lies within a
        // day before the start.
        const QDateTime von(start.date().addDays(-2), QTime(0, 0), Qt::UTC);
        const QDateTime bis(start.date().addDays(2), QTime(0, 0), Qt::UTC);
        std::vector<TDoppelt> doppelt;
        for (const QTimeZone& zone : zonen)
            for (const QTimeZone::OffsetData& wechsel : zone.transitions(von, bis)) {
                const int vorher = zone.offsetFromUtc(wechsel.atUtc.addSecs(-1));
                if (vorher > wechsel.offsetFromUtc)
                    doppelt.push_back({wechsel.atUtc.addSecs(wechsel.offsetFromUtc), wechsel.atUtc.addSecs(vorher)});
            }
        tag = tage.emplace(start.date(), std::move(doppelt)).first;
    }
    // A run began before the clock went back and ended after it.
    return std::any_of(tag->second.begin(), tag->second.end(),
                       [&](const TDoppelt& d) { return start < d.bis && d.von <= ende; });
}

// Fills the moments of the fields (of every result read, a changed one shows
// them too); returns why they are no moments, empty when they are.
QString leseZeitpunkte(TGeprueftesErgebnis& e)
{
    const QString startGrund = leseZeitpunkt(e.start, {}, QStringLiteral("beim Start"), e.startZeit);
    const QString endGrund = leseZeitpunkt(e.ende, e.startZeit.date(), QStringLiteral("beim Ende"), e.endZeit);
    return startGrund.isEmpty() ? endGrund : startGrund;
}

// Returns why the program cannot have written the fields (see
// BenutzernameBereinigen, ErgebnisZeilen and the share rules of the run);
// empty when it can. zeitGrund is what leseZeitpunkte returned.
QString leseInhalt(const TGeprueftesErgebnis& e, const QString& zeitGrund)
{
    if (e.benutzer.contains(u' ') || e.benutzer.contains(u'@'))
        return QStringLiteral("Der Benutzername \"%1\" enthält ein Leerzeichen oder @; das Programm entfernt beide.")
            .arg(SichtbarerText(e.benutzer.left(40)));
    if (e.benutzer.size() > 256)
        return QStringLiteral("Der Benutzername ist länger als 256 Zeichen; das Programm kürzt ihn.");
    if (e.zeitlimit != QStringLiteral("no")) {
        const auto sekunden = anzahl(e.zeitlimit.chopped(1));
        if (!sekunden || *sekunden < 1)
            return QStringLiteral("Das Zeitlimit %1 schreibt das Programm so nicht.").arg(e.zeitlimit.left(40));
    }
    if (!zeitGrund.isEmpty())
        return zeitGrund;
    if (e.ende.contains(u'@') && e.endZeit.date() == e.startZeit.date())
        return QStringLiteral("Beim Ende steht das Datum des Starts; das Programm schreibt es dort nur, wenn die "
                              "Übung an einem anderen Tag endet.");
    if (e.endZeit < e.startZeit && !uhrZurueckgestellt(e.startZeit, e.endZeit))
        return QStringLiteral("Das Ende (%1) liegt vor dem Start (%2).")
            .arg(DeutscherZeitpunkt(e.endZeit), DeutscherZeitpunkt(e.startZeit));
    const auto richtig = anzahl(e.richtig);
    if (!richtig)
        return QStringLiteral("Die Zahl %1 bei $correct= schreibt das Programm so nicht.").arg(e.richtig.left(40));
    const auto gesamt = anzahl(e.gesamt);
    if (!gesamt)
        return QStringLiteral("Die Zahl %1 bei $total= schreibt das Programm so nicht.").arg(e.gesamt.left(40));
    if (*gesamt == 0)
        return QStringLiteral("Es wurde keine Aufgabe gestellt; ein solches Ergebnis teilt das Programm nicht.");
    if (*richtig > *gesamt)
        return QStringLiteral("Es sind mehr Aufgaben richtig (%1) als gestellt (%2).").arg(e.richtig, e.gesamt);
    const QString prozent = QString::number(Prozent(*richtig, *gesamt)) + u'%';
    if (e.prozent != prozent)
        return QStringLiteral("Die Angabe %1 folgt nicht aus %2 richtigen von %3 Aufgaben; das Programm schreibt %4.")
            .arg(e.prozent.left(40), e.richtig, e.gesamt, prozent);
    return {};
}

QString zeitlimitText(const QString& feld)
{
    return feld == QStringLiteral("no") ? QStringLiteral("kein Zeitlimit")
                                        : feld.chopped(1) + QStringLiteral(" s pro Aufgabe");
}

// Reads what an exam part says, as far as it is readable, for every result
// with one, a changed one too.
void leseExamen(TGeprueftesErgebnis& e, const QString& nameFeld, const std::vector<QString>& antwortFelder)
{
    if (e.code.isEmpty())
        return;
    e.pruefung = LiesPruefungscode(e.code).Code;
    e.name = FeldDemaskieren(nameFeld);
    e.anzahlAntworten = static_cast<int>(antwortFelder.size());
}

// Returns why the program cannot have written this exam part; empty when it
// can. Judges every answer again on the problems regenerated from code and
// name, as the trainer judged them.
QString pruefeExamen(TGeprueftesErgebnis& e, const std::vector<QString>& antwortFelder)
{
    if (!e.pruefung)
        return QStringLiteral("Der Prüfungscode „%1“ ist ungültig: %2")
            .arg(SichtbarerText(e.code.left(40)), LiesPruefungscode(e.code).Fehler);
    const TPruefungscode& code = *e.pruefung;
    const QString codeText = PruefungscodeText(code);
    if (e.code != codeText)
        return QStringLiteral("Der Prüfungscode „%1“ ist nicht so geschrieben, wie das Programm ihn schreibt (%2).")
            .arg(SichtbarerText(e.code.left(40)), codeText);
    if (!e.name)
        return QStringLiteral("Der Name ist nicht so geschrieben, wie das Programm ihn schreibt.");
    const QString name = QString::fromStdString(*e.name);
    if (!NamensFehler(name).isEmpty() || BereinigterName(name) != name)
        return QStringLiteral("Den Namen „%1“ nimmt das Programm so nicht an.").arg(SichtbarerText(name.left(80)));
    const QString optionen = QString::fromStdString(OptionenBuchstaben(code.Optionen));
    if (e.optionen != optionen)
        return QStringLiteral("Die Optionen %1 passen nicht zum Code, der %2 verlangt.").arg(e.optionen, optionen);
    const QString zeitlimit = code.Sekunden > 0 ? QString::number(code.Sekunden) + u's' : QStringLiteral("no");
    if (e.zeitlimit != zeitlimit)
        return QStringLiteral("Das Zeitlimit (%1) passt nicht zum Code, der %2 verlangt.")
            .arg(zeitlimitText(e.zeitlimit), zeitlimitText(zeitlimit));
    if (e.startZeit.date() != code.Tag)
        return QStringLiteral("Die Prüfung wurde am %1 begonnen; der Code gilt nur am %2.")
            .arg(e.startZeit.date().toString(QStringLiteral("dd.MM.yyyy")),
                 code.Tag.toString(QStringLiteral("dd.MM.yyyy")));
    if (e.anzahlAntworten != code.Anzahl)
        return QStringLiteral("Der Code verlangt %1 Antworten, der Text enthält %2.")
            .arg(code.Anzahl)
            .arg(e.anzahlAntworten);
    if (e.gesamt != QString::number(code.Anzahl))
        return QStringLiteral("Bei $total= steht %1, der Code verlangt %2 Aufgaben.").arg(e.gesamt).arg(code.Anzahl);
    std::vector<std::string> antworten;
    for (std::size_t i = 0; i < antwortFelder.size(); ++i) {
        auto a = FeldDemaskieren(antwortFelder[i]);
        if (!a && antwortFelder[i].contains(u'$'))
            return QStringLiteral("In der Antwort %1 steht ein $, das das Programm als ~24 schreibt: dort wurde ein "
                                  "Feld eingeschoben.")
                .arg(i + 1);
        if (!a)
            return QStringLiteral("Die Antwort %1 ist nicht so geschrieben, wie das Programm sie schreibt.").arg(i + 1);
        antworten.push_back(std::move(*a));
    }
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(code, name);
    int richtig = 0;
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        TAufgabeProzent& a = *aufgaben[i];
        a.Bewerte(antworten[i]);
        const bool r = a.FBewertung == LsgRichtig;
        richtig += r;
        e.antworten.push_back({antworten[i], r, a.FAufgabenstellung, GetippteLoesung(a)});
    }
    e.nachgeprueftRichtig = richtig;
    if (e.richtig != QString::number(richtig))
        return QStringLiteral("Angegeben sind %1 richtige Antworten, die Nachprüfung der Antworten ergibt %2.")
            .arg(e.richtig)
            .arg(richtig);
    return {};
}

// Checks one piece from "$app=" to the next; schluessel gets what identifies
// its text (empty when it is no result).
TGeprueftesErgebnis pruefeEines(const QString& stueck, QByteArray& schluessel)
{
    static const QRegularExpression blanksVorMarke(QStringLiteral(" *\\$"));
    static const QRegularExpression ziffern(QStringLiteral("^[0-9a-fA-F]{32}(?![0-9a-zA-Z])"));
    TGeprueftesErgebnis e;
    const qsizetype summe = stueck.indexOf(SummenMarke);
    if (summe < 0) {
        e.grund = QStringLiteral("Die Prüfsumme (%1) fehlt.").arg(SummenMarke);
        return e;
    }
    // Blanks before "$checksum=" belong to that marker, as before any other.
    qsizetype zeilenEnde = summe;
    while (zeilenEnde > 0 && stueck[zeilenEnde - 1] == QLatin1Char(' '))
        --zeilenEnde;
    const QString roh = stueck.left(zeilenEnde);
    QString zeilen = roh;
    zeilen.remove(QLatin1Char('\r'));
    zeilen.remove(QLatin1Char('\n'));
    zeilen.replace(blanksVorMarke, QStringLiteral("$"));
    QString nameFeld;
    std::vector<QString> antwortFelder;
    e.grund = leseFelder(zeilen, e, nameFeld, antwortFelder);
    if (!e.grund.isEmpty())
        return e;
    leseExamen(e, nameFeld, antwortFelder);
    const auto m = ziffern.match(stueck.mid(summe + SummenMarke.size()));
    if (!m.hasMatch()) {
        e.grund = QStringLiteral("Hinter %1 stehen nicht 32 Hexadezimalziffern.").arg(SummenMarke);
        return e;
    }
    const QString summenZiffern = m.captured(0).toLower();
    const bool summeStimmt = Pruefsumme(roh) == summenZiffern;
    const QString zeitGrund = leseZeitpunkte(e);
    // Only a text the checksum vouches for is worth checking its contents and
    // regenerating its problems.
    QString inhalt = summeStimmt ? leseInhalt(e, zeitGrund) : QString();
    if (inhalt.isEmpty() && summeStimmt && !e.code.isEmpty())
        inhalt = pruefeExamen(e, antwortFelder);
    if (!summeStimmt) {
        e.urteil = TGeprueftesErgebnis::Veraendert;
    } else if (inhalt.isEmpty()) {
        e.urteil = TGeprueftesErgebnis::Echt;
    } else {
        e.urteil = TGeprueftesErgebnis::Unmoeglich;
        e.grund = inhalt;
    }
    // Layout does not count: the same result pasted once as six lines and once
    // as one is the same text.
    schluessel = QCryptographicHash::hash((zeilen + SummenMarke + summenZiffern).toUtf8(), QCryptographicHash::Sha256);
    return e;
}

} // namespace

QString PruefungBeschreibung(const TPruefungscode& c)
{
    return QStringLiteral("Optionen %1, %2, %3, %4, gültig am %5")
        .arg(QString::fromStdString(OptionenBuchstaben(c.Optionen)),
             c.Anzahl == 1 ? QStringLiteral("1 Aufgabe") : QStringLiteral("%1 Aufgaben").arg(c.Anzahl),
             c.Varianten ? QStringLiteral("für jeden Namen eigene") : QStringLiteral("für alle dieselben"),
             c.Sekunden > 0 ? QStringLiteral("%1 s pro Aufgabe").arg(c.Sekunden) : QStringLiteral("ohne Zeitlimit"),
             c.Tag.toString(QStringLiteral("dd.MM.yyyy")));
}

QString SichtbarerText(const QString& text)
{
    QString s;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category k = QChar::category(c);
        const bool unsichtbar = k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Other_Surrogate
                                || k == QChar::Other_NotAssigned;
        s += unsichtbar ? QString(QChar(0xFFFD)) : QString::fromUcs4(&c, 1);
    }
    return s;
}

QString DeutscherZeitpunkt(const QDateTime& t) { return t.toString(QStringLiteral("dd.MM.yyyy, HH:mm:ss 'Uhr'")); }

void PruefeErgebnisTexte(const QString& text, const std::function<void(const TGeprueftesErgebnis&)>& jedes,
                         const std::vector<TPruefungscode>& Erwartet)
{
    std::vector<TUnlesbar> unlesbar;
    const QString bereinigt = ohneLesemarken(ohneMailZusaetze(text), unlesbar);
    qsizetype start = bereinigt.indexOf(AppMarke);
    if (start < 0) {
        TGeprueftesErgebnis e;
        e.grund = unlesbar.empty() ? QStringLiteral("Der Text enthält kein Ergebnis (es fehlt %1).").arg(AppMarke)
                                   : QStringLiteral("Der Text enthält kein lesbares Ergebnis: %1")
                                         .arg(SichtbarerText(unlesbar.front().grund.left(200)));
        jedes(e);
        return;
    }
    QHash<QByteArray, int> gelesen; // the text of each result read, with its number
    QHash<QString, int> namen;      // code and normalised name of each exam read, with its number
    for (int nummer = 1; start >= 0; ++nummer) {
        const qsizetype naechstes = bereinigt.indexOf(AppMarke, start + AppMarke.size());
        QByteArray schluessel;
        TGeprueftesErgebnis e = pruefeEines(bereinigt.mid(start, naechstes < 0 ? -1 : naechstes - start), schluessel);
        // A text read in the wrong charset cannot match its checksum, which
        // then proves no change. A result whose own characters all decoded
        // (ASCII reads the same in every charset a mail may name) was changed
        // all the same, whatever else in its part could not be read.
        if (e.urteil == TGeprueftesErgebnis::Veraendert) {
            const qsizetype ende = bereinigt.indexOf(SummenMarke, start) + SummenMarke.size() + 32;
            const QStringView stueck =
                QStringView(bereinigt).sliced(start, std::clamp(ende, start, bereinigt.size()) - start);
            const bool entziffert = !stueck.contains(QChar::ReplacementCharacter);
            if (const QString* grund = entziffert ? nullptr : unlesbarIn(unlesbar, start, ende)) {
                e.urteil = TGeprueftesErgebnis::Unlesbar;
                e.grund = SichtbarerText(grund->left(200))
                          + QStringLiteral(" Ob das Ergebnis verändert wurde, lässt sich so nicht prüfen.");
            }
        }
        if (!schluessel.isEmpty()) {
            const auto frueher = gelesen.constFind(schluessel);
            if (frueher != gelesen.cend())
                e.doppeltVon = *frueher;
            else
                gelesen.insert(schluessel, nummer);
        }
        // A code a pupil made up is as valid as the teacher's; only the teacher
        // knows which exams were set.
        if (!Erwartet.empty() && e.urteil == TGeprueftesErgebnis::Echt
            && (!e.pruefung || std::find(Erwartet.begin(), Erwartet.end(), *e.pruefung) == Erwartet.end())) {
            e.urteil = TGeprueftesErgebnis::AnderePruefung;
            e.grund = e.pruefung ? QStringLiteral("Der Code %1 ist keiner der erwarteten.").arg(SichtbarerText(e.code))
                                 : QStringLiteral("Es ist ein Ergebnis freien Übens, keine Prüfung mit Code.");
        }
        // A text that is not genuine is no second attempt of its pupil.
        if (e.doppeltVon == 0 && e.urteil == TGeprueftesErgebnis::Echt && e.pruefung && e.name) {
            const QString wer =
                PruefungscodeText(*e.pruefung) + u'\n' + NormalisierterName(QString::fromStdString(*e.name));
            const auto frueher = namen.constFind(wer);
            if (frueher != namen.cend())
                e.nameDoppeltVon = *frueher;
            else
                namen.insert(wer, nummer);
        }
        jedes(e);
        start = naechstes;
    }
}

std::vector<TGeprueftesErgebnis> PruefeErgebnisTexte(const QString& text, const std::vector<TPruefungscode>& Erwartet)
{
    std::vector<TGeprueftesErgebnis> ergebnisse;
    PruefeErgebnisTexte(
        text, [&](const TGeprueftesErgebnis& e) { ergebnisse.push_back(e); }, Erwartet);
    return ergebnisse;
}

} // namespace quotaro
