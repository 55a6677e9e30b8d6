#pragma once

#include "exercises/Aufgabe.h"
#include "exercises/AufgabeProzent.h"
#include "exercises/AufgabenartenProzent.h"
#include "exercises/Aufgabenartwahl.h"
#include "exercises/ProzentPools.h"
#include "lauf/AufgabeImLauf.h"
#include "lauf/Aussage.h"
#include "lauf/Fehleruebung.h"
#include "lauf/Lob.h"
#include "lauf/Statistik.h"
#include "pruefung/Pruefungscode.h"
#include "support/Kalender.h"
#include "support/RandomRing.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quotaro {

enum TZustand { Optionenzustand, Vorbereitungszustand, Abfragezustand, Auswertungszustand };

// What became of a judged answer, for the window to show.
struct TUrteil {
    TLoesungsbewertung Bewertung = LsgNochNichtBewertet;
    // The praise after a right answer, else the explanation: the solution
    // path, with the sentence on the typical mistake when the answer shows one.
    TAussage Aussage;
    // The counter guard tripped: the run is over and the options page is due.
    bool Abgebrochen = false;
    // The exam's code tells nothing until the end: the window shows neither
    // the verdict nor anything that gives it away.
    bool Verborgen = false;

    bool Richtig() const { return Bewertung == LsgRichtig; }
};

// What the time-limit switch asks of the window's countdown.
struct TZeitlimitWechsel {
    bool Starten = false; // an exercise is open: it gets the whole span from now
    bool Stoppen = false;
};

// Whether a run may be shared as an exam result, and if not, why.
enum class TTeilen { NichtsZuTeilen, Abgebrochen, ZeitlimitGeaendert, TippsBenutzt, Erlaubt };

// An exam from a teacher's code: who writes it and what was answered.
struct TCodePruefung {
    TPruefungscode Code;
    std::string Name;                   // cleaned with BereinigterName
    std::vector<std::string> Antworten; // each as it was judged, in order
};

// One training run below the window: the state, the exercises and the ring of
// kinds, the guarded counters, streaks and tips, the time limit's rules, exam
// mode and the rules for sharing. It takes what the pupil does and says what
// the window shows; timers, boxes and the clipboard stay with the window.
// Every random draw happens here in the same order the trainer always drew.
// Texts are UTF-8; times are the wall clock of the pupil's computer.
class TUebungslauf {
public:
    // The run owns its generator and pools; building the praise ring is
    // their first draw.
    explicit TUebungslauf(TAufgabenzufall Zufall);
    TUebungslauf(const TUebungslauf&) = delete;
    TUebungslauf& operator=(const TUebungslauf&) = delete;

    static std::string Version();

    // The seconds per exercise the time limit may be set to.
    static constexpr int ZeitlimitMinimum = 10;
    static constexpr int ZeitlimitMaximum = 120;
    static constexpr int ZeitlimitSchritt = 5;

