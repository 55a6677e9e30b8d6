/*
 * Turns worksheet options or ready-made problems into laid-out A4 pages and draws them to a PDF or
 * a preview picture. The flow runs one way: the options are checked, the problems drawn, their
 * formulas measured, and the page breaks fixed in the constructor; drawing later only reads that
 * result. Measuring, breaking and drawing share the same header heights and block heights, so a
 * change to what is painted needs the same change in those functions, or content drifts out of the
 * space reserved for it. Coordinates are layout pixels from the top left corner of the page, and
 * the PDF and preview paths map them to their own device.
 */
#include "arbeitsblatt/Arbeitsblatt.h"

#include "exercises/AufgabeProzent.h"
#include "exercises/ProzentPools.h"
#include "platform/Datei.h"
#include "platform/FaceRegistry.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Errors.h"
#include "support/Zahltext.h"
#include "tex/formel/TexFormel.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace quotaro {

namespace {

// The pen and paper of a sheet in either set of colours: the trainer's
// white on grey, or black on white paper.
struct TBlattfarben {
    // Papier fills the page, Schrift is for text and formulas, Linie for rules and fill-in lines,
    // and Leise for the foot and the running head of later pages.
    TTexRGB Papier, Schrift, Linie, Leise;
};

TBlattfarben Blattfarben(TDruckfarben f)
{
    // Any value other than Bildschirm gets black on white.
    if (f == TDruckfarben::Bildschirm)
        return {texRgb(105, 105, 105), texRgb(255, 255, 255), texRgb(210, 210, 210), texRgb(195, 195, 195)};
    return {texRgb(255, 255, 255), texRgb(0, 0, 0), texRgb(110, 110, 110), texRgb(90, 90, 90)};
}

constexpr const char* Schriftart = "Calibri";
constexpr int Titelpixel = 24;
constexpr int Kopfpixel = 15;
constexpr int Fusspixel = 12;
// Taken from the left of a problem, a worked solution or an answer column for its number; Miss
// subtracts it from the width a formula may fill.
constexpr int Nummernbreite = 34;
// BlockHoehe includes this gap after a block. The page-fit tests subtract it again, because the
// last block on a page needs no gap below it.
constexpr int Aufgabenabstand = 26;
constexpr int Zeilenabstand = 10;
constexpr int Spaltenabstand = 24;
constexpr int MaxAntwortspalten = 4;

TTexFont Schrift(int pixel, bool fett) { return TTexFont{Schriftart, pixel, fett, false, false, true}; }

// Width of a text in the face that Schrift describes, as a fraction of pixels; the callers cut it
// to an int before adding their own gap.
double Textbreite(const std::string& text, const TTexFont& font)
{
    const QFont f =
        TFaceRegistry::instance().fontInPixels(font.face, font.bold, font.italic, font.pixelSize, font.antialias);
    return QFontMetricsF(f).horizontalAdvance(QString::fromStdString(text));
}

// The title as one line that fits the width, cut with an ellipsis.
std::string Zeilentitel(const QString& titel, const TTexFont& font, int breite)
{
    const QFont f =
        TFaceRegistry::instance().fontInPixels(font.face, font.bold, font.italic, font.pixelSize, font.antialias);
    // simplified() turns line breaks and runs of spaces into single spaces, so the result really
    // is one line.
    return QFontMetricsF(f).elidedText(titel.simplified(), Qt::ElideRight, breite).toStdString();
}

// With the present constants the content is 658 pixels wide, problems end at 1055 and the foot's
// baseline is at 1085, inside the bottom margin.
int Inhaltsbreite() { return TArbeitsblatt::SeitenBreite - 2 * TArbeitsblatt::Rand; }
int Fusszeile() { return TArbeitsblatt::SeitenHoehe - TArbeitsblatt::Rand + 30; }
int Seitenende() { return TArbeitsblatt::SeitenHoehe - TArbeitsblatt::Rand; }

// Where the problems start below the header: the first problem page has the
// fields to fill in, the first key page only its title.
int Kopfhoehe(bool ersteSeite, bool loesungen)
{
    // Gives 114 on a later page, 130 on the first page of a key part and 180 on the first problem
    // page. ZeichneKopf and the running head in ZeichneSeite must stay above these values.
    if (!ersteSeite)
        return TArbeitsblatt::Rand + 46;
    return TArbeitsblatt::Rand + (loesungen ? 62 : 112);
}

} // namespace

