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
    TTexRGB Papier, Schrift, Linie, Leise;
};

TBlattfarben Blattfarben(TDruckfarben f)
{
    if (f == TDruckfarben::Bildschirm)
        return {texRgb(105, 105, 105), texRgb(255, 255, 255), texRgb(210, 210, 210), texRgb(195, 195, 195)};
    return {texRgb(255, 255, 255), texRgb(0, 0, 0), texRgb(110, 110, 110), texRgb(90, 90, 90)};
}

constexpr const char* Schriftart = "Calibri";
constexpr int Titelpixel = 24;
constexpr int Kopfpixel = 15;
constexpr int Fusspixel = 12;
constexpr int Nummernbreite = 34;
constexpr int Schreibraum = 110;
constexpr int Aufgabenabstand = 26;
constexpr int Zeilenabstand = 10;

TTexFont Schrift(int pixel, bool fett) { return TTexFont{Schriftart, pixel, fett, false, false, true}; }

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
    return QFontMetricsF(f).elidedText(titel.simplified(), Qt::ElideRight, breite).toStdString();
}

int Inhaltsbreite() { return TArbeitsblatt::SeitenBreite - 2 * TArbeitsblatt::Rand; }
int Fusszeile() { return TArbeitsblatt::SeitenHoehe - TArbeitsblatt::Rand + 30; }
int Seitenende() { return TArbeitsblatt::SeitenHoehe - TArbeitsblatt::Rand; }

// Where the problems start below the header: the first problem page has the
// fields to fill in, the first key page only its title.
int Kopfhoehe(bool ersteSeite, bool loesungen)
{
    if (!ersteSeite)
        return TArbeitsblatt::Rand + 46;
    return TArbeitsblatt::Rand + (loesungen ? 62 : 112);
}

} // namespace

QString ArbeitsblattFehler(const TArbeitsblattOptionen& o)
{
    if (o.Titel.simplified().size() > ArbeitsblattMaxTitellaenge)
        return QStringLiteral("Der Titel ist zu lang: höchstens %1 Zeichen.").arg(ArbeitsblattMaxTitellaenge);
    if (o.Code) {
        QString grund = QString::fromStdString(PruefungscodeFehler(*o.Code));
        if (!grund.isEmpty())
            return grund;
        if (o.Code->Varianten && o.Name.simplified().isEmpty())
            return QStringLiteral("Dieser Code gibt jedem Namen eigene Aufgaben; bitte einen Namen angeben.");
        if (!o.Name.isEmpty())
            return QString::fromStdString(NamensFehler(o.Name.toStdString()));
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
    if (Familie(Aufgabe.Aufgabenart()) != fmP)
        return Aufgabe.LoesungTex();
    return IstUmArt(Aufgabe.Aufgabenart()) ? Aufgabe.Werttexte().AenderungTex : Aufgabe.Werttexte().ProzentsatzTex;
}

std::string LoesungswegAufPapier(const TAufgabeProzent& Aufgabe)
{
    const std::string& weg = Aufgabe.Loesungsweg();
    const std::string& hinweis = Aufgabe.Werttexte().EingabeHinweis;
    if (!hinweis.empty() && weg.ends_with(hinweis))
        return weg.substr(0, weg.size() - hinweis.size());
    return weg;
}

std::vector<TBlattaufgabe> ArbeitsblattAufgaben(const TArbeitsblattOptionen& o)
{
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
        ErneuereAufgabenartringe(z);
        TRandomRing<TAufgabenartProzent> arten(EOR_PERMUTE, 0);
        BaueAufgabenartRing(z.Zufall, arten, o.Arten);
        for (int i = 0; i < o.Anzahl; ++i)
            gezogen.emplace_back(z, arten.get(z.Zufall));
    }
    std::vector<TBlattaufgabe> aufgaben;
    for (const TAufgabeProzent& a : gezogen)
        aufgaben.push_back({a.Aufgabenstellung(), Antwortformel(a), LoesungswegAufPapier(a)});
    return aufgaben;
}

TArbeitsblatt::TArbeitsblatt(const TArbeitsblattOptionen& Optionen)
    : TArbeitsblatt(ArbeitsblattAufgaben(Optionen), Optionen)
{
}

TArbeitsblatt::TArbeitsblatt(std::vector<TBlattaufgabe> Aufgaben, const TArbeitsblattOptionen& Optionen)
    : FAufgaben(std::move(Aufgaben)),
      FOptionen(Optionen)
{
    for (const TBlattaufgabe& a : FAufgaben) {
        FAufgabenteile.push_back(Miss(a.Aufgabe));
        FLoesungsteile.push_back(Miss(a.Loesung));
        FWegteile.push_back(Miss(a.Loesungsweg));
    }
    Umbrechen();
}

