#pragma once

#include "exercises/Aufgabenartwahl.h"
#include "pruefung/Pruefungscode.h"
#include "tex/render-qt/PdfTexCanvas.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quotaro {

class TTexCanvas;

// What a teacher chooses for a worksheet: either kinds, count and seed, or an
// exam code (and a name, when the code gives each name its own problems).
struct TArbeitsblattOptionen {
    TOptionen Arten;
    int Anzahl = 10;
    std::uint64_t Saat = 0;
    std::optional<TPruefungscode> Code; // set: the problems of the exam
    QString Name;                       // also written into the header
    QString Gruppe;                     // "A", "B", …: written into the header
    QString Titel = QStringLiteral("Prozentrechnung");
    int AufgabenProSeite = 0;     // 0: as many as fit
    bool MitLoesungen = true;     // the worked key
    bool MitAntwortliste = false; // one line per answer, in columns
    TDruckfarben Farben = TDruckfarben::Dunkel;
};

inline constexpr int ArbeitsblattMinAufgaben = 1;
inline constexpr int ArbeitsblattMaxAufgaben = 100;
inline constexpr int ArbeitsblattMaxTitellaenge = 80;
inline constexpr int ArbeitsblattMaxProSeite = 10;

// Why the options make no sheet (German, for the teacher); empty when they do.
QString ArbeitsblattFehler(const TArbeitsblattOptionen& Optionen);

// One problem as the sheet shows it, in the formula language: the problem,
// the answer and the trainer's way to it.
struct TBlattaufgabe {
    std::string Aufgabe;
    std::string Loesung;
    std::string Loesungsweg;
};

class TAufgabeProzent;

// The answer as the trainer writes it in the solution path: a rate with a
// repeating digit under its bar ("66,\\overline{6}\\:\\%"), not rounded.
std::string Antwortformel(const TAufgabeProzent& Aufgabe);

// The trainer's way to the answer as the key prints it: without the closing
// hint on how to type a repeating rate into the answer line, which means
// nothing on paper.
std::string LoesungswegAufPapier(const TAufgabeProzent& Aufgabe);

// The problems of valid options, drawn from a generator of the sheet's own:
// a seed gives the same problems every time; a code gives those of its exam.
std::vector<TBlattaufgabe> ArbeitsblattAufgaben(const TArbeitsblattOptionen& Optionen);

// A laid-out worksheet on A4 portrait: problem pages, then (if chosen) the
// answer list and the worked key, each on pages of its own. Pages are
// measured in the layout's pixels at 96 dpi; a problem never breaks across
// pages. Without a count per page, problems are packed with the least room
// to work; with one, a page takes at most that many and shares its height
// among them as room to work (fewer when not even the least room is left).
// Needs a QGuiApplication for its faces.
class TArbeitsblatt {
public:
    static constexpr int SeitenBreite = 794;   // 210 mm
    static constexpr int SeitenHoehe = 1123;   // 297 mm
    static constexpr int Rand = 68;            // 18 mm
    static constexpr int Aufgabengroesse = 12; // points, problems and key
    static constexpr int Mindestgroesse = 7;   // a wide formula shrinks at most to this

    // Throws for options that ArbeitsblattFehler rejects.
    explicit TArbeitsblatt(const TArbeitsblattOptionen& Optionen);
    TArbeitsblatt(std::vector<TBlattaufgabe> Aufgaben, const TArbeitsblattOptionen& Optionen);

    const std::vector<TBlattaufgabe>& Aufgaben() const { return FAufgaben; }
    int Seitenzahl() const { return static_cast<int>(FSeiten.size()); }
    // The first key page (answer list or worked key); Seitenzahl() without a key.
    int ErsteLoesungsseite() const { return FErsteLoesungsseite; }
    // The problems on a page, by their index.
    const std::vector<int>& AufgabenAufSeite(int Seite) const
    {
        return FSeiten.at(static_cast<std::size_t>(Seite)).Aufgaben;
    }
    // The room to work below each problem of a problem page, in pixels.
    int SchreibraumAufSeite(int Seite) const { return FSeiten.at(static_cast<std::size_t>(Seite)).Schreibraum; }

    // The least room to work below a problem, and what a packed page gives.
    static constexpr int MinSchreibraum = 34;
    static constexpr int Schreibraum = 64;

    // Draws one page onto a canvas of SeitenBreite x SeitenHoehe.
    void ZeichneSeite(int Seite, TTexCanvas& Canvas) const;
    // The same with the foot's "Seite Nummer von Von" as given, for a stack
    // of sheets that counts each part on its own.
    void ZeichneSeite(int Seite, TTexCanvas& Canvas, int Nummer, int Von) const;
    // Writes the whole sheet; an error text (German) when the file cannot be written.
    QString SchreibePdf(const QString& Datei) const;
    // A page as a picture of the given width in pixels, for a preview.
    QImage Vorschau(int Seite, int Breite) const;

private:
    enum class TSeitenart { Aufgaben, Antworten, Loesungen };
    struct TSeite {
        TSeitenart Art = TSeitenart::Aufgaben;
        std::vector<int> Aufgaben;
        int Schreibraum = 0; // problem pages
        int Zeilen = 0;      // answer list: the rows of a column
    };
    struct TTeil {
        std::string Formel;
        int Groesse = Aufgabengroesse;
        int Hoehe = 0;      // exact ascent + descent
        int Oberlaenge = 0; // exact ascent
        int Breite = 0;
    };
    TTeil Miss(const std::string& Formel) const;
    int BlockHoehe(int Aufgabe, TSeitenart Art, int Raum) const;
    bool ErsteSeiteIhrerArt(int Seite) const;
    void Umbrechen();
    void UmbrecheAufgaben();
    void UmbrecheAntworten();
    void UmbrecheLoesungen();
    // The title with the part, the group and (MitName) whose sheet it is;
    // the first problem page has the name in its field instead.
    QString Kopftext(TSeitenart Art, bool MitName) const;
    void ZeichneKopf(TTexCanvas& Canvas, TSeitenart Art) const;
    void ZeichneAufgabe(TTexCanvas& Canvas, int Aufgabe, int y, int Raum) const;
    void ZeichneLoesung(TTexCanvas& Canvas, int Aufgabe, int y) const;
    void ZeichneAntworten(TTexCanvas& Canvas, const TSeite& Seite, int y) const;
    void ZeichneTeil(TTexCanvas& Canvas, const TTeil& Teil, int x, int y) const;

    std::vector<TBlattaufgabe> FAufgaben;
    TArbeitsblattOptionen FOptionen;
    std::vector<TTeil> FAufgabenteile, FLoesungsteile, FWegteile;
    std::vector<TSeite> FSeiten;
    int FErsteLoesungsseite = 0;
    int FAntwortspalten = 1, FSpaltenbreite = 0, FAntwortzeile = 0;
};

// Writes pages of SeitenBreite x SeitenHoehe, each drawn by Zeichne, as one
// A4 PDF in one piece; an error text (German) when it cannot be written.
QString SchreibeSeitenPdf(const QString& Datei, const QString& Titel, TDruckfarben Farben, int Seitenzahl,
                          const std::function<void(int, TTexCanvas&)>& Zeichne);
// A page drawn by Zeichne as a picture of the given width in pixels.
QImage SeitenVorschau(int Breite, TDruckfarben Farben, const std::function<void(TTexCanvas&)>& Zeichne);

} // namespace quotaro