// Checks run in a fixed order and the first one that fails supplies the text, so a sheet with
// several problems reports them one at a time.
QString ArbeitsblattFehler(const TArbeitsblattOptionen& o)
{
    // The length is that of the cleaned-up title, so surplus spaces do not count against the
    // limit.
    if (o.Titel.simplified().size() > ArbeitsblattMaxTitellaenge)
        return QStringLiteral("Der Titel ist zu lang: höchstens %1 Zeichen.").arg(ArbeitsblattMaxTitellaenge);
    // 0 passes here on purpose: it means as many problems as fit.
    if (o.AufgabenProSeite < 0 || o.AufgabenProSeite > ArbeitsblattMaxProSeite)
        return QStringLiteral("Auf einer Seite stehen 1 bis %1 Aufgaben oder so viele, wie passen.")
            .arg(ArbeitsblattMaxProSeite);
    // Checked with or without a code, since the name is also printed in the header.
    if (!o.Name.isEmpty()) {
        QString grund = QString::fromStdString(NamensFehler(o.Name.toStdString()));
        if (!grund.isEmpty())
            return grund;
    }
    // With a code the exam decides the problems, so this branch returns before Arten and Anzahl
    // are looked at.
    if (o.Code) {
        QString grund = QString::fromStdString(PruefungscodeFehler(*o.Code));
        if (!grund.isEmpty())
            return grund;
        // A name of nothing but spaces counts as missing here.
        if (o.Code->Varianten && o.Name.simplified().isEmpty())
            return QStringLiteral("Dieser Code gibt jedem Namen eigene Aufgaben; bitte einen Namen angeben.");
        return {};
    }
    if (!UebungsartGewaehlt(o.Arten))
        return QStringLiteral("Bitte mindestens eine der Aufgabenarten W, G oder P wählen.");
    if (o.Anzahl < ArbeitsblattMinAufgaben || o.Anzahl > ArbeitsblattMaxAufgaben)
        return QStringLiteral("Ein Arbeitsblatt hat %1 bis %2 Aufgaben.")
            .arg(ArbeitsblattMinAufgaben)
            .arg(ArbeitsblattMaxAufgaben);
    return {};
}

std::string Antwortformel(const TAufgabeProzent& Aufgabe)
{
    // Outside the fmP family the problem's own solution formula is used. Within it the text comes
    // from Werttexte: the change for an Um kind, the rate for the others.
    if (Familie(Aufgabe.Aufgabenart()) != fmP)
        return Aufgabe.LoesungTex();
    return IstUmArt(Aufgabe.Aufgabenart()) ? Aufgabe.Werttexte().AenderungTex : Aufgabe.Werttexte().ProzentsatzTex;
}

std::string LoesungswegAufPapier(const TAufgabeProzent& Aufgabe)
{
    const std::string& weg = Aufgabe.Loesungsweg();
    const std::string& hinweis = Aufgabe.Werttexte().EingabeHinweis;
    // The hint is cut only when it stands at the very end; otherwise the path is returned
    // unchanged. The test for an empty hint comes first because every string ends with the empty
    // one.
    if (!hinweis.empty() && weg.ends_with(hinweis))
        return weg.substr(0, weg.size() - hinweis.size());
    return weg;
}