TArbeitsblatt::TTeil TArbeitsblatt::Miss(const std::string& Formel) const
{
    TTexFormel formel;
    formel.parse(Formel);
    TTeil t{Formel, Aufgabengroesse, 0, 0};
    const int platz = Inhaltsbreite() - Nummernbreite;
    TTexBox b = formel.measure(t.Groesse);
    // A formula wider than the page is set smaller, as far as it stays legible.
    while (b.width > platz && t.Groesse > Mindestgroesse)
        b = formel.measure(--t.Groesse);
    t.Hoehe = b.exactAscent + b.exactDescent;
    t.Oberlaenge = b.exactAscent;
    return t;
}

int TArbeitsblatt::BlockHoehe(int Aufgabe, bool Loesungen) const
{
    const auto i = static_cast<std::size_t>(Aufgabe);
    if (!Loesungen)
        return FAufgabenteile[i].Hoehe + Schreibraum + Aufgabenabstand;
    return std::max(FLoesungsteile[i].Hoehe, Kopfpixel) + Zeilenabstand + FWegteile[i].Hoehe + Aufgabenabstand;
}

void TArbeitsblatt::Umbrechen()
{
    FSeiten.clear();
    for (const bool loesungen : {false, true}) {
        if (loesungen && !FOptionen.MitLoesungen)
            break;
        if (loesungen)
            FErsteLoesungsseite = static_cast<int>(FSeiten.size());
        FSeiten.push_back({loesungen, {}});
        int y = Kopfhoehe(true, loesungen);
        for (int i = 0; i < static_cast<int>(FAufgaben.size()); ++i) {
            const int h = BlockHoehe(i, loesungen);
            // A problem that does not fit starts a new page; one taller than
            // a page stands alone on its own and runs over its foot.
            if (y + h - Aufgabenabstand > Seitenende() && !FSeiten.back().Aufgaben.empty()) {
                FSeiten.push_back({loesungen, {}});
                y = Kopfhoehe(false, loesungen);
            }
            FSeiten.back().Aufgaben.push_back(i);
            y += h;
        }
    }
    if (!FOptionen.MitLoesungen)
        FErsteLoesungsseite = static_cast<int>(FSeiten.size());
}

void TArbeitsblatt::ZeichneTeil(TTexCanvas& Canvas, const TTeil& Teil, int x, int y) const
{
    TTexFormel formel;
    formel.parse(Teil.Formel);
    formel.measure(Teil.Groesse);
    formel.draw(Canvas, x, y + Teil.Oberlaenge, Teil.Groesse, Blattfarben(FOptionen.Farben).Schrift);
}

void TArbeitsblatt::ZeichneKopf(TTexCanvas& Canvas, bool Loesungen) const
{
    const TBlattfarben f = Blattfarben(FOptionen.Farben);
    const QString titel =
        Loesungen ? FOptionen.Titel.simplified() + QStringLiteral(" – Lösungen") : FOptionen.Titel.simplified();
    const TTexFont titelSchrift = Schrift(Titelpixel, true);
    Canvas.drawText(Rand, Rand + Titelpixel, Zeilentitel(titel, titelSchrift, Inhaltsbreite()), titelSchrift, f.Schrift,
                    true);
    const TTexFont kopf = Schrift(Kopfpixel, false);
    if (!Loesungen) {
        // Three fields to fill in by hand; the name gets the most room.
        const int zeile = Rand + Titelpixel + 44;
        struct TFeld {
            const char* text;
            int von, bis;
        };
        const int b = Inhaltsbreite();
        const TFeld felder[] = {
            {"Name:", 0, b * 52 / 100}, {"Datum:", b * 56 / 100, b * 78 / 100}, {"Klasse:", b * 82 / 100, b}};
        for (const TFeld& feld : felder) {
            Canvas.drawText(Rand + feld.von, zeile, feld.text, kopf, f.Schrift, true);
            const int start = Rand + feld.von + static_cast<int>(Textbreite(feld.text, kopf)) + 6;
            Canvas.drawLine(start, zeile + 2, Rand + feld.bis, zeile + 2, 1, f.Linie);
        }
    }
    const int strich = Rand + Titelpixel + (Loesungen ? 14 : 66);
    Canvas.fillRect(Rand, strich, Rand + Inhaltsbreite(), strich + 2, f.Linie);
}

