// The window's whole answer check: Auswerten judges the answer and redraws its
// three formula views (problem, solution path or praise, statistics line), on
// the offscreen platform.
#include "SchuelerAntwort.h"
#include "TexFormelAnsicht.h"
#include "UToggleImage.h"
#include "Unit1.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace quotaro::bench {
namespace {

// Made on first use and freed by ReleaseWindowBenchmarks, while the
// application still exists.
std::unique_ptr<TForm1> FFenster;

TForm1& Fenster()
{
    if (!FFenster) {
        FFenster = std::make_unique<TForm1>(TexFormelAnsichten());
        FFenster->show();
        for (TToggleImage* t : {FFenster->ToggleW, FFenster->ToggleG, FFenster->ToggleP, FFenster->ToggleDown,
                                FFenster->ToggleUp, FFenster->ToggleUm})
            t->SetOn(true);
        FFenster->StarteUebung();
    }
    return *FFenster;
}

void Auswerten(benchmark::State& state, bool richtig)
{
    TForm1& f = Fenster();
    for (auto _ : state) {
        state.PauseTiming();
        f.NaechsteAufgabe();
        f.Edit1->setText(
            QString::fromStdString(richtig ? test::SchuelerAntwort(*f.Lauf().AktuelleAufgabe()) : "0,0001"));
        state.ResumeTiming();
        f.Auswerten();
    }
}

} // namespace

void RegisterWindowBenchmarks()
{
    benchmark::RegisterBenchmark("Auswerten/richtig", Auswerten, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Auswerten/falsch", Auswerten, false)->Unit(benchmark::kMicrosecond);
}

void ReleaseWindowBenchmarks() { FFenster.reset(); }

} // namespace quotaro::bench
