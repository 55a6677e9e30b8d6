/*
 * Decides what each trainer's message does to the collected exams. Nimm looks up the session: an
 * unknown one may only start (Beginne), a known one goes on in sequence (Weiter), and the returned
 * TLiveErwiderung tells the connection what to send and whether to close. Codes must be opened
 * first, a main code before its siblings, because Beginne accepts only what Finde finds. Rows are
 * only ever appended, so a row number sent with a signal stays valid. Verbunden and Getrennt count
 * a session's connections apart from its messages.
 */
#include "live/LiveSammlung.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/Bewertung.h"
#include "platform/Clock.h"
#include "platform/Zeitwandel.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Kalender.h"

#include <algorithm>

namespace quotaro {

namespace {

using TArt = TLiveNachricht::TArt;
using TStand = TLiveSchueler::TStand;

// Leaves the connection open; a message that arrives a second time gets the same receipt as the
// first.
TLiveErwiderung Quittung(qint64 Folge)
{
    TLiveNachricht q;
    q.Art = TArt::Quittung;
    q.Folge = Folge;
    return {q, false, {}};
}

// Grund is the text the pupil gets, Log the shorter one for the desk; the connection closes after
// the reply.
TLiveErwiderung Ablehnung(qint64 Folge, const QString& Grund, const QString& Log)
{
    TLiveNachricht a;
    a.Art = TArt::Abgelehnt;
    a.Folge = Folge;
    a.Grund = Grund;
    return {a, true, Log};
}

// For messages that break the protocol: no reply, just the end of the connection with the reason
// logged.
TLiveErwiderung Bruch(const QString& Grund) { return {std::nullopt, true, Grund}; }

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

QString TLiveSammlung::OeffnePruefung(const TPruefungscode& Code)
{
    const std::string fehler = PruefungscodeFehler(Code);
    if (!fehler.empty())
        return Text(fehler);
    // Finde searches the siblings too, so a code already given out as one with more time cannot be
    // opened as an exam of its own.
    if (Finde(Code).Pruefung)
        return QStringLiteral("Dieser Code ist schon geöffnet.");
    FOffen.push_back({Code, Text(PruefungscodeText(Code)), {}});
    return {};
}

TLiveSammlung::TGeschwister TLiveSammlung::OeffneGeschwistercode(const TPruefungscode& Haupt, int Sekunden,
                                                                 const QString& Name)
{
    // Only main codes are compared, so a sibling cannot serve as the base for another sibling.
    const auto offen = std::find_if(FOffen.begin(), FOffen.end(), [&](const TOffen& o) { return o.Code == Haupt; });
    if (offen == FOffen.end())
        return {{}, QStringLiteral("Öffne zuerst den Code der Prüfung.")};
    const std::string name = Name.toStdString();
    const std::string namensfehler = NamensFehler(name);
    if (!namensfehler.empty())
        return {{}, Text(namensfehler)};
    // Zero stands for no limit and must be handled before the comparison below, which any positive
    // time would pass: 30 <= 0 is false.
    if (Haupt.Sekunden == 0)
        return {{}, QStringLiteral("Die Prüfung hat kein Zeitlimit; mehr Zeit braucht niemand.")};
    // With 60 s in the exam, 60 is refused and 61 is the least that goes on.
    if (Sekunden <= Haupt.Sekunden)
        return {{},
                QStringLiteral("Der Code mit mehr Zeit braucht mehr als die %1 s pro Aufgabe der Prüfung.")
                    .arg(QString::number(Haupt.Sekunden))};
    // Everything but the time is copied from the main code; the result is checked again because
    // the new time may break a rule of its own.
    TPruefungscode code = Haupt;
    code.Sekunden = Sekunden;
    const std::string fehler = PruefungscodeFehler(code);
    if (!fehler.empty())
        return {{}, Text(fehler)};
    const std::string schluessel = NormalisierterName(name);
    // One time gives one code: 90 s for two pupils makes a single entry with two names, and asking
    // again for the same pupil adds nothing.
    auto geschwister = std::find_if(offen->Geschwister.begin(), offen->Geschwister.end(),
                                    [&](const TGeschwistercode& g) { return g.Code == code; });
    if (geschwister == offen->Geschwister.end())
        geschwister = offen->Geschwister.insert(offen->Geschwister.end(), {code, Text(PruefungscodeText(code)), {}});
    if (std::find(geschwister->Namen.begin(), geschwister->Namen.end(), schluessel) == geschwister->Namen.end())
        geschwister->Namen.push_back(schluessel);
    return {geschwister->Text, {}};
}

// The pointers lead into FOffen and its sibling lists, so they hold only until the next code is
// opened; use them at once. For a main code Geschwister stays null, and for an unknown code both
// do.
TLiveSammlung::TFund TLiveSammlung::Finde(const TPruefungscode& Code) const
{
    for (const TOffen& o : FOffen) {
        if (o.Code == Code)
            return {&o, nullptr};
        for (const TGeschwistercode& g : o.Geschwister)
            if (g.Code == Code)
                return {&o, &g};
    }
    return {};
}

// True for a sibling's code as well, so a pupil with more time finds the desk too; a text that
// cannot be read as a code gives false.
bool TLiveSammlung::HatCode(const QString& CodeText) const
{
    const TCodeLesung lesung = LiesPruefungscode(CodeText.toStdString());
    return lesung.Code && Finde(*lesung.Code).Pruefung;
}

QStringList TLiveSammlung::Pruefungen() const
{
    QStringList codes;
    for (const TOffen& o : FOffen)
        codes << o.Text;
    return codes;
}

// Gives -1 for an unknown session, including one whose start was refused before a row was made;
// such a session may try to start again.
int TLiveSammlung::Zeile(const QString& Sitzung) const
{
    const auto s =
        std::find_if(FSchueler.begin(), FSchueler.end(), [&](const TLiveSchueler& x) { return x.Sitzung == Sitzung; });
    return s == FSchueler.end() ? -1 : static_cast<int>(s - FSchueler.begin());
}

void TLiveSammlung::FuegeHinzu(TLiveSchueler Schueler)
{
    // The new row's number is the old size: with three rows it is 3. One signal goes out before
    // the insertion and one after, so a view can bracket it as Qt's item models require.
    const int zeile = static_cast<int>(FSchueler.size());
    emit ZeileKommt(zeile);
    FSchueler.push_back(std::move(Schueler));
    emit ZeileGekommen();
}

TLiveErwiderung TLiveSammlung::Nimm(const TLiveNachricht& n)
{
    // Receipts and refusals travel only from desk to trainer.
    if (n.Art == TArt::Quittung || n.Art == TArt::Abgelehnt)
        return Bruch(QStringLiteral("eine Nachricht des Pults vom Trainer"));
    const int zeile = Zeile(n.Sitzung);
    if (zeile >= 0)
        return Weiter(FSchueler[static_cast<std::size_t>(zeile)], zeile, n);
    if (n.Art != TArt::Start)
        return Bruch(QStringLiteral("Nachricht einer Sitzung, die nicht begonnen hat"));
    return Beginne(n);
}

TLiveErwiderung TLiveSammlung::Beginne(const TLiveNachricht& n)
{
    // The first message has to be number 1, since a new row expects 2 next.
    if (n.Folge != 1)
        return Bruch(QStringLiteral("Start mit der Folgenummer %1").arg(n.Folge));
    // Rows of refused second attempts count towards the limit too.
    if (FSchueler.size() >= MaxSchueler)
        return Ablehnung(n.Folge, QStringLiteral("Der Pult nimmt keine weiteren Prüfungen an."),
                         QStringLiteral("zu viele Prüfungen"));
    const TCodeLesung lesung = LiesPruefungscode(n.Code.toStdString());
    const TFund fund = lesung.Code ? Finde(*lesung.Code) : TFund{};
    if (!fund.Pruefung)
        return Ablehnung(n.Folge,
                         QStringLiteral("Dieser Pult sammelt die Prüfung mit dem Code „%1“ nicht live.")
                             .arg(Text(SichtbarerText(TextAnfang(n.Code.toStdString(), 40)))),
                         QStringLiteral("Code nicht geöffnet"));
    // The desk's clock says whether the code may start now; the pupil's may be set to any day.
    const QDateTime jetzt = TClock::current().now();
    // The texts here and below read lesung.Code, which is set because Finde was only asked, and
    // could only succeed, with a code that was read.
    if (AlsTag(jetzt.date()) != lesung.Code->Tag)
        return Ablehnung(
            n.Folge,
            QStringLiteral("Dieser Prüfungscode gilt nur am %1, heute ist der %2.")
                .arg(Text(DeutschesDatum(lesung.Code->Tag)), jetzt.date().toString(QStringLiteral("dd.MM.yyyy"))),
            QStringLiteral("Code nicht für heute"));
    // Minutes since midnight, seconds dropped: 08:45:59 is 31,559,000 ms and gives 525.
    if (!InDerStunde(*lesung.Code, std::chrono::minutes(jetzt.time().msecsSinceStartOfDay() / 60000)))
        return Ablehnung(
            n.Folge,
            QStringLiteral("Dieser Prüfungscode gilt nur in der Stunde von %1.").arg(Text(StundeText(*lesung.Code))),
            QStringLiteral("außerhalb der Stunde"));
    const std::string name = n.Name.toStdString();
    const std::string namensfehler = NamensFehler(name);
    if (!namensfehler.empty())
        return Ablehnung(n.Folge, Text(namensfehler), QStringLiteral("Name abgelehnt"));
    const std::string schluessel = NormalisierterName(name);
    // Only a sibling is tied to names; a main code takes any valid one. Both sides are normalised,
    // so spellings that normalise alike match.
    if (fund.Geschwister
        && std::find(fund.Geschwister->Namen.begin(), fund.Geschwister->Namen.end(), schluessel)
               == fund.Geschwister->Namen.end())
        return Ablehnung(n.Folge,
                         QStringLiteral("Dieser Code mit mehr Zeit ist nicht für deinen Namen ausgegeben. Nimm den "
                                        "Code von der Tafel oder frag deine Lehrkraft."),
                         QStringLiteral("Code mit mehr Zeit für einen anderen Namen"));

    TLiveSchueler s;
    s.Name = Text(BereinigterName(name));
    s.Schluessel = schluessel;
    s.Code = Text(PruefungscodeText(*lesung.Code));
    // The main code's text, even when the pupil came with a sibling, so that both count as the
    // same exam below.
    s.Pruefung = fund.Pruefung->Text;
    s.Sitzung = n.Sitzung;
    s.Login = n.Login;
    s.Version = n.Version;
    s.Anzahl = lesung.Code->Anzahl;
    s.Beginn = TClock::current().now();
    // Durations are measured from the monotonic time, which setting the wall clock does not shift.
    s.BeginnMs = TClock::current().monotonicMs();
    // Whoever began with the main code and starts again in a new session with a sibling is found
    // here, as Pruefung and Schluessel are equal. A lost connection does not lead here, because
    // its session is already known and goes to Weiter.
    const bool schonBegonnen = std::any_of(FSchueler.begin(), FSchueler.end(), [&](const TLiveSchueler& x) {
        return x.Pruefung == s.Pruefung && x.Schluessel == s.Schluessel && x.Stand != TStand::ZweiterVersuch;
    });
    if (schonBegonnen) {
        // Shown to the teacher, so that she sees who tried again.
        s.Stand = TStand::ZweiterVersuch;
        // Copied first, because s is moved into the list before the refusal is worded.
        const QString name2 = s.Name;
        FuegeHinzu(std::move(s));
        return Ablehnung(n.Folge,
                         QStringLiteral("Mit dem Namen „%1“ wurde diese Prüfung schon begonnen. Es gilt nur ein "
                                        "Versuch; wende dich an deine Lehrkraft.")
                             .arg(name2),
                         QStringLiteral("zweiter Versuch"));
    }
    // Drawn only for a start that is accepted; Weiter judges the answers against these in order.
    s.Aufgaben = ErzeugePruefungsaufgaben(*lesung.Code, name);
    FuegeHinzu(std::move(s));
    return Quittung(n.Folge);
}

// Every breach returns before anything in the row is changed, so a trainer can reconnect and go on
// from the last accepted message.
TLiveErwiderung TLiveSammlung::Weiter(TLiveSchueler& s, int Zeile, const TLiveNachricht& n)
{
    // Comes before the sequence check, otherwise the refused session's repeated start would be
    // acknowledged as a duplicate.
    if (s.Stand == TStand::ZweiterVersuch)
        return Ablehnung(n.Folge, QStringLiteral("Es gilt nur ein Versuch; wende dich an deine Lehrkraft."),
                         QStringLiteral("zweiter Versuch"));
    // Sent again after a lost connection: it is here already.
    if (n.Folge < s.NaechsteFolge)
        return Quittung(n.Folge);
    // If 5 is expected, 3 was acknowledged above without being judged twice, 5 is processed, and 6
    // ends the connection because a message is lacking.
    if (n.Folge > s.NaechsteFolge)
        return Bruch(QStringLiteral("Folgenummer %1, erwartet %2").arg(n.Folge).arg(s.NaechsteFolge));
    const int beantwortet = static_cast<int>(s.Antworten.size());
    const qint64 jetzt = TClock::current().monotonicMs();
    switch (n.Art) {
    case TArt::Antwort: {
        // After three answers only number 4 fits. The limit by Anzahl also keeps the index into
        // Aufgaben in range.
        if (n.Nummer != beantwortet + 1 || n.Nummer > s.Anzahl)
            return Bruch(QStringLiteral("Antwort %1 nach %2 von %3").arg(n.Nummer).arg(beantwortet).arg(s.Anzahl));
        const TAufgabeProzent& aufgabe = s.Aufgaben[static_cast<std::size_t>(beantwortet)];
        // The trimmed input is judged, while the row keeps the text as typed. Any judgement other
        // than LsgRichtig counts as wrong.
        const bool richtig = aufgabe.Bewerte(EingabeOhneRand(n.Text.toStdString())).Bewertung == LsgRichtig;
        s.Antworten.push_back({n.Text, richtig, jetzt - s.BeginnMs});
        break;
    }
    case TArt::Ende:
        // An end counts only when every problem has its answer.
        if (beantwortet != s.Anzahl)
            return Bruch(QStringLiteral("Ende nach %1 von %2 Antworten").arg(beantwortet).arg(s.Anzahl));
        s.EndeMs = jetzt;
        s.Stand = TStand::Fertig;
        break;
    // A repeated start with number 1 was acknowledged above; this one carries a later number.
    case TArt::Start:
        return Bruch(QStringLiteral("zweiter Start derselben Sitzung mit der Folgenummer %1").arg(n.Folge));
    // Nimm has already turned these away.
    case TArt::Quittung:
    case TArt::Abgelehnt:
        break;
    }
    ++s.NaechsteFolge;
    emit ZeileGeaendert(Zeile);
    // Sent after ZeileGeaendert, so a listener learns of the changed row before the finished one.
    if (n.Art == TArt::Ende)
        emit ZeileFertig(Zeile);
    return Quittung(n.Folge);
}

void TLiveSammlung::Verbunden(const QString& Sitzung)
{
    const int zeile = Zeile(Sitzung);
    if (zeile < 0)
        return;
    TLiveSchueler& s = FSchueler[static_cast<std::size_t>(zeile)];
    // Counted rather than flagged: after a reconnect the old connection may still be open. The
    // count then goes from 1 to 2 and back to 1, and the pupil is not shown as lost.
    ++s.Verbindungen;
    if (s.Stand == TStand::VerbindungVerloren) {
        s.Stand = TStand::Laeuft;
        emit ZeileGeaendert(zeile);
    }
}

void TLiveSammlung::Getrennt(const QString& Sitzung)
{
    const int zeile = Zeile(Sitzung);
    if (zeile < 0)
        return;
    TLiveSchueler& s = FSchueler[static_cast<std::size_t>(zeile)];
    s.Verbindungen = std::max(0, s.Verbindungen - 1);
    // A finished exam stays finished when its connection closes; only a running one turns to lost.
    if (s.Verbindungen == 0 && s.Stand == TStand::Laeuft) {
        s.Stand = TStand::VerbindungVerloren;
        emit ZeileGeaendert(zeile);
    }
}

} // namespace quotaro