void TArbeitsblatt::ZeichneSeite(int Seite, TTexCanvas& Canvas) const
{
    const TSeite& seite = FSeiten.at(static_cast<std::size_t>(Seite));
    const TBlattfarben f = Blattfarben(FOptionen.Farben);
    Canvas.fill(f.Papier);
    const bool ersteSeite = Seite == 0 || Seite == FErsteLoesungsseite;
    if (ersteSeite) {
        ZeichneKopf(Canvas, seite.Loesungen);
    } else {
        const TTexFont klein = Schrift(Kopfpixel, false);
        const QString titel = seite.Loesungen ? FOptionen.Titel.simplified() + QStringLiteral(" – Lösungen")
                                              : FOptionen.Titel.simplified();
        Canvas.drawText(Rand, Rand + Kopfpixel, Zeilentitel(titel, klein, Inhaltsbreite()), klein, f.Leise, true);
        Canvas.fillRect(Rand, Rand + Kopfpixel + 10, Rand + Inhaltsbreite(), Rand + Kopfpixel + 11, f.Linie);
    }
    const TTexFont nummer = Schrift(Kopfpixel, true);
    const TTexFont kopf = Schrift(Kopfpixel, false);
    int y = Kopfhoehe(ersteSeite, seite.Loesungen);
    for (const int i : seite.Aufgaben) {
        const auto k = static_cast<std::size_t>(i);
        const int x = Rand + Nummernbreite;
        const std::string n = GanzzahlText(i + 1) + ".";
        if (!seite.Loesungen) {
            const TTeil& t = FAufgabenteile[k];
            Canvas.drawText(Rand, y + std::min(t.Oberlaenge, t.Hoehe), n, nummer, f.Schrift, true);
            ZeichneTeil(Canvas, t, x, y);
            // Room to work, then the line for the answer at the right.
            const int linie = y + t.Hoehe + Schreibraum - 8;
            const int start = Rand + Inhaltsbreite() * 45 / 100;
            Canvas.drawText(start, linie, "Antwort:", kopf, f.Schrift, true);
            Canvas.drawLine(start + static_cast<int>(Textbreite("Antwort:", kopf)) + 8, linie + 2,
                            Rand + Inhaltsbreite(), linie + 2, 1, f.Linie);
        } else {
            const TTeil& l = FLoesungsteile[k];
            const TTeil& w = FWegteile[k];
            const int zeile = std::max(l.Hoehe, Kopfpixel);
            Canvas.drawText(Rand, y + std::max(l.Oberlaenge, Kopfpixel), n, nummer, f.Schrift, true);
            Canvas.drawText(x, y + std::max(l.Oberlaenge, Kopfpixel), "Lösung:", nummer, f.Schrift, true);
            ZeichneTeil(Canvas, l, x + static_cast<int>(Textbreite("Lösung:", nummer)) + 10,
                        y + std::max(0, Kopfpixel - l.Oberlaenge));
            ZeichneTeil(Canvas, w, x, y + zeile + Zeilenabstand);
        }
        y += BlockHoehe(i, seite.Loesungen);
    }
    const TTexFont fuss = Schrift(Fusspixel, false);
    const std::string text = "Seite " + GanzzahlText(Seite + 1) + " von " + GanzzahlText(Seitenzahl());
    Canvas.drawText(SeitenBreite / 2 - static_cast<int>(Textbreite(text, fuss) / 2), Fusszeile(), text, fuss, f.Leise,
                    true);
}

QString TArbeitsblatt::SchreibePdf(const QString& Datei) const
{
    // The whole document is made in memory and reaches the file in one piece.
    QBuffer inhalt;
    inhalt.open(QIODevice::WriteOnly);
    QString nichtGesetzt =
        QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Das PDF lässt sich nicht setzen.").arg(Datei);
    {
        QPdfWriter writer(&inhalt);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // One device unit per layout pixel: the page is the layout at 96 dpi.
        writer.setResolution(TFaceRegistry::Dpi);
        writer.setTitle(FOptionen.Titel.simplified());
        writer.setCreator(QStringLiteral("Quotaro"));
        QPainter painter;
        if (!painter.begin(&writer))
            return nichtGesetzt;
        for (int s = 0; s < Seitenzahl(); ++s) {
            if (s > 0 && !writer.newPage())
                return nichtGesetzt;
            TPdfTexCanvas canvas(painter, SeitenBreite, SeitenHoehe, texRgb(255, 255, 255), FOptionen.Farben);
            ZeichneSeite(s, canvas);
        }
        if (!painter.end())
            return nichtGesetzt;
    }
    return SchreibeDatei(Datei, inhalt.data());
}

QImage TArbeitsblatt::Vorschau(int Seite, int Breite) const
{
    Breite = std::clamp(Breite, 1, 4 * SeitenBreite);
    const double massstab = static_cast<double>(Breite) / SeitenBreite;
    QImage bild(Breite, std::max(1, static_cast<int>(SeitenHoehe * massstab)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(massstab, massstab);
    TPdfTexCanvas canvas(painter, SeitenBreite, SeitenHoehe, texRgb(255, 255, 255), FOptionen.Farben);
    ZeichneSeite(std::clamp(Seite, 0, Seitenzahl() - 1), canvas);
    return bild;
}

} // namespace quotaro
