/*
 * Builds the worksheets for a whole class as one run of pages and draws any page of it.
 * Klassenliste turns pasted text into names and error lines; KlassensatzFehler checks names,
 * groups and options, and the TKlassensatz constructor calls it before building anything. The
 * constructor then cuts each sheet into a range of problem pages and a range of key pages, and
 * appends the key ranges after all the others. ZeichneSeite looks up a page number in these
 * ranges, and both the PDF and the preview draw through it.
 */
#include "arbeitsblatt/Klassensatz.h"

#include "arbeitsblatt/Namensliste.h"
#include "pruefung/Pruefungsaufgaben.h"
#include "support/Errors.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quotaro {

namespace {

// Gruppe counts from 0: 0 gives "A" and 3 gives "D", the last letter KlassensatzMaxGruppen allows.
QString Gruppenbuchstabe(int Gruppe) { return QString(QChar(u'A' + Gruppe)); }

// The name a code's problems of a group are drawn for.
QString Gruppenname(int Gruppe) { return QStringLiteral("Gruppe ") + Gruppenbuchstabe(Gruppe); }

// The problems of a group: its own seed, or the code's for the group's name.
std::vector<TBlattaufgabe> Gruppenaufgaben(TArbeitsblattOptionen o, int Gruppe)
{
    // The options come by value, so the name or seed set here stays out of the caller's copy. With
    // Saat 100, group 2 draws from seed 102.
    if (o.Code)
        o.Name = Gruppenname(Gruppe);
    else
        o.Saat += static_cast<std::uint64_t>(Gruppe);
    return ArbeitsblattAufgaben(o);
}

} // namespace

TKlassenliste Klassenliste(const QString& Text)
{
    TKlassenliste liste;
    std::map<std::string, int> gesehen;          // normalised name, its line
    std::vector<std::pair<int, QString>> fehler; // by line
    const TNamensliste gelesen = LiesNamensliste(Text);
    for (const TAbgelehnteZeile& z : gelesen.Abgelehnt)
        fehler.emplace_back(z.Zeile, z.Grund);
    for (const TGelesenerName& n : gelesen.Namen) {
        const std::string name = n.Name.toStdString();
        const auto [ort, neu] = gesehen.emplace(NormalisierterName(name), n.Zeile);
        if (!neu) {
            fehler.emplace_back(n.Zeile, QStringLiteral("„%1“ steht schon in Zeile %2.")
                                             .arg(QString::fromStdString(BereinigterName(name)))
                                             .arg(ort->second));
            continue;
        }
        liste.Namen << n.Name;
    }
    // The refused lines were added before the repeated names, so sorting by line brings both kinds
    // into the order of the list.
    std::stable_sort(fehler.begin(), fehler.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [zeile, grund] : fehler)
        liste.Fehler << QStringLiteral("Zeile %1: %2").arg(zeile).arg(grund);
    // A list whose lines were all refused already has its errors; this one is for text that gave
    // neither a name nor a refusal.
    if (liste.Namen.isEmpty() && liste.Fehler.isEmpty())
        liste.Fehler << QStringLiteral("Die Liste enthält keinen Namen.");
    return liste;
}

QString KlassensatzFehler(const TArbeitsblattOptionen& Optionen, const QStringList& Namen, int Gruppen)
{
    // One group stands for a set without groups, which is why 1 passes although the message speaks
    // of none or 2 and more.
    if (Gruppen < 1 || Gruppen > KlassensatzMaxGruppen)
        return QStringLiteral("Ein Klassensatz hat keine oder 2 bis %1 Gruppen.").arg(KlassensatzMaxGruppen);
    if (Namen.size() > KlassensatzMaxNamen)
        return QStringLiteral("Ein Klassensatz hat höchstens %1 Namen.").arg(KlassensatzMaxNamen);
    // With a code, groups differ only through the name the problems are drawn for, so a code
    // without Varianten would give every group the same problems.
    if (Gruppen > 1 && Optionen.Code && !Optionen.Code->Varianten)
        return QStringLiteral("Dieser Code gibt allen dieselben Aufgaben; für Gruppen braucht es einen Code, der "
                              "jedem Namen eigene Aufgaben gibt.");
    for (const QString& name : Namen) {
        const std::string grund = NamensFehler(name.toStdString());
        if (!grund.empty())
            return QStringLiteral("„%1“: %2").arg(name.simplified(), QString::fromStdString(grund));
    }
    // A class set asks the sheet's questions of its first sheet.
    TArbeitsblattOptionen erstes = Optionen;
    // Has to choose the name as the constructor does, or the check would look at problems other
    // than the ones built. With neither groups nor names, the name in the options stays.
    if (Gruppen > 1 && Optionen.Code)
        erstes.Name = Gruppenname(0);
    else if (!Namen.isEmpty())
        erstes.Name = Namen.front();
    return ArbeitsblattFehler(erstes);
}

const TArbeitsblatt& TKlassensatz::Neu(std::vector<TBlattaufgabe> Aufgaben, const TArbeitsblattOptionen& Optionen)
{
    // The sheets are held by pointer because the ranges keep their addresses; those stay valid
    // while the vector grows.
    FBlaetter.push_back(std::make_unique<TArbeitsblatt>(std::move(Aufgaben), Optionen));
    return *FBlaetter.back();
}

