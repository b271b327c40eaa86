// The command line's --batch on a worksheet of triangles, beside a floor that reads the same
// lines and writes the same blocks without solving anything.

#include "ui/command_line.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kTriangles = 2000;

// Appends the parts and a line break.
void addLine(std::string &lines, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        lines += part;
    lines += '\n';
}

// Triangles of every kind a worksheet holds: three sides, two sides and the angle between or
// opposite (both solutions), two angles and a side, in radians and degrees.
std::string worksheet()
{
    std::string lines;
    for (int i = 0; i < kTriangles; ++i) {
        const std::string a = std::to_string(3 + i % 17);
        const std::string b = std::to_string(4 + i % 13);
        const std::string c = std::to_string(5 + i % 11);
        const std::string angle = std::to_string(20 + i % 50);
        const std::string other = std::to_string(30 + i % 40);
        const std::string tenths = std::to_string(3 + i % 5);
        switch (i % 6) {
        case 0:
            addLine(lines, { "a=", a, " b=", b, ".5 c=", c });
            break;
        case 1:
            addLine(lines, { "a=", a, " C=", angle, " b=", b, ".5 --degrees" });
            break;
        case 2:
            addLine(lines, { "A=", angle, " c=", a, " B=", other, " --degrees" });
            break;
        case 3:
            addLine(lines, { "b=26 a=20 A=48 --degrees --second-solution" });
            break;
        case 4:
            addLine(lines, { "a=", a, " A=0.", tenths, " B=1.1" });
            break;
        default:
            addLine(lines, { "b=", b, ".5 c=", a, " A=0.9" });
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
            ui::runCommandLine({ "figurama", "triangle", "--batch" }, in, out, err);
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
                ui::runCommandLine({ "figurama", "triangle", "--batch" }, in, out, err));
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