std::vector<TBlattaufgabe> ArbeitsblattAufgaben(const TArbeitsblattOptionen& o)
{
    // Callers that want a message for the teacher ask ArbeitsblattFehler first; here the same
    // check ends in an exception.
    const QString grund = ArbeitsblattFehler(o);
    if (!grund.isEmpty())
        throw Exception("Error in ArbeitsblattAufgaben: " + grund.toStdString());
    TPruefungsaufgaben gezogen;
    if (o.Code) {
        gezogen = ErzeugePruefungsaufgaben(*o.Code, o.Name.toStdString());
    } else {
        // As a practice run draws: a generator of the sheet's own from its
        // seed, fresh pools and a shuffled ring of the chosen kinds.
        TAufgabenzufall z(o.Saat);
        // The rings and the problems all draw from the one generator z. The order of these steps
        // is part of what a seed means: another draw in between, or a swapped step, would give
        // other problems for the same seed.
        ErneuereAufgabenartringe(z);
        TRandomRing<TAufgabenartProzent> arten(EOR_PERMUTE, 0);
        BaueAufgabenartRing(z.Zufall, arten, o.Arten);
        for (int i = 0; i < o.Anzahl; ++i)
            gezogen.emplace_back(z, arten.get(z.Zufall));
    }
    // Only the three formula texts are kept, so the layout needs nothing more from the drawn
    // problems.
    std::vector<TBlattaufgabe> aufgaben;
    for (const TAufgabeProzent& a : gezogen)
        aufgaben.push_back({a.Aufgabenstellung(), Antwortformel(a), LoesungswegAufPapier(a)});
    return aufgaben;
}

TArbeitsblatt::TArbeitsblatt(const TArbeitsblattOptionen& Optionen)
    : TArbeitsblatt(ArbeitsblattAufgaben(Optionen), Optionen)
{
}

// Lays out problems that are already made. The options are not checked on this path, so the caller
// must pass ones that ArbeitsblattFehler accepts.
TArbeitsblatt::TArbeitsblatt(std::vector<TBlattaufgabe> Aufgaben, const TArbeitsblattOptionen& Optionen)
    : FAufgaben(std::move(Aufgaben)),
      FOptionen(Optionen)
{
    // A class set lays out many sheets without a key; what no page shows is
    // not measured.
    for (const TBlattaufgabe& a : FAufgaben) {
        // The part lists run parallel to FAufgaben: index i is the same problem in each list that
        // is filled.
        FAufgabenteile.push_back(Miss(a.Aufgabe));
        // The answers serve both the list and the worked key, the way only the worked key. A list
        // left empty here is not indexed later, because Umbrechen then makes no page of that kind.
        if (FOptionen.MitLoesungen || FOptionen.MitAntwortliste)
            FLoesungsteile.push_back(Miss(a.Loesung));
        if (FOptionen.MitLoesungen)
            FWegteile.push_back(Miss(a.Loesungsweg));
    }
    Umbrechen();
}

// Finds the size at which a formula fits beside its number and records its measures. Starting at
// 12 points it goes down one point at a time; at 7 it stops, even if the formula is still wider
// than the 624 pixels available.
TArbeitsblatt::TTeil TArbeitsblatt::Miss(const std::string& Formel) const
{
    TTexFormel formel;
    formel.parse(Formel);
    TTeil t{Formel, Aufgabengroesse, 0, 0, 0};
    const int platz = Inhaltsbreite() - Nummernbreite;
    TTexBox b = formel.measure(t.Groesse);
    // A formula wider than the page is set smaller, as far as it stays legible.
    while (b.width > platz && t.Groesse > Mindestgroesse)
        b = formel.measure(--t.Groesse);
    // Height and ascent come from the exact extents; ZeichneTeil uses the ascent to get from a
    // block's top edge to the baseline.
    t.Hoehe = b.exactAscent + b.exactDescent;
    t.Oberlaenge = b.exactAscent;
    t.Breite = static_cast<int>(b.width);
    return t;
}

// The vertical space of one problem or worked solution, with the gap after it. A problem 40 high
// with 64 of room takes 40 + 64 + 26 = 130. Both the page breaks and ZeichneSeite advance by this
// value, so it must match what ZeichneAufgabe and ZeichneLoesung paint. Raum counts for problem
// pages only, and answer-list pages do not use this function.
int TArbeitsblatt::BlockHoehe(int Aufgabe, TSeitenart Art, int Raum) const
{
    const auto i = static_cast<std::size_t>(Aufgabe);
    if (Art == TSeitenart::Aufgaben)
        return FAufgabenteile[i].Hoehe + Raum + Aufgabenabstand;
    // The answer line is at least as tall as its label, so a flat formula does not pull the way up
    // into the text.
    return std::max(FLoesungsteile[i].Hoehe, Kopfpixel) + Zeilenabstand + FWegteile[i].Hoehe + Aufgabenabstand;
}

