// The benchmarks register per corpus string at start, so they need the
// application (fonts, widgets) before Google Benchmark reads its flags.
#include "tests/common/Datenordner.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace quotaro::bench {
void RegisterTexBenchmarks();
void RegisterWindowBenchmarks();
void ReleaseWindowBenchmarks();
} // namespace quotaro::bench

int main(int argc, char* argv[])
{
    // The window benchmarks store their answers, never in the user's history.
    const quotaro::test::TDatenordner datenordner;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    quotaro::bench::RegisterTexBenchmarks();
    quotaro::bench::RegisterWindowBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    quotaro::bench::ReleaseWindowBenchmarks();
    return 0;
}
