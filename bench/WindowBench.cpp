// The window's whole answer check: "Kontrolle" judges the answer and redraws
// the three formula views (problem, solution path or praise, statistics
// line), on the offscreen platform.
#include "platform/Clock.h"
#include "tests/common/Fensterzugriff.h"
#include "tests/common/SchuelerAntwort.h"
#include "widgets/Countdown.h"
#include "window/TexFormelAnsicht.h"
#include "window/Trainerfenster.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace quotaro::bench {
namespace {

// The lock after a wrong answer passes when the benchmark says so.
TManualClock FUhr;
// Made on first use and freed by ReleaseWindowBenchmarks, while the
// application still exists.
std::unique_ptr<TTrainerfenster> FFenster;

TTrainerfenster& Fenster()
{
    if (!FFenster) {
        TClock::install(&FUhr);
        FFenster = std::make_unique<TTrainerfenster>(TexFormelAnsichten(), TAufgabenzufall(20261215));
        FFenster->show();
        for (const char* art :
             {"Prozentwert bestimmen", "Grundwert bestimmen", "Prozentsatz bestimmen", "Prozentsätze unter 100 Prozent",
              "Prozentsätze über 100 Prozent", "prozentuale Änderungen"})
            test::Knopf(FFenster.get(), QString::fromUtf8(art))->setChecked(true);
        test::Knopf(FFenster.get(), QStringLiteral("Übung starten"))->click();
    }
    return *FFenster;
}

void Auswerten(benchmark::State& state, bool richtig)
{
    TTrainerfenster& f = Fenster();
    QAbstractButton* kontrolle = test::Knopf(&f, QStringLiteral("Kontrolle"));
    QAbstractButton* naechste = test::Knopf(&f, QStringLiteral("Nächste Aufgabe"));
    for (auto _ : state) {
        state.PauseTiming();
        FUhr.advance(500);
        if (f.Sperre().IsRunning())
            f.Sperre().tick();
        naechste->click();
        test::Antwortzeile(&f)->setText(
            QString::fromStdString(richtig ? test::SchuelerAntwort(*f.Lauf().AktuelleAufgabe()) : "0,0001"));
        state.ResumeTiming();
        kontrolle->click();
    }
}

} // namespace

void RegisterWindowBenchmarks()
{
    benchmark::RegisterBenchmark("Auswerten/richtig", Auswerten, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Auswerten/falsch", Auswerten, false)->Unit(benchmark::kMicrosecond);
}

void ReleaseWindowBenchmarks()
{
    FFenster.reset();
    TClock::install(nullptr);
}

} // namespace quotaro::bench
