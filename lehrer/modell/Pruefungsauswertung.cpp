/*
 * Turns the stored results of one exam into graded rows and offers them as a Qt table model, as
 * CSV and as figures of the class. Lade does the work: it checks the pasted texts, makes a
 * TVersuch of each usable result, matches names with the roster, sorts the attempts of a name by
 * Vor and has Zeile grade the first of them. The other members read what it leaves in FPruefung,
 * FKlasse, FAufgabenzahl and FZeilen, so a Lade that returns a message keeps the former evaluation
 * standing. Points are counted in halves as int, so 2 is full marks on a problem.
 */
#include "lehrer/modell/Pruefungsauswertung.h"

#include "exercises/Formfehler.h"
#include "lehrer/modell/Csv.h"
#include "lehrer/modell/Klassenbuch.h"
#include "moodle/Klartext.h"
#include "platform/Datei.h"
#include "platform/Zeitwandel.h"
#include "platform/Zeitzonen.h"
#include "pruefung/ErgebnisPruefung.h"
#include "pruefung/Pruefungsaufgaben.h"

#include <algorithm>
#include <map>
#include <set>

namespace quotaro {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Punkte(int Halbe) { return Text(PunkteText(Halbe)); }
QString Titel(TFehler f)
{
    // The length goes along with the pointer, so the title needs no terminating null.
    return QString::fromUtf8(FehlerTitel(f).data(), static_cast<qsizetype>(FehlerTitel(f).size()));
}

// One result as the evaluation weighs it.
struct TVersuch {
    // Points into the vector of results that Lade holds, so a TVersuch must not outlive that call.
    const TBuchergebnis* Buch = nullptr;
    QString Name;                       // as shown
    // For a pasted result Name has gone through SichtbarerText; drawing problems and matching the
    // roster use this unaltered spelling instead.
    std::string Aufgabenname;           // as its problems were drawn for it
    std::optional<TPruefungscode> Code; // the code it was taken with
    QString Codetext;                   // empty for practice
    std::vector<std::string> Antworten; // as typed
    int Beweis = 0;                     // 2 collected live, 1 genuine and plausible, 0 none to grade
    QString Ungueltig;                  // why it is graded not
    QDateTime Beginn;
};

// Why a pasted result cannot be graded; empty when it can.
QString Ungueltigkeit(const TGeprueftesErgebnis& e)
{
    // Echt is the one verdict that can give an empty string, and then only without a note on
    // plausibility. Every other path returns a text with a prefix, so callers can take an empty
    // string as "may be graded".
    switch (e.urteil) {
    case TGeprueftesErgebnis::Echt:
        return e.nichtPlausibel.empty() ? QString() : QStringLiteral("nicht plausibel: ") + Text(e.nichtPlausibel);
    case TGeprueftesErgebnis::Veraendert:
        return QStringLiteral("nicht echt: Die Prüfsumme passt nicht zum Text, er wurde verändert.");
    case TGeprueftesErgebnis::Unmoeglich:
    case TGeprueftesErgebnis::AnderePruefung:
        return QStringLiteral("nicht echt: ") + Text(e.grund);
    case TGeprueftesErgebnis::Unlesbar:
        return QStringLiteral("nicht lesbar: ") + Text(e.grund);
    case TGeprueftesErgebnis::KeinErgebnis:
        break;
    }
    return QStringLiteral("kein Ergebnis: ") + Text(e.grund);
}

TVersuch Eingefuegt(const TBuchergebnis& b, const TGeprueftesErgebnis& e)
{
    TVersuch v;
    v.Buch = &b;
    if (e.name) {
        v.Aufgabenname = *e.name;
        v.Name = Text(SichtbarerText(*e.name));
    }
    v.Code = e.pruefung;
    // Shortened with a limit of 40, since a pasted code can be long and ends up in the note of a
    // FremderCode row.
    v.Codetext = Text(SichtbarerText(TextAnfang(e.code, 40)));
    for (const TNachgepruefteAntwort& a : e.antworten)
        v.Antworten.push_back(a.antwort);
    v.Ungueltig = Ungueltigkeit(e);
    // Rank 1 needs both an empty reason and an exam code. Without a code there is nothing to draw
    // the problems from, so even a genuine result stays at 0.
    v.Beweis = v.Ungueltig.isEmpty() && e.pruefung ? 1 : 0;
    if (e.startZeit)
        v.Beginn = AlsQDateTime(*e.startZeit);
    return v;
}

TVersuch Live(const TBuchergebnis& b)
{
    // Needs b.Live to be set, which Lade tests before the call.
    TVersuch v;
    v.Buch = &b;
    v.Name = b.Live->Name;
    v.Aufgabenname = b.Live->Name.toStdString();
    v.Code = LiesPruefungscode(b.Live->Code.toStdString()).Code;
    v.Codetext = b.Live->Code;
    for (const TLiveAntworteintrag& a : b.Live->Antworten)
        v.Antworten.push_back(a.Text.toStdString());
    // A live result gets its rank from its origin alone; only a code that cannot be read lowers it
    // to 0, and then the reason is set as well.
    v.Beweis = v.Code ? 2 : 0;
    if (!v.Code)
        v.Ungueltig = QStringLiteral("nicht lesbar: Der Code des Live-Ergebnisses ist keiner.");
    v.Beginn = b.Live->Beginn;
    return v;
}

// Better proved first; of two as well proved the earlier.
bool Vor(const TVersuch* a, const TVersuch* b)
{
    // Proof outweighs time: a live result begun at 10:30 (2) goes before a pasted one begun at
    // 8:00 (1). The start decides only between equal ranks.
    if (a->Beweis != b->Beweis)
        return a->Beweis > b->Beweis;
    if (a->Beginn.isValid() && b->Beginn.isValid() && a->Beginn != b->Beginn)
        return a->Beginn < b->Beginn;
    // The Id settles equal starts, so the result that counts does not depend on the order the
    // attempts came in.
    return a->Buch->Id < b->Buch->Id;
}

// Whether two results are one attempt: a text sent twice, or an exam
// collected live whose text was sent as well.
bool Derselbe(const TVersuch& a, const TVersuch& b)
{
    // Answers are compared exactly as typed. The start matters only between two pasted results:
    // the same answers begun at 8:00 and at 8:20 are two attempts, while a live result and a
    // pasted one with equal answers are one, whatever their starts.
    return a.Antworten == b.Antworten && (a.Buch->Live || b.Buch->Live || a.Beginn == b.Beginn);
}

// The answers judged again on the problems of code and name, the teacher's
// points in place of the judged ones.
std::vector<TAusgewerteteAntwort> Beurteile(const TVersuch& v, const TPruefungseintrag& p, int Anzahl)
{
    // Stays empty without a code; otherwise it gets one entry per drawn problem, up to Anzahl.
    std::vector<TAusgewerteteAntwort> antworten;
    if (!v.Code)
        return antworten;
    // The grade rests on problems drawn afresh, not on any verdict that came with the result. Code
    // and Aufgabenname must therefore be the very ones the exam was taken with, or the answers are
    // judged against other problems.
    const TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(*v.Code, v.Aufgabenname);
    // The enum's value is itself the number of half points that a slip of form earns.
    const int slip = static_cast<int>(p.Formfehler());
    for (std::size_t i = 0; i < aufgaben.size() && static_cast<int>(i) < Anzahl; ++i) {
        const TAufgabeProzent& a = aufgaben[i];
        // A problem without an answer is judged as an empty input, so the entries stay aligned
        // with the problem numbers.
        const std::string eingabe = i < v.Antworten.size() ? v.Antworten[i] : std::string();
        TAusgewerteteAntwort z;
        z.Eingabe = Text(SichtbarerText(eingabe));
        z.Richtig = a.Bewerte(eingabe).Bewertung == LsgRichtig;
        // A right answer gets 2 halves. A wrong one that is merely a slip of form gets the exam's
        // slip value, for example 1, and anything else gets 0.
        z.BewerteteHalbePunkte = z.Richtig ? 2 : Formfehler(a.ErwarteteLoesung(), eingabe) ? slip : 0;
        // Both start equal; a correction below replaces only HalbePunkte, so the judged points
        // remain for the "statt" in Gruende and in the tooltip.
        z.HalbePunkte = z.BewerteteHalbePunkte;
        // An answer with a slip of form is also not Richtig, so it can carry a diagnosis even when
        // it earns points.
        if (!z.Richtig)
            if (const std::optional<TDiagnose> d = Diagnostiziere(a, eingabe)) {
                z.Fehler = d->Fehler;
                // simplified() folds line breaks and runs of spaces, which keeps the sentence on
                // one line for the example in Klassenfehler.
                z.Satz = Text(Klartext(d->Satz)).simplified();
            }
        antworten.push_back(std::move(z));
    }
    for (const TKorrektur& k : v.Buch->Korrekturen) {
        // Nummer counts from 1, so 3 means index 2. A correction for a problem that was not drawn
        // is passed over. Of several for one number the last in the list wins.
        if (k.Nummer < 1 || k.Nummer > static_cast<int>(antworten.size()))
            continue;
        TAusgewerteteAntwort& z = antworten[static_cast<std::size_t>(k.Nummer - 1)];
        z.HalbePunkte = k.HalbePunkte;
        z.Geaendert = true;
        z.Grund = k.Grund;
        // An answer the teacher gave full points shows no mistake.
        if (z.HalbePunkte == 2)
            z.Fehler.reset();
    }
    return antworten;
}

int Summe(const std::vector<TAusgewerteteAntwort>& Antworten)
{
    int s = 0;
    for (const TAusgewerteteAntwort& a : Antworten)
        s += a.HalbePunkte;
    return s;
}

QString Herkunft(const TVersuch& v)
{
    return HerkunftText(v.Buch->Live ? TErgebnisherkunft::LiveEmpfangen : TErgebnisherkunft::Eingefuegt);
}

// The row of a name with its results, best first.
TAuswertungszeile Zeile(const QString& Name, const std::vector<const TVersuch*>& Versuche, bool ImKader,
                        const TPruefungseintrag& p, int Anzahl)
{
    // Expects Versuche sorted by Vor, as the first one alone decides grade and state. With no
    // attempts the defaults stand: Fehlt, no answers and no grade.
    TAuswertungszeile z;
    z.Name = Name;
    if (Versuche.empty())
        return z;
    const TAbgabestand ausserhalb = TAbgabestand::NichtInDerKlasse;
    const TVersuch& erster = *Versuche.front();
    z.Ergebnis = erster.Buch->Id;
    z.Herkunft = erster.Buch->Live ? TErgebnisherkunft::LiveEmpfangen : TErgebnisherkunft::Eingefuegt;
    QStringList hinweise;
    // Because of the sorting, rank 0 at the front means rank 0 for all the rest, so the loop can
    // list their reasons without testing each. Returning here leaves Note empty, which keeps the
    // row out of the class's figures.
    if (erster.Beweis == 0) {
        z.Stand = ImKader ? TAbgabestand::Ungueltig : ausserhalb;
        hinweise << Herkunft(erster) + QStringLiteral(", ") + erster.Ungueltig;
        for (std::size_t i = 1; i < Versuche.size(); ++i)
            hinweise << QStringLiteral("noch ein Ergebnis, ") + Versuche[i]->Ungueltig;
        z.Hinweis = hinweise.join(QStringLiteral("; "));
        return z;
    }
    z.Antworten = Beurteile(erster, p, Anzahl);
    z.HalbePunkte = Summe(z.Antworten);
    // The maximum comes from the exam and not from the answers present: 10 problems make 20 halves
    // even if fewer were answered.
    z.MoeglicheHalbePunkte = 2 * Anzahl;
    // Summe adds HalbePunkte, so the teacher's corrections are already in the grade.
    z.Note = Benote(p.Notenschluessel, z.HalbePunkte, z.MoeglicheHalbePunkte);
    hinweise << Herkunft(erster);
    // One entry per distinct attempt, starting with the graded one; its size decides about Zweimal
    // below.
    std::vector<const TVersuch*> verschieden{&erster};
    for (std::size_t i = 1; i < Versuche.size(); ++i) {
        const TVersuch& v = *Versuche[i];
        // A result that cannot be graded is mentioned but not counted as an attempt, so it does
        // not turn Abgegeben into Zweimal.
        if (v.Beweis == 0) {
            hinweise << QStringLiteral("dazu ein Ergebnis, das nicht zählt (") + v.Ungueltig + u')';
            continue;
        }
        // Compares with every attempt kept so far, not just the graded one. Given a live exam, its
        // pasted text and a second, different attempt, the text is dropped and two remain, hence
        // Zweimal.
        if (std::any_of(verschieden.begin(), verschieden.end(), [&](const TVersuch* w) { return Derselbe(*w, v); }))
            continue;
        verschieden.push_back(&v);
        hinweise << QStringLiteral("weiterer Versuch (%1): %2 von %3 Punkten")
                        .arg(Herkunft(v), Punkte(Summe(Beurteile(v, p, Anzahl))), Punkte(2 * Anzahl));
    }
    // A name off the roster keeps its own state however many attempts it has, since
    // ZaehltMitKlasse goes by Stand.
    z.Stand = !ImKader ? ausserhalb : verschieden.size() > 1 ? TAbgabestand::Zweimal : TAbgabestand::Abgegeben;
    z.Hinweis = hinweise.join(QStringLiteral("; "));
    return z;
}

} // namespace