// Compares with the page before, which is enough because the pages of one kind stand together in
// FSeiten.
bool TArbeitsblatt::ErsteSeiteIhrerArt(int Seite) const
{
    const auto s = static_cast<std::size_t>(Seite);
    return s == 0 || FSeiten.at(s - 1).Art != FSeiten.at(s).Art;
}

// Rebuilds all pages in the order they are printed. The first key page is noted right after the
// problem pages, so it equals the page count when no key follows.
void TArbeitsblatt::Umbrechen()
{
    FSeiten.clear();
    UmbrecheAufgaben();
    FErsteLoesungsseite = static_cast<int>(FSeiten.size());
    if (FOptionen.MitAntwortliste)
        UmbrecheAntworten();
    if (FOptionen.MitLoesungen)
        UmbrecheLoesungen();
}

void TArbeitsblatt::UmbrecheAufgaben()
{
    const int proSeite = FOptionen.AufgabenProSeite;
    // With a chosen count the breaks are planned with the least room, and the surplus is shared
    // out afterwards; a packed page gets its final room at once.
    const int raum = proSeite > 0 ? MinSchreibraum : Schreibraum;
    const std::size_t erste = FSeiten.size();
    // The first page exists before any problem is placed, so even an empty list gives one page.
    FSeiten.push_back({TSeitenart::Aufgaben, {}, raum, 0});
    int y = Kopfhoehe(true, false);
    for (int i = 0; i < static_cast<int>(FAufgaben.size()); ++i) {
        const int h = BlockHoehe(i, TSeitenart::Aufgaben, raum);
        const bool voll = proSeite > 0 && static_cast<int>(FSeiten.back().Aufgaben.size()) == proSeite;
        // A problem that does not fit starts a new page; one taller than
        // a page stands alone on its own and runs over its foot.
        if (!FSeiten.back().Aufgaben.empty() && (voll || y + h - Aufgabenabstand > Seitenende())) {
            FSeiten.push_back({TSeitenart::Aufgaben, {}, raum, 0});
            y = Kopfhoehe(false, false);
        }
        FSeiten.back().Aufgaben.push_back(i);
        y += h;
    }
    if (proSeite == 0)
        return;
    // A chosen count shares the page: what the problems leave is room to
    // work, as much for each as if the page held all of them.
    for (std::size_t s = erste; s < FSeiten.size(); ++s) {
        // Example: four problems of height 40 on the first page, four per page. 1055 - 180 + 26 =
        // 901 pixels, less 4 × 66 for formulas and gaps, leaves 637, so each gets 159 to work in.
        int frei = Seitenende() - Kopfhoehe(s == erste, false) + Aufgabenabstand;
        for (const int i : FSeiten[s].Aufgaben)
            frei -= BlockHoehe(i, TSeitenart::Aufgaben, 0);
        // The divisor is the chosen count, not the number actually on the page. If the share falls
        // below the least room, that minimum is used, and the breaks above were already planned
        // with it.
        FSeiten[s].Schreibraum = std::max(raum, frei / proSeite);
    }
}

