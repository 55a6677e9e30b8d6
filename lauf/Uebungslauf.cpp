/*
 * Runs one pupil's training, from the options page through open and judged exercises. A start
 * method prepares FAufgaben and calls NaechsteAufgabe, which opens the exercise at FNaechste;
 * Auswerten judges it, moves FNaechste on and updates the counters. Practice, a run of old
 * mistakes and an exam from a code share this path and differ in where their exercises come from
 * and in how much the verdict reveals. Scoring checks the counters with ZaehlerGeprueft before
 * SetzeZaehler stores new ones, and a failed check ends the run on the options page.
 */
#include "lauf/Uebungslauf.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/Fehlerdiagnose.h"
#include "lauf/Lob.h"
#include "lauf/Zaehlerschutz.h"
#include "pruefung/ErgebnisText.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Zahltext.h"

namespace quotaro {

// The project version of the build, which the result text carries.
std::string TUebungslauf::Version() { return QUOTARO_VERSION; }

// The member order in the class matters here: FZufall is initialised first, so the praise ring can
// draw from the generator the run already owns.
TUebungslauf::TUebungslauf(TAufgabenzufall Zufall)
    : FZufall(std::move(Zufall)),
      FAufgabenarten(EOR_PERMUTE, 0),
      FLobsprueche(ErzeugeLobspruchRing(FZufall.Zufall))
{
    SetzeZaehler(0, 0);
}

void TUebungslauf::OeffneOptionen()
{
    FZustand = Optionenzustand;
    FZeitlimitGeaendertBei = 0;
    FFehleruebung.reset();
}

bool TUebungslauf::Zurueck()
{
    if (FPruefungsmodus)
        return false;
    OeffneOptionen();
    return true;
}

void TUebungslauf::Starte(const TOptionen& Optionen, TWandzeit Jetzt)
{
    // Practice never replaces an exam from a code.
    if (FCodePruefung)
        return;
    FFehleruebung.reset();
    FOptionen = Optionen;
    ErneuereAufgabenartringe(FZufall);
    BaueAufgabenartRing(FZufall.Zufall, FAufgabenarten, Optionen);
    Beginne(Jetzt);
}

bool TUebungslauf::StarteFehleruebung(const std::vector<TGestellteAufgabe>& Fehler, const TDarstellbar& Darstellbar,
                                      TWandzeit Jetzt)
{
    // Built in a local first, so a refusal leaves the current run and its exercises in place.
    TFehleruebung uebung(FZufall, Fehler, Darstellbar);
    // In exam mode the pupil could not leave such a run.
    if (FPruefungsmodus || uebung.Fertig())
        return false;
    FFehleruebung = std::move(uebung);
    Beginne(Jetzt);
    return true;
}

std::string TUebungslauf::FehleruebungHinweis() const
{
    const int n = FFehleruebung ? FFehleruebung->Uebersprungen() : 0;
    if (n == 0)
        return {};
    if (n == 1)
        return "Eine Aufgabe aus dem Lernverlauf lässt sich nicht mehr stellen und wird übersprungen.";
    return GanzzahlText(n) + " Aufgaben aus dem Lernverlauf lassen sich nicht mehr stellen und werden übersprungen.";
}

void TUebungslauf::Beginne(TWandzeit Jetzt)
{
    FZustand = Vorbereitungszustand;
    FStartZeit = Jetzt;
    FEndZeit = Jetzt;
    // Must precede NaechsteAufgabe: with the list empty and FNaechste at 0, that call generates
    // the first exercise instead of reopening one of the old run.
    NeueAufgabenliste();
    SetzeZaehler(0, 0);
    FBesteSerie = 0;
    FAktuelleSerie = 0;
    FAnzahlTippsBenutzt = 0;
    // A fresh run has not changed the limit yet.
    FZeitlimitGeaendertBei = 0;
    NaechsteAufgabe();
}

bool TUebungslauf::StartePruefungsmodus(TWandzeit Jetzt)
{
    FPruefungsmodus = true;
    if (FZustand == Optionenzustand || !AufgabenartVorhanden())
        return false;
    Starte(FOptionen, Jetzt);
    return true;
}

std::string TUebungslauf::CodeStartFehler(const TPruefungscode& Code, TWandzeit Jetzt) const
{
    if (FPruefungsmodus)
        return "Der Prüfungsmodus läuft schon. Eine Prüfung mit Code beginnt erst nach einem Neustart "
               "des Programms.";
    const std::string codeFehler = PruefungscodeFehler(Code);
    if (!codeFehler.empty())
        return "Dieser Prüfungscode beschreibt keine gültige Prüfung: " + codeFehler;
    if (TagVon(Jetzt) != Code.Tag)
        return "Dieser Prüfungscode gilt nur am " + DeutschesDatum(Code.Tag) + ", heute ist der "
               + DeutschesDatum(TagVon(Jetzt)) + ".";
    // Minutes since local midnight of the code's day. The day check above keeps this within 0 to
    // 1439; at 09:30 it is 570.
    const auto minuten = std::chrono::duration_cast<std::chrono::minutes>(Jetzt - std::chrono::local_days(Code.Tag));
    if (!InDerStunde(Code, minuten))
        return "Dieser Prüfungscode gilt nur in der Stunde von " + StundeText(Code) + ".";
    return {};
}

std::string TUebungslauf::PruefungStartFehler(const TPruefungscode& Code, std::string_view Name, TWandzeit Jetzt) const
{
    std::string codeFehler = CodeStartFehler(Code, Jetzt);
    if (!codeFehler.empty())
        return codeFehler;
    return NamensFehler(Name);
}

std::string TUebungslauf::StartePruefung(const TPruefungscode& Code, std::string_view Name, TWandzeit Jetzt)
{
    std::string fehler = PruefungStartFehler(Code, Name, Jetzt);
    if (!fehler.empty())
        return fehler;
    // Is given only the code and the name, not the run's generator, so earlier practice draws do
    // not shift the problems.
    TPruefungsaufgaben aufgaben = ErzeugePruefungsaufgaben(Code, Name);
    FPruefungsmodus = true;
    FCodePruefung = TCodePruefung{Code, BereinigterName(Name), {}};
    FFehleruebung.reset();
    FOptionen = Code.Optionen;
    // A code with 0 seconds turns the limit off; FSekundenProAufgabe then keeps its former value
    // instead of becoming 0.
    FZeitlimitAktiv = Code.Sekunden > 0;
    if (FZeitlimitAktiv)
        FSekundenProAufgabe = Code.Sekunden;
    FZeitlimitGeaendertBei = 0;
    BaueAufgabenartRing(FZufall.Zufall, FAufgabenarten, FOptionen);
    FStartZeit = Jetzt;
    FEndZeit = Jetzt;
    NeueAufgabenliste();
    // The list is filled before the first NaechsteAufgabe, which therefore poses these and has no
    // need to generate one.
    for (TAufgabeProzent& a : aufgaben)
        FAufgaben.push_back({std::move(a)});
    SetzeZaehler(0, 0);
    FBesteSerie = 0;
    FAktuelleSerie = 0;
    FAnzahlTippsBenutzt = 0;
    NaechsteAufgabe();
    return {};
}

bool TUebungslauf::PruefungBeendet() const
{
    return FCodePruefung && static_cast<int>(FCodePruefung->Antworten.size()) >= FCodePruefung->Code.Anzahl;
}

std::string TUebungslauf::PruefungFortschritt() const
{
    if (!FCodePruefung || FZustand == Optionenzustand)
        return {};
    // An open problem is one beyond the answers given; once judged, its own answer is counted.
    // With 2 answers and the third problem open, and again right after its answer, the text is
    // "Aufgabe 3 von 10".
    const auto beantwortet = static_cast<int>(FCodePruefung->Antworten.size());
    return "Aufgabe " + GanzzahlText(FZustand == Abfragezustand ? beantwortet + 1 : beantwortet) + " von "
           + GanzzahlText(FCodePruefung->Code.Anzahl);
}

std::string TUebungslauf::PruefungZusammenfassung() const
{
    if (!PruefungBeendet())
        return {};
    return GanzzahlText(FAufgabenRichtig) + " von " + GanzzahlText(FCodePruefung->Code.Anzahl) + " richtig";
}

void TUebungslauf::NaechsteAufgabe()
{
    // Checked before an exercise is fetched, because the result of Naechste is unwrapped with
    // value(), which would throw on an empty optional.
    if (FehleruebungFertig()) {
        OeffneOptionen();
        return;
    }
    // The exam from a code has exactly its problems, all drawn at its start.
    if (PruefungBeendet())
        return;
    FZustand = Abfragezustand;
    // FNaechste moves on only in Auswerten, so calling this again without an answer reopens the
    // same exercise rather than adding another.
    if (FNaechste == FAufgaben.size())
        FAufgaben.push_back({FFehleruebung ? FFehleruebung->Naechste(FZufall).value()
                                           : TAufgabeProzent(FZufall, FAufgabenarten.get(FZufall.Zufall))});
    FAktuell = FNaechste;
    FAufgaben[FNaechste].Bewertung = LsgNochNichtBewertet;
}

std::optional<TUrteil> TUebungslauf::Pruefe(const std::string& Antwort, TWandzeit Jetzt)
{
    return Auswerten(Antwort, false, Jetzt);
}

std::optional<TUrteil> TUebungslauf::ZeitIstUm(const std::string& Antwort, TWandzeit Jetzt)
{
    return Auswerten(Antwort, true, Jetzt);
}

std::optional<TUrteil> TUebungslauf::Auswerten(const std::string& Antwort, bool ZeitUm, TWandzeit Jetzt)
{
    // Only an open exercise is judged, once; a late countdown tick finds none.
    if (FZustand != Abfragezustand || !FAktuell)
        return std::nullopt;
    TAufgabeImLauf& gestellt = FAufgaben[*FAktuell];
    FZustand = Auswertungszustand;
    FEndZeit = Jetzt;
    if (FCodePruefung)
        FCodePruefung->Antworten.push_back(Antwort);
    // All three must hold for time over: the countdown ended, the limit is still on and nothing
    // was typed. A typed "12" at the end of the time goes to Bewerte like any other answer.
    const TBeurteilung b = ZeitUm && FZeitlimitAktiv && Antwort.empty()
                               ? TBeurteilung{LsgZeitAbgelaufen, gestellt.Aufgabe.Loesungsweg()}
                               : gestellt.Aufgabe.Bewerte(Antwort);
    // The history and the window read the verdict on the run's record.
    gestellt.Bewertung = b.Bewertung;
    FNaechste = *FAktuell + 1;
    TUrteil u;
    u.Bewertung = b.Bewertung;
    // Told before the counters are checked, because a tripped guard resets FFehleruebung through
    // OeffneOptionen.
    if (FFehleruebung)
        FFehleruebung->Beurteilt(u.Richtig());
    if (u.Richtig()) {
        u.Aussage = {TRolle::Lob, std::string(NaechsterLobspruch(FZufall.Zufall, FLobsprueche, FLobart)), {}, {}};
        // SetzeZaehler computes fresh digests, so the counters must be checked before each call;
        // otherwise a changed value would receive a matching digest and pass from then on. A right
        // answer is checked twice because it writes twice: from 4 of 6, first to 5 of 6, then to 5
        // of 7.
        if (!ZaehlerGeprueft()) {
            u.Abgebrochen = true;
            return u;
        }
        SetzeZaehler(FAufgabenGesamt, FAufgabenRichtig + 1);
        ++FAktuelleSerie;
        if (FAktuelleSerie > FBesteSerie)
            FBesteSerie = FAktuelleSerie;
    } else {
        u.Aussage = {TRolle::Erklaerung, b.Erklaerung, {}, {}};
        if (u.Bewertung == LsgZeitAbgelaufen)
            u.Aussage.Anlass = "Die Zeit ist abgelaufen: Für diese Aufgabe hattest du "
                               + GanzzahlText(FSekundenProAufgabe) + " Sekunden. So wird sie gelöst:";
        // A recognised mistake is named before the way to the solution.
        if (const std::optional<TDiagnose> d = Diagnostiziere(gestellt.Aufgabe, Antwort))
            u.Aussage.Diagnose = d->Satz;
        FAktuelleSerie = 0;
    }
    if (!ZaehlerGeprueft()) {
        u.Abgebrochen = true;
        return u;
    }
    SetzeZaehler(FAufgabenGesamt + 1, FAufgabenRichtig);
    // Comes last, so counters, series and the stored verdict are complete whatever the pupil gets
    // to see.
    Beschraenke(u);
    return u;
}

// Replaces the statement but leaves Bewertung as it is, so a caller that must not show the verdict
// has to look at Verborgen.
void TUebungslauf::Beschraenke(TUrteil& u) const
{
    switch (Rueckmeldung()) {
    case TRueckmeldung::Voll:
        return;
    case TRueckmeldung::NurUrteil:
        if (!u.Richtig())
            u.Aussage = {TRolle::Urteil,
                         u.Bewertung == LsgZeitAbgelaufen ? "Die Zeit ist abgelaufen." : "Leider falsch.",
                         {},
                         {}};
        return;
    case TRueckmeldung::ErstAmEnde:
        u.Verborgen = true;
        u.Aussage = {TRolle::Urteil, "Deine Antwort ist gespeichert.", {}, {}};
        return;
    }
}

TRueckmeldung TUebungslauf::Rueckmeldung() const
{
    return FCodePruefung ? FCodePruefung->Code.Rueckmeldung : TRueckmeldung::Voll;
}

std::vector<TRueckblickzeile> TUebungslauf::Rueckblick() const
{
    std::vector<TRueckblickzeile> zeilen;
    if (!PruefungBeendet() || Rueckmeldung() != TRueckmeldung::ErstAmEnde)
        return zeilen;
    // Answer i belongs to exercise i, since answers are added in the order posed and each exercise
    // is judged once. The second bound keeps the index inside the list.
    for (std::size_t i = 0; i < FCodePruefung->Antworten.size() && i < FAufgaben.size(); ++i)
        zeilen.push_back(
            {FCodePruefung->Antworten[i], GetippteLoesung(FAufgaben[i].Aufgabe), FAufgaben[i].Bewertung == LsgRichtig});
    return zeilen;
}

bool TUebungslauf::NimmTipp()
{
    if (!FAktuell || FAufgaben[*FAktuell].TippBenutzt || FPruefungsmodus)
        return false;
    ++FAnzahlTippsBenutzt;
    FAufgaben[*FAktuell].TippBenutzt = true;
    return true;
}

TZeitlimitWechsel TUebungslauf::SchalteZeitlimit(bool An)
{
    // The code fixes the limit of its exam.
    if (FCodePruefung)
        return {};
    // A change during the run is remembered: it blocks sharing until the
    // options page is entered again.
    const int aenderung = AufgabeDerAenderung();
    TZeitlimitWechsel w;
    // Switching on is allowed in exam mode, switching off is not. The countdown is started only if
    // the limit was off before and an exercise is open.
    if (An) {
        FZeitlimitGeaendertBei = aenderung;
        if (!FZeitlimitAktiv) {
            FZeitlimitAktiv = true;
            w.Starten = FZustand == Abfragezustand;
        }
    } else if (!FPruefungsmodus) {
        FZeitlimitGeaendertBei = aenderung;
        FZeitlimitAktiv = false;
        w.Stoppen = true;
    }
    return w;
}

TZeitlimitWechsel TUebungslauf::SetzeSekundenProAufgabe(int Sekunden)
{
    TZeitlimitWechsel w;
    // Steps count from the minimum: 45 gives 35 % 5 = 0 and is taken, 47 gives 37 % 5 = 2 and is
    // refused.
    const bool stufe = Sekunden >= ZeitlimitMinimum && Sekunden <= ZeitlimitMaximum
                       && (Sekunden - ZeitlimitMinimum) % ZeitlimitSchritt == 0;
    if (FPruefungsmodus || !stufe || Sekunden == FSekundenProAufgabe)
        return w;
    FSekundenProAufgabe = Sekunden;
    if (FZeitlimitAktiv) {
        FZeitlimitGeaendertBei = AufgabeDerAenderung();
        w.Starten = FZustand == Abfragezustand;
    }
    return w;
}

int TUebungslauf::AufgabeDerAenderung() const
{
    // FAufgabenGesamt grows when an exercise is judged. With 4 judged and the fifth open the
    // result is 5, and it is still 5 right after the fifth is judged.
    return FZustand == Abfragezustand ? FAufgabenGesamt + 1 : FZustand == Auswertungszustand ? FAufgabenGesamt : 0;
}

TTeilen TUebungslauf::Teilen()
{
    // The first reason that holds is returned, so a run with both a changed limit and used tips
    // reports ZeitlimitGeaendert. Having nothing to share is settled before the guard, which can
    // send the pupil to the options page.
    if (FAufgabenGesamt <= 0 || FFehleruebung || (FCodePruefung && !PruefungBeendet()))
        return TTeilen::NichtsZuTeilen;
    if (!ZaehlerGeprueft())
        return TTeilen::Abgebrochen;
    if (FZeitlimitGeaendertBei > 0)
        return TTeilen::ZeitlimitGeaendert;
    if (FAnzahlTippsBenutzt > 0)
        return TTeilen::TippsBenutzt;
    return TTeilen::Erlaubt;
}

std::string TUebungslauf::Ergebnistext(std::string_view Login) const
{
    TErgebnis e;
    e.Version = Version();
    if (FPruefungsmodus && !FCodePruefung)
        e.Version += PruefungsmodusZusatz;
    e.Benutzer = BenutzernameBereinigen(Login);
    e.Optionen = OptionenBuchstaben(FOptionen);
    e.ZeitlimitAktiv = FZeitlimitAktiv;
    e.SekundenProAufgabe = FSekundenProAufgabe;
    e.StartZeit = FStartZeit;
    e.EndZeit = FEndZeit;
    e.AufgabenRichtig = FAufgabenRichtig;
    e.AufgabenGesamt = FAufgabenGesamt;
    if (FCodePruefung)
        e.Pruefung =
            TPruefungsangaben{PruefungscodeText(FCodePruefung->Code), FCodePruefung->Name, FCodePruefung->Antworten};
    return ErgebnisText(e);
}

// Must be called only once an exercise has been posed, because AktuelleAufgabe is null before
// that; the same holds for Tipp and Tippaussage.
const std::string& TUebungslauf::Aufgabenstellung() const { return AktuelleAufgabe()->Aufgabenstellung(); }

const std::string& TUebungslauf::Tipp() const { return AktuelleAufgabe()->Tipp(); }

TAussage TUebungslauf::Tippaussage() const { return {TRolle::Tipp, AktuelleAufgabe()->Tipp(), {}, {}}; }

TStatistikzeile TUebungslauf::Statistikzeile() const
{
    TStatistikzeile s = Statistik({FAufgabenRichtig, FAufgabenGesamt, FAnzahlTippsBenutzt, FAktuelleSerie, FBesteSerie},
                                  FZustand == Optionenzustand);
    s.Pruefungsfortschritt = PruefungFortschritt();
    // Points, quota and series would tell what the code keeps back.
    if (Rueckmeldung() == TRueckmeldung::ErstAmEnde && !PruefungBeendet()) {
        s.Kennzahlen.clear();
        s.Quote.reset();
    }
    return s;
}

bool TUebungslauf::TippSichtbar() const
{
    const TAufgabeImLauf* gestellt = Gestellt();
    if ((FZustand != Abfragezustand && FZustand != Auswertungszustand) || !gestellt)
        return false;
    // A used tip shows in both states. An unused one is offered only while the exercise is open,
    // outside exam mode and when it has text.
    return gestellt->TippBenutzt
           || (FZustand == Abfragezustand && !FPruefungsmodus && !gestellt->Aufgabe.Tipp().empty());
}

bool TUebungslauf::TippAktiv() const
{
    return FZustand == Abfragezustand && FAktuell && !FAufgaben[*FAktuell].TippBenutzt && !FPruefungsmodus;
}

std::string TUebungslauf::TippHinweis() const
{
    return FAktuell && FAufgaben[*FAktuell].TippBenutzt ? "Tipp wurde benutzt" : "Tipp";
}

std::string TUebungslauf::ZeitlimitHinweis(bool An) const
{
    return An ? GanzzahlText(FSekundenProAufgabe) + " s pro Aufgabe" : std::string("keine Zeitbeschränkung");
}

void TUebungslauf::NeueAufgabenliste()
{
    // The indices are reset with the list, as FAktuell would otherwise point at exercises that are
    // gone.
    FAufgaben.clear();
    FNaechste = 0;
    FAktuell.reset();
}

// Value and digest are written together; setting a counter directly would make the next
// ZaehlerGeprueft fail and end the run.
void TUebungslauf::SetzeZaehler(int Gesamt, int Richtig)
{
    FAufgabenGesamt = Gesamt;
    FAufgabenGesamtHash = ZaehlerHash(Gesamt);
    FAufgabenRichtig = Richtig;
    FAufgabenRichtigHash = ZaehlerHash(Richtig);
}

bool TUebungslauf::ZaehlerGeprueft()
{
    if (ZaehlerUnveraendert(FAufgabenGesamt, FAufgabenGesamtHash)
        && ZaehlerUnveraendert(FAufgabenRichtig, FAufgabenRichtigHash))
        return true;
    OeffneOptionen();
    return false;
}

} // namespace quotaro