QString AbgabestandText(TAbgabestand Stand)
{
    switch (Stand) {
    case TAbgabestand::Abgegeben:
        return QStringLiteral("abgegeben");
    case TAbgabestand::Zweimal:
        return QStringLiteral("zweimal abgegeben");
    case TAbgabestand::Ungueltig:
        return QStringLiteral("ungültig");
    case TAbgabestand::Fehlt:
        return QStringLiteral("fehlt");
    case TAbgabestand::NichtInDerKlasse:
        return QStringLiteral("nicht in der Klasse");
    case TAbgabestand::FremderCode:
        return QStringLiteral("anderer Code");
    }
    return {};
}

QString TKlassenfehler::Text() const
{
    // Title and names go in with one arg call, so a "%4" inside either would not be taken for a
    // placeholder. For 2 of 3 pupils, %1 becomes 2 and %2 becomes 3.
    return QStringLiteral("%1 von %2: %3 (%4)")
        .arg(Namen.size())
        .arg(Von)
        .arg(Titel(Fehler), Namen.join(QStringLiteral(", ")));
}

TPruefungsauswertung::TPruefungsauswertung(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QString TPruefungsauswertung::Lade(const TKlassenbuch& Buch, qint64 Pruefung)
{
    // All checks that can fail come before beginResetModel, so a refused exam leaves rows and
    // views as they were.
    if (!Buch.Offen())
        return Buch.Meldung();
    const std::vector<TPruefungseintrag> pruefungen = Buch.Pruefungen();
    const auto p = std::find_if(pruefungen.begin(), pruefungen.end(),
                                [&](const TPruefungseintrag& e) { return e.Id == Pruefung; });
    if (p == pruefungen.end())
        return QStringLiteral("Diese Prüfung gibt es im Klassenbuch nicht.");
    const std::optional<TPruefungscode> code = p->Pruefungscode();
    if (!code)
        return QStringLiteral("Der Code der Prüfung „%1“ ist nicht lesbar.").arg(p->Code);
    // Exams that belong to some class; their results are left to their own evaluation further
    // down.
    std::set<qint64> klassenpruefungen;
    for (const TPruefungseintrag& e : pruefungen)
        if (e.Klasse)
            klassenpruefungen.insert(e.Id);
    // Stays empty when the exam has no class. The roster is then empty too, and each of the exam's
    // results becomes a row outside the class.
    TKlasse klasse;
    for (TKlasse& k : Buch.Klassen())
        if (p->Klasse && k.Id == *p->Klasse)
            klasse = std::move(k);
    std::map<std::string, std::size_t> kader; // normalised name → place in the roster
    // Keyed by the normalised name, so spellings that normalise alike meet. emplace keeps the
    // earlier place if two pupils share a key.
    for (std::size_t i = 0; i < klasse.Schueler.size(); ++i)
        kader.emplace(NormalisierterName(klasse.Schueler[i].Name.toStdString()), i);

    // Every result is read as the book keeps it; a text is checked once.
    const std::vector<TBuchergebnis> ergebnisse = Buch.Ergebnisse();
    std::map<qint64, QString> texte;
    for (const TEingefuegterText& t : Buch.Texte())
        texte.emplace(t.Id, t.Text);
    // Check results by text id. One text can hold several results, and Stelle says which of them a
    // book entry means.
    std::map<qint64, std::vector<TGeprueftesErgebnis>> geprueft;
    // Gives null when there is no stored text, when the check found nothing at Stelle, or when
    // what it found is no result. The pointers stay valid while more texts are checked, because a
    // std::map does not move its elements.
    const auto ergebnisDesTexts = [&](const TBuchergebnis& b) -> const TGeprueftesErgebnis* {
        if (!b.Text || !texte.contains(*b.Text))
            return nullptr;
        auto [t, neu] = geprueft.try_emplace(*b.Text);
        if (neu)
            t->second = PruefeErgebnisTexte(texte[*b.Text].toStdString(), ZurueckgestellteUhren);
        // A negative Stelle would turn into a huge unsigned number, so the one comparison below
        // covers both ends.
        const auto stelle = static_cast<std::size_t>(b.Stelle);
        return stelle < t->second.size() && t->second[stelle].urteil != TGeprueftesErgebnis::KeinErgebnis
                   ? &t->second[stelle]
                   : nullptr;
    };
    // Collected in a pass of its own, since a result of another code may stand in the book before
    // the exam's own result from the same text.
    std::set<qint64> eigeneTexte;
    for (const TBuchergebnis& b : ergebnisse)
        if (b.Pruefung == p->Id && b.Text)
            eigeneTexte.insert(*b.Text);

    // Filled completely before the grouping starts; the groups hold pointers into eigene, so
    // nothing may be added to it after that.
    std::vector<TVersuch> eigene, fremde;
    for (const TBuchergebnis& b : ergebnisse) {
        std::optional<TVersuch> v;
        if (b.Live)
            v = Live(b);
        else if (const TGeprueftesErgebnis* e = ergebnisDesTexts(b))
            v = Eingefuegt(b, *e);
        // An entry with neither live data nor a usable checked text gets no row at all.
        if (!v)
            continue;
        if (b.Pruefung == p->Id) {
            eigene.push_back(std::move(*v));
            continue;
        }
        // What came with the exam's results: in one of its texts, or live on
        // its day under a name of the roster. Another exam of a class is that
        // exam's.
        if (b.Pruefung && klassenpruefungen.contains(*b.Pruefung))
            continue;
        const bool imText = b.Text && eigeneTexte.contains(*b.Text);
        const bool liveAmTag =
            b.Live && b.Live->Beginn.date() == p->Tag && kader.contains(NormalisierterName(v->Aufgabenname));
        if (imText || liveAmTag)
            fremde.push_back(std::move(*v));
    }

    // The number of problems can change, and with it the columns, so views need a full reset.
    // Every change to the members lies between begin and end.
    beginResetModel();
    FPruefung = *p;
    FKlasse = klasse.Name;
    FAufgabenzahl = code->Anzahl;
    FZeilen.clear();
    // One slot per pupil, filled or not, so that pupils without a result still get their row.
    std::vector<std::vector<const TVersuch*>> jeSchueler(klasse.Schueler.size());
    std::vector<std::pair<std::string, std::vector<const TVersuch*>>> ausserhalb;
    for (const TVersuch& v : eigene) {
        const std::string schluessel = NormalisierterName(v.Aufgabenname);
        if (const auto k = kader.find(schluessel); k != kader.end()) {
            jeSchueler[k->second].push_back(&v);
            continue;
        }
        // A vector searched in sequence keeps the names in the order they first appear in the
        // book; a map would sort them by key.
        auto a =
            std::find_if(ausserhalb.begin(), ausserhalb.end(), [&](const auto& x) { return x.first == schluessel; });
        if (a == ausserhalb.end())
            a = ausserhalb.insert(ausserhalb.end(), {schluessel, {}});
        a->second.push_back(&v);
    }
    for (std::size_t i = 0; i < klasse.Schueler.size(); ++i) {
        // Must come before Zeile, which grades whatever stands first.
        std::sort(jeSchueler[i].begin(), jeSchueler[i].end(), Vor);
        FZeilen.push_back(Zeile(klasse.Schueler[i].Name, jeSchueler[i], true, *p, FAufgabenzahl));
    }
    // A group is created only together with its first attempt, so front() exists.
    for (auto& [schluessel, versuche] : ausserhalb) {
        std::sort(versuche.begin(), versuche.end(), Vor);
        const QString name =
            versuche.front()->Name.isEmpty() ? QStringLiteral("(ohne lesbaren Namen)") : versuche.front()->Name;
        FZeilen.push_back(Zeile(name, versuche, false, *p, FAufgabenzahl));
    }
    // These rows get neither answers nor a grade, so their points and problem columns stay blank.
    for (const TVersuch& v : fremde) {
        TAuswertungszeile z;
        z.Name = v.Name.isEmpty() ? QStringLiteral("(ohne lesbaren Namen)") : v.Name;
        z.Stand = TAbgabestand::FremderCode;
        z.Ergebnis = v.Buch->Id;
        z.Herkunft = v.Buch->Live ? TErgebnisherkunft::LiveEmpfangen : TErgebnisherkunft::Eingefuegt;
        z.Hinweis = Herkunft(v) + QStringLiteral(", ")
                    + (v.Codetext.isEmpty()
                           ? QStringLiteral("eine Übung, keine Prüfung")
                           : QStringLiteral("Code %1, keine Prüfung einer Klasse im Klassenbuch").arg(v.Codetext));
        FZeilen.push_back(std::move(z));
    }
    endResetModel();
    return {};
}

std::vector<TNotenspiegeleintrag> TPruefungsauswertung::Notenspiegel() const
{
    std::vector<TNotenspiegeleintrag> spiegel;
    // Runs over the grades of the key, not over those given, so a grade nobody got appears with 0.
    // ZaehltMitKlasse is tested first, which guarantees that Note holds a value.
    for (const TNote& n : Notenstufen(FPruefung.Notenschluessel))
        spiegel.push_back({n, static_cast<int>(std::count_if(FZeilen.begin(), FZeilen.end(), [&](const auto& z) {
                               return z.ZaehltMitKlasse() && *z.Note == n;
                           }))});
    return spiegel;
}

QString TPruefungsauswertung::Durchschnitt() const
{
    std::vector<TNote> noten;
    for (const TAuswertungszeile& z : FZeilen)
        if (z.ZaehltMitKlasse())
            noten.push_back(*z.Note);
    return Notenschnitt(noten);
}

std::vector<TAufgabenanteil> TPruefungsauswertung::Aufgabenanteile() const
{
    std::vector<TAufgabenanteil> anteile;
    for (int i = 0; i < FAufgabenzahl; ++i) {
        TAufgabenanteil a{i + 1, 0, 0};
        for (const TAuswertungszeile& z : FZeilen) {
            if (!z.ZaehltMitKlasse())
                continue;
            ++a.Von;
            const auto n = static_cast<std::size_t>(i);
            // Full points after corrections count; half points do not. Three counted pupils with
            // 2, 1 and 2 halves on problem 1 give Nummer 1, Richtig 2, Von 3.
            a.Richtig += n < z.Antworten.size() && z.Antworten[n].HalbePunkte == 2;
        }
        anteile.push_back(a);
    }
    return anteile;
}

std::vector<TKlassenfehler> TPruefungsauswertung::Klassenfehler() const
{
    std::vector<TKlassenfehler> fehler;
    // The same total for each mistake: all counted pupils, not just those who made one.
    const int von = static_cast<int>(
        std::count_if(FZeilen.begin(), FZeilen.end(), [](const auto& z) { return z.ZaehltMitKlasse(); }));
    // Casts the counter to TFehler, so the enumerators must run from 0 to AnzahlFehler - 1 without
    // gaps.
    for (int f = 0; f < AnzahlFehler; ++f) {
        TKlassenfehler k{static_cast<TFehler>(f), {}, von, {}};
        for (const TAuswertungszeile& z : FZeilen) {
            if (!z.ZaehltMitKlasse())
                continue;
            // Stops at the first match, so a pupil who repeats a mistake is counted once. An
            // answer without a diagnosis equals no mistake.
            const auto a = std::find_if(z.Antworten.begin(), z.Antworten.end(),
                                        [&](const TAusgewerteteAntwort& x) { return x.Fehler == k.Fehler; });
            if (a == z.Antworten.end())
                continue;
            // Namen is still empty only for the first pupil found, so the example comes from the
            // one listed first.
            if (k.Namen.isEmpty())
                k.Beispiel =
                    QStringLiteral("%1, Aufgabe %2: %3").arg(z.Name).arg(a - z.Antworten.begin() + 1).arg(a->Satz);
            k.Namen << z.Name;
        }
        if (!k.Namen.isEmpty())
            fehler.push_back(std::move(k));
    }
    // Stable, so mistakes made by equally many pupils keep the order of TFehler.
    std::stable_sort(fehler.begin(), fehler.end(),
                     [](const TKlassenfehler& a, const TKlassenfehler& b) { return a.Namen.size() > b.Namen.size(); });
    return fehler;
}

QString TPruefungsauswertung::Kopf(int Spalte) const
{
    // With 3 problems: 0 Name, 1 Stand, 2 to 4 A1 to A3, 5 Punkte, 6 Prozent, 7 Note, 8 Hinweis, 9
    // Geänderte Punkte. Zelle and the alignment in data use the same arithmetic, and Spaltenzahl
    // must agree with it.
    const int n = FAufgabenzahl;
    if (Spalte == 0)
        return QStringLiteral("Name");
    if (Spalte == 1)
        return QStringLiteral("Stand");
    if (Spalte < n + 2)
        return QStringLiteral("A%1").arg(Spalte - 1);
    switch (Spalte - n - 2) {
    case 0:
        return QStringLiteral("Punkte");
    case 1:
        return QStringLiteral("Prozent");
    case 2:
        return QStringLiteral("Note");
    case 3:
        return QStringLiteral("Hinweis");
    case 4:
        return QStringLiteral("Geänderte Punkte");
    default:
        return {};
    }
}

QString TPruefungsauswertung::Gruende(const TAuswertungszeile& Zeile) const
{
    QStringList gruende;
    for (std::size_t i = 0; i < Zeile.Antworten.size(); ++i) {
        const TAusgewerteteAntwort& a = Zeile.Antworten[i];
        if (a.Geaendert)
            gruende << QStringLiteral("Aufgabe %1: %2 statt %3 Punkte, %4")
                           .arg(i + 1)
                           .arg(Punkte(a.HalbePunkte), Punkte(a.BewerteteHalbePunkte), a.Grund);
    }
    return gruende.join(QStringLiteral("; "));
}

QString TPruefungsauswertung::Zelle(int Zeile, int Spalte) const
{
    // at() throws for a row out of range; data() checks the index before it comes here.
    const TAuswertungszeile& z = FZeilen.at(static_cast<std::size_t>(Zeile));
    const int n = FAufgabenzahl;
    // Tells "not graded" from "graded with 0 points": the first leaves the cells blank, the second
    // shows the zero.
    const bool benotet = z.Note.has_value();
    if (Spalte == 0)
        return z.Name;
    if (Spalte == 1)
        return AbgabestandText(z.Stand);
    if (Spalte < n + 2) {
        const auto i = static_cast<std::size_t>(Spalte - 2);
        // Rows without a graded result have no answers, so their problem cells are empty.
        if (i >= z.Antworten.size())
            return {};
        return Punkte(z.Antworten[i].HalbePunkte) + (z.Antworten[i].Geaendert ? QStringLiteral("*") : QString());
    }
    switch (Spalte - n - 2) {
    case 0:
        return benotet ? Punkte(z.HalbePunkte) + QStringLiteral(" von ") + Punkte(z.MoeglicheHalbePunkte) : QString();
    case 1:
        return benotet ? ProzentMitKomma(z.HalbePunkte, z.MoeglicheHalbePunkte) + QStringLiteral(" %") : QString();
    case 2:
        return benotet ? NotenText(*z.Note) : QString();
    case 3:
        return z.Hinweis;
    case 4:
        return Gruende(z);
    default:
        return {};
    }
}

QByteArray TPruefungsauswertung::Csv() const
{
    // The layout differs from the table's: Punkte and Von are separate columns, which makes one
    // more than Spaltenzahl. The fields below must follow this same order.
    QStringList kopf{QStringLiteral("Name"), QStringLiteral("Stand")};
    for (int i = 1; i <= FAufgabenzahl; ++i)
        kopf << QStringLiteral("Aufgabe %1").arg(i);
    kopf << QStringLiteral("Punkte") << QStringLiteral("Von") << QStringLiteral("Prozent") << QStringLiteral("Note")
         << QStringLiteral("Hinweis") << QStringLiteral("Geänderte Punkte");
    QString text = CsvZeile(kopf);
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        const TAuswertungszeile& z = FZeilen[static_cast<std::size_t>(zeile)];
        QStringList felder{z.Name, AbgabestandText(z.Stand)};
        // Taken from Zelle, so a corrected problem carries its "*" here too.
        for (int s = 2; s < FAufgabenzahl + 2; ++s)
            felder << Zelle(zeile, s);
        const bool benotet = z.Note.has_value();
        // Points, maximum and percentage go out without "von" or "%", each in a field of its own.
        felder << (benotet ? Punkte(z.HalbePunkte) : QString())
               << (benotet ? Punkte(z.MoeglicheHalbePunkte) : QString())
               << (benotet ? ProzentMitKomma(z.HalbePunkte, z.MoeglicheHalbePunkte) : QString())
               << (benotet ? NotenText(*z.Note) : QString()) << z.Hinweis << Gruende(z);
        text += CsvZeile(felder);
    }
    return CsvDatei(text);
}

