// The history: storing one answer (in the memory folder BenchMain points the
// data folder at, so without the disk's sync), reading a long history back and
// drawing the progress figures from it.
#include "exercises/AufgabeProzent.h"
#include "exercises/ProzentPools.h"
#include "verlauf/Fortschritt.h"
#include "verlauf/Verlauf.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace quotaro::bench {
namespace {

// A year of keen practice: 20000 answers, every third one wrong.
constexpr int LangerVerlauf = 20000;

TAntwort Beispiel(int i)
{
    static TAufgabenzufall zufall(20261215);
    static const TAufgabeImLauf vorlage{TAufgabeProzent(zufall, aaFindeG1u)};
    TAntwort a =
        AntwortVon(vorlage, "12,5 kg", QDateTime(QDate(2026, 1, 1).addDays(i / 55), QTime(16, 0)), 21.5, false);
    a.Ergebnis = i % 3 ? LsgRichtig : LsgFalsch;
    a.Aufgabe.Vorgabe.Aufgabenart = static_cast<TAufgabenartProzent>(i % AnzahlKonkreterAufgabenarten);
    a.Aufgabe.Vorgabe.Faktor = 1 + i;
    return a;
}

QString Frisch(const QString& Name)
{
    const QString pfad = QFileInfo(StandardVerlaufPfad()).absolutePath() + QLatin1Char('/') + Name;
    QFile::remove(pfad);
    return pfad;
}

void Speichere(benchmark::State& state)
{
    TVerlauf v(Frisch(QStringLiteral("speichere.sqlite")));
    const TAntwort a = Beispiel(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(v.Speichere(a));
}

TVerlauf& VollerVerlauf()
{
    static const std::unique_ptr<TVerlauf> v = [] {
        auto neu = std::make_unique<TVerlauf>(Frisch(QStringLiteral("lang.sqlite")));
        for (int i = 0; i < LangerVerlauf; ++i)
            neu->Speichere(Beispiel(i));
        return neu;
    }();
    return *v;
}

void Lies(benchmark::State& state)
{
    TVerlauf& v = VollerVerlauf();
    for (auto _ : state)
        benchmark::DoNotOptimize(v.Antworten().value().size());
}

void Zahlen(benchmark::State& state)
{
    const std::vector<TAntwort> alle = VollerVerlauf().Antworten().value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnteileJeArt(alle));
        benchmark::DoNotOptimize(TagesQuoten(alle, QDate(2026, 12, 31)));
        benchmark::DoNotOptimize(OffeneFehler(alle).size());
    }
}

BENCHMARK(Speichere)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lies)->Unit(benchmark::kMillisecond);
BENCHMARK(Zahlen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quotaro::bench
