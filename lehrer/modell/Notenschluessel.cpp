/*
 * Turns the thresholds of a grade key into a list of borders, and grades, lists and describes from
 * that one list. Grenzen yields the borders best first, and Benote takes the first one reached, so
 * what NotenschluesselText tells the teacher is what gets applied. The worst level has no border
 * and is added separately through Schlechteste. All arithmetic is on integers, so no share is lost
 * to floating point. Grading does not check the key; NotenschluesselFehler has to have accepted it
 * before.
 */
#include "lehrer/modell/Notenschluessel.h"

#include "support/Zahltext.h"

namespace quotaro {

namespace {

bool Punkte(const TNotenschluessel& s) { return s.Art == TNotenart::Punkte; }

std::size_t Schwellenzahl(TNotenart Art) { return Art == TNotenart::Punkte ? 15 : 5; }

// The value of the level reached above threshold i: the grade i + 1, or the
// points 15 - i.
int Stufenwert(const TNotenschluessel& s, std::size_t i)
{
    // Threshold 2, for example, stands for grade 3 or for 13 points.
    return Punkte(s) ? 15 - static_cast<int>(i) : static_cast<int>(i) + 1;
}

QString Zahl(long long z) { return QString::fromStdString(GanzzahlText(z)); }

// A share in thirds of a percent: "92 %", "97 1/3 %".
QString Drittelprozent(int Drittel)
{
    const int rest = Drittel % 3;
    return Zahl(Drittel / 3) + (rest == 0 ? QString() : QStringLiteral(" %1/3").arg(rest)) + QStringLiteral(" %");
}

struct TGrenze {
    TNote Note;
    int Drittel; // the least share, in thirds of a percent
};

// The least share of each level but the worst, best first; the thirds keep
// the borders of tendencies exact.
std::vector<TGrenze> Grenzen(const TNotenschluessel& s)
{
    std::vector<TGrenze> grenzen;
    for (std::size_t i = 0; i < s.Schwellen.size(); ++i) {
        const int unten = s.Schwellen[i];
        const int wert = Stufenwert(s, i);
        if (!s.Tendenzen) {
            grenzen.push_back({{wert, 0}, 3 * unten});
            continue;
        }
        // The band reaches up to the next better threshold, or to 100 for the best grade. In
        // thirds of a percent its width needs no division: for 92 the width is 8, so 1+ starts at
        // 276 + 16 = 292 (97 1/3 %), 1 at 284 (94 2/3 %) and 1- at 276 (92 %).
        const int breite = (i == 0 ? 100 : s.Schwellen[i - 1]) - unten;
        grenzen.push_back({{wert, 1}, 3 * unten + 2 * breite});
        grenzen.push_back({{wert, 0}, 3 * unten + breite});
        grenzen.push_back({{wert, -1}, 3 * unten});
    }
    return grenzen;
}

TNote Schlechteste(const TNotenschluessel& s) { return {Punkte(s) ? 0 : 6, 0}; }

} // namespace

TNotenschluessel IhkSchluessel(bool Tendenzen) { return {{92, 81, 67, 50, 30}, TNotenart::Ihk, Tendenzen}; }

TNotenschluessel Punkteschluessel()
{
    return {{95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 33, 27, 20}, TNotenart::Punkte, false};
}

QString NotenartText(TNotenart Art)
{
    switch (Art) {
    case TNotenart::Noten:
        return QStringLiteral("Noten 1 bis 6");
    case TNotenart::Ihk:
        return QStringLiteral("IHK-Schlüssel");
    case TNotenart::Punkte:
        return QStringLiteral("Punkte 15 bis 0");
    }
    return {};
}

QString NotenschluesselFehler(const TNotenschluessel& s)
{
    const bool punkte = Punkte(s);
    // The count comes first, since Schwellen.front() and the level names further down rely on it.
    if (s.Schwellen.size() != Schwellenzahl(s.Art))
        return punkte ? QStringLiteral("Die Punkte 15 bis 0 brauchen 15 Grenzen, für 15 bis 1 Punkt.")
                      : QStringLiteral("Die Noten 1 bis 6 brauchen 5 Grenzen, für die Noten 1 bis 5.");
    if (s.Art == TNotenart::Ihk && s.Schwellen != IhkSchluessel().Schwellen)
        return QStringLiteral("Der IHK-Schlüssel hat feste Grenzen (92, 81, 67, 50 und 30 %); eigene Grenzen hat der "
                              "Notenschlüssel „Noten 1 bis 6“.");
    if (punkte && s.Tendenzen)
        return QStringLiteral("Die Punkte 15 bis 0 haben keine Tendenzen.");
    const auto stufe = [&](std::size_t i) {
        const int wert = Stufenwert(s, i);
        return !punkte     ? QStringLiteral("die Note %1").arg(wert)
               : wert == 1 ? QStringLiteral("1 Punkt")
                           : QStringLiteral("%1 Punkte").arg(wert);
    };
    for (std::size_t i = 0; i < s.Schwellen.size(); ++i) {
        if (s.Schwellen[i] < 0 || s.Schwellen[i] > 100)
            return QStringLiteral("Die Grenze für %1 muss zwischen 0 und 100 % liegen.").arg(stufe(i));
        // Strictly falling thresholds keep every band wider than zero and let Benote stop at the
        // first border reached. Equal neighbours are refused too, as the lower level could never
        // be given.
        if (i > 0 && s.Schwellen[i] >= s.Schwellen[i - 1])
            return QStringLiteral("Die Grenze für %1 muss unter der für %2 liegen (%3 %).")
                .arg(stufe(i), stufe(i - 1))
                .arg(s.Schwellen[i - 1]);
    }
    // At 100 the band of the 1 would have width 0, and all three of its borders would fall on 300
    // thirds, so only 1+ could be reached.
    if (s.Tendenzen && s.Schwellen.front() == 100)
        return QStringLiteral("Mit Tendenzen muss die Grenze für die Note 1 unter 100 % liegen, damit 1+, 1 und 1- "
                              "Platz haben.");
    return {};
}

QString NotenText(TNote n)
{
    return Zahl(n.Wert) + (n.Tendenz > 0 ? QStringLiteral("+") : n.Tendenz < 0 ? QStringLiteral("-") : QString());
}

TNote Benote(const TNotenschluessel& s, int erreicht, int moeglich)
{
    // Wert 0 marks "no grade" on the scales from 1 to 6; on the points scale it is also a real
    // level, so a caller who must tell them apart has to look at moeglich.
    if (moeglich <= 0)
        return {};
    // Compares erreicht / moeglich with Drittel / 300 by cross-multiplying, in long long so that
    // large counts do not overflow. With the default key, 11 of 12 gives 3300 against 276 * 12 =
    // 3312, which misses the 1, then passes 243 * 12 = 2916 and becomes a 2.
    for (const TGrenze& g : Grenzen(s))
        if (300LL * erreicht >= static_cast<long long>(g.Drittel) * moeglich)
            return g.Note;
    return Schlechteste(s);
}

int Note(const TNotenschluessel& s, int richtig, int gesamt) { return Benote(s, richtig, gesamt).Wert; }

std::vector<TNote> Notenstufen(const TNotenschluessel& s)
{
    std::vector<TNote> stufen;
    for (const TGrenze& g : Grenzen(s))
        stufen.push_back(g.Note);
    stufen.push_back(Schlechteste(s));
    return stufen;
}

QString NotenschluesselText(const TNotenschluessel& s)
{
    QString text;
    for (const TGrenze& g : Grenzen(s)) {
        const bool erste = text.isEmpty();
        if (!erste)
            text += QStringLiteral(", ");
        text += NotenText(g.Note);
        // "15 Punkte ab 95 %, 14 ab 90 %": the unit once.
        if (Punkte(s) && erste)
            text += QStringLiteral(" Punkte");
        text += QStringLiteral(" ab ") + Drittelprozent(g.Drittel);
    }
    return text + QStringLiteral(", sonst ") + NotenText(Schlechteste(s));
}

QString Notenschnitt(const std::vector<TNote>& Noten)
{
    if (Noten.empty())
        return {};
    long long drittel = 0;
    // Counted in thirds of a grade: 2+ is 5, 2 is 6 and 2- is 7. The tendency is subtracted
    // because a better grade is a smaller number; points carry none and just count threefold.
    for (const TNote& n : Noten)
        drittel += 3LL * n.Wert - n.Tendenz;
    // For the grades 2, 2, 2 and 3 the sum is 27 thirds and n is 4: (540 + 12) / 24 gives 23
    // tenths, so the mean 2.25 reads "2,3".
    const auto n = static_cast<long long>(Noten.size());
    // Tenths of the mean drittel / (3 n), halves rounded up.
    const long long zehntel = (20 * drittel + 3 * n) / (6 * n);
    return Zahl(zehntel / 10) + u',' + Zahl(zehntel % 10);
}

QString ProzentMitKomma(int richtig, int gesamt)
{
    if (gesamt <= 0)
        return {};
    // Adding half the divisor before dividing rounds to the nearest tenth: 6 of 7 gives 12007 / 14
    // = 857, thus "85,7".
    const long long zehntel = (2000LL * richtig + gesamt) / (2LL * gesamt);
    return QString::fromStdString(GanzzahlText(zehntel / 10) + "," + GanzzahlText(zehntel % 10));
}

} // namespace quotaro