void TArbeitsblatt::UmbrecheAntworten()
{
    // Columns as wide as the widest answer, as many as fit (up to a few),
    // spread over the width; filled down first, as an answer list reads.
    int breite = 0, hoehe = Kopfpixel;
    // One width and one height for all answers, so that rows and columns line up across every page
    // of the list.
    for (const TTeil& l : FLoesungsteile) {
        breite = std::max(breite, l.Breite);
        hoehe = std::max(hoehe, l.Hoehe);
    }
    FAntwortzeile = hoehe + Zeilenabstand;
    // Widest answer 100: 658 / (34 + 100 + 24) gives 4 columns. Widest 300: 658 / 358 gives 1. The
    // lower bound of 1 also covers an answer so wide that the division yields 0, and keeps the
    // next line from dividing by zero.
    FAntwortspalten = std::clamp(Inhaltsbreite() / (Nummernbreite + breite + Spaltenabstand), 1, MaxAntwortspalten);
    FSpaltenbreite = Inhaltsbreite() / FAntwortspalten;
    const int anzahl = static_cast<int>(FAufgaben.size());
    // ab is the first answer not yet placed. It moves on by at least one each round, since both
    // rows and columns are at least 1, so the loop ends.
    for (int ab = 0; ab < anzahl;) {
        const bool erste = ab == 0;
        const int zeilen = std::max(1, (Seitenende() - Kopfhoehe(erste, true)) / FAntwortzeile);
        const int aufSeite = std::min(anzahl - ab, zeilen * FAntwortspalten);
        // Rows are rounded up so the last column may be shorter: 10 answers in 4 columns give 3
        // rows, filled 3, 3, 3 and 1. The value is never 0 here, and ZeichneAntworten divides by
        // it.
        TSeite seite{TSeitenart::Antworten, {}, 0, (aufSeite + FAntwortspalten - 1) / FAntwortspalten};
        for (int i = ab; i < ab + aufSeite; ++i)
            seite.Aufgaben.push_back(i);
        FSeiten.push_back(std::move(seite));
        ab += aufSeite;
    }
}

// Breaks the worked key like the problem pages, but with no room to work.
void TArbeitsblatt::UmbrecheLoesungen()
{
    FSeiten.push_back({TSeitenart::Loesungen, {}, 0, 0});
    int y = Kopfhoehe(true, true);
    for (int i = 0; i < static_cast<int>(FAufgaben.size()); ++i) {
        const int h = BlockHoehe(i, TSeitenart::Loesungen, 0);
        // The test for an empty page lets a solution taller than a page stand alone instead of
        // leaving a blank page before it.
        if (y + h - Aufgabenabstand > Seitenende() && !FSeiten.back().Aufgaben.empty()) {
            FSeiten.push_back({TSeitenart::Loesungen, {}, 0, 0});
            y = Kopfhoehe(false, true);
        }
        FSeiten.back().Aufgaben.push_back(i);
        y += h;
    }
}

// y is the top edge of the formula, while the draw call takes the baseline, hence the added
// ascent. A part keeps only its text and measures, so it is parsed again and set at the size Miss
// settled on.
void TArbeitsblatt::ZeichneTeil(TTexCanvas& Canvas, const TTeil& Teil, int x, int y) const
{
    TTexFormel formel;
    formel.parse(Teil.Formel);
    formel.measure(Teil.Groesse);
    formel.draw(Canvas, x, y + Teil.Oberlaenge, Teil.Groesse, Blattfarben(FOptionen.Farben).Schrift);
}

// Builds for example "Prozentrechnung – Lösungen – Gruppe A". The name comes last, so it is the
// first thing lost when Zeilentitel cuts a long line at the right.
QString TArbeitsblatt::Kopftext(TSeitenart Art, bool MitName) const
{
    QString text = FOptionen.Titel.simplified();
    if (Art == TSeitenart::Antworten)
        text += QStringLiteral(" – Antworten");
    else if (Art == TSeitenart::Loesungen)
        text += QStringLiteral(" – Lösungen");
    if (!FOptionen.Gruppe.isEmpty())
        text += QStringLiteral(" – Gruppe ") + FOptionen.Gruppe;
    if (MitName && !FOptionen.Name.isEmpty())
        text += QStringLiteral(" – ") + QString::fromStdString(BereinigterName(FOptionen.Name.toStdString()));
    return text;
}