TKlassensatz::TKlassensatz(const TArbeitsblattOptionen& Optionen, const QStringList& Namen, int Gruppen)
    : FOptionen(Optionen)
{
    const QString grund = KlassensatzFehler(Optionen, Namen, Gruppen);
    if (!grund.isEmpty())
        throw Exception("Error in TKlassensatz: " + grund.toStdString());
    // Key ranges wait here until all sheets are placed, since FAbschnitte is in page order.
    std::vector<TAbschnitt> schluessel;
    // Cuts a sheet at its first solution page: with 3 pages and the key starting at page 2, the
    // problems are 0 to 2 and the key 2 to 3, ends excluded. A sheet without key pages adds no key
    // range.
    const auto teile = [&](const TArbeitsblatt& blatt, bool aufgaben, bool loesungen) {
        if (aufgaben)
            FAbschnitte.push_back({&blatt, 0, blatt.ErsteLoesungsseite()});
        if (loesungen && blatt.ErsteLoesungsseite() < blatt.Seitenzahl())
            schluessel.push_back({&blatt, blatt.ErsteLoesungsseite(), blatt.Seitenzahl()});
    };
    if (Namen.isEmpty() && Gruppen == 1) {
        FEinzeln = true;
        teile(Neu(ArbeitsblattAufgaben(Optionen), Optionen), true, true);
        FBlattzahl = 1;
    } else if (Gruppen == 1 && Optionen.Code && Optionen.Code->Varianten) {
        // Each pupil's own problems, with their own key.
        for (const QString& name : Namen) {
            TArbeitsblattOptionen o = Optionen;
            o.Name = name;
            teile(Neu(ArbeitsblattAufgaben(o), o), true, true);
        }
        FBlattzahl = static_cast<int>(Namen.size());
    } else {
        // Problems are made once per group and kept, so that the key and all sheets of a group
        // show the same ones.
        std::vector<std::vector<TBlattaufgabe>> saetze;
        for (int g = 0; g < Gruppen; ++g) {
            TArbeitsblattOptionen o = Optionen;
            // The key belongs to a group and not to one pupil, so a name in the options must not
            // head it.
            o.Name.clear();
            saetze.push_back(Gruppen > 1 ? Gruppenaufgaben(o, g) : ArbeitsblattAufgaben(o));
            if (Gruppen > 1)
                o.Gruppe = Gruppenbuchstabe(g);
            // This sheet is built for its key alone; its problem pages are never placed. The set
            // is copied because the sheets below need it again.
            teile(Neu(saetze.back(), o), false, true);
        }
        // Pupils' sheets are built without solutions, as the key of their group exists already.
        TArbeitsblattOptionen ohneSchluessel = Optionen;
        ohneSchluessel.MitLoesungen = ohneSchluessel.MitAntwortliste = false;
        // Without names there are at least two groups here, since the first branch took the other
        // case.
        FBlattzahl = Namen.isEmpty() ? Gruppen : static_cast<int>(Namen.size());
        for (int i = 0; i < FBlattzahl; ++i) {
            TArbeitsblattOptionen o = ohneSchluessel;
            o.Name = Namen.isEmpty() ? QString() : Namen[i];
            // Deals the groups in turn: five names and three groups give A, B, C, A, B. With one
            // group the index stays 0.
            const int g = i % Gruppen;
            if (Gruppen > 1)
                o.Gruppe = Gruppenbuchstabe(g);
            teile(Neu(saetze[static_cast<std::size_t>(g)], o), true, false);
        }
    }
    // FAbschnitte holds only problem pages so far, so this sum is also the index of the first key
    // page.
    for (const TAbschnitt& a : FAbschnitte)
        FSeitenzahl += a.Bis - a.Von;
    FErsteLoesungsseite = FSeitenzahl;
    for (const TAbschnitt& a : schluessel) {
        FAbschnitte.push_back(a);
        FSeitenzahl += a.Bis - a.Von;
    }
}

void TKlassensatz::ZeichneSeite(int Seite, TTexCanvas& Canvas) const
{
    // A page number out of range draws the nearest existing page.
    Seite = std::clamp(Seite, 0, FSeitenzahl - 1);
    for (const TAbschnitt& a : FAbschnitte) {
        const int n = a.Bis - a.Von;
        // Seite shrinks by each range passed. With ranges of 2, 2 and 1 pages, page 3 becomes page
        // 1 of the second range and is counted as 2 of 2.
        if (Seite < n) {
            if (FEinzeln)
                a.Blatt->ZeichneSeite(a.Von + Seite, Canvas);
            else
                a.Blatt->ZeichneSeite(a.Von + Seite, Canvas, Seite + 1, n);
            return;
        }
        Seite -= n;
    }
}

QString TKlassensatz::SchreibePdf(const QString& Datei) const
{
    return SchreibeSeitenPdf(Datei, FOptionen.Titel, FOptionen.Farben, FSeitenzahl,
                             [this](int Seite, TTexCanvas& Canvas) { ZeichneSeite(Seite, Canvas); });
}

QImage TKlassensatz::Vorschau(int Seite, int Breite) const
{
    // Seite needs no check here, because ZeichneSeite clamps it.
    return SeitenVorschau(Breite, FOptionen.Farben, [this, Seite](TTexCanvas& Canvas) { ZeichneSeite(Seite, Canvas); });
}

} // namespace quotaro
