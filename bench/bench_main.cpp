// The benchmarks on the offscreen platform, then each figure beside its floor.

#include "bench/ratio_report.h"
#include "ui/start_up.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// The benchmark names are those registered in window_bench.cpp, number_bench.cpp and
// batch_bench.cpp.
const std::vector<bench::Figure> kFigures{
    { "process start-up to the first frame", "process/program", "process/floor", 1.0, 0 },
    { "process start-up, against an empty window", "process/program", "process/empty", 0, 0 },
    { "start-up", "startup/program", "startup/floor", 1.2, 0 },
    { "Calculate on a solved triangle + repaint", "recompute/triangle", "recompute/triangle-floor",
      0, 1 },
    { "PolyUpdate N = 999, both circles + repaint", "recompute/polygon", "recompute/polygon-floor",
      0, 1 },
    // In-process, for information: the target is the keystroke as a user feels it, which
    // keystroke_felt.cpp measures from outside.
    { "keystroke 998 <-> 999 into NumSide, both circles, to the end of the repaint",
      "keystroke/polygon", "keystroke/floor", 0, 0 },
    { "PythUpdate 999, 1 + repaint", "recompute/triple", "recompute/triple-floor", 0, 1 },
    { "polygon paint N = 999, both circles", "paint/polygon", "paint/polygon-floor", 1.3, 0 },
    { "NumberText", "number/NumberText", "number/snprintf", 3, 0 },
    { "ParseNumber", "number/ParseNumber", "number/strtod", 2, 0 },
    // At least 20,000 triangles a second: 2000 in at most 100 ms.
    { "triangle --batch, 2000 triangles", "batch/triangle", "batch/floor", 0, 100 },
};

bool filtered(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_filter", 18) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ui::prepareApplication(application);

    const bool someOnly = filtered(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool complete = reporter.printFigures(std::cout, kFigures);
    benchmark::Shutdown();
    if (reporter.anyError())
        return 1;
    return complete || someOnly ? 0 : 1;
}