void TArbeitsblatt::ZeichneKopf(TTexCanvas& Canvas, TSeitenart Art) const
{
    const TBlattfarben f = Blattfarben(FOptionen.Farben);
    const bool aufgaben = Art == TSeitenart::Aufgaben;
    const TTexFont titelSchrift = Schrift(Titelpixel, true);
    // A key page carries the name in its title; a problem page writes it into the name field
    // below.
    Canvas.drawText(Rand, Rand + Titelpixel, Zeilentitel(Kopftext(Art, !aufgaben), titelSchrift, Inhaltsbreite()),
                    titelSchrift, f.Schrift, true);
    const TTexFont kopf = Schrift(Kopfpixel, false);
    if (aufgaben) {
        // Three fields to fill in by hand; the name gets the most room.
        const int zeile = Rand + Titelpixel + 44;
        struct TFeld {
            const char* text;
            int von, bis;
        };
        // Positions are percentages of the content width, multiplied before dividing so integer
        // division loses little: at 658 the name field runs from 0 to 342, the date from 368 to
        // 513 and the class from 539 to 658.
        const int b = Inhaltsbreite();
        const TFeld felder[] = {
            {"Name:", 0, b * 52 / 100}, {"Datum:", b * 56 / 100, b * 78 / 100}, {"Klasse:", b * 82 / 100, b}};
        for (const TFeld& feld : felder) {
            Canvas.drawText(Rand + feld.von, zeile, feld.text, kopf, f.Schrift, true);
            const int start = Rand + feld.von + static_cast<int>(Textbreite(feld.text, kopf)) + 6;
            Canvas.drawLine(start, zeile + 2, Rand + feld.bis, zeile + 2, 1, f.Linie);
        }
        if (!FOptionen.Name.isEmpty()) {
            const TTexFont name = Schrift(Kopfpixel, true);
            const int start = Rand + static_cast<int>(Textbreite("Name:", kopf)) + 12;
            const QString bereinigt = QString::fromStdString(BereinigterName(FOptionen.Name.toStdString()));
            // The name may fill only what is left of its field after the label, and is cut there
            // so it cannot run into the date.
            Canvas.drawText(start, zeile - 1, Zeilentitel(bereinigt, name, b * 52 / 100 - (start - Rand)), name,
                            f.Schrift, true);
        }
    }
    // The rule lies at 158 on a problem page and at 106 on a key page, above the 180 and 130 where
    // Kopfhoehe lets the content begin.
    const int strich = Rand + Titelpixel + (aufgaben ? 66 : 14);
    Canvas.fillRect(Rand, strich, Rand + Inhaltsbreite(), strich + 2, f.Linie);
}

void TArbeitsblatt::ZeichneAufgabe(TTexCanvas& Canvas, int Aufgabe, int y, int Raum) const
{
    const TBlattfarben f = Blattfarben(FOptionen.Farben);
    const TTeil& t = FAufgabenteile[static_cast<std::size_t>(Aufgabe)];
    const TTexFont kopf = Schrift(Kopfpixel, false);
    // The number shares the formula's baseline. The minimum matters for a formula that ends above
    // its baseline, whose ascent is larger than its height.
    Canvas.drawText(Rand, y + std::min(t.Oberlaenge, t.Hoehe), GanzzahlText(Aufgabe + 1) + ".",
                    Schrift(Kopfpixel, true), f.Schrift, true);
    ZeichneTeil(Canvas, t, Rand + Nummernbreite, y);
    // Room to work, then the line for the answer at the right.
    const int linie = y + t.Hoehe + Raum - 8;
    const int start = Rand + Inhaltsbreite() * 45 / 100;
    Canvas.drawText(start, linie, "Antwort:", kopf, f.Schrift, true);
    Canvas.drawLine(start + static_cast<int>(Textbreite("Antwort:", kopf)) + 8, linie + 2, Rand + Inhaltsbreite(),
                    linie + 2, 1, f.Linie);
}