    // --- what the pupil does
    void OeffneOptionen();
    // Back to the options page; refused in exam mode.
    bool Zurueck();
    // A new run with the chosen options (at least one quantity), begun at Jetzt.
    void Starte(const TOptionen& Optionen, TWandzeit Jetzt);
    // A run over the problems answered wrong before, leaving out those that
    // cannot be built or shown; false (and nothing changes) in exam mode or
    // when none is left.
    bool StarteFehleruebung(const std::vector<TGestellteAufgabe>& Fehler, const TDarstellbar& Darstellbar,
                            TWandzeit Jetzt);
    // False when no kind was ever chosen: there is nothing to ask.
    bool AufgabenartVorhanden() const { return FFehleruebung || !FAufgabenarten.isEmpty(); }
    // The next exercise; a new one is generated when the run is at its end.
    void NaechsteAufgabe();
    // Judges the trimmed answer of the open exercise, if one is open.
    std::optional<TUrteil> Pruefe(const std::string& Antwort, TWandzeit Jetzt);
    // The countdown ran out: an empty line counts as time over, typed text is judged.
    std::optional<TUrteil> ZeitIstUm(const std::string& Antwort, TWandzeit Jetzt);
    // Takes the tip of the open exercise; false when there is none to take.
    bool NimmTipp();
    TZeitlimitWechsel SchalteZeitlimit(bool An);
    // Another span for the time limit; refused in exam mode and for a value
    // off the steps. A change while the limit runs counts as switching it.
    TZeitlimitWechsel SetzeSekundenProAufgabe(int Sekunden);
    bool PruefungsmodusAnbietbar() const
    {
        return !FPruefungsmodus && FZustand != Vorbereitungszustand && !FFehleruebung;
    }
    // Exam mode the classic way. Practice answers never count in an exam: a
    // run under way starts afresh with its options, and true says that its
    // first exercise is open. On the options page the next start begins it.
    bool StartePruefungsmodus(TWandzeit Jetzt);
    // Why this code cannot start an exam now, whatever the name (German, for
    // the pupil); empty when it can.
    std::string CodeStartFehler(const TPruefungscode& Code, TWandzeit Jetzt) const;
    // Why this code and name cannot start an exam now: the code's reason
    // first, then the name's; empty when they can.
    std::string PruefungStartFehler(const TPruefungscode& Code, std::string_view Name, TWandzeit Jetzt) const;
    // A fresh run in exam mode with exactly the code's problems for this
    // name, in order, the code's kinds and time limit, no tips; it ends after
    // the last problem. Returns PruefungStartFehler and starts nothing when
    // that is not empty.
    std::string StartePruefung(const TPruefungscode& Code, std::string_view Name, TWandzeit Jetzt);
    // The share rules in their order; the guard tripping ends the run.
    TTeilen Teilen();
    // Which phrases praise a right answer from now on.
    void SetzeLobart(TLobart Art) { FLobart = Art; }
    TLobart Lobart() const { return FLobart; }
    // The result text with its checksum for the cleaned login name; for an
    // exam from a code with the code, the name and every answer.
    std::string Ergebnistext(std::string_view Login) const;

    // --- what the window shows
    TZustand Zustand() const { return FZustand; }
    // The open or last judged exercise, and what the run noted of it; null before the first.
    const TAufgabeImLauf* Gestellt() const { return FAktuell ? &FAufgaben[*FAktuell] : nullptr; }
    const TAufgabeProzent* AktuelleAufgabe() const { return FAktuell ? &FAufgaben[*FAktuell].Aufgabe : nullptr; }
    const std::string& Aufgabenstellung() const;
    const std::string& Tipp() const;
    // The tip of the open exercise in its role.
    TAussage Tippaussage() const;
    TStatistikzeile Statistikzeile() const;
    bool Pruefungsmodus() const { return FPruefungsmodus; }
    bool Fehleruebung() const { return FFehleruebung.has_value(); }
    // Every mistake of the run was answered right: the run is over.
    bool FehleruebungFertig() const { return FFehleruebung && FFehleruebung->Fertig(); }
    // What the pupil is told when the run of mistakes left some out (German);
    // empty when it poses them all or none runs.
    std::string FehleruebungHinweis() const;
    // An exam from a code, when one was started; it stays until the program ends.
    const std::optional<TCodePruefung>& CodePruefung() const { return FCodePruefung; }
    // Every problem of the exam from a code is answered.
    bool PruefungBeendet() const;
    // "Aufgabe 3 von 10" while an exam from a code runs; empty otherwise.
    std::string PruefungFortschritt() const;
    // "8 von 10 richtig" once the exam from a code has ended; empty before.
    std::string PruefungZusammenfassung() const;
    // What the pupil is told after each answer: what the exam's code says,
    // everything outside an exam from a code.
    TRueckmeldung Rueckmeldung() const;
    // Each answer beside the right one, once an exam whose code told nothing
    // until the end has ended; empty otherwise.
    std::vector<TRueckblickzeile> Rueckblick() const;
    // Once an exam from a code has ended, its result is fixed and the
    // program may close.
    bool SchliessenErlaubt() const { return !FPruefungsmodus || PruefungBeendet(); }
    bool ZurueckSichtbar() const { return FZustand != Optionenzustand && !FPruefungsmodus; }
    bool LogoSichtbar() const { return !ZurueckSichtbar(); }
    // An exam from a code is shared only as a whole; a run of old mistakes
    // is practice, never an exam result.
    bool TeilenSichtbar() const
    {
        return FZustand != Optionenzustand && FAufgabenGesamt > 0 && !FFehleruebung
               && (!FCodePruefung || PruefungBeendet());
    }
    bool EingabeOffen() const { return FZustand == Abfragezustand; }
    bool OptionenAktiv() const { return !FPruefungsmodus; }
    bool ZeitschalterAktiv() const { return !FPruefungsmodus; }
    // A used tip stays lit; in exam mode no tip is offered.
    bool TippSichtbar() const;
    bool TippAktiv() const;
    std::string TippHinweis() const;
    std::string ZeitlimitHinweis(bool An) const;

