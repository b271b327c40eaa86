#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// A counter named with this prefix holds milliseconds measured inside a benchmark, reported as
// though by a benchmark of its own: counter "ms_floor" of benchmark "process" is "process/floor".
inline constexpr const char *kMillisecondsPrefix = "ms_";

// One figure of the report: a benchmark of the program beside its floor, measured in the same
// run, with the target it must meet: a ratio to the floor, a time, or both.
struct Figure
{
    const char *title;
    const char *program;
    const char *floor;
    double mostRatio; // 0: no target for the ratio
    double mostMilliseconds; // 0: no target for the time
};

// The console report of every benchmark, keeping the median real time of each (the single
// time when there is one repetition) for the figures that pair them up afterwards.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override;

    // Prints each figure's two times and its ratio, each on its own line, with the verdict on
    // its targets. Returns false when some figure lacks a measurement.
    bool printFigures(std::ostream &out, const std::vector<Figure> &figures) const;

    bool anyError() const { return m_anyError; }

private:
    double milliseconds(const std::string &name) const; // < 0: not measured

    std::map<std::string, std::vector<double>> m_times; // ms, one per repetition
    std::map<std::string, double> m_medians; // ms, as the library aggregated them
    bool m_anyError = false;
};

} // namespace bench