void TArbeitsblatt::ZeichneLoesung(TTexCanvas& Canvas, int Aufgabe, int y) const
{
    const TBlattfarben f = Blattfarben(FOptionen.Farben);
    const auto k = static_cast<std::size_t>(Aufgabe);
    const TTexFont nummer = Schrift(Kopfpixel, true);
    const int x = Rand + Nummernbreite;
    const TTeil& l = FLoesungsteile[k];
    const int zeile = std::max(l.Hoehe, Kopfpixel);
    // Number, label and formula share a baseline at least 15 pixels below y. With an ascent of 11
    // the text baseline is y + 15, and the formula's top is moved down by 4 to meet it.
    Canvas.drawText(Rand, y + std::max(l.Oberlaenge, Kopfpixel), GanzzahlText(Aufgabe + 1) + ".", nummer, f.Schrift,
                    true);
    Canvas.drawText(x, y + std::max(l.Oberlaenge, Kopfpixel), "Lösung:", nummer, f.Schrift, true);
    ZeichneTeil(Canvas, l, x + static_cast<int>(Textbreite("Lösung:", nummer)) + 10,
                y + std::max(0, Kopfpixel - l.Oberlaenge));
    ZeichneTeil(Canvas, FWegteile[k], x, y + zeile + Zeilenabstand);
}

void TArbeitsblatt::ZeichneAntworten(TTexCanvas& Canvas, const TSeite& Seite, int y) const
{
    const TBlattfarben f = Blattfarben(FOptionen.Farben);
    const TTexFont nummer = Schrift(Kopfpixel, true);
    for (std::size_t k = 0; k < Seite.Aufgaben.size(); ++k) {
        const int i = Seite.Aufgaben[k];
        // Fills down first: with 3 rows, entry 7 lands in column 2, row 1, both counted from 0. k
        // is the place on this page, while i is the problem's index in the whole sheet and
        // supplies the printed number.
        const int spalte = static_cast<int>(k) / Seite.Zeilen;
        const int x = Rand + spalte * FSpaltenbreite;
        const int oben = y + (static_cast<int>(k) % Seite.Zeilen) * FAntwortzeile;
        const TTeil& l = FLoesungsteile[static_cast<std::size_t>(i)];
        // Numbers flush right, so each answer stands as close to its own.
        const std::string n = GanzzahlText(i + 1) + ".";
        Canvas.drawText(x + Nummernbreite - 8 - static_cast<int>(Textbreite(n, nummer)),
                        oben + std::max(l.Oberlaenge, Kopfpixel), n, nummer, f.Schrift, true);
        ZeichneTeil(Canvas, l, x + Nummernbreite, oben + std::max(0, Kopfpixel - l.Oberlaenge));
    }
}

void TArbeitsblatt::ZeichneSeite(int Seite, TTexCanvas& Canvas) const
{
    // Seite counts from 0, the printed number from 1.
    ZeichneSeite(Seite, Canvas, Seite + 1, Seitenzahl());
}

void TArbeitsblatt::ZeichneSeite(int Seite, TTexCanvas& Canvas, int Nummer, int Von) const
{
    // at() throws for a page that does not exist, before anything is painted.
    const TSeite& seite = FSeiten.at(static_cast<std::size_t>(Seite));
    const TBlattfarben f = Blattfarben(FOptionen.Farben);
    // Must come first, since it covers the whole canvas.
    Canvas.fill(f.Papier);
    const bool ersteSeite = ErsteSeiteIhrerArt(Seite);
    const bool aufgaben = seite.Art == TSeitenart::Aufgaben;
    if (ersteSeite) {
        ZeichneKopf(Canvas, seite.Art);
    } else {
        const TTexFont klein = Schrift(Kopfpixel, false);
        // Whose page it is, in case it gets loose.
        Canvas.drawText(Rand, Rand + Kopfpixel, Zeilentitel(Kopftext(seite.Art, true), klein, Inhaltsbreite()), klein,
                        f.Leise, true);
        Canvas.fillRect(Rand, Rand + Kopfpixel + 10, Rand + Inhaltsbreite(), Rand + Kopfpixel + 11, f.Linie);
    }
    // The same start as in the page breaks; a different value here would push the last block past
    // the page end.
    int y = Kopfhoehe(ersteSeite, !aufgaben);
    if (seite.Art == TSeitenart::Antworten) {
        ZeichneAntworten(Canvas, seite, y);
    } else {
        for (const int i : seite.Aufgaben) {
            if (aufgaben)
                ZeichneAufgabe(Canvas, i, y, seite.Schreibraum);
            else
                ZeichneLoesung(Canvas, i, y);
            // Uses the room stored for this page, so problems are spaced as UmbrecheAufgaben
            // shared it out.
            y += BlockHoehe(i, seite.Art, seite.Schreibraum);
        }
    }
    const TTexFont fuss = Schrift(Fusspixel, false);
    const std::string text = "Seite " + GanzzahlText(Nummer) + " von " + GanzzahlText(Von);
    Canvas.drawText(SeitenBreite / 2 - static_cast<int>(Textbreite(text, fuss) / 2), Fusszeile(), text, fuss, f.Leise,
                    true);
}

