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

TForm1& Fenster()
{
    static const std::unique_ptr<TForm1> f = [] {
        auto form = std::make_unique<TForm1>(TexFormelAnsichten());
        form->show();
        for (TToggleImage* t : {form->ToggleW, form->ToggleG, form->ToggleP, form->ToggleDown, form->ToggleUp,
                                form->ToggleUm})
            t->SetOn(true);
        form->StarteUebung();
        return form;
    }();
    return *f;
}

void Auswerten(benchmark::State& state, bool richtig)
{
    TForm1& f = Fenster();
    for (auto _ : state) {
        state.PauseTiming();
        f.NaechsteAufgabe();
        f.Edit1->setText(QString::fromStdString(richtig ? test::SchuelerAntwort(*f.AktuelleAufgabe) : "0,0001"));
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

} // namespace quotaro::bench