QString TPruefungsauswertung::SpeichereCsv(const QString& Datei) const { return SchreibeDatei(Datei, Csv()); }

int TPruefungsauswertung::rowCount(const QModelIndex& parent) const
{
    // A flat table has no children, so Qt's convention asks for 0 under any valid parent;
    // columnCount does the same.
    return parent.isValid() ? 0 : static_cast<int>(FZeilen.size());
}

int TPruefungsauswertung::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Spaltenzahl(); }

QVariant TPruefungsauswertung::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= Spaltenzahl())
        return {};
    const int spalte = index.column();
    const bool aufgabe = spalte >= 2 && spalte < FAufgabenzahl + 2;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Zelle(index.row(), spalte);
    case Qt::ToolTipRole: {
        const TAuswertungszeile& z = FZeilen[static_cast<std::size_t>(index.row())];
        const auto i = static_cast<std::size_t>(spalte - 2);
        // In the first two columns the unsigned i wraps around, but aufgabe is false there and is
        // tested first.
        if (!aufgabe || i >= z.Antworten.size())
            return {};
        const TAusgewerteteAntwort& a = z.Antworten[i];
        QStringList zeilen{QStringLiteral("Eingabe: ") + a.Eingabe};
        if (a.Fehler)
            zeilen << Titel(*a.Fehler);
        if (a.Geaendert)
            zeilen << QStringLiteral("Geändert von %1 auf %2 Punkte: %3")
                          .arg(Punkte(a.BewerteteHalbePunkte), Punkte(a.HalbePunkte), a.Grund);
        return zeilen.join(u'\n');
    }
    case Qt::TextAlignmentRole:
        // Texts stand left: Name, Stand, and from n + 5 on Hinweis and Geänderte Punkte, which are
        // columns 8 and 9 with 3 problems. The figures between them stand right.
        return spalte < 2 || spalte >= FAufgabenzahl + 5 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                         : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TPruefungsauswertung::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers get an empty value, so views show no row numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= Spaltenzahl()
        || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return Kopf(section);
}

} // namespace quotaro
