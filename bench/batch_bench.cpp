// The command line's --batch on a worksheet of triangles, beside a floor that reads the same
// lines and writes the same blocks without solving anything.

#include "ui/command_line.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTriangles = 2000;

// Triangles of every kind a worksheet holds: three sides, two sides and the angle between or
// opposite (both solutions), two angles and a side, in radians and degrees.
std::string worksheet()
{
    std::string lines;
    for (int i = 0; i < kTriangles; ++i) {
        const std::string a = std::to_string(3 + i % 17);
        const std::string b = std::to_string(4 + i % 13) + ".5";
        const std::string angle = std::to_string(20 + i % 50);
        switch (i % 6) {
        case 0:
            lines += "a=" + a + " b=" + b + " c=" + std::to_string(5 + i % 11) + "\n";
            break;
        case 1:
            lines += "a=" + a + " C=" + angle + " b=" + b + " --degrees\n";
            break;
        case 2:
            lines += "A=" + angle + " c=" + a + " B=" + std::to_string(30 + i % 40) + " --degrees\n";
            break;
        case 3:
            lines += "b=26 a=20 A=48 --degrees --second-solution\n";
            break;
        case 4:
            lines += "a=" + a + " A=0." + std::to_string(3 + i % 5) + " B=1.1\n";
            break;
        default:
            lines += "b=" + b + " c=" + a + " A=0.9\n";
            break;
        }
    }
    return lines;
}

const std::string &sheet()
{
    static const std::string text = worksheet();
    return text;
}

// What the batch prints for the sheet, for the floor to write again.
const std::vector<std::string> &blocks()
{
    static const std::vector<std::string> printed = [] {
        std::istringstream lines(sheet());
        std::vector<std::string> result;
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream in(line);
            std::ostringstream out;
            std::ostringstream err;
            ui::runCommandLine({"figurama", "triangle", "--batch"}, in, out, err);
            result.push_back(out.str());
        }
        return result;
    }();
    return printed;
}

void batch(benchmark::State &state)
{
    for (auto _ : state) {
        std::istringstream in(sheet());
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(
                ui::runCommandLine({"figurama", "triangle", "--batch"}, in, out, err));
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * kTriangles);
}
BENCHMARK(batch)->Name("batch/triangle")->Unit(benchmark::kMillisecond);

void batchFloor(benchmark::State &state)
{
    const std::vector<std::string> &printed = blocks();
    for (auto _ : state) {
        std::istringstream in(sheet());
        std::ostringstream out;
        std::string line;
        for (std::size_t i = 0; std::getline(in, line); ++i) {
            benchmark::DoNotOptimize(line.data());
            out << printed[i % printed.size()];
        }
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * kTriangles);
}
BENCHMARK(batchFloor)->Name("batch/floor")->Unit(benchmark::kMillisecond);

} // namespace
