/*
 * Computes from the history of answers the share of right ones for each kind, the quotas for each
 * day and the problems still open, and supplies the German labels for kinds. The functions keep no
 * state between calls and expect the history oldest first, as TVerlauf::Antworten returns it.
 * Kinds serve as array indexes, directly or through their family and variant, which is why
 * IstKonkret guards those lookups.
 */
#include "verlauf/Fortschritt.h"

#include <list>
#include <map>
#include <string>
#include <tuple>

namespace quotaro {

std::array<TArtAnteil, AnzahlKonkreterAufgabenarten> AnteileJeArt(const std::vector<TAntwort>& Verlauf, int Letzte)
{
    std::array<TArtAnteil, AnzahlKonkreterAufgabenarten> anteile{};
    for (std::size_t i = 0; i < anteile.size(); ++i)
        anteile[i].Art = static_cast<TAufgabenartProzent>(i);
    // From the newest back until each kind has its share.
    for (auto a = Verlauf.rbegin(); a != Verlauf.rend(); ++a) {
        // Art() is the index into anteile, so only the concrete kinds, numbered from 0, may get
        // past here.
        if (!IstKonkret(a->Art()))
            continue;
        TArtAnteil& t = anteile[a->Art()];
        // Goes on instead of stopping, since older answers may belong to kinds that are not full
        // yet. With Letzte = 2 and right, wrong, right from the newest back, a kind ends at 2
        // answers and 1 right.
        if (t.Antworten >= Letzte)
            continue;
        ++t.Antworten;
        if (a->Richtig())
            ++t.Richtig;
    }
    return anteile;
}

std::vector<TTagesQuote> TagesQuoten(const std::vector<TAntwort>& Verlauf, const QDate& Heute, int Tage)
{
    std::vector<TTagesQuote> tage;
    if (Tage <= 0 || !Heute.isValid())
        return tage;
    const QDate erster = Heute.addDays(1 - Tage);
    for (int i = 0; i < Tage; ++i)
        tage.push_back({erster.addDays(i), 0, 0});
    for (const TAntwort& a : Verlauf) {
        // The index of the answer's day: with 28 days today is 27 and the first day 0. Answers
        // dated after Heute, as a changed clock can leave them, fall out with the older ones.
        const qint64 i = erster.daysTo(a.Zeit.date());
        if (i < 0 || i >= Tage)
            continue;
        ++tage[static_cast<std::size_t>(i)].Antworten;
        if (a.Richtig())
            ++tage[static_cast<std::size_t>(i)].Richtig;
    }
    return tage;
}

std::vector<TGestellteAufgabe> OffeneFehler(const std::vector<TAntwort>& Verlauf)
{
    // The open mistakes in the order they became open, found by their numbers.
    using TSchluessel = std::tuple<int, int, int, double, std::string, int>;
    // A list, because the iterators kept in the map must survive the removal of other entries.
    std::list<TGestellteAufgabe> offen;
    std::map<TSchluessel, std::list<TGestellteAufgabe>::iterator> wo;
    for (const TAntwort& a : Verlauf) {
        const TProzentVorgabe& v = a.Aufgabe.Vorgabe;
        TSchluessel schluessel{v.Aufgabenart, v.Zaehler, v.Nenner, v.Faktor, v.Einheit, v.Vorlage};
        const auto da = wo.find(schluessel);
        // A right answer takes the problem out, so a later mistake enters at the end: wrong A,
        // wrong B, right A, wrong A gives B, A.
        if (a.Richtig()) {
            if (da != wo.end()) {
                offen.erase(da->second);
                wo.erase(da);
            }
        } else if (da == wo.end()) {
            wo.emplace(std::move(schluessel), offen.insert(offen.end(), a.Aufgabe));
        }
    }
    return {offen.begin(), offen.end()};
}

namespace {

QString FamilienName(TFamilie Familie)
{
    static const std::array<QString, 3> namen = {QStringLiteral("Prozentwert"), QStringLiteral("Grundwert"),
                                                 QStringLiteral("Prozentsatz")};
    return namen[static_cast<std::size_t>(Familie)];
}

} // namespace

QString FamilienText(TFamilie Familie)
{
    static const std::array<QString, 3> zeichen = {QStringLiteral(" (W)"), QStringLiteral(" (G)"),
                                                   QStringLiteral(" (p)")};
    return FamilienName(Familie) + zeichen[static_cast<std::size_t>(Familie)];
}

QString AufgabenartText(TAufgabenartProzent Art)
{
    // In the order of Versatz, 0 to 5; the short texts in VariantenKurztext must keep the same
    // order.
    static const std::array<QString, 6> varianten = {
        QStringLiteral("unter 100 %"),   QStringLiteral("über 100 %"), QStringLiteral("verringert auf"),
        QStringLiteral("verringert um"), QStringLiteral("erhöht auf"), QStringLiteral("erhöht um"),
    };
    if (!IstKonkret(Art))
        return {};
    return FamilienName(Familie(Art)) + QStringLiteral(", ") + varianten[static_cast<std::size_t>(Versatz(Art))];
}

QString VariantenKurztext(TAufgabenartProzent Art)
{
    static const std::array<QString, 6> texte = {
        QStringLiteral("< 100"), QStringLiteral("> 100"), QStringLiteral("↓ auf"),
        QStringLiteral("↓ um"),  QStringLiteral("↑ auf"), QStringLiteral("↑ um"),
    };
    return IstKonkret(Art) ? texte[static_cast<std::size_t>(Versatz(Art))] : QString();
}

} // namespace quotaro
