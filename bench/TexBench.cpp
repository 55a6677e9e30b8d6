// Parse, measure, draw, the formula's own picture and the whole show of the
// view for every corpus string, and at large print the measure and show with
// the lines broken.
#include "Corpus.h"
#include "tex/formel/TexFormel.h"
#include "tex/render-qt/QtTexCanvas.h"
#include "tex/render/NullTexCanvas.h"
#include "tex/view/TexScrollBox.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace quotaro::bench {
namespace {

constexpr int Punktgroesse = 16;
const TTexRGB Weiss = texRgb(255, 255, 255);
const TTexRGB Grau = texRgb(105, 105, 105);

void Parse(benchmark::State& state, const std::string& s)
{
    TTexParser p;
    for (auto _ : state)
        benchmark::DoNotOptimize(p.parse(s).high());
}

void Measure(benchmark::State& state, const std::string& s)
{
    TTexFormel f(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.measure(Punktgroesse).width);
}

void DrawNull(benchmark::State& state, const std::string& s)
{
    TTexFormel f(s);
    const TTexBox b = f.measure(Punktgroesse);
    TNullTexCanvas c;
    c.resize(b.width + 40, b.exactAscent + b.exactDescent + 40, Grau);
    for (auto _ : state)
        f.draw(c, 20, 20 + b.exactAscent, Punktgroesse, Weiss);
}

// All three passes in a row, as a show runs them before the picture: parse,
// measure, and lay out into a canvas that draws nothing.
void ParseMeasureLayout(benchmark::State& state, const std::string& s)
{
    TTexFormel f;
    TNullTexCanvas c;
    c.resize(2000, 400, Grau);
    for (auto _ : state) {
        f.parse(s);
        const TTexBox b = f.measure(Punktgroesse);
        f.draw(c, 20, 20 + b.exactAscent, Punktgroesse, Weiss);
    }
}

void DrawImage(benchmark::State& state, const std::string& s)
{
    TTexFormel f(s);
    const TTexBox b = f.measure(Punktgroesse);
    TQtTexCanvas c(1.0);
    c.resize(b.width + 40, b.exactAscent + b.exactDescent + 40, Grau);
    // The canvas collects text into runs; reading the picture draws them.
    for (auto _ : state) {
        f.draw(c, 20, 20 + b.exactAscent, Punktgroesse, Weiss);
        benchmark::DoNotOptimize(c.image().constBits());
    }
}

// As a tool draws a formula without a widget: parse, lay it out for its
// room and draw its picture.
void Picture(benchmark::State& state, const std::string& s)
{
    TTexFormel f;
    f.FWidth = 935;
    f.FHeight = 400;
    TQtTexCanvas c(1.0);
    for (auto _ : state) {
        f.parse(s);
        f.drawPicture(c, f.layout());
        benchmark::DoNotOptimize(c.image().constBits());
    }
}

// As the window's views do it: parse, measure, size the picture, draw it and
// put it on the scroll box.
void Show(benchmark::State& state, const std::string& s)
{
    TTexScrollBox box;
    box.resize(935, 400);
    for (auto _ : state)
        box.showFormula(s);
}

// Large print (200 %) in the solution view's width, less its vertical bar:
// the measure alone, as one line and with the lines broken, and the whole
// show of a view that breaks them.
constexpr int Grossschrift = 32;
constexpr int Zeilenbreite = 873;

void MeasureLarge(benchmark::State& state, const std::string& s, int maxWidth)
{
    TTexFormel f(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.measure(Grossschrift, maxWidth).width);
}

void ShowLarge(benchmark::State& state, const std::string& s, bool breakLines)
{
    TTexScrollBox box;
    box.resize(892, 400);
    box.FontPointSize = Grossschrift;
    box.BreakLines = breakLines;
    for (auto _ : state)
        box.showFormula(s);
}

} // namespace

void RegisterTexBenchmarks()
{
    for (const auto& e : Korpus()) {
        benchmark::RegisterBenchmark(("Parse/" + e.name).c_str(), Parse, e.formel)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Measure/" + e.name).c_str(), Measure, e.formel)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("DrawNull/" + e.name).c_str(), DrawNull, e.formel)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ParseMeasureLayout/" + e.name).c_str(), ParseMeasureLayout, e.formel)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("DrawImage/" + e.name).c_str(), DrawImage, e.formel)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Picture/" + e.name).c_str(), Picture, e.formel)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Show/" + e.name).c_str(), Show, e.formel)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("MeasureLarge/" + e.name).c_str(), MeasureLarge, e.formel, 0)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("MeasureBroken/" + e.name).c_str(), MeasureLarge, e.formel, Zeilenbreite)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ShowLarge/" + e.name).c_str(), ShowLarge, e.formel, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ShowBroken/" + e.name).c_str(), ShowLarge, e.formel, true)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace quotaro::bench
