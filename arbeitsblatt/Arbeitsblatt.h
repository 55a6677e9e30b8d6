#pragma once

#include "exercises/Aufgabenartwahl.h"
#include "pruefung/Pruefungscode.h"
#include "tex/render-qt/PdfTexCanvas.h"

#include <QImage>
#include <QString>

#include <cstdint>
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
    QString Name;
    QString Titel = QStringLiteral("Prozentrechnung");
    bool MitLoesungen = true;
    TDruckfarben Farben = TDruckfarben::Dunkel;
};

inline constexpr int ArbeitsblattMinAufgaben = 1;
inline constexpr int ArbeitsblattMaxAufgaben = 100;
inline constexpr int ArbeitsblattMaxTitellaenge = 80;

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
// key pages. Pages are measured in the layout's pixels at 96 dpi; a problem
// never breaks across pages. Needs a QGuiApplication for its faces.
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
    // The first key page; Seitenzahl() without a key.
    int ErsteLoesungsseite() const { return FErsteLoesungsseite; }
    // The problems on a page, by their index.
    const std::vector<int>& AufgabenAufSeite(int Seite) const
    {
        return FSeiten.at(static_cast<std::size_t>(Seite)).Aufgaben;
    }

    // Draws one page onto a canvas of SeitenBreite x SeitenHoehe.
    void ZeichneSeite(int Seite, TTexCanvas& Canvas) const;
    // Writes the whole sheet; an error text (German) when the file cannot be written.
    QString SchreibePdf(const QString& Datei) const;
    // A page as a picture of the given width in pixels, for a preview.
    QImage Vorschau(int Seite, int Breite) const;

private:
    struct TSeite {
        bool Loesungen = false;
        std::vector<int> Aufgaben;
    };
    struct TTeil {
        std::string Formel;
        int Groesse = Aufgabengroesse;
        int Hoehe = 0;      // exact ascent + descent
        int Oberlaenge = 0; // exact ascent
    };
    TTeil Miss(const std::string& Formel) const;
    int BlockHoehe(int Aufgabe, bool Loesungen) const;
    void Umbrechen();
    void ZeichneKopf(TTexCanvas& Canvas, bool Loesungen) const;
    void ZeichneTeil(TTexCanvas& Canvas, const TTeil& Teil, int x, int y) const;

    std::vector<TBlattaufgabe> FAufgaben;
    TArbeitsblattOptionen FOptionen;
    std::vector<TTeil> FAufgabenteile, FLoesungsteile, FWegteile;
    std::vector<TSeite> FSeiten;
    int FErsteLoesungsseite = 0;
};

} // namespace quotaro