// Returns an empty text on success. If the PDF cannot be set, the function leaves before
// SchreibeDatei is called, so the target file is not touched.
QString SchreibeSeitenPdf(const QString& Datei, const QString& Titel, TDruckfarben Farben, int Seitenzahl,
                          const std::function<void(int, TTexCanvas&)>& Zeichne)
{
    // The whole document is made in memory and reaches the file in one piece.
    QBuffer inhalt;
    inhalt.open(QIODevice::WriteOnly);
    QString nichtGesetzt =
        QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Das PDF lässt sich nicht setzen.").arg(Datei);
    {
        // This inner block ends the painter and the writer before the buffer is read below; the
        // painter is declared later and so is destroyed first.
        QPdfWriter writer(&inhalt);
        // No margins here, because the layout already keeps its own.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // One device unit per layout pixel: the page is the layout at 96 dpi.
        writer.setResolution(TFaceRegistry::Dpi);
        writer.setTitle(Titel.simplified());
        writer.setCreator(QStringLiteral("Quotaro"));
        QPainter painter;
        if (!painter.begin(&writer))
            return nichtGesetzt;
        for (int s = 0; s < Seitenzahl; ++s) {
            // The writer starts with its first page open, so a new one is asked for only from the
            // second page on.
            if (s > 0 && !writer.newPage())
                return nichtGesetzt;
            TPdfTexCanvas canvas(painter, TArbeitsblatt::SeitenBreite, TArbeitsblatt::SeitenHoehe,
                                 texRgb(255, 255, 255), Farben);
            Zeichne(s, canvas);
        }
        if (!painter.end())
            return nichtGesetzt;
    }
    return SchreibeDatei(Datei, inhalt.data());
}

QImage SeitenVorschau(int Breite, TDruckfarben Farben, const std::function<void(TTexCanvas&)>& Zeichne)
{
    // Limits the picture to between 1 and 3176 pixels wide, which also bounds the memory it takes.
    Breite = std::clamp(Breite, 1, 4 * TArbeitsblatt::SeitenBreite);
    const double massstab = static_cast<double>(Breite) / TArbeitsblatt::SeitenBreite;
    // The height follows the page's proportions, cut to whole pixels: a width of 397 is a scale of
    // 0.5 and gives 561 rows.
    QImage bild(Breite, std::max(1, static_cast<int>(TArbeitsblatt::SeitenHoehe * massstab)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // With the painter scaled, Zeichne keeps working in layout pixels whatever the picture's
    // width.
    painter.scale(massstab, massstab);
    TPdfTexCanvas canvas(painter, TArbeitsblatt::SeitenBreite, TArbeitsblatt::SeitenHoehe, texRgb(255, 255, 255),
                         Farben);
    Zeichne(canvas);
    return bild;
}

QString TArbeitsblatt::SchreibePdf(const QString& Datei) const
{
    return SchreibeSeitenPdf(Datei, FOptionen.Titel, FOptionen.Farben, Seitenzahl(),
                             [this](int Seite, TTexCanvas& Canvas) { ZeichneSeite(Seite, Canvas); });
}

QImage TArbeitsblatt::Vorschau(int Seite, int Breite) const
{
    return SeitenVorschau(Breite, FOptionen.Farben, [this, Seite](TTexCanvas& Canvas) {
        // A page number out of range shows the nearest page: with 3 pages, 9 shows the last. The
        // upper bound cannot fall below 0, as UmbrecheAufgaben makes at least one page.
        ZeichneSeite(std::clamp(Seite, 0, Seitenzahl() - 1), Canvas);
    });
}

} // namespace quotaro