    // --- the counters and the time limit
    int AufgabenGesamt() const { return FAufgabenGesamt; }
    int AufgabenRichtig() const { return FAufgabenRichtig; }
    int AktuelleSerie() const { return FAktuelleSerie; }
    int BesteSerie() const { return FBesteSerie; }
    int AnzahlTippsBenutzt() const { return FAnzahlTippsBenutzt; }
    int AnzahlAufgaben() const { return static_cast<int>(FAufgaben.size()); }
    const TRandomRing<TAufgabenartProzent>& Aufgabenarten() const { return FAufgabenarten; }
    TWandzeit StartZeit() const { return FStartZeit; }
    TWandzeit EndZeit() const { return FEndZeit; }
    bool ZeitlimitAktiv() const { return FZeitlimitAktiv; }
    int SekundenProAufgabe() const { return FSekundenProAufgabe; }
    // The exercise at which the time limit was last switched in this run
    // (counting from 1); 0 when it was not switched since the options page.
    int ZeitlimitGeaendertBei() const { return FZeitlimitGeaendertBei; }

private:
    // Tests stand in for a memory editor that changes a counter.
    friend struct TLaufEingriff;

    std::optional<TUrteil> Auswerten(const std::string& Antwort, bool ZeitUm, TWandzeit Jetzt);
    void Beginne(TWandzeit Jetzt);
    void NeueAufgabenliste();
    // The exercise a change of the time limit belongs to (counting from 1); 0 outside a run.
    int AufgabeDerAenderung() const;
    void SetzeZaehler(int Gesamt, int Richtig);
    // Keeps back from a verdict what the exam's code does not let the pupil see.
    void Beschraenke(TUrteil& u) const;
    // False (and back to the options page) when a counter no longer matches its digest.
    bool ZaehlerGeprueft();

    TAufgabenzufall FZufall;
    TZustand FZustand = Optionenzustand;
    TOptionen FOptionen;
    // The exercises of the run in the order posed, each staying where it is
    // while the run goes on; the next one to pose stands at FNaechste, a new
    // one is generated when none is left.
    std::deque<TAufgabeImLauf> FAufgaben;
    std::size_t FNaechste = 0;
    std::optional<std::size_t> FAktuell;
    TRandomRing<TAufgabenartProzent> FAufgabenarten;
    TRandomRingInt FLobsprueche;
    TLobart FLobart = TLobart::Alle;
    TWandzeit FStartZeit{};
    TWandzeit FEndZeit{};
    bool FZeitlimitAktiv = false;
    int FSekundenProAufgabe = 30;
    int FZeitlimitGeaendertBei = 0;
    bool FPruefungsmodus = false;
    std::optional<TFehleruebung> FFehleruebung;
    std::optional<TCodePruefung> FCodePruefung;
    int FAufgabenGesamt = 0;
    int FAufgabenRichtig = 0;
    std::string FAufgabenGesamtHash;
    std::string FAufgabenRichtigHash;
    int FAktuelleSerie = 0;
    int FBesteSerie = 0;
    int FAnzahlTippsBenutzt = 0;
};

} // namespace quotaro
