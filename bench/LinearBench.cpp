// Cost against length: one line of real constructs repeated to about 100,
// 1,000, 10,000 and 100,000 characters. Each step is ten times as long, so
// linear cost shows as ratios near 10 between neighbouring sizes
// (bench/linear_ratios.py prints them).
#include "tex/formel/TexFormel.h"
#include "tex/render-qt/QtTexCanvas.h"
#include "tex/render/NullTexCanvas.h"

#include <benchmark/benchmark.h>

namespace quotaro::bench {
namespace {

// Signs after operands and groups, scripts of runs, colours, brackets that
// need a temporary partner, text, spacing and a fraction: everything the
// passes insert or delete and the layout looks back over.
const std::string Baustein = "3x^{2}-12,5\\:\\text{kg}+\\color[RGB]{0,128,0}{a_{12}}-\\left(b+c\\right)"
                             "\\cdot\\frac{1}{4}-{\\left[d}=\\alpha\\,\\pm 7^23 ";

std::string FormelDerLaenge(std::int64_t n)
{
    std::string s;
    while (static_cast<std::int64_t>(s.size()) < n)
        s += Baustein;
    return s;
}

void LinearParse(benchmark::State& state)
{
    const std::string s = FormelDerLaenge(state.range(0));
    TTexParser p;
    for (auto _ : state)
        benchmark::DoNotOptimize(p.parse(s).high());
    state.SetComplexityN(state.range(0));
}

void LinearMeasure(benchmark::State& state)
{
    TTexFormel f(FormelDerLaenge(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.measure(16).width);
    state.SetComplexityN(state.range(0));
}

void LinearDrawNull(benchmark::State& state)
{
    TTexFormel f(FormelDerLaenge(state.range(0)));
    f.measure(16);
    TNullTexCanvas c;
    c.resize(2000, 200, texRgb(105, 105, 105));
    for (auto _ : state)
        f.draw(c, 20, 60, 16, texRgb(255, 255, 255));
    state.SetComplexityN(state.range(0));
}

// A picture as wide as 100,000 characters exceeds what the rasterizer takes,
// so the formula is drawn into a fixed picture; text beyond it still goes
// through the whole drawing path and is clipped there.
void LinearDrawImage(benchmark::State& state)
{
    TTexFormel f(FormelDerLaenge(state.range(0)));
    f.measure(16);
    TQtTexCanvas c(1.0);
    c.resize(2000, 200, texRgb(105, 105, 105));
    // The canvas collects text into runs; reading the picture draws them.
    for (auto _ : state) {
        f.draw(c, 20, 60, 16, texRgb(255, 255, 255));
        benchmark::DoNotOptimize(c.image().constBits());
    }
    state.SetComplexityN(state.range(0));
}

#define QUOTARO_LINEAR(fn)                                                                                             \
    BENCHMARK(fn)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN)

QUOTARO_LINEAR(LinearParse);
QUOTARO_LINEAR(LinearMeasure);
QUOTARO_LINEAR(LinearDrawNull);
QUOTARO_LINEAR(LinearDrawImage);

} // namespace
} // namespace quotaro::bench
