// The generator per family and the evaluation of an answer.
#include "exercises/AufgabeProzent.h"
#include "exercises/AufgabenartenProzent.h"
#include "exercises/ProzentPools.h"
#include "tests/common/SchuelerAntwort.h"

#include <benchmark/benchmark.h>

namespace quotaro::bench {
namespace {

// Each family's meta kind of all variants, made concrete per exercise as the
// window's ring of kinds would do.
void Erzeuge(benchmark::State& state, TAufgabenartProzent meta)
{
    // The fixed seed gives every run the same sequence of exercises, so timings can be compared.
    TAufgabenzufall zufall(20261215);
    for (auto _ : state) {
        // Starts from the meta kind again in each round; otherwise the kind made concrete in the
        // first round would be used for all later ones.
        TAufgabenartProzent art = meta;
        KonkretisiereMetaAufgabenart(zufall, art);
        TAufgabeProzent a(zufall, art);
        // Building the solution text is part of the measured time.
        benchmark::DoNotOptimize(a.Loesungsweg().data());
    }
}

void Bewerte(benchmark::State& state, TAufgabenartProzent art, bool richtig)
{
    TAufgabenzufall zufall(20261215);
    // The exercise and its answer are made before the loop, so that only the evaluation is timed.
    TAufgabeProzent a(zufall, art);
    const std::string antwort = richtig ? test::SchuelerAntwort(a) : "0,0001";
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.Bewerte(antwort).Bewertung);
    }
}

// The second argument becomes part of the reported name, as in Erzeuge/W.
BENCHMARK_CAPTURE(Erzeuge, W, aaFindeW01dau)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Erzeuge, G, aaFindeG01dau)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Erzeuge, P, aaFindeP01dau)->Unit(benchmark::kMicrosecond);
// Right and wrong answers are timed apart for each family, as they may take different paths
// through the evaluation.
BENCHMARK_CAPTURE(Bewerte, W_richtig, aaFindeW1u, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bewerte, W_falsch, aaFindeW1u, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bewerte, G_richtig, aaFindeG1u, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bewerte, G_falsch, aaFindeG1u, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bewerte, P_richtig, aaFindeP1u, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bewerte, P_falsch, aaFindeP1u, false)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quotaro::bench
